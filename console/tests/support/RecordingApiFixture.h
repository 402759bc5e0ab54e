#pragma once

#include "console/maps/EditorValues.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

namespace console_test {

// A device memory API in step with an instrument that is not there: what it would send is
// recorded. On the Qt thread of a real application, on the offscreen platform.
class RecordingApiFixture : public ::testing::Test {
protected:
    // A part's volume: a parameter the instrument is sent when it changes.
    static constexpr short kVolume = 12;

    RecordingApiFixture() {
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
    }
    ~RecordingApiFixture() override {
        api->Release();
        server->release();
    }

    int volume(short part) const {
        return api->MAPI_getIndParam(EditorValues::kMultiPartParam8, kVolume, part, false, nullptr);
    }
    void setVolume(short part, int value) {
        api->MAPI_setIndParam(EditorValues::kMultiPartParam8, kVolume, part, value, ~0u,
                              IMemAPI::kPostNotify);
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    RecordingMemAPI* api = new RecordingMemAPI;
};

} // namespace console_test
