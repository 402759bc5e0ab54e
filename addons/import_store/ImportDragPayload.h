#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// What the import voice list drags onto the user-bank list: the dragging window's native id
// (8 bytes), a folder flag (1 byte, then 3 unused), a count (4 bytes) and count indexes of 4
// bytes each, in the machine's byte order. A folder names one whole bank by its first voice;
// voices name each dragged voice.
namespace ImportDragPayload {

inline const QString ImportMimeSignature =
    QStringLiteral("application/x-orvane-vst_rack_qx-import");
inline constexpr int kHeaderSize = 16;
inline constexpr int kFolderSize = kHeaderSize + 4;

struct Drop {
    bool folder = false;
    QList<int> indexes;
};

QByteArray make(std::uint64_t window, bool folder, const QList<int>& indexes);
// The drop a payload names when it came from that window, its size agrees with its count
// exactly (a folder: one index, 20 bytes) and every index lies among the dragging list's
// records; nothing otherwise.
std::optional<Drop> read(const QByteArray& data, std::uint64_t window, int records);

} // namespace ImportDragPayload
