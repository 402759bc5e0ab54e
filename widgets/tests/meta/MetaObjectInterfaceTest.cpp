// The interfaces the editor's forms and views see of each control: class names, casts, signals
// and slots with their parameter names, properties and enumerations, each compared with the
// listing the forms are written against. A difference names the line.
#include "testsupport/QtTestApplication.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/curves/C2BandEqCurve.h"
#include "widgets/curves/C3BandEqCurve.h"
#include "widgets/curves/CFollow.h"
#include "widgets/curves/CMasterEqCurve.h"
#include "widgets/dials/CDial.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/frames/CFocusFrame.h"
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
#include "widgets/popups/CVPopupPrivatePopup.h"
#include "widgets/popups/CVPopupPrivateSpin.h"
#include "widgets/scroll/CScrollBar.h"
#include "widgets/sliders/CFader.h"
#include "widgets/sliders/CPixmapSlider.h"
#include "widgets/sliders/CTwinSlider.h"
#include "widgets/spin/CSpinButton.h"
#include "widgets/tests/meta/support/MetaObjectListing.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CNameEditor.h"
#include "widgets/text/CTextSlider.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

namespace {

// The parameter-proxy group as most proxies publish it.
#define PROXY_SLOTS                                                                                \
    "slot public process(const quint8*,int,uint) ,operation,extra\n"                               \
    "slot public setNamedAddress(QString)\n"                                                       \
    "slot public setUndoEnable(bool)\n"                                                            \
    "slot public setNumDefaultKind(int)\n"
// Kept apart from PROXY_SLOTS because a listing puts its slots before its properties, with the
// class's own lines between them. Every line in both groups ends in a newline, so the macro can be
// joined to the literals on either side; without it two lines would fuse into one that matches
// nothing. A class that names the parameters or orders these lines differently writes them out, as
// CPluralButtons does with undoNamedAddressList in second place.
#define PROXY_PROPERTIES                                                                           \
    "property QString namedAddress\n"                                                              \
    "property bool undoEnable\n"                                                                   \
    "property int numDefaultKind\n"

// The slider base draws nothing itself; it is listed as a form's code sees it under a subclass
// of its own.
struct BareSlider : CSlider {
    // The three overrides exist so that the class can be instantiated. None of them adds a line to
    // the listing, since BareSlider declares no meta-object and the row lists CSlider's.
    void repaintScreenPrimitive(QPainter&) override {}
    // Hands the value back unchanged whatever the other two arguments are; listing the class needs
    // no real mapping.
    int applyFlipedTransformation(int value, int, int) const override { return value; }
    int tableId() const override { return 0; }
};

// One row of the tables below: how to get the listing of a class as it is now, and the text it has
// to equal. compare() brings the two together.
struct ListedClass {
    // Used only to label failures. The class that is really listed is fixed by the template
    // arguments of listed(), so the two have to be kept in step by hand.
    const char* name;
    // Run by compare() and not when the table is built. The tables are initialized before main(),
    // when there is no application object yet and a widget must not be constructed.
    std::function<QStringList()> listing;
    // One listing line per newline, in the order the listing gives them: the class with its base,
    // the casts, signals, slots, properties, then enumerations with their keys and values. The
    // text is a string literal, so the row has nothing to free.
    const char* expected;
};

// Control is made; Listed is the class whose meta-object is listed (a base, for the abstract
// classes, as a form's code sees them through a subclass).
template <class Control, class Listed = Control> std::function<QStringList()> listed() {
    // Captures nothing: the types are fixed when the template is instantiated, so each call makes
    // a fresh control and the row can be copied freely.
    return [] {
        // Owns the control for the length of one call. The list of strings is built before the
        // control is destroyed, so nothing in the result points into it.
        std::unique_ptr<Control> control;
        // CExpress is made with an explicit null argument, the others with none. The branch not
        // taken is discarded at compile time, so a control needs only the constructor it is really
        // made with; a plain if would require both forms to compile for every class.
        if constexpr (std::is_same_v<Control, CExpress>)
            control = std::make_unique<Control>(nullptr);
        else
            control = std::make_unique<Control>();
        // Both pointers stay null for a control without the base in question. CDepth passes two
        // nulls, CDial a proxy only, BareSlider a range only, and CFader both; their expected
        // texts carry the matching cast lines.
        TMemProxy_vst_rack_qx* proxy = nullptr;
        Q3RangeControl* range = nullptr;
        // The conversion has to happen here, where the concrete type is known. With several bases
        // the proxy part may lie at another address than the control itself, and the compiler
        // applies that offset in this assignment. For a class without the base the assignment
        // would not compile, hence the constexpr test.
        if constexpr (std::is_base_of_v<TMemProxy_vst_rack_qx, Control>)
            proxy = control.get();
        // Tested independently of the proxy, because a control can have either base, both or
        // neither.
        if constexpr (std::is_base_of_v<Q3RangeControl, Control>)
            range = control.get();
        // The live control and the meta-object are passed separately, as they may belong to
        // different classes: the CEqCurve row hands over a CMasterEqCurve together with CEqCurve's
        // meta-object. Without the explicit meta-object, the object's own would describe the
        // subclass.
        return metaObjectListing(control.get(), proxy, range, &Listed::staticMetaObject);
    };
}

// A subclass row holds only what the class itself declares. CPopupDial repeats none of CDial's
// image or angle properties and has no PROXY_SLOTS, though it still casts to the proxy;
// updateDial() stands in both rows because both classes declare it. An enumeration is spelled with
// its class in a property line and without it in a slot line, as TOnOffStateTrigger shows. To
// change a control's interface, change its row in the same step, in the same position.
const ListedClass kFramesButtonsAndDials[] = {
    {"CExpress", listed<CExpress>(),
     "class CExpress : QObject\n"
     "cast CExpress\n"
     // Tells the captions that give way to a label when it shows or hides.
     "signal shownChanged(bool) shown\n"
     "slot public update()\n"
     "slot public repaint()\n"
     "slot public show()\n"
     "slot public hide()\n"
     "slot public raise()\n"
     "slot public lower()\n"
     "property QColor backgroundColor\n"
     "property QColor foregroundColor\n"
     "property QPixmap backgroundPixmap\n"
     "property QString text\n"
     "property QFlags<Qt::AlignmentFlag> alignment\n"
     "property bool trim\n"
     "property QString trimLabel\n"},
    {"CBgFrame", listed<CBgFrame>(),
     "class CBgFrame : QFrame\n"
     "cast CBgFrame\n"
     "slot public setBackgroundPixmap(QPixmap)\n"
     "property QPixmap backgroundPixmap\n"},
    {"CFocusFrame", listed<CFocusFrame>(),
     "class CFocusFrame : QFrame\n"
     "cast CFocusFrame\n"
     "signal hadFocus(bool) focus\n"
     "signal hadFocus() cloned\n"
     "slot public focusChange(QWidget*,QWidget*) old,now\n"},
    {"COnOffButton", listed<COnOffButton>(),
     "class COnOffButton : QPushButton\n"
     "cast COnOffButton\n"
     "cast TMemProxy\n"
     "signal valueChanged(int)\n" PROXY_SLOTS "slot public handleStateChanged(bool)\n"
     "slot public setInvertedLogic(bool) value\n"
     "slot public setBoolClipValue(int) value\n"
     "slot public setHasOffState(bool) value\n"
     "slot public setDisabledUI(bool) v\n"
     "slot public updateErasePixmapSlot()\n"
     "slot public setDisableAutoHide(bool) tf\n"
     "slot public setOnStateTrigger(TOnOffStateTrigger) mode\n"
     "slot public setOffStateTrigger(TOnOffStateTrigger) mode\n"
     "slot public setCombinedImage(QPixmap)\n"
     "slot public setnSubImages(int) value\n"
     "slot public setnImageCategories(int) value\n"
     "slot public setFocusColor(QColor)\n"
     "slot public setHasDisableImage(bool) v\n"
     "slot public setUseTrackingImage(bool) v\n"
     "slot public setimagesSwapped(bool)\n"
     "slot public reloadImage()\n"
     "slot public setNonBoolValue(int)\n"
     "slot public setSelectionObject(CSimpleNotifier*)\n"
     "slot public setCurrentImage(int) id\n"
     "slot protected clickDelayDone()\n"
     "property bool invertedLogic\n"
     "property int boolClipValue\n"
     "property bool hasOffState\n"
     "property bool disabledUI\n"
     "property bool disableAutoHide\n"
     "property bool hasDisableImage\n"
     "property bool useTrackingImage\n"
     "property COnOffButton::TOnOffStateTrigger offStateTrigger\n"
     "property COnOffButton::TOnOffStateTrigger onStateTrigger\n" PROXY_PROPERTIES
     "property QPixmap combinedImage\n"
     "property int nSubImages\n"
     "property int nImageCategories\n"
     "property QColor focusColor\n"
     "property bool imagesSwapped\n"
     "property QPoint widgetPicDrawPoint\n"
     "enum TOnOffStateTrigger buttonRelease=0 buttonPush=1\n"},
    {"CRadioButton", listed<CRadioButton>(),
     "class CRadioButton : QRadioButton\n"
     "cast CRadioButton\n"
     "cast TMemProxy\n"
     "signal valueChanged(int)\n" PROXY_SLOTS "slot public setOffState(QPixmap)\n"
     "slot public setTrackingState(QPixmap)\n"
     "slot public setOnState(QPixmap)\n"
     "slot public setOnValue(int) v\n"
     "slot public setClickDelay(int) cd\n"
     "slot public setCombinedImage(QPixmap)\n"
     "slot public setnSubImages(int)\n"
     "slot public setAlignment(Qt::Alignment)\n"
     "slot public handleStateChanged(int)\n"
     "slot public setOnTrigger(RadioOnOffStateTrigger) flag\n"
     "slot public valueChange(bool)\n"
     "slot protected clickDelayDone()\n"
     "property QPixmap offState\n"
     "property QPixmap trackingState\n"
     "property QPixmap onState\n"
     "property int onValue\n"
     "property int clickDelay\n"
     "property QPixmap combinedImage\n"
     "property int nSubImages\n"
     "property QFlags<Qt::AlignmentFlag> alignment\n" PROXY_PROPERTIES
     "property CRadioButton::RadioOnOffStateTrigger onTrigger\n"
     "property QRect radioDrawWidgetRect\n"
     "enum RadioOnOffStateTrigger buttonRelease=0 buttonPush=1\n"},
    {"CDial", listed<CDial>(),
     "class CDial : QAbstractSlider\n"
     "cast CDial\n"
     "cast TMemProxy\n"
     "signal memoryAPIValueChange(int)\n"
     "signal textualValueChange(QString)\n" PROXY_SLOTS "slot public setCurrentImage(int) id\n"
     "slot public valueChange(int) val\n"
     "slot public updateDial()\n"
     "property QPixmap combinedImage\n"
     "property int nSubImages\n"
     "property int nImageCategories\n"
     "property int disabledImageIndex\n"
     "property bool inverted\n"
     "property bool numberToolTip\n"
     "property double minimumDegree\n"
     "property double maximumDegree\n"
     "property int linearSpeed\n"
     "property bool highPrecision\n"
     "property double magnification\n"
     "property int tableId\n"
     "property QString undoNamedAddressList\n" PROXY_PROPERTIES},
    {"CPopupDial", listed<CPopupDial>(),
     "class CPopupDial : CDial\n"
     "cast CPopupDial\n"
     "cast TMemProxy\n"
     "signal popupOpened(CPopupDial*)\n"
     "signal popupClosed(CPopupDial*)\n"
     "slot public setPopupLabelText(QString)\n"
     "slot public updateDial()\n"
     "property bool popup\n"
     "property bool circlePopup\n"
     "property QPixmap popupImage\n"
     "property QRect popupLabelRect\n"
     "property QColor popupLabelColor\n"
     "property QString trimLabel\n"
     "property QString replaceBefore\n"
     "property QString replaceAfter\n"},
};

// Parameter types stand in Qt's normalized form: a const reference is written as a plain value, so
// setText(const QString&) appears as setText(QString), while a non-const reference keeps its
// ampersand. A method with default arguments gives one extra line for each shortened form, marked
// cloned: openConfirm(bool,bool) is followed by openConfirm(bool) and openConfirm(). Removing a
// default therefore removes a line, and connections made by the short name would no longer
// resolve. Access is part of the line too, although a call by name also reaches protected slots.
const ListedClass kTextControls[] = {
    {"CLabelDisplay", listed<CLabelDisplay>(),
     "class CLabelDisplay : QLabel\n"
     "cast CLabelDisplay\n"
     "cast TMemProxy\n"
     "signal valueChanged(double)\n"
     "signal clicked()\n" PROXY_SLOTS "slot public setEditable(bool) value\n"
     "slot public setEditFormat(QString) in\n"
     "slot public setnSubImages(int)\n"
     "slot public altDisplayBegin()\n"
     "slot public altDisplayEnd()\n"
     "slot public handle_altDisplayEnd()\n"
     "slot public setText(QString)\n"
     "slot public setTextNoUnit(QString)\n"
     "slot public setFocusColor(QColor)\n"
     "slot public setcombinedImage(QPixmap) pm\n"
     "slot public setInverseColorOnFocus(bool) b\n"
     "slot public setGreyOnDisable(bool) b\n"
     "slot public acceptNum(double) val\n"
     "slot public abortNum()\n"
     "slot public setBackgroundColor(QColor)\n"
     "slot public setForegroundColor(QColor)\n"
     "slot public setBgPixmap(QPixmap) pixmap\n"
     "property QColor focusColor\n"
     "property int nSubImages\n"
     "property QPixmap combinedImage\n"
     "property bool inverseColorOnFocus\n"
     "property bool editable\n"
     "property QString editFormat\n"
     "property bool greyOnDisable\n"
     "property QColor backgroundColor\n"
     "property QColor foregroundColor\n"
     "property QPixmap bgPixmap\n"
     "property int lineSpace\n"
     "property bool trim\n"
     "property QString trimLabel\n"
     "property int tableId\n"
     "property QString undoNamedAddressList\n" PROXY_PROPERTIES},
    {"CTextSlider", listed<CTextSlider>(),
     "class CTextSlider : QAbstractSlider\n"
     "cast CTextSlider\n"
     "cast TMemProxy\n" PROXY_SLOTS "slot public acceptNum(double) val\n"
     "slot public acceptStr(QString)\n"
     "slot public abortEdit()\n"
     "slot protected updateValue()\n"
     "property CTextSlider::TEditType editType\n"
     "property bool editable\n"
     "property bool useTableId\n"
     "property bool enableFocusRect\n"
     "property bool convertK\n"
     "property bool trim\n"
     "property QString trimLabel\n"
     "property QString formatLabel\n"
     "property QString matchLabel\n"
     "property int matchValue\n"
     "property int rangeDiv\n"
     "property int rangeOffset\n"
     "property QColor foregroundColor\n"
     "property QColor backgroundColor\n"
     "property QPixmap backgroundPixmap\n"
     "property QFlags<Qt::AlignmentFlag> alignment\n"
     "property QString replaceBefore\n"
     "property QString replaceAfter\n"
     "property QString editStrRule\n"
     "property QString evaluateRemove\n"
     "property Qt::CaseSensitivity caseSensitivity\n"
     "property int tableId\n"
     "property QString undoNamedAddressList\n" PROXY_PROPERTIES
     "enum TEditType editNumber=0 editString=1\n"},
    {"CSpinButton", listed<CSpinButton>(),
     "class CSpinButton : QAbstractSlider\n"
     "cast CSpinButton\n"
     "cast TMemProxy\n"
     "signal clicked()\n"
     "signal valueChanged(QString) text\n"
     "signal editEnd()\n" PROXY_SLOTS "slot public setCurrentImage(int) index\n"
     "slot protected valueChange(int)\n"
     "slot protected clickOperation()\n"
     "slot protected repeatOperation()\n"
     "property QPixmap combinedImage\n"
     "property int tableId\n"
     "property bool autoRepeat\n"
     "property bool loop\n"
     "property Qt::Orientation orientation\n"
     "property int nImageCategories\n"
     "property bool actionAccordingToMemAPI\n" PROXY_PROPERTIES},
    {"CVPopup", listed<CVPopup>(),
     "class CVPopup : QAbstractSlider\n"
     "cast CVPopup\n"
     "cast TMemProxy\n"
     "signal valueChanged(QString) text\n"
     "signal categoryChanged(QString) text\n"
     "signal selected(int) value\n" PROXY_SLOTS "slot public valueChange(int) val\n"
     "slot public selectCancel()\n"
     "slot protected openConfirm(bool,bool) openFromSpin,containsSelectRect\n"
     "slot protected openConfirm(bool) openFromSpin cloned\n"
     "slot protected openConfirm() cloned\n"
     "property QFlags<Qt::AlignmentFlag> alignment\n"
     "property QFlags<Qt::AlignmentFlag> itemAlignment\n"
     "property QFlags<Qt::AlignmentFlag> categoryAlignment\n"
     "property QFlags<Qt::AlignmentFlag> trimAlignment\n"
     "property bool autoRepeat\n"
     "property bool loop\n"
     "property bool trim\n"
     "property double popupOpacity\n"
     "property QPixmap spinImage\n"
     "property QRect selectRect\n"
     "property QRect spinRect\n"
     "property QPoint textOffset\n"
     "property QPoint categoryTextOffset\n"
     "property QRect popupGeometry\n"
     "property int popupItems\n"
     "property int popupItemVSpacer\n"
     "property int categoryWidth\n"
     "property int categoryHSpacer\n"
     "property int categorizeWidth\n"
     "property QColor foregroundColor\n"
     "property QColor backgroundColor\n"
     "property QPixmap popupBackgroundPixmap\n"
     "property QColor popupForegroundColor\n"
     "property QColor popupBackgroundColor\n"
     "property QColor oddLineColor\n"
     "property QColor evenLineColor\n"
     "property QColor selectForegroundColor\n"
     "property QColor selectBackgroundColor\n"
     "property QColor focusForegroundColor\n"
     "property QColor focusBackgroundColor\n"
     "property QColor partitionColor\n"
     "property QColor categorizeColor\n"
     "property QColor categorizeForegroundColor\n"
     "property QColor categorizeBackgroundColor\n"
     "property QString labels\n"
     "property QString categorySplit\n"
     "property QString trimLabel\n"
     "property QPixmap itemUpImage\n"
     "property QPixmap itemDownImage\n"
     "property QPixmap categoryUpImage\n"
     "property QPixmap categoryDownImage\n"
     "property int tableId\n"
     "property QString undoNamedAddressList\n" PROXY_PROPERTIES},
};

// The abstract bases, listed through a subclass.
const char* const kEqCurve =
    "class CEqCurve : QWidget\n"
    "cast CEqCurve\n"
    "cast TMemProxy\n"
    "signal requestUpdateRecalc()\n"
    "signal mouseOnHandle(int)\n" PROXY_SLOTS "slot public memapiChangeEvent(int)\n"
    "slot public forceUpdateRecalc()\n" PROXY_PROPERTIES "property QPixmap pixmap\n"
    "property QPixmap handleImage\n"
    "property int nHandleImages\n"
    "property QPixmap crossLrCursorPixmap\n"
    "property QPixmap crossUpDownCursorPixmap\n"
    "property QPixmap upDownCursorPixmap\n"
    "property QPixmap crossCursorPixmap\n"
    "property int crossLrCursorPixmapCount\n"
    "property int crossUpDownCursorPixmapCount\n"
    "property int upDownCursorPixmapCount\n"
    "property int crossCursorPixmapCount\n"
    "property int bandCount\n"
    "property int gainMin\n"
    "property int gainMax\n"
    "property int realgainMin\n"
    "property int realgainMax\n"
    "property QRect graphArea\n"
    "property double ratioValue\n";

// No proxy lines appear here, since CSlider has only the range base; CFader adds the proxy group
// in its own row. Keys that share a value are all listed: Above and Left are both 1, Below and
// Right both 2, and Both is 3, the two bits together. The private slot repeatTimeout() counts as
// well, because the meta-object records slots of every access level.
const char* const kSlider = "class CSlider : QWidget\n"
                            "cast CSlider\n"
                            "cast Q3RangeControl\n"
                            "signal valueChanged(int) value\n"
                            "signal changePos(int) pos\n"
                            "signal sliderPressed()\n"
                            "signal sliderMoved(int) value\n"
                            "signal sliderReleased()\n"
                            "signal alternativeDisplayBegin()\n"
                            "signal alternativeDisplayEnd()\n"
                            "slot public setValue(int)\n"
                            "slot public addStep()\n"
                            "slot public subtractStep()\n"
                            "slot public addLine()\n"
                            "slot public subtractLine()\n"
                            "slot public slideTimer()\n"
                            "slot public autoMovingMousemove(QPoint) pos\n"
                            "slot private repeatTimeout()\n"
                            "property int minValue\n"
                            "property int maxValue\n"
                            "property int lineStep\n"
                            "property int pageStep\n"
                            "property int value\n"
                            "property bool tracking\n"
                            "property Qt::Orientation orientation\n"
                            "property CSlider::TickSetting tickmarks\n"
                            "property int tickInterval\n"
                            "property bool horDir\n"
                            "property QRect slideRange\n"
                            "property QRect entireSliderSize\n"
                            "enum TickSetting NoMarks=0 Above=1 Left=1 Below=2 Right=2 Both=3\n";

// The three setters that each of the curve variants declares again on top of CEqCurve. process()
// is left out because only the base's listing has it, so PROXY_SLOTS would report a missing line
// here.
#define EQ_VARIANT_SLOTS                                                                           \
    "slot public setNamedAddress(QString)\n"                                                       \
    "slot public setUndoEnable(bool)\n"                                                            \
    "slot public setNumDefaultKind(int)\n"

const ListedClass kCurvesGraphsAndSliders[] = {
    {"CEqCurve", listed<CMasterEqCurve, CEqCurve>(), kEqCurve},
    {"CMasterEqCurve", listed<CMasterEqCurve>(),
     "class CMasterEqCurve : CEqCurve\n"
     "cast CMasterEqCurve\n"
     "cast TMemProxy\n" EQ_VARIANT_SLOTS},
    {"C3BandEqCurve", listed<C3BandEqCurve>(),
     "class C3BandEqCurve : CEqCurve\n"
     "cast C3BandEqCurve\n"
     "cast TMemProxy\n" EQ_VARIANT_SLOTS},
    {"C2BandEqCurve", listed<C2BandEqCurve>(),
     "class C2BandEqCurve : CEqCurve\n"
     "cast C2BandEqCurve\n"
     "cast TMemProxy\n" EQ_VARIANT_SLOTS "slot public setTypeParameter(int)\n"},
    {"CPluralButtons", listed<CPluralButtons>(),
     "class CPluralButtons : QWidget\n"
     "cast CPluralButtons\n"
     "cast TMemProxy\n"
     "signal onOffChanged()\n"
     "slot public setNamedAddress(QString) str\n"
     "slot public setUndoNamedAddressList(QString) labels\n"
     "slot public setUndoEnable(bool) enable\n"
     "slot public setNumDefaultKind(int) numDefault\n"
     "slot public process(const quint8*,int,uint) ,operation,extra\n"
     "slot public valueChange()\n"
     "property QString namedAddress\n"
     "property QString undoNamedAddressList\n"
     "property bool undoEnable\n"
     "property int numDefaultKind\n"
     "property QPixmap buttonImage\n"
     "property int buttonCount\n"
     "property int subImages\n"
     "property QPoint startButtonPoint\n"
     "property int buttonInterval\n"
     "property bool vertical\n"},
    {"CGraphEdit", listed<CGraphEdit>(),
     "class CGraphEdit : QWidget\n"
     "cast CGraphEdit\n"
     "cast TMemProxy\n"
     "slot public process(const quint8*,int,uint) ,operation,extra\n"
     "slot public setNamedAddress(QString) str\n"
     "slot public reloadMemoryAPIValues()\n"
     "slot public setUndoEnable(bool)\n"
     "slot public setNumDefaultKind(int)\n"
     "slot public applyConnection(int) ch\n"
     "slot protected paintEvent(QPaintEvent*) e\n"
     "slot protected mousePressEvent(QMouseEvent*)\n"
     "slot protected mouseReleaseEvent(QMouseEvent*)\n"
     "slot protected mouseMoveEvent(QMouseEvent*)\n"
     "slot protected memapiChangeEvent(int)\n"
     "slot protected createValueText(GraphPoint,QString&) graphPoint,textString\n"
     "slot protected drawHandle(QPainter&) p\n"
     "slot protected leaveEvent(QEvent*) e\n"
     "slot protected focusOutEvent(QFocusEvent*) e\n" PROXY_PROPERTIES
     "property bool isAntialiasing\n"
     "property bool isShowHideHandle\n"
     "property QColor handleColor\n"
     "property QColor lineColor\n"
     "property QColor textColor\n"
     "property QPixmap backgroundPixmap\n"
     "property QPixmap lrCursorPixmap\n"
     "property QPixmap upDownCursorPixmap\n"
     "property QPixmap crossCursorPixmap\n"
     "property int lrCursorPixmapCount\n"
     "property int upDownCursorPixmapCount\n"
     "property int crossCursorPixmapCount\n"
     "property bool showHideHandle\n"
     "property QRect graphRect\n"},
    {"CCommonLFO", listed<CCommonLFO>(),
     "class CCommonLFO : CGraphEdit\n"
     "cast CCommonLFO\n"
     "cast TMemProxy\n"
     "slot public changeWave(int)\n"
     "slot public changeInterval(int)\n"
     "slot public changePhase(int)\n"
     "slot public changePlaymode(int)\n"
     "slot public userValues(QList<int>&)\n"
     "slot public userSlope(int)\n"
     "slot public userStep(int)\n"
     "slot public graphUpdate()\n"
     "slot public changeSpeed(bool)\n"
     "slot public changeTempoSpeed(int)\n"
     "property CCommonLFO::HANDLEMODE handleCount\n"
     "property QColor lfoLineColor\n"
     "enum HANDLEMODE k2Handle=2 k3Handle=3 k4Handle=4\n"},
    {"CPluralSliders", listed<CPluralSliders>(),
     "class CPluralSliders : QWidget\n"
     "cast CPluralSliders\n"
     "cast TMemProxy\n"
     "cast Q3RangeControl\n"
     "signal sliderValueChanged(QList<int>&)\n"
     "signal slopeChanged(int)\n"
     "signal stepChanged(int)\n"
     "slot public setNamedAddress(QString) str\n"
     "slot public setUndoEnable(bool) enable\n"
     "slot public setNumDefaultKind(int) numDefault\n"
     "slot public process(const quint8*,int,uint) ,operation,extra\n"
     "slot public valueChange(bool) singleShot\n"
     "slot public valueChange() cloned\n"
     "slot public sliderRandom()\n"
     "slot public sliderStepChange(int)\n"
     "slot public sliderSlopeChange(int)\n"
     "slot public sliderAll63()\n"
     "slot public sliderDefault()\n"
     "slot public sliderAllMinus64()\n"
     "slot public sliderSawup()\n"
     "slot public sliderSawdown()\n"
     "slot public sliderEvenstep()\n"
     "slot public sliderOddstep()\n"
     "slot public sliderUpdate()\n"
     "property QString namedAddress\n"
     "property bool undoEnable\n"
     "property int minValue\n"
     "property int maxValue\n"
     "property int lineStep\n"
     "property int pageStep\n"
     "property int numDefaultKind\n"
     "property QPixmap sliderImage\n"
     "property QPixmap sliderBackImage\n"
     "property QColor lineColor\n"
     "property QColor firstAuxLineColor\n"
     "property int sliderCount\n"
     "property QPoint startSliderPoint\n"
     "property QRect sliderRect\n"
     "property QRect sliderRange\n"
     "property QRect knobSlider\n"
     "property bool flipValues\n"
     "property int sliderInterval\n"
     "property CPluralSliders::SLIDERSLOPE sliderSlope\n"
     "property bool isDrawAuxiliaryLine\n"
     "enum SLIDERSLOPE kOff=0 kUp=1 kDown=2 kUpandDown=3\n"},
    {"CFollow", listed<CFollow>(),
     "class CFollow : QWidget\n"
     "cast CFollow\n"
     "slot public centerNotePos(int) pos\n"
     "slot public sensitivityParam(int) param\n"
     "property bool isDrawCenterline\n"
     "property QColor lineColor\n"
     "property QColor centerLineColor\n"
     "property int centerPosition\n"},
    {"CSlider", listed<BareSlider, CSlider>(), kSlider},
    {"CFader", listed<CFader>(),
     "class CFader : CSlider\n"
     "cast CFader\n"
     "cast TMemProxy\n"
     "cast Q3RangeControl\n"
     "signal textualValueChange(QString)\n" PROXY_SLOTS "slot public setThumbImage(QPixmap)\n"
     "slot public setFlipValues(bool)\n"
     "slot public setTableId(int) value\n"
     "slot public setFocusColor(QColor)\n"
     "slot public setNumberToolTip(bool) value\n"
     "slot public setnSubImages(int) value\n"
     "slot public useDisabledImage(bool)\n"
     "slot public slideTimer()\n"
     "slot public autoMovingMousemove(QPoint) pos\n"
     "slot public emit_textualValueChange()\n"
     "slot public acceptNum(double) value\n"
     "slot public setPixmap(QPixmap)\n"
     "property int nSubImages\n"
     "property QPixmap thumbImage\n"
     "property bool flipValues\n"
     "property int tableId\n" PROXY_PROPERTIES "property QColor focusColor\n"
     "property bool numberToolTip\n"
     "property QPixmap pixmap\n"
     "property QPixmap stripPixmap\n"
     "property QRect knobSlider\n"
     "property bool stopCenterAbsolutely\n"},
    {"CTwinSlider", listed<CTwinSlider>(),
     "class CTwinSlider : QWidget\n"
     "cast CTwinSlider\n"
     "cast TMemProxy\n"
     "slot public process(const quint8*,int,uint) ,operation,extra\n"
     "slot public valueChangeLow()\n"
     "slot public valueChangeHigh()\n"
     "slot public valueChange()\n" PROXY_PROPERTIES "property QPixmap sliderImage\n"
     "property QPixmap sliderBackImage\n"
     "property QRect moveDomain\n"
     "property QColor fillColor\n"
     "property QRect fillRect\n"
     "property QString lowAddress\n"
     "property QString highAddress\n"
     "property QRect entireSliderSize\n"
     "property int fillColorAlpha\n"},
};

// The element pages' graphs, the pixmap slider and scroll bar, the name editor and the keyboards.
const ListedClass kGraphsNameEditorAndKeyboards[] = {
    {"CEnvelopeEdit", listed<CEnvelopeEdit>(),
     "class CEnvelopeEdit : CGraphEdit\n"
     "cast CEnvelopeEdit\n"
     "cast TMemProxy\n"
     "slot public setAmplituedKind(int) kind\n"
     "slot public setNamedAddress(QString)\n"
     "slot public UpdatePoints(PointList&)\n"
     "slot public DrawLines(QPainter&,PointList&)\n"
     "property CEnvelopeEdit::EnvType envelopeType\n"
     "property int alpha\n"
     "enum EnvType kPitch=0 kAmplitude=1 kAmplitudeHalfDamper=2 kFilter=3 kDrumAmplitude=4\n"},
    {"CFilterEdit", listed<CFilterEdit>(),
     "class CFilterEdit : CGraphEdit\n"
     "cast CFilterEdit\n"
     "cast TMemProxy\n"
     "slot public setType(int) type\n"
     "slot public setFreq(int)\n"
     "slot public setReso(int)\n"
     "slot public setDistance(int)\n"
     "slot public setNamedAddress(QString)\n"
     "slot public UpdatePoints(PointList&)\n"
     "slot public DrawLines(QPainter&,PointList&)\n"
     "property QString graphCalculateAddress\n"},
    {"CVelocitySense", listed<CVelocitySense>(),
     "class CVelocitySense : QWidget\n"
     "cast CVelocitySense\n"
     "slot public depthValue(int)\n"
     "slot public offsetValue(int)\n"
     "slot public offsetDrawLinePos(int)\n"
     "property QColor lineColor\n"
     "property QColor offsetLineColor\n"},
    {"CScaleGraph", listed<CScaleGraph>(),
     "class CScaleGraph : CGraphEdit\n"
     "cast CScaleGraph\n"
     "cast TMemProxy\n"
     "slot public process(const quint8*,int,uint) ,operation,extra\n"
     "slot public UpdatePoints(PointList&)\n"
     "slot public DrawLines(QPainter&,PointList&)\n"},
    {"CDepth", listed<CDepth>(),
     "class CDepth : QWidget\n"
     "cast CDepth\n"
     "slot public setDepthParam(int) value\n"
     "property QColor lineColor\n"},
    {"CPixmapSlider", listed<CPixmapSlider>(),
     "class CPixmapSlider : QAbstractSlider\n"
     "cast CPixmapSlider\n"
     "cast TMemProxy\n"
     "signal valueChanged(QString) text\n" PROXY_SLOTS "slot protected valueChange(int)\n"
     "property QPixmap combinedImage\n"
     "property int nSubImages\n"
     "property int tableId\n" PROXY_PROPERTIES},
    {"CScrollBar", listed<CScrollBar>(),
     "class CScrollBar : QScrollBar\n"
     "cast CScrollBar\n"
     "property QPixmap scrollUpImage\n"
     "property QPixmap scrollDownImage\n"
     "property QPixmap handleUpperImage\n"
     "property QPixmap handleLowerImage\n"
     "property QPixmap handleCenterImage\n"
     "property QPixmap handleGapImage\n"},
    {"CNameEditor", listed<CNameEditor>(),
     "class CNameEditor : NS_Utilities_vst_rack_qx::CCustomLineEdit\n"
     "cast CNameEditor\n"
     "cast TMemProxy\n"
     "signal acceptEdit()\n" PROXY_SLOTS "slot public forceAbort()\n"
     "slot public finishEditing()\n"
     "slot public setText(QString&) text\n"
     "property CNameEditor::TrancateMode trancateMode\n"
     "property QColor baseColor\n"
     "property QColor textColor\n"
     "property QColor highlightColor\n"
     "property QColor highlightedTextColor\n" PROXY_PROPERTIES
     "enum TrancateMode TrancateNone=0 TrancateLeftSpaces=1 TrancateRightSpaces=2 "
     "TrancateBothSpaces=3\n"},
    {"CKeyboard", listed<CKeyboard>(),
     "class CKeyboard : QWidget\n"
     "cast CKeyboard\n"
     "cast TMemProxy\n"
     "signal keyOn(int,int) key,velocity\n"
     "signal keyOff(int,int) key,velocity\n"
     "signal elementOnOffChanged()\n"
     "signal emitRecieveNoteOn()\n"
     "signal emitRecieveNoteOff()\n"
     "slot public receiveNoteOn(int,int,int) ch,note,velocity\n"
     "slot public receiveNoteOff(int,int,int) ch,note,velocity\n"
     "slot public allNoteOff()\n"
     "slot public valueChange()\n"
     "slot public process(const quint8*,int,uint) ,operation,extra\n"
     "slot public elementSelectChange()\n"
     "slot public allOnOff(bool) on\n"
     "slot public forceUpdateRecalc()\n"
     "slot public slotRecieveNoteOn()\n"
     "slot public slotRecieveNoteOff()\n"
     "slot protected slotSelectElement()\n" PROXY_PROPERTIES
     "property QString elementNamedAddress\n"
     "property int noteNumMin\n"
     "property int noteNumMax\n"
     "property int velocityMin\n"
     "property int velocityMax\n"
     "property int octaveWidth\n"
     "property QSize whiteKeySize\n"
     "property QSize blackKeySize\n"
     "property QColor pushKeyColor\n"
     "property QColor elementSelectKeyColor\n"
     "property QColor elementOnKeyColor\n"
     "property int elementOnKeyColorAlpha\n"
     "property QColor disableKeyColor\n"
     "property int disableKeyColorAlpha\n"
     "property int drumKeyMin\n"
     "property int drumKeyMax\n"},
    {"CDrumKeyboard", listed<CDrumKeyboard>(),
     "class CDrumKeyboard : CKeyboard\n"
     "cast CDrumKeyboard\n"
     "cast TMemProxy\n"},
};

// Compares in three passes: lines that are missing, lines that are unexpected, then the order. The
// failures are non-fatal, so one run reports every differing line of a class and goes on to the
// next class. A changed line shows up as a pair: renaming the parameter of CDial's
// valueChange(int) from val to value gives one missing line ending in val and one unexpected line
// ending in value.
void compare(const ListedClass& entry) {
    // The text ends in a newline, so a plain split would yield an empty last entry, which would
    // then be reported as missing. Skipping empty parts drops it: "a\nb\n" gives just a and b.
    const QStringList expected =
        QString::fromLatin1(entry.expected).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The control is made, listed and destroyed within this call, so the application object has to
    // exist by now.
    const QStringList actual = entry.listing();
    // Looks each line up anywhere in the other list, whatever its position. A line added in the
    // middle is thus reported once and does not make all later lines differ.
    for (const QString& line : expected)
        if (!actual.contains(line))
            ADD_FAILURE() << entry.name << ": missing \"" << line.toStdString() << "\"";
    // The reverse direction is needed as well: a slot or property newly added to a control leaves
    // all expected lines in place and would pass the first loop.
    for (const QString& line : actual)
        if (!expected.contains(line))
            ADD_FAILURE() << entry.name << ": unexpected \"" << line.toStdString() << "\"";
    if (expected.size() == actual.size() && expected != actual)
        for (qsizetype i = 0; i < expected.size(); ++i)
            if (expected[i] != actual[i]) {
                // The line number counts from 0, with the class line as 0. This can also follow a
                // missing and unexpected pair, when one line replaced another and the sizes stayed
                // equal; it then tells where in the listing the change lies.
                ADD_FAILURE() << entry.name << ": line " << i << " is \"" << actual[i].toStdString()
                              << "\", expected \"" << expected[i].toStdString() << "\"";
                // Stops at the first difference, since one moved line shifts those after it and
                // they would only repeat the same finding.
                break;
            }
}

// The tables are split over several tests so that a failure already points to a group of controls,
// and a group can be run alone.
TEST(MetaObjectInterfaceTest, FramesButtonsAndDials) {
    // Must come before the loop: the rows construct widgets, which Qt permits only once the
    // application object exists. Each test calls it for itself, so none depends on another having
    // run first.
    testApplication();
    for (const ListedClass& entry : kFramesButtonsAndDials)
        compare(entry);
}

TEST(MetaObjectInterfaceTest, TextControls) {
    testApplication();
    // A new control in this group needs a row in kTextControls and nothing else; the loop takes in
    // whatever the table holds.
    for (const ListedClass& entry : kTextControls)
        compare(entry);
}

TEST(MetaObjectInterfaceTest, CurvesGraphsAndSliders) {
    testApplication();
    // Covers both the abstract bases and the classes built on them, so a slot moved from CSlider
    // down to CFader is reported twice: as missing in the first row and as unexpected in the
    // second.
    for (const ListedClass& entry : kCurvesGraphsAndSliders)
        compare(entry);
}

TEST(MetaObjectInterfaceTest, GraphsNameEditorAndKeyboards) {
    testApplication();
    // The CDrumKeyboard row expects nothing beyond its class and cast lines, so any signal, slot
    // or property declared in that class itself is reported as unexpected.
    for (const ListedClass& entry : kGraphsNameEditorAndKeyboards)
        compare(entry);
}

// The private parts of the controls add no interface: they answer to their base's names.
TEST(MetaObjectInterfaceTest, PrivatePartsHaveNoMetaObjectOfTheirOwn) {
    testApplication();
    CVPopup popup;
    // Gets the popup by pointer. Locals are destroyed in reverse order, so the spin part and the
    // list are both gone before the popup they were given.
    CVPopupPrivateSpin spin(&popup);
    // metaObject() is virtual, and a class gets its own override only through Q_OBJECT. Without it
    // the base's answers, so the address equals that of CSpinButton's static meta-object. Adding
    // Q_OBJECT to the spin part would break this equality, and code or style rules that select by
    // class name would then see a new name.
    EXPECT_EQ(spin.metaObject(), &CSpinButton::staticMetaObject);
    CVPopupPrivatePopup_vst_rack_qx list(&popup);
    // The list derives from QWidget without any named control between them as far as the
    // meta-object tells, so its class name reads as plain QWidget.
    EXPECT_EQ(list.metaObject(), &QWidget::staticMetaObject);
    CSliderChild child;
    // CSliderChild answers as a CFader in the same way. Comparing addresses is stricter than
    // comparing class names, as a different meta-object with an equal name would still fail.
    EXPECT_EQ(child.metaObject(), &CFader::staticMetaObject);
}

} // namespace
