/*
 * Connects the common LFO controls of a part to a graph of the wave and to the step editor of the
 * user wave. Control changes reach the graph through signals, while widgetShowHide decides which
 * controls fit the voice type, step count, destinations and tempo sync, and tells the graph which
 * speed applies. Choosing a part binds the controls first and then hands the user wave and step
 * count over directly. The time controls share a spotlight that lights their handle on the graph,
 * and changed insertion types make the destination popups read their texts again.
 */
#include "addons/mainEditor/editors/partcommon/PartCommonLFO.h"

#include "addons/mainEditor/editors/base/FollowingCaption.h"

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <initializer_list>

namespace {

// Destinations above this one act on single elements: only they use a box's element switches
// and depth ratios.
constexpr int kLastInsertionDestination = 31;

} // namespace

PartCommonLFO::PartCommonLFO(MainEditorIEditorExtensions_vst_rack_qx* window)
    : CPartEditor_vst_rack_qx(window),
      spotlight([this](int handle) { lfoGraph->setSpotlight(handle); }) {
    setupUi(this);
    auto valueChanged = &QAbstractSlider::valueChanged;
    connect(lfoSlope, valueChanged, lfoGraph, &CCommonLFO::userSlope);
    connect(lfoTotalStep, valueChanged, lfoGraph, &CCommonLFO::userStep);
    connect(userLfo, &CPluralSliders::sliderValueChanged, lfoGraph, &CCommonLFO::userValues);
    connect(lfoPhase, &CDial::memoryAPIValueChange, lfoGraph, &CCommonLFO::changePhase);
    // Slope travels both ways: the popup sets the step editor here, and the editor's slopeChanged
    // sets the popup further down. QAbstractSlider emits valueChanged only when the number
    // differs, which keeps an unchanged value from going round again.
    connect(lfoSlope, valueChanged, userLfo, &CPluralSliders::sliderSlopeChange);
    // Pairs each template button with the step editor method that writes its pattern. A new
    // template needs a row here and one in templates(), which holds its information text.
    const struct {
        COnOffButton* button;
        void (CPluralSliders::*fill)();
    } fills[] = {
        {templateAll63, &CPluralSliders::sliderAll63},
        {templateAll0, &CPluralSliders::sliderDefault},
        {templateAllMinus64, &CPluralSliders::sliderAllMinus64},
        {templateSawup, &CPluralSliders::sliderSawup},
        {templateSawdown, &CPluralSliders::sliderSawdown},
        {templateEvenstep, &CPluralSliders::sliderEvenstep},
        {templateOddstep, &CPluralSliders::sliderOddstep},
        {templateRandom, &CPluralSliders::sliderRandom},
    };
    for (const auto& f : fills)
        connect(f.button, &QAbstractButton::clicked, userLfo, f.fill);
    connect(lfoTotalStep, valueChanged, userLfo, &CPluralSliders::sliderStepChange);
    connect(lfoSpeed, &CDial::memoryAPIValueChange, lfoGraph, &CCommonLFO::changeInterval);
    // All wave buttons share one slot on the graph, so a wave missing from this list would leave
    // the drawn shape unchanged when it is chosen.
    for (CRadioButton* wave :
         {triRadio, triPlusRadio, sawupRadio, sawdownRadio, squ14Radio, squ132Radio, squRadio,
          squ23Radio, squ34Radio, trpzdRadio, sh1Radio, sh2Radio, userRadio})
        connect(wave, &CRadioButton::valueChanged, lfoGraph, &CCommonLFO::changeWave);
    connect(playMode, valueChanged, lfoGraph, &CCommonLFO::changePlaymode);
    connect(tempoSpeed, valueChanged, lfoGraph, &CCommonLFO::changeTempoSpeed);
    connect(userLfo, &CPluralSliders::slopeChanged, lfoSlope,
            qOverload<int>(&CVPopup::valueChange));
    connect(lfoSync, &QAbstractButton::toggled, this, &PartCommonLFO::widgetShowHide);
    // Step count and destinations decide which fields show, so each change runs the visibility
    // pass again; the slot takes no argument and reads the controls itself.
    for (CVPopup* popup :
         {lfoTotalStep, lfoBox1Destination, lfoBox2Destination, lfoBox3Destination})
        connect(popup, valueChanged, this, &PartCommonLFO::widgetShowHide);

    using Targets = HandleTargets<PartCommonLFO>;
    const struct {
        CPopupDial* dial;
        CTextSlider* text;
    } times[] = {
        {lfoDelay, textDelay},
        {lfoFadein, textFadein},
        {lfoHold, textHold},
        {lfoFadeout, textFadeout},
    };
    // Handle numbers follow row order, 0 delay, 1 fade in, 2 hold, 3 fade out, and go to the
    // graph's setSpotlight. A dial and its text field share one number, so either lights the same
    // handle.
    int handle = 0;
    for (const auto& t : times) {
        Targets::append(this, spotlight, t.dial, handle, &PartCommonLFO::targetPopupOpened,
                        &PartCommonLFO::targetPopupClosed);
        Targets::append(this, spotlight, t.text, handle);
        ++handle;
    }
    // Kept in step order, because widgetShowHide shows the first fields by index.
    userValueTexts = {textUserLFO1,  textUserLFO2,  textUserLFO3,  textUserLFO4,
                      textUserLFO5,  textUserLFO6,  textUserLFO7,  textUserLFO8,
                      textUserLFO9,  textUserLFO10, textUserLFO11, textUserLFO12,
                      textUserLFO13, textUserLFO14, textUserLFO15, textUserLFO16};
    if (shell())
        for (const Template& t : templates())
            shell()->appendInfoMessageList(t.button, t.text);

    // The captions of the controls shown for some settings only go with them.
    showFollowingCaptions(this, QStringLiteral(":/img/editor/kolq_bak_lfo.png"));
    // An insertion parameter's destination name is longer than the popup's field.
    for (CVPopup* destination : {lfoBox1Destination, lfoBox2Destination, lfoBox3Destination}) {
        destination->setTrim(true);
        destination->setTrimLabel(QString(QChar(0xFB02)));
    }
}

PartCommonLFO::~PartCommonLFO() {
    // Uses the same list as the registration in the constructor, so each text added is also
    // removed. The buttons serve as keys and still exist here, as child widgets are destroyed
    // after this body.
    if (shell())
        for (const Template& t : templates())
            shell()->removeInfoMessageList(t.button);
}

QList<PartCommonLFO::Template> PartCommonLFO::templates() const {
    return {
        {templateAll0, QStringLiteral("User LFO Template\n  all 0")},
        {templateAllMinus64, QStringLiteral("User LFO Template\n  all -64")},
        {templateAll63, QStringLiteral("User LFO Template\n  all 63")},
        {templateSawup, QStringLiteral("User LFO Template\n  saw Up")},
        {templateSawdown, QStringLiteral("User LFO Template\n  saw down")},
        {templateEvenstep, QStringLiteral("User LFO Template\n  even step")},
        {templateOddstep, QStringLiteral("User LFO Template\n  odd step")},
        {templateRandom, QStringLiteral("User LFO Template\n  random")},
    };
}

bool PartCommonLFO::eventFilter(QObject* watched, QEvent* event) {
    spotlight.filter(watched, event);
    // Returning false lets the watched control handle the event as usual.
    return false;
}

void PartCommonLFO::initialize(J5VIMemAPI_vst_rack_qx* api) {
    CPartEditor_vst_rack_qx::initialize(api);
    if (!api)
        return;
    // One notifier for each of the two insertion blocks, bound to the current part. The pointers
    // are not kept, since the slot needs nothing from them and just refreshes the popups.
    for (const char* address : {"FE00kVoiceInsertionBlockParam16/kTypeIndex",
                                "FE01kVoiceInsertionBlockParam16/kTypeIndex"})
        CSimpleNotifier::Create(*api, this, QString::fromLatin1(address), part(),
                                SLOT(updateInsertionParam()));
}

void PartCommonLFO::setPart(int part) {
    LateUpdater late(this);
    CPartEditor_vst_rack_qx::setPart(part);
    // Comes after the base class has bound the page, so the step editor takes up the values of the
    // new part and not those of the previous one.
    userLfo->valueChange(false);
    // Handed over directly because the popup sends no valueChanged when both parts have the same
    // step count; graph and editor would otherwise depend on that signal.
    const int steps = lfoTotalStep->value();
    lfoGraph->userStep(steps);
    userLfo->sliderStepChange(steps);
    widgetShowHide();
}

void PartCommonLFO::widgetShowHide() {
    LateUpdater late(this);
    CPartEditor_vst_rack_qx::widgetShowHide();
    // Despite its name, this frame holds what a normal voice shows and is hidden for a drum voice.
    partCommonLFODrum->setVisible(!isDrumVoice());
    // The popup's value is a setting, not a count, so the step editor converts it. With a count of
    // 6, fields 0 to 5 show and the other ten are hidden.
    const int shown = CPluralSliders::getSliderCount(lfoTotalStep->value());
    for (int i = 0; i < userValueTexts.size(); ++i)
        userValueTexts[i]->setVisible(i < shown);
    const struct {
        CVPopup* destination;
        QFrame* elementFrame;
    } boxes[] = {
        {lfoBox1Destination, frameLFO1ElementSwMod},
        {lfoBox2Destination, frameLFO2ElementSwMod},
        {lfoBox3Destination, frameLFO3ElementSwMod},
    };
    for (const auto& box : boxes)
        box.elementFrame->setVisible(box.destination->value() > kLastInsertionDestination);
    const bool sync = lfoSync->isChecked();
    tempoSpeed->setVisible(sync);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lfoSpeed, textLFOSpeed, randomSpeed, textRandomSpeed})
        w->setVisible(!sync);
    // Tempo speed and free speed are separate controls, so the graph first gets the value of the
    // one now in use and then, through changeSpeed, the mode. This covers a switch of sync where
    // neither speed control has changed.
    if (sync)
        lfoGraph->changeTempoSpeed(tempoSpeed->value());
    else
        lfoGraph->changeInterval(lfoSpeed->value());
    lfoGraph->changeSpeed(sync);
}

void PartCommonLFO::updateVoiceType() {
    CPartEditor_vst_rack_qx::updateVoiceType();
    // The destination texts are renewed before the visibility pass, which reads the destination
    // values.
    updateInsertionParam();
    widgetShowHide();
}

void PartCommonLFO::updateInsertionParam() {
    for (CVPopup* popup : {lfoBox1Destination, lfoBox2Destination, lfoBox3Destination})
        popup->process(nullptr, 0, 0);
}

void PartCommonLFO::targetPopupOpened(CPopupDial* pDial) {
    // Tells the spotlight that the dial's popup is open, so its handle can stay lit while the
    // mouse is over the popup and off the dial.
    spotlight.popupOpened(pDial);
}

void PartCommonLFO::targetPopupClosed(CPopupDial* pDial) {
    spotlight.popupClosed(pDial);
}
