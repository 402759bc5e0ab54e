#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <optional>

class QMimeData;
class QObject;

// The voice clipboard and drag data of the voice library (native byte order). A 24-byte header:
// offset 0, 8 bytes, the editor instance that made it; 8, the whole-bank flag; 9, the
// mixed-banks flag; 12, 32-bit drum flag of the first voice; 16, 32-bit count of voices. Then one
// record per voice: 32-bit bank, number, name size (its zero byte included) and data size,
// followed by the name and the stored voice. Clipboard and drag data come from any program: the
// readers look only at bytes that are there and take a payload whole or not at all.
namespace voice_payload {

inline constexpr char kVoiceMimeSignature[] = "application/x-orvane-vst_rack_qx-voice";
inline constexpr int kHeaderSize = 24;
inline constexpr int kRecordHeadSize = 16;
inline constexpr int kMinimumSize = kHeaderSize + kRecordHeadSize;
inline constexpr int kBanks = 16;
inline constexpr int kNumbers = 128;
// Longer than any voice library name with its category codes; a longer one is not ours.
inline constexpr int kMaximumNameSize = 64;

struct Voice {
    int bank;
    int number;
};

struct Record {
    int bank = 0;
    int number = 0;
    // The library name without its zero byte: ':'-separated category codes, then the name.
    QByteArray name;
    QByteArray data;
};

struct Payload {
    quint64 sourceWindow = 0;
    bool wholeBank = false;
    bool mixedBanks = false;
    bool drumVoices = false;
    QList<Record> records;
};

// The identifier that a drag's source and its targets both write and compare, unique among the
// editor windows of every process on the machine, as a window id would be: the process id in
// the high half, a number given to the window when first asked in the low one. It asks nothing
// of the window system (a window id would turn an embedded window into a native one). 0 for a
// null window.
quint64 editorInstanceId(const QObject* window);

// The one voice of the payload, or nothing when the payload is shorter than kMinimumSize,
// comes from another instance, is a whole folder, counts other than one voice, or names a bank
// outside 0-15 or a number outside 0-127.
std::optional<Voice> singleVoice(const QByteArray& payload, quint64 editor);
std::optional<Voice> singleVoice(const QMimeData* data, quint64 editor);

// The whole payload, or nothing when any part of it is malformed: shorter than kMinimumSize,
// flags other than 0 and 1, no voice, records that run past the end or fewer than counted, a
// name size of 0 or above kMaximumNameSize, a name, not ended by its zero byte or holding bytes
// outside printable ASCII, a bank above 15 or a number above 127. Bytes after the last record
// are not read.
std::optional<Payload> read(const QByteArray& bytes);
// The payload under kVoiceMimeSignature of data, read as above.
std::optional<Payload> read(const QMimeData* data);
// The bytes of payload, which read() gives back (names are written with their zero byte).
QByteArray write(const Payload& payload);

// Whether every record may be stored in a bank of the given kind whose stored voices are
// dataSize bytes long: the drum flag and every record's own bank agree with the kind, and every
// record holds exactly one stored voice.
bool fitsBank(const Payload& payload, bool drumBank, int dataSize);

} // namespace voice_payload
