// Requests that a client root sends to its model server.
#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/modelsrv/ModelField.h"
#include "syssrv/modelsrv/ModelRoot.h"
#include "syssrv/modelsrv/ModelRootHolderLease.h"
#include "syssrv/modelsrv/ModelScratch.h"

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
    if (!reply.readU32(count) || count > reply.getRemainingLength() / 4u) {
        return false;
    }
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
    names = std::move(answered);
    return true;
}

unsigned int resultOf(bool read) {
    return read ? ModelResult_Success : ModelResult_Failure;
}

// Fills that write nothing, or one u32 field (an element index or an id), after the path.
void nothing(MemoryHolder&) {}

auto oneField(unsigned int index) {
    return [index](MemoryHolder& payload) { payload.writeU32(index); };
}

} // namespace

template <class Fill>
unsigned int ModelRoot::tell(ModelPart* part, unsigned int event, MemoryHolder* reply,
                             unsigned int flags, Fill fill) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    fill(payload);
    return sendRequest(part, event, payload, reply, flags);
}

template <class Fill, class Read>
unsigned int ModelRoot::ask(ModelPart* part, unsigned int event, Fill fill, Read read) {
    if (!sendToServerOn) {
        return ModelResult_NotSupported;
    }
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    fill(payload);
    const unsigned int result = sendRequest(part, event, payload, &lease.reply(), 0);
    return result == ModelResult_Success ? read(lease.reply()) : result;
}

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

unsigned int ModelRoot::setToServer(ModelPart* part, const void* value, unsigned int index,
                                    bool force) {
    return tell(part, EvtTyp_Model_Set, nullptr, EvtBehave_CanDelay, [&](MemoryHolder& payload) {
        payload.writeU32(index);
        writeModelFlag(payload, force);
        part->encode(payload, value, index);
    });
}

unsigned int ModelRoot::getFromServer(ModelPart* part, void* value, unsigned int index) {
    return ask(part, EvtTyp_Model_Get, oneField(index), [&](MemoryHolder& reply) {
        // Decode into scratch first so that a short answer leaves the caller's value untouched.
        unsigned int size = part->getMemorySize(index);
        ModelScratch buffer(size);
        if (part->decode(reply, buffer.get(), index) != ModelResult_Success) {
            return ModelResult_Failure;
        }
        std::memcpy(value, buffer.get(), size);
        return ModelResult_Success;
    });
}

unsigned int ModelRoot::subscribeToServer(ModelPart* part, bool sendValue, const void* value,
                                          unsigned int index) {
    return tell(part, EvtTyp_Model_Subscribe, nullptr, EvtBehave_CanDelay,
                [&](MemoryHolder& payload) {
                    bool withValue = sendValue && value != nullptr;
                    writeModelFlag(payload, withValue);
                    if (withValue) {
                        payload.writeU32(index);
                        part->encode(payload, value, index);
                    }
                });
}

unsigned int ModelRoot::unsubscribeToServer(ModelPart* part) {
    return tell(part, EvtTyp_Model_Unsubscribe, nullptr, EvtBehave_CanDelay, nothing);
}

unsigned int ModelRoot::requestUpdateToServer(ModelPart* part, unsigned int index, bool toAll,
                                              const void* value) {
    return tell(part, EvtTyp_Model_RequestUpdate, nullptr, EvtBehave_CanDelay,
                [&](MemoryHolder& payload) {
                    payload.writeU32(index);
                    writeModelFlag(payload, toAll);
                    writeModelFlag(payload, value != nullptr);
                    if (value != nullptr) {
                        part->encode(payload, value, index);
                    }
                });
}

unsigned int ModelRoot::serializeFromServer(ModelPart* part, void*& buffer, unsigned int& size,
                                            unsigned int index) {
    return ask(part, EvtTyp_Model_SerializeToMemory, oneField(index), [&](MemoryHolder& reply) {
        std::uint32_t answered = 0;
        if (!reply.readU32(answered) || answered > reply.getRemainingLength()) {
            return ModelResult_Failure;
        }
        void* grown = std::realloc(buffer, answered == 0 ? 1 : answered);
        if (grown == nullptr) {
            return ModelResult_Failure;
        }
        buffer = grown;
        size = answered;
        reply.readBytes(buffer, answered);
        return ModelResult_Success;
    });
}

unsigned int ModelRoot::serializeFromServer(ModelPart* part, MemoryHolder& holder,
                                            unsigned int index) {
    return tell(part, EvtTyp_Model_SerializeToHolder, &holder, 0, oneField(index));
}

unsigned int ModelRoot::serializeFromServer(ModelPart* part, std::ostringstream& out,
                                            unsigned int index) {
    return ask(part, EvtTyp_Model_SerializeToString, oneField(index), [&](MemoryHolder& reply) {
        std::uint32_t length = 0;
        if (!reply.readU32(length) || length > reply.getRemainingLength()) {
            return ModelResult_Failure;
        }
        out.write(reinterpret_cast<const char*>(reply.getData() + reply.currentOffset(0)), length);
        return ModelResult_Success;
    });
}

unsigned int ModelRoot::deserializeToServer(ModelPart* part, const void* image, unsigned int size,
                                            unsigned int index, bool force) {
    return tell(part, EvtTyp_Model_DeserializeFromMemory, nullptr, 0, [&](MemoryHolder& payload) {
        payload.writeU32(size);
        payload.writeU32(index);
        writeModelFlag(payload, force);
        payload.writeBytes(image, size);
    });
}

unsigned int ModelRoot::deserializeToServer(ModelPart* part, MemoryHolder& holder,
                                            unsigned int index, bool force) {
    return tell(part, EvtTyp_Model_DeserializeFromHolder, nullptr, 0, [&](MemoryHolder& payload) {
        payload.writeU32(index);
        writeModelFlag(payload, force);
        unsigned int length = holder.getLength();
        if (length > EvtSrv_vst_rack_qx::EventHeaderSize) {
            // The caller's fields keep their 4-byte alignment because the path and the two
            // fields before them are whole slots.
            unsigned int at = payload.currentOffset(length - EvtSrv_vst_rack_qx::EventHeaderSize);
            std::memcpy(payload.getData() + at,
                        holder.getData() + EvtSrv_vst_rack_qx::EventHeaderSize,
                        length - EvtSrv_vst_rack_qx::EventHeaderSize);
        }
    });
}

unsigned int ModelRoot::deserializeToServer(ModelPart* part, std::istringstream& in,
                                            unsigned int index, bool force) {
    return tell(part, EvtTyp_Model_DeserializeFromString, nullptr, 0, [&](MemoryHolder& payload) {
        std::string text(std::istreambuf_iterator<char>(in), {});
        payload.writeU32(index);
        writeModelFlag(payload, force);
        payload.writeU32(static_cast<std::uint32_t>(text.size()));
        payload.writeBytes(text.data(), static_cast<unsigned int>(text.size()));
    });
}

unsigned int ModelRoot::increaseToServer(ModelPart* part, unsigned int& id, unsigned long& offset) {
    return ask(part, EvtTyp_Model_IncreaseToServer, nothing, [&](MemoryHolder& reply) {
        std::uint32_t answeredId = 0;
        std::uint32_t answeredOffset = 0;
        if (!reply.readU32(answeredId) || !reply.readU32(answeredOffset)) {
            return ModelResult_Failure;
        }
        id = answeredId;
        offset = answeredOffset;
        return ModelResult_Success;
    });
}

unsigned int ModelRoot::decreaseToServer(ModelPart* part, unsigned int id) {
    return tell(part, EvtTyp_Model_DecreaseToServer, nullptr, 0, oneField(id));
}

unsigned int ModelRoot::getChildIdsFromServer(ModelPart* part, std::vector<unsigned int>& ids) {
    return ask(part, EvtTyp_Model_ChildIds, nothing, [&](MemoryHolder& reply) {
        std::uint32_t id = 0;
        while (reply.readU32(id) && id != ModelPartId_Void) {
            ids.push_back(id);
        }
        return ModelResult_Success;
    });
}

unsigned int ModelRoot::getChildNamesFromServer(ModelPart* part, std::vector<std::string>& names) {
    return ask(part, EvtTyp_Model_ChildNames, nothing,
               [&](MemoryHolder& reply) { return resultOf(readNames(reply, names)); });
}

unsigned int ModelRoot::getElementNamesFromServer(ModelPart* part,
                                                  std::vector<std::string>& names) {
    return ask(part, EvtTyp_Model_ElementNames, nothing,
               [&](MemoryHolder& reply) { return resultOf(readNames(reply, names)); });
}

unsigned int ModelRoot::getMemorySizeFromServer(ModelPart* part, unsigned int index) {
    std::uint32_t size = 0;
    ask(part, EvtTyp_Model_MemorySize, oneField(index),
        [&](MemoryHolder& reply) { return resultOf(reply.readU32(size)); });
    return size;
}

unsigned int ModelRoot::getElementSumFromServer(ModelPart* part) {
    std::uint32_t sum = 0;
    ask(part, EvtTyp_Model_ElementSum, nothing,
        [&](MemoryHolder& reply) { return resultOf(reply.readU32(sum)); });
    return sum;
}

} // namespace ModelSrv_vst_rack_qx
