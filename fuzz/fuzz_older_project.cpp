// Project files of the older series come from storage devices and shares. Any bytes must be
// refused or read without reading past the file, and every content a file that was read holds
// must be cut from the file without harm, and the first few of each kind must go through their
// conversion without harm: voices, arpeggios and sample voices assembled from their tables,
// waveforms from the companion file beside the project. A record of the same kind and the same
// bytes as one already converted for this input is converted once: a system chunk brings its 32
// multi templates, most of them alike, and converting the same bytes again takes the same path
// through the converter.
#include "StationServerFuzz.h"

#include "appcs/project/KoralProjectFile.h"
#include "appcs/project/KoralWaveformFile.h"
#include "appcs/tests/support/ImportProjects.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/File.h"
#include "contsrv/waveform/WaveformData.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

using namespace ContSrv_vst_rack_qx;

namespace {

constexpr char projectPath[] = "/fuzz-older/SET.D2A";

// At most this many records of one kind are converted for an input. A multi converts its
// sixteen parts' arpeggio settings from an initialised model (about 0.3 ms under the
// sanitizers), and a campaign grows files whose system chunk carries 32 different multi
// templates, or dozens of voices: a 150 s campaign's inputs took 5 to 17 ms each and it ran 646
// a second. What the converter does with one record of a kind it does with the next; every
// record is still cut from the file and bounds-checked.
constexpr std::size_t conversionsPerKind = 2;

// The records converted for the current input, by kind and bytes.
class Converted {
public:
    // Whether a record of this kind with these bytes is to be converted: neither converted
    // before for this input nor beyond its kind's share. A record to convert is remembered.
    bool take(_ContType type, const Data& record) {
        const unsigned char* bytes = record.getPayload();
        std::vector<std::uint8_t> image(bytes, bytes + record.getPayloadLength());
        std::size_t ofKind = 0;
        for (const auto& [kind, earlier] : records_) {
            if (kind == type && (earlier == image || ++ofKind == conversionsPerKind)) {
                return false;
            }
        }
        records_.emplace_back(type, std::move(image));
        return true;
    }

private:
    std::vector<std::pair<_ContType, std::vector<std::uint8_t>>> records_;
};

void convert(StationServer& server, Converted& converted, _ContType type, Data* source) {
    if (source != nullptr && converted.take(type, *source)) {
        Data output;
        server.convertFromKoralVT(type, *source, output);
    }
    delete source;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size > 1 << 20) {
        return 0;
    }
    StationServerFuzz& environment = StationServerFuzz::instance();
    StationServer& server = environment.server();
    static const bool companion = [] {
        const AppcsTest::Bytes file = AppcsTest::vtCompanion();
        const std::string name = KoralProjectFile::getCompanionName(projectPath);
        return File::setFile(name.c_str(), file.data(), file.size());
    }();
    (void)companion;

    auto image = std::make_unique<Data>(OpenMode_Read, static_cast<unsigned int>(size));
    if (size > 0) {
        std::memcpy(image->getPayload(), bytes, size);
    }
    std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(environment.manager());
    _ContSrvResult result{};
    KoralProjectFile file(image.get(), OpenMode_Read, &server, 0, result, projectPath);
    if (result != ContSrvResult_Success) {
        return 0;
    }
    Converted converted;
    for (const auto& [type, info] : file.getTypes()) {
        for (const ProjectFile::EntryElement& entry : info.entries) {
            if (entry.dataOffset == KoralProjectFile::ArpeggioOffset) {
                convert(server, converted, type, file.makeArpeggioData(entry));
            } else if (entry.dataOffset == KoralProjectFile::SampleVoiceOffset) {
                convert(server, converted, type, file.makeSampleVoiceData(entry));
            } else if (type == ContType_WaveImage && file.getWaveformFile() != nullptr) {
                Data blocks;
                WaveformData waveform;
                if (file.getWaveformFile()->extractWaveImage(entry, server, blocks) == 1) {
                    server.convertFromKoralVTWaveform(blocks, waveform);
                }
            } else if (entry.dataSize > 0) {
                convert(server, converted, type,
                        file.makeData(entry.dataSize, entry.dataOffset, 0));
            }
        }
    }
    return 0;
}
