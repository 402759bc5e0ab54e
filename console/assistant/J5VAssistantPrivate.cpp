#include "console/assistant/J5VAssistantPrivate.h"

#include "console/assistant/CJ5VJobAssistant.h"
#include "console/storage/CJ5VStorageAssistant.h"

#include "appcs/station/StationServer.h"
#include "cma/assistant/Assistant.h"
#include "console/midi/CEditorSendMessage_vst_rack_qx.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <cstdlib>

namespace {

// The event-port system tests these names for presence only: set, they leave the direct
// in-process transport as the only one, so the editor opens no FIFO, socket or thread transport.
constexpr const char* kStoppedTransports[] = {"EVTSRV_STOP_FIFO", "EVTSRV_STOP_SOCKET",
                                              "EVTSRV_STOP_THREAD"};

// The station server's user table sizes, in its constructor's order.
constexpr unsigned int kMultiTemplates = 128;
constexpr unsigned int kMasters = 0;
constexpr unsigned int kPerformances = 0;
constexpr unsigned int kWaveforms = 1;
constexpr unsigned int kArpeggios = 0;
constexpr unsigned int kPatterns = 0;
constexpr unsigned int kSongs = 0;

} // namespace

const CMA_vst_rack_qx::CoreModelSpec& J5VAssistantPrivate::consoleModelSpec() {
    static const CMA_vst_rack_qx::CoreModelSpec spec{
        {16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true};
    return spec;
}

J5VAssistantPrivate::J5VAssistantPrivate(J5VAssistant_vst_rack_qx* assistant,
                                         ModelServiceIMemAPI_vst_rack_qx* api,
                                         const char* presetFolder, const char* userFolder)
    : owner(assistant) {
    auto* bridge = new CEditorSendMessage_vst_rack_qx(api);
    for (const char* name : kStoppedTransports)
        setenv(name, "0", 0);
    manager = std::make_unique<EvtSrv_vst_rack_qx::EventPortManager>();
    manager->lock();
    stationServer = std::make_unique<ContSrv_vst_rack_qx::StationServer>(
        manager.get(), kMultiTemplates, kMasters, kPerformances, kWaveforms, kArpeggios, kPatterns,
        kSongs, presetFolder, userFolder, true, false);
    // The model assistant owns the bridge and deletes it with itself.
    modelAssistant = std::make_unique<CMA_vst_rack_qx::Assistant>(manager.get(), consoleModelSpec(),
                                                                  bridge, nullptr, true);
    work = modelAssistant->getWork();
    jobs = std::make_unique<CJ5VJobAssistant>(modelAssistant.get(), manager.get());
    storage =
        std::make_unique<CJ5VStorageAssistant>(stationServer.get(), modelAssistant.get(), api);
    manager->unlock();
}

J5VAssistantPrivate::~J5VAssistantPrivate() {
    storage.reset();
    jobs.reset();
    work = nullptr;
    modelAssistant.reset();
    // The station server lets its save/load thread finish first; a queued job takes the
    // manager's mutex, so it is not held here.
    stationServer.reset();
    manager.reset();
}
