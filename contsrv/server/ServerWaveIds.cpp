// Waveform numbers and wave ids for the waveforms a project load brings.
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerLoadProjectParameter.h"
#include "contsrv/server/ServerWaveMemory.h"

#include <cstdint>
#include <cstdio>
#include <deque>

namespace ContSrv_vst_rack_qx {

namespace {

constexpr unsigned int NoWaveId = 0xFFFFFFFFu;
constexpr unsigned int WaveformSlotsEntry = 3;

std::uint64_t imageMemoryOf(std::vector<ProjectFile::EntryElement> const& images) {
    std::uint64_t total = 0;
    for (ProjectFile::EntryElement const& image : images) {
        total += waveMemoryOf(image.waves);
    }
    return total;
}

} // namespace

unsigned int Server::setWaveImageId(LoadProjectParameter& item, bool all) {
    auto images = item.loadMap.find(ContType_WaveImage);
    if (images == item.loadMap.end()) {
        return ContSrvResult_Success;
    }
    std::vector<ProjectFile::EntryElement>& imageList = images->second;
    const std::uint64_t needed = imageMemoryOf(imageList);
    if (all) {
        if (imageList.size() > getSizes()[WaveformSlotsEntry]) {
            return ContSrvResult_WaveformMemoryFull;
        }
        if (needed > getDimmSize()) {
            return ContSrvResult_NoWaveMemoryForSample;
        }
        clearDimm();
        removeContentAll(ContType_Waveform, false);
    } else {
        if (imageList.empty()) {
            return ContSrvResult_Success;
        }
        std::deque<unsigned int> unused;
        getUnusedWaveformList(unused);
        if (unused.size() < imageList.size()) {
            return ContSrvResult_WaveformMemoryFull;
        }
        if (needed > getUnusedDimmSize()) {
            return ContSrvResult_NoWaveMemoryForSample;
        }
        for (ProjectFile::EntryElement& waveform : item.loadMap[ContType_Waveform]) {
            if (unused.empty()) {
                return ContSrvResult_WaveformMemoryFull;
            }
            const unsigned int number = unused.front();
            unused.pop_front();
            if (waveform.contentNumber != number) {
                item.waveformNumberMap[waveform.contentNumber] = number;
                waveform.contentNumber = number;
            }
        }
    }
    for (auto image = imageList.begin(); image != imageList.end(); ++image) {
        for (auto wave = image->waves.begin(); wave != image->waves.end(); ++wave) {
            const unsigned int id = getWaveId(wave->size);
            if (id != NoWaveId) {
                wave->waveId = id;
                wave->waveAddress = getWaveAddress(id);
                continue;
            }
            // Give back what this load took, in the order it was taken.
            for (auto& taken : imageList) {
                for (auto& record : taken.waves) {
                    if (record.waveId == NoWaveId) {
                        return ContSrvResult_NoWaveMemoryForSample;
                    }
                    releaseWaveId(record.waveId);
                    record.waveId = NoWaveId;
                    record.waveAddress = NoWaveId;
                }
            }
            return ContSrvResult_NoWaveMemoryForSample;
        }
    }
    return ContSrvResult_Success;
}

void Server::getUnusedWaveformList(std::deque<unsigned int>& numbers) {
    if (model == nullptr) {
        return;
    }
    UserContentsTable& table = *model->userTableOf(ContType_Waveform);
    for (unsigned int slot = 1; slot < table.getCount(); ++slot) {
        unsigned int number = ContentNumber_Void;
        if (Interface::getContentNumber(ContType_Waveform, slot, number) ==
            ContSrvResult_NoContent) {
            numbers.push_back(slot);
        }
    }
}

unsigned int Server::getSampleVoiceName(std::string& name, unsigned int waveform) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04u", waveform);
    name = std::string("256:256:Waveform ") + digits;
    return ContSrvResult_Success;
}

} // namespace ContSrv_vst_rack_qx
