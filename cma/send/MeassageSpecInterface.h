#pragma once

#include "cma/sysex/SysExMessageBuffer.h"

#include "syssrv/modelsrv/ModelPart.h"

namespace CMA_vst_rack_qx {

class Assistant;

// Answers, for the current state and a parameter index of one model block, whether the
// parameter is sent as a parameter change, at which three-byte address and with how many data
// bytes. init() runs before every lookup and reads from the model what the lookup depends on.
// T is the block's value type; the data-size table holds the number of data bytes (0, 1, 2 or
// 4) per index. An interface without a table writes no data unless it overrides setValue().
template <typename T> class MeassageSpecInterface {
public:
    MeassageSpecInterface() = default;
    template <unsigned int M>
    explicit MeassageSpecInterface(const unsigned char (&sizes)[M])
        : dataSizes(sizes), dataSizeCount(M) {}
    virtual ~MeassageSpecInterface() = default;

    virtual unsigned int parameterSum() = 0;
    virtual void initAssistant(Assistant* model) { assistant = model; }
    virtual void init(ModelSrv_vst_rack_qx::ModelPart*, unsigned int) {}
    virtual bool isCommandToModeExists(unsigned int state) = 0;
    virtual bool isCommandToParameterExists(unsigned int state, unsigned int index) {
        return isCommandToModeExists(state) && address(state, index) != nullptr;
    }
    // The address constant for the state, or null when the parameter is not sent.
    virtual const unsigned char* address(unsigned int state, unsigned int index) = 0;
    virtual unsigned char addressHigh(unsigned int state, unsigned int index) {
        return byteOf(state, index, 0);
    }
    virtual unsigned char addressMid(unsigned int state, unsigned int index) {
        return byteOf(state, index, 1);
    }
    virtual unsigned char addressLow(unsigned int state, unsigned int index) {
        return byteOf(state, index, 2);
    }
    virtual void offset(unsigned int) {}
    // Appends the data bytes of the parameter: value as the index's number of seven-bit bytes.
    virtual void setValue(unsigned int, unsigned int index, SysExMessageBuffer* message,
                          unsigned int value) {
        if (message != nullptr && index < dataSizeCount) {
            message->setData(value, dataSizes[index]);
        }
    }
    // The value to send for a model value; the value itself unless a block converts it.
    virtual unsigned int convertValue(ModelSrv_vst_rack_qx::ModelPart*, unsigned int, unsigned int,
                                      T value) {
        return static_cast<unsigned int>(value);
    }

protected:
    unsigned char byteOf(unsigned int state, unsigned int index, int which) {
        const unsigned char* a = address(state, index);
        return a != nullptr ? a[which] : 0;
    }

    Assistant* assistant = nullptr;
    const unsigned char* dataSizes = nullptr;
    unsigned int dataSizeCount = 0;
};

} // namespace CMA_vst_rack_qx
