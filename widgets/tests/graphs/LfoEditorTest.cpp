// The LFO picture bound through the device memory API to a part's LFO times and an element's:
// the handles' places, drags reaching the instrument, the hold handle's switch between four and
// three handles, the value text, reset, a short address list, and the step editor's values
// redrawn once per 10 ms.
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/plural/CPluralSliders.h"
#include "widgets/tests/curves/support/EqAddresses.h"
#include "widgets/tests/support/DeviceFormFixture.h"

#include <QTest>
#include <QTimerEvent>

#include <gtest/gtest.h>

namespace {

using eq_addresses::kElementLfoTimes;
using eq_addresses::kPartLfoTimes;

// The helpers share the notifiers list, which stays empty until lfo() has bound the widget, so
// each test calls lfo() before set() or maxOf().
class LfoEditorTest : public DeviceFormFixture {
protected:
    // The address list and handle mode are set before bindToPart(), and the notifiers are read
    // after it, when they are bound. The form is passed as the parent and so owns the new widget.
    CCommonLFO& lfo(const QString& addresses, CCommonLFO::HANDLEMODE mode) {
        auto* l = new CCommonLFO(form.get());
        // The pixel numbers in the tests rest on this size: 96 pixels per time in four-handle mode
        // and the centre line at y = 50.
        l->setGeometry(0, 0, 390, 100);
        l->setProperty("handleCount", mode);
        l->setShowHideHandle(true);
        l->setNamedAddress(addresses);
        l->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        bindToPart();
        notifiers = l->getSimpleNotifireList();
        return *l;
    }
    // Posted events are delivered first so that the new value has arrived before the places are
    // worked out. UpdatePoints() then recalculates the widget's own list in place, hence the
    // const_cast, and the tests can read the points without a paint.
    void set(CCommonLFO& l, int k, int v) {
        setValue(*notifiers[k], v);
        QApplication::sendPostedEvents();
        l.UpdatePoints(const_cast<CGraphEdit::PointList&>(l.points()));
    }
    int maxOf(int k) const {
        const CSimpleNotifier_vst_rack_qx& n = *notifiers[k];
        return api->MAPI_getIndParamMax(n.element(), n.param(), n.channel(), nullptr);
    }
    // A point inside the handle rather than its stored corner, so that a press there takes it.
    static QPoint at(const CGraphEdit::GraphPoint& p) { return QPoint(p.xPos + 1, p.yPos + 3); }
    // Needs a mousePress on a handle beforehand. The event carries just the new position, so from
    // has no effect on the result.
    void drag(CCommonLFO& l, QPoint from, QPoint to) {
        // A Qt move event names no button as its cause; the held left button belongs in the
        // buttons mask.
        QMouseEvent e(QEvent::MouseMove, to, l.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&l, &e);
        (void)from;
    }
    // Valid between press and release, since grabbedIndex() is -1 otherwise and would index
    // outside the points.
    static QString grabbedText(CCommonLFO& l) {
        QString text;
        l.createValueText(l.points()[l.grabbedIndex()], text);
        return text;
    }

    QList<CSimpleNotifier_vst_rack_qx*> notifiers;
};

TEST_F(LfoEditorTest, HandlesSitAtTheTimesOnTheEnvelope) {
    CCommonLFO& l = lfo(kPartLfoTimes, CCommonLFO::k4Handle);
    // One step width serves for the four handles because the times share one maximum. If that were
    // 127, the step would be 96 * 63 / 127 = 47 and the handles would stand at x = 49, 96, 143 and
    // 190.
    for (int k = 0; k < 4; ++k)
        set(l, k, maxOf(k) / 2);
    const auto& p = l.points();
    ASSERT_EQ(p.size(), 4u);
    // Each time spreads over a quarter of the width less the margins: (390 - 6) / 4 = 96.
    const int step = 96 * (maxOf(0) / 2) / maxOf(0);
    // The widths add up from handle to handle. The outer two stand on the centre line, the inner
    // two 20 pixels above it at the envelope's full height.
    EXPECT_EQ(QPoint(p[0].xPos, p[0].yPos), QPoint(2 + step, 50));
    EXPECT_EQ(QPoint(p[1].xPos, p[1].yPos), QPoint(2 + 2 * step, 30));
    EXPECT_EQ(QPoint(p[2].xPos, p[2].yPos), QPoint(2 + 3 * step, 30));
    EXPECT_EQ(QPoint(p[3].xPos, p[3].yPos), QPoint(2 + 4 * step, 50));
    for (const auto& point : p)
        EXPECT_EQ(point.yMin, point.yMax) << "the times drag sideways only";
}

TEST_F(LfoEditorTest, TheHoldHandleAtItsMaximumShowsHoldAndDropsTheFadeOut) {
    CCommonLFO& l = lfo(kPartLfoTimes, CCommonLFO::k4Handle);
    set(l, 2, maxOf(2) - 3);
    // Three below the maximum is still an ordinary time, so the switch seen later comes from the
    // drag.
    ASSERT_EQ(l.handles(), CCommonLFO::k4Handle);
    const QPoint start = at(l.points()[2]);
    QTest::mousePress(&l, Qt::LeftButton, {}, start);
    ASSERT_EQ(l.grabbedIndex(), 2);
    EXPECT_NE(grabbedText(l), QStringLiteral("HOLD"));

    // Each pixel is more than one value step here; two pixels reach the maximum.
    drag(l, start, start + QPoint(60, 0));
    // 60 pixels overshoot by far, so this also checks that the value stops at its maximum.
    EXPECT_EQ(value(*notifiers[2]), maxOf(2));
    EXPECT_EQ(l.handles(), CCommonLFO::k3Handle);
    ASSERT_EQ(l.points().size(), 3u) << "the fade-out handle goes";
    // The hold handle is last in the shortened list, so index 2 stays valid when four points
    // become three.
    EXPECT_EQ(l.grabbedIndex(), 2) << "the hold handle stays held";
    EXPECT_EQ(grabbedText(l), QStringLiteral("HOLD"));
    // The text stands in the graph's top margin, its left edge at the handle (left half).
    l.textColor = QColor(255, 255, 0);
    // The colour has to be set before the picture is redrawn; yellow then marks the text's pixels
    // for the count below.
    l.updateErasePixmap();
    l.flushErasePixmap(true);
    const QImage shown = l.doubleBufferPixmap().toImage();
    const QRect text = QFontMetrics(l.font()).boundingRect(QStringLiteral("HOLD"));
    const QRect margin(l.points()[2].xPos, 5, text.width() + 1, text.height() + 1);
    // Only exact yellow counts, so blended pixels at the letters' edges fall in neither sum.
    int inside = 0, outside = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) == QColor(255, 255, 0))
                ++(margin.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);

    // The same press goes on: the target lies 30 pixels left of where it began, which takes the
    // value below its maximum and brings the fade-out handle back in mid-drag.
    drag(l, start + QPoint(60, 0), start - QPoint(30, 0));
    EXPECT_LT(value(*notifiers[2]), maxOf(2));
    EXPECT_EQ(l.handles(), CCommonLFO::k4Handle);
    EXPECT_EQ(l.points().size(), 4u);
    QTest::mouseRelease(&l, Qt::LeftButton, {}, start - QPoint(30, 0));
    EXPECT_EQ(l.grabbedIndex(), -1);
}

TEST_F(LfoEditorTest, ResetInThreeHandleModeResetsTheFadeOutToo) {
    CCommonLFO& l = lfo(kPartLfoTimes, CCommonLFO::k4Handle);
    set(l, 3, 30);
    set(l, 0, 30);
    set(l, 2, maxOf(2));
    ASSERT_EQ(l.handles(), CCommonLFO::k3Handle);
    // The fade-out was moved to 30 while its handle was shown, so a reset that went through the
    // visible handles alone would leave it there.
    l.reset2defaults(0);
    // Every time is back at its default, the hidden fade-out among them; the hold default is
    // its maximum, so the picture shows "HOLD" again.
    for (int k = 0; k < 4; ++k) {
        // Index 3 still reaches the fade-out although the picture has three handles, because the
        // notifiers were stored in lfo().
        const CSimpleNotifier_vst_rack_qx& n = *notifiers[k];
        EXPECT_EQ(value(n),
                  api->MAPI_getIndParamDefault(n.element(), n.param(), n.channel(), false, nullptr))
            << k;
    }
    EXPECT_EQ(value(*notifiers[2]), maxOf(2));
    EXPECT_EQ(l.handles(), CCommonLFO::k3Handle);
}

TEST_F(LfoEditorTest, TheElementsDelayDragReachesTheInstrument) {
    CCommonLFO& l = lfo(kElementLfoTimes, CCommonLFO::k2Handle);
    ASSERT_EQ(l.points().size(), 2u);
    set(l, 0, 10);
    const QPoint start = at(l.points()[0]);
    QTest::mousePress(&l, Qt::LeftButton, {}, start);
    ASSERT_EQ(l.grabbedIndex(), 0);
    // Compared by pointer: the list must hold the notifier's own address object, not an equal
    // copy.
    EXPECT_EQ(l.getAddressList().value(0), &notifiers[0]->address);
    drag(l, start, start + QPoint(5, 0));
    EXPECT_EQ(value(*notifiers[0]), 15) << "one value per pixel";
    // Stops the test when nothing was sent, before the last message is asked for.
    ASSERT_FALSE(api->written.empty());
    EXPECT_EQ(api->lastSentValue(), 15);
    EXPECT_FALSE(grabbedText(l).isEmpty()) << "the time's display text";
}

TEST_F(LfoEditorTest, AShortAddressListBuildsTheHandlesItCanBind) {
    // Four handles are asked for but the element's list names two times, so the addresses decide
    // the count.
    CCommonLFO& l = lfo(kElementLfoTimes, CCommonLFO::k4Handle);
    EXPECT_EQ(l.points().size(), 2u);
    l.updateErasePixmap();
    l.flushErasePixmap(true); // draws the handles it has and no envelope
    EXPECT_FALSE(l.doubleBufferPixmap().isNull());
}

TEST_F(LfoEditorTest, TheStepEditorsValuesAreRedrawnOncePer10ms) {
    CCommonLFO& l = lfo(kPartLfoTimes, CCommonLFO::k4Handle);
    CPluralSliders steps(form.get());
    QObject::connect(&steps, &CPluralSliders::sliderValueChanged, &l, &CCommonLFO::userValues);
    auto* timer = l.findChild<QTimer*>(QStringLiteral("graphUpdateTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 10);
    EXPECT_TRUE(timer->isSingleShot());
    // Draws what is pending, so that a later doubleBufferUpdate() of true can come from the timer
    // alone.
    l.flushErasePixmap(true);
    QList<int> values(16, 127);
    emit steps.sliderValueChanged(values);
    // A second change before the timer has run must replace the first in the stored values without
    // a redraw of its own.
    values[0] = 0;
    emit steps.sliderValueChanged(values);
    EXPECT_EQ(l.userWaveValues()[0], -256) << "the values are taken at once";
    EXPECT_TRUE(l.graphUpdatePending());
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(l.doubleBufferUpdate()) << "the redraw waits for the timer";
    // The tick is delivered by hand, so the test need not wait. QTimer ignores a timer event whose
    // id is not its own.
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
    EXPECT_FALSE(l.graphUpdatePending());
    EXPECT_TRUE(l.doubleBufferUpdate());
}

} // namespace
