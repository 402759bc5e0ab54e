// The double buffer's event hook, the same for every control that keeps one: a paint copies the
// buffer and rebuilds it only when it is marked, then lets the control's own paintEvent draw on
// top; a show rebuilds a marked buffer; a polish marks it, runs the control's polish and stops.
#include "testsupport/QtTestApplication.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/curves/C2BandEqCurve.h"
#include "widgets/curves/C3BandEqCurve.h"
#include "widgets/curves/CFollow.h"
#include "widgets/curves/CMasterEqCurve.h"
#include "widgets/dials/CDial.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/graphs/CDepth.h"
#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/graphs/CFilterEdit.h"
#include "widgets/graphs/CScaleGraph.h"
#include "widgets/graphs/CVelocitySense.h"
#include "widgets/keyboards/CDrumKeyboard.h"
#include "widgets/keyboards/CKeyboard.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/plural/CPluralSliders.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/sliders/CPixmapSlider.h"
#include "widgets/sliders/CTwinSlider.h"
#include "widgets/spin/CSpinButton.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <memory>

namespace {

// What the hook did: pictures rebuilt, own paint handler runs, polish calls.
struct Counts {
    // Rebuilds count calls of repaintScreenPrimitive, the step that draws the buffered picture.
    // The expected totals in the check run 1 after the show, 2 after the polish and 3 after the
    // second show.
    int rebuilds = 0;
    int paints = 0;
    int polishes = 0;
};

// Derives from the control under test and forwards each of the three virtuals to it after
// counting, so the control behaves as it would alone. The counting works only while the hook
// reaches these methods by virtual call.
template <class Control> struct Counted : Control {
    Counts counts;
    void repaintScreenPrimitive(QPainter& painter) override {
        ++counts.rebuilds;
        Control::repaintScreenPrimitive(painter);
    }
    void polish() override {
        ++counts.polishes;
        Control::polish();
    }
    void paintEvent(QPaintEvent* e) override {
        ++counts.paints;
        Control::paintEvent(e);
    }
};

struct Hooked {
    const char* control;
    // Holds the whole check for one control type, so that rows of different types fit in one table
    // and run later.
    std::function<void()> check;
};

template <class Control> Hooked hooked(const char* name) {
    // The name is captured by value because the lambda runs after hooked() has returned; a
    // reference to the parameter would dangle.
    return {name, [name] {
                QWidget window;
                window.resize(60, 50);
                // Declared after the window, so it is destroyed first and leaves the window's
                // child list. In the other order the window would delete its child and the
                // unique_ptr would delete it again.
                auto control = std::make_unique<Counted<Control>>();
                control->setParent(&window);
                Counts& n = control->counts;
                control->resize(40, 30);
                window.show();
                // Waits until the window is exposed, so that the first show is over before the
                // counters are read.
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&window)) << name;
                // Shown: polished once, the marked buffer rebuilt by the show.
                EXPECT_EQ(n.polishes, 1) << name;
                EXPECT_EQ(n.rebuilds, 1) << name;
                EXPECT_FALSE(control->doubleBufferUpdate()) << name;

                // How many paints the first show causes depends on the platform, so the count is
                // taken as a base and only the increase is compared.
                const int paints = n.paints;
                // repaint() paints before it returns, where update() would only queue a paint and
                // leave the counters unchanged on the next line.
                control->repaint();
                EXPECT_EQ(n.rebuilds, 1) << name << ": a paint with the buffer up to date";
                EXPECT_EQ(n.paints, paints + 1) << name << ": the own paintEvent draws on top";

                QEvent polish(QEvent::Polish);
                // sendEvent returns what the receiver's event handling returned, so true shows
                // that the hook itself consumed the polish.
                EXPECT_TRUE(QCoreApplication::sendEvent(control.get(), &polish)) << name;
                EXPECT_EQ(n.polishes, 2) << name;
                EXPECT_TRUE(control->doubleBufferUpdate()) << name;
                control->repaint();
                EXPECT_EQ(n.rebuilds, 2) << name << ": the first paint after a polish";

                // A visible widget gets no show event from show(), so it is hidden first. The mark
                // is set while it is hidden, which leaves the rebuild to the show.
                control->hide();
                control->setDoubleBufferUpdate(true);
                control->show();
                EXPECT_EQ(n.rebuilds, 3) << name << ": a show with the buffer marked";
            }};
}

TEST(DoubleBufferEventTest, EveryBufferedControlRebuildsOnlyWhenMarked) {
    testApplication();
    const Hooked table[] = {
        hooked<CBgFrame>("CBgFrame"),
        hooked<COnOffButton>("COnOffButton"),
        hooked<CRadioButton>("CRadioButton"),
        hooked<CDial>("CDial"),
        hooked<CPopupDial>("CPopupDial"),
        hooked<CLabelDisplay>("CLabelDisplay"),
        hooked<CTextSlider>("CTextSlider"),
        hooked<CSpinButton>("CSpinButton"),
        hooked<CVPopup>("CVPopup"),
        hooked<CMasterEqCurve>("CMasterEqCurve"),
        hooked<C3BandEqCurve>("C3BandEqCurve"),
        hooked<C2BandEqCurve>("C2BandEqCurve"),
        hooked<CPluralButtons>("CPluralButtons"),
        hooked<CGraphEdit>("CGraphEdit"),
        hooked<CCommonLFO>("CCommonLFO"),
        hooked<CPluralSliders>("CPluralSliders"),
        hooked<CFollow>("CFollow"),
        hooked<CFader>("CFader"),
        hooked<CTwinSlider>("CTwinSlider"),
        hooked<CEnvelopeEdit>("CEnvelopeEdit"),
        hooked<CFilterEdit>("CFilterEdit"),
        hooked<CScaleGraph>("CScaleGraph"),
        hooked<CVelocitySense>("CVelocitySense"),
        hooked<CDepth>("CDepth"),
        hooked<CPixmapSlider>("CPixmapSlider"),
        hooked<CKeyboard>("CKeyboard"),
        hooked<CDrumKeyboard>("CDrumKeyboard"),
    };
    // The checks use EXPECT throughout, so one failing control does not keep the later rows from
    // running.
    for (const Hooked& row : table)
        row.check();
}

} // namespace
