#pragma once

#include "cma/send/addresses/SX.h"
#include "cma/tests/support/ParameterChangeMessage.h"
#include "console/maps/EditorValues.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "console/tests/support/SettingsPrefs.h"
#include "genericeditor/IEditorExtensions_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/tests/support/Pictures.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace sliders_test {

// A form that stands for an editor window: the controls hand it the focus after a wheel turn.
class EditorWindow : public QWidget, public IEditorExtensions_vst_rack_qx {
public:
    using QWidget::QWidget;
    void ppd_save(QVariant*) override {}
    void ppd_load(const QVariant*) override {}
    void EX_postInitialize(IMemAPI*) override {}
    HRESULT EX_execute() override { return E_NOTIMPL; }
    HRESULT EX_module(IGenericEditorPluginInterface**) override { return E_FAIL; }
};

// Controls on an editor window bound by the device memory API to a part, as an editor page binds
// them: what they write is recorded as the instrument's bytes, and the instrument's changes
// arrive through the memory API's receive path. The editor's preferences (the slider mode among
// them) are the host's, kept in a private settings file.
class DeviceFormFixture : public ::testing::Test {
protected:
    static constexpr short kPart = 3;
    static constexpr int kPrefSliderMode = 518;

    DeviceFormFixture() {
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        form.setGeometry(0, 0, 400, 320);
        form.setFocusPolicy(Qt::StrongFocus);
    }
    ~DeviceFormFixture() override {
        // The controls go first: a control that shows the information panel tells the memory
        // API when it goes.
        delete formWindow;
        api->Release();
        server->release();
    }
    template <class Control> Control* add(const QString& address, const QRect& geometry) {
        auto* control = new Control(&form);
        control->setGeometry(geometry);
        control->setNamedAddress(address);
        return control;
    }
    void bindToPart() {
        form.show();
        ASSERT_EQ(api->MAPI_assignServerPart(&form, kPart), S_OK);
        api->written.clear();
    }
    void setSliderMode(int mode) { prefs.setProperty(kPrefSliderMode, mode); }
    int value(short param) const {
        return api->MAPI_getIndParam(EditorValues::kMultiPartParam8, param, kPart, false, nullptr);
    }
    void setValue(short param, int v) {
        api->MAPI_setIndParam(EditorValues::kMultiPartParam8, param, kPart, v,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        api->written.clear();
    }
    // A parameter change of the part as the instrument sends it.
    static krqx::test::Bytes partChange(const unsigned char* address, int v) {
        return krqx::test::makerMessage(0x10, {address[0], static_cast<unsigned char>(kPart),
                                               address[2], static_cast<unsigned char>(v)});
    }
    void receive(const unsigned char* address, int v) {
        krqx::test::Bytes message = partChange(address, v);
        ASSERT_EQ(api->MAPI_receiveMIDI(static_cast<int>(message.size()), message.data()), S_OK);
    }
    // One tick of a running timer, without waiting for it.
    static void fire(QTimer* timer) {
        ASSERT_NE(timer, nullptr);
        ASSERT_TRUE(timer->isActive());
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    console_test::RecordingMemAPI* api = new console_test::RecordingMemAPI;
    console_test::SettingsPrefs prefs;
    EditorWindow* formWindow = new EditorWindow;
    EditorWindow& form = *formWindow;
};

inline const QString kVolumeAddress = QStringLiteral("FEkMultiPartParam8/kVolume");
inline constexpr short kVolume = 12;

} // namespace sliders_test
