// The transport's lookups over a port accessor and the port list it fills for the console.
#include "transport/MIDIPortList.h"
#include "transport/MIDIPortNumbers.h"
#include "transport/MIDITransport.h"
#include "utilities/ComFunctions.h"
#include "utilities/Y_GUID.h"

#include <QStringList>

#include <cstdlib>

namespace {

const QString kItemSeparator = QStringLiteral("<;>");

// The map text of identity: the first map of maps that holds it, else nothing.
QString mapText(const IMIDIPortAccessor_vst_rack_qx* accessor, bool output, const QUuid& identity) {
    if (!accessor)
        return {};
    const TMIDIPortMap& map = accessor->plugs(output);
    return map.value(identity);
}

} // namespace

QString TMIDITransport::friendlyName(const QUuid& identity) const {
    QString text = mapText(m_accessor, true, identity);
    if (text.isEmpty())
        text = mapText(m_accessor, false, identity);
    // The editor host's accessor marks its port names with these; they are not for display.
    QString name = portNameOfMapText(text);
    name.remove(QStringLiteral("<[Inp]>")).remove(QStringLiteral("<[Out]>"));
    return name.isEmpty() ? identity.toString(QUuid::WithBraces) : name;
}

int TMIDITransport::getInpDescriptorPort(const QUuid& identity) const {
    const QString text = mapText(m_accessor, false, identity);
    return text.isEmpty() ? 0 : portNumberOfMapText(text);
}

int TMIDITransport::getOutDescriptorPort(const QUuid& identity) const {
    const QString text = mapText(m_accessor, true, identity);
    return text.isEmpty() ? 0 : portNumberOfMapText(text);
}

void TMIDITransport::MIDIPorts(IMIDIPortAccessor_vst_rack_qx* accessor, bool output, void* list) {
    auto* ports = static_cast<TMIDIPortList*>(list);
    if (!ports || ports->entries || !accessor)
        return;
    const TMIDIPortMap& map = accessor->plugs(output);
    QStringList items;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        items.append(it.value() + kItemSeparator + it.key().toString(QUuid::WithBraces));
    // Plain text order: '10;...' comes before '2;...'.
    items.sort(Qt::CaseSensitive);

    const int count = std::min<int>(accessor->numberOfPlugs(output), items.size());
    ports->count = 0;
    if (count <= 0)
        return;
    // Zeroed, so that an entry the accessor has no item for still frees safely.
    ports->entries = static_cast<TMIDIPortEntry*>(std::calloc(count, sizeof(TMIDIPortEntry)));
    if (!ports->entries)
        return;
    for (int i = 0; i < count; ++i) {
        TMIDIPortEntry& entry = ports->entries[i];
        QString name;
        // The identity text is the item's end; the name before it may hold the separators.
        const QString& item = items.at(i);
        const qsizetype cut = item.lastIndexOf(kItemSeparator);
        if (cut > 0) {
            entry.identity = NS_Utilities_vst_rack_qx::guidInTextOrder(
                QUuid::fromString(QStringView(item).mid(cut + kItemSeparator.size())));
            const QString text = item.left(cut);
            name = portNameOfMapText(text);
            if (!name.isEmpty())
                entry.number = text.section(QLatin1Char(';'), 0, 0).toLongLong();
        }
        entry.name = CreateOLEString(name);
    }
    ports->count = count;
}
