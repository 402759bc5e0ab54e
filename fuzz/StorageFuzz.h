#pragma once

#include "console/assistant/J5VAssistantPrivate.h"
#include "contsrv/files/Data.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

// The device assistant's service libraries for every input of a fuzz target, as one editor
// instance runs them (station server, model assistant with its work area and job tools, the
// storage assistant), over folders of the in-memory store of their own and without a memory API.
class StorageFuzz {
public:
    static StorageFuzz& instance() {
        static StorageFuzz environment;
        return environment;
    }
    J5VAssistantPrivate& device() { return device_; }

    // size bytes as a buffer to read.
    static std::unique_ptr<ContSrv_vst_rack_qx::Data> bufferOf(const std::uint8_t* bytes,
                                                               std::size_t size) {
        auto data = std::make_unique<ContSrv_vst_rack_qx::Data>(ContSrv_vst_rack_qx::OpenMode_Read,
                                                                static_cast<unsigned int>(size));
        if (size > 0)
            std::memcpy(data->getPayload(), bytes, size);
        return data;
    }

private:
    StorageFuzz() = default;

    J5VAssistantPrivate device_{nullptr, nullptr, "/fuzz-storage/preset", "/fuzz-storage/user"};
};
