/*
 * Keeps a waveform's keybanks as packed little-endian records directly in the Data buffer and
 * edits them there. Reads decode from the payload pointer, while writes first seek and then go
 * through the base class's write at the current position. The stored count decides which indexes
 * exist, but it is not trusted to match the payload length, so record access also compares offsets
 * with that length. Edits put the record bytes in place before they change the count. Offsets are
 * relative to the payload; the event header size is added only when the base class is asked to
 * seek or to set its current offset.
 */
#include "contsrv/waveform/WaveformData.h"

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/OpenMode.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace ContSrv_vst_rack_qx {

namespace {

using Keybank = WaveformData::Keybank;

// The record's layout: 20 single bytes (the last a pad), then six 16-bit and nine 32-bit fields.
constexpr std::array<std::uint8_t Keybank::*, 20> kBytes = {
    &Keybank::noteLimitLow,     &Keybank::noteLimitHigh,
    &Keybank::velocityLimitLow, &Keybank::velocityLimitHigh,
    &Keybank::volume,           &Keybank::pan,
    &Keybank::protect,          &Keybank::pitchFixed,
    &Keybank::centerNote,       &Keybank::tuneCoarse,
    &Keybank::tuneFine,         &Keybank::sampleBlockCount,
    &Keybank::loopTune,         &Keybank::format,
    &Keybank::playMode,         &Keybank::loopFraction,
    &Keybank::lpcCoef,          &Keybank::pitchUpLimit,
    &Keybank::wxcWaveLoop,      &Keybank::pad};
// These fill record bytes 20 to 31. The order of the entries in the three tables is the stored
// order, so reordering them changes the data format.
constexpr std::array<std::uint16_t Keybank::*, 6> kWords = {&Keybank::wxcZ1,    &Keybank::wxcZ2,
                                                            &Keybank::wxcZ3,    &Keybank::wxcCoef1,
                                                            &Keybank::wxcCoef2, &Keybank::wxcCoef3};
// These fill record bytes 32 to 67.
constexpr std::array<std::uint32_t Keybank::*, 9> kLongs = {
    &Keybank::sampleRate,         &Keybank::startSamplePoint, &Keybank::loopStartSamplePoint,
    &Keybank::loopEndSamplePoint, &Keybank::sampleLength,     &Keybank::waveStartAddressL,
    &Keybank::waveStartAddressR,  &Keybank::waveIdL,          &Keybank::waveIdR};
// 20 + 2 x 6 + 4 x 9 = 68. This proves the total size only; the order of the fields is not checked
// here.
static_assert(kBytes.size() + 2 * kWords.size() + 4 * kLongs.size() == WaveformData::KeybankSize);

// Goes from the last byte to the first, so the bytes 0B 0A give 0x0A, then 0x0A0B. The decrement
// inside the condition lets the unsigned index end at 0 without wrapping in the body. At most 4
// bytes fit the result.
std::uint32_t loadLittle(std::uint8_t const* in, std::size_t bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = bytes; i-- > 0;) {
        value = (value << 8) | in[i];
    }
    return value;
}

// Writes the lowest byte first and drops what lies above the requested width.
void storeLittle(std::uint8_t* out, std::uint32_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) {
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Gives the start of a record, and with index + 1 its end: record 1 covers bytes 72 to 139. Called
// with the count, it gives the end of the keybank area.
constexpr std::uint32_t keybankOffset(std::uint32_t index) {
    return WaveformData::CommonSize + WaveformData::KeybankSize * index;
}

} // namespace

// Copies field by field through the tables, so compiler padding and the machine's byte order have
// no influence on the stored bytes. out needs room for 68 bytes.
void WaveformData::Keybank::toBytes(std::uint8_t* out) const {
    for (auto field : kBytes) {
        *out++ = this->*field;
    }
    for (auto field : kWords) {
        storeLittle(out, this->*field, 2);
        out += 2;
    }
    for (auto field : kLongs) {
        storeLittle(out, this->*field, 4);
        out += 4;
    }
}

// Must walk the tables in the same order as toBytes. It reads 68 bytes without checking any value,
// so the caller has to make sure they are there.
WaveformData::Keybank WaveformData::Keybank::fromBytes(std::uint8_t const* in) {
    Keybank record;
    for (auto field : kBytes) {
        record.*field = *in++;
    }
    for (auto field : kWords) {
        record.*field = static_cast<std::uint16_t>(loadLittle(in, 2));
        in += 2;
    }
    for (auto field : kLongs) {
        record.*field = loadLittle(in, 4);
        in += 4;
    }
    return record;
}

// The 996 bytes hold 14 whole keybanks (4 + 14 x 68 = 956); more than that relies on the base
// class's write enlarging the buffer.
WaveformData::WaveformData() : Data(OpenMode_Write, 996) {
    writeInitializedCommon();
}

WaveformData::WaveformData(unsigned int mode, unsigned int size) : Data(mode, size) {
    if (mode == OpenMode_Write || (mode == OpenMode_ReadWrite && size == 0)) {
        writeInitializedCommon();
    }
}

WaveformData::~WaveformData() = default;

// Returns the stored number as it is, which may exceed 256 or the records present. Being 16 bits
// wide, it keeps the 32-bit offset arithmetic of checked indexes from overflowing.
std::uint32_t WaveformData::getKeybankSum() const {
    return getPayloadLength() < CommonSize ? 0 : loadLittle(getPayload(), 2);
}

std::uint32_t WaveformData::getFreeKeybankSum() const {
    if (getPayloadLength() < CommonSize) {
        return MaxKeybanks;
    }
    std::uint32_t const count = getKeybankSum();
    // Without the comparison, a stored 300 would make the unsigned subtraction wrap to a huge
    // number.
    return count > MaxKeybanks ? 0 : MaxKeybanks - count;
}

std::uint16_t WaveformData::getPitchOffsetTableNumber() const {
    return getPayloadLength() < CommonSize
               ? 0
               : static_cast<std::uint16_t>(loadLittle(getPayload() + 2, 2));
}

std::uint32_t WaveformData::setPitchOffsetTableNumber(std::uint16_t number) {
    return writeU16At(2, number);
}

// Neither compares count with the limit of 256 nor changes the payload length; adjustMemorySize
// can bring the length into line afterwards.
std::uint32_t WaveformData::setKeybankSum(std::uint32_t count) {
    return writeU16At(0, static_cast<std::uint16_t>(count));
}

std::uint32_t WaveformData::getKeybank(Keybank& record, std::uint32_t index) const {
    if (index >= getKeybankSum()) {
        return ContSrvResult_BadArgument;
    }
    // Tests the end of the record, not its start, so a record cut off in the middle is refused
    // too. On either failure the caller's record keeps its content, which getKeybanks relies on.
    if (keybankOffset(index + 1) > getPayloadLength()) {
        return ContSrvResult_SeekError;
    }
    record = Keybank::fromBytes(getPayload() + keybankOffset(index));
    return ContSrvResult_Success;
}

std::uint32_t WaveformData::setKeybank(Keybank const& record, std::uint32_t index) {
    if (index >= getKeybankSum()) {
        return ContSrvResult_BadArgument;
    }
    // Checked before the write so that overwriting cannot lengthen the payload.
    if (keybankOffset(index + 1) > getPayloadLength()) {
        return ContSrvResult_SeekError;
    }
    std::uint32_t const result = seekKeybank(index);
    return result == ContSrvResult_Success ? writeKeybank(record) : result;
}

std::uint32_t WaveformData::addKeybank(Keybank const& record) {
    // Tested up front because incrementKeybankSum would refuse only after the extra record had
    // been written.
    if (getKeybankSum() >= MaxKeybanks) {
        return ContSrvResult_BadArgument;
    }
    std::uint32_t result = seekKeybankEnd();
    if (result == ContSrvResult_Success) {
        result = writeKeybank(record);
    }
    // The count goes up last, so a failed write leaves no keybank counted without its bytes. This
    // step also seeks back into the common block; a caller that goes on writing must position
    // again.
    return result == ContSrvResult_Success ? incrementKeybankSum() : result;
}

std::uint32_t WaveformData::insertKeybank(Keybank const& record, std::uint32_t index) {
    std::uint32_t const count = getKeybankSum();
    if (count >= MaxKeybanks || index > count) {
        return ContSrvResult_BadArgument;
    }
    // Nothing lies behind the new record, so a plain append is enough.
    if (index == count) {
        return addKeybank(record);
    }
    // Every keybank that moves must be there, and the buffer must take writes, before anything
    // changes: the edit either happens whole or not at all.
    if (keybankOffset(count) > getPayloadLength()) {
        return ContSrvResult_SeekError;
    }
    if (getOpenMode() == OpenMode_Read) {
        return ContSrvResult_WriteError;
    }
    // Room for one more record at the end, then the records behind index move up in place.
    std::uint32_t result = seekKeybankEnd();
    if (result == ContSrvResult_Success) {
        // The content written here is only a filler that lengthens the payload by 68 bytes; the
        // move below overwrites it with the former last keybank.
        result = writeKeybank(record);
    }
    if (result != ContSrvResult_Success) {
        return result;
    }
    // Fetched only after the write above, since a pointer taken earlier would be stale if that
    // write replaced the storage.
    std::uint8_t* payload = getPayload();
    // Source and destination overlap when more than one record moves, hence memmove. Inserting at
    // 1 among 3 keybanks moves 136 bytes from offset 72 to 140, ending at 276.
    std::memmove(payload + keybankOffset(index + 1), payload + keybankOffset(index),
                 KeybankSize * (count - index));
    // The old count is still stored, and index is below it, so seekKeybank accepts the slot.
    result = seekKeybank(index);
    if (result == ContSrvResult_Success) {
        result = writeKeybank(record);
    }
    return result == ContSrvResult_Success ? setKeybankSum(count + 1) : result;
}

std::uint32_t WaveformData::removeKeybank(std::uint32_t index) {
    std::uint32_t const count = getKeybankSum();
    if (index >= count) {
        return ContSrvResult_BadArgument;
    }
    // Matters only when records move. The last keybank can be removed even if its bytes are
    // missing, as then just the count falls.
    if (index + 1 < count && keybankOffset(count) > getPayloadLength()) {
        return ContSrvResult_SeekError;
    }
    // The move below changes the payload directly and does not pass through write, so read mode
    // has to be refused here.
    if (getOpenMode() == OpenMode_Read) {
        return ContSrvResult_WriteError;
    }
    if (index + 1 < count) {
        std::uint8_t* payload = getPayload();
        // Removing 1 of 4 keybanks moves 136 bytes from offset 140 down to 72.
        std::memmove(payload + keybankOffset(index), payload + keybankOffset(index + 1),
                     KeybankSize * (count - 1 - index));
    }
    std::uint32_t const result = decrementKeybankSum();
    // Cuts off the vacated last record: going from 4 to 3 keybanks, the payload ends at 208. A
    // payload that is already shorter is left as it is, because this step must not lengthen it.
    if (result == ContSrvResult_Success && keybankOffset(count - 1) <= getPayloadLength()) {
        setCurrentOffset(EvtSrv_vst_rack_qx::EventHeaderSize + keybankOffset(count - 1));
    }
    return result;
}

std::uint32_t WaveformData::getKeybanks(std::vector<Keybank>& records, std::uint32_t first,
                                        std::uint32_t count) const {
    records.assign(count, Keybank{});
    for (std::uint32_t i = 0; i < count; ++i) {
        // Stops at the first missing keybank, leaving the zeroed entries from there on.
        if (getKeybank(records[i], first + i) != ContSrvResult_Success) {
            break;
        }
    }
    return ContSrvResult_Success;
}

std::uint32_t WaveformData::setKeybanks(std::uint32_t first, std::vector<Keybank> const& records) {
    if (first > getKeybankSum() || records.empty()) {
        return ContSrvResult_BadArgument;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::uint32_t const target = first + static_cast<std::uint32_t>(i);
        // The count is read anew for each record because every append raises it. With 4 keybanks,
        // first 3 and three records, target 3 overwrites, then 4 and 5 each equal the current
        // count and append. Records written before a failure stay.
        std::uint32_t const result =
            target == getKeybankSum() ? addKeybank(records[i]) : setKeybank(records[i], target);
        if (result != ContSrvResult_Success) {
            return result;
        }
    }
    return ContSrvResult_Success;
}

std::uint32_t WaveformData::copyKeybanks(std::uint32_t destination, std::uint32_t source,
                                         std::uint32_t count) {
    // Needed because setKeybanks refuses an empty list.
    if (count == 0) {
        return ContSrvResult_Success;
    }
    std::vector<Keybank> records;
    // Goes through a separate list, so overlapping ranges copy the original records. Source
    // positions that do not exist arrive as zeroed keybanks and are written as such.
    getKeybanks(records, source, count);
    return setKeybanks(destination, records);
}

// Changes the count field alone; the record it newly covers should already be in the payload, as
// addKeybank arranges.
std::uint32_t WaveformData::incrementKeybankSum() {
    std::uint32_t const count = getKeybankSum();
    if (count > MaxKeybanks - 1) {
        return ContSrvResult_KeybankAreaFull;
    }
    return setKeybankSum(count + 1);
}

// Leaves the payload length alone; removeKeybank does the cutting after this succeeds.
std::uint32_t WaveformData::decrementKeybankSum() {
    std::uint32_t const count = getKeybankSum();
    if (count == 0) {
        return ContSrvResult_NothingDone;
    }
    return setKeybankSum(count - 1);
}

std::uint32_t WaveformData::adjustMemorySize() {
    // Cutting only sets the offset and involves no write that could refuse, so the mode is tested
    // first.
    if (getOpenMode() == OpenMode_Read) {
        return ContSrvResult_WriteError;
    }
    std::uint32_t const target = keybankOffset(getKeybankSum());
    std::uint32_t const length = getPayloadLength();
    if (target <= length) {
        setCurrentOffset(EvtSrv_vst_rack_qx::EventHeaderSize + target);
        return ContSrvResult_Success;
    }
    // Starts at the present end so that the zeros are appended: a count of 4 over 140 bytes adds
    // 136. A payload shorter than the common block reads as count 0 and grows to 4 bytes.
    std::uint32_t result = seekCommon(length);
    if (result == ContSrvResult_Success) {
        std::vector<std::uint8_t> const zeros(target - length, 0);
        result = write(zeros.data(), static_cast<unsigned int>(zeros.size())) == zeros.size()
                     ? ContSrvResult_Success
                     : ContSrvResult_WriteError;
    }
    return result;
}

// Turns a payload offset into a buffer offset by adding the event header. The sum is made in 64
// bits so that a large 32-bit offset cannot wrap.
std::uint32_t WaveformData::seekCommon(std::uint32_t offset) {
    return seek(std::int64_t{EvtSrv_vst_rack_qx::EventHeaderSize} + offset, 0) == 0
               ? ContSrvResult_Success
               : ContSrvResult_SeekError;
}

std::uint32_t WaveformData::seekKeybank(std::uint32_t index) {
    if (index >= getKeybankSum()) {
        return ContSrvResult_BadArgument;
    }
    return seekCommon(keybankOffset(index));
}

// Goes by the stored count, not by the payload length. If the count claims missing records, the
// position lies beyond the data and the seek fails, which is how addKeybank notices the gap.
std::uint32_t WaveformData::seekKeybankEnd() {
    return seekCommon(keybankOffset(getKeybankSum()));
}

std::uint32_t WaveformData::seekKeybankWritePoint(std::uint32_t index) {
    std::uint32_t const count = getKeybankSum();
    if (index < count) {
        return seekKeybank(index);
    }
    return index == count ? seekKeybankEnd() : ContSrvResult_BadArgument;
}

// Neither positions nor counts: the caller must seek first and update the count itself. A short
// write counts as failed.
std::uint32_t WaveformData::writeKeybank(Keybank const& record) {
    std::uint8_t bytes[KeybankSize];
    record.toBytes(bytes);
    return write(bytes, KeybankSize) == KeybankSize ? ContSrvResult_Success
                                                    : ContSrvResult_WriteError;
}

std::uint32_t WaveformData::writeCommon(Common const& common) {
    std::uint8_t bytes[CommonSize];
    storeLittle(bytes, common.keybankCount, 2);
    storeLittle(bytes + 2, common.pitchOffsetTableNumber, 2);
    return write(bytes, CommonSize) == CommonSize ? ContSrvResult_Success
                                                  : ContSrvResult_WriteError;
}

// Seeks first because writeCommon writes wherever the position happens to be.
std::uint32_t WaveformData::writeInitializedCommon() {
    std::uint32_t const result = seekCommon(0);
    return result == ContSrvResult_Success ? writeCommon(Common{}) : result;
}

std::uint32_t WaveformData::writeU16At(std::uint32_t offset, std::uint16_t value) {
    // Refuses to create half a common block: with 2 payload bytes, even the count field at offset
    // 0 is not written.
    if (getPayloadLength() < CommonSize) {
        return ContSrvResult_SeekError;
    }
    std::uint32_t const result = seekCommon(offset);
    if (result != ContSrvResult_Success) {
        return result;
    }
    std::uint8_t bytes[2];
    storeLittle(bytes, value, 2);
    return write(bytes, 2) == 2 ? ContSrvResult_Success : ContSrvResult_WriteError;
}

} // namespace ContSrv_vst_rack_qx
