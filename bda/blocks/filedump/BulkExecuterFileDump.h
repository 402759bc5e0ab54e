#pragma once

#include "bda/blocks/filedump/FileDumpBuffer.h"
#include "bda/executers/BulkExecuter.h"

#include <memory>
#include <string>
#include <vector>

namespace CMA_vst_rack_qx {
class TemporaryCoreModel;
}

namespace ContSrv_vst_rack_qx {
class Data;
class DataFile;
class Work;
} // namespace ContSrv_vst_rack_qx

namespace BDA_vst_rack_qx {

// The largest file-dump payload: its length travels as a 14-bit byte count.
inline constexpr std::uint32_t FILE_DUMP_MAX_SIZE = 0x3FFF;

// One whole content of the content service (a voice, a mixing voice, a multi or the system
// settings) as one bulk dump: its name and data file, 7-bit packed, behind two 14-bit lengths.
// Dumping reads the content from the content service. Receiving collects the file dumps of a
// transfer in memory, one per content (a repeated one replaces the earlier), and writes them all
// when the store command (address high byte 0x11) arrives; only the user banks, the mixing
// voices, the multis and the system settings are received.
class BulkExecuterFileDump : public BulkExecuter {
public:
    explicit BulkExecuterFileDump(const BulkExecuterContext& context);
    ~BulkExecuterFileDump() override;

    BDAErr getBulkDumpMessageImplement(BulkDumpMessage& message) override;
    BDAErr setBulkDumpMessage(const std::uint8_t* data, std::uint32_t length) override;

    // Writes every pending file dump into the content service, then drops them all.
    virtual BDAErr writeFileDumps();
    // Writes one; mixingVoices counts the mixing voices in use against capacity.
    virtual BDAErr writeFileDump(const FileDumpBuffer& buffer, unsigned int& mixingVoices,
                                 unsigned int capacity);
    // The payload of the content the address names, read from the content service.
    virtual BDAErr readFileDump(std::vector<std::uint8_t>& payload);

    // The content the address names: its type (0 for none) and number (false for none).
    ContSrv_vst_rack_qx::_ContType getContentsType();
    bool getContentsNumber(unsigned int& number);
    static bool isMixingVoice(ContSrv_vst_rack_qx::_ContType type, unsigned int number);

    std::size_t pendingCount() const { return pending_.size(); }

protected:
    // The content's data file opened for writing; null when it cannot be.
    virtual ContSrv_vst_rack_qx::DataFile* openForWriting(const std::string& path);

private:
    BDAErr store();
    // Forgets every pending file dump.
    void dropPending() { pending_.clear(); }
    BDAErr appendName(ContSrv_vst_rack_qx::_ContType type, unsigned int number);
    BDAErr appendData(ContSrv_vst_rack_qx::Data& data);
    // Gives the data buffer and the file back (read: as opened for reading).
    BDAErr close(ContSrv_vst_rack_qx::DataFile* file, ContSrv_vst_rack_qx::Data* data, bool read);
    // Whether the unpacked data is a voice as the editor keeps one, so that every voice it
    // takes is one a document can hold.
    bool isWholeVoice();

    ContSrv_vst_rack_qx::Work* work_;
    std::vector<std::unique_ptr<FileDumpBuffer>> pending_;
    // Judges received voices; made at the first one.
    std::unique_ptr<CMA_vst_rack_qx::TemporaryCoreModel> scratch_;
    // Kept between calls, so that a dump allocates nothing once they have room.
    std::vector<std::uint8_t> payload_;
    std::vector<std::uint8_t> plain_;
    std::vector<std::uint8_t> packed_;
    std::vector<std::uint8_t> packedName_;
    std::string name_;
    std::string existing_;
    std::string path_;
};

} // namespace BDA_vst_rack_qx
