#include "console/ports/CMidiPortNameManager.h"

#include "console/ports/CPortNameHost.h"
#include "console/ports/CPortNameStrategy.h"
#include "console/ports/CPortNameStrategyLinux.h"
#include "console/ports/LinuxPortName.h"
#include "transport/MIDITransport.h"
#include "utilities/ComFunctions.h"
#include "utilities/Y_GUID.h"

#include <QRegularExpression>

#include <cstdlib>

namespace {

const QRegularExpression PortRepeatNameRemove(QStringLiteral(
    "^([0-9]+- )?O[Rr][Vv][Aa][Nn][Ee] (.+) ([0-9]+- )?O[Rr][Vv][Aa][Nn][Ee] (.+)$"));
const QRegularExpression
    PortOrvaneNameRemove(QStringLiteral("^([0-9]+- )?O[Rr][Vv][Aa][Nn][Ee] (.+)$"));
const QRegularExpression
    PortOrvaneNameRemoveExclude(QStringLiteral("^ORVANE USB ((IN)|(OUT)) [0-9]+-[1-4]$"));
// Matched against the whole name, compiled once: every name of every port list passes here.
const QRegularExpression PortOrvaneNameRemoveExcludeWhole(
    QRegularExpression::anchoredPattern(PortOrvaneNameRemoveExclude.pattern()));

template <typename List, typename Compare> List bubbleSorted(const List& list, Compare compare) {
    List sorted = list;
    if (sorted.size() < 3)
        return sorted;
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (qsizetype j = 1; j + 1 < sorted.size(); ++j) {
            if (compare(sorted.at(j), sorted.at(j + 1)) > 0) {
                sorted.swapItemsAt(j, j + 1);
                exchanged = true;
            }
        }
    }
    return sorted;
}

// The first strategy with an opinion decides.
template <typename Entry, typename Ask>
int ask(const QList<const CPortNameStrategy*>& strategies, const Entry& left, const Entry& right,
        Ask question) {
    for (const CPortNameStrategy* strategy : strategies) {
        const int answer = (strategy->*question)(left, right);
        if (answer != 0)
            return answer;
    }
    return 0;
}

template <typename List> bool inside(const List& list, int position) {
    return position >= 0 && position < list.size();
}

QUuid guidAt(const CPortList& list, int position) {
    return inside(list, position) ? list.at(position).guid : QUuid();
}

QString identifierAt(const CPortList& list, int position) {
    return inside(list, position) ? list.at(position).identifier : QString();
}

int indexOfGuid(const CPortList& list, const QUuid& guid) {
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).guid == guid)
            return i;
    return -1;
}

int indexOfIdentifier(const CPortList& list, const QString& identifier) {
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).identifier == identifier)
            return i;
    return -1;
}

void freeTable(TMIDIPortList& table) {
    for (std::int32_t i = 0; table.entries && i < table.count; ++i)
        std::free(table.entries[i].name);
    std::free(table.entries);
    table = {0, nullptr};
}

} // namespace

CMidiPortNameManager::CMidiPortNameManager(J5VIMemAPI_vst_rack_qx* api)
    : m_ownHost(std::make_unique<CMemAPIPortNameHost>(api)), m_host(*m_ownHost) {
    m_usbStrategies = {&s_portNameStrategyMac, &s_portNameStrategyMacTarsel, &s_portNameStrategyWDM,
                       &s_portNameStrategyWinLegacy, &s_portNameStrategyLinux};
    m_networkStrategies = {&s_portNameStrategyHBUS, &s_portNameStrategyFW};
}

CMidiPortNameManager::CMidiPortNameManager(const CPortNameHost& host) : m_host(host) {
    m_usbStrategies = {&s_portNameStrategyMac, &s_portNameStrategyMacTarsel, &s_portNameStrategyWDM,
                       &s_portNameStrategyWinLegacy, &s_portNameStrategyLinux};
    m_networkStrategies = {&s_portNameStrategyHBUS, &s_portNameStrategyFW};
}

CMidiPortNameManager::~CMidiPortNameManager() {
    portRelease();
}

void CMidiPortNameManager::portRelease() {
    freeTable(m_inputTable);
    freeTable(m_outputTable);
}

void CMidiPortNameManager::readTable(const TMIDIPortList& table, const QString& marker,
                                     CPortList& out) {
    for (std::int32_t i = 0; table.entries && i < table.count; ++i) {
        const TMIDIPortEntry& entry = table.entries[i];
        const auto length = NS_Utilities_vst_rack_qx::wideStrLen(entry.name);
        QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(entry.name),
                                          static_cast<qsizetype>(length));
        name.remove(marker, Qt::CaseSensitive);
        // The editor host ends a list with an entry that has nothing but its marker.
        if (name.isEmpty())
            break;
        out.append({name, NS_Utilities_vst_rack_qx::uuidFromTextOrder(entry.identity), {}});
    }
}

void CMidiPortNameManager::renew() {
    IMIDIPortAccessor_vst_rack_qx* accessor = m_host.portAccessor();
    if (!accessor)
        return;
    m_inputPorts.clear();
    m_outputPorts.clear();
    m_vstOutPorts.clear();
    m_mergedPorts.clear();
    portRelease();
    TMIDITransport::MIDIPorts(accessor, false, &m_inputTable);
    TMIDITransport::MIDIPorts(accessor, true, &m_outputTable);
    readTable(m_inputTable, QStringLiteral("<[Inp]>"), m_inputPorts);
    readTable(m_outputTable, QStringLiteral("<[Out]>"), m_outputPorts);
    QList<CPortNameHost::HostOutputPort> hostPorts;
    if (m_host.hostOutputPorts(hostPorts))
        for (const auto& port : hostPorts)
            m_vstOutPorts.append({port.name, QUuid(), port.identifier});

    const CPortData notAssigned{kNotAssignedPortName, QUuid(), QString()};
    for (CPortList* list : {&m_inputPorts, &m_outputPorts, &m_vstOutPorts})
        list->prepend(notAssigned);

    m_usbSortedInputPorts = createSortInputPortList(m_inputPorts, m_usbStrategies);
    m_usbSortedOutputPorts = createSortOutputPortList(m_outputPorts, m_usbStrategies);
    m_usbSortedVstOutPorts = createSortOutputPortList(m_vstOutPorts, m_usbStrategies);
    m_hbusSortedInputPorts = createSortInputPortList(m_inputPorts, m_networkStrategies);
    m_hbusSortedOutputPorts = createSortOutputPortList(m_outputPorts, m_networkStrategies);
    m_hbusSortedVstOutPorts = createSortOutputPortList(m_vstOutPorts, m_networkStrategies);

    CMergedPortList merged;
    for (const CPortNameStrategy* strategy : m_usbStrategies)
        if (strategy->canMerge(m_host, m_inputPorts, m_outputPorts, m_vstOutPorts))
            merged.append(
                strategy->mergePortList(m_host, m_inputPorts, m_outputPorts, m_vstOutPorts));
    merged.prepend({kNotAssignedPortName, 0, 0, 0});
    m_mergedPorts = createSortMergedPortList(merged, m_usbStrategies);
}

CPortList CMidiPortNameManager::createSortInputPortList(
    const CPortList& list, const QList<const CPortNameStrategy*>& strategies) const {
    return bubbleSorted(list, [&](const CPortData& left, const CPortData& right) {
        return ask(strategies, left, right, &CPortNameStrategy::compareInputPort);
    });
}

CPortList CMidiPortNameManager::createSortOutputPortList(
    const CPortList& list, const QList<const CPortNameStrategy*>& strategies) const {
    return bubbleSorted(list, [&](const CPortData& left, const CPortData& right) {
        return ask(strategies, left, right, &CPortNameStrategy::compareOutputPort);
    });
}

CMergedPortList CMidiPortNameManager::createSortMergedPortList(
    const CMergedPortList& list, const QList<const CPortNameStrategy*>& strategies) const {
    return bubbleSorted(list, [&](const CMergedPortData& left, const CMergedPortData& right) {
        return ask(strategies, left, right, &CPortNameStrategy::compareMergedPort);
    });
}

QString CMidiPortNameManager::getPortShortName(const QString& name) const {
    // A Linux bridge's name of the instrument's port is mostly the bridge's and the USB path's:
    // what tells the ports apart in a popup's width is the device, the direction and the port.
    if (const std::optional<LinuxPortName> linuxName = LinuxPortName::parse(name))
        return linuxName->shown();
    // Both removals need the maker's name followed by a space: a name without it (nearly every
    // port of a computer) is its own short name, without running three expressions on it.
    if (!name.contains(QLatin1String("RVANE "), Qt::CaseInsensitive))
        return name;
    QString shortName = name;
    const QRegularExpressionMatch repeat = PortRepeatNameRemove.match(shortName);
    if (repeat.hasMatch() && repeat.captured(1) == repeat.captured(3) &&
        repeat.captured(4).indexOf(repeat.captured(2), 0, Qt::CaseSensitive) == 0)
        shortName = repeat.captured(1) + repeat.captured(4);
    if (!PortOrvaneNameRemoveExcludeWhole.match(shortName).hasMatch()) {
        const QRegularExpressionMatch maker = PortOrvaneNameRemove.match(shortName);
        if (maker.hasMatch())
            shortName = maker.captured(1) + maker.captured(2);
    }
    return shortName;
}

QStringList CMidiPortNameManager::shortNames(const CPortList& list) const {
    QStringList names;
    for (const CPortData& port : list)
        names.append(getPortShortName(port.name));
    return names;
}

QStringList CMidiPortNameManager::getMergedPortNameList() const {
    return m_mergedPorts.getNameList();
}
QStringList CMidiPortNameManager::getPortNameList(bool isOutput) const {
    return shortNames(ports(isOutput));
}
QStringList CMidiPortNameManager::getRealPortNameList(bool isOutput) const {
    return ports(isOutput).getNameList();
}
QStringList CMidiPortNameManager::getUSBSortedPortNameList(bool isOutput) const {
    return shortNames(usbSorted(isOutput));
}
QStringList CMidiPortNameManager::getUSBSortedRealPortNameList(bool isOutput) const {
    return usbSorted(isOutput).getNameList();
}
QStringList CMidiPortNameManager::getHBUSSortedPortNameList(bool isOutput) const {
    return shortNames(hbusSorted(isOutput));
}
QStringList CMidiPortNameManager::getHBUSSortedRealPortNameList(bool isOutput) const {
    return hbusSorted(isOutput).getNameList();
}
QStringList CMidiPortNameManager::getVSTOutPortNameList() const {
    return shortNames(m_vstOutPorts);
}
QStringList CMidiPortNameManager::getVSTOutRealPortNameList() const {
    return m_vstOutPorts.getNameList();
}
QStringList CMidiPortNameManager::getUSBSortedVSTOutPortNameList() const {
    return shortNames(m_usbSortedVstOutPorts);
}
QStringList CMidiPortNameManager::getUSBSortedVSTOutRealPortNameList() const {
    return m_usbSortedVstOutPorts.getNameList();
}
QStringList CMidiPortNameManager::getHBUSSortedVSTOutPortNameList() const {
    return shortNames(m_hbusSortedVstOutPorts);
}
QStringList CMidiPortNameManager::getHBUSSortedVSTOutRealPortNameList() const {
    return m_hbusSortedVstOutPorts.getNameList();
}

int CMidiPortNameManager::getInputPort4FromMergedPort(int position) const {
    return inside(m_mergedPorts, position) ? m_mergedPorts.at(position).inputPort4 : -1;
}
int CMidiPortNameManager::getOutputPort1FromMergedPort(int position) const {
    return inside(m_mergedPorts, position) ? m_mergedPorts.at(position).outputPort1 : -1;
}
int CMidiPortNameManager::getOutputPort4FromMergedPort(int position) const {
    return inside(m_mergedPorts, position) ? m_mergedPorts.at(position).outputPort4 : -1;
}

QUuid CMidiPortNameManager::getValidPortGUID(const QUuid& guid, const QString& name,
                                             bool isOutput) const {
    const CPortList& list = ports(isOutput);
    if (indexOfGuid(list, guid) >= 0)
        return guid;
    return findPortByName(name, isOutput);
}

QUuid CMidiPortNameManager::findPortByName(const QString& name, bool isOutput) const {
    const int at = indexOfStoredName(ports(isOutput), name);
    return at >= 0 ? ports(isOutput).at(at).guid : QUuid();
}

QString CMidiPortNameManager::getValidVSTOutPortIdentifier(const QString& identifier,
                                                           const QString& name) const {
    if (indexOfIdentifier(m_vstOutPorts, identifier) >= 0)
        return identifier;
    const int at = indexOfStoredName(m_vstOutPorts, name);
    return at >= 0 ? m_vstOutPorts.at(at).identifier : QString();
}

int CMidiPortNameManager::indexOfStoredName(const CPortList& list, const QString& name) const {
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).name == name)
            return i;
    // The automatic port setting stores the names the lists show.
    for (int i = 0; i < list.size(); ++i)
        if (getPortShortName(list.at(i).name) == name)
            return i;
    // The instrument's port in another USB socket, after a replug under another sequencer
    // client or card number, or through another bridge, names the same port of the same
    // device: taken when it is the only one, for of two instruments alike either may be meant.
    const std::optional<LinuxPortName> stored = LinuxPortName::parseStored(name);
    if (!stored)
        return -1;
    int found = -1;
    for (int i = 0; i < list.size(); ++i) {
        const std::optional<LinuxPortName> port = LinuxPortName::parse(list.at(i).name);
        if (!port || port->placeFree() != stored->placeFree() ||
            (port->direction != LinuxPortName::Direction::Unnamed &&
             stored->direction != LinuxPortName::Direction::Unnamed &&
             port->direction != stored->direction))
            continue;
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

QUuid CMidiPortNameManager::getPortGUID(int position, bool isOutput) const {
    return guidAt(ports(isOutput), position);
}
QUuid CMidiPortNameManager::getPortGUIDFromUSBSortedList(int position, bool isOutput) const {
    return guidAt(usbSorted(isOutput), position);
}
QUuid CMidiPortNameManager::getPortGUIDFromHBUSSortedList(int position, bool isOutput) const {
    return guidAt(hbusSorted(isOutput), position);
}
QString CMidiPortNameManager::getVSTOutPortIdentifier(int position) const {
    return identifierAt(m_vstOutPorts, position);
}
QString CMidiPortNameManager::getVSTOutPortIdentifierFromUSBSortedList(int position) const {
    return identifierAt(m_usbSortedVstOutPorts, position);
}
QString CMidiPortNameManager::getVSTOutPortIdentifierFromHBUSSortedList(int position) const {
    return identifierAt(m_hbusSortedVstOutPorts, position);
}
int CMidiPortNameManager::getPortIndex(const QUuid& guid, bool isOutput) const {
    return indexOfGuid(ports(isOutput), guid);
}
int CMidiPortNameManager::getPortIndexFromUSBSortedList(const QUuid& guid, bool isOutput) const {
    return indexOfGuid(usbSorted(isOutput), guid);
}
int CMidiPortNameManager::getPortIndexFromHBUSSortedList(const QUuid& guid, bool isOutput) const {
    return indexOfGuid(hbusSorted(isOutput), guid);
}
int CMidiPortNameManager::getVSTOutPortIndex(const QString& identifier) const {
    return indexOfIdentifier(m_vstOutPorts, identifier);
}
int CMidiPortNameManager::getVSTOutPortIndexFromUSBSortedList(const QString& identifier) const {
    return indexOfIdentifier(m_usbSortedVstOutPorts, identifier);
}
int CMidiPortNameManager::getVSTOutPortIndexFromHBUSSortedList(const QString& identifier) const {
    return indexOfIdentifier(m_hbusSortedVstOutPorts, identifier);
}
