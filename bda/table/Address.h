#pragma once

#include <cstdint>

namespace BDA_vst_rack_qx {

// The three address bytes of a bulk block: high (the block family), mid and low.
class Address {
public:
    Address() = default;
    Address(std::uint8_t high, std::uint8_t mid, std::uint8_t low)
        : high_(high), mid_(mid), low_(low) {}
    virtual ~Address() = default;
    Address(const Address&) = default;
    Address& operator=(const Address&) = default;

    std::uint8_t getHiAddress() const { return high_; }
    std::uint8_t getMidAddress() const { return mid_; }
    std::uint8_t getLoAddress() const { return low_; }
    Address getAddress() const { return Address(high_, mid_, low_); }
    void setAddress(std::uint8_t high, std::uint8_t mid, std::uint8_t low) {
        high_ = high;
        mid_ = mid;
        low_ = low;
    }
    void setAddress(const Address& other) { setAddress(other.high_, other.mid_, other.low_); }
    bool isSameAddress(const Address& other) const {
        return isSameAddress(other.high_, other.mid_, other.low_);
    }
    bool isSameAddress(std::uint8_t high, std::uint8_t mid, std::uint8_t low) const {
        return high_ == high && mid_ == mid && low_ == low;
    }
    bool isSameAddressHiLo(std::uint8_t high, std::uint8_t low) const {
        return high_ == high && low_ == low;
    }
    bool isSameAddressMidLo(std::uint8_t mid, std::uint8_t low) const {
        return mid_ == mid && low_ == low;
    }

private:
    std::uint8_t high_ = 0;
    std::uint8_t mid_ = 0;
    std::uint8_t low_ = 0;
};

// The header of the header-to-footer run under way: its address, its block type and, for the
// voice of a multi part, the kind of bank that part plays from.
class HeaderAddress : public Address {
public:
    void set(std::uint32_t type, std::uint8_t high, std::uint8_t mid, std::uint8_t low,
             std::uint32_t bankType) {
        setAddress(high, mid, low);
        type_ = type;
        bankType_ = bankType;
    }
    std::uint32_t getBlockType() const { return type_; }
    std::uint32_t getMixPartBankType() const { return bankType_; }
    // No run: every field 0.
    void init() { set(0, 0, 0, 0, 0); }
    // The footer that closes this header's run: 0x0F with the header's mid and low bytes.
    bool isCorrectFooter(const Address& footer) const;
    bool isNVoiceHeader() const;
    bool isDVoiceHeader() const;
    bool isMultiHeader() const;
    bool isVoiceEditForMixPartHeader() const;
    bool isMixVoiceHeader() const;

private:
    std::uint32_t type_ = 0;
    std::uint32_t bankType_ = 0;
};

} // namespace BDA_vst_rack_qx
