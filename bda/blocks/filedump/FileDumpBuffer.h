#pragma once

#include "contsrv/content/ContentTypes.h"

#include <cstdint>
#include <vector>

namespace BDA_vst_rack_qx {

// One received file dump waiting for the store command: the content it is for and its payload as
// it came (still 7-bit packed).
class FileDumpBuffer {
public:
    FileDumpBuffer(ContSrv_vst_rack_qx::_ContType type, unsigned int number)
        : type_(type), number_(number) {}
    virtual ~FileDumpBuffer() = default;

    ContSrv_vst_rack_qx::_ContType getContentsType() const { return type_; }
    unsigned int getContentsNumber() const { return number_; }
    const std::vector<std::uint8_t>& getFileDumpData() const { return data_; }
    // Replaces the payload; false (the payload as it was) when there is no memory for it.
    bool overWriteFileDumpData(const std::uint8_t* data, std::uint32_t length);
    bool isDataEmpty() const { return data_.empty(); }
    // Fills a new buffer; false when there is no memory for it.
    bool initData(const std::uint8_t* data, std::uint32_t length);

private:
    ContSrv_vst_rack_qx::_ContType type_;
    unsigned int number_;
    std::vector<std::uint8_t> data_;
};

} // namespace BDA_vst_rack_qx
