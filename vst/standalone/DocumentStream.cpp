/*
 * Copies the path first, because a string_view need not end in a zero; "abc" gives 4 units, 8
 * bytes.
 */
#include "vst/standalone/DocumentStream.h"

#include <string>

namespace VSTW {

Steinberg::IPtr<Steinberg::MemoryStream> documentStream(std::u16string_view path) {
    const std::u16string terminated(path);
    return Steinberg::IPtr<Steinberg::MemoryStream>::adopt(new Steinberg::MemoryStream(
        terminated.c_str(), (terminated.size() + 1) * sizeof(char16_t)));
}

} // namespace VSTW
