#pragma once

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/CountingPage.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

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
    // Sets the parameter a bound control or notifier follows, as the instrument would.
    void setParameter(const TMemProxy_vst_rack_qx& proxy, int value) {
        api->MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    // The page's own notifier on a named address.
    CSimpleNotifier* notifier(const char* address) {
        for (CSimpleNotifier* n : page->template findChildren<CSimpleNotifier*>())
            if (n->namedAddress() == QLatin1String(address))
                return n;
        ADD_FAILURE() << "no notifier on " << address;
        return nullptr;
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
