#pragma once

#include <cstring>
#include <memory>

namespace ModelSrv_vst_rack_qx {

// Zeroed scratch space for one incoming value image. Images up to the inline size (every leaf
// and text of this system) stay on the stack; only larger images, such as whole nodes, take
// heap memory.
class ModelScratch {
public:
    explicit ModelScratch(unsigned int size) : bytes(inlineBytes) {
        if (size > sizeof(inlineBytes)) {
            heapBytes.reset(new unsigned char[size]);
            bytes = heapBytes.get();
        }
        std::memset(bytes, 0, size);
    }
    ModelScratch(const ModelScratch&) = delete;
    ModelScratch& operator=(const ModelScratch&) = delete;

    unsigned char* get() { return bytes; }

private:
    alignas(8) unsigned char inlineBytes[512];
    std::unique_ptr<unsigned char[]> heapBytes;
    unsigned char* bytes;
};

} // namespace ModelSrv_vst_rack_qx
