// The synchronisation dialog after a new document, as File > New asks for it: offline no
// window comes up that could start nothing; once the instrument answers it opens.
#include "addons/sync/tests/support/SyncDialogFixture.h"

#include <gtest/gtest.h>

using namespace sync_test;
using namespace EditorValues;

namespace {

using SyncDialogOffline = SyncDialogFixture;

TEST_F(SyncDialogOffline, ANewDocumentOpensTheDialogOnlyWhileTheInstrumentAnswers) {
    ASSERT_EQ(editorValue(kEditorState, kOnline), kOnlineNone);
    // The ports the fixture set up may have asked for a run already.
    QCoreApplication::processEvents();
    if (SyncWindow* opened = syncWindow())
        closeAndDelete(opened);
    ASSERT_EQ(syncWindow(), nullptr);
    EXPECT_GE(api->qself()->DSL_newSession(), 0);
    EXPECT_EQ(syncWindow(), nullptr);

    setEditorValue(kEditorState, kOnline, kOnlineAnswers);
    EXPECT_GE(api->qself()->DSL_newSession(), 0);
    SyncWindow* dialog = syncWindow();
    ASSERT_NE(dialog, nullptr);
    closeAndDelete(dialog);
}

} // namespace
