#pragma once

#include "bda/blocks/filedump/FileDumpPacking.h"
#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/VoiceNumbers.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/files/OpenMode.h"

#include <string>
#include <vector>

namespace console_test {

// The file-dump payload of a whole mixing voice, as the editor dumps one (the editor takes
// no other kind from an instrument): the part's voice stored as the part's mixing voice, its
// name and data file packed. The editor keeps the mixing voice and plays it on the part; a test
// that needs a fresh editor starts one afterwards. Empty on a failure.
inline Bytes editorsMixingVoice(J5VIMemAPI_vst_rack_qx& api, unsigned char part) {
    using namespace ContSrv_vst_rack_qx;
    using namespace BDA_vst_rack_qx;
    J5VAssistant_vst_rack_qx* assistant = api.MAPI_getJ5VAssistant();
    Work* work = assistant ? assistant->work() : nullptr;
    if (!work || api.MAPI_storeMixVoice(part, VoiceBank::kMV, part) != S_OK)
        return {};
    const unsigned int number = VoiceRange_CurrentMixing.first + part;
    std::string name;
    std::string path;
    if (work->getContentName(ContType_Voice, number, name) != ContSrvResult_Success ||
        work->getDataFilePath(ContType_Voice, number, path) != ContSrvResult_Success)
        return {};
    DataFile* file = work->openDataFile(path.c_str(), OpenMode_Read);
    if (!file)
        return {};
    std::vector<std::uint8_t> data;
    if (Data* content = file->openData()) {
        data.resize(content->getPayloadLength());
        if (content->read(data.data(), static_cast<unsigned int>(data.size())) < data.size())
            data.clear();
        file->closeData(content);
    }
    work->closeDataFile(file, ContType_Void);
    std::vector<std::uint8_t> packedName;
    std::vector<std::uint8_t> packed;
    if (data.empty() ||
        !encode7bit(std::vector<std::uint8_t>(name.begin(), name.end()), packedName) ||
        !encode7bit(data, packed))
        return {};
    Bytes out(2);
    setByteCount(&out[0], &out[1], static_cast<std::uint32_t>(packedName.size()));
    out.insert(out.end(), packedName.begin(), packedName.end());
    out.resize(out.size() + 2);
    setByteCount(&out[out.size() - 2], &out[out.size() - 1],
                 static_cast<std::uint32_t>(packed.size()));
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

// A file-dump payload with its content's name replaced, its data kept.
inline Bytes renamedFileDump(const Bytes& payload, const std::string& name) {
    using namespace BDA_vst_rack_qx;
    if (payload.size() < 2)
        return {};
    const std::uint32_t nameEnd = 2 + getByteCount(payload[0], payload[1]);
    if (nameEnd > payload.size())
        return {};
    std::vector<std::uint8_t> packed;
    if (!encode7bit(std::vector<std::uint8_t>(name.begin(), name.end()), packed))
        return {};
    Bytes out(2);
    setByteCount(&out[0], &out[1], static_cast<std::uint32_t>(packed.size()));
    out.insert(out.end(), packed.begin(), packed.end());
    out.insert(out.end(), payload.begin() + nameEnd, payload.end());
    return out;
}

} // namespace console_test
