#include "console/storage/VoiceContents.h"

#include "cma/jobs/JobTools.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/OpenMode.h"

#include <memory>

using namespace ContSrv_vst_rack_qx;

namespace VoiceContents {

bool write(CMA_vst_rack_qx::JobTools& tools, unsigned int number, const unsigned char* bytes,
           unsigned int size) {
    auto block = std::make_unique<Data>();
    if (block->write(bytes, size) != size)
        return false;
    DataFile* file = tools.openContentDataFile(ContType_Voice, number, OpenMode_Write);
    if (!file)
        return false;
    // The file takes the block over.
    tools.releaseContentData(file, block.release());
    tools.closeContentDataFile(file);
    return true;
}

bool read(CMA_vst_rack_qx::JobTools& tools, unsigned int number, Data& out) {
    DataFile* file = tools.openContentDataFile(ContType_Voice, number, OpenMode_Read);
    // An empty slot reads as no data.
    if (!file)
        return true;
    Data* block = tools.catchContentData(file);
    bool copied = false;
    if (block) {
        const unsigned int size = block->getPayloadLength();
        copied = out.write(block->getPayload(), size) == size;
        tools.releaseContentData(file, block);
    }
    tools.closeContentDataFile(file);
    return copied;
}

} // namespace VoiceContents
