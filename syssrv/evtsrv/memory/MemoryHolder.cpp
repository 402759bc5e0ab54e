#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include "syssrv/evtsrv/memory/RoundUp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace EvtSrv_vst_rack_qx {

namespace {

std::uint32_t fromBigEndian(const unsigned char* p, unsigned int size) {
    std::uint32_t value = 0;
    for (unsigned int i = 0; i < size; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
}

unsigned char* allocateBuffer(std::size_t size) {
    auto* p = static_cast<unsigned char*>(std::malloc(size));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

} // namespace

MemoryHolder::MemoryHolder(unsigned int size) {
    allocate(ByteOrder_LittleEndian, size);
}

MemoryHolder::MemoryHolder(unsigned char marker, unsigned int size) {
    allocate(marker, size);
}

MemoryHolder::MemoryHolder(const MemoryHolder& source)
    : data(source.data), current(EventHeaderSize), length(source.length), capacity(source.capacity),
      growthStep(source.growthStep), referenceCount(source.referenceCount) {
    ++*referenceCount;
}

MemoryHolder::~MemoryHolder() {
    release();
}

void MemoryHolder::allocate(unsigned char marker, unsigned int size) {
    if (size > std::numeric_limits<unsigned int>::max() - EventHeaderSize) {
        throw std::bad_alloc();
    }
    capacity = size + EventHeaderSize;
    growthStep = capacity;
    data = allocateBuffer(capacity);
    std::memset(data, 0, EventHeaderSize);
    data[0] = marker;
    referenceCount = new unsigned int(1);
}

void MemoryHolder::release() {
    if (referenceCount != nullptr && --*referenceCount == 0) {
        std::free(data);
        delete referenceCount;
    }
    data = nullptr;
    referenceCount = nullptr;
}

MemoryHolder* MemoryHolder::duplicate() const {
    auto* copy = new MemoryHolder(data[0], length - EventHeaderSize);
    std::memcpy(copy->data, data, length);
    copy->length = length;
    return copy;
}

void MemoryHolder::leaveSharedBuffer() {
    const unsigned char marker = data[0];
    unsigned char* fresh = allocateBuffer(growthStep);
    auto* count = new unsigned int(1);
    --*referenceCount;
    data = fresh;
    referenceCount = count;
    capacity = growthStep;
    std::memset(data, 0, EventHeaderSize);
    data[0] = marker;
}

void MemoryHolder::takePrivateCopy() {
    unsigned char* fresh = allocateBuffer(capacity);
    std::memcpy(fresh, data, length);
    auto* count = new unsigned int(1);
    --*referenceCount;
    data = fresh;
    referenceCount = count;
}

void MemoryHolder::grow(std::uint64_t end) {
    const std::uint64_t steps = (end - capacity + growthStep - 1) / growthStep;
    const std::uint64_t grown = capacity + steps * growthStep;
    if (grown > std::numeric_limits<unsigned int>::max()) {
        throw std::bad_alloc();
    }
    auto* p = static_cast<unsigned char*>(std::realloc(data, grown));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    data = p;
    capacity = static_cast<unsigned int>(grown);
}

unsigned int MemoryHolder::setCurrentOffset(unsigned int offset) {
    if (offset >= EventHeaderSize && offset <= length) {
        current = offset;
        length = offset;
    }
    return current;
}

void MemoryHolder::writeU16(std::uint16_t value) {
    const unsigned int offset = getCurrentOffset(2);
    if (isBigEndian()) {
        data[offset] = static_cast<unsigned char>(value >> 8);
        data[offset + 1] = static_cast<unsigned char>(value);
    } else {
        std::memcpy(data + offset, &value, sizeof value);
    }
    data[offset + 2] = 0;
    data[offset + 3] = 0;
}

void MemoryHolder::writeU8(std::uint8_t value) {
    writeBytes(&value, sizeof value);
}

void MemoryHolder::writeBytes(const void* bytes, unsigned int size) {
    const unsigned int offset = getCurrentOffset(size);
    if (size != 0) {
        std::memcpy(data + offset, bytes, size);
    }
    // The pad bytes go out with the field: never let them carry stale buffer contents.
    std::memset(data + offset + size, 0, roundUp4(size) - size);
}

bool MemoryHolder::readU16(std::uint16_t& value) {
    const unsigned int offset = getReadOffset(2);
    if (offset == InvalidReadOffset) {
        return false;
    }
    if (isBigEndian()) {
        value = static_cast<std::uint16_t>(fromBigEndian(data + offset, 2));
    } else {
        std::memcpy(&value, data + offset, sizeof value);
    }
    return true;
}

bool MemoryHolder::readU8(std::uint8_t& value) {
    const unsigned int offset = getReadOffset(1);
    if (offset == InvalidReadOffset) {
        return false;
    }
    value = data[offset];
    return true;
}

bool MemoryHolder::readBytes(void* bytes, unsigned int size) {
    const unsigned int offset = getReadOffset(size);
    if (offset == InvalidReadOffset) {
        return false;
    }
    if (size != 0) {
        std::memcpy(bytes, data + offset, size);
    }
    return true;
}

} // namespace EvtSrv_vst_rack_qx
