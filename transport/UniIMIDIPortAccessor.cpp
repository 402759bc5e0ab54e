/*
 * Gives the ports of each direction an identity that lasts between runs, by matching the present
 * ports against two lists in the user's settings. init fills one map per direction from identity
 * to a text such as "1;Synth", taking the identity from the settings where that text is stored and
 * a random one elsewhere. The lookups then read only those maps. Release writes identities not yet
 * stored, then deletes the object. init calls the subclass's virtual methods, so it has to run on
 * a fully constructed object.
 */
#include "transport/UniIMIDIPortAccessor.h"

#include "transport/MIDIPortNumbers.h"

#include <QSettings>
#include <QStringList>

namespace {

// The names list and the ids list are read as a pair: the identity at a position belongs to the
// map text at the same position.
QString namesKey(bool output) {
    return output ? QStringLiteral("/preferences/SystemPorts/Output/portNames")
                  : QStringLiteral("/preferences/SystemPorts/Input/portNames");
}

QString idsKey(bool output) {
    return output ? QStringLiteral("/preferences/SystemPorts/Output/portIds")
                  : QStringLiteral("/preferences/SystemPorts/Input/portIds");
}

} // namespace

UniIMIDIPortAccessor::UniIMIDIPortAccessor(const QString& organisation, const QString& application)
    : m_organisation(organisation), m_application(application) {}

UniIMIDIPortAccessor::~UniIMIDIPortAccessor() = default;

void UniIMIDIPortAccessor::init() {
    buildMap(false);
    buildMap(true);
}

void UniIMIDIPortAccessor::buildMap(bool output) {
    QSettings settings(QSettings::UserScope, m_organisation, m_application);
    const QStringList names = settings.value(namesKey(output)).toStringList();
    const QStringList ids = settings.value(idsKey(output)).toStringList();
    TMIDIPortMap& map = output ? m_outputs : m_inputs;
    const int count = getNumberOfPlugs(output);
    for (int i = 0; i < count; ++i) {
        // Index 2 with the name "Synth" gives "3;Synth". The name is put in last, so a "%1" inside
        // it is not taken for a placeholder.
        const QString text = QStringLiteral("%1%2%3")
                                 .arg(i + 1)
                                 .arg(QLatin1Char(';'))
                                 .arg(identifierForIndex(i, output));
        // The number is part of what is compared: "Synth" moved from third to second place is
        // looked up as "2;Synth" and does not find the identity stored for "3;Synth".
        const qsizetype stored = names.indexOf(text);
        // A name stored without an identity beside it (lists edited by hand) counts as new.
        const QUuid identity = stored >= 0 && stored < ids.size()
                                   ? QUuid::fromString(ids.at(stored))
                                   : QUuid::createUuid();
        map.insert(identity, text);
    }
}

void UniIMIDIPortAccessor::persist(bool output) const {
    QSettings settings(QSettings::UserScope, m_organisation, m_application);
    // Both lists are read afresh, so that entries stored since init are added to and not
    // overwritten.
    QStringList names = settings.value(namesKey(output)).toStringList();
    QStringList ids = settings.value(idsKey(output)).toStringList();
    const TMIDIPortMap& map = output ? m_outputs : m_inputs;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString id = it.key().toString(QUuid::WithBraces);
        // Entries are only added. Those of a port that is absent now stay, and it gets its old
        // identity when it returns with the same number and name.
        if (!ids.contains(id)) {
            names.append(it.value());
            ids.append(id);
        }
    }
    settings.setValue(namesKey(output), names);
    settings.setValue(idsKey(output), ids);
}

// The object must come from new, and no pointer to it may be used afterwards. Storing happens here
// and not in the destructor, so deleting the object directly stores nothing.
void UniIMIDIPortAccessor::Release() {
    persist(false);
    persist(true);
    delete this;
}

// Compares the bare name, without the number. Inputs are searched first, whichever direction is
// asked for, so a name found in both maps gives the input's identity. Ports with an empty name are
// passed over, and no match gives a null identity.
QUuid UniIMIDIPortAccessor::portIdentity(const QString& name, bool) const {
    for (const TMIDIPortMap* map : {&m_inputs, &m_outputs}) {
        for (auto it = map->cbegin(); it != map->cend(); ++it) {
            const QString portName = portNameOfMapText(it.value());
            if (!portName.isEmpty() && portName == name)
                return it.key();
        }
    }
    return {};
}

// Returns the whole map text, number included, such as "1;Synth"; portIdentity expects the name
// alone.
QString UniIMIDIPortAccessor::portName(const QUuid& identity) const {
    for (const TMIDIPortMap* map : {&m_inputs, &m_outputs}) {
        const auto found = map->constFind(identity);
        if (found != map->cend())
            return found.value();
    }
    return QStringLiteral("<unknown port name>");
}

int UniIMIDIPortAccessor::numberOfPlugs(bool output) const {
    return static_cast<int>(plugs(output).size());
}

const TMIDIPortMap& UniIMIDIPortAccessor::plugs(bool output) const {
    return output ? m_outputs : m_inputs;
}
