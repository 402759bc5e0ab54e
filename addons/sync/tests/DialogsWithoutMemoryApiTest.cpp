// The dialogs handed no device memory API (another kind of API, or none): opening shows them
// as built, their Enter action closes them without touching anything, and drum keys sound
// nothing.
#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/sync/init/InitMixing.h"
#include "addons/sync/init/InitPart.h"
#include "addons/sync/vsti/SetupVSTi.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/popups/CVPopup.h"

#include <gtest/gtest.h>

namespace {

template <class Dialog> void opensAndClosesWithoutAnApi(const QString& templateLabels) {
    SyncInitIEditorExtensions<Dialog> dialog(nullptr, nullptr);
    dialog.EX_postInitialize(nullptr);
    dialog.show();
    if constexpr (std::is_same_v<Dialog, InitMixing>)
        EXPECT_EQ(dialog.lstTemplate->labels(), templateLabels);
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(DialogsWithoutMemoryApi, OpenAsBuiltAndCloseOnEnterDoingNothing) {
    testApplication();
    {
        SCOPED_TRACE("mixing");
        opensAndClosesWithoutAnApi<InitMixing>(QStringLiteral("Normal;GM"));
    }
    {
        SCOPED_TRACE("part voice");
        opensAndClosesWithoutAnApi<InitPart>(QString());
    }
    {
        SCOPED_TRACE("VSTi setup");
        opensAndClosesWithoutAnApi<SetupVSTi>(QString());
    }
}

TEST(DialogsWithoutMemoryApi, DrumKeysSoundNothing) {
    testApplication();
    SyncInitIEditorExtensions<InitPart> dialog(nullptr, nullptr);
    dialog.EX_postInitialize(nullptr);
    dialog.keyboardOn(36, 64);
    EXPECT_FALSE(dialog.sounding());
    dialog.keyboardOff(36, 64);
    EXPECT_FALSE(dialog.sounding());
}

} // namespace
