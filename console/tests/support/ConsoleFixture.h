#pragma once

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VFactory.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/tests/support/EditedParameters.h"
#include "memapi/IMemAPI.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace console_test {

using namespace EditorValues;

// A device memory API as the factory makes one for each editor instance.
inline J5VIMemAPI_vst_rack_qx* makeDeviceMemApi() {
    J5VFactory* factory = MemAPI_Factory();
    void* object = nullptr;
    factory->QueryInterface(kIMemAPIInterfaceID, &object);
    factory->Release();
    return dynamic_cast<J5VIMemAPI_vst_rack_qx*>(static_cast<IMemAPI*>(object));
}

// A device memory API as the editor host gets it: from the process's factory, on the Qt thread
// of a real application with its application server, on the offscreen platform.
class ConsoleFixture : public ::testing::Test {
protected:
    ConsoleFixture() : api(makeDeviceMemApi()) { EXPECT_NE(api, nullptr); }
    // An object made as the factory makes it, of a class that stands in for parts of it; made
    // once the application and its server exist.
    explicit ConsoleFixture(const std::function<J5VIMemAPI_vst_rack_qx*()>& make) { api = make(); }
    ~ConsoleFixture() override {
        if (api)
            api->Release();
        server->release();
    }

    J5VAssistant_vst_rack_qx& assistant() { return *api->MAPI_getJ5VAssistant(); }
    J5VQObject& qself() { return *api->qself(); }
    int editorValue(short element, short param, short channel = 0) const {
        return api->MAPI_getIndParam(element, param, channel, false, nullptr);
    }
    void setEditorValue(short element, short param, int value, short channel = 0) {
        api->MAPI_setIndParam(element, param, channel, value, ~0u, IMemAPI::kPostNotify);
    }
    // The musician's own document opened: every piece of the global settings and of the current
    // voice or multi changed from the editor's initial data (a document of the initial data holds
    // nothing of the musician's), saved and opened again.
    void openOwnDocument() {
        const auto nudge = [&](short element, short param, short channel) {
            const int was = editorValue(element, param, channel);
            setEditorValue(element, param, was == 40 ? 41 : 40, channel);
        };
        using namespace editedParams;
        nudge(kSystemParam8, kMasterVolume, 0);
        nudge(kSystemParam8, kArp1to5SelectControlNumber, 0);
        for (short tuning = 0; tuning < 8; ++tuning)
            nudge(static_cast<short>(kSystemMicroTuningParam8 + tuning), kMicroTuningC, 0);
        if (api->isVoiceMode()) {
            nudge(kVoiceCommonParam8, kVoicePan, 0);
        } else {
            nudge(kMultiReverb, kReverbReturn, 0);
            for (short part = 0; part < 16; ++part)
                nudge(kMultiPartParam8, kPartPan, part);
        }
        ASSERT_TRUE(openDocument(saveDocument()));
    }
    // The editor's document as the editor writes it now, and a document opened.
    QByteArray saveDocument() {
        QByteArray bytes;
        EXPECT_TRUE(api->getJ5VEditorFileData(bytes));
        return bytes;
    }
    bool openDocument(const QByteArray& document) {
        QByteArray bytes = document;
        return api->setJ5VEditorFileData(bytes);
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    J5VIMemAPI_vst_rack_qx* api = nullptr;
};

} // namespace console_test
