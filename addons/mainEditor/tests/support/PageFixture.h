#pragma once

#include "addons/mainEditor/editors/base/CElementEditor.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "console/tests/support/SettingsPrefs.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <QEvent>

#include <gtest/gtest.h>

#include <memory>

// An element page that counts what the base does to it: suspensions, restarts, paints.
class CountingPage : public CElementEditor {
public:
    using CEditor::updateMode;
    using CElementEditor::CElementEditor;
    int suspended = 0;
    int restarted = 0;
    int paints = 0;

protected:
    void suspendUpdate() override {
        ++suspended;
        CElementEditor::suspendUpdate();
    }
    void restartUpdate() override {
        ++restarted;
        CElementEditor::restartUpdate();
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return CElementEditor::event(e);
    }
};

// A page of the main editor window, 515 by 540, over the served parameter model of the device
// memory API, whose MIDI output is recorded. On the offscreen platform.
class PageFixture : public ::testing::Test {
protected:
    PageFixture() {
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        page->resize(515, 540);
    }
    ~PageFixture() override {
        page.reset();
        window.reset();
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
        api->Release();
        server->release();
    }
    void setMode(int mode) {
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kMode, 0, mode, ~0u,
                              IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    // Shows the page in the window's edit area, on the edit screen.
    void showPage() {
        window->setEditScreenVisible(true);
        window->show();
        window->edit(page.get());
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    console_test::SettingsPrefs prefs;
    console_test::RecordingMemAPI* api = new console_test::RecordingMemAPI;
    std::unique_ptr<MainEditorIEditorExtensions_vst_rack_qx> window =
        std::make_unique<MainEditorIEditorExtensions_vst_rack_qx>();
    std::unique_ptr<CountingPage> page = std::make_unique<CountingPage>(window.get());
};
