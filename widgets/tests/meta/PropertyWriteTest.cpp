// What a form's write through the property system reaches: the setters behind the properties
// that have no standard setter, the spin button's own orientation, the step editor's steps,
// enumeration keys, the parameter proxy's overrides, and stores that draw nothing.
#include "testsupport/QtTestApplication.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/curves/C2BandEqCurve.h"
#include "widgets/curves/C3BandEqCurve.h"
#include "widgets/curves/CFollow.h"
#include "widgets/curves/CMasterEqCurve.h"
#include "widgets/dials/CDial.h"
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/plural/CPluralSliders.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/sliders/CTwinSlider.h"
#include "widgets/spin/CSpinButton.h"
#include "widgets/text/CLabelDisplay.h"

#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QMetaProperty>

#include <functional>
#include <memory>

namespace {

// Declares no Q_OBJECT, so its meta-object is still CDial's and a property write runs CDial's own
// setter. The override can count only because that setter calls updateDial() virtually. Calls made
// while CDial is being constructed do not reach it, so the count starts at zero.
struct CountingDial : CDial {
    int updates = 0;
    void updateDial() override {
        ++updates;
        CDial::updateDial();
    }
};

TEST(PropertyWriteTest, ImageCountsWrittenByNameReachTheirSetters) {
    testApplication();
    COnOffButton button;
    // setProperty() returns true only for a declared property. An unknown name would be stored as
    // a dynamic property and return false, so the assertion also catches a renamed or misspelt
    // property. The two values differ, 4 and 2, so crossed setters would show.
    ASSERT_TRUE(button.setProperty("nSubImages", 4));
    ASSERT_TRUE(button.setProperty("nImageCategories", 2));
    EXPECT_EQ(button.nSubImages(), 4);
    EXPECT_EQ(button.nImageCategories(), 2);

    CRadioButton radio;
    ASSERT_TRUE(radio.setProperty("nSubImages", 5));
    EXPECT_EQ(radio.nSubImages(), 5);

    CountingDial dial;
    ASSERT_TRUE(dial.setProperty("nSubImages", 64));
    EXPECT_EQ(dial.nSubImages(), 64);
    // The count is cumulative: the nSubImages write brings it to 1 and the nImageCategories write
    // to 2. A setter that skipped the update, or ran it twice, would fail here.
    EXPECT_EQ(dial.updates, 1);
    ASSERT_TRUE(dial.setProperty("nImageCategories", 3));
    EXPECT_EQ(dial.nImageCategories(), 3);
    EXPECT_EQ(dial.updates, 2);

    CLabelDisplay label;
    // The pixmap's content is never filled in, so its size identifies it. The unequal sides would
    // also reveal a swapped width and height.
    ASSERT_TRUE(label.setProperty("combinedImage", QPixmap(7, 9)));
    EXPECT_EQ(label.combinedImage().size(), QSize(7, 9));
}

// CSpinButton's orientation hides the one inherited from QAbstractSlider. The write must change
// the derived value and leave the base value, the size policy and the redraw mark as they were.
TEST(PropertyWriteTest, TheSpinButtonsOrientationIsItsOwn) {
    testApplication();
    CSpinButton spin;
    spin.resize(16, 16);
    // Clears any mark left by construction or the resize, so that doubleBufferUpdate() at the end
    // speaks for the orientation write alone.
    spin.flushErasePixmap(true);
    const QSizePolicy policy = spin.sizePolicy();
    // QAbstractSlider::orientation() is not virtual, so the cast selects the base class's stored
    // value rather than the spin button's. It is read before the write, as is the size policy, to
    // avoid assuming what the constructor sets.
    const Qt::Orientation base = static_cast<QAbstractSlider&>(spin).orientation();
    ASSERT_TRUE(spin.setProperty("orientation", QVariant::fromValue(Qt::Horizontal)));
    EXPECT_EQ(spin.orientation(), Qt::Horizontal);
    EXPECT_EQ(spin.property("orientation").value<Qt::Orientation>(), Qt::Horizontal);
    EXPECT_EQ(static_cast<QAbstractSlider&>(spin).orientation(), base);
    // QAbstractSlider::setOrientation() can transpose the size policy, so an unchanged policy is
    // further evidence that the base setter did not run.
    EXPECT_EQ(spin.sizePolicy(), policy);
    EXPECT_FALSE(spin.doubleBufferUpdate());
}

TEST(PropertyWriteTest, TheStepEditorsStepsAreWrittenOneAtATime) {
    testApplication();
    CPluralSliders steps;
    ASSERT_TRUE(steps.setProperty("pageStep", 7));
    ASSERT_TRUE(steps.setProperty("lineStep", 2));
    EXPECT_EQ(steps.property("pageStep").toInt(), 7);
    EXPECT_EQ(steps.property("lineStep").toInt(), 2);
    ASSERT_TRUE(steps.setProperty("pageStep", 9));
    EXPECT_EQ(steps.property("lineStep").toInt(), 2);
    EXPECT_EQ(steps.property("pageStep").toInt(), 9);
}

// Left shares its value with Above, and Right with Below. A key is turned into its number on
// writing, so which of the two names was used is not remembered.
TEST(PropertyWriteTest, TickmarksWrittenByASharedKeyReadAsTheFirstKey) {
    testApplication();
    CFader fader;
    ASSERT_TRUE(fader.setProperty("tickmarks", QStringLiteral("Left")));
    EXPECT_EQ(fader.tickmarks(), CSlider::Above);
    ASSERT_TRUE(fader.setProperty("tickmarks", QStringLiteral("Right")));
    EXPECT_EQ(fader.tickmarks(), CSlider::Below);
    const QMetaEnum ticks = QMetaEnum::fromType<CSlider::TickSetting>();
    // valueToKey() returns the first declared key that has the value, so a tick setting written as
    // "Right" is named "Below" when converted back.
    EXPECT_STREQ(ticks.valueToKey(fader.property("tickmarks").toInt()), "Below");
}

// A subclass the way an editor's code derives one, without a meta-object of its own.
template <class Curve> struct AddressCountingCurve : Curve {
    int addresses = 0;
    // Counts, then forwards with a qualified call, which keeps the curve's normal behaviour and
    // avoids calling this override again.
    void setNamedAddress(const QString& address) override {
        ++addresses;
        Curve::setNamedAddress(address);
    }
};

TEST(PropertyWriteTest, TheProxyGroupReachesTheClassesOwnOverrides) {
    testApplication();
    AddressCountingCurve<C3BandEqCurve> curve;
    // The write by name must arrive at the virtual setter exactly once. Of the three addresses in
    // "A;B;C", reading the property back gives the first, "A".
    ASSERT_TRUE(curve.setProperty("namedAddress", QStringLiteral("A;B;C")));
    EXPECT_EQ(curve.addresses, 1);
    EXPECT_EQ(curve.property("namedAddress").toString(), QStringLiteral("A"));
    // The second route is a call by method name. Object and caller share a thread, so the default
    // connection runs it directly and the counter is already 2 on the next line.
    ASSERT_TRUE(QMetaObject::invokeMethod(&curve, "setNamedAddress",
                                          Q_ARG(QString, QStringLiteral("D;E;F"))));
    EXPECT_EQ(curve.addresses, 2);
}

// A value other than the property's current one, of its type.
QVariant anotherValue(QObject* object, const QMetaProperty& property) {
    const QVariant now = property.read(object);
    if (property.isEnumType()) {
        const QMetaEnum e = property.enumerator();
        // Compares values, not keys, so an alias of the current value is skipped too. With a
        // current value of 0 and keys worth 0, 0 and 1, the third is returned, as a plain int that
        // the property system converts. If no key differs, control falls through to the switch.
        for (int k = 0; k < e.keyCount(); ++k)
            if (e.value(k) != now.toInt())
                return e.value(k);
    }
    switch (property.metaType().id()) {
    case QMetaType::Bool:
        return !now.toBool();
    case QMetaType::Int:
        return now.toInt() + 1;
    case QMetaType::Double:
        return now.toDouble() + 0.5;
    case QMetaType::QString:
        return now.toString() + QStringLiteral("x");
    // From here on the values are fixed rather than derived from the current one.
    case QMetaType::QColor:
        return QColor(1, 2, 3);
    case QMetaType::QRect:
        return QRect(1, 2, 3, 4);
    case QMetaType::QPoint:
        return QPoint(5, 6);
    case QMetaType::QPixmap:
        return QPixmap(3, 3);
    // A type with no case above is written back with its current value, so a property of a new
    // type needs its own case to be changed by the write.
    default:
        return now;
    }
}

// One table row with the control's type erased, so that unrelated widget classes fit in one array.
// The marked and flush functions cast without checking and must be given only a widget that the
// same row's make returned.
struct StoredOnly {
    const char* control;
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<bool(QWidget*)> marked;
    std::function<void(QWidget*)> flush;
    QStringList properties;
};

template <class Control> StoredOnly storedOnly(const char* name, QStringList properties) {
    // The casts are needed because doubleBufferUpdate() and flushErasePixmap() are called on the
    // control's class, not on QWidget. Ownership passes to the caller, and deleting through
    // QWidget works because its destructor is virtual.
    return {name, [] { return std::unique_ptr<QWidget>(new Control); },
            [](QWidget* w) { return static_cast<Control*>(w)->doubleBufferUpdate(); },
            [](QWidget* w) { static_cast<Control*>(w)->flushErasePixmap(true); },
            std::move(properties)};
}

TEST(PropertyWriteTest, StoredPropertiesDrawNothing) {
    testApplication();
    const StoredOnly table[] = {
        storedOnly<CRadioButton>("CRadioButton",
                                 {"onValue", "clickDelay", "onTrigger", "radioDrawWidgetRect"}),
        storedOnly<CDial>("CDial", {"minimumDegree", "maximumDegree", "linearSpeed",
                                    "highPrecision", "magnification", "tableId"}),
        storedOnly<CPopupDial>("CPopupDial",
                               {"popup", "circlePopup", "popupImage", "popupLabelRect",
                                "popupLabelColor", "trimLabel", "replaceBefore", "replaceAfter"}),
        storedOnly<CSpinButton>("CSpinButton", {"tableId", "autoRepeat", "loop", "orientation",
                                                "nImageCategories", "actionAccordingToMemAPI"}),
        storedOnly<CVPopup>("CVPopup", {"alignment",
                                        "itemAlignment",
                                        "categoryAlignment",
                                        "trimAlignment",
                                        "autoRepeat",
                                        "loop",
                                        "trim",
                                        "popupOpacity",
                                        "spinImage",
                                        "selectRect",
                                        "spinRect",
                                        "textOffset",
                                        "categoryTextOffset",
                                        "popupGeometry",
                                        "popupItems",
                                        "popupItemVSpacer",
                                        "categoryWidth",
                                        "categoryHSpacer",
                                        "categorizeWidth",
                                        "foregroundColor",
                                        "backgroundColor",
                                        "popupBackgroundPixmap",
                                        "popupForegroundColor",
                                        "popupBackgroundColor",
                                        "oddLineColor",
                                        "evenLineColor",
                                        "selectForegroundColor",
                                        "selectBackgroundColor",
                                        "focusForegroundColor",
                                        "focusBackgroundColor",
                                        "partitionColor",
                                        "categorizeColor",
                                        "categorizeForegroundColor",
                                        "categorizeBackgroundColor",
                                        "categorySplit",
                                        "trimLabel",
                                        "itemUpImage",
                                        "itemDownImage",
                                        "categoryUpImage",
                                        "categoryDownImage",
                                        "tableId"}),
        storedOnly<CMasterEqCurve>("CMasterEqCurve",
                                   {"pixmap", "handleImage", "nHandleImages", "crossLrCursorPixmap",
                                    "crossUpDownCursorPixmap", "upDownCursorPixmap",
                                    "crossCursorPixmap", "crossLrCursorPixmapCount",
                                    "crossUpDownCursorPixmapCount", "upDownCursorPixmapCount",
                                    "crossCursorPixmapCount", "bandCount", "gainMin", "gainMax",
                                    "realgainMin", "realgainMax", "graphArea", "ratioValue"}),
        storedOnly<CPluralButtons>("CPluralButtons", {"buttonImage", "buttonCount", "subImages",
                                                      "startButtonPoint", "vertical"}),
        storedOnly<CCommonLFO>(
            "CCommonLFO", {"isAntialiasing", "handleColor", "textColor", "backgroundPixmap",
                           "lrCursorPixmap", "upDownCursorPixmap", "crossCursorPixmap",
                           "lrCursorPixmapCount", "upDownCursorPixmapCount",
                           "crossCursorPixmapCount", "graphRect", "handleCount", "lfoLineColor"}),
        storedOnly<CPluralSliders>("CPluralSliders",
                                   {"sliderImage", "sliderBackImage", "lineColor",
                                    "firstAuxLineColor", "sliderCount", "startSliderPoint",
                                    "sliderRect", "sliderRange", "knobSlider", "flipValues",
                                    "sliderInterval", "sliderSlope", "isDrawAuxiliaryLine"}),
        storedOnly<CFollow>("CFollow",
                            {"isDrawCenterline", "lineColor", "centerLineColor", "centerPosition"}),
        storedOnly<CFader>("CFader", {"stripPixmap", "knobSlider", "stopCenterAbsolutely"}),
        storedOnly<CTwinSlider>("CTwinSlider",
                                {"sliderBackImage", "fillColor", "fillRect", "fillColorAlpha"}),
    };
    for (const StoredOnly& row : table) {
        // One control serves the whole row, so writes accumulate: each property is changed while
        // the earlier ones in the list keep their new values.
        std::unique_ptr<QWidget> control = row.make();
        control->resize(40, 30);
        for (const QString& name : row.properties) {
            // Flushing before each write ties a mark found afterwards to that one property, not to
            // the resize or to an earlier name.
            row.flush(control.get());
            const QMetaObject* meta = control->metaObject();
            // An unknown name gives index -1 and an invalid property. The lookup starts at the
            // most derived class, so CSpinButton's "orientation" is found before the inherited
            // one.
            const QMetaProperty property = meta->property(meta->indexOfProperty(name.toLatin1()));
            // A failure here ends the whole test, including the rows still to come, while the two
            // expectations below let the loop go on.
            ASSERT_TRUE(property.isValid()) << row.control << "." << name.toStdString();
            EXPECT_TRUE(property.write(control.get(), anotherValue(control.get(), property)))
                << row.control << "." << name.toStdString();
            EXPECT_FALSE(row.marked(control.get())) << row.control << "." << name.toStdString();
        }
    }
}

} // namespace
