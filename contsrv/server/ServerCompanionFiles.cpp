#include "contsrv/server/ServerCompanionFiles.h"

#include "contsrv/storage/StorageDevice.h"

namespace ContSrv_vst_rack_qx {

namespace {

std::string replaceFirst(std::string text, char const* from, char const* to) {
    const std::string what = from;
    if (const auto at = text.find(what); at != std::string::npos) {
        text.replace(at, what.size(), to);
    }
    return text;
}

} // namespace

bool isWorkAreaFileName(std::string const& name) {
    return StorageDevice::isSafeEntryName(name) && name.back() != '*';
}

std::vector<std::string> companionFilesOf(_ContType type, std::string const& dataFileName) {
    if (type == ContType_Pattern) {
        std::string chain = replaceFirst(dataFileName, ".ptn", ".pch");
        std::string multi = replaceFirst(chain, ".pch", ".pmt");
        return {std::move(chain), std::move(multi)};
    }
    if (type == ContType_Song) {
        return {replaceFirst(dataFileName, ".sng", ".smt")};
    }
    return {};
}

} // namespace ContSrv_vst_rack_qx
