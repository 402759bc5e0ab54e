#include "cma/sysex/TGInterfaceBuffer.h"

namespace CMA_vst_rack_qx {

using EvtSrv_vst_rack_qx::EventHeaderSize;

namespace {
constexpr unsigned int kEntrySize = 8;

unsigned char* dataOf(unsigned char* entry) {
    return entry + 4;
}

void setBigEndian(unsigned char* entry, std::uint32_t v) {
    TGInterfaceBuffer::setParamData(
        entry, static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
        static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v));
}
} // namespace

TGInterfaceBuffer::TGInterfaceBuffer(unsigned int size) : MemoryHolder(size) {}

TGInterfaceBuffer::~TGInterfaceBuffer() = default;

void TGInterfaceBuffer::setParamCode(unsigned char* entry, unsigned char a, unsigned char b,
                                     unsigned char c, unsigned char d) {
    entry[0] = a;
    entry[1] = b;
    entry[2] = c;
    entry[3] = d;
}

void TGInterfaceBuffer::setParamData(unsigned char* entry, unsigned char a, unsigned char b,
                                     unsigned char c, unsigned char d) {
    unsigned char* data = dataOf(entry);
    data[0] = a;
    data[1] = b;
    data[2] = c;
    data[3] = d;
}

unsigned char* TGInterfaceBuffer::addEntry(unsigned char a, unsigned char b, unsigned char c,
                                           unsigned char d) {
    current = getCurrentOffset(kEntrySize);
    unsigned char* entry = getData() + current;
    setParamCode(entry, a, b, c, d);
    setParamData(entry, 0, 0, 0, 0);
    return entry;
}

unsigned char* TGInterfaceBuffer::addEntry(const unsigned char* code) {
    return addEntry(code[0], code[1], code[2], code[3]);
}

void TGInterfaceBuffer::addParameInterface(const unsigned char* code, const unsigned char* data) {
    unsigned char* entry = addEntry(code);
    setParamData(entry, data[0], data[1], data[2], data[3]);
}

void TGInterfaceBuffer::addParameInterface(const unsigned char* code, unsigned char value) {
    setBigEndian(addEntry(code), value);
}

void TGInterfaceBuffer::addParameInterface(const unsigned char* code, unsigned short value) {
    setBigEndian(addEntry(code), value);
}

void TGInterfaceBuffer::addParameInterface(const unsigned char* code, unsigned int value) {
    setBigEndian(addEntry(code), value);
}

void TGInterfaceBuffer::addParameInterface(unsigned char a, unsigned char b, unsigned char c,
                                           unsigned char d, const unsigned char* data) {
    unsigned char* entry = addEntry(a, b, c, d);
    setParamData(entry, data[0], data[1], data[2], data[3]);
}

void TGInterfaceBuffer::addParameInterface(unsigned char a, unsigned char b, unsigned char c,
                                           unsigned char d, unsigned char value) {
    setBigEndian(addEntry(a, b, c, d), value);
}

void TGInterfaceBuffer::addParameInterface(unsigned char a, unsigned char b, unsigned char c,
                                           unsigned char d, unsigned short value) {
    setBigEndian(addEntry(a, b, c, d), value);
}

void TGInterfaceBuffer::addParameInterface(unsigned char a, unsigned char b, unsigned char c,
                                           unsigned char d, unsigned int value) {
    setBigEndian(addEntry(a, b, c, d), value);
}

void TGInterfaceBuffer::addParameInterfaceType2(unsigned char a, unsigned char b, unsigned char c,
                                                unsigned char d, unsigned short value) {
    setParamData(addEntry(a, b, c, d), 0, 0, static_cast<unsigned char>((value >> 7) & 0xFF),
                 static_cast<unsigned char>(value & 0x7F));
}

void TGInterfaceBuffer::addEffectParameInterface(unsigned char a, unsigned char b, unsigned char c,
                                                 unsigned char d, unsigned short value,
                                                 bool preset) {
    unsigned char high = static_cast<unsigned char>((value >> 7) & 0xFF);
    if (preset) {
        high |= 0x80;
    }
    setParamData(addEntry(a, b, c, d), 0, 0, high, static_cast<unsigned char>(value & 0x7F));
}

void TGInterfaceBuffer::addParameInterfaceType3(unsigned char a, unsigned char b, unsigned char c,
                                                unsigned char d, unsigned short value) {
    setParamData(addEntry(a, b, c, d), static_cast<unsigned char>(value >> 12),
                 static_cast<unsigned char>((value >> 8) & 0x0F),
                 static_cast<unsigned char>((value >> 4) & 0x0F),
                 static_cast<unsigned char>(value & 0x0F));
}

const unsigned char* TGInterfaceBuffer::entries() const {
    return getData() + EventHeaderSize;
}

unsigned int TGInterfaceBuffer::entryCount() const {
    return (getLength() - EventHeaderSize) / kEntrySize;
}

const unsigned char* TGInterfaceBuffer::currentEntry() const {
    return current == 0 ? nullptr : getData() + current;
}

void TGInterfaceBuffer::empty() {
    setCurrentOffset(EventHeaderSize);
    current = 0;
}

} // namespace CMA_vst_rack_qx
