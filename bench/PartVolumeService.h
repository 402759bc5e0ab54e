#pragma once

#include "bench/ConsumingBridge.h"
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModelServer.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/tests/support/EventPortEnvironment.h"
#include "modelservice/tests/support/TestModelService.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"
#include "testsupport/QtTestApplication.h"

namespace krqx::bench {

// The served models of the model assistant in multi mode with the model service over the
// sixteen part volumes ("FEkMultiPartParam8/kVolume"), on the Qt thread of a real application;
// what leaves for the instrument ends in a bridge that counts it.
class PartVolumeService {
public:
    static constexpr short kMultiPart = 10;
    static constexpr short kVolume = 11; // the part's "Volume", its index in the part's block
    static constexpr int kParts = 16;

    PartVolumeService() {
        assistant.getGeneralStateTool()->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
        api->start([this](ModelServiceIMemAPI_vst_rack_qx& memApi) {
            for (short c = 0; c < kParts; ++c)
                memApi.addAssistantMap(QStringLiteral("kMultiPartParam8"),
                                       QStringLiteral("kVolume"), kMultiPart, kVolume, c, &part(c),
                                       kVolume);
        });
        // The delivery thread, made once, serves every later delivery.
        api->MAPI_memApiTaskObject(nullptr);
    }
    ~PartVolumeService() {
        api->terminate();
        api->Release();
        server->release();
    }
    PartVolumeService(const PartVolumeService&) = delete;
    PartVolumeService& operator=(const PartVolumeService&) = delete;

    CMA_vst_rack_qx::ModelParams<unsigned char>& part(int p) {
        return assistant.getCoreModel()->multi()->part(static_cast<unsigned int>(p))->param8;
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    cma_test::InProcessPorts environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    ConsumingBridge bridge;
    CMA_vst_rack_qx::Assistant assistant{
        &manager,
        CMA_vst_rack_qx::CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true},
        &bridge};
    TestModelService* api = new TestModelService;
};

} // namespace krqx::bench
