#pragma once

#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelField.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <type_traits>

namespace ModelSrv_vst_rack_qx {

// Holder and text codings of one number of type T, shared by single leaves and leaf arrays.
// The holder field is sizeof(T) padded to 4 bytes in the writer's order; the text item is an
// unsigned decimal number followed by the delimiter. Decoders return false, changing nothing,
// when the input ends early or does not hold a number.
template <typename T, bool = std::is_enum_v<T>> struct ModelNumberOf { using type = T; };
template <typename T> struct ModelNumberOf<T, true> { using type = std::underlying_type_t<T>; };

template <typename T> struct ModelValueCoding {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "numbers only");
    using Unsigned = std::make_unsigned_t<typename ModelNumberOf<T>::type>;

    static void encode(MemoryHolder& holder, const void* value) {
        holder.writeBytes(value, sizeof(T));
    }

    static bool decode(MemoryHolder& holder, void* value) {
        unsigned int at = holder.getReadOffset(sizeof(T));
        if (at == EvtSrv_vst_rack_qx::InvalidReadOffset) {
            return false;
        }
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, holder.getData() + at, sizeof(T));
        if (holder.isBigEndian()) {
            std::reverse(bytes, bytes + sizeof(T));
        }
        std::memcpy(value, bytes, sizeof(T));
        return true;
    }

    static void toString(std::ostringstream& out, const void* value) {
        Unsigned number;
        std::memcpy(&number, value, sizeof(T));
        out << static_cast<unsigned long long>(number) << delmtr;
    }

    static bool fromString(std::istringstream& in, void* value) {
        Unsigned number;
        if constexpr (sizeof(T) == 1) {
            // Read as a number, not as a character; the low byte is the value.
            std::uint16_t wide = 0;
            if (!(in >> wide)) {
                return false;
            }
            number = static_cast<Unsigned>(wide & 0xFFu);
        } else {
            if (!(in >> number)) {
                return false;
            }
        }
        std::memcpy(value, &number, sizeof(T));
        return true;
    }
};

} // namespace ModelSrv_vst_rack_qx
