#pragma once

#include "contsrv/content/ContentTypes.h"

#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

// The value record of one content, as the content model, the content tables, the project
// container and the clients exchange it.
struct _ContentInfo {
    unsigned int contentNumber = 0;
    std::string contentName;
    // Empty: a name is generated when the record is written to the model.
    std::string dataFileName;
    _ContFavoriteFlag favoriteFlag = 0;
    // Names of the files this content refers to (a voice's waveform data files), in order.
    std::vector<std::string> relatedFiles;

    bool operator==(const _ContentInfo&) const = default;
};

} // namespace ContSrv_vst_rack_qx
