/*
 * Packs the dragged rows into bytes and unpacks them at the drop. make() and read() share one
 * layout, so a change to either must be made in both. read() takes nothing on faith: a payload
 * that fails one check yields no drop at all.
 */
#include "addons/import_store/ImportDragPayload.h"

#include <cstring>

namespace ImportDragPayload {

namespace {

// The flag follows the 8-byte window id; with its 3 filler bytes it puts the count at 8 + 1 + 3 =
// 12.
constexpr int kFlagOffset = 8;
constexpr int kCountOffset = 12;

template <class T> T readAt(const QByteArray& data, int offset) {
    // Copied bytewise because the array's data need not be aligned for T.
    T value{};
    std::memcpy(&value, data.constData() + offset, sizeof value);
    return value;
}

template <class T> void append(QByteArray& data, T value) {
    data.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

QByteArray make(std::uint64_t window, bool folder, const QList<int>& indexes) {
    QByteArray data;
    data.reserve(kHeaderSize + 4 * static_cast<int>(indexes.size()));
    append(data, window);
    data.append(static_cast<char>(folder ? 1 : 0));
    data.append(3, '\0');
    append(data, static_cast<std::uint32_t>(indexes.size()));
    for (int index : indexes)
        append(data, static_cast<std::int32_t>(index));
    return data;
}

std::optional<Drop> read(const QByteArray& data, std::uint64_t window, int records) {
    // The size test must come first, as readAt() does not check bounds.
    if (data.size() < kHeaderSize || readAt<std::uint64_t>(data, 0) != window)
        return std::nullopt;
    Drop drop;
    drop.folder = data.at(kFlagOffset) != 0;
    const auto count = readAt<std::uint32_t>(data, kCountOffset);
    // The count is compared by what the bytes hold, so no count can overflow the size.
    const auto indexBytes = static_cast<std::uint64_t>(data.size() - kHeaderSize);
    // Three voices make 28 bytes: 12 after the header, which is 4 times 3.
    if (count == 0 || indexBytes != 4ull * count || (drop.folder && count != 1))
        return std::nullopt;
    drop.indexes.reserve(static_cast<int>(count));
    for (std::uint32_t k = 0; k < count; ++k) {
        const auto index = readAt<std::int32_t>(data, kHeaderSize + 4 * static_cast<int>(k));
        if (index < 0 || index >= records)
            return std::nullopt;
        drop.indexes.append(index);
    }
    return drop;
}

} // namespace ImportDragPayload
