#pragma once

#include "contsrv/files/DataFile.h"
#include "contsrv/project/ProjectFile.h"

#include <cstdint>
#include <vector>

namespace ContSrv_vst_rack_qx {

class Server;

// The waveform companion of a VT-series project file, a file of the content service's file
// store: a header with the signature "PKDM" at 48, from 512 a table of wave images (image offset,
// sample block count; an offset 0xFFFFFFFF ends it, at most 1024 are read), and the images, each
// a run of sample blocks (u32 size s, 12 bytes, the 64-byte block header of the older keybank,
// s bytes of 16-bit big-endian samples, padding to a multiple of 16 of s).
//
// Every position is checked against the file's real size. Results: 1, 35 bad format (short
// file, wrong signature, an offset or block beyond the end, a size that differs from the one
// listed, an image index out of range), 42 a read past the end, 44 a failed write, 55 no such
// file, 61 not open. A failure is also left in the file's result.
class KoralWaveformFile : public DataFile {
public:
    struct ImageRecord {
        std::uint32_t offset;
        std::uint32_t blockSum;
    };
    static constexpr std::uint32_t MaxImages = 1024;

    // Opens the named store file and reads its header and image table; result as above.
    KoralWaveformFile(const char* name, unsigned int mode, _ContSrvResult& result);
    ~KoralWaveformFile() override;

    unsigned int checkKoralFileHeader();
    unsigned int readPKDMubeWaveformInformation();
    // The wave records of image index (one per sample block, ids and addresses void) into entry,
    // with the image's offset and size as the entry's data offset and size.
    unsigned int setWaveInfoList(unsigned int index, ProjectFile::EntryElement& entry);
    // out (empty, write mode) := u16 record count, then the block header of every block that is
    // not a pass-over block; the sample data go to the server's wave memory hook, in pieces of at
    // most 4096 bytes with the two bytes of each sample exchanged. out's offset ends at its
    // payload start.
    unsigned int extractWaveImage(const ProjectFile::EntryElement& entry, Server& server,
                                  Data& out);

    const std::vector<ImageRecord>& getImages() const { return images_; }

private:
    unsigned int fail(unsigned int code);
    // The file's bytes, read in place: call with a StoreLock held. 1, 61 when it is not open,
    // 35 when it is shorter than minimum.
    unsigned int image(const unsigned char*& file, std::uint64_t& size, std::uint64_t minimum);

    std::vector<ImageRecord> images_;
};

} // namespace ContSrv_vst_rack_qx
