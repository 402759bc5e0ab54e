// Project files come from storage devices and shares. Any bytes must be refused or read without
// leaving the buffer; the contents of a file that was read must extract into the work area and
// write into a new container that reads back to the same entries and bytes.
#include "contsrv/files/Data.h"
#include "contsrv/files/File.h"
#include "contsrv/project/ProjectFile.h"
#include "contsrv/tests/support/SilentProjectFileHost.h"
#include "contsrv/waveform/WaveformData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

using namespace ContSrv_vst_rack_qx;

namespace {

// Gives every extracted content a fresh file name and each sample voice a name.
class Host : public test::SilentProjectFileHost {
public:
    Host() : SilentProjectFileHost("/fuzz-pf/") {}
    unsigned int setEntryInformation(_ContType, ProjectFile::EntryElement& entry) override {
        entry.dataFileName = "f" + std::to_string(next++);
        return 1;
    }
    unsigned int getSampleVoiceName(std::string& name, unsigned int) override {
        name = "S";
        return 1;
    }

    unsigned int next = 0;
};

// Types whose items are plain work-area files.
bool plainType(_ContType type) {
    return type != ContType_Waveform && type != ContType_WaveImage && type != ContType_System &&
           type < ContType_MultiModel;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size > 1 << 20) {
        return 0;
    }
    auto buffer = std::make_unique<Data>(OpenMode_Read, static_cast<unsigned int>(size));
    if (size > 0) {
        std::memcpy(buffer->getPayload(), bytes, size);
    }
    Host host;
    _ContSrvResult result{};
    ProjectFile reader(buffer.get(), OpenMode_Read, &host, 0, result);
    if (result != ContSrvResult_Success) {
        File::remove("/fuzz-pf/*");
        return 0;
    }
    std::map<_ContType, std::vector<ProjectFile::EntryElement>> extracted;
    for (const auto& [type, info] : reader.getTypes()) {
        std::vector<ProjectFile::EntryElement> list;
        reader.getEntryList(list, type, ContentNumber_All);
        if (type == ContType_Voice) {
            reader.loadVoiceData(list, {});
        } else if (type == ContType_Performance) {
            reader.loadPerformanceData(list);
        } else if (type == ContType_Waveform) {
            std::vector<ProjectFile::EntryElement> images;
            reader.getEntryList(images, ContType_WaveImage, ContentNumber_All);
            reader.loadWaveData(list, images);
        } else if (plainType(type) && reader.loadContentData(type, list) == 1) {
            extracted[type] = list;
        }
    }

    Data copy;
    {
        ProjectFile writer(&copy, OpenMode_Write, &host, 0, result);
        for (const auto& [type, entries] : extracted) {
            std::vector<_ContentInfo> infos;
            for (const auto& entry : entries) {
                infos.push_back({entry.contentNumber, entry.name, entry.dataFileName,
                                 entry.favoriteFlag, entry.relatedFileNames});
            }
            writer.saveContentData(type, infos);
        }
    }
    ProjectFile again(&copy, OpenMode_Read, &host, 0, result);
    if (result != ContSrvResult_Success) {
        std::abort();
    }
    for (const auto& [type, entries] : extracted) {
        std::vector<ProjectFile::EntryElement> list;
        again.getEntryList(list, type, ContentNumber_All);
        // Contents without bytes are written only for patterns and songs.
        std::size_t j = 0;
        for (const auto& entry : entries) {
            if (entry.dataSize == 0 && type != ContType_Pattern && type != ContType_Song) {
                continue;
            }
            if (j >= list.size() || list[j].name != entry.name ||
                list[j].contentNumber != entry.contentNumber ||
                list[j].dataSize != entry.dataSize ||
                list[j].relatedFileNames != entry.relatedFileNames) {
                std::abort();
            }
            ++j;
        }
        if (j != list.size()) {
            std::abort();
        }
    }
    File::remove("/fuzz-pf/*");
    return 0;
}
