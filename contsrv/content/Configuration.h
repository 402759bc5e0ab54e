#pragma once

#include "contsrv/content/ContentInfo.h"
#include "contsrv/files/File.h"

#include <vector>

// A content table (".cfg") of the in-memory file store: a big-endian header chunk "PChd" with the
// entry count, then one "Entr" record per content (number, favourite flag, name, data file name,
// related file names, each text NUL-terminated). Only contents with a number other than
// ContentNumber_Void are written. A table that cannot be read, or is malformed in any way, leaves
// an empty list - never a partial one - and one error message.
class Configuration_vst_rack_qx : public ContSrv_vst_rack_qx::File {
public:
    using ContentInfo = ContSrv_vst_rack_qx::_ContentInfo;

    // Opens path in the store. With a list the table's list becomes a copy of it and nothing is
    // read; without one the file is read unless opening created or emptied it. The outcome is in
    // getResult().
    Configuration_vst_rack_qx(char const* path, unsigned int openMode,
                              std::vector<ContentInfo>* list = nullptr);
    ~Configuration_vst_rack_qx() override;

    // Fills the list from the file (see the class comment for failures).
    void readConfigurationFile();
    // Writes the list from offset 0; on failure the list is emptied.
    void writeConfigurationFile();

    // Points list at the table's own list (valid while the table lives); returns
    // ContSrvResult_Success.
    unsigned int getContentInfo(std::vector<ContentInfo>*& list);
    // Exchanges the table's list with the given one (when given), then writes the file; 1.
    unsigned int setContentInfo(std::vector<ContentInfo>* list);

    // A second writer of the same format through its own file.
    class Temporary : public ContSrv_vst_rack_qx::File {
    public:
        Temporary(char const* path, unsigned int openMode);
        ~Temporary() override;
        // Writes list; on failure reports as the table writer does and empties list.
        void write(std::vector<ContentInfo>& list);
    };

private:
    std::vector<ContentInfo> contentList;
};
