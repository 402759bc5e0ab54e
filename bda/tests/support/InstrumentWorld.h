#pragma once

#include "bda/assistant/BulkDumpAssistant.h"
#include "bda/assistant/BulkDumpBridge.h"

#include "cma/assistant/Assistant.h"
#include "cma/send/SendMessageBridge.h"

#include "contsrv/content/ContentTypes.h"
#include "contsrv/server/Server.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bda_test {

// One instrument's side of the editor as the console starts it: a real content server in a
// temporary folder with the station server's table sizes (128 multis), the model assistant with
// its jobs, and the bulk-dump assistant over them, whose bridge keeps what it sends. Several can
// live side by side, each on its own event-port manager. Nothing here needs a test framework, so
// that benchmarks build it too.
class InstrumentWorld {
public:
    using Message = std::vector<std::uint8_t>;

    // Keeps what the bulk dump sends; nothing goes anywhere else.
    class KeepingBridge : public BDA_vst_rack_qx::BulkDumpBridge {
    public:
        using BulkDumpBridge::BulkDumpBridge;
        void sendBulkDumpFromBDA(const std::uint8_t* bytes, std::uint32_t length,
                                 BDA_vst_rack_qx::DevicePortNum) override {
            if (keep) {
                kept.emplace_back(bytes, bytes + length);
            }
        }
        bool keep = true;
        std::vector<Message> kept;
    };

    // One content of the store as a comparison sees it: its data file's bytes, name and favourite
    // flag.
    struct Content {
        std::vector<unsigned char> data;
        std::string name;
        unsigned int favorite = 0;
        bool operator==(const Content&) const = default;
    };

    // The store has room for waveforms user waveforms and arpeggios user arpeggios.
    explicit InstrumentWorld(unsigned int waveforms = 1, unsigned int arpeggios = 0);
    ~InstrumentWorld();
    InstrumentWorld(const InstrumentWorld&) = delete;
    InstrumentWorld& operator=(const InstrumentWorld&) = delete;

    CMA_vst_rack_qx::JobTools& tools() { return *assistant->getJobTools(); }
    ContSrv_vst_rack_qx::Work& work() { return *assistant->getWork(); }

    // Stores voices, drum voices, mixing voices, multis and system settings that differ from the
    // initial ones, named and some marked favourite; seed varies them.
    void fillContents(unsigned int seed);
    // Stores a voice in every slot of the user and user drum banks and a multi in every multi
    // slot, as a store in use holds them.
    void fillEveryBank(unsigned int seed);
    // The content as the store gives it (a voice slot never written gives its initial voice).
    Content content(ContSrv_vst_rack_qx::_ContType type, unsigned int number);
    // Hands message to the bulk-dump assistant as the console does.
    BDA_vst_rack_qx::BulkMsgType receive(const Message& message);

    struct QuickConnections {
        QuickConnections();
        ~QuickConnections();
    } quick;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    std::string root;
    std::unique_ptr<ContSrv_vst_rack_qx::Server> server;
    CMA_vst_rack_qx::SendMessageBridge toneGenerator;
    std::unique_ptr<CMA_vst_rack_qx::Assistant> assistant;
    std::vector<CMA_vst_rack_qx::JobReceiver*> jobReceivers;
    std::unique_ptr<BDA_vst_rack_qx::BulkDumpAssistant> bda;
    std::unique_ptr<KeepingBridge> bridge;
};

} // namespace bda_test
