#pragma once

#include "console/midi/J5VEditorMidiAddress.h"

#include <vector>

namespace J5VEditorMidi_vst_rack_qx {

// The instrument's system-exclusive messages as the editor builds and recognises them. Every
// message begins F0 43; the next byte holds the message type in its high nibble and the device
// number in its low nibble; then, except for the acknowledge, the model id 7F 03.
//
// A message object holds its own bytes, built from its class's template by initialize, which
// each constructor calls. The tests take received bytes with their length and never read past
// it: a message too short for what a test reads does not match.
class MessageSuperClass {
public:
    virtual ~MessageSuperClass() = default;

    // Writes the template and the model id; answers the position of the model id's last byte.
    virtual int initialize();
    virtual void setAddress(const Address& address);
    virtual Address getAddress() const;
    // The address at this class's position of received bytes; 00 00 00 when they are too short
    // to hold one.
    virtual Address getAddress(int length, const unsigned char* bytes) const;
    // ORs the low four bits into the type byte; made once on a fresh message.
    virtual void setDeviceNumber(int number);
    virtual int size() const = 0;
    // Same type (device number ignored) and model id 7F 03 or 7F 0B, at least as long as this.
    virtual bool compareMessageKind(int length, const unsigned char* bytes) const;
    // compareMessageKind, and the received address equals this one's.
    virtual bool compareAddress(int length, const unsigned char* bytes) const;
    virtual int devNumPos() const = 0;
    virtual int addressPos() const = 0;
    virtual int idPos() const = 0;
    virtual unsigned char msgBase(int position) const = 0;

    const unsigned char* data() const { return buffer.data(); }
    const std::vector<unsigned char>& bytes() const { return buffer; }

protected:
    MessageSuperClass() = default;
    MessageSuperClass(const MessageSuperClass&) = default;
    MessageSuperClass& operator=(const MessageSuperClass&) = default;

    std::vector<unsigned char> buffer;
};

// F0 43 1n 7F 03 ah am al data... F7: sets a value on the other side.
class CParameterChange : public MessageSuperClass {
public:
    static constexpr int kBaseLength = 9;

    CParameterChange() { initialize(); }
    CParameterChange(const CParameterChange&) = default;
    CParameterChange& operator=(const CParameterChange&) = default;

    // The current length; the construction length until initialize made the buffer.
    int size() const override {
        return buffer.empty() ? kBaseLength : static_cast<int>(buffer.size());
    }
    int devNumPos() const override { return 2; }
    int addressPos() const override { return 5; }
    int idPos() const override { return 3; }
    unsigned char msgBase(int position) const override;
    virtual int dataPos() const { return 8; }

    // Appends one data byte in front of the closing F7.
    void insertData(unsigned char byte);
    // Overwrites data byte offset (0 is the first); ignored when there is no such byte.
    void setData(unsigned char byte, int offset);

    // Whether bytes are a parameter change (any device number, model id 7F 03 or 7F 0B) at
    // address: what a fresh message set to that address answers from compareAddress, without
    // building one.
    static bool isAt(const Address& address, int length, const unsigned char* bytes);
};

// F0 43 4n ...: a parameter change the instrument also answers.
class CParameterChangeRequest : public CParameterChange {
public:
    CParameterChangeRequest() { buffer[2] = 0x40; }
};

// F0 43 3n 7F 03 ah am al F7: asks for one value.
class CParameterRequest : public MessageSuperClass {
public:
    CParameterRequest() { initialize(); }
    int size() const override { return 9; }
    int devNumPos() const override { return 2; }
    int addressPos() const override { return 5; }
    int idPos() const override { return 3; }
    unsigned char msgBase(int position) const override;
};

// F0 43 2n 7F 03 ah am al F7: asks for one bulk block.
class CBulkDumpRequest : public MessageSuperClass {
public:
    CBulkDumpRequest() { initialize(); }
    int size() const override { return 9; }
    int devNumPos() const override { return 2; }
    int addressPos() const override { return 5; }
    int idPos() const override { return 3; }
    unsigned char msgBase(int position) const override;
};

// F0 43 0n 7F 03 bh bl ah am al data... cs F7: one bulk block. The byte count is the number of
// data bytes in two seven-bit bytes; the checksum makes the low seven bits of the sum of byte
// count, address, data and checksum 0.
class CBulkDump : public MessageSuperClass {
public:
    static constexpr int kBaseLength = 12;

    CBulkDump() { initialize(); }
    CBulkDump(const CBulkDump&) = default;
    CBulkDump& operator=(const CBulkDump&) = default;

    int size() const override {
        return buffer.empty() ? kBaseLength : static_cast<int>(buffer.size());
    }
    int devNumPos() const override { return 2; }
    int addressPos() const override { return 7; }
    int idPos() const override { return 3; }
    unsigned char msgBase(int position) const override;

    void setByteCount(int count);
    int getByteCount() const;
    void updateCheckSum();
    // Appends one data byte; byte count and checksum follow.
    void insertData(unsigned char byte);

    // The tests below need at least 12 bytes beginning F0 43 0n.
    static bool isBulkDump(int length, const unsigned char* bytes);
    // One of the system blocks: master EQ and effect, micro-tuning tables and names, audio
    // input, quick-setup tables.
    static bool isSystemBulkDump(int length, const unsigned char* bytes);
    static bool isFavoriteFlagDump(int length, const unsigned char* bytes);
    // A 12-byte block without data at 0F xx xx, the end of an edit-buffer run.
    static bool isFooter(int length, const unsigned char* bytes);
    // A block at 0E xx xx, the start of an edit-buffer run.
    static bool isHeader(int length, const unsigned char* bytes);
    static bool isFileDump(int length, const unsigned char* bytes);
    // The checksum before the closing byte matches the bytes from the byte count on.
    static bool testCheckSum(int length, const unsigned char* bytes);
    // The checksum of bytes from..to inclusive.
    static unsigned char checkSum(const unsigned char* from, const unsigned char* to);
};

// F0 43 6n 02 F7: the instrument accepted a bulk block.
class CAcknowledge {
public:
    static bool isAcknowledge(int length, const unsigned char* bytes);
};

} // namespace J5VEditorMidi_vst_rack_qx
