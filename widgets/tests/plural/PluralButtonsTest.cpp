// A row of eight switches, one per part's portamento, bound by the device memory API: presses
// toggle, drags paint what they cross (filling what a fast movement skipped) and exactly the
// switches that change reach the instrument. Unbound, the row is a plain array of toggles.
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/tests/sliders/DeviceFormFixture.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace sliders_test;
using ::testing::ElementsAreArray;
namespace SX = CMA_vst_rack_qx::SX;

// The direct reads and writes below use this parameter index with the part number as the second
// coordinate, and parts run from 0 to 7 in button order.
constexpr short kPortamentoSwitch = 21;
constexpr int kButtons = 8;

// The order of this semicolon-separated list is what ties button k to part k. The part number is
// padded to two decimal digits, so k = 3 gives "03kMultiPartParam8/kPortamentoSwitch".
QString partAddresses() {
    QStringList parts;
    for (int k = 0; k < kButtons; ++k)
        parts << QStringLiteral("%1kMultiPartParam8/kPortamentoSwitch").arg(k, 2, 10, QChar('0'));
    return parts.join(QLatin1Char(';'));
}

// Builds the message that one switch change must send: the part number replaces the middle address
// byte, while the first and last bytes come from the parameter's address table.
krqx::test::Bytes switchChange(int part, int v) {
    const unsigned char* a = SX::MLT::MP_PORTAMENTO_SWITCH;
    return krqx::test::makerMessage(
        0x10, {a[0], static_cast<unsigned char>(part), a[2], static_cast<unsigned char>(v)});
}

class PluralButtonsTest : public DeviceFormFixture {
protected:
    void SetUp() override {
        row = new CPluralButtons(&form);
        row->setGeometry(10, 10, 170, 20);
        row->buttonImage = pictures::artwork(":/img/mixer/kolq_nsw_mute.png");
        row->subImages = 2;
        row->buttonCount = kButtons;
        // The picture, sub-image count and button count above are plain assignments, so this call
        // comes after them; the layout test below reads its new rectangles right after the same
        // call.
        row->setButtonInterval(20); // 15-pixel buttons at x = 20k
        row->setNamedAddress(partAddresses());
    }
    // Binding comes first so that the row is listening when the zeros are posted. The record of
    // sent messages is cleared last, so a test sees only what its own actions send.
    void bindWithAllOff() {
        bindToPart();
        for (int k = 0; k < kButtons; ++k)
            api->MAPI_setIndParam(EditorValues::kMultiPartParam8, kPortamentoSwitch, k, 0, ~0u,
                                  IMemAPI::kPostNotify);
        api->written.clear();
    }
    // Reads the parameter from the device memory, not from the widget, so a check on it shows that
    // a click got through the binding.
    int state(int part) const {
        return api->MAPI_getIndParam(EditorValues::kMultiPartParam8, kPortamentoSwitch, part, false,
                                     nullptr);
    }
    std::vector<int> states() const {
        std::vector<int> s;
        for (int k = 0; k < kButtons; ++k)
            s.push_back(state(k));
        return s;
    }
    // The middle of button k, before the pointer correction.
    static QPoint on(int k) { return QPoint(20 * k + 8, 10); }

    CPluralButtons* row = nullptr;
};

TEST_F(PluralButtonsTest, AFastDragFromButton2To6SwitchesThemAllOnAndSendsExactlyThat) {
    bindWithAllOff();
    ASSERT_TRUE(row->connected);
    QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, on(2));
    // A single move event jumps from button 2 to button 6. Buttons 3 to 5 never see the pointer,
    // so they change only if the row fills the gap. The messages are compared in order and in
    // full, so an extra or repeated one fails too.
    QTest::mouseMove(row, on(6));
    QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, on(6));
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 0}));
    std::vector<krqx::test::Bytes> expected;
    for (int k = 2; k <= 6; ++k)
        expected.push_back(switchChange(k, 1));
    EXPECT_THAT(api->written, ElementsAreArray(expected));
}

TEST_F(PluralButtonsTest, ADragFromAnOnButtonSwitchesOffWhatItCrossesAndPastTheLastKeepsIt) {
    bindWithAllOff();
    row->setAllButtonOn(true);
    EXPECT_EQ(states(), std::vector<int>(kButtons, 1));
    QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, on(5));
    // x = 300 is beyond the row's 170-pixel width and its last button, which starts at 140. The
    // press turned button 5 off, so 6 and 7 must follow it to off, while 0 to 4 stay on.
    QTest::mouseMove(row, QPoint(300, 10));
    QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
    EXPECT_EQ(states(), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0}));
    // The instrument's change shows on the row.
    receive(SX::MLT::MP_PORTAMENTO_SWITCH, 1);
    EXPECT_TRUE(row->isOn(kPart));
    EXPECT_TRUE(row->isOn(4));
    EXPECT_FALSE(row->isOn(6));
}

// Button 0 ends at x = 14 and button 1 starts at 20, so the press hits neither. The later move
// over button 4 must then paint nothing, although the mouse button is held.
TEST_F(PluralButtonsTest, APressOutsideTheButtonsStartsNoDrag) {
    bindWithAllOff();
    QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(18, 10)); // between 0 and 1
    QTest::mouseMove(row, on(4));
    QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, on(4));
    EXPECT_EQ(states(), std::vector<int>(kButtons, 0));
    EXPECT_FALSE(row->dragging());
}

TEST_F(PluralButtonsTest, TheCellsAndTheSpacingFollowTheImageAndTheInterval) {
    QPixmap three(10, 30);
    {
        QPainter p(&three);
        p.fillRect(0, 0, 10, 10, Qt::red);
        p.fillRect(0, 10, 10, 10, Qt::green);
        p.fillRect(0, 20, 10, 10, Qt::blue);
    }
    row->buttonImage = three;
    row->subImages = 3;
    row->vertical = true;
    row->setButtonInterval(2);
    // In a vertical row the interval is a gap added to the cell height: 30 / 3 + 2 = 12. The
    // horizontal case below takes the interval as the whole distance between left edges, 12 for a
    // 10-pixel picture.
    EXPECT_EQ(row->buttonRect(1).top() - row->buttonRect(0).top(), 12);
    EXPECT_TRUE(row->buttonRect(kButtons).isNull()); // laid out afresh, not appended
    row->setOn(true, 1);
    // Off shows the first sub-image and on shows the last, index 2 of three. With a single
    // sub-image both states have to use index 0, as checked further down.
    EXPECT_EQ(row->imageIndex(0), 0);
    EXPECT_EQ(row->imageIndex(1), 2);
    row->setGeometry(0, 0, 10, 100);
    const QImage shown = pictures::rendered(*row);
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::red));
    // Cell 1 covers y 12 to 21, so y = 17 samples its middle.
    EXPECT_EQ(shown.pixelColor(5, 17), QColor(Qt::blue));

    row->subImages = 1;
    row->vertical = false;
    row->setButtonInterval(12);
    row->setOn(true, 0);
    EXPECT_EQ(row->imageIndex(0), 0);
    EXPECT_EQ(row->buttonRect(1).left() - row->buttonRect(0).left(), 12);
}

TEST_F(PluralButtonsTest, UnboundSetOnReportsEachChangedButtonOnce) {
    QSignalSpy changed(row, &CPluralButtons::onOffChanged);
    row->setOn(true, 3);
    row->setOn(true, 3);
    row->setOn(true, kButtons); // outside the row: ignored
    EXPECT_EQ(changed.count(), 1);
    row->setAllButtonOn(true);
    // Button 3 is already on, so switching all on reports only the other seven, for a total of
    // eight. Repeating the call adds nothing.
    EXPECT_EQ(changed.count(), 1 + kButtons - 1);
    row->setAllButtonOn(true);
    EXPECT_EQ(changed.count(), kButtons);
}

TEST_F(PluralButtonsTest, ReplacedNotifiersAreDeleted) {
    row->setNamedAddress(QStringLiteral("00kMultiPartParam8/kPortamentoSwitch;"
                                        "01kMultiPartParam8/kPortamentoSwitch"));
    // No event loop runs between the new address list and this count, so the earlier notifiers
    // must be gone at once; a deferred deletion would still be counted here.
    EXPECT_EQ(row->findChildren<CSimpleNotifier_vst_rack_qx*>().size(), 2);
    bindWithAllOff();
    QSignalSpy changed(row, &CPluralButtons::onOffChanged);
    api->MAPI_setIndParam(EditorValues::kMultiPartParam8, kPortamentoSwitch, 5, 1, ~0u,
                          IMemAPI::kPostNotify);
    EXPECT_EQ(changed.count(), 0); // part 5 is no longer the row's
}

} // namespace
