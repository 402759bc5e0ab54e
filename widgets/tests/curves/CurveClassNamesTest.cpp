// The forms and other libraries find the curves and graphs by their Qt class names and reach
// their parameter proxies by the cast to "TMemProxy".
#include "testsupport/QtTestApplication.h"
#include "widgets/curves/C2BandEqCurve.h"
#include "widgets/curves/C3BandEqCurve.h"
#include "widgets/curves/CMasterEqCurve.h"
#include "widgets/graphs/CCommonLFO.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The widgets have no parent, so the unique pointers delete them when the test ends.
TEST(CurveClassNamesTest, NamesAndTheProxyCast) {
    // Qt aborts when a QWidget is built before a QApplication exists, so this call has to come
    // before the widgets below.
    QApplication& application = testApplication();
    (void)application;
    auto master = std::make_unique<CMasterEqCurve>();
    auto three = std::make_unique<C3BandEqCurve>();
    auto two = std::make_unique<C2BandEqCurve>();
    auto lfo = std::make_unique<CCommonLFO>();
    auto graph = std::make_unique<CGraphEdit>();
    // Each object is held twice, through its QWidget base and through its proxy base. The implicit
    // conversions move the pointer to the matching subobject, so the two addresses of a pair
    // differ.
    const std::pair<QWidget*, TMemProxy_vst_rack_qx*> widgets[] = {{master.get(), master.get()},
                                                                   {three.get(), three.get()},
                                                                   {two.get(), two.get()},
                                                                   {lfo.get(), lfo.get()},
                                                                   {graph.get(), graph.get()}};
    const char* names[] = {"CMasterEqCurve", "C3BandEqCurve", "C2BandEqCurve", "CCommonLFO",
                           "CGraphEdit"};
    const char* bases[] = {"CEqCurve", "CEqCurve", "CEqCurve", "CGraphEdit", "QWidget"};
    for (int k = 0; k < 5; ++k) {
        QWidget* w = widgets[k].first;
        EXPECT_STREQ(w->metaObject()->className(), names[k]);
        EXPECT_STREQ(w->metaObject()->superClass()->className(), bases[k]);
        // qt_metacast returns a void pointer and the static_cast adjusts nothing, so this holds
        // only if the class itself hands out the address of its proxy base.
        EXPECT_EQ(static_cast<TMemProxy_vst_rack_qx*>(w->qt_metacast("TMemProxy")),
                  widgets[k].second);
        EXPECT_EQ(memProxyOf(w), widgets[k].second);
    }
    // indexOfSlot and indexOfEnumerator give -1 for a name the meta-object does not know.
    EXPECT_EQ(C2BandEqCurve::staticMetaObject.indexOfSlot("setTypeParameter(int)") >= 0, true);
    EXPECT_GE(CCommonLFO::staticMetaObject.indexOfEnumerator("HANDLEMODE"), 0);
}

} // namespace
