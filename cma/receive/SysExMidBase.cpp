/*
 * Routes by the low address byte and checks where the message ends before a child sees it. Routing
 * goes through find, which records the position in current for currentKey; the calls that build or
 * inspect the tree leave no found position behind.
 */
#include "cma/receive/SysExMidBase.h"

#include "cma/receive/ReceiveResult.h"
#include "cma/receive/SysExPartSetControl.h"

namespace CMA_vst_rack_qx {

SysExMidBase::~SysExMidBase() {
    // Drops the iterator first, so it never refers to an entry that is being deleted.
    current = children.end();
    deleteReceiveEntries(children);
}

int SysExMidBase::parameterChange(Assistant* assistant, const std::uint8_t* address,
                                  const std::uint8_t* data) {
    MIDIBase* child = find(address[2]);
    // The child makes this test because only it knows its data length.
    if (child == nullptr || !child->checkEndStatus(data)) {
        return ReceiveResult_NoHandler;
    }
    return child->parameterChange(assistant, address, data);
}

int SysExMidBase::request(Assistant* assistant, const std::uint8_t* address) {
    MIDIBase* child = find(address[2]);
    // A request carries no data, so F7 must stand right after the three address bytes.
    if (child == nullptr || address[3] != 0xF7) {
        return ReceiveResult_NoHandler;
    }
    return child->request(assistant, address);
}

void SysExMidBase::add(std::uint8_t key, MIDIBase* child) {
    placeReceiveEntry(children, key, child);
    // Forgets the last routed child: currentKey answers false until find succeeds again.
    current = children.end();
}

bool SysExMidBase::isNext(std::uint8_t key) {
    return children.count(key) != 0;
}

std::uint32_t SysExMidBase::nextSize() {
    return static_cast<std::uint32_t>(children.size());
}

MIDIBase* SysExMidBase::next(std::uint8_t key) {
    // Uses a local iterator rather than find, so looking up a child does not disturb current.
    auto position = children.find(key);
    return position != children.end() ? position->second : nullptr;
}

std::uint8_t SysExMidBase::getPartSetControl(Assistant* assistant) {
    return receivedPartSetControl(assistant);
}

MIDIBase* SysExMidBase::find(std::uint8_t key) {
    current = children.find(key);
    return current != children.end() ? current->second : nullptr;
}

bool SysExMidBase::currentKey(std::uint8_t& key) const {
    if (current == children.end()) {
        return false;
    }
    key = current->first;
    return true;
}

} // namespace CMA_vst_rack_qx
