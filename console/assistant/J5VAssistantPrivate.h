#pragma once

#include <memory>

class CJ5VJobAssistant;
class CJ5VStorageAssistant;
class J5VAssistant_vst_rack_qx;
class ModelServiceIMemAPI_vst_rack_qx;
namespace CMA_vst_rack_qx {
class Assistant;
struct CoreModelSpec;
} // namespace CMA_vst_rack_qx
namespace ContSrv_vst_rack_qx {
class StationServer;
class Work;
} // namespace ContSrv_vst_rack_qx
namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

// The service libraries of one editor instance, running in the editor's process: the event-port
// manager (direct in-process transport only), the station server over the instance's preset
// and user template folders, and the model assistant with the parameter models, its content
// client and the console's send bridge.
class J5VAssistantPrivate {
public:
    // The model set the console runs: 16 parts with 2 audio-input parts and 2 insertion blocks,
    // 16 voices of 73 elements, one waveform, a system with 2 audio-input parts, 8 micro-tuning
    // tables and 3 quick setups, served in this process.
    static const CMA_vst_rack_qx::CoreModelSpec& consoleModelSpec();

    // Starts everything; the event-port manager's mutex is held while the servers make their
    // ports, so that no event is dispatched before all exist.
    J5VAssistantPrivate(J5VAssistant_vst_rack_qx* owner, ModelServiceIMemAPI_vst_rack_qx* api,
                        const char* presetFolder, const char* userFolder);
    // The model assistant (with its content client and the send bridge), the station server,
    // then the event-port manager.
    ~J5VAssistantPrivate();
    J5VAssistantPrivate(const J5VAssistantPrivate&) = delete;
    J5VAssistantPrivate& operator=(const J5VAssistantPrivate&) = delete;

    J5VAssistant_vst_rack_qx* owner;
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager;
    std::unique_ptr<ContSrv_vst_rack_qx::StationServer> stationServer;
    std::unique_ptr<CMA_vst_rack_qx::Assistant> modelAssistant;
    // The model assistant's content client; it goes with the model assistant.
    ContSrv_vst_rack_qx::Work* work = nullptr;
    // Jobs over the model assistant; they go before it.
    std::unique_ptr<CJ5VJobAssistant> jobs;
    // The editor's files and imports over the station server and the model assistant.
    std::unique_ptr<CJ5VStorageAssistant> storage;
};
