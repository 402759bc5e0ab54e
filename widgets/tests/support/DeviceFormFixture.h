#pragma once

#include "cma/send/addresses/SX.h"
#include "cma/tests/support/ParameterChangeMessage.h"
#include "console/maps/EditorValues.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "console/tests/support/SettingsPrefs.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/tests/support/EditorWindow.h"

#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

// Controls on an editor window bound by the device memory API to a part, as an editor page binds
// them: what the memory API would send to the instrument is recorded, and the view preferences
// (knob, guide and inc/dec mode) are the tests' own. On the offscreen platform.
class DeviceFormFixture : public ::testing::Test {
protected:
    static constexpr short kPart = 3;
    static constexpr int kPrefKnobMode = 517;
    static constexpr int kPrefGuideMode = 520;
    static constexpr int kPrefIncDecMode = 540;

    DeviceFormFixture() {
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        form->setGeometry(0, 0, 400, 300);
        form->setFocusPolicy(Qt::StrongFocus);
        form->show();
    }
    ~DeviceFormFixture() override {
        form.reset();
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
        api->Release();
        server->release();
    }

    template <class Control> Control& add(const QString& address, const QRect& geometry) {
        auto* control = new Control(form.get());
        control->setGeometry(geometry);
        control->setNamedAddress(address);
        control->show();
        return *control;
    }
    // Binds every control of the form to the part and forgets what the binding sent.
    void bindToPart() {
        ASSERT_EQ(api->MAPI_assignServerPart(form.get(), kPart), S_OK);
        api->written.clear();
    }
    int value(const TMemProxy_vst_rack_qx& proxy) const {
        return api->MAPI_getIndParam(proxy.element(), proxy.param(), proxy.channel(), false,
                                     nullptr);
    }
    // Sets the parameter as the editor does and forgets what it sent.
    void setValue(const TMemProxy_vst_rack_qx& proxy, int v) {
        api->MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), v,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        api->written.clear();
    }
    void setPreference(int id, int v) { prefs.setProperty(id, v); }
    // A part parameter change as the instrument sends it.
    static krqx::test::Bytes partChange(const unsigned char* address, int v) {
        return krqx::test::makerMessage(0x10, {address[0], static_cast<unsigned char>(kPart),
                                               address[2], static_cast<unsigned char>(v)});
    }
    void receive(const krqx::test::Bytes& message) {
        ASSERT_EQ(api->MAPI_receiveMIDI(static_cast<int>(message.size()), message.data()), S_OK);
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    console_test::SettingsPrefs prefs;
    console_test::RecordingMemAPI* api = new console_test::RecordingMemAPI;
    std::unique_ptr<EditorWindow> form = std::make_unique<EditorWindow>();
};

inline const QString kVolume = QStringLiteral("FEkMultiPartParam8/kVolume");
inline const QString kPortamentoMode = QStringLiteral("FEkMultiPartParam8/kPortamentoMode");
inline const QString kWaveNumber = QStringLiteral("FCkVoiceElementParam16/kWaveNumber");
