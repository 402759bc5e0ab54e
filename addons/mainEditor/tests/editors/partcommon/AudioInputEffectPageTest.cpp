// The audio-input effect page bound to an audio-input part: the output select decides the dry
// level and the sends, chorus and reverb switch the parameter page, a selection it has no page
// for changes nothing shown, the sends write the audio input's own parameters, and nothing of a
// voice part's insertion or drum-key controls is left.
#include "addons/mainEditor/editors/effect/EffectParamPages.h"
#include "addons/mainEditor/editors/partcommon/ADhBusEffect.h"
#include "addons/mainEditor/editors/partcommon/EffectOutput.h"
#include "addons/mainEditor/tests/support/PartPageFixture.h"

#include <QTest>

namespace {

class AudioInputEffectPageTest : public PartPageFixtureOf<ADhBusEffect> {
protected:
    static constexpr int kInput = 1;
    std::vector<QWidget*> dependents() const {
        return {page->outputBlock()->dialDryLevel,
                page->outputBlock()->textDryLevel,
                page->dialChorusSend,
                page->textChorusSend,
                page->dialReverbSend,
                page->textReverbSend};
    }
    std::vector<int> images() const {
        return {page->selectChorus->currentImage(), page->selectReverb->currentImage()};
    }
};

TEST_F(AudioInputEffectPageTest, OnlyTheMainOutputUsesTheDryLevelAndTheSends) {
    bind(kInput);
    for (int output : {0, 3, 12, 0}) {
        SCOPED_TRACE(output);
        setParameter(*page->outputBlock()->outputSelect, output);
        for (QWidget* w : dependents())
            EXPECT_EQ(!w->isHidden(), output == 0) << w->objectName().toStdString();
        EXPECT_FALSE(page->outputBlock()->monoStereo->isHidden());
    }
}

TEST_F(AudioInputEffectPageTest, ChorusAndReverbSwitchThePageAndOtherSelectionsChangeNothing) {
    bind(kInput);
    EXPECT_EQ(page->selection(), EffectSuperClass::EffectChorus);
    EXPECT_EQ(images(), std::vector<int>({1, 0}));
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->chorusPage());
    page->effectSelect(EffectSuperClass::EffectReverb);
    EXPECT_EQ(images(), std::vector<int>({0, 1}));
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->reverbPage());
    for (auto select : {EffectSuperClass::EffectInsertionA, EffectSuperClass::EffectInsertionB}) {
        page->effectSelect(select);
        EXPECT_EQ(page->selection(), select);
        EXPECT_EQ(images(), std::vector<int>({0, 1}));
        EXPECT_EQ(page->stackEffectParam->currentWidget(), page->reverbPage());
    }
    page->effectSelect(EffectSuperClass::EffectChorus);
    EXPECT_EQ(images(), std::vector<int>({1, 0}));
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->chorusPage());
}

TEST_F(AudioInputEffectPageTest, TheSendsWriteTheAudioInputsOwnParameters) {
    bind(kInput);
    showPage();
    setParameter(*page->outputBlock()->outputSelect, 0);
    EXPECT_EQ(page->dialChorusSend->namedAddress(),
              QStringLiteral("FEkMultiAudioInputPartParam8/kChorusSend"));
    EXPECT_EQ(page->textReverbSend->namedAddress(),
              QStringLiteral("FEkMultiAudioInputPartParam8/kReverbSend"));
    EXPECT_EQ(page->dialChorusSend->channel(), kInput);
    setParameter(*page->dialChorusSend, 40);
    const QPoint centre = page->dialChorusSend->rect().center();
    QTest::mousePress(page->dialChorusSend, Qt::LeftButton, Qt::NoModifier, centre);
    for (int dy = 4; dy <= 40; dy += 4)
        QTest::mouseMove(page->dialChorusSend, centre - QPoint(0, dy));
    QTest::mouseRelease(page->dialChorusSend, Qt::LeftButton, Qt::NoModifier,
                        centre - QPoint(0, 40));
    QCoreApplication::processEvents();
    EXPECT_GT(parameter(*page->dialChorusSend), 40);
    EXPECT_EQ(page->effectConnection()->type(), EffectConnection::TypeHBusInput);
}

TEST_F(AudioInputEffectPageTest, NoVoicePartControlIsLeftAndTheModeSwapsTheBackground) {
    EXPECT_EQ(page->drumEffectBackground, nullptr);
    EXPECT_EQ(page->insertionEffectSwBackground, nullptr);
    EXPECT_EQ(page->dialInsChorusSend, nullptr);
    EXPECT_EQ(page->insertionEffectSwCurrent, nullptr);
    EXPECT_EQ(page->insertionEffectSw16, nullptr);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("insertionEffectSw3")), nullptr);
    bind(kInput);
    setMode(0);
    EXPECT_EQ(page->backgroundPixmap().toImage(),
              QPixmap(QStringLiteral(":/img/editor/kolq_bak_voi_ad.png")).toImage());
    setMode(1);
    EXPECT_EQ(page->backgroundPixmap().toImage(),
              QPixmap(QStringLiteral(":/img/editor/kolq_bak_ad.png")).toImage());
    EXPECT_STREQ(page->metaObject()->className(), "ADhBusEffect");
}

} // namespace
