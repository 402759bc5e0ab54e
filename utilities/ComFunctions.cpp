/*
 * Supplies the atomic addition, UTF-16 copies and a test for cancelled results. Both string
 * overloads share one copying helper and differ in finding the length: one counts to the first 0,
 * the other takes the QString's size, so zeros inside it are copied too.
 */
#include "utilities/ComFunctions.h"

#include "platform/com/ComResult.h"

#include <cstdlib>
#include <cstring>

namespace {

// The system error number that reports an operation cancelled by the user.
constexpr int kErrorCancelled = 1223;

unsigned short* copyUnits(const void* units, std::size_t count) {
    // One unit more than the text, for the terminating 0.
    auto* copy = static_cast<unsigned short*>(std::malloc((count + 1) * sizeof(unsigned short)));
    if (!copy)
        return nullptr;
    // With no units the source may be null, which memcpy does not allow.
    if (count)
        std::memcpy(copy, units, count * sizeof(unsigned short));
    copy[count] = 0;
    return copy;
}

} // namespace

int InterlockedExchangeAdd(int* target, int value) {
    return __atomic_fetch_add(target, value, __ATOMIC_SEQ_CST);
}

unsigned short* CreateOLEString(const unsigned short* text) {
    return copyUnits(text, static_cast<std::size_t>(NS_Utilities_vst_rack_qx::wideStrLen(text)));
}

unsigned short* CreateOLEString(const QString& text) {
    return copyUnits(text.utf16(), static_cast<std::size_t>(text.size()));
}

namespace NS_Utilities_vst_rack_qx {

int wideStrLen(const unsigned short* text) {
    if (!text)
        return 0;
    int length = 0;
    while (text[length])
        ++length;
    return length;
}

bool aborted(int result) {
    return result == E_ABORT || result == kErrorCancelled;
}

} // namespace NS_Utilities_vst_rack_qx
