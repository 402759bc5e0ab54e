// The names by which forms and other libraries find the controls: their Qt class names and the
// interfaces their casts answer.
#include "testsupport/QtTestApplication.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/plural/CPluralSliders.h"
#include "widgets/scroll/CScrollBar.h"
#include "widgets/sliders/CFader.h"
#include "widgets/sliders/CPixmapSlider.h"
#include "widgets/sliders/CTwinSlider.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Creates each control with no parent and no parameter and asks Qt's meta-object system for its
// class name and for the interfaces it answers. The names are plain strings, so renaming a class
// breaks these checks at run time, not at compile time.
TEST(ClassNamesTest, TheControlsAnswerTheirNamesAndInterfaces) {
    QApplication& application = testApplication();
    (void)application;
    CFader fader;
    EXPECT_STREQ(fader.metaObject()->className(), "CFader");
    EXPECT_STREQ(fader.metaObject()->superClass()->className(), "CSlider");
    // With several base classes, the interface part can lie at another address than the object, so
    // the result is compared with what static_cast gives.
    EXPECT_EQ(fader.qt_metacast("Q3RangeControl"), static_cast<Q3RangeControl*>(&fader));
    EXPECT_EQ(fader.qt_metacast("TMemProxy"), static_cast<TMemProxy_vst_rack_qx*>(&fader));
    CSliderChild child;
    EXPECT_STREQ(child.metaObject()->className(), "CFader");
    EXPECT_FALSE(child.updatesEnabled());

    std::unique_ptr<QObject> controls[] = {
        std::make_unique<CTwinSlider>(), std::make_unique<CPixmapSlider>(),
        std::make_unique<CPluralButtons>(), std::make_unique<CPluralSliders>()};
    const char* names[] = {"CTwinSlider", "CPixmapSlider", "CPluralButtons", "CPluralSliders"};
    // The two arrays run in parallel and the bound is written out: a control added to one needs
    // its name in the other and a higher bound here.
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(controls[i]->metaObject()->className(), names[i]);
        EXPECT_NE(controls[i]->qt_metacast("TMemProxy"), nullptr) << names[i];
    }
    CPluralSliders steps;
    EXPECT_EQ(steps.qt_metacast("Q3RangeControl"), static_cast<Q3RangeControl*>(&steps));
    CScrollBar bar;
    EXPECT_STREQ(bar.metaObject()->className(), "CScrollBar");
    EXPECT_EQ(bar.style(), bar.imageStyle());
    EXPECT_EQ(bar.orientation(), Qt::Vertical);
}

} // namespace
