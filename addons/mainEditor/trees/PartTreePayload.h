#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

// The parameters of a node or page of the part tree, keyed by the controls' relative named
// addresses ("F..."), each an Int or a String.
using ParameterList = QHash<QString, QVariant>;

// The clipboard bytes of a copied node or page: three little-endian 32-bit ints (copied in voice
// mode, voice type, entry count), then per entry its type (2 Int, 10 String), the key's length
// and bytes, and the value (an int, or a length and the bytes of the text).
struct PartTreePayload {
    static constexpr int kHeaderSize = 12;
    static constexpr int kIntType = 2;
    static constexpr int kStringType = 10;
    // Longest key and text read: far beyond any named address or name of the model.
    static constexpr int kMaxKeyLength = 256;
    static constexpr int kMaxTextLength = 256;

    bool copiedInVoiceMode = false;
    int voiceType = 0;
    ParameterList list;

    // Empty when the list has no Int or String entry.
    static QByteArray write(const ParameterList& list, bool voiceMode, int voiceType);
    // The whole payload or nothing: a header cut short, fewer than one entry, a count the bytes
    // do not hold or bytes after the last entry, a negative or overlong length, an entry running
    // past the end, a type other than Int or String, and a key that does not begin with "F" or
    // holds bytes outside printable ASCII all refuse it.
    static std::optional<PartTreePayload> read(const QByteArray& bytes);
    // The voice type of the header; nothing for bytes shorter than its first two fields.
    static std::optional<int> voiceTypeOf(const QByteArray& bytes);
};
