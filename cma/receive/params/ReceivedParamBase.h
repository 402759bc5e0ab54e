#pragma once

#include "cma/model/ModelParams.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/SysExLowBase.h"

#include "syssrv/modelsrv/ModelUpdater.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace CMA_vst_rack_qx {

class Assistant;

// Whether a handler looks for the block a received value is written into or the block a
// request is answered from: voice blocks take the first in the edited part's voice and the
// second always in part 1's voice.
enum class ReceiveAccess { Change, Request };

// An on/off parameter packed as one bit of a received data byte: data[byte] bit `bit` carries
// the value of target (a parameter index, or a part for the part insertion switches).
struct ReceivedBit {
    std::uint8_t byte;
    std::uint8_t bit;
    std::uint8_t target;
};

// The on/off parameters first to last whose address carries them packed into data bits.
struct ReceivedBitGroup {
    std::uint32_t first;
    std::uint32_t last;
    std::span<const ReceivedBit> bits;

    bool holds(std::uint32_t index) const { return index >= first && index <= last; }
    // The data bytes the group's bits are read from.
    unsigned int dataBytes() const {
        unsigned int count = 0;
        for (const ReceivedBit& b : bits)
            count = b.byte + 1u > count ? b.byte + 1u : count;
        return count;
    }
};

// Base of the leaves that write one received parameter into the model and answer its request.
// Received data bytes are untrusted: a handler reads only the size data bytes its address
// carries, and refuses (24) a message whose data bytes are not all 7-bit or that carries fewer
// bytes than its decoding needs, changing nothing.
class ReceivedParamBase : public SysExLowBase {
public:
    using SysExLowBase::SysExLowBase;

    // An instance that no address selects (a middle byte below the block's first one).
    static constexpr unsigned int NoInstance = 0xFFFFFFFFu;

protected:
    // The size data bytes are all below 0x80 and there are at least needed of them.
    bool acceptsData(const std::uint8_t* data, unsigned int needed) const;

    // The value by the data size: two bytes are a 14-bit value (kept to 255 for an 8-bit
    // block), any other size takes the first byte.
    template <typename T> T standardValue(const std::uint8_t* data) const {
        if (size == 2) {
            if constexpr (sizeof(T) == 1)
                return convert8From2byte(data);
            else
                return static_cast<T>(convert16From2byte(data));
        }
        return static_cast<T>(data[0]);
    }

    // Writes the bits with write(target, value), all but the last under change origin
    // GroupId_FromInstrument, so that only the last write can be sent on as a parameter change of
    // its own.
    template <typename Write>
    static void writeBits(Assistant* assistant, const std::uint8_t* data,
                          std::span<const ReceivedBit> bits, Write write) {
        if (bits.empty())
            return;
        beginPackedWrites(assistant);
        for (std::size_t i = 0; i + 1 < bits.size(); ++i)
            write(bits[i].target, bitValue(data, bits[i]));
        endPackedWrites(assistant);
        write(bits.back().target, bitValue(data, bits.back()));
    }

    // The group of groups that holds index, or null.
    static const ReceivedBitGroup* bitGroupOf(std::span<const ReceivedBitGroup> groups,
                                              std::uint32_t index) {
        for (const ReceivedBitGroup& group : groups) {
            if (group.holds(index))
                return &group;
        }
        return nullptr;
    }

    // Answers a request for index of block: hands its stored value to the block's first
    // updater (the transmitter, which sends it under the request's change origin). A block
    // without updaters answers nothing. effect switches the block spec's re-initialisation at a
    // type change off meanwhile.
    template <typename T>
    static void answerRequest(ModelParams<T>& block, std::uint32_t index, bool effect) {
        if (effect)
            block.getSpec()->enableInitAtChangeType(false);
        block.setCurrentIndex(index);
        if (ModelSrv_vst_rack_qx::ModelUpdater<T>* first = block.firstUpdater()) {
            T value{};
            block.get(value, index, false);
            first->update(&block, value, index);
        }
        if (effect)
            block.getSpec()->enableInitAtChangeType(true);
    }

private:
    static unsigned char bitValue(const std::uint8_t* data, const ReceivedBit& bit) {
        return static_cast<unsigned char>((data[bit.byte] >> bit.bit) & 1u);
    }
    static void beginPackedWrites(Assistant* assistant);
    static void endPackedWrites(Assistant* assistant);
};

} // namespace CMA_vst_rack_qx
