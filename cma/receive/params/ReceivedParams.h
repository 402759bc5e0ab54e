#pragma once

#include "cma/receive/params/ReceivedParamBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// Finds a handler's block in the assistant's model set: the block of instance (a part, element,
// scale or quick setup; 0 for a block of its own) for a change or a request. Null when the model
// set, the model or the instance is missing.
template <typename T>
using ReceivedBlockLocator = ModelParams<T>* (*)(Assistant* assistant, unsigned int instance,
                                                 ReceiveAccess access);

// A block that no address byte repeats.
constexpr int ReceivedSingleBlock = -1;

// How a block's received data bytes become its values.
enum class ReceivedDecoding {
    // One value by the data size (see ReceivedParamBase::standardValue).
    Standard,
    // An effect block: indices 0 and 1 take the type's bank MSB and LSB from the two data
    // bytes (MSB first, so that the LSB write changes the type); every other index is
    // standard. A request switches the specification's re-initialisation at a type change off.
    Effect,
};

// The handler of one parameter of a block: a received change is decoded and written into the
// block with force, so that the block's updaters run even for an unchanged value (they send no
// parameter change back under a received message's change origin); a request hands the stored
// value to the block's first updater. With FirstMid set, the address's middle byte minus
// FirstMid selects the instance. Both operations answer ReceiveResult_Handled,
// ReceiveResult_NoHandler when the block or the parameter index does not exist, 24 for refused data
// bytes.
template <typename T, ReceivedBlockLocator<T> Locate, int FirstMid = ReceivedSingleBlock,
          ReceivedDecoding Decoding = ReceivedDecoding::Standard>
class ReceivedParams : public ReceivedParamBase {
public:
    static constexpr bool PartIndexed = FirstMid != ReceivedSingleBlock;

    using ReceivedParamBase::ReceivedParamBase;

    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override {
        return paramChgToModel(assistant, instanceOf(address), data);
    }
    int request(Assistant* assistant, const std::uint8_t* address) override {
        return requestToModel(assistant, instanceOf(address));
    }

    // parameterChange and request with the instance given instead of taken from the address.
    int paramChgToModel(Assistant* assistant, unsigned int instance, const std::uint8_t* data) {
        ModelParams<T>* block = find(assistant, instance, ReceiveAccess::Change);
        if (block == nullptr)
            return ReceiveResult_NoHandler;
        if (!acceptsData(data, dataBytesNeeded()))
            return ReceiveResult_RefusedContent;
        write(assistant, *block, instance, data);
        return ReceiveResult_Handled;
    }
    int requestToModel(Assistant* assistant, unsigned int instance) {
        ModelParams<T>* block = find(assistant, instance, ReceiveAccess::Request);
        if (block == nullptr)
            return ReceiveResult_NoHandler;
        answerRequest(*block, index, Decoding == ReceivedDecoding::Effect);
        return ReceiveResult_Handled;
    }

    // The instance an address selects.
    static unsigned int instanceOf(const std::uint8_t* address) {
        if constexpr (!PartIndexed) {
            return 0;
        } else {
            return address[1] >= FirstMid ? static_cast<unsigned int>(address[1] - FirstMid)
                                          : NoInstance;
        }
    }

protected:
    // The data bytes the decoding of index reads.
    virtual unsigned int dataBytesNeeded() const {
        return Decoding == ReceivedDecoding::Effect && index <= EffectTypeLsb ? 2u : 1u;
    }
    // Writes the decoded data into block (instance selected it).
    virtual void write(Assistant* /*assistant*/, ModelParams<T>& block, unsigned int /*instance*/,
                       const std::uint8_t* data) {
        if (Decoding == ReceivedDecoding::Effect && index <= EffectTypeLsb) {
            block.set(static_cast<T>(data[0]), EffectTypeMsb, true);
            block.set(static_cast<T>(data[1]), EffectTypeLsb, true);
            return;
        }
        block.set(standardValue<T>(data), index, true);
    }

    static ModelParams<T>* locate(Assistant* assistant, unsigned int instance,
                                  ReceiveAccess access) {
        if (assistant == nullptr || instance == NoInstance)
            return nullptr;
        return Locate(assistant, instance, access);
    }

private:
    static constexpr std::uint32_t EffectTypeMsb = 0;
    static constexpr std::uint32_t EffectTypeLsb = 1;

    ModelParams<T>* find(Assistant* assistant, unsigned int instance, ReceiveAccess access) {
        ModelParams<T>* block = locate(assistant, instance, access);
        return block != nullptr && index < block->getElementSum() ? block : nullptr;
    }
};

} // namespace CMA_vst_rack_qx
