#pragma once

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/CountingPage.h"
#include "addons/mainEditor/tests/support/EditorSession.h"

#include <gtest/gtest.h>

#include <memory>

// A page of the main editor window, 515 by 540, over the served parameter model of the device
// memory API, whose MIDI output is recorded. On the offscreen platform.
template <class Page> class PageFixtureOf : public ::testing::Test {
protected:
    PageFixtureOf() { page->resize(515, 540); }
    ~PageFixtureOf() override {
        page.reset();
        window.reset();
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

    EditorSession session;
    console_test::RecordingMemAPI* api = session.api;
    std::unique_ptr<MainEditorIEditorExtensions_vst_rack_qx> window =
        std::make_unique<MainEditorIEditorExtensions_vst_rack_qx>();
    std::unique_ptr<Page> page = std::make_unique<Page>(window.get());
};

using PageFixture = PageFixtureOf<CountingPage>;
