// The multi-common effect editor in the window's edit area over the served parameter model:
// the sixteen parts' insertion switches, the chorus and reverb pages it switches between, and
// the switch row that only the multi mode shows.
#include "addons/mainEditor/editors/multicommon/MultiCommonEffect.h"
#include "addons/mainEditor/editors/effect/EffectParamPages.h"
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "widgets/buttons/COnOffButton.h"

#include <QTest>

namespace {

class MultiCommonEffectTest : public PageFixtureOf<MultiCommonEffect> {
protected:
    MultiCommonEffectTest() {
        page->initialize(api);
        showPage();
    }
    int switchOf(short part) const {
        return api->MAPI_getIndParam(EditorValues::kMultiPartParam8, EditorValues::kInsertionSwitch,
                                     part, false, nullptr);
    }
    COnOffButton* insertionSwitch(int n) const {
        return page->findChild<COnOffButton*>(QStringLiteral("insertionEffectSw%1").arg(n));
    }
};

TEST_F(MultiCommonEffectTest, EachInsertionSwitchIsItsOwnPartsSwitch) {
    EXPECT_FALSE(page->insertionEffectSwBackground->isHidden());
    for (int n : {1, 2, 9, 16}) {
        SCOPED_TRACE(n);
        COnOffButton* button = insertionSwitch(n);
        ASSERT_NE(button, nullptr);
        const short part = static_cast<short>(n - 1);
        const short neighbour = static_cast<short>(n == 16 ? 14 : n);
        const int before = switchOf(part);
        const int other = switchOf(neighbour);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(14, 5));
        EXPECT_NE(switchOf(part), before);
        EXPECT_EQ(switchOf(neighbour), other);
    }
}

TEST_F(MultiCommonEffectTest, SelectingShowsTheChorusOrTheReverbPage) {
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->chorusPage());
    EXPECT_EQ(page->selectChorus->currentImage(), 1);
    EXPECT_EQ(page->effectConnection()->type(), EffectConnection::TypeMultiCommon);
    const struct {
        EffectSuperClass::EffectSelect select;
        QWidget* shown;
        int chorusImage;
        int reverbImage;
    } steps[] = {
        {EffectSuperClass::EffectReverb, page->reverbPage(), 0, 1},
        {EffectSuperClass::EffectReverb, page->reverbPage(), 0, 1},
        // An insertion only changes the stored selection.
        {EffectSuperClass::EffectInsertionA, page->reverbPage(), 0, 1},
        {EffectSuperClass::EffectChorus, page->chorusPage(), 1, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.select));
        page->effectSelect(s.select);
        QCoreApplication::processEvents();
        EXPECT_EQ(page->selection(), s.select);
        EXPECT_EQ(page->stackEffectParam->currentWidget(), s.shown);
        EXPECT_FALSE(page->stackEffectParam->isHidden());
        EXPECT_EQ(page->selectChorus->currentImage(), s.chorusImage);
        EXPECT_EQ(page->selectReverb->currentImage(), s.reverbImage);
    }
}

TEST_F(MultiCommonEffectTest, VoiceModeHidesTheSwitchRowAndThePartChangesNothing) {
    setMode(0);
    EXPECT_TRUE(page->insertionEffectSwBackground->isHidden());
    setMode(1);
    EXPECT_FALSE(page->insertionEffectSwBackground->isHidden());
    const QString address = page->chorusPage()->effectDialParam[0]->namedAddress();
    page->setPart(5);
    EXPECT_EQ(page->chorusPage()->effectDialParam[0]->namedAddress(), address);
    EXPECT_EQ(page->effectConnection()->part(), 0);
    // The part's own sends and insertion block are not the multi's.
    EXPECT_TRUE(page->insertionEffectSwCurrent->isHidden());
    EXPECT_TRUE(page->dialChorusSend->isHidden());
    EXPECT_EQ(page->dialInsChorusSend, nullptr);
    EXPECT_EQ(page->drumEffectBackground, nullptr);
}

TEST_F(MultiCommonEffectTest, TheCurrentPartsSwitchKeepsItsOwnHandling) {
    COnOffButton* current = page->insertionEffectSwCurrent;
    api->written.clear();
    current->setChecked(!current->isChecked());
    EXPECT_FALSE(api->written.empty());
}

} // namespace
