// Hands arbitrary data to the multi and system blocks, as the blocks of one received multi run:
// a header opens the run on a temporary model, then the input is cut into blocks. Each block is
// two bytes (which block, how many data bytes) followed by its data, copied into an exactly sized
// block, so that reading past it is caught. The live models are set back to their start images
// after each input.
//
// Checked on the way: a refused block changes neither the run's models nor the live system
// settings; a taken one, dumped again, is its block's length in 7-bit bytes.
#include "bda/assistant/BulkDumpAssistant.h"
#include "bda/table/BulkTable.h"
#include "fuzz/BulkDumpFuzz.h"
#include "fuzz/CoreModelStartState.h"

#include "cma/assistant/Assistant.h"
#include "cma/jobs/JobTools.h"
#include "cma/model/CoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/send/SendMessageBridge.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace CMA_vst_rack_qx;
using namespace BDA_vst_rack_qx;

using krqx::fuzz::check;

struct Served : krqx::fuzz::ServedBulkDump {
    std::vector<BulkBlock*> blocks;
    std::vector<std::uint8_t> before;
    std::vector<std::uint8_t> after;
    BulkDumpMessages messages;
    krqx::fuzz::ModelStartState start{
        [this] { return krqx::fuzz::liveModels(*assistant.getCoreModel()); }};

    Served() : ServedBulkDump(false) {
        BulkTable& table = *bda.getBulkTable();
        for (BulkTable::Holder holder : {BulkTable::Holder_Multi, BulkTable::Holder_System}) {
            for (const BulkBlock& block : table.holder(holder)) {
                blocks.push_back(table.getBulkBlockFromHolder(holder, block));
            }
        }
        assistant.getGeneralStateTool()->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    }
    // The memory of the run's multi and arpeggio models and the live system model.
    void copyModels(std::vector<std::uint8_t>& out) {
        JobTools& tools = *assistant.getJobTools();
        TemporaryCoreModel* run = bda.getCurrentTemporaryModel();
        out.clear();
        for (ModelSrv_vst_rack_qx::ModelPart* part :
             {static_cast<ModelSrv_vst_rack_qx::ModelPart*>(tools.getTemporaryMultiModel(run)),
              static_cast<ModelSrv_vst_rack_qx::ModelPart*>(tools.getTemporaryArpeggioModel(run)),
              static_cast<ModelSrv_vst_rack_qx::ModelPart*>(tools.systemModel())}) {
            const auto* bytes = static_cast<const std::uint8_t*>(
                part->getMemory(ModelSrv_vst_rack_qx::ModelPartIndex_All));
            out.insert(out.end(), bytes,
                       bytes + part->getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All));
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Served* served = new Served;
    BulkTable& table = *served->bda.getBulkTable();
    served->bda.init();
    BulkBlock* header = table.getBulkBlockForBulkDump({0x0E, 0x5F, 0x00});
    check(header != nullptr);
    check(header->setBulkDumpMessage(nullptr, 0) == BDAErrChecker::SUCCESS);
    std::size_t at = 0;
    while (at + 2 <= size) {
        BulkBlock& block = *served->blocks[data[at] % served->blocks.size()];
        const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
        auto bytes = std::make_unique<std::uint8_t[]>(length);
        std::memcpy(bytes.get(), data + at + 2, length);
        at += 2 + length;

        served->copyModels(served->before);
        const BDAErr result =
            block.setBulkDumpMessage(bytes.get(), static_cast<std::uint32_t>(length));
        served->copyModels(served->after);
        if (BDAErrChecker::isError(result)) {
            check(served->after == served->before);
            continue;
        }
        check(block.getBulkDumpMessage(served->messages) == result);
        check(served->messages.size() == 1);
        const BulkDumpMessage& message = served->messages.front();
        check(message.size() == length + 12);
        for (std::size_t i = 1; i + 1 < message.size(); ++i) {
            check(message[i] < 0x80);
        }
    }
    served->start.restore();
    return 0;
}
