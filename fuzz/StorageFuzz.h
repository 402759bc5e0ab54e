#pragma once

#include "console/assistant/J5VAssistantPrivate.h"
#include "fuzz/CoreModelStartState.h"

#include "cma/assistant/Assistant.h"
#include "contsrv/files/Data.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

// The device assistant's service libraries for every input of a fuzz target, as one editor
// instance runs them (station server, model assistant with its work area and job tools, the
// storage assistant), over folders of the in-memory store of their own and without a memory API.
// After each input the live models are set back to their start images (restore). The content
// server's lists and the store's files stay as the input left them: the two describe each other,
// and the server offers no way back to its start short of being made again.
class StorageFuzz {
public:
    static StorageFuzz& instance() {
        static StorageFuzz environment;
        return environment;
    }
    J5VAssistantPrivate& device() { return device_; }
    void restore() { models_.restore(); }

    // A buffer of length bytes to read: the first size bytes, cut or followed by zeros.
    static std::unique_ptr<ContSrv_vst_rack_qx::Data>
    bufferOf(const std::uint8_t* bytes, std::size_t size, std::size_t length) {
        auto data = std::make_unique<ContSrv_vst_rack_qx::Data>(ContSrv_vst_rack_qx::OpenMode_Read,
                                                                static_cast<unsigned int>(length));
        const std::size_t copied = std::min(size, length);
        // A buffer made for reading holds length zeroed bytes.
        if (copied > 0)
            std::memcpy(data->getPayload(), bytes, copied);
        return data;
    }
    static std::unique_ptr<ContSrv_vst_rack_qx::Data> bufferOf(const std::uint8_t* bytes,
                                                               std::size_t size) {
        return bufferOf(bytes, size, size);
    }

private:
    StorageFuzz() = default;

    J5VAssistantPrivate device_{nullptr, nullptr, "/fuzz-storage/preset", "/fuzz-storage/user"};
    krqx::fuzz::ModelStartState models_{
        [this] { return krqx::fuzz::liveModels(*device_.modelAssistant->getCoreModel()); }};
};
