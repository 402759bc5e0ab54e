/*
 * Works on the part of a path from its last dot on: one method looks up the partner of a project
 * extension, the other swaps an extension in place.
 */
#include "contsrv/content/ContentNames.h"
#include "contsrv/server/Server.h"

#include <iterator>
#include <utility>

namespace ContSrv_vst_rack_qx {

// Writes pair only on a match. With no dot or no known extension it keeps what the caller put
// there.
void Server::getPairFileExtension(std::string const& path, std::string& pair) {
    const std::string::size_type dot = path.rfind('.');
    if (dot == std::string::npos) {
        return;
    }
    const std::pair<char const*, char const*> pairs[] = {
        {ProjectExtension_KoralVtAll, ".D3A"},         {ProjectExtension_KoralVtVoice, ".D3V"},
        {ProjectExtension_KoralVtWaveform, ".D3W"},    {ProjectExtension_KoralVtArpeggio, ".D3G"},
        {ProjectExtension_KoralVtPattern, ".D3P"},     {ProjectExtension_KoralVtSong, ".D3S"},
        {ProjectExtension_KoralVtVoiceEditor, ".D3E"},
    };
    const std::string extension = path.substr(dot);
    for (const auto& [main, partner] : pairs) {
        if (extension == main) {
            pair = partner;
            return;
        }
    }
}

void Server::changeFileExtension(std::string& path, char const* extension) {
    const std::string::size_type dot = path.rfind('.');
    // The dot itself is replaced too, so extension has to bring its own.
    if (dot != std::string::npos && extension != nullptr) {
        path.replace(dot, std::string::npos, extension);
    }
}

} // namespace ContSrv_vst_rack_qx
