// Feeds untrusted bytes to the model tree's decoders: raw memory images, the text form, the
// holder form (either byte order) and the payloads of model events that reach a server and a
// client. The first byte chooses the decoder.
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelInstances.h"
#include "syssrv/modelsrv/ModelNodeArray.h"
#include "syssrv/modelsrv/ModelRoot.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

using namespace ModelSrv_vst_rack_qx;

// The element type of the voices array below. Each leaf is handed its owner in its initialiser, so
// it belongs to this node and not to the tree's root.
class Voice : public ModelNode {
public:
    Voice(ModelPart* parent, const char* name) : ModelNode(parent, name) {}
    ModelLeaf<unsigned short> cutoff{this, "cutoff"};
    ModelLeafString<8> label{this, "label"};
};

// Built twice per input, as server and as client, so both sides have the same layout whichever of
// them decodes the bytes.
class Tree : public ModelRoot {
public:
    explicit Tree(EvtSrv_vst_rack_qx::EventPortManager* manager) : ModelRoot(manager) {}
    ModelLeaf<unsigned char> level{this, "level"};
    ModelLeaves<unsigned int, 2u> range{this, "range"};
    // The only leaf without a name, so the decoders also meet a null name.
    ModelLeafString<32> title{this, nullptr};
    ModelNodeArray<Voice, 2> voices{this, "voices"};
    ModelNodeVector<ModelLeafString<32>> names{this, "names"};
};

// The caller owns the returned holder and deletes it after use.
MemoryHolder* holderOf(const std::uint8_t* data, std::size_t size, bool bigEndian) {
    auto* holder = new MemoryHolder(bigEndian ? EvtSrv_vst_rack_qx::ByteOrder_BigEndian
                                              : EvtSrv_vst_rack_qx::ByteOrder_LittleEndian,
                                    996);
    holder->writeBytes(data, static_cast<unsigned int>(size));
    // Moves the position from where the write left it to the end of the header, where decoding is
    // to start.
    holder->seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
    return holder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Two bytes are the minimum because the mode and detail bytes are read unconditionally. With
    // exactly two, the decoders get an empty payload.
    if (size < 2 || size > 4096) {
        return 0;
    }
    // Runs once per process, before the first manager is built, and overwrites values already in
    // the environment.
    static bool quiet = [] {
        setenv("EVTSRV_CONNECT_RETRY_TIMES", "1", 1);
        setenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME", "0", 1);
        return true;
    }();
    (void)quiet;
    const std::uint8_t mode = data[0] % 5;
    const std::uint8_t detail = data[1];
    data += 2;
    size -= 2;

    // Declared before the trees, so it is destroyed after both of them.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    Tree server(&manager);
    Tree client(&manager);
    // The server starts first because the client names it when connecting. If either start fails,
    // the input is dropped.
    if (server.startAsServer("Fuzz_Model", true) != 1 || client.startAsClient("Fuzz_Model") != 1) {
        return 0;
    }
    // Unlike the array, whose size is part of its type, the vector gets its elements at run time.
    server.names.increaseChild();
    server.names.increaseChild();

    switch (mode) {
    case 0:
        server.setMemoryImage(data, static_cast<unsigned int>(size), detail & 1,
                              ModelPartIndex_All);
        // The same bytes go to the vector alone, so they reach it without first having to fit the
        // members before it.
        server.names.setMemoryImage(data, static_cast<unsigned int>(size), false,
                                    ModelPartIndex_All);
        break;
    case 1: {
        // Passing the size keeps zero bytes inside the text instead of ending it there.
        std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
        (detail & 1 ? static_cast<ModelPart&>(client) : server)
            .load(text, false, ModelPartIndex_All);
        break;
    }
    case 2: {
        // Bit 0 picks the byte order, bit 1 the tree and bit 2 the load switch: detail 6 is
        // little-endian, into the client, with the switch on.
        MemoryHolder* holder = holderOf(data, size, detail & 1);
        (detail & 2 ? static_cast<ModelPart&>(client) : server)
            .load(*holder, detail & 4, ModelPartIndex_All);
        delete holder;
        break;
    }
    case 3: {
        // A request from a client, answered or not.
        MemoryHolder* holder = holderOf(data, size, false);
        MemoryHolder reply(996);
        // Bit 7 asks for a reply but also counts towards the event number: detail 0x83 is 131, and
        // 131 % 26 sends event 1 with a reply.
        client.sendEventToServer(detail % 26, holder, detail & 0x80 ? &reply : nullptr, 0);
        delete holder;
        break;
    }
    default: {
        // A notification from the server.
        MemoryHolder* holder = holderOf(data, size, detail & 0x40);
        // Bit 6 is shared in the same way: detail 0x41 is 65, which sends event 13 in big-endian
        // order.
        server.sendEventToClient(0u, detail % 26, holder, nullptr, 0);
        delete holder;
        break;
    }
    }
    return 0;
}
