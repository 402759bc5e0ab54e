/*
 * Builds outgoing messages in a byte buffer and tests received bytes against the same layouts. A
 * constructor runs initialize, which fills the buffer from msgBase and then stamps the model id;
 * setters and insertData patch that buffer at fixed or class-supplied positions. The comparing
 * members measure received bytes against the object's own buffer, while the static tests need no
 * object. Setting an address or byte count on a bulk dump leaves its checksum as it was, so
 * updateCheckSum or insertData has to follow.
 */
#include "console/midi/J5VEditorMidiMessages.h"

namespace J5VEditorMidi_vst_rack_qx {

namespace {

constexpr unsigned char kModelId = 0x7F;
constexpr unsigned char kModelKind = 0x03;
// Messages of the instrument's other model form are taken as well.
constexpr unsigned char kOtherModelKind = 0x0B;

// A template of the given type byte: F0 43 type then 00 up to the closing F7.
unsigned char templateByte(int position, int length, unsigned char type) {
    if (position == 0)
        return 0xF0;
    if (position == 1)
        return 0x43;
    if (position == 2)
        return type;
    return position == length - 1 ? 0xF7 : 0x00;
}

// The kind test shared by every class: the bytes before the device number as in the template,
// the type nibble, and a model id of either form.
bool kindMatches(const unsigned char* own, int ownSize, int devNumPos, int idPos, int length,
                 const unsigned char* bytes) {
    // With own's size as the minimum, the index reads below stay within the received bytes.
    if (!bytes || length < ownSize)
        return false;
    for (int i = 0; i < devNumPos; ++i)
        if (bytes[i] != own[i])
            return false;
    // Only the received byte is masked, so own must still carry device number 0: a received 13
    // matches a template byte of 10.
    if (own[devNumPos] != (bytes[devNumPos] & 0xF0))
        return false;
    const bool sameId = bytes[idPos] == own[idPos] && bytes[idPos + 1] == own[idPos + 1];
    const bool otherId = bytes[idPos] == kModelId && bytes[idPos + 1] == kOtherModelKind;
    return sameId || otherId;
}

bool bulkHeader(int length, const unsigned char* bytes) {
    // The minimum of 12 bytes lets the callers read up to index 11 without a length check of their
    // own. The model id is not tested here.
    return bytes && length >= CBulkDump::kBaseLength && bytes[0] == 0xF0 && bytes[1] == 0x43 &&
           (bytes[2] & 0xF0) == 0x00;
}

} // namespace

// During construction the virtual calls resolve to the class whose constructor is running, so a
// class derived further starts with its base's template and must patch the difference itself.
int MessageSuperClass::initialize() {
    const int length = size();
    if (buffer.empty())
        buffer.resize(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        buffer[static_cast<std::size_t>(i)] = msgBase(i);
    buffer[static_cast<std::size_t>(idPos())] = kModelId;
    buffer[static_cast<std::size_t>(idPos() + 1)] = kModelKind;
    return idPos() + 1;
}

void MessageSuperClass::setAddress(const Address& address) {
    const auto at = static_cast<std::size_t>(addressPos());
    buffer[at] = address.high;
    buffer[at + 1] = address.middle;
    buffer[at + 2] = address.low;
}

Address MessageSuperClass::getAddress() const {
    return getAddress(size(), buffer.data());
}

Address MessageSuperClass::getAddress(int length, const unsigned char* bytes) const {
    const int at = addressPos();
    // A parameter message needs 8 bytes here, a bulk dump 10, because its byte count precedes the
    // address.
    if (!bytes || length < at + 3)
        return {};
    return {bytes[at], bytes[at + 1], bytes[at + 2]};
}

void MessageSuperClass::setDeviceNumber(int number) {
    buffer[static_cast<std::size_t>(devNumPos())] |= static_cast<unsigned char>(number & 0x0F);
}

bool MessageSuperClass::compareMessageKind(int length, const unsigned char* bytes) const {
    return kindMatches(buffer.data(), size(), devNumPos(), idPos(), length, bytes);
}

bool MessageSuperClass::compareAddress(int length, const unsigned char* bytes) const {
    // The kind test must hold too, since bytes that are too short read as 00 00 00, which is
    // itself a real address.
    return compareMessageKind(length, bytes) && getAddress(length, bytes) == getAddress();
}

unsigned char CParameterChange::msgBase(int position) const {
    return templateByte(position, kBaseLength, 0x10);
}

void CParameterChange::insertData(unsigned char byte) {
    // The old F7 becomes the data byte and a new F7 follows, so the first insert grows the message
    // from 9 to 10 bytes.
    buffer.back() = byte;
    buffer.push_back(0xF7);
}

void CParameterChange::setData(unsigned char byte, int offset) {
    const int at = dataPos() + offset;
    // The last byte is the closing F7 and is never overwritten; a message without data ignores
    // every offset.
    if (offset >= 0 && at < size() - 1)
        buffer[static_cast<std::size_t>(at)] = byte;
}

bool CParameterChange::isAt(const Address& address, int length, const unsigned char* bytes) {
    // Five bytes are enough, as kindMatches reads own only up to the model id; kBaseLength still
    // demands the nine received bytes.
    static constexpr unsigned char own[] = {0xF0, 0x43, 0x10, kModelId, kModelKind};
    return kindMatches(own, kBaseLength, 2, 3, length, bytes) && bytes[5] == address.high &&
           bytes[6] == address.middle && bytes[7] == address.low;
}

unsigned char CParameterRequest::msgBase(int position) const {
    return templateByte(position, 9, 0x30);
}

unsigned char CBulkDumpRequest::msgBase(int position) const {
    return templateByte(position, 9, 0x20);
}

unsigned char CBulkDump::msgBase(int position) const {
    return templateByte(position, kBaseLength, 0x00);
}

void CBulkDump::setByteCount(int count) {
    // Seven bits per byte: 200 is stored as 01 48. Bits above the fourteenth are dropped, so 16383
    // is the largest count that fits.
    buffer[5] = static_cast<unsigned char>((count >> 7) & 0x7F);
    buffer[6] = static_cast<unsigned char>(count & 0x7F);
}

int CBulkDump::getByteCount() const {
    return (buffer[5] << 7) | buffer[6];
}

unsigned char CBulkDump::checkSum(const unsigned char* from, const unsigned char* to) {
    unsigned char sum = 0;
    for (const unsigned char* p = from; p <= to; ++p)
        sum = static_cast<unsigned char>(sum + *p);
    // Wrapping at 256 does no harm because only the low seven bits count. For 00 00 0F 30 00 the
    // sum is 3F and the result 41, together 80.
    return static_cast<unsigned char>((0 - sum) & 0x7F);
}

void CBulkDump::updateCheckSum() {
    // The last byte before the checksum: the newest data byte, or the low address byte when there
    // is no data.
    const std::size_t last = buffer.size() - 3;
    buffer[last + 1] = checkSum(&buffer[5], &buffer[last]);
}

void CBulkDump::insertData(unsigned char byte) {
    // The data byte takes the checksum's place and the old F7 sits where the new checksum goes.
    buffer[buffer.size() - 2] = byte;
    buffer.push_back(0xF7);
    // The byte count grows by one, carrying from the low into the high seven bits.
    setByteCount(getByteCount() + 1);
    // Comes last because the sum covers the byte count as well.
    updateCheckSum();
}

bool CBulkDump::isBulkDump(int length, const unsigned char* bytes) {
    return bulkHeader(length, bytes);
}

bool CBulkDump::isSystemBulkDump(int length, const unsigned char* bytes) {
    if (!bulkHeader(length, bytes) || bytes[7] != 0x00 || bytes[9] != 0x00)
        return false;
    const unsigned char m = bytes[8];
    return m == 0x20 || m == 0x21 || (m >= 0x30 && m <= 0x37) || m == 0x41 ||
           (m >= 0x50 && m <= 0x57) || (m >= 0x60 && m <= 0x62);
}

bool CBulkDump::isFavoriteFlagDump(int length, const unsigned char* bytes) {
    return bulkHeader(length, bytes) && bytes[7] == 0x71;
}

bool CBulkDump::isFooter(int length, const unsigned char* bytes) {
    // A zero count with F7 at index 11 means the checksum at index 10 directly follows the
    // address.
    return bulkHeader(length, bytes) && bytes[5] == 0x00 && bytes[6] == 0x00 && bytes[11] == 0xF7 &&
           bytes[7] == 0x0F;
}

bool CBulkDump::isHeader(int length, const unsigned char* bytes) {
    return bulkHeader(length, bytes) && bytes[7] == 0x0E;
}

bool CBulkDump::isFileDump(int length, const unsigned char* bytes) {
    return bulkHeader(length, bytes) && bytes[7] == 0x0C;
}

bool CBulkDump::testCheckSum(int length, const unsigned char* bytes) {
    // Eight bytes leave at least one byte to sum. Only the checksum is tested, not the kind of
    // message.
    if (!bytes || length < 8)
        return false;
    return checkSum(&bytes[5], &bytes[length - 3]) == bytes[length - 2];
}

bool CAcknowledge::isAcknowledge(int length, const unsigned char* bytes) {
    return bytes && length == 5 && bytes[0] == 0xF0 && bytes[1] == 0x43 &&
           (bytes[2] & 0xF0) == 0x60 && bytes[3] == 0x02 && bytes[4] == 0xF7;
}

} // namespace J5VEditorMidi_vst_rack_qx
