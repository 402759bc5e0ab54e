/*
 * Keeps the editor's MIDI ports: it lists them, gives each an identity that lasts in the user
 * preferences, opens the selected ones and passes data between the transport and the memory API.
 * Direction 0 is input and 1 is output throughout. A refresh rebuilds the identities, then the
 * tables, then the plug maps, and sets the selected numbers to 0, so write refuses until
 * selectPort has run again. Changes seen by the client travel through an event on the dispatcher
 * and end as a message to the owner's notification sink; that path does not refresh the lists
 * itself.
 */
#include "genericeditor/ports/TInputOutput.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/memapi/PreferenceIds.h"
#include "console/memapi/UserPreferences.h"
#include "genericeditor/IPrefsQuery.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/events/CompIMPNotificationSink.h"
#include "genericeditor/events/MPEventRecords.h"
#include "memapi/IMemAPI.h"
#include "platform/midi/BackendChoice.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "transport/LinuxIMIDIPortAccessor.h"
#include "transport/LinuxMIDI.h"
#include "transport/SharedMidiClient.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>
#include <map>

namespace {

// Appended to a name when it is stored, as in "1;Synth<[Inp]>", and removed again before names are
// compared.
constexpr const char* kMarkers[2] = {"<[Inp]>", "<[Out]>"};
constexpr const char* kGroups[2] = {"Input", "Output"};

QString listKey(int direction, const char* list) {
    return QStringLiteral("/preferences/SystemPorts/%1/%2")
        .arg(QLatin1String(kGroups[direction]), QLatin1String(list));
}

} // namespace

TInputOutput::TInputOutput(CompIMPInitialise_vst_rack_qx* host, IMPAsyncOutput*, int index)
    : owner(host), portIndex(index) {
    using namespace MidiSys_vst_rack_qx;
    // The list and the transport go through one client, so that both count the same ports.
    client = std::shared_ptr<MidiClient>(openMidiClient(selectedBackend(), "KORAL-RACK QX Editor"));
    transport = new TLinuxMIDI(this, client ? std::make_unique<SharedMidiClient>(client)
                                            : std::unique_ptr<MidiClient>());
    updatePortInformation();
    // Registered last, so that no notice can arrive while the lists and the transport are still
    // being set up.
    if (client)
        client->setEndpointsChangedProc(&TInputOutput::endpointsChanged, this);
}

TInputOutput::~TInputOutput() {
    // The client may outlive this object in the transport's hands: no notice reaches it after.
    if (client)
        client->setEndpointsChangedProc(nullptr, nullptr);
    for (int direction : {1, 0}) {
        if (ports[direction].open && transport) {
            transport->closeInput();
            transport->closeOutput();
        }
        ports[direction] = {};
    }
    if (transport)
        transport->Release();
    transport = nullptr;
}

// An input port is a source of the client and an output port a destination. Without a client there
// are no ports.
int TInputOutput::getNumPorts(int direction) const {
    if (!client)
        return 0;
    return direction == 0 ? client->sourceCount() : client->destinationCount();
}

QString TInputOutput::identifierForIndex(int direction, int index) const {
    MidiSys_vst_rack_qx::EndpointName endpoint;
    if (!client || !(direction == 0 ? client->sourceName(index, endpoint)
                                    : client->destinationName(index, endpoint)))
        return {};
    return systemPortName(QString::fromStdString(endpoint.device),
                          QString::fromStdString(endpoint.endpoint), index);
}

// Matches the present ports to stored identities by name. The two stored lists run in parallel:
// the id at position k belongs to the name at position k. A port that is absent now keeps its
// stored pair, so it gets its old identity back when it returns.
void TInputOutput::updatePortsList() {
    QSettings settings = UserPreferences::settings();
    for (int direction = 0; direction < 2; ++direction) {
        const QString marker = QLatin1String(kMarkers[direction]);
        QStringList names = settings.value(listKey(direction, "portNames")).toStringList();
        QStringList ids = settings.value(listKey(direction, "portIds")).toStringList();
        QStringList known;
        // A single bad id or name discards both lists, because positions that no longer agree
        // would give ports each other's identities.
        bool whole = names.size() == ids.size();
        for (const QString& id : std::as_const(ids))
            whole = whole && !QUuid::fromString(id).isNull();
        if (whole) {
            for (const QString& entry : std::as_const(names)) {
                const QStringList parts = entry.split(QLatin1Char(';'));
                if (parts.size() < 2) {
                    known.clear();
                    break;
                }
                known << QString(parts.at(1)).remove(marker);
            }
        }
        // Damaged lists are started again: every port gets a new identity.
        if (known.isEmpty()) {
            names.clear();
            ids.clear();
        }
        QStringList remaining = ids;
        identities[direction].clear();
        const int count = getNumPorts(direction);
        for (int j = 0; j < count; ++j) {
            const QString name = identifierForIndex(direction, j);
            // A port without a name is left out, yet j still counts it, so the numbers of the
            // others stay in step with the client's indexes.
            if (name.isEmpty())
                continue;
            // The number is the present index plus one: index 2 named Synth gives "3;Synth". A
            // number from the stored list is never used, since the port may have moved.
            const QString entry = QStringLiteral("%1;%2").arg(j + 1).arg(name);
            QUuid identity;
            // The match is taken out of known and remaining together, which keeps them parallel
            // and lets ports of equal name take different identities: of two stored entries for
            // Synth, the first port gets the first id and the second port the other.
            if (const qsizetype k = known.indexOf(name); k >= 0 && k < remaining.size()) {
                identity = QUuid::fromString(remaining.at(k));
                known.removeAt(k);
                remaining.removeAt(k);
            } else {
                identity = QUuid::createUuid();
                names << entry + marker;
                ids << identity.toString();
            }
            identities[direction].insert(identity, entry);
        }
        settings.setValue(listKey(direction, "portNames"), names);
        settings.setValue(listKey(direction, "portIds"), ids);
    }
}

void TInputOutput::MPGetPorts(int direction, std::vector<PortEntry>& table) const {
    table.clear();
    // Sorts the entries by port number, since identities is keyed by id. The numeric key puts port
    // 2 ahead of port 10, which sorting the text would not.
    std::map<std::int64_t, QUuid> byNumber;
    for (auto it = identities[direction].cbegin(); it != identities[direction].cend(); ++it) {
        const QStringList parts = it.value().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (parts.size() >= 2)
            byNumber[parts.at(0).toLongLong()] = it.key();
    }
    for (const auto& [number, identity] : byNumber) {
        const QStringList parts = identities[direction].value(identity).split(QLatin1Char(';'));
        if (parts.size() >= 2)
            table.push_back({parts.at(0).toLongLong(), identity, parts.at(1)});
    }
}

// The identities come first because MPGetPorts reads them. Of several refreshes with no selection
// in between, only the first finds a number other than 0 to remember, so the later ones do not
// wipe it out.
void TInputOutput::updatePortInformation() {
    updatePortsList();
    for (int direction = 0; direction < 2; ++direction) {
        // The number is taken again when the port is selected again; until then nothing is
        // written to a port that may have moved. The number it had tells then whether it moved.
        if (ports[direction].number != 0)
            numbersBeforeRefresh[direction] = ports[direction].number;
        ports[direction].number = 0;
        plugMaps[direction].clear();
        MPGetPorts(direction, tables[direction]);
        for (const PortEntry& entry : tables[direction])
            plugMaps[direction].insert(entry.identity,
                                       QStringLiteral("%1;%2").arg(entry.number).arg(entry.name));
    }
}

// Looks only in the table of the last refresh. An unknown identity gives the number 0, which no
// listed port has, as numbering starts at 1.
bool TInputOutput::referPort(const QUuid& identity, int direction, unsigned long* number) const {
    for (const PortEntry& entry : tables[direction])
        if (entry.identity == identity) {
            if (number)
                *number = static_cast<unsigned long>(entry.number);
            return true;
        }
    if (number)
        *number = 0;
    return false;
}

bool TInputOutput::connectionStands(int direction) const {
    return client && (direction == 0 ? client->sourceConnected() : client->destinationConnected());
}

void TInputOutput::selectPort(const QUuid& identity, int direction) {
    TIOPORTINFO& port = ports[direction];
    unsigned long number = 0;
    const bool found = referPort(identity, direction, &number);
    // The same port again stays open, whether or not a refresh came between. On Linux a port
    // that went away, or moved, is a new connection once it is back: it is opened anew, or
    // closed while it is gone.
    const auto now = static_cast<std::int64_t>(number);
    // Say port 3 is open and a refresh has set its number to 0 and remembered 3. If the identity
    // is found at 3 again and the connection stands, the number is simply restored; if it is found
    // at 4, the port is closed and opened anew.
    const std::int64_t held = port.number != 0 ? port.number : numbersBeforeRefresh[direction];
    if (port.open && port.identity == identity && found && now == held &&
        connectionStands(direction)) {
        port.number = now;
        return;
    }
    if (port.open && transport)
        direction == 0 ? transport->closeInput() : transport->closeOutput();
    bool open = false;
    if (found && transport) {
        const int n = static_cast<int>(number);
        open = (direction == 0 ? transport->openInput(n) : transport->openOutput(n)) != 0;
        transport->registerMIDIobserver(this);
    }
    // An identity that was not found is recorded too, as closed and with number 0. The remembered
    // number is overwritten along with it, so a number from before this selection cannot match
    // later.
    port = {static_cast<std::int64_t>(number), identity, open};
    numbersBeforeRefresh[direction] = port.number;
}

void TInputOutput::endpointsChanged(void* context) {
    auto* self = static_cast<TInputOutput*>(context);
    // The exchange reads and sets the flag in one step, so a burst of notices posts a single event
    // until that event runs. With no dispatcher the flag has to be taken back below, or every
    // later notice would be dropped.
    if (self->changePosted.exchange(true))
        return;
    if (QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher)
        QCoreApplication::postEvent(dispatcher,
                                    new TMarshallEvent_vst_rack_qx(self, &portsChanged_bridge));
    else
        self->changePosted = false;
}

void TInputOutput::portsChanged_bridge(QObject* object) {
    if (auto* self = dynamic_cast<TInputOutput*>(object)) {
        // Changes from here on post another refresh: this one may have read the ports already.
        self->changePosted = false;
        self->portsChanged();
    }
}

void TInputOutput::portsChanged() {
    auto* sink = owner ? dynamic_cast<CompIMPNotificationSink*>(
                             owner->aggregated(CompIMPInitialise_vst_rack_qx::NotificationSink))
                       : nullptr;
    if (!sink)
        return;
    // Only the id is filled in: the sink learns that ports changed, but not which.
    tagMPMSG message{};
    std::memcpy(message.id, &HostIds::PortsChangedMessage, sizeof message.id);
    sink->MPNotify(message);
}

// Needs an array of two, the input identity first and the output second; the count argument is not
// looked at. The output is selected before the input, and the result is 0 whatever became of them.
int TInputOutput::selectPorts(const QUuid* ids, int) {
    if (!ids)
        return 0;
    selectPort(ids[1], 1);
    selectPort(ids[0], 0);
    return 0;
}

// Answers the null id for a port that is selected but not open, as well as for an invalid
// direction.
QUuid TInputOutput::portIdentity(int direction) const {
    if (direction != 0 && direction != 1)
        return {};
    return ports[direction].open ? ports[direction].identity : QUuid();
}

int TInputOutput::read(int length, const void* data, bool framed, bool isChannelMessage) {
    if (!memApi)
        return 0;
    const auto* device = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(memApi);
    IPrefsQuery* prefs = memApi->MAPI_prefs();
    // Passing input on to the output takes all of these: a standalone host, channelMessages set
    // and the preference switched on. The data then goes out first, and if that fails the call
    // ends with 0 before the memory API is given it.
    if (device && device->MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone &&
        channelMessages && prefs && prefs->getProperty(kPrefMidiThru).toInt() != 0) {
        if (length <= 0 || !write(length, data))
            return 0;
    }
    return memApi->MAPI_readMIDIFromPort(portIndex, data, length, !framed, isChannelMessage) == S_OK
               ? length
               : 0;
}

bool TInputOutput::write(int length, const void* data) {
    if (!memApi || !transport || ports[1].number == 0)
        return false;
    return transport->outputData(length, data);
}

// Sends the data on without asking for the host type or the preference, unlike read, and answers
// the memory API's result where read answers a length.
int TInputOutput::midiThru(int length, const void* data, bool framed, bool isChannelMessage) {
    if (!dynamic_cast<J5VIMemAPI_vst_rack_qx*>(memApi) || length <= 0 || !write(length, data))
        return E_FAIL;
    return memApi->MAPI_readMIDIFromPort(portIndex, data, length, !framed, isChannelMessage);
}

// The name has to be the whole plug entry with its number, such as "3;Synth"; "Synth" alone finds
// nothing.
QUuid TInputOutput::portIdentity(const QString& name, bool output) const {
    const TMIDIPortMap& map = plugMaps[output ? 1 : 0];
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it.value() == name)
            return it.key();
    return {};
}

// Answers the numbered form as well, looking among the inputs before the outputs.
QString TInputOutput::portName(const QUuid& identity) const {
    for (const TMIDIPortMap& map : plugMaps)
        if (const auto it = map.constFind(identity); it != map.cend())
            return *it;
    return QLatin1String(J5VMemAPIConstants::kUnknownPortName);
}

int TInputOutput::numberOfPlugs(bool output) const {
    return static_cast<int>(plugMaps[output ? 1 : 0].size());
}

// This is the live map, which updatePortInformation clears and refills; a caller that needs the
// entries beyond a refresh has to copy them.
const TMIDIPortMap& TInputOutput::plugs(bool output) const {
    return plugMaps[output ? 1 : 0];
}
