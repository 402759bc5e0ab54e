// The root's handling of incoming model events. Payloads come from another port and are read
// with checked readers: a field that runs past the payload fails the event with
// ModelResult_Failure.
#include "syssrv/evtsrv/UDebug.h"
#include "syssrv/modelsrv/ModelField.h"
#include "syssrv/modelsrv/ModelRoot.h"
#include "syssrv/modelsrv/ModelScratch.h"

#include <cstring>
#include <sstream>

namespace ModelSrv_vst_rack_qx {

namespace {

// Takes one byte, with any non-zero value as true. On a short payload flag keeps its old value, so
// callers test the result first.
bool readFlag(MemoryHolder& payload, bool& flag) {
    std::uint8_t byte = 0;
    if (!payload.readU8(byte)) {
        return false;
    }
    flag = byte != 0;
    return true;
}

// Counts rather than terminators delimit the list: the names ab and c go out as 2, 2, ab, 1, c,
// and an empty list as a single 0.
void writeNames(MemoryHolder& reply, const std::vector<std::string>& names) {
    reply.writeU32(static_cast<std::uint32_t>(names.size()));
    for (const std::string& name : names) {
        reply.writeU32(static_cast<std::uint32_t>(name.size()));
        reply.writeBytes(name.data(), static_cast<unsigned int>(name.size()));
    }
}

} // namespace

// Turns a sender's name into the client index that subscriptions use, by way of its current port
// index and a search of clientMap by value. The server's own entry is passed over, so a result
// other than SubscriberId_Void is the index of a client in the map.
unsigned int ModelRoot::senderClientIndex(const char* sender) {
    unsigned int port = getClientPortIndex(sender);
    if (port == 0xFFFFFFFFu) {
        return SubscriberId_Void;
    }
    for (const auto& entry : clientMap) {
        if (entry.second == port && entry.first != SubscriberId_Server) {
            return entry.first;
        }
    }
    return SubscriberId_Void;
}

unsigned int ModelRoot::receiveMain(const char* sender, unsigned int event, MemoryHolder* payload,
                                    MemoryHolder* reply) {
    if (payload == nullptr) {
        return ModelResult_Failure;
    }
    // Following the path moves the read offset past it, so dispatch finds the event's own fields
    // next in the payload.
    ModelPart* target = getChildPart(*payload);
    if (target == nullptr) {
        UDebug::dumpError("ModelRoot::receiveMain:: can't get child part! / event[%d]:[%s]->[%s]\n",
                          event, sender == nullptr ? "" : sender, portName);
        return ModelResult_Failure;
    }
    return dispatch(target, sender, event, *payload, reply);
}

// Reads the fields of one event, calls the matching operation on target and puts any answer in
// reply. The order of the reads is part of the protocol and must match the sender: index mostly
// comes first, but DeserializeFromMemory starts with the size. Queries fail when there is no reply
// holder to answer into.
unsigned int ModelRoot::dispatch(ModelPart* target, const char* sender, unsigned int event,
                                 MemoryHolder& payload, MemoryHolder* reply) {
    std::uint32_t index = ModelPartIndex_All;
    bool flag = false;
    switch (event) {
    case EvtTyp_Model_Set:
    case EvtTyp_Model_DeserializeFromHolder:
        // The flag is handed on as the force option, and the value itself follows it in the
        // payload.
        if (!payload.readU32(index) || !readFlag(payload, flag)) {
            return ModelResult_Failure;
        }
        return target->deserialize(payload, index, this, flag);
    case EvtTyp_Model_Get:
    case EvtTyp_Model_SerializeToHolder:
        if (!payload.readU32(index) || reply == nullptr) {
            return ModelResult_Failure;
        }
        return target->serialize(*reply, index);
    case EvtTyp_Model_Subscribe: {
        unsigned int client = senderClientIndex(sender);
        // A sender that is not a connected client has no index to subscribe, so the event is
        // ignored yet reported as success.
        if (client == SubscriberId_Void) {
            return ModelResult_Success;
        }
        target->addSubscriber(client);
        // The subscription stands even if this optional tail is absent or cut short. With a value
        // in it, an update goes out only on a difference: a client that sends 5 while the part
        // holds 7 is sent an update, one that sends 7 is not.
        if (readFlag(payload, flag) && flag && payload.readU32(index) &&
            !isEqualMemory(target, index, &payload)) {
            void* image = target->getMemory(index);
            if (image != nullptr) {
                target->sendUpdate(image, index, this, client);
            }
        }
        return ModelResult_Success;
    }
    case EvtTyp_Model_Unsubscribe: {
        unsigned int client = senderClientIndex(sender);
        if (client != SubscriberId_Void) {
            target->removeSubscriber(client);
        }
        return ModelResult_Success;
    }
    case EvtTyp_Model_RequestUpdate: {
        bool toAll = false;
        bool hasValue = false;
        if (!payload.readU32(index) || !readFlag(payload, toAll) || !readFlag(payload, hasValue)) {
            return ModelResult_Failure;
        }
        // As a target, SubscriberId_Void stands for the subscribers as a whole, another index for
        // that client alone.
        unsigned int source = toAll ? SubscriberId_Void : senderClientIndex(sender);
        // A matching value ends the request even when toAll is set, so the other subscribers get
        // no update either.
        if (hasValue && isEqualMemory(target, index, &payload)) {
            return ModelResult_Success;
        }
        void* image = target->getMemory(index);
        if (image != nullptr) {
            target->sendUpdate(image, index, this, source);
        }
        return ModelResult_Success;
    }
    case EvtTyp_Model_Update: {
        if (!payload.readU32(index)) {
            return ModelResult_Failure;
        }
        unsigned int size = target->getMemorySize(index);
        if (size != 0) {
            // The value is decoded into a copy, so a payload that breaks off midway fails without
            // leaving half a value in the part. The copy starts from the current image so that
            // bytes decode does not write keep their present value when update takes it over.
            ModelScratch buffer(size);
            if (void* image = target->getMemory(index)) {
                std::memcpy(buffer.get(), image, size);
            }
            if (target->decode(payload, buffer.get(), index) != ModelResult_Success) {
                return ModelResult_Failure;
            }
            target->update(buffer.get(), index);
        }
        return ModelResult_Success;
    }
    case EvtTyp_Model_Initialize:
        target->handleEvent(EvtTyp_Model_Initialize);
        return ModelResult_Success;
    case EvtTyp_Model_IncreaseToServer: {
        unsigned int client = senderClientIndex(sender);
        if (client == SubscriberId_Void) {
            return ModelResult_Success;
        }
        // These presets are what the client reads back if the call assigns nothing. The reply cuts
        // offset to 32 bits, so ~0ul arrives as 0xFFFFFFFF.
        unsigned int id = ModelPartId_Void;
        unsigned long offset = ~0ul;
        target->notifyIncreaseFromClient(client, id, offset);
        if (reply != nullptr) {
            reply->writeU32(id);
            reply->writeU32(static_cast<std::uint32_t>(offset));
        }
        return ModelResult_Success;
    }
    case EvtTyp_Model_IncreaseToClient: {
        std::uint32_t id = 0;
        std::uint32_t offset = 0;
        if (!payload.readU32(id) || !payload.readU32(offset)) {
            return ModelResult_Failure;
        }
        target->notifyIncreaseFromServer(id, offset);
        return ModelResult_Success;
    }
    case EvtTyp_Model_DecreaseToServer:
    // Both directions carry just the child id; the event alone tells which side asked for the
    // removal.
    case EvtTyp_Model_DecreaseToClient: {
        std::uint32_t id = 0;
        if (!payload.readU32(id)) {
            return ModelResult_Failure;
        }
        if (event == EvtTyp_Model_DecreaseToServer) {
            target->notifyDecreaseFromClient(id);
        } else {
            target->notifyDecreaseFromServer(id);
        }
        return ModelResult_Success;
    }
    case EvtTyp_Model_SerializeToMemory: {
        if (!payload.readU32(index) || reply == nullptr) {
            return ModelResult_Failure;
        }
        unsigned int size = target->getMemorySize(index);
        // The size goes first so that the receiver knows how many image bytes follow: a 12-byte
        // part answers with 12 and then its 12 bytes.
        reply->writeU32(size);
        unsigned int at = reply->getCurrentOffset(size);
        // Bytes that serialize does not write, such as padding, go out as zeros instead of
        // leftovers in the holder.
        std::memset(reply->getData() + at, 0, size);
        target->serialize(reply->getData() + at, index);
        return ModelResult_Success;
    }
    case EvtTyp_Model_SerializeToString: {
        if (!payload.readU32(index) || reply == nullptr) {
            return ModelResult_Failure;
        }
        std::ostringstream out;
        unsigned int result = target->serialize(out, index);
        // The text is built in a stream first, so a failed serialize leaves reply unwritten.
        if (result != ModelResult_Success) {
            return result;
        }
        const std::string text = out.str();
        reply->writeU32(static_cast<std::uint32_t>(text.size()));
        reply->writeBytes(text.data(), static_cast<unsigned int>(text.size()));
        return ModelResult_Success;
    }
    case EvtTyp_Model_DeserializeFromMemory: {
        std::uint32_t size = 0;
        if (!payload.readU32(size) || !payload.readU32(index) || !readFlag(payload, flag)) {
            return ModelResult_Failure;
        }
        // The image must hold at least the part's whole image, or it would be read past its end.
        unsigned int at = payload.getReadOffset(size);
        // For a 12-byte image a size of 8 fails and 16 is accepted. A size of 0 skips the offset
        // check and passes only for a part whose image is empty too.
        if ((size != 0 && at == EvtSrv_vst_rack_qx::InvalidReadOffset) ||
            size < target->getMemorySize(index)) {
            return ModelResult_Failure;
        }
        target->deserialize(static_cast<const void*>(payload.getData() + at), index, this, flag);
        return ModelResult_Success;
    }
    case EvtTyp_Model_DeserializeFromString: {
        std::uint32_t length = 0;
        // The length is held against what is left before the string is allocated: 4000 with 10
        // bytes remaining fails here instead of reserving 4000 bytes and reading past the payload.
        if (!payload.readU32(index) || !readFlag(payload, flag) || !payload.readU32(length) ||
            length > payload.getRemainingLength()) {
            return ModelResult_Failure;
        }
        std::string text(length, '\0');
        payload.readBytes(text.data(), length);
        std::istringstream in(text);
        return target->deserialize(in, index, this, flag);
    }
    case EvtTyp_Model_ChildIds: {
        if (reply == nullptr) {
            return ModelResult_Failure;
        }
        std::vector<unsigned int> ids;
        target->getChildIds(ids);
        for (unsigned int id : ids) {
            reply->writeU32(id);
        }
        // The list carries no count, so this marker ends it: ids 3 and 7 go out as 3, 7,
        // ModelPartId_Void, and a part without children sends the marker alone.
        reply->writeU32(ModelPartId_Void);
        return ModelResult_Success;
    }
    case EvtTyp_Model_ChildNames:
    case EvtTyp_Model_ElementNames: {
        if (reply == nullptr) {
            return ModelResult_Failure;
        }
        std::vector<std::string> names;
        if (event == EvtTyp_Model_ChildNames) {
            target->getChildNames(names);
        } else {
            target->getElementNames(names);
        }
        writeNames(*reply, names);
        return ModelResult_Success;
    }
    case EvtTyp_Model_MemorySize:
        if (!payload.readU32(index) || reply == nullptr) {
            return ModelResult_Failure;
        }
        reply->writeU32(target->getMemorySize(index));
        return ModelResult_Success;
    case EvtTyp_Model_ElementSum:
        if (reply == nullptr) {
            return ModelResult_Failure;
        }
        reply->writeU32(target->getElementSum());
        return ModelResult_Success;
    default:
        // EvtTyp_Model_Void has no case of its own and ends here, as do unassigned numbers such as
        // 18.
        return ModelResult_Unknown;
    }
}

} // namespace ModelSrv_vst_rack_qx
