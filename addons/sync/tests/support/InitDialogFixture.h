#pragma once

#include "addons/sync/init/EditorSelection.h"
#include "addons/sync/init/InitMixing.h"
#include "addons/sync/init/InitPart.h"
#include "addons/sync/tests/support/ShortcutKeys.h"
#include "addons/sync/tests/support/SyncHostFixture.h"

namespace sync_test {

using console_test::Bytes;
using namespace EditorValues;

using InitMixingWindow = SyncInitIEditorExtensions<::InitMixing>;
using InitPartWindow = SyncInitIEditorExtensions<::InitPart>;

// The host with the main editor's selection set as its mixer would set it.
class InitDialogFixture : public SyncHostFixture {
protected:
    // tab: 0 the part mixer, else the audio-input mixer; partBar: a part strip is selected.
    void select(int tab, bool partBar, int part) {
        setEditorValue(kEditorState, EditorSelection::kSelectTab, tab);
        setEditorValue(kEditorState, EditorSelection::kSelectPartBar, partBar ? 1 : 0);
        setEditorValue(kEditorState, kSelectPart, part);
    }
    template <class Window> Window* opened(int index) {
        QWidget* window = nullptr;
        ui->CS_isEditorOpened(kSyncAddOnId, index, &window);
        return dynamic_cast<Window*>(window);
    }
    InitMixingWindow* openMixing() {
        return dynamic_cast<InitMixingWindow*>(open(kSyncAddOnId, 1));
    }
    InitPartWindow* openPart() { return dynamic_cast<InitPartWindow*>(open(kSyncAddOnId, 2)); }
    // The bulk dumps among the messages the instrument got.
    std::vector<Bytes> bulkDumps() {
        std::vector<Bytes> dumps;
        for (const Bytes& m : instrument.messages())
            if (m.size() >= 12 && m[0] == 0xF0 && (m[2] & 0xF0) == 0x00 && m[4] == 0x03)
                dumps.push_back(m);
        return dumps;
    }
};

} // namespace sync_test
