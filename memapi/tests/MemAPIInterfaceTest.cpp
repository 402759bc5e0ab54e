/*
 * Pins down the binary contract of the memory API interface: result codes, interface id bytes,
 * positions in the table of virtual operations and the packing of observer keys. Each test walks a
 * table of cases with literal expected values, so a changed declaration fails here instead of in a
 * library that was built against the old layout. No memory API object is created; the tests need
 * only constants, member pointers and the key function.
 */
#include "memapi/IMemAPI.h"
#include "utilities/CreateIUnknown.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace {

TEST(MemAPIInterface, ResultCodesHaveTheirCOMValues) {
    struct Case {
        HRESULT code;
        std::uint32_t bits;
    };
    for (const Case c : {Case{S_OK, 0}, Case{S_FALSE, 1}, Case{E_NOTIMPL, 0x80000001},
                         Case{E_INVALIDARG, 0x80000003}, Case{E_NOINTERFACE, 0x80000004},
                         Case{E_ABORT, 0x80000007}, Case{E_FAIL, 0x80000008}})
        EXPECT_EQ(static_cast<std::uint32_t>(c.code), c.bits);
}

TEST(MemAPIInterface, InterfaceIdsHaveTheirBytesInTextOrder) {
    struct Case {
        CFUUIDBytes id;
        std::uint8_t bytes[16];
    };
    const Case cases[] = {
        {kIUnknownInterfaceID, {0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46}},
        {kIMemAPIInterfaceID,
         {0x27, 0x6D, 0x36, 0xC7, 0xA7, 0x38, 0x44, 0x2A, 0xA2, 0xE4, 0xA5, 0x4D, 0x6C, 0x41, 0xE3,
          0x04}},
        {kPlugInInitialiseInterfaceID,
         {0x81, 0x4B, 0x47, 0xE3, 0xF1, 0xBF, 0x4F, 0x0B, 0xBF, 0xA4, 0x2F, 0x52, 0xC0, 0x43, 0x83,
          0xB7}},
    };
    // Comparing raw memory makes the byte order count: an id whose first group was stored as a
    // little-endian integer would fail although its text is the same.
    for (const Case& c : cases)
        EXPECT_EQ(std::memcmp(c.id.bytes, c.bytes, 16), 0);
}

// The position of a virtual operation in the table of operations, read from its member
// pointer (1 + the byte offset of its entry).
template <typename Operation> std::ptrdiff_t slotOf(Operation operation) {
    // Mirrors the two-word member pointer of the Itanium C++ ABI as x86-64 uses it; on a platform
    // that encodes virtual member pointers differently, the positions computed below would not
    // hold.
    struct {
        std::ptrdiff_t entry;
        std::ptrdiff_t adjustment;
    } raw;
    // Stops the build where a member pointer has another size, before memcpy could read past it.
    static_assert(sizeof(Operation) == sizeof(raw));
    std::memcpy(&raw, &operation, sizeof raw);
    // With 8-byte pointers an entry of 89 means byte offset 88, which is position 11.
    return (raw.entry - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

// Add-ons built against the interface call operations by their position; these are positions
// that other libraries of the editor rely on.
TEST(MemAPIInterface, OperationsKeepTheirPositions) {
    struct Case {
        const char* name;
        std::ptrdiff_t slot;
        std::ptrdiff_t expected;
    };
    // The numbers are fixed expectations and not to be adjusted to a changed interface. A virtual
    // operation inserted between MAPI_tryLock and MAPI_prefs, for example, leaves the first at 46
    // but moves the second from 59 to 60, and every later entry with it.
    const Case cases[] = {
        {"QueryInterface", slotOf(&IMemAPI::QueryInterface), 0},
        {"Release", slotOf(&IMemAPI::Release), 2},
        {"MAPI_save4undo", slotOf(&IMemAPI::MAPI_save4undo), 11},
        {"MAPI_pushUndoObject", slotOf(&IMemAPI::MAPI_pushUndoObject), 12},
        {"MAPI_qself", slotOf(&IMemAPI::MAPI_qself), 20},
        {"MAPI_registerObserver", slotOf(&IMemAPI::MAPI_registerObserver), 31},
        {"MAPI_unregisterObserver", slotOf(&IMemAPI::MAPI_unregisterObserver), 32},
        {"MAPI_getIndParamDefault", slotOf(&IMemAPI::MAPI_getIndParamDefault), 34},
        {"MAPI_getIndParam", slotOf(&IMemAPI::MAPI_getIndParam), 37},
        {"MAPI_setIndParam", slotOf(&IMemAPI::MAPI_setIndParam), 38},
        {"MAPI_dirtyAllFlags", slotOf(&IMemAPI::MAPI_dirtyAllFlags), 39},
        {"MAPI_parse", slotOf(&IMemAPI::MAPI_parse), 42},
        {"MAPI_assignServer", slotOf(&IMemAPI::MAPI_assignServer), 44},
        {"MAPI_lock", slotOf(&IMemAPI::MAPI_lock), 45},
        {"MAPI_tryLock", slotOf(&IMemAPI::MAPI_tryLock), 46},
        {"MAPI_prefs", slotOf(&IMemAPI::MAPI_prefs), 59},
        {"MAPI_getIndFloatParam", slotOf(&IMemAPI::MAPI_getIndFloatParam), 63},
        {"MAPI_getDisplayStringForValue", slotOf(&IMemAPI::MAPI_getDisplayStringForValue), 64},
        {"MAPI_blinkingTimer", slotOf(&IMemAPI::MAPI_blinkingTimer), 71},
        {"MAPI_identicalElements", slotOf(&IMemAPI::MAPI_identicalElements), 73},
        {"MAPI_signalSlot", slotOf(&IMemAPI::MAPI_signalSlot), 74},
        {"MAPI_getIndParamEditState", slotOf(&IMemAPI::MAPI_getIndParamEditState), 80},
        {"MAPI_guideMode", slotOf(&IMemAPI::MAPI_guideMode), 93},
        {"MAPI_knobMode", slotOf(&IMemAPI::MAPI_knobMode), 94},
        {"MAPI_sliderMode", slotOf(&IMemAPI::MAPI_sliderMode), 95},
        {"MAPI_incDecMode", slotOf(&IMemAPI::MAPI_incDecMode), 96},
        // 97 and 98: the two destructor entries.
        {"MAPI_suspended", slotOf(&IMemAPI::MAPI_suspended), 99},
        {"initialize", slotOf(&IMemAPI::initialize), 100},
        {"terminate", slotOf(&IMemAPI::terminate), 101},
    };
    // The name is added to the message because a failure would otherwise show two bare numbers.
    for (const Case& c : cases)
        EXPECT_EQ(c.slot, c.expected) << c.name;
}

// The key holds the element from bit 22 up, the param from bit 11 and the channel from bit 0,
// which leaves 10, 11 and 11 bits. For element 3, param 12 and channel 5 that is 0x00C00000 +
// 0x6000 + 5 = 0x00C06005. Param 2048 needs a twelfth bit and so gives the same key as element 1
// with param 0.
TEST(MemAPIInterface, ObserverKeysPackElementParamAndChannel) {
    struct Case {
        int element, param, channel;
        unsigned int key;
    };
    for (const Case c :
         {Case{0, 0, 0, 0x00000000}, Case{0, 0, 5, 0x00000005}, Case{0, 1, 0, 0x00000800},
          Case{1, 0, 0, 0x00400000}, Case{3, 12, 5, 0x00C06005}, Case{1023, 2047, 2047, 0xFFFFFFFF},
          // Values this large run into the next part; no caller uses them.
          Case{0, 2048, 0, 0x00400000}, Case{0, 0, 2048, 0x00000800}})
        EXPECT_EQ(IMemAPI::observerKey(c.element, c.param, c.channel), c.key)
            << c.element << "/" << c.param << "/" << c.channel;
}

} // namespace
