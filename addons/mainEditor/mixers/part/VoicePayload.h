#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

class QMimeData;
class QObject;

// The voice drag data of the voice library as its drop targets read it (native byte order):
// offset 0, 8 bytes, the editor instance that started the drag; offset 8, the whole-folder flag;
// offset 16, 32-bit count of voices; from offset 24 one record per voice, beginning with its
// 32-bit bank and 32-bit number. Drag data comes from outside: only a payload that holds a whole
// first record and names one single voice of this editor instance is accepted.
namespace voice_payload {

inline constexpr char kVoiceMimeSignature[] = "application/x-orvane-vst_rack_qx-voice";
inline constexpr int kMinimumSize = 40;
inline constexpr int kBanks = 16;
inline constexpr int kNumbers = 128;

struct Voice {
    int bank;
    int number;
};

// The identifier that a drag's source and its targets both write and compare: the editor
// window's own address, which asks nothing of the window system (a window id would turn an
// embedded window into a native one).
quint64 editorInstanceId(const QObject* window);

// The one voice of the payload, or nothing when the payload is shorter than kMinimumSize,
// comes from another instance, is a whole folder, counts other than one voice, or names a bank
// outside 0-15 or a number outside 0-127.
std::optional<Voice> singleVoice(const QByteArray& payload, quint64 editor);
std::optional<Voice> singleVoice(const QMimeData* data, quint64 editor);

} // namespace voice_payload
