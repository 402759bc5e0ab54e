#pragma once

#include "bda/assistant/BulkDumpAssistant.h"
#include "bda/assistant/BulkDumpBridge.h"
#include "bda/common/MessageIds.h"
#include "bda/executers/BulkExecuterCreator.h"
#include "bda/executers/LayoutBulkExecuter.h"
#include "bda/table/BulkTable.h"
#include "bda/tests/support/BulkMessages.h"

#include "cma/jobs/ModelValues.h"
#include "cma/messages/MessageModel.h"
#include "cma/messages/MessageModelInterface.h"
#include "cma/messages/MessageReceiver.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/tests/support/ContentJobsFixture.h"
#include "cma/tests/support/MidiDecoderCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace bda_test {

// A bridge that keeps every message with its port; each is also queued for the outside MIDI
// decoder.
class RecordingBulkBridge : public BDA_vst_rack_qx::BulkDumpBridge {
public:
    struct Sent {
        Bytes message;
        BDA_vst_rack_qx::DevicePortNum port;
    };
    using BulkDumpBridge::BulkDumpBridge;

    void sendBulkDumpFromBDA(const std::uint8_t* bytes, std::uint32_t length,
                             BDA_vst_rack_qx::DevicePortNum port) override {
        sent.push_back({Bytes(bytes, bytes + length), port});
        krqx::test::recordForDecoder(bytes, length);
    }
    std::vector<Bytes> messages() const {
        std::vector<Bytes> out;
        for (const Sent& s : sent) {
            out.push_back(s.message);
        }
        return out;
    }

    std::vector<Sent> sent;
};

// Hears every id posted on the bulk dump's message model.
class PostedIds : public CMA_vst_rack_qx::MessageReceiver {
public:
    explicit PostedIds(EvtSrv_vst_rack_qx::EventPortManager* manager)
        : MessageReceiver(manager, CMA_vst_rack_qx::BDA_vst_rack_qx::ModelName) {}
    void updateMessageId(unsigned short id) override { ids.push_back(id); }
    std::vector<unsigned short> take() {
        std::vector<unsigned short> out;
        out.swap(ids);
        return out;
    }

    std::vector<unsigned short> ids;
};

// The whole model assistant with a real content server (see ContentJobsTest), the bulk dump
// assistant over its job tools with a recording bridge, and the bulk dump's message model served
// for the test to hear.
class BulkDumpTest : public cma_test::ContentJobsTest {
protected:
    static constexpr unsigned int DeviceNumberIndex = 43;
    static constexpr unsigned int BulkReceiveSwitchIndex = 42;

    BulkDumpTest()
        : messageModel(manager.get(), CMA_vst_rack_qx::BDA_vst_rack_qx::ModelName, true),
          posted(manager.get()),
          bda(std::make_unique<BDA_vst_rack_qx::BulkDumpAssistant>(manager.get(), &jobReceivers,
                                                                   &assistant->getBulkReceiver(),
                                                                   &tools(), &work(), false)),
          bdaBridge(bda.get()) {}
    ~BulkDumpTest() override { bda.reset(); }

    BDA_vst_rack_qx::BulkMsgType receive(const Bytes& message,
                                         BDA_vst_rack_qx::DevicePortNum port = 0) {
        return bda->receiveBulkDump(message.data(), static_cast<std::uint32_t>(message.size()),
                                    port);
    }
    void setSystem(unsigned int index, unsigned char value) {
        system().system().param8.set(value, index, false);
    }
    std::vector<Bytes> sentMessages() { return bdaBridge.messages(); }

    // The block of the table at the address (whichever holder has it).
    BDA_vst_rack_qx::BulkBlock& blockAt(std::uint8_t high, std::uint8_t mid, std::uint8_t low) {
        BDA_vst_rack_qx::BulkTable& table = *bda->getBulkTable();
        for (unsigned int h = 0; h < BDA_vst_rack_qx::BulkTable::Holder_Count; ++h) {
            const auto holder = static_cast<BDA_vst_rack_qx::BulkTable::Holder>(h);
            if (auto* block = table.getBulkBlockFromHolder(holder, {high, mid, low})) {
                return *block;
            }
        }
        ADD_FAILURE() << "no block at " << int(high) << " " << int(mid) << " " << int(low);
        static BDA_vst_rack_qx::DummyBulkBlock none;
        return none;
    }
    // The blocks work on the live models from now on (as a run for what is being edited does).
    void onLiveModels() {
        bda->getExecuterCreator()
            ->executer(BDA_vst_rack_qx::ExecuterSlot_Header)
            ->setServerModel(true);
    }
    // The one message a block builds (empty on a failure) and its result.
    BDA_vst_rack_qx::BDAErr dumpBlock(BDA_vst_rack_qx::BulkBlock& block, Bytes& message) {
        BDA_vst_rack_qx::BulkDumpMessages messages;
        const BDA_vst_rack_qx::BDAErr result = block.getBulkDumpMessage(messages);
        message = messages.empty() ? Bytes{} : messages.front();
        return result;
    }
    Bytes dataOfBlock(BDA_vst_rack_qx::BulkBlock& block) {
        Bytes message;
        EXPECT_FALSE(BDA_vst_rack_qx::BDAErrChecker::isError(dumpBlock(block, message)));
        return message.empty() ? Bytes{} : dataOf(message);
    }
    BDA_vst_rack_qx::BDAErr receiveBlock(BDA_vst_rack_qx::BulkBlock& block, const Bytes& data) {
        return block.setBulkDumpMessage(data.data(), static_cast<std::uint32_t>(data.size()));
    }
    // The layout a block's executer walks.
    static const BDA_vst_rack_qx::BlockLayout& layoutOf(const BDA_vst_rack_qx::BulkBlock& block) {
        auto* executer =
            dynamic_cast<const BDA_vst_rack_qx::LayoutBulkExecuter*>(block.getExecuter());
        EXPECT_NE(executer, nullptr);
        return executer->getLayout();
    }
    // The live models a block reads, its type index naming its part, element or tuning.
    BDA_vst_rack_qx::BlockScope liveScope(const BDA_vst_rack_qx::BulkBlock& block) {
        BDA_vst_rack_qx::BlockScope scope;
        scope.tools = &tools();
        scope.type = block.getBulkBlockType();
        scope.index = block.getBulkBlockTypeIndex();
        scope.voice = &voice(0);
        scope.multi = &multi();
        scope.arpeggio = &arpeggio();
        scope.system = &system();
        return scope;
    }

    std::vector<CMA_vst_rack_qx::JobReceiver*> jobReceivers;
    CMA_vst_rack_qx::MessageModelInterface messageModel;
    PostedIds posted;
    std::unique_ptr<BDA_vst_rack_qx::BulkDumpAssistant> bda;
    RecordingBulkBridge bdaBridge;
};

} // namespace bda_test
