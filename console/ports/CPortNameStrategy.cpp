#include "console/ports/CPortNameStrategy.h"

#include "console/ports/CPortNameHost.h"

namespace {

QRegularExpression whole(const char* pattern) {
    return QRegularExpression(
        pattern ? QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)) : QString());
}

QRegularExpression anywhere(const char* pattern) {
    return QRegularExpression(pattern ? QString::fromLatin1(pattern) : QString());
}

bool matches(const QRegularExpression& pattern, const QString& name) {
    return !pattern.pattern().isEmpty() && pattern.match(name).hasMatch();
}

bool anyMatches(const QRegularExpression& pattern, const CPortList& list) {
    for (const CPortData& port : list)
        if (matches(pattern, port.name))
            return true;
    return false;
}

} // namespace

QHash<QString, int> CPortNameStrategy::getPortNameMap(const CPortList& list,
                                                      const QRegularExpression& namePattern,
                                                      const QRegularExpression& suffixPattern,
                                                      QStringList* deviceNames,
                                                      const QRegularExpression& keyPattern) {
    QHash<QString, int> map;
    for (int i = 0; i < list.size(); ++i) {
        if (!matches(namePattern, list.at(i).name))
            continue;
        const QString key = QString(list.at(i).name).remove(keyPattern);
        map.insert(key, i);
        const QString device = QString(key).remove(suffixPattern);
        if (deviceNames && !deviceNames->contains(device, Qt::CaseSensitive))
            deviceNames->append(device);
    }
    return map;
}

CPortNameStrategyPatterns::CPortNameStrategyPatterns(const Patterns& p)
    : inputName(whole(p.inputName)), outputName(whole(p.outputName)),
      shortName(anywhere(p.shortName)), portNumber(anywhere(p.portNumber)),
      deviceNumberPattern(anywhere(p.deviceNumber)), mergedName(whole(p.mergedName)),
      mergedDeviceNumber(anywhere(p.mergedDeviceNumber)),
      port1Suffix(QString::fromLatin1(p.port1Suffix ? p.port1Suffix : "")),
      port4Suffix(QString::fromLatin1(p.port4Suffix ? p.port4Suffix : "")) {}

int CPortNameStrategyPatterns::deviceNumber(const QRegularExpression& pattern,
                                            const QString& name) {
    const QRegularExpressionMatch match = pattern.match(name);
    // An empty capture counts as 0, as the conversion of an empty text does.
    return match.hasMatch() ? match.captured(1).toInt() : 1;
}

bool CPortNameStrategyPatterns::canMerge(const CPortNameHost& host, const CPortList& inputs,
                                         const CPortList& outputs,
                                         const CPortList& hostOutputs) const {
    if (!pairs())
        return false;
    return anyMatches(inputName, inputs) || anyMatches(outputName, outputs) ||
           (host.hostType() == VSTHostType::kHostTypeDAW && anyMatches(outputName, hostOutputs));
}

CMergedPortList CPortNameStrategyPatterns::mergePortList(const CPortNameHost& host,
                                                         const CPortList& inputs,
                                                         const CPortList& outputs,
                                                         const CPortList& hostOutputs) const {
    CMergedPortList merged;
    if (!pairs())
        return merged;
    QStringList devices;
    const auto inputMap = getPortNameMap(inputs, inputName, portNumber, &devices, shortName);
    const auto outputMap = getPortNameMap(outputs, outputName, portNumber, &devices, shortName);
    const auto hostMap = getPortNameMap(hostOutputs, outputName, portNumber, &devices, shortName);
    // The standalone host sends to the instrument's port 1 itself; inside a DAW the host does.
    const auto& port1Map =
        host.hostType() == VSTHostType::kHostTypeStandalone ? outputMap : hostMap;
    for (const QString& device : devices) {
        CMergedPortData entry;
        entry.inputPort4 = inputMap.value(device + port4Suffix, -1);
        entry.outputPort1 = port1Map.value(device + port1Suffix, -1);
        entry.outputPort4 = outputMap.value(device + port4Suffix, -1);
        const bool complete =
            entry.inputPort4 >= 0 && entry.outputPort1 >= 0 && entry.outputPort4 >= 0;
        entry.name = complete ? device : QStringLiteral("! ") + device;
        merged.append(entry);
    }
    return merged;
}

int CPortNameStrategyPatterns::compareNames(const QRegularExpression& name,
                                            const QRegularExpression& number, const QString& left,
                                            const QString& right, bool byText) const {
    const bool leftIn = matches(name, left);
    const bool rightIn = matches(name, right);
    if (!leftIn)
        return rightIn ? 1 : 0;
    if (!rightIn)
        return -1;
    const int difference = deviceNumber(number, left) - deviceNumber(number, right);
    if (difference != 0 || !byText)
        return difference;
    return QString::compare(left, right, Qt::CaseSensitive);
}

int CPortNameStrategyPatterns::compareInputPort(const CPortData& left,
                                                const CPortData& right) const {
    return compareNames(inputName, deviceNumberPattern, left.name, right.name, pairs());
}

int CPortNameStrategyPatterns::compareOutputPort(const CPortData& left,
                                                 const CPortData& right) const {
    return compareNames(outputName, deviceNumberPattern, left.name, right.name, pairs());
}

int CPortNameStrategyPatterns::compareMergedPort(const CMergedPortData& left,
                                                 const CMergedPortData& right) const {
    if (!pairs())
        return 0;
    return compareNames(mergedName, mergedDeviceNumber, left.name, right.name, false);
}

namespace {

// CoreMIDI names of the instrument's USB ports.
const char kMacName[] = "^ORVANE KORAL-R QX( [0-9]+)? Port[1-4]$";
// The same ports as a DAW of the Tarsel family presents them: the device name stands twice.
const char kMacTarselName[] = "^ORVANE KORAL-R QX( [0-9]+)? ORVANE KORAL-R QX( [0-9]+)? Port[1-4]$";
const char kWdmName[] = "^([0-9]+- )?Orvane KORAL-R QX-[1-4]$";

} // namespace

const CPortNameStrategyPatterns
    s_portNameStrategyMac({kMacName, kMacName, "^ORVANE ", " Port[1-4]$", " ([0-9]+) Port[1-4]$",
                           "^KORAL-R QX( [0-9]+)?$", " ([0-9]+)$", " Port1", " Port4"});
const CPortNameStrategyPatterns s_portNameStrategyMacTarsel(
    {kMacTarselName, kMacTarselName, "^ORVANE KORAL-R QX( [0-9]+)? ORVANE ", " Port[1-4]$",
     " ([0-9]+) Port[1-4]$", "^KORAL-R QX( [0-9]+)?$", " ([0-9]+)$", " Port1", " Port4"});
const CPortNameStrategyPatterns s_portNameStrategyWDM({kWdmName, kWdmName, "Orvane ", "-[1-4]$",
                                                       "^([0-9]+)- ", "^([0-9]+- )?KORAL-R QX$",
                                                       "^([0-9]+)- ", "-1", "-4"});
const CPortNameStrategyPatterns s_portNameStrategyWinLegacy(
    {"^ORVANE USB IN [0-9]+-[1-4]$", "^ORVANE USB OUT [0-9]+-[1-4]$", "( IN)?( OUT)?", "-[1-4]$",
     " ([0-9]+)-[1-4]$", "^ORVANE USB [0-9]+$", " ([0-9]+)$", "-1", "-4"});
const CPortNameStrategyPatterns
    s_portNameStrategyHBUS({"^KORAL-RACK QX( [0-9]+)?$", "^KORAL-RACK QX( [0-9]+)?$", nullptr,
                            nullptr, " ([0-9]+)$", nullptr, nullptr, nullptr, nullptr});
const CPortNameStrategyPatterns s_portNameStrategyFW({"^KORAL-RACK QX(\\([0-9]+\\))? Main$",
                                                      "^KORAL-RACK QX(\\([0-9]+\\))? Main$",
                                                      nullptr, nullptr, "\\(([0-9]+)\\)? Main$",
                                                      nullptr, nullptr, nullptr, nullptr});
