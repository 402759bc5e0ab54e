#pragma once

#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstdint>
#include <initializer_list>
#include <string>

// Reading request fields and writing replies in the request handlers. The dispatcher has
// checked every field of the request's layout before a handler runs.
namespace ContSrv_vst_rack_qx::ServerReply {

inline std::string text(EvtSrv_vst_rack_qx::MemoryHolder& request) {
    std::string value;
    EvtSrv_vst_rack_qx::Convertor::decode(request, value);
    return value;
}

inline std::uint32_t u32(EvtSrv_vst_rack_qx::MemoryHolder& request) {
    std::uint32_t value = 0;
    request.readU32(value);
    return value;
}

// Clears the reply and writes the words; nothing without a reply holder.
inline void answer(EvtSrv_vst_rack_qx::MemoryHolder* reply,
                   std::initializer_list<std::uint32_t> words) {
    if (reply == nullptr) {
        return;
    }
    reply->clear();
    for (std::uint32_t word : words) {
        reply->writeU32(word);
    }
}

// Overwrites a secret before its memory is given back.
inline void forget(std::string& secret) {
    volatile char* bytes = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i) {
        bytes[i] = 0;
    }
    secret.clear();
}

} // namespace ContSrv_vst_rack_qx::ServerReply
