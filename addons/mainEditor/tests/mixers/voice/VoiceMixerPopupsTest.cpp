// The effect-type popups of the large voice mixer open their lists as the voice-mode forms lay
// them out: the category types in a list of seventeen rows, 186 by 249, over the strip with a
// category column beside the types; the reverb types in a list of their own, 101 by 173.
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/tests/support/MixerFixture.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/popups/CVPopupPrivatePopup.h"

namespace {

class VoiceMixerPopupsTest : public MixerFixture<MixerVoiceL> {
protected:
    void SetUp() override {
        for (short state : {EditorValues::kModeOnHardwareSide, EditorValues::kMode})
            api->MAPI_setIndParam(EditorValues::kEditorState, state, 0, 0, ~0u,
                                  IMemAPI::kPostNotify);
        // Far enough from the screen's edges that no list is moved onto the screen.
        window->move(200, 300);
        bindAndShow();
    }
    // The popup's list, opened as a click on its value opens it.
    static CVPopupPrivatePopup_vst_rack_qx* open(CVPopup* popup) {
        QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, QPoint(20, 8));
        QCoreApplication::processEvents();
        return popup->listWindow();
    }
};

TEST_F(VoiceMixerPopupsTest, TheCategoryTypesOpenSeventeenRowsBesideTheirCategories) {
    for (CVPopup* popup : {mixer->chorusType, mixer->masterEffectTypeL}) {
        SCOPED_TRACE(popup->objectName().toStdString());
        CVPopupPrivatePopup_vst_rack_qx* list = open(popup);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->isVisible());
        EXPECT_EQ(list->geometry(), QRect(popup->mapToGlobal(QPoint(-59, -118)), QSize(186, 249)));
        const int items = static_cast<int>(list->itemTexts().size());
        EXPECT_EQ(list->lastDrawnRow() - list->firstDrawnRow() + 1, std::min(17, items));
        EXPECT_FALSE(list->categoryTexts().isEmpty());
        // The category column, 38 wide, lies left of the types.
        EXPECT_EQ(list->categoryRect().width(), 38);
        EXPECT_LT(list->categoryRect().right(), list->rowRect(list->firstDrawnRow()).left());
        list->hide();
    }
}

TEST_F(VoiceMixerPopupsTest, TheReverbTypesOpenTheirOwnList) {
    CVPopupPrivatePopup_vst_rack_qx* list = open(mixer->reverbType);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->geometry(),
              QRect(mixer->reverbType->mapToGlobal(QPoint(-2, -78)), QSize(101, 173)));
    EXPECT_TRUE(list->categoryTexts().isEmpty());
    list->hide();
}

} // namespace
