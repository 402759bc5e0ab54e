#pragma once

#include "console/maps/EditorValues.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "console/tests/support/SettingsPrefs.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

// The device memory API over the served parameter model, online and in step with an instrument
// whose MIDI output is recorded, as the main editor's pages find it; in a real Qt application.
struct EditorSession {
    EditorSession() {
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
    }
    ~EditorSession() {
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
        api->Release();
        server->release();
    }
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&application);
    console_test::SettingsPrefs prefs;
    console_test::RecordingMemAPI* api = new console_test::RecordingMemAPI;
};
