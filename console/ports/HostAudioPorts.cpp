#include "console/ports/HostAudioPorts.h"

#include "console/memapi/MemAPIConstants.h"
#include "genericeditor/IPrefsQuery.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <string_view>

namespace HostAudioPorts {

namespace {

// Names reach us as the host's 8-bit text in the local encoding.
QString fromHost(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// The part of an identifier that survives a host's renaming: behind the last "|", with a
// trailing " - 12" as " 12".
QString normalisedIdentifier(const QString& identifier) {
    static const QRegularExpression dashedNumber(QStringLiteral(" - ([0-9]+)$"));
    QString tail = identifier.mid(identifier.lastIndexOf(QLatin1Char('|')) + 1);
    return tail.replace(dashedNumber, QStringLiteral(" \\1"));
}

int instanceNumber(const QString& digits) {
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok ? number : INT_MAX;
}

} // namespace

OwnPort parseOwnPort(const QString& name) {
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(
        J5VMemAPIConstants::kProductAudioPortNameRE().pattern()));
    const QRegularExpressionMatch match = whole.match(name);
    OwnPort port;
    if (!match.hasMatch())
        return port;
    port.own = true;
    if (!match.captured(3).isEmpty())
        port.instance = instanceNumber(match.captured(3));
    else if (!match.captured(5).isEmpty())
        port.instance = instanceNumber(match.captured(5));
    else
        port.instance = 1;
    port.portName = match.captured(6);
    const auto entry =
        std::find_if(kAudioPortNumberTable.begin(), kAudioPortNumberTable.end(),
                     [&](const char* table) { return port.portName == QLatin1String(table); });
    port.position = static_cast<int>(entry - kAudioPortNumberTable.begin());
    return port;
}

VSTiAudioPort::AudioPortInfo notAssigned() {
    return {kNotAssigned, kNotAssigned};
}

QList<VSTiAudioPort::AudioPortInfo>
sortedAudioPorts(const std::vector<VSTiAudioPort::AudioPortInfo>* list) {
    if (!list)
        return {};
    // Each name is read once; the order is a stable sort by it, so ports that compare equal
    // (all the host's own) keep the host's order.
    struct Keyed {
        OwnPort port;
        const VSTiAudioPort::AudioPortInfo* record;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list->size());
    for (const VSTiAudioPort::AudioPortInfo& record : *list)
        keyed.push_back({parseOwnPort(fromHost(record.name)), &record});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.port.own != b.port.own)
            return a.port.own;
        if (!a.port.own)
            return false;
        if (a.port.instance != b.port.instance)
            return a.port.instance < b.port.instance;
        return a.port.position < b.port.position;
    });
    QList<VSTiAudioPort::AudioPortInfo> sorted;
    sorted.reserve(static_cast<qsizetype>(keyed.size()) + 1);
    sorted.append(notAssigned());
    for (const Keyed& k : keyed)
        sorted.append(*k.record);
    return sorted;
}

int assignOutputs(const QList<VSTiAudioPort::AudioPortInfo>& list, const QString& reference,
                  const QString& filter, AudioPortTable& table) {
    const OwnPort referencePort = parseOwnPort(reference);
    const int instance = referencePort.own ? referencePort.instance : 1;
    table.fill(list.front());
    const std::string& unassigned = list.front().identifier;
    int result = 1;
    for (qsizetype k = 1; k < list.size(); ++k) {
        const QString name = fromHost(list[k].name);
        const OwnPort port = parseOwnPort(name);
        // Own ports come first in a sorted list: the first other port ends them.
        if (!port.own)
            break;
        if (!filter.isEmpty() && !name.contains(filter))
            continue;
        if (port.instance != instance || port.position >= kOutputCount)
            continue;
        // The first output of that name that is still free (a name appears once in the table).
        VSTiAudioPort::AudioPortInfo& output = table[static_cast<std::size_t>(port.position)];
        if (output.identifier == unassigned) {
            output = list[k];
            result = 0;
        }
    }
    return result;
}

int findPortByIdentifier(const std::vector<VSTiAudioPort::AudioPortInfo>* list,
                         const QString& identifier) {
    if (!list)
        return -1;
    return findPortByIdentifier(std::span<const VSTiAudioPort::AudioPortInfo>(*list), identifier);
}

int findPortByIdentifier(std::span<const VSTiAudioPort::AudioPortInfo> list,
                         const QString& identifier) {
    const QByteArray exact = identifier.toLocal8Bit();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].identifier == std::string_view(exact.constData(), exact.size()))
            return static_cast<int>(i);
    const QString wanted = normalisedIdentifier(identifier);
    if (wanted.isEmpty())
        return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (normalisedIdentifier(fromHost(list[i].identifier)) == wanted)
            return static_cast<int>(i);
    return -1;
}

OutputIdentifiers outputsFromPreferences(const std::vector<VSTiAudioPort::AudioPortInfo>& list,
                                         const IPrefsQuery& prefs) {
    OutputIdentifiers outputs;
    for (int i = 0; i < kOutputCount; ++i) {
        const QString stored = prefs.getProperty(kOutputPreference + i).toString();
        if (stored.isEmpty())
            continue;
        const int k = findPortByIdentifier(&list, stored);
        if (k >= 0)
            outputs[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(k)].identifier;
    }
    return outputs;
}

std::array<const char*, kOutputCount> identifierTexts(const OutputIdentifiers& outputs) {
    std::array<const char*, kOutputCount> texts{};
    for (std::size_t i = 0; i < outputs.size(); ++i)
        texts[i] = outputs[i].c_str();
    return texts;
}

} // namespace HostAudioPorts

int compareAudioPort(const QString& a, const QString& b) {
    const HostAudioPorts::OwnPort first = HostAudioPorts::parseOwnPort(a);
    const HostAudioPorts::OwnPort second = HostAudioPorts::parseOwnPort(b);
    if (!first.own)
        return second.own ? 1 : 0;
    if (!second.own)
        return -1;
    // The difference, kept inside an int for instance numbers far apart.
    const long long difference = first.instance != second.instance
                                     ? static_cast<long long>(first.instance) - second.instance
                                     : static_cast<long long>(first.position) - second.position;
    return static_cast<int>(std::clamp<long long>(difference, INT_MIN, INT_MAX));
}
