// Typed entry on a bound text slider: a number picks the value whose display text shows the
// nearest number, a text the value whose display text equals it; a change from the instrument
// closes an open entry without taking its text; typed text that matches nothing sends nothing.
#include "widgets/tests/support/DeviceFormFixture.h"
#include "widgets/text/CTextSlider.h"

#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
namespace SX = CMA_vst_rack_qx::SX;

// Display texts of a volume in hundreds, from 1000 on in thousands with a "k".
bool hundreds(QString& text, int v) {
    text = v < 10 ? QString::number(v * 100) : QStringLiteral("%1k").arg(v / 10.0);
    return true;
}

// Display texts of a volume as names that differ in case and punctuation.
bool names(QString& text, int v) {
    text = QStringLiteral("Lv-%1").arg(v);
    return true;
}

class TextSliderEntryTest : public DeviceFormFixture {
protected:
    void SetUp() override {
        s = &add<CTextSlider>(kVolume, QRect(20, 20, 41, 13));
        s->setEditable(true);
        bindToPart();
        setValue(*s, 0);
    }
    QLineEdit* box() const { return s->findChild<QLineEdit*>(); }
    void typeInto(const QString& text) {
        QTest::mouseDClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(20, 6));
        ASSERT_TRUE(s->isEditing());
        ASSERT_NE(box(), nullptr);
        box()->setText(text);
    }

    CTextSlider* s = nullptr;
};

TEST_F(TextSliderEntryTest, ATypedNumberPicksTheValueShowingTheNearestNumber) {
    s->setLookupFunc(hundreds);
    s->setConvertK(true);
    EXPECT_EQ(s->editValue(15), 1500.0);
    struct Case {
        QString typed;
        int value;
    } cases[] = {
        {QStringLiteral("1500"), 15}, {QStringLiteral("420"), 4}, {QStringLiteral("90000"), 127}};
    for (const Case& c : cases) {
        typeInto(c.typed);
        s->acceptEditing();
        EXPECT_FALSE(s->isEditing());
        EXPECT_EQ(value(*s), c.value) << c.typed.toStdString();
    }
    EXPECT_THAT(api->written,
                ElementsAre(partChange(SX::MLT::MP_VOLUME, 15), partChange(SX::MLT::MP_VOLUME, 4),
                            partChange(SX::MLT::MP_VOLUME, 127)));
}

TEST_F(TextSliderEntryTest, ATypedTextPicksTheValueWhoseTextIsEqualAfterRemovalAndCaseFolding) {
    s->setLookupFunc(names);
    s->setEditType(CTextSlider::editString);
    s->setEvaluateRemove(QStringLiteral("[- ]"));
    s->setCaseSensitivity(Qt::CaseInsensitive);
    typeInto(QStringLiteral("lv 42")); // the box takes five characters
    s->acceptEditing();
    EXPECT_EQ(value(*s), 42);
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, 42)));
}

TEST_F(TextSliderEntryTest, TypedTextThatMatchesNoValueChangesAndSendsNothing) {
    s->setLookupFunc(names);
    s->setEditType(CTextSlider::editString);
    typeInto(QStringLiteral("loud"));
    s->acceptEditing();
    EXPECT_FALSE(s->isEditing());
    EXPECT_EQ(value(*s), 0);
    EXPECT_TRUE(api->written.empty());
}

TEST_F(TextSliderEntryTest, AnEntryIsOneUndoStep) {
    api->MAPI_flushUndoBuffers();
    typeInto(QStringLiteral("77"));
    s->acceptEditing();
    ASSERT_EQ(value(*s), 77);
    api->written.clear();
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(value(*s), 0);
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, 0)));
}

TEST_F(TextSliderEntryTest, AChangeFromTheInstrumentClosesTheEntryWithoutTakingItsText) {
    typeInto(QStringLiteral("55"));
    receive(partChange(SX::MLT::MP_VOLUME, 99));
    ASSERT_TRUE(runEventsUntil([&] { return s->value() == 99; }));
    EXPECT_FALSE(s->isEditing());
    EXPECT_TRUE(box()->isHidden());
    s->acceptEditing(); // nothing is open any more
    EXPECT_EQ(value(*s), 99);
    EXPECT_TRUE(api->written.empty());
}

} // namespace
