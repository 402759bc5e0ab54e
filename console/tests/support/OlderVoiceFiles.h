#pragma once

#include "contsrv/project/ProjectFile.h"
#include "contsrv/tests/support/ProjectFileTestSupport.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Voice files as the editors write them, built for the tests: a rack voice editor's file of
// the older series and a current-series container holding one voice.
namespace console_test {

inline constexpr int kRackVoiceFileSize = 551424;

// A rack editor voice file: every voice named after its number ("Voice 000 " to "Voice 383 "),
// every drum voice too ("Drum 00   " to "Drum 31   "), elements and drum keys with recognisable
// bytes.
inline std::vector<char> rackVoiceFile() {
    constexpr int kVoices = 8192, kVoiceSize = 952, kDrums = 373760, kDrumSize = 4138;
    std::vector<char> file(kRackVoiceFileSize, 0);
    std::memcpy(file.data(), "Z4182 VCE V1.00", 16);
    for (int n = 0; n < 384; ++n) {
        char* voice = file.data() + kVoices + kVoiceSize * n;
        std::snprintf(voice, 11, "Voice %03d ", n);
        for (int e = 0; e < 4; ++e)
            std::memset(voice + 316 + 159 * e, 0x55, 159);
    }
    for (int d = 0; d < 32; ++d) {
        char* drum = file.data() + kDrums + kDrumSize * d;
        std::snprintf(drum, 11, "Drum %02d   ", d);
        drum[269 + 8] = 0; // key 0: bytes 8 and 9 both 0
        drum[269 + 9] = 0;
        drum[269 + 50 + 8] = 0; // key 1: 0 and 5
        drum[269 + 50 + 9] = 5;
    }
    return file;
}

// A current-series container holding one entry of the type with the payload as its data.
inline std::string containerWithEntry(ContSrv_vst_rack_qx::_ContType type, unsigned int number,
                                      const std::string& name, const std::string& payload) {
    using namespace ContSrv_vst_rack_qx;
    const std::string entryId = ProjectFile::getEntryChunkId(type);
    const std::string dataId = ProjectFile::getDataChunkId(type);
    const std::string fileName = "v.vce";
    std::string record = "Entr" + test::be32(static_cast<std::uint32_t>(23 + name.size() + 5)) +
                         test::be16(0) + test::be16(0) +
                         test::be32(static_cast<std::uint32_t>(payload.size())) + test::be32(0) +
                         test::be32(12) + test::be32(number) + std::string(1, '\0') + name +
                         std::string(1, '\0') + fileName + std::string(1, '\0');
    const std::string entries = entryId +
                                test::be32(static_cast<std::uint32_t>(record.size() + 4)) +
                                test::be32(1) + record;
    const std::string data = dataId + test::be32(static_cast<std::uint32_t>(payload.size() + 12)) +
                             test::be32(1) + "Data" +
                             test::be32(static_cast<std::uint32_t>(payload.size())) + payload;
    const std::uint32_t entryOffset = 64 + 16;
    return test::header(16) + entryId + test::be32(entryOffset) + dataId +
           test::be32(entryOffset + static_cast<std::uint32_t>(entries.size())) + entries + data;
}

// A current-series container holding one voice named "V".
inline std::string containerWithVoice(unsigned int number, const std::string& payload) {
    return containerWithEntry(ContSrv_vst_rack_qx::ContType_Voice, number, "V", payload);
}

} // namespace console_test
