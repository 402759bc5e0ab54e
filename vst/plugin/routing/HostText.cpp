/*
 * Converts a host-filled field to UTF-8, ending 16-bit text at the field's last unit and bounding
 * 8-bit text by its bytes, 256 for 128 units.
 */
#include "vst/plugin/routing/HostText.h"

#include "vst/plugin/hostid/CharacterConvert.h"

#include <cstring>

std::string hostFieldText(Steinberg::char16* field, std::size_t units, bool unicode) {
    if (units == 0)
        return {};
    if (unicode) {
        field[units - 1] = 0;
        return CharacterConvert(field, true).getStdString();
    }
    const char* bytes = reinterpret_cast<const char*>(field);
    return CharacterConvert(bytes, int(strnlen(bytes, units * sizeof *field))).getStdString();
}
