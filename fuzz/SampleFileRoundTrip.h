#pragma once

// Shared by the sample-file fuzz targets: read a file completely, and when it describes a whole
// image, write it again with the same format and check that every stored value comes back.

#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/samples/GenericWaveFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace SampleFileRoundTrip {

inline std::vector<std::uint8_t> readImage(ContSrv_vst_rack_qx::GenericWaveFile& file) {
    std::vector<std::uint8_t> image;
    file.initImageReadWrite();
    for (;;) {
        std::uint8_t piece[777];
        std::uint32_t bytes = sizeof piece;
        if (file.readImage(piece, bytes) != 1 || bytes == 0) {
            return image;
        }
        image.insert(image.end(), piece, piece + bytes);
    }
}

template <typename SampleFile> void check(char const* input, char const* output) {
    using namespace ContSrv_vst_rack_qx;
    SampleFile in(input, OpenMode_Read, 1);
    std::vector<std::uint8_t> const image = readImage(in);
    std::uint64_t const described =
        std::uint64_t{in.getImageOneSampleSize()} * in.getSampleBlockCount() * in.getSampleLength();
    if (described == 0 || described != image.size() || image.size() > (1u << 20)) {
        return;
    }
    {
        SampleFile out(output, OpenMode_Write, 2);
        out.setNoteLow(in.getNoteLow());
        out.setNoteHigh(in.getNoteHigh());
        out.setVelocityLow(in.getVelocityLow());
        out.setVelocityHigh(in.getVelocityHigh());
        out.setVolume(in.getVolume());
        out.setCenterNote(in.getCenterNote());
        out.setFineTune(in.getFineTune());
        out.setSampleBlockCount(in.getSampleBlockCount());
        out.setBitsPerSample(in.getBitsPerSample());
        out.setSampleRate(in.getSampleRate());
        out.setLoopType(in.getLoopType());
        out.setLoopStartPoint(in.getLoopStartPoint());
        out.setLoopEndPoint(in.getLoopEndPoint());
        out.setSampleLength(in.getSampleLength());
        out.initImageReadWrite();
        std::uint32_t bytes = static_cast<std::uint32_t>(image.size());
        if (out.writeImage(image.data(), bytes) != 1 || bytes != image.size()) {
            std::abort();
        }
    }
    SampleFile back(output, OpenMode_Read, 3);
    bool const same =
        back.getNoteLow() == in.getNoteLow() && back.getNoteHigh() == in.getNoteHigh() &&
        back.getVelocityLow() == in.getVelocityLow() &&
        back.getVelocityHigh() == in.getVelocityHigh() &&
        back.getCenterNote() == in.getCenterNote() && back.getFineTune() == in.getFineTune() &&
        back.getSampleBlockCount() == in.getSampleBlockCount() &&
        back.getBitsPerSample() == in.getBitsPerSample() &&
        back.getSampleRate() == in.getSampleRate() && back.getLoopType() == in.getLoopType() &&
        // Points of a loop that is not played are not kept by every format.
        (in.getLoopType() == GenericWaveFile::LoopType_Off ||
         (back.getLoopStartPoint() == in.getLoopStartPoint() &&
          back.getLoopEndPoint() == in.getLoopEndPoint())) &&
        back.getSampleLength() == in.getSampleLength() && readImage(back) == image;
    if (!same) {
        std::abort();
    }
}

// One fuzz input: the bytes as a read-only store entry at input (a path under /fuzz/), checked,
// then every file under /fuzz/ removed.
template <typename SampleFile>
void checkBytes(std::uint8_t const* bytes, std::size_t size, char const* input,
                char const* output) {
    using ContSrv_vst_rack_qx::File;
    File::setFixedFile(input, bytes, size);
    check<SampleFile>(input, output);
    File::remove("/fuzz/*");
}

} // namespace SampleFileRoundTrip
