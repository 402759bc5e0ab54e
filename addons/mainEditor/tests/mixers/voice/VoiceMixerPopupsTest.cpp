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

TEST_F(VoiceMixerPopupsTest, TheCategoryTypesOpenTheirRowsBesideTheirCategories) {
    for (CVPopup* popup : {mixer->chorusType, mixer->masterEffectTypeL}) {
        SCOPED_TRACE(popup->objectName().toStdString());
        CVPopupPrivatePopup_vst_rack_qx* list = open(popup);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->isVisible());
        // Seventeen rows, eight above the current one, or as many as the list has names.
        const int items = static_cast<int>(list->itemTexts().size());
        const int rows = std::min(17, items);
        const int step = list->rowRect(1).top() - list->rowRect(0).top();
        EXPECT_EQ(list->rowsAbove() + list->rowsBelow() + 1, rows);
        EXPECT_EQ(list->geometry(),
                  QRect(popup->mapToGlobal(QPoint(-59, -118 + (8 - list->rowsAbove()) * step)),
                        QSize(186, 249 - (17 - rows) * step)));
        EXPECT_EQ(list->lastDrawnRow() - list->firstDrawnRow() + 1, rows);
        EXPECT_FALSE(list->categoryTexts().isEmpty());
        // The category column, 38 wide, lies left of the types.
        EXPECT_EQ(list->categoryRect().width(), 38);
        EXPECT_LT(list->categoryRect().right(), list->rowRect(list->firstDrawnRow()).left());
        list->hide();
    }
}

TEST_F(VoiceMixerPopupsTest, TheReverbTypesOpenTheirOwnList) {
    CVPopup* popup = mixer->reverbType;
    CVPopupPrivatePopup_vst_rack_qx* list = open(popup);
    ASSERT_NE(list, nullptr);
    // The window of thirteen rows (101 by 173, six above the current one and six below) holds
    // the ten reverb types alone, the current one (the second) over the popup: one row above
    // it and eight below, three rows fewer in all.
    ASSERT_EQ(popup->property("popupItems").toInt(), 13);
    ASSERT_EQ(list->itemTexts().size(), 10);
    ASSERT_EQ(popup->value(), 1);
    const int step = list->rowRect(1).top() - list->rowRect(0).top();
    EXPECT_EQ(list->geometry(),
              QRect(popup->mapToGlobal(QPoint(-2, -78 + 5 * step)), QSize(101, 173 - 3 * step)));
    EXPECT_EQ(list->rowsAbove(), 1);
    EXPECT_EQ(list->rowsBelow(), 8);
    EXPECT_TRUE(list->categoryTexts().isEmpty());
    list->hide();
}

} // namespace
