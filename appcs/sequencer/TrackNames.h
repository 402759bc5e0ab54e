#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace ContSrv_vst_rack_qx {

// A track's name: a prefix letter (or none), its number in width digits, ":", then name.
inline std::string trackName(const char* prefix, unsigned int number, int width,
                             std::string_view name) {
    char head[16];
    std::snprintf(head, sizeof head, "%s%0*u:", prefix, width, number);
    return std::string(head).append(name);
}

} // namespace ContSrv_vst_rack_qx
