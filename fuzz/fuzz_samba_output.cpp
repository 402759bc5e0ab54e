// The output of the SMB client, the name-lookup tool and the disk-free tool is read back line by
// line; a share or a host may put any text in it. The first line is the path asked for, every
// other one goes through each line rule.
#include "StationServerFuzz.h"

#include "appcs/network/SambaBrowser.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace ContSrv_vst_rack_qx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size > 1 << 16) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(
            text.substr(at, end == std::string::npos ? std::string::npos : end - at + 1));
        if (end == std::string::npos) {
            break;
        }
        at = end + 1;
    }
    StationServer& server = StationServerFuzz::instance().server();
    // The lines are NUL-terminated texts by the time the readers see them.
    const std::string path = lines.front().c_str();
    std::vector<std::string> shares;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string line = lines[i].c_str();
        unsigned int total = 0;
        unsigned int used = 0;
        server.takeoutSizeFromDfCommandResult(line.c_str(), path.c_str(), total, used);
        SambaBrowser::MakeSharedDirectoryListFromSambaResult::addSharedDirectoryName(shares, line);
        SambaBrowser::MakeSharedDirectoryListFromSambaResult::isLogonFailure(line);
        std::string found;
        SambaBrowser::MakeIpAddressListFromSambaResult()(line, found);
        SambaBrowser::MakeHostNameFromSambaResult()(line, found);
    }
    return 0;
}
