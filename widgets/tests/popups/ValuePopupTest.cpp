// Value popups unbound and bound by the device memory API: names split into category and item,
// the range of the labels, the memory API's names for a range the labels do not cover, a click
// on a row that picks a value, Escape that writes back the value the list opened with, and
// openConfirm() from elsewhere.
#include "widgets/tests/support/ValuePopupFixture.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
namespace SX = CMA_vst_rack_qx::SX;

class ValuePopupTest : public ValuePopupFixture {};

TEST_F(ValuePopupTest, NamesSplitIntoCategoryAndItem) {
    CVPopup& p = popup(QString(), true);
    QSignalSpy categories(&p, &CVPopup::categoryChanged);
    struct Case {
        QString name;
        QString category;
        QString item;
    } cases[] = {{QStringLiteral("Rev:Hall"), QStringLiteral("Rev"), QStringLiteral("Hall")},
                 {QStringLiteral("A:B:C"), QStringLiteral("A"), QStringLiteral("B:C")},
                 {QStringLiteral("Plain"), QStringLiteral("kept"), QStringLiteral("Plain")}};
    for (const Case& c : cases) {
        QString category = QStringLiteral("kept");
        QString item;
        p.splitCategory(c.name, category, item);
        EXPECT_EQ(category, c.category) << c.name.toStdString();
        EXPECT_EQ(item, c.item) << c.name.toStdString();
    }

    p.setLabels(QStringLiteral("Rev:Hall;Rev:Room;Dly:Mono"));
    EXPECT_EQ(p.maximum(), 2);
    const char* shown[] = {"Hall", "Room", "Mono"};
    for (int v = 0; v < 3; ++v) {
        p.setValue(v);
        EXPECT_EQ(p.shownText(), QLatin1String(shown[v]));
    }
    CVPopupPrivatePopup_vst_rack_qx& list = open(p);
    EXPECT_EQ(list.itemTexts(), QStringList({"Hall", "Room", "Mono"}));
    EXPECT_EQ(list.categoryTexts(), QStringList({"Rev", "Dly"}));
    p.popupClose();
}

TEST_F(ValuePopupTest, EmptyLabelsGiveARangeOfOneValue) {
    CVPopup& p = popup(QString());
    p.setLabels(QStringLiteral("A;B;C"));
    EXPECT_EQ(p.maximum(), 2);
    p.setLabels(QString());
    EXPECT_EQ(p.minimum(), 0);
    EXPECT_EQ(p.maximum(), 0);
}

// The list form labels a popup as the text form does with the entries joined: the same text,
// range, shown name and list, an entry holding ";" becoming several and one empty entry none.
TEST_F(ValuePopupTest, AListOfLabelsLabelsAsItsJoinedTextDoes) {
    CVPopup& byList = popup(QString());
    CVPopup& byText = popup(QString());
    const QStringList lists[] = {{"Rev:Hall", "Rev:Room", "Dly:Mono"},
                                 {"! Main L", "Main R;1", "", "7"},
                                 {""},
                                 {},
                                 {"Only"}};
    for (const QStringList& entries : lists) {
        byList.setValue(1);
        byText.setValue(1);
        byList.setLabelList(entries);
        byText.setLabels(entries.join(QLatin1Char(';')));
        const std::string what = entries.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(byList.labels(), byText.labels()) << what;
        EXPECT_EQ(byList.maximum(), byText.maximum()) << what;
        EXPECT_EQ(byList.value(), byText.value()) << what;
        EXPECT_EQ(byList.shownText(), byText.shownText()) << what;
        if (byText.maximum() > 0) {
            EXPECT_EQ(open(byList).itemTexts(), open(byText).itemTexts()) << what;
            byList.popupClose();
            byText.popupClose();
        }
    }
}

TEST_F(ValuePopupTest, ABoundRangeWiderThanTheLabelsTakesTheMemoryApisNames) {
    CVPopup& p = popup(kVolume);
    p.setLabels(QStringLiteral("Rev:Hall;Rev:Room;Dly:Mono"));
    bindToPart();
    ASSERT_TRUE(p.connected);
    EXPECT_EQ(p.maximum(), 127);
    setValue(p, 5);
    QString expected;
    QPixmap unused;
    api->MAPI_getDisplayStringForValue(static_cast<short>(p.channel() + p.address.offset), 0,
                                       &expected, &unused, 5, 0, p.element(), p.param());
    EXPECT_EQ(p.shownText(), expected);
    CVPopupPrivatePopup_vst_rack_qx& list = open(p);
    ASSERT_EQ(list.itemTexts().size(), 128);
    EXPECT_EQ(list.itemTexts()[5], expected);
    p.popupClose();

    // Labels that cover the range name the values.
    CVPopup& mode = popup(kPortamentoMode);
    mode.setLabels(QStringLiteral("Fingered;Full"));
    bindToPart();
    setValue(mode, 1);
    EXPECT_EQ(mode.shownText(), QStringLiteral("Full"));
}

TEST_F(ValuePopupTest, TheInstrumentsChangeShowsItsNameWithoutAnEcho) {
    CVPopup& p = popup(kPortamentoMode);
    p.setLabels(QStringLiteral("Fingered;Full"));
    bindToPart();
    setValue(p, 0);
    QSignalSpy names(&p, &CVPopup::valueChanged);
    receive(partChange(SX::MLT::MP_PORTAMENTO_MODE, 1));
    ASSERT_TRUE(runEventsUntil([&] { return p.value() == 1; }));
    EXPECT_EQ(p.shownText(), QStringLiteral("Full"));
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last().first().toString(), QStringLiteral("Full"));
    EXPECT_EQ(p.spinPart()->value(), 1);
    EXPECT_TRUE(api->written.empty());
}

TEST_F(ValuePopupTest, AClickOnARowClosesTheListSetsTheValueAndEmitsSelected) {
    CVPopup& p = popup(kVolume);
    bindToPart();
    setValue(p, 10);
    api->MAPI_flushUndoBuffers();
    QSignalSpy selected(&p, &CVPopup::selected);
    CVPopupPrivatePopup_vst_rack_qx& list = open(p);
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.hoverTarget(), list.rowsAbove()); // opened on the name: the row is hovered
    const QRect twoBelow = list.rowRect(list.rowsAbove() + 2);
    QTest::mouseMove(&list, twoBelow.center());
    QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, twoBelow.center());
    EXPECT_FALSE(list.isVisible());
    EXPECT_FALSE(p.isOpen());
    EXPECT_EQ(value(p), 12);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().first().toInt(), 12);
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, 12)));
    EXPECT_EQ(p.spinPart()->parentWidget(), &p); // back in the popup

    // The click in the list window is one undo step.
    api->written.clear();
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(value(p), 10);
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, 10)));
}

TEST_F(ValuePopupTest, EscapeAfterSeveralStepsWritesBackTheValueAtOpening) {
    CVPopup& p = popup(kVolume);
    bindToPart();
    setValue(p, 40);
    CVPopupPrivatePopup_vst_rack_qx& list = open(p);
    CVPopupPrivateSpin* spin = p.spinPart();
    ASSERT_EQ(spin->parentWidget(), &list);
    EXPECT_EQ(spin->mapToGlobal(QPoint()), p.mapToGlobal(QPoint(109, 0))); // where it was
    QTest::keyClick(&list, Qt::Key_Up);
    QTest::keyClick(&list, Qt::Key_Up);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(value(p), 43);
    EXPECT_EQ(list.currentItem(), 43);
    api->written.clear();
    QTest::keyClick(&list, Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(value(p), 40);
    EXPECT_EQ(p.value(), 40);
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, 40)));
}

TEST_F(ValuePopupTest, AWheelAnywhereOverThePopupStepsByOne) {
    CVPopup& p = popup(kVolume);
    bindToPart();
    setValue(p, 64);
    const QPoint overTheName(50, 8);
    QWheelEvent notch(overTheName, p.mapToGlobal(QPointF(overTheName)), QPoint(), QPoint(0, 360),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&p, &notch);
    EXPECT_EQ(value(p), 65);
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, 65)));
}

TEST_F(ValuePopupTest, EscapeWritesBackTheUndoAddressesThatStillExist) {
    CVPopup& p = popup(kVolume);
    p.setUndoNamedAddressList(kPortamentoMode);
    bindToPart();
    setValue(p, 40);
    CVPopupPrivatePopup_vst_rack_qx& list = open(p);
    QTest::keyClick(&list, Qt::Key_Up);
    p.setUndoNamedAddressList(QString()); // the notifier recorded at opening is gone
    api->written.clear();
    QTest::keyClick(&list, Qt::Key_Escape);
    EXPECT_EQ(value(p), 40);
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, 40)));
}

TEST_F(ValuePopupTest, OpenConfirmFromElsewhereOpensAsFromTheSpinPart) {
    CVPopup& p = popup(QString());
    p.setLabels(items(5));
    ASSERT_TRUE(QMetaObject::invokeMethod(&p, "openConfirm"));
    ASSERT_NE(p.listWindow(), nullptr);
    CVPopupPrivatePopup_vst_rack_qx& list = *p.listWindow();
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(list.forwardsToSpin());
    EXPECT_EQ(list.hoverTarget(), CVPopupPrivatePopup_vst_rack_qx::kNothing);
    ASSERT_TRUE(QMetaObject::invokeMethod(&p, "openConfirm")); // open already: nothing
    EXPECT_TRUE(list.isVisible());
    p.popupClose();
    ASSERT_TRUE(QMetaObject::invokeMethod(&p, "openConfirm", Q_ARG(bool, false)));
    EXPECT_FALSE(p.listWindow()->forwardsToSpin());
    p.popupClose();
}

// The item is shortened to the select rectangle and font of the moment it is shown: a rectangle
// given, widened or narrowed after the text was set decides what the popup shows.
TEST_F(ValuePopupTest, TheItemIsShortenedToTheRectangleItIsShownIn) {
    CVPopup& p = popup(QString(), false);
    p.setTrim(true);
    p.setTrimLabel(QStringLiteral("~"));
    p.setTextOffset(QPoint());
    p.setSelectRect(QRect());
    const QString name = QStringLiteral("Instrument Output Main Left");
    p.setText(name);
    EXPECT_EQ(p.shownText().toStdString(), name.toStdString()) << "no rectangle: nothing to fit";
    const QFontMetrics metrics(p.font(), &p);
    const int narrow = metrics.horizontalAdvance(name) / 2;
    p.setSelectRect(QRect(0, 0, narrow, 12));
    const QString shortened = p.shownText();
    EXPECT_TRUE(shortened.endsWith(QLatin1Char('~'))) << shortened.toStdString();
    EXPECT_TRUE(name.startsWith(shortened.chopped(1))) << shortened.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shortened), narrow);
    p.setSelectRect(QRect(0, 0, 4 * narrow, 12));
    EXPECT_EQ(p.shownText().toStdString(), name.toStdString());
    p.setTrim(false);
    p.setSelectRect(QRect(0, 0, 1, 12));
    EXPECT_EQ(p.shownText().toStdString(), name.toStdString());
}

// A name too long for the room right of the text offset is shortened, with the trim mark, and
// still starts at the offset: it never moves left over it.
TEST_F(ValuePopupTest, ANameTooLongForTheOffsetIsShortenedWhereTheOffsetPutsIt) {
    CVPopup& p = popup(QString(), false);
    p.setTrim(true);
    p.setTrimLabel(QStringLiteral("~"));
    p.setTextOffset(QPoint(8, 1));
    const QFontMetrics metrics(p.font(), &p);
    const QString name = QStringLiteral("Comp Distortion Delay");
    const int wide = metrics.horizontalAdvance(name);
    const struct {
        int room; // the select rectangle's width beyond the name's own
        bool whole;
    } cases[] = {{8, true}, {5, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        p.setSelectRect(QRect(0, 0, wide + c.room, 12));
        p.setText(name);
        EXPECT_EQ(p.shownText() == name, c.whole) << p.shownText().toStdString();
        if (!c.whole)
            EXPECT_TRUE(p.shownText().endsWith(QLatin1Char('~'))) << p.shownText().toStdString();
    }
    p.setSelectRect(QRect(0, 0, wide + 5, 12));
    p.resize(wide + 5, 12);
    // Where the popup draws the name: its first ink at the offset, the long name's as the short.
    auto firstInk = [&p] {
        const QImage shot = p.grab().toImage();
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0; y < shot.height(); ++y)
                if (shot.pixelColor(x, y) != shot.pixelColor(0, 0))
                    return x;
        return -1;
    };
    p.setForegroundColor(Qt::white);
    p.setBackgroundColor(Qt::black);
    p.setText(name);
    EXPECT_EQ(firstInk(), 8);
    p.setText(QStringLiteral("Thru"));
    EXPECT_EQ(firstInk(), 8);
}

// A look set after the popup was first shown (a page that gives its popups their look in its
// own constructor) still places the spin part and gives it its picture.
TEST_F(ValuePopupTest, ASpinLookSetAfterThePopupShowedTakesEffect) {
    CVPopup& p = popup(QString());
    p.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(p.spinPart()->geometry(), QRect(109, 0, 17, 17));
    const QPixmap other = pictures::artwork(":/img/common/kolq_nsw_incdec.png").copy(0, 0, 17, 34);
    p.setSpinRect(QRect(90, 0, 17, 17));
    p.setSpinImage(other);
    EXPECT_EQ(p.spinPart()->geometry(), QRect(90, 0, 17, 17));
    EXPECT_EQ(p.spinPart()->combinedImage().cacheKey(), other.cacheKey());
}

} // namespace

// A popup that only lists (no spin picture, no place for one, as the mixer's OUTPUT fields) keeps
// its spin part hidden, closed and open, bound or not: a press anywhere on the field opens the list
// and steps nothing, and a press held there steps nothing on.
TEST_F(ValuePopupTest, APopupWithoutASpinPictureHidesItsSpinPartAndAPressOnlyOpensTheList) {
    for (const bool bound : {false, true}) {
        SCOPED_TRACE(bound ? "bound" : "unbound");
        CVPopup& p = popup(bound ? kVolume : QString());
        p.setProperty("spinImage", QPixmap());
        p.setProperty("spinRect", QRect());
        p.setLabels(items(20));
        if (bound) {
            bindToPart();
            setValue(p, 10);
        } else {
            p.setValue(10);
        }
        QCoreApplication::processEvents();
        CVPopupPrivateSpin* spin = p.spinPart();
        EXPECT_FALSE(spin->isVisible()) << "closed";
        // The field's top left corner, where an unseen spin part would lie.
        QTest::mousePress(p.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          p.mapTo(p.window(), QPoint(4, 8)));
        CVPopupPrivatePopup_vst_rack_qx* list = p.listWindow();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        EXPECT_FALSE(spin->isVisible()) << "open";
        EXPECT_EQ(p.value(), 10);
        QTest::mouseRelease(list->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                            list->mapFromGlobal(p.mapToGlobal(QPoint(4, 8))));
        EXPECT_EQ(p.value(), 10);
        p.popupClose();
        EXPECT_FALSE(spin->isVisible()) << "closed again";
        delete &p;
    }
}
