#include "cma/receive/SystemExclusiveHolder.h"

#include "cma/receive/ReceiveResult.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace CMA_vst_rack_qx {

namespace {

constexpr std::size_t AddressBytes = 3;
constexpr std::uint8_t EndOfExclusive = 0xF7;

// The message as the entries see it: what was received up to its first end byte after the
// address, then zeros up to the view's size. It lives on the caller's stack, so nothing is
// allocated per message and a nested call cannot overwrite the view of an outer one.
using MessageView = std::array<std::uint8_t, SystemExclusiveHolder::ViewSize>;

bool makeView(const std::uint8_t* address, std::size_t length, MessageView& view) {
    if (address == nullptr || length < AddressBytes) {
        return false;
    }
    view.fill(0);
    std::size_t taken = std::min(length, view.size());
    const void* end = std::memchr(address + AddressBytes, EndOfExclusive, taken - AddressBytes);
    if (end != nullptr) {
        taken = static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - address) + 1;
    }
    std::memcpy(view.data(), address, taken);
    return true;
}

} // namespace

SystemExclusiveHolder::SystemExclusiveHolder(GeneralStateManagementTool* stateTool, EmptyTree)
    : stateTool(stateTool) {}

SystemExclusiveHolder::~SystemExclusiveHolder() {
    deleteReceiveEntries(*this);
}

void SystemExclusiveHolder::add(std::uint8_t high, MIDIBase* entry) {
    placeReceiveEntry(*this, high, entry);
}

int SystemExclusiveHolder::receivedParameterChange(Assistant* assistant,
                                                   const std::uint8_t* address,
                                                   std::size_t length) {
    MessageView view;
    if (assistant == nullptr || !makeView(address, length, view)) {
        return ReceiveResult_NoHandler;
    }
    auto position = find(view[0]);
    if (position == end()) {
        return ReceiveResult_NoHandler;
    }
    return position->second->parameterChange(assistant, view.data(), view.data() + AddressBytes);
}

int SystemExclusiveHolder::receivedRequest(Assistant* assistant, const std::uint8_t* address,
                                           std::size_t length) {
    MessageView view;
    if (assistant == nullptr || !makeView(address, length, view)) {
        return ReceiveResult_NoHandler;
    }
    auto position = find(view[0]);
    if (position == end()) {
        return ReceiveResult_NoHandler;
    }
    return position->second->request(assistant, view.data());
}

} // namespace CMA_vst_rack_qx
