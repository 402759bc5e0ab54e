#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/files/File.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerCompanionFiles.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelNodeVector.h"

#include <cstring>
#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

namespace {
// Sample voices of every multi template, song and pattern: 0x3F8000 with the sample index
// (bits 0 to 6) and the content index (bits 8 to 14) masked off, and bit 7 clear.
constexpr unsigned int SampleVoiceMask = 0xFFFF8080u;
constexpr unsigned int SampleVoiceBase = 0x3F8000u;
} // namespace

unsigned int Server::removeContentAll(_ContType type, bool) {
    const std::string table = getConfigurationName(type);
    if (!table.empty()) {
        File::remove((workDirectory + table).c_str());
    }
    File::remove((workDirectory + getSubDirectoryName(type) + "*").c_str());
    return Interface::removeContent(type, ModelSrv_vst_rack_qx::ModelPartId_Void);
}

unsigned int Server::removeSampleVoiceContent() {
    return removeVoicesWhere(
        [](unsigned int number) { return (number & SampleVoiceMask) == SampleVoiceBase; }, false);
}

unsigned int Server::removeDataFile(char const* relativePath) {
    // A name from a table or a project must never turn into a wipe of the whole folder.
    if (relativePath == nullptr || *relativePath == '\0' ||
        relativePath[std::strlen(relativePath) - 1] == '*') {
        return 1;
    }
    File::remove((workDirectory + relativePath).c_str());
    return 1;
}

unsigned int Server::clearUndoDirectory(_ContType type) {
    File::remove((workDirectory + getSubDirectoryName(type) + "undo/*").c_str());
    if (type == ContType_Pattern || type == ContType_Song) {
        clearUndoDirectory(ContType_Voice);
    }
    return 1;
}

} // namespace ContSrv_vst_rack_qx
