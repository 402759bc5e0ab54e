/*
 * Builds a complete editor side on a temporary folder, fills its store with contents that depend
 * on a seed, and reads them back for comparison. The constructor starts the server first, then the
 * assistant, the bulk dump assistant and its bridge, each of the last two built on the one before.
 * Both fill methods go through one temporary model: initialise it, change a few values, store it
 * under a number, and repeat. content() reads the store through the same job tools, so two worlds
 * can be compared content by content.
 */
#include "bda/tests/support/InstrumentWorld.h"

#include "cma/jobs/JobTools.h"
#include "cma/model/CoreModelSpec.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentInfo.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdlib.h>

namespace bda_test {

using namespace ContSrv_vst_rack_qx;
using CMA_vst_rack_qx::JOB::Result_Done;

namespace {

// Sizes the server's multi table and bounds the loop of fillEveryBank, so the two stay in step.
constexpr unsigned int Multis = 128;

// The buffer starts out zeroed and its last byte is not written, so the text always ends in a
// zero; longer names are cut to 20 characters.
void name(ModelSrv_vst_rack_qx::ModelPart& leaf, const std::string& text) {
    char buffer[21] = {};
    std::strncpy(buffer, text.c_str(), sizeof buffer - 1);
    leaf.setToServer(buffer, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf.getRoot(), true);
}

} // namespace

namespace {
// The variables that keep event ports in process and make failed connections quick.
constexpr const char* PortStops[] = {"EVTSRV_STOP_THREAD", "EVTSRV_STOP_FIFO",
                                     "EVTSRV_STOP_SOCKET"};
} // namespace

// Runs before the manager and the server are made, because quick is the first member of
// InstrumentWorld. Moving it below them would let them start without these variables.
InstrumentWorld::QuickConnections::QuickConnections() {
    for (const char* stop : PortStops) {
        setenv(stop, "", 1);
    }
    setenv("EVTSRV_CONNECT_RETRY_TIMES", "1", 1);
    setenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME", "0", 1);
}

// Ports are made when a world starts: what comes after a world ends finds the process as it was.
InstrumentWorld::QuickConnections::~QuickConnections() {
    for (const char* stop : PortStops) {
        unsetenv(stop);
    }
    unsetenv("EVTSRV_CONNECT_RETRY_TIMES");
    unsetenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME");
}

InstrumentWorld::InstrumentWorld(unsigned int waveforms, unsigned int arpeggios) {
    // mkdtemp writes the unique name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char folder[] = "/tmp/krqx-instrument-XXXXXX";
    root = ::mkdtemp(folder) != nullptr ? folder : "/tmp";
    // The lock is held for the whole life of the world; the destructor gives it back.
    manager.lock();
    server = std::make_unique<Server>(&manager, Multis, 0u, 0u, waveforms, arpeggios, 0u, 0u,
                                      "/instrument-presets", root.c_str(), true);
    assistant = std::make_unique<CMA_vst_rack_qx::Assistant>(
        &manager,
        CMA_vst_rack_qx::CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true},
        &toneGenerator);
    // tools() and work() go through assistant, so it must exist by now.
    bda = std::make_unique<BDA_vst_rack_qx::BulkDumpAssistant>(
        &manager, &jobReceivers, &assistant->getBulkReceiver(), &tools(), &work(), true);
    bridge = std::make_unique<KeepingBridge>(bda.get());
}

// Takes things down from the users to the used: the bridge refers to bda, and bda to the
// assistant's tools. The folder goes last, once the server working in it is gone.
InstrumentWorld::~InstrumentWorld() {
    bridge.reset();
    bda.reset();
    assistant.reset();
    manager.unlock();
    server.reset();
    File::remove((root + "*").c_str());
    std::filesystem::remove_all(root);
}

BDA_vst_rack_qx::BulkMsgType InstrumentWorld::receive(const Message& message) {
    return bda->receiveBulkDump(message.data(), static_cast<std::uint32_t>(message.size()),
                                BDA_vst_rack_qx::DevicePort_Console);
}

void InstrumentWorld::fillContents(unsigned int seed) {
    CMA_vst_rack_qx::JobTools& jobs = tools();
    CMA_vst_rack_qx::TemporaryCoreModel* model = jobs.createTemporaryModel();
    // Each voice starts from a fresh initial voice in slot 0, so nothing of the one before is left
    // in it. The n values of the callers (0 to 5, 10 to 12, 20 to 23) keep the names apart.
    const auto storeVoice = [&](unsigned int number, bool normal, unsigned int n) {
        CMA_vst_rack_qx::VoiceParameterModel* voice =
            jobs.initTemporaryVoiceModel(model, 0, normal);
        // Stays within 20 to 119, which fits seven bits: seed 3 and n 2 give 25.
        voice->common.param8.set(static_cast<unsigned char>(20 + (seed + n) % 100), 23, true);
        name(voice->common.name, "Voice " + std::to_string(seed) + "." + std::to_string(n));
        jobs.storeVoiceFromTemporaryModel(model, number, 0);
    };
    for (unsigned int n = 0; n < 6; ++n) {
        // Spreads six voices over three banks, two in each. With seed 1, n = 4 goes to 0x3F0900 +
        // 1 + 28 = 0x3F091D. A seed up to 92 keeps them all inside their banks of 128.
        storeVoice(0x3F0800 + ((n % 3) << 8) + seed + n * 7, true, n);
    }
    for (unsigned int n = 0; n < 3; ++n) {
        // The drum bank has 32 places and the last voice is at seed + 10, so the seed can be 21 at
        // most.
        storeVoice(0x3F2800 + seed + n * 5, false, 10 + n);
    }
    for (unsigned int n = 0; n < 4; ++n) {
        storeVoice(work().getMixingVoiceNumber(ContType_MultiTemplate, seed + n, n * 3), true,
                   20 + n);
    }
    jobs.initTemporaryArpeggioModel(model);
    for (unsigned int n = 0; n < 3; ++n) {
        CMA_vst_rack_qx::MultiParameterModel* multi = jobs.initTemporaryMultiModel(model);
        multi->common.param8.set(static_cast<unsigned char>(1 + n), 26, true);
        name(multi->common.name, "Multi " + std::to_string(seed) + "." + std::to_string(n));
        // Uses the multis seed, seed + 11 and seed + 22, which must stay below 128.
        jobs.storeMultiFromTemporaryModel(model, ContType_MultiTemplate, seed + n * 11, 16);
    }
    jobs.destroyTemporaryModel(model);
    // The system settings as the system store writes them.
    jobs.systemModel()->system().param8.set(static_cast<unsigned char>(60 + seed), 0, false);
    // The setting was changed in the live system model just before, and that model is what gets
    // serialised into the content here.
    jobs.useContentData(ContType_System, 0, OpenMode_Write, [&](Data& data) {
        jobs.serializeDataFromSystemNode(&data);
        return Result_Done;
    });
    // The first two are voices stored above; the third is a number this method stores no voice
    // under, so a favourite flag is also set on a slot left as it was.
    for (unsigned int number : {0x3F0800u + seed, 0x3F2800u + seed, 0x3F0000u + seed * 3}) {
        work().setContentFavoriteFlag(ContType_Voice, number, 1u, true);
    }
}

void InstrumentWorld::fillEveryBank(unsigned int seed) {
    CMA_vst_rack_qx::JobTools& jobs = tools();
    CMA_vst_rack_qx::TemporaryCoreModel* model = jobs.createTemporaryModel();
    struct Bank {
        unsigned int first;
        unsigned int voices;
        bool normal;
    };
    // Three banks of 128 and one of 32 make 416 voices. The numbers within a bank follow on from
    // first.
    for (const Bank bank : {Bank{0x3F0800, 128, true}, Bank{0x3F0900, 128, true},
                            Bank{0x3F0A00, 128, true}, Bank{0x3F2800, 32, false}}) {
        for (unsigned int v = 0; v < bank.voices; ++v) {
            CMA_vst_rack_qx::VoiceParameterModel* voice =
                jobs.initTemporaryVoiceModel(model, 0, bank.normal);
            // Within a bank of 128 no two voices get the same value, so a voice that lands in the
            // wrong slot can be noticed.
            voice->common.param8.set(static_cast<unsigned char>((seed + v) % 128), 23, true);
            name(voice->common.name, "Bank voice " + std::to_string(v));
            jobs.storeVoiceFromTemporaryModel(model, bank.first + v, 0);
        }
    }
    jobs.initTemporaryArpeggioModel(model);
    for (unsigned int m = 0; m < Multis; ++m) {
        CMA_vst_rack_qx::MultiParameterModel* multi = jobs.initTemporaryMultiModel(model);
        name(multi->common.name, "Bank multi " + std::to_string(m + seed));
        jobs.storeMultiFromTemporaryModel(model, ContType_MultiTemplate, m, 16);
    }
    jobs.destroyTemporaryModel(model);
}

// No failure is reported: data stays empty if the read does not reach the lambda, and favorite
// stays 0 if the information cannot be had.
InstrumentWorld::Content InstrumentWorld::content(_ContType type, unsigned int number) {
    Content c;
    tools().useContentData(type, number, OpenMode_Read, [&](Data& data) {
        c.data.assign(data.getPayload(), data.getPayload() + data.getPayloadLength());
        return Result_Done;
    });
    work().getContentName(type, number, c.name);
    _ContentInfo info;
    if (work().getContentInformation(type, number, info) == ContSrvResult_Success) {
        c.favorite = info.favoriteFlag;
    }
    return c;
}

} // namespace bda_test
