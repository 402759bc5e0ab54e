// Label displays bound by the device memory API and unbound: the memory API's display text,
// texts without their unit, an alternative text held for 700 ms, text broken into lines, the
// disabled look; an editable label writes only what was asked of it (a default or a paste),
// never a change notice, and its undo notifiers may vanish without harm.
#include "memapi/TParamInfo.h"
#include "widgets/tests/support/DeviceFormFixture.h"
#include "widgets/tests/support/Pictures.h"
#include "widgets/text/CLabelDisplay.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
namespace SX = CMA_vst_rack_qx::SX;

class LabelDisplayTest : public DeviceFormFixture {
protected:
    CLabelDisplay& label(const QString& address, const QRect& rect = QRect(20, 20, 50, 13)) {
        auto& l = add<CLabelDisplay>(address, rect);
        l.setForegroundColor(Qt::white);
        return l;
    }
    // The held ends of alternative displays that are waiting.
    static QList<QTimer*> heldEnds(const CLabelDisplay& l) {
        QList<QTimer*> waiting;
        for (QTimer* t : l.findChildren<QTimer*>(QStringLiteral("altDisplayEnd")))
            if (t->isActive())
                waiting.append(t);
        return waiting;
    }
    static void fire(QTimer* t) {
        t->stop();
        QMetaObject::invokeMethod(t, "timeout");
    }
    // The records a copy of the label writes.
    static int copiedRecords(CLabelDisplay& l) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        l.copyParameters(out, 0);
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        int records = 0;
        while (!in.atEnd()) {
            TParamInfoReader record(&in);
            if (in.status() != QDataStream::Ok)
                break;
            ++records;
        }
        return records;
    }
    // The rows, from the top, at which a run of rows with drawn pixels begins and ends.
    static QList<QPair<int, int>> inkBands(const QImage& image) {
        QList<QPair<int, int>> bands;
        int start = -1;
        for (int y = 0; y <= image.height(); ++y) {
            bool ink = false;
            for (int x = 0; y < image.height() && x < image.width() && !ink; ++x)
                ink = qAlpha(image.pixel(x, y)) != 0;
            if (ink && start < 0)
                start = y;
            if (!ink && start >= 0) {
                bands.append({start, y - 1});
                start = -1;
            }
        }
        return bands;
    }
};

TEST_F(LabelDisplayTest, ABoundLabelShowsTheDisplayTextAndFollowsTheInstrument) {
    CLabelDisplay& l = label(kVolume);
    bindToPart();
    ASSERT_TRUE(l.connected);
    receive(partChange(SX::MLT::MP_VOLUME, 99));
    QString expected;
    QPixmap unused;
    api->MAPI_getDisplayStringForValue(static_cast<short>(l.channel() + l.address.offset), 0,
                                       &expected, &unused, 99, 0, l.element(), l.param());
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_TRUE(runEventsUntil([&] { return l.shownText() == expected; }));
    EXPECT_TRUE(api->written.empty());
}

TEST_F(LabelDisplayTest, TheUnitIsTheLastTwoCharacters) {
    CLabelDisplay& l = label(QString());
    struct Case {
        QString given;
        QString shown;
    } cases[] = {{QStringLiteral("64dB"), QStringLiteral("64")},
                 {QStringLiteral("-3ms"), QStringLiteral("-3")},
                 {QStringLiteral("x"), QString()}};
    for (const Case& c : cases) {
        l.setTextNoUnit(c.given);
        EXPECT_EQ(l.shownText(), c.shown) << c.given.toStdString();
    }
}

TEST_F(LabelDisplayTest, AnAlternativeTextIsHeld700MsThenTheEarlierTextReturns) {
    CLabelDisplay& l = label(QString());
    l.setText(QStringLiteral("Normal"));
    l.altDisplayBegin();
    l.setText(QStringLiteral("A"));
    EXPECT_EQ(l.shownText(), QStringLiteral("A"));
    l.altDisplayEnd();
    const QList<QTimer*> held = heldEnds(l);
    ASSERT_EQ(held.size(), 1);
    EXPECT_TRUE(held[0]->isSingleShot());
    EXPECT_EQ(held[0]->interval(), 700);
    l.setText(QStringLiteral("B")); // replaces A, not the normal text
    EXPECT_EQ(l.shownText(), QStringLiteral("B"));
    fire(held[0]);
    EXPECT_EQ(l.shownText(), QStringLiteral("Normal"));
    EXPECT_EQ(l.altDisplayDepth(), 0);

    // More ends than begun displays stop at depth 0: texts go to the normal slot again.
    l.altDisplayEnd();
    EXPECT_TRUE(heldEnds(l).isEmpty());
    l.handle_altDisplayEnd();
    EXPECT_EQ(l.altDisplayDepth(), 0);
    l.setText(QStringLiteral("C"));
    l.altDisplayBegin();
    l.altDisplayEnd();
    fire(heldEnds(l).value(0));
    EXPECT_EQ(l.shownText(), QStringLiteral("C"));
}

TEST_F(LabelDisplayTest, ALineSpaceBreaksTheTextIntoLines) {
    CLabelDisplay& l = label(QString(), QRect(20, 20, 50, 80));
    l.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l.setLineSpace(2);
    l.setText(QStringLiteral("A{B}C"));
    const QList<QPair<int, int>> three = inkBands(pictures::rendered(l));
    ASSERT_EQ(three.size(), 3);
    const int lineHeight = l.fontMetrics().height();
    EXPECT_EQ(three[1].first - three[0].first, lineHeight + 2);

    l.setText(QStringLiteral("A\r\nB"));
    const QList<QPair<int, int>> apart = inkBands(pictures::rendered(l));
    ASSERT_EQ(apart.size(), 2);
    EXPECT_EQ(apart[1].first - apart[0].first, 2 * (lineHeight + 2)); // an empty line between

    l.setLineSpace(0); // one block: the braces are drawn as they are
    l.setText(QStringLiteral("A{B}C"));
    EXPECT_EQ(inkBands(pictures::rendered(l)).size(), 1u);
}

TEST_F(LabelDisplayTest, ADisabledLabelShowsTheLastImageRowOrTheDisabledFill) {
    const QPixmap strip = pictures::artwork(":/img/common/kolq_nsw_incdec.png");
    ASSERT_EQ(strip.size(), QSize(34, 51));
    CLabelDisplay& l = label(QString(), QRect(20, 20, 34, 17));
    l.setText(QString());
    l.setcombinedImage(strip);
    l.setnSubImages(3);
    l.setEnabled(false);
    EXPECT_TRUE(pictures::samePixels(pictures::rendered(l), pictures::cell(strip, 1, 3, 0, 2)));
    l.setEnabled(true);
    EXPECT_TRUE(pictures::samePixels(pictures::rendered(l), pictures::cell(strip, 1, 3, 0, 0)));

    // One row: a disabled label shows its fill colour instead.
    l.setnSubImages(1);
    l.setBackgroundColor(QColor(255, 102, 0));
    l.setEnabled(false);
    QImage fill(34, 17, QImage::Format_ARGB32);
    fill.fill(QColor(52, 54, 63));
    EXPECT_TRUE(pictures::samePixels(pictures::rendered(l), fill));
}

TEST_F(LabelDisplayTest, AnEditableLabelWritesOnlyADefaultOrAPasteThatChangesTheValue) {
    CLabelDisplay& l = label(kVolume);
    l.setEditable(true);
    bindToPart();
    const int volumeDefault =
        api->MAPI_getIndParamDefault(l.element(), l.param(), l.channel(), false, nullptr);
    const int other = volumeDefault == 30 ? 31 : 30;

    // A change from the instrument is shown, not written back.
    receive(partChange(SX::MLT::MP_VOLUME, other));
    ASSERT_TRUE(runEventsUntil([&] { return value(l) == other; }));
    QTest::qWait(0);
    EXPECT_TRUE(api->written.empty());

    // Command-click resets to the default once; at the default it sends nothing.
    QTest::mouseClick(&l, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 5));
    EXPECT_EQ(value(l), volumeDefault);
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, volumeDefault)));
    api->written.clear();
    QTest::mouseClick(&l, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 5));
    EXPECT_TRUE(api->written.empty());

    // A copy only reads.
    EXPECT_EQ(copiedRecords(l), 1);
    EXPECT_TRUE(api->written.empty());
}

TEST_F(LabelDisplayTest, ALabelThatIsNotEditableNeitherResetsNorCopies) {
    CLabelDisplay& l = label(kVolume);
    bindToPart();
    setValue(l, 30);
    QTest::mouseClick(&l, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 5));
    EXPECT_EQ(value(l), 30);
    EXPECT_EQ(copiedRecords(l), 0);
    QTest::mouseDClick(&l, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    EXPECT_FALSE(l.isEditing());
    EXPECT_TRUE(api->written.empty());
}

TEST_F(LabelDisplayTest, UndoNotifiersThatWereDeletedElsewhereAreSkipped) {
    CLabelDisplay& l = label(kVolume);
    l.setEditable(true);
    l.setUndoNamedAddressList(kPortamentoMode + QLatin1Char(';') + kVolume);
    bindToPart();
    EXPECT_EQ(copiedRecords(l), 3);
    delete l.undoNotifiers().notifiers().first().data();
    EXPECT_EQ(copiedRecords(l), 2);
    l.setUndoNamedAddressList(kPortamentoMode); // deletes only what still exists
    bindToPart();
    EXPECT_EQ(copiedRecords(l), 2);
}

TEST_F(LabelDisplayTest, AnAcceptedNumberIsOnlyEmitted) {
    CLabelDisplay& l = label(kVolume);
    l.setEditable(true);
    bindToPart();
    setValue(l, 40);
    double accepted = -1;
    QObject::connect(&l, &CLabelDisplay::valueChanged, [&](double v) { accepted = v; });
    QTest::mouseDClick(&l, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    ASSERT_TRUE(l.isEditing());
    l.acceptNum(12.5);
    EXPECT_EQ(accepted, 12.5);
    EXPECT_FALSE(l.isEditing());
    EXPECT_EQ(value(l), 40);
    EXPECT_TRUE(api->written.empty());
}

} // namespace
