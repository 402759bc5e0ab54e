// What is dropped on the Import window's user-bank list comes from any application: whatever
// bytes arrive under the import type, only a folder payload (20 bytes, one index) or a voice
// payload (16 + 4 x count bytes) of the window itself, with every index among the dragging
// list's records, is taken; anything else names no drop. The first input byte picks whether
// the rest carries the window's own id, the next two how many records the list holds.
#include "addons/import_store/ImportDragPayload.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr std::uint64_t kWindow = 0x5A5A00C0FFEE0011ull;

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size < 3 || size > 1 << 16)
        return 0;
    const bool ownWindow = (bytes[0] & 1) != 0;
    const int records = bytes[1] | (bytes[2] << 8);
    QByteArray data(reinterpret_cast<const char*>(bytes + 3), static_cast<qsizetype>(size - 3));
    if (ownWindow && data.size() >= 8)
        std::memcpy(data.data(), &kWindow, sizeof kWindow);

    const std::optional<ImportDragPayload::Drop> drop =
        ImportDragPayload::read(data, kWindow, records);
    if (!drop)
        return 0;
    std::uint64_t window = 0;
    std::memcpy(&window, data.constData(), sizeof window);
    check(window == kWindow);
    check(!drop->indexes.isEmpty());
    check(data.size() == ImportDragPayload::kHeaderSize + 4 * drop->indexes.size());
    check(!drop->folder || data.size() == ImportDragPayload::kFolderSize);
    for (int index : drop->indexes)
        check(index >= 0 && index < records);
    // What was taken is what the window itself sends, its flag and padding bytes aside.
    const QByteArray again = ImportDragPayload::make(kWindow, drop->folder, drop->indexes);
    check(again.size() == data.size());
    check(again.left(8) == data.left(8) && again.mid(12) == data.mid(12));
    check((data.at(8) != 0) == drop->folder);
    return 0;
}
