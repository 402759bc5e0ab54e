// Requests that a client root sends to its model server.
#include "syssrv/EventBehavior.h"
#include "syssrv/ModelField.h"
#include "syssrv/ModelRoot.h"
#include "syssrv/ModelRootHolderLease.h"
#include "syssrv/ModelScratch.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

namespace ModelSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::EvtBehave_CanDelay;
using EvtSrv_vst_rack_qx::EvtBehave_Void;

namespace {

// Reads a u32 count and that many length-prefixed texts (no terminator) into names.
bool readNames(MemoryHolder& reply, std::vector<std::string>& names) {
    std::uint32_t count = 0;
    // Every name takes at least its 4-byte length, so the bytes left cap the count: with 12 bytes
    // left a count of 3 can pass and 4 is refused before the vector is sized.
    if (!reply.readU32(count) || count > reply.getRemainingLength() / 4u) {
        return false;
    }
    // The names collect in a local vector, so an answer that breaks off midway leaves the caller's
    // list as it was.
    std::vector<std::string> answered(count);
    for (std::string& name : answered) {
        std::uint32_t length = 0;
        if (!reply.readU32(length) || length > reply.getRemainingLength()) {
            return false;
        }
        name.resize(length);
        if (!reply.readBytes(name.data(), length)) {
            return false;
        }
    }
    // The move replaces what the caller had in names; getChildIdsFromServer appends instead.
    names = std::move(answered);
    return true;
}

} // namespace

// The part is ignored here: the caller has already put it into the payload with setChildPart,
// which must come first because the other fields follow it. Requests that need answer data pass a
// reply holder; the rest pass null.
unsigned int ModelRoot::sendRequest(ModelPart*, unsigned int event, MemoryHolder& payload,
                                    MemoryHolder* reply, unsigned int flags) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    return sendServerPort(event, &payload, reply, flags);
}

unsigned int ModelRoot::sendEventToServer(unsigned int event, MemoryHolder* payload,
                                          MemoryHolder* reply, unsigned int flags) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    return sendServerPort(event, payload, reply, flags);
}

// Sends the part, the index, the force flag and last the encoded value. The fields carry no tags,
// so their order and the flag's 4-byte slot are the format the server has to read back; changing
// one side alone shifts everything after it.
unsigned int ModelRoot::setToServer(ModelPart* part, const void* value, unsigned int index,
                                    bool force) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    // payload and reply come from the lease, so references to them must not be kept past this
    // method.
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    payload.writeU32(index);
    writeModelFlag(payload, force);
    part->encode(payload, value, index);
    return sendRequest(part, EvtTyp_Model_Set, payload, nullptr, EvtBehave_CanDelay);
}

// Fetches one value by a round trip. The caller's value must have room for getMemorySize(index)
// bytes, because that many are copied once the answer has been decoded.
unsigned int ModelRoot::getFromServer(ModelPart* part, void* value, unsigned int index) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    payload.writeU32(index);
    unsigned int result = sendRequest(part, EvtTyp_Model_Get, payload, &lease.reply(), 0);
    if (result != ModelResult_Success) {
        return result;
    }
    // Decode into scratch first so that a short answer leaves the caller's value untouched.
    unsigned int size = part->getMemorySize(index);
    ModelScratch buffer(size);
    if (part->decode(lease.reply(), buffer.get(), index) != ModelResult_Success) {
        return ModelResult_Failure;
    }
    std::memcpy(value, buffer.get(), size);
    return ModelResult_Success;
}

unsigned int ModelRoot::subscribeToServer(ModelPart* part, bool sendValue, const void* value,
                                          unsigned int index) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    // Asking for a value without giving one counts as no value: sendValue true with a null value
    // sends flag 0 and the payload ends there. The index travels only together with a value, so
    // the flag tells the reader whether two more fields follow.
    bool withValue = sendValue && value != nullptr;
    writeModelFlag(payload, withValue);
    if (withValue) {
        payload.writeU32(index);
        part->encode(payload, value, index);
    }
    return sendRequest(part, EvtTyp_Model_Subscribe, payload, nullptr, EvtBehave_CanDelay);
}

unsigned int ModelRoot::unsubscribeToServer(ModelPart* part) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    setChildPart(part, lease.payload());
    return sendRequest(part, EvtTyp_Model_Unsubscribe, lease.payload(), nullptr,
                       EvtBehave_CanDelay);
}

// Unlike subscribeToServer, this sends the index in every case, and the second flag says only
// whether an encoded value follows it.
unsigned int ModelRoot::requestUpdateToServer(ModelPart* part, unsigned int index, bool toAll,
                                              const void* value) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    payload.writeU32(index);
    writeModelFlag(payload, toAll);
    writeModelFlag(payload, value != nullptr);
    if (value != nullptr) {
        part->encode(payload, value, index);
    }
    return sendRequest(part, EvtTyp_Model_RequestUpdate, payload, nullptr, EvtBehave_CanDelay);
}

// buffer must be null or a block from malloc or realloc, and it stays the caller's to free. On
// every failure buffer and size keep their old values, so the old block is still valid.
unsigned int ModelRoot::serializeFromServer(ModelPart* part, void*& buffer, unsigned int& size,
                                            unsigned int index) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    payload.writeU32(index);
    MemoryHolder& reply = lease.reply();
    unsigned int result = sendRequest(part, EvtTyp_Model_SerializeToMemory, payload, &reply, 0);
    if (result != ModelResult_Success) {
        return result;
    }
    std::uint32_t answered = 0;
    if (!reply.readU32(answered) || answered > reply.getRemainingLength()) {
        return ModelResult_Failure;
    }
    // An empty answer still asks for 1 byte, since realloc with size 0 may free the block and
    // return null, which would look like a failure; size is then reported as 0.
    void* grown = std::realloc(buffer, answered == 0 ? 1 : answered);
    if (grown == nullptr) {
        return ModelResult_Failure;
    }
    buffer = grown;
    size = answered;
    reply.readBytes(buffer, answered);
    return ModelResult_Success;
}

// The server's answer lands directly in the caller's holder, not in the lease's reply, and is
// neither measured nor checked here.
unsigned int ModelRoot::serializeFromServer(ModelPart* part, MemoryHolder& holder,
                                            unsigned int index) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    payload.writeU32(index);
    return sendRequest(part, EvtTyp_Model_SerializeToHolder, payload, &holder, 0);
}

unsigned int ModelRoot::serializeFromServer(ModelPart* part, std::ostringstream& out,
                                            unsigned int index) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    payload.writeU32(index);
    MemoryHolder& reply = lease.reply();
    unsigned int result = sendRequest(part, EvtTyp_Model_SerializeToString, payload, &reply, 0);
    if (result != ModelResult_Success) {
        return result;
    }
    std::uint32_t length = 0;
    if (!reply.readU32(length) || length > reply.getRemainingLength()) {
        return ModelResult_Failure;
    }
    // The text is copied straight out of the reply by its length, so zero bytes inside it survive;
    // currentOffset(0) yields the position just after the length field without moving on. out is
    // untouched on any earlier return.
    out.write(reinterpret_cast<const char*>(reply.getData() + reply.currentOffset(0)), length);
    return ModelResult_Success;
}

unsigned int ModelRoot::deserializeToServer(ModelPart* part, const void* image, unsigned int size,
                                            unsigned int index, bool force) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    payload.writeU32(size);
    payload.writeU32(index);
    writeModelFlag(payload, force);
    // The image is padded to whole 4-byte slots while the size field keeps the true length: a size
    // of 6 takes 8 bytes, the last 2 zero. A null image is possible only with size 0, where
    // nothing is copied.
    writeModelField(payload, image, size);
    return sendRequest(part, EvtTyp_Model_DeserializeFromMemory, payload, nullptr, 0);
}

unsigned int ModelRoot::deserializeToServer(ModelPart* part, MemoryHolder& holder,
                                            unsigned int index, bool force) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    payload.writeU32(index);
    writeModelFlag(payload, force);
    // Only what follows the holder's event header is sent: a length of EventHeaderSize + 12
    // appends 12 bytes, and a holder with nothing but a header appends none. No length field goes
    // along.
    unsigned int length = holder.getLength();
    if (length > EvtSrv_vst_rack_qx::EventHeaderSize) {
        // The caller's fields keep their 4-byte alignment because the path and the two fields
        // before them are whole slots.
        unsigned int at = payload.currentOffset(length - EvtSrv_vst_rack_qx::EventHeaderSize);
        std::memcpy(payload.getData() + at, holder.getData() + EvtSrv_vst_rack_qx::EventHeaderSize,
                    length - EvtSrv_vst_rack_qx::EventHeaderSize);
    }
    return sendRequest(part, EvtTyp_Model_DeserializeFromHolder, payload, nullptr, 0);
}

// Consumes the stream from its current position to the end, and does so before sending, so a
// failed request does not give the text back. With sendToServerOn off the stream is not read at
// all.
unsigned int ModelRoot::deserializeToServer(ModelPart* part, std::istringstream& in,
                                            unsigned int index, bool force) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    std::string text(std::istreambuf_iterator<char>(in), {});
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    payload.writeU32(index);
    writeModelFlag(payload, force);
    payload.writeU32(static_cast<std::uint32_t>(text.size()));
    writeModelField(payload, text.data(), static_cast<unsigned int>(text.size()));
    return sendRequest(part, EvtTyp_Model_DeserializeFromString, payload, nullptr, 0);
}

unsigned int ModelRoot::increaseToServer(ModelPart* part, unsigned int& id, unsigned long& offset) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    setChildPart(part, lease.payload());
    MemoryHolder& reply = lease.reply();
    unsigned int result =
        sendRequest(part, EvtTyp_Model_IncreaseToServer, lease.payload(), &reply, 0);
    if (result != ModelResult_Success) {
        return result;
    }
    // Both numbers are read before either output is set, so a short answer leaves id and offset
    // unchanged. The offset travels as 32 bits and is widened to unsigned long here.
    std::uint32_t answeredId = 0;
    std::uint32_t answeredOffset = 0;
    if (!reply.readU32(answeredId) || !reply.readU32(answeredOffset)) {
        return ModelResult_Failure;
    }
    id = answeredId;
    offset = answeredOffset;
    return result;
}

unsigned int ModelRoot::decreaseToServer(ModelPart* part, unsigned int id) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    setChildPart(part, lease.payload());
    lease.payload().writeU32(id);
    return sendRequest(part, EvtTyp_Model_DecreaseToServer, lease.payload(), nullptr, 0);
}

unsigned int ModelRoot::getChildIdsFromServer(ModelPart* part, std::vector<unsigned int>& ids) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    setChildPart(part, lease.payload());
    MemoryHolder& reply = lease.reply();
    unsigned int result = sendRequest(part, EvtTyp_Model_ChildIds, lease.payload(), &reply, 0);
    if (result != ModelResult_Success) {
        return result;
    }
    std::uint32_t id = 0;
    // The list has no count: it ends at ModelPartId_Void, which is not stored, or where the data
    // runs out. An answer of 7, 9, ModelPartId_Void appends 7 and 9 after whatever ids already
    // held.
    while (reply.readU32(id) && id != ModelPartId_Void) {
        ids.push_back(id);
    }
    return ModelResult_Success;
}

unsigned int ModelRoot::getChildNamesFromServer(ModelPart* part, std::vector<std::string>& names) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    setChildPart(part, lease.payload());
    MemoryHolder& reply = lease.reply();
    unsigned int result = sendRequest(part, EvtTyp_Model_ChildNames, lease.payload(), &reply, 0);
    if (result != ModelResult_Success) {
        return result;
    }
    return readNames(reply, names) ? ModelResult_Success : ModelResult_Failure;
}

unsigned int ModelRoot::getElementNamesFromServer(ModelPart* part,
                                                  std::vector<std::string>& names) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    setChildPart(part, lease.payload());
    MemoryHolder& reply = lease.reply();
    unsigned int result = sendRequest(part, EvtTyp_Model_ElementNames, lease.payload(), &reply, 0);
    if (result != ModelResult_Success) {
        return result;
    }
    return readNames(reply, names) ? ModelResult_Success : ModelResult_Failure;
}

// Returns a size, not a result code: 0 stands for a real size of 0 as well as for no server, a
// failed request or a short answer, and callers cannot tell these apart.
unsigned int ModelRoot::getMemorySizeFromServer(ModelPart* part, unsigned int index) {
    if (!sendToServerOn) {
        return 0;
    }
    HolderLease lease(*this);
    setChildPart(part, lease.payload());
    lease.payload().writeU32(index);
    MemoryHolder& reply = lease.reply();
    std::uint32_t size = 0;
    if (sendRequest(part, EvtTyp_Model_MemorySize, lease.payload(), &reply, 0) !=
            ModelResult_Success ||
        !reply.readU32(size)) {
        return 0;
    }
    return size;
}

unsigned int ModelRoot::getElementSumFromServer(ModelPart* part) {
    if (!sendToServerOn) {
        return 0;
    }
    HolderLease lease(*this);
    setChildPart(part, lease.payload());
    MemoryHolder& reply = lease.reply();
    std::uint32_t sum = 0;
    // The reply is read only after the request succeeded, because || stops at the first test that
    // holds.
    if (sendRequest(part, EvtTyp_Model_ElementSum, lease.payload(), &reply, 0) !=
            ModelResult_Success ||
        !reply.readU32(sum)) {
        return 0;
    }
    return sum;
}

} // namespace ModelSrv_vst_rack_qx
