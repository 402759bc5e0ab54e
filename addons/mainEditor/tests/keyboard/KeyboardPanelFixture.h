/*
 * Gives each test an editor session, a window and a Keyboard panel initialised with the session's
 * memory API, plus helpers that write and read parameters by number or by named address. Writes
 * ask for a posted notification, so set() runs the pending Qt events before it returns and a test
 * can check the panel straight away. MIDI output collects in api->written until notes() takes it.
 */
#pragma once

#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

// A keyboard panel of its own beside a window that is not bound, over the device memory API of
// the served parameter model with its MIDI output recorded; on the offscreen platform.
class KeyboardPanelFixture : public ::testing::Test {
protected:
    using Bytes = console_test::RecordingMemAPI::Bytes;

    KeyboardPanelFixture() {
        panel = std::make_unique<Keyboard>(nullptr, window.get());
        panel->initialize(api);
        QCoreApplication::processEvents();
    }
    // The panel was built with the window's raw pointer, so it goes first, and both go while the
    // session and its api still exist.
    ~KeyboardPanelFixture() override {
        panel.reset();
        window.reset();
    }
    // The (element, param) of a named address.
    static std::pair<short, short> address(IMemAPI& memory, const char* name) {
        IMemAPI::TCompleteAddress parsed{};
        const QString text = QLatin1String(name);
        if (memory.MAPI_parse(parsed, &text) != S_OK || parsed.count < 1) {
            ADD_FAILURE() << "no address " << name;
            return {0, 0};
        }
        const std::pair<short, short> found{parsed.entries[0].element, parsed.entries[0].param};
        // The parsed entries are an array that the caller frees, so the pair is copied out
        // beforehand.
        delete[] parsed.entries;
        return found;
    }
    void set(short element, short param, int channel, int value) {
        api->MAPI_setIndParam(element, param, static_cast<short>(channel), value, ~0u,
                              IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    void set(const char* name, int channel, int value) {
        const auto [element, param] = address(*api, name);
        set(element, param, channel, value);
    }
    int get(const char* name, int channel) const {
        const auto [element, param] = address(*api, name);
        return api->MAPI_getIndParam(element, param, static_cast<short>(channel), false, nullptr);
    }
    void setOnline(int state) { set(EditorValues::kEditorState, EditorValues::kOnline, 0, state); }
    void setDrumVoice(int part, bool drum) { set("00kVoiceCommon/kType", part, drum ? 1 : 0); }
    // The notes written since the last call.
    std::vector<Bytes> notes() {
        // The mask keeps status bytes 0x80 to 0x9F, note-off and note-on on all 16 channels: 0x92
        // & 0xE0 is 0x80, while 0xB0 gives 0xA0 and is dropped.
        std::vector<Bytes> found;
        for (const Bytes& message : api->written)
            if (message.size() == 3 && (message[0] & 0xE0) == 0x80)
                found.push_back(message);
        // Other messages are discarded as well, so a call whose result is ignored gives a test an
        // empty record.
        api->written.clear();
        return found;
    }

    EditorSession session;
    console_test::RecordingMemAPI* api = session.api;
    std::unique_ptr<MainEditorIEditorExtensions_vst_rack_qx> window =
        std::make_unique<MainEditorIEditorExtensions_vst_rack_qx>();
    std::unique_ptr<Keyboard> panel;
};
