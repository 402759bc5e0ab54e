#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/receive/params/ReceivedParamBase.h"
#include "cma/send/SendMessageTools.h"

#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelLeafString.h"

#include <cstdint>
#include <cstring>

namespace CMA_vst_rack_qx {

// Finds a name leaf of N bytes (N - 1 characters and the terminator), as ReceivedBlockLocator.
template <unsigned int N>
using ReceivedNameLocator = ModelSrv_vst_rack_qx::ModelLeafString<N>* (*)(Assistant* assistant,
                                                                          unsigned int instance,
                                                                          ReceiveAccess access);

// The handler of one character of a name: index is the character's position. A received
// character replaces the one at its position and the name is written back, with force, up to
// its first zero byte (so a character beyond the end of the stored name is lost, and a zero
// cuts the name there). With ColonAsSpace a received ':' is stored as a space. A request is
// answered directly with one parameter change at the requested address carrying the stored
// character, 0 beyond the end of the name. FirstMid as in ReceivedParams (-1: one name). Both
// operations answer ReceiveResult_Handled, ReceiveResult_NoHandler when the leaf or the position
// does not exist, ReceiveResult_RefusedContent for a data byte of 0x80 or above.
template <unsigned int N, ReceivedNameLocator<N> Locate, int FirstMid, bool ColonAsSpace>
class ReceivedNameParams : public ReceivedParamBase {
public:
    static constexpr unsigned int Length = N - 1;

    using ReceivedParamBase::ReceivedParamBase;

    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override {
        ModelSrv_vst_rack_qx::ModelLeafString<N>* leaf =
            find(assistant, address, ReceiveAccess::Change);
        if (leaf == nullptr)
            return ReceiveResult_NoHandler;
        if (!acceptsData(data, 1))
            return ReceiveResult_RefusedContent;
        char name[N];
        read(*leaf, name);
        char character = static_cast<char>(data[0]);
        if (ColonAsSpace && character == ':')
            character = ' ';
        name[index] = character;
        char written[N] = {};
        std::memcpy(written, name, strnlen(name, Length));
        leaf->setToServer(written, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf->getRoot(), true);
        return ReceiveResult_Handled;
    }

    int request(Assistant* assistant, const std::uint8_t* address) override {
        ModelSrv_vst_rack_qx::ModelLeafString<N>* leaf =
            find(assistant, address, ReceiveAccess::Request);
        if (leaf == nullptr)
            return ReceiveResult_NoHandler;
        char name[N];
        read(*leaf, name);
        assistant->getSendMessageTools()->sendSysEx(address[0], address[1], address[2],
                                                    static_cast<unsigned char>(name[index]), 0xFF,
                                                    0xFF, 0xFF);
        return ReceiveResult_Handled;
    }

private:
    ModelSrv_vst_rack_qx::ModelLeafString<N>*
    find(Assistant* assistant, const std::uint8_t* address, ReceiveAccess access) const {
        if (assistant == nullptr || index >= Length)
            return nullptr;
        unsigned int instance = 0;
        if constexpr (FirstMid >= 0) {
            if (address[1] < FirstMid)
                return nullptr;
            instance = static_cast<unsigned int>(address[1] - FirstMid);
        }
        return Locate(assistant, instance, access);
    }

    // The stored name, zero from the end of its text to the end of the buffer.
    static void read(ModelSrv_vst_rack_qx::ModelLeafString<N>& leaf, char (&name)[N]) {
        std::memset(name, 0, N);
        leaf.getFromServer(name, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf.getRoot(), false);
        const std::size_t length = strnlen(name, Length);
        std::memset(name + length, 0, N - length);
    }
};

} // namespace CMA_vst_rack_qx
