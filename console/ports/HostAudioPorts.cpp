#include "console/ports/HostAudioPorts.h"

#include "genericeditor/IPrefsQuery.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace HostAudioPorts {

namespace {

// Names reach us as the host's 8-bit text in the local encoding.
QString fromHost(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The part of an identifier that survives a host's renaming: behind the last "|", with a
// trailing " - 12" (before one final line feed, if the text ends with one) as " 12".
QString normalisedIdentifier(const QString& identifier) {
    QString tail = identifier.mid(identifier.lastIndexOf(QLatin1Char('|')) + 1);
    qsizetype end = tail.size();
    if (end > 0 && tail[end - 1] == QLatin1Char('\n'))
        --end;
    qsizetype digits = end;
    while (digits > 0 && isDigit(tail[digits - 1]))
        --digits;
    if (digits < end && digits >= 3 && QStringView(tail).sliced(digits - 3, 3) == u" - ")
        tail.remove(digits - 3, 2);
    return tail;
}

// Where the run of digits that starts at from ends.
qsizetype digitsEnd(QStringView text, qsizetype from) {
    while (from < text.size() && isDigit(text[from]))
        ++from;
    return from;
}

// Whether a port's name starts at from: a blank, then one character or more, none a line feed.
bool portNameAt(QStringView text, qsizetype from) {
    return from + 1 < text.size() && text[from] == u' ' &&
           !text.sliced(from + 1).contains(QLatin1Char('\n'));
}

// The index of the port whose identifier is identifier's local 8-bit form, or -1.
int findExactIdentifier(std::span<const VSTiAudioPort::AudioPortInfo> list,
                        const QString& identifier) {
    const QByteArray exact = identifier.toLocal8Bit();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].identifier == std::string_view(exact.constData(), exact.size()))
            return static_cast<int>(i);
    return -1;
}

int instanceNumber(QStringView digits) {
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok ? number : INT_MAX;
}

} // namespace

OwnPort parseOwnPort(const QString& name) {
    // The form of kProductAudioPortNameRE, read without a regular expression: the product's
    // name, "(2)" or " 2" when it is there and a port's name follows it, then the port's name.
    static constexpr QStringView product = u"KORAL-RACK QX";
    OwnPort port;
    const QStringView text(name);
    if (!text.startsWith(product) || !text.isValidUtf16())
        return port;
    qsizetype at = product.size();
    QStringView digits;
    if (at < text.size() && text[at] == u'(') {
        const qsizetype end = digitsEnd(text, at + 1);
        if (end == at + 1 || end >= text.size() || text[end] != u')')
            return port;
        digits = text.sliced(at + 1, end - at - 1);
        at = end + 1;
    } else if (at < text.size() && text[at] == u' ') {
        const qsizetype end = digitsEnd(text, at + 1);
        if (end > at + 1 && portNameAt(text, end)) {
            digits = text.sliced(at + 1, end - at - 1);
            at = end;
        }
    }
    if (!portNameAt(text, at))
        return port;
    port.own = true;
    port.instance = digits.isEmpty() ? 1 : instanceNumber(digits);
    port.portName = text.sliced(at + 1).toString();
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
    std::optional<QStringList> normalised;
    return findPortByIdentifier(list, identifier, normalised);
}

int findPortByIdentifier(std::span<const VSTiAudioPort::AudioPortInfo> list,
                         const QString& identifier, std::optional<QStringList>& normalised) {
    const int exact = findExactIdentifier(list, identifier);
    if (exact >= 0)
        return exact;
    const QString wanted = normalisedIdentifier(identifier);
    if (wanted.isEmpty())
        return -1;
    if (!normalised || normalised->size() != static_cast<qsizetype>(list.size())) {
        normalised.emplace();
        normalised->reserve(static_cast<qsizetype>(list.size()));
        for (const VSTiAudioPort::AudioPortInfo& port : list)
            normalised->append(normalisedIdentifier(fromHost(port.identifier)));
    }
    const qsizetype found = normalised->indexOf(wanted);
    return found < 0 ? -1 : static_cast<int>(found);
}

OutputIdentifiers outputsFromPreferences(const std::vector<VSTiAudioPort::AudioPortInfo>& list,
                                         const IPrefsQuery& prefs) {
    OutputIdentifiers outputs;
    std::optional<QStringList> normalised;
    for (int i = 0; i < kOutputCount; ++i) {
        const QString stored = prefs.getProperty(kOutputPreference + i).toString();
        if (stored.isEmpty())
            continue;
        const int k = findPortByIdentifier(list, stored, normalised);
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
