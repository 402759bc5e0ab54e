#pragma once

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/CommandWindow.h"
#include "console/maps/EditorValues.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "console/tests/support/SettingsPrefs.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A mixer of the main window over the served parameter model of the device memory API, whose
// MIDI output is recorded. On the offscreen platform.
template <class Mixer> class MixerFixture : public ::testing::Test {
protected:
    MixerFixture() {
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        mixer->move(0, 21);
    }
    ~MixerFixture() override {
        mixer.reset();
        window.reset();
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
        api->Release();
        server->release();
    }
    void bindAndShow() {
        mixer->initialize(api);
        window->show();
        mixer->show();
        QCoreApplication::processEvents();
    }

    // The element and parameter of a named address, resolved by the memory API alone.
    struct Address {
        short element;
        short param;
        short channel;
    };
    Address address(const char* name) {
        QObject owner;
        CSimpleNotifier* notifier =
            CSimpleNotifier::Create(*api, &owner, QLatin1String(name), 0, nullptr);
        return {notifier->element(), notifier->param(), notifier->channel()};
    }
    int value(const char* name) {
        const Address a = address(name);
        return api->MAPI_getIndParam(a.element, a.param, a.channel, false, nullptr);
    }
    // A change of the model as the instrument's messages make it: views follow.
    void change(const char* name, int v) {
        const Address a = address(name);
        api->MAPI_setIndParam(a.element, a.param, a.channel, v, api->MAPI_dirtyAllFlags(nullptr),
                              IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    // The bytes the same edit sends when made through the memory API.
    std::vector<console_test::RecordingMemAPI::Bytes> bytesOf(const char* name, int v) {
        change(name, v > 0 ? v - 1 : v + 1);
        api->written.clear();
        change(name, v);
        auto bytes = api->written;
        return bytes;
    }

    // The last message sent is the one the same edit through the memory API sends.
    void expectSentAs(const char* name, int v) {
        ASSERT_FALSE(api->written.empty()) << name;
        const auto sent = api->written.back();
        EXPECT_EQ(value(name), v) << name;
        const auto same = bytesOf(name, v);
        ASSERT_FALSE(same.empty()) << name;
        EXPECT_EQ(same.back(), sent) << name;
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    console_test::SettingsPrefs prefs;
    console_test::RecordingMemAPI* api = new console_test::RecordingMemAPI;
    std::unique_ptr<CommandWindow> window = std::make_unique<CommandWindow>();
    std::unique_ptr<Mixer> mixer = std::make_unique<Mixer>(window.get(), window.get());
};
