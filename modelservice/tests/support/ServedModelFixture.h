#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModelServer.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelQuickSetupNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/tests/support/CoreModelFixture.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"
#include "memapi/tests/support/TestView.h"
#include "modelservice/tests/support/TestModelService.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

// The vocabulary the tests register, in the device memory API's notation: block names, the
// element numbers they stand for, and parameter numbers equal to the model's parameter indexes.
namespace Words {
constexpr short kEditorState = 0; // inside values: "kEditorState"
constexpr short kMode = 0;        // 0 to 5, default 0, named
constexpr short kAnyChannel = 1;  // 0 to 127 on channel -1
constexpr short kMultiPart = 10;  // "kMultiPartParam8", channels 0 to 15
constexpr short kVolume = 11;
constexpr short kPan = 12;
constexpr short kDetune = 13;
constexpr short kNoteShift = 17;
constexpr short kOutputSelect = 23;    // listed values, exchanged as list positions
constexpr short kMultiCommonName = 11; // "kMultiCommonName"
constexpr short kName = 0;
constexpr short kQuickSetup = 12; // "kSystemQuickSetupParam8", channels 0 to 2
constexpr short kMidiSync = 0;
constexpr short kNameWords = 14; // inside values "kNameWords": four characters each, 0 to 3
constexpr int kPartCount = 16;
struct PartParam {
    short param;
    const char* name;
};
inline constexpr PartParam kPartParams[] = {{kVolume, "kVolume"},
                                            {kPan, "kPan"},
                                            {kDetune, "kDetune"},
                                            {kNoteShift, "kNoteShift"},
                                            {kOutputSelect, "kOutputSelect"}};
constexpr int kQuickSetupCount = 3;

inline std::string modeName(int mode) {
    return "mode " + std::to_string(mode);
}
} // namespace Words

// The served model set of the model assistant, its bridge recording what leaves for the
// instrument, and the model service over it with the vocabulary of Words, started with its Qt
// object and an application server for the calls posted to the Qt thread.
class ServedModelFixture : public ::testing::Test {
protected:
    ServedModelFixture() {
        assistant->getGeneralStateTool()->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
        bridge.clear();
    }
    void SetUp() override {
        api->start([this](auto& memApi) { registerWords(memApi); }, withQtObject);
    }
    void TearDown() override {
        views.clear();
        api->terminate();
        api->Release();
        server->release();
    }

    CMA_vst_rack_qx::MultiParameterModel& multi() { return *assistant->getCoreModel()->multi(); }
    CMA_vst_rack_qx::SystemParameterModel& system() { return *assistant->getCoreModel()->system(); }
    CMA_vst_rack_qx::ModelParams<unsigned char>& part(int p) {
        return multi().part(static_cast<unsigned int>(p))->param8;
    }
    int modelValue(int p, short param) {
        return cma_test::valueOf(part(p), static_cast<unsigned int>(param));
    }

    // A view bound by its named address to channel.
    TestView& bind(const QString& name, int channel) {
        views.push_back(std::make_unique<TestView>(nullptr, -1, -1, -1));
        TestView& view = *views.back();
        view.setNamedAddress(name);
        api->MAPI_assignServer(&view, channel);
        return view;
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    cma_test::InProcessPorts environment;
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_rack_qx::EventPortManager>();
    krqx::test::RecordingSendMessageBridge bridge;
    std::unique_ptr<CMA_vst_rack_qx::Assistant> assistant =
        std::make_unique<CMA_vst_rack_qx::Assistant>(manager.get(),
                                                     cma_test::servedCoreModelSpec(true), &bridge);
    TestModelService* api = new TestModelService;
    std::vector<std::unique_ptr<TestView>> views;
    // Whether the model service gets its Qt object when it starts.
    bool withQtObject = true;

private:
    void registerWords(ModelServiceIMemAPI_vst_rack_qx& memApi) {
        using namespace Words;
        for (const PartParam& p : kPartParams)
            for (short c = 0; c < kPartCount; ++c)
                memApi.addAssistantMap(QStringLiteral("kMultiPartParam8"),
                                       QString::fromLatin1(p.name), kMultiPart, p.param, c,
                                       &part(c), p.param);
        for (short c = 0; c < kPartCount; ++c)
            memApi.addIndexUsedMap(kMultiPart, kOutputSelect, c);
        memApi.addAssistantMap(QStringLiteral("kMultiCommonName"), QStringLiteral("kName"),
                               kMultiCommonName, kName, 0, &multi().common.name, 0);
        for (short c = 0; c < kQuickSetupCount; ++c)
            memApi.addAssistantMap(QStringLiteral("kSystemQuickSetupParam8"),
                                   QStringLiteral("kMidiSync"), kQuickSetup, kMidiSync, c,
                                   &system().quickSetup(static_cast<unsigned int>(c))->param8,
                                   kMidiSync);
        memApi.addInsideValMap(QStringLiteral("kEditorState"), QStringLiteral("kMode"),
                               kEditorState, kMode, 0, 0, 5, 0);
        memApi.addInsideValNameMap(kEditorState, kMode, &modeName);
        memApi.addInsideValMap(QStringLiteral("kEditorState"), QStringLiteral("kAnyChannel"),
                               kEditorState, kAnyChannel, -1, 0, 127, 0);
        for (short w = 0; w < 4; ++w)
            memApi.addInsideValMap(QStringLiteral("kNameWords"), QStringLiteral("kWord%1").arg(w),
                                   kNameWords, w, 0, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max(), 0);
    }
};
