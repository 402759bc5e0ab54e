#pragma once

#include "console/maps/EditorValues.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "console/tests/support/SettingsPrefs.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

// The device memory API over the served parameter model, online and in step with an instrument
// whose MIDI output is recorded, as the main editor's pages find it; in a real Qt application.
// Api is the recording memory API or one derived from it.
template <class Api = console_test::RecordingMemAPI> struct EditorSessionOf {
    EditorSessionOf() {
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
    }
    ~EditorSessionOf() {
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
        api->Release();
        server->release();
    }
    EditorSessionOf(const EditorSessionOf&) = delete;
    EditorSessionOf& operator=(const EditorSessionOf&) = delete;

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&application);
    console_test::SettingsPrefs prefs;
    Api* api = new Api;
};

using EditorSession = EditorSessionOf<>;
