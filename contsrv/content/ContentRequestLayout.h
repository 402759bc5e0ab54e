#pragma once

#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace ContSrv_vst_rack_qx {

// Kinds of the fields of a request payload; each starts at a multiple of 4.
enum class PayloadField : unsigned char {
    U32,    // 4 bytes
    U8,     // 1 byte in a 4-byte slot
    String, // u32 length, then the characters (no NUL) padded to 4
};

// What the server writes into the reply holder of a request.
enum class ReplyForm : unsigned char {
    None,        // nothing (answered by notification or not at all)
    Result,      // starts with a u32 result
    Value,       // one u32 value without result
    Flag,        // one byte
    StringList,  // strings closed by an empty one
    FileList,    // file-list elements closed by u32 0
    ContentList, // content-list elements closed by u32 0xFFFFFFFF
};

// The payload layout of one request of the content service.
struct ContentRequestLayout {
    unsigned int type;
    unsigned char required; // fields every request carries
    PayloadField fields[5];
    // Optional fields after the required ones, read group by group while data remain: a
    // group is present whole or not at all.
    unsigned char optionalGroups[2];
    ReplyForm reply;
};

// The layout of a request type; null for an unassigned type or a notification.
const ContentRequestLayout* findContentRequestLayout(unsigned int type);

// True when the payload, read from offset 28, holds every field of the layout with each length
// inside the written bytes and no NUL inside a string. The current offset is left at 28.
bool holdsContentRequest(const ContentRequestLayout& layout,
                         EvtSrv_vst_rack_qx::MemoryHolder& request);

// Writes the reply of a refused request: u32 15 for a reply that starts with a result, the bare
// list end for a list; nothing for the others. The reply is cleared first.
void writeRefusedReply(const ContentRequestLayout& layout, EvtSrv_vst_rack_qx::MemoryHolder& reply);

} // namespace ContSrv_vst_rack_qx
