#pragma once

#include "addons/mainEditor/editors/base/CElementEditor.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"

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
    // Shows the page in the window's edit area.
    void showPage() {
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
