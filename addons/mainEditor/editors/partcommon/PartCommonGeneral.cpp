/*
 * Runs the general page of a part by joining the generated form's controls to the velocity graph,
 * the EQ curve and a small band marker. Three inputs, the editor mode, the voice type and the
 * output select, end in one visibility pass, widgetShowHide, which the setters and notifier slots
 * call last. Two notifiers feed the micro tuning label: one follows the part's scale, the other
 * the name of whichever user table that scale selects. EQ hover and popup events go through the
 * spotlight, which lights the curve and moves the marker together. The notifiers have to exist
 * before the scale names can be read, so initialize creates them first and then runs the voice
 * type update.
 */
#include "addons/mainEditor/editors/partcommon/PartCommonGeneral.h"

#include "addons/mainEditor/editors/base/FollowingCaption.h"
#include "addons/mainEditor/editors/base/HandleInfo.h"
#include "addons/mainEditor/editors/base/ShownWidgets.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/frames/CExpress.h"

#include <QRegularExpression>

#include <initializer_list>
#include <utility>

namespace {

const QColor Red(255, 0, 0, 255);
const QColor Green(0, 255, 0, 255);
const QColor Purple(204, 0, 255, 255);
constexpr QSize HandleSize(5, 5);
// Each marker stands ten pixels right of and ten above the top left corner of its band's
// frequency dial, where the background draws the band's lamp box.
constexpr QPoint handleRedPoint(304, 302);
// The columns lie 71 pixels apart (304, 375, 446) on one height, so moving a dial column means
// moving its point as well.
constexpr QPoint handleGreenPoint(375, 302);
constexpr QPoint handlePurplePoint(446, 302);

// The markers above the low, mid and high dial columns, in band order.
const HandleInfo* handleInfoArray() {
    // Built once on the first call and kept for the life of the program, so the returned pointer
    // stays valid. The caller gets no length with it: the number of entries must equal kBands,
    // which sizes the span in showStateHandle.
    static const HandleInfo markers[] = {
        HandleInfo(handleRedPoint, HandleSize, Red, 0),
        HandleInfo(handleGreenPoint, HandleSize, Green, 1),
        HandleInfo(handlePurplePoint, HandleSize, Purple, 2),
    };
    return markers;
}
constexpr int kBands = 3;

// The output choices that keep the part on the main outputs, where dry level and sends apply.
constexpr int kOutputMain = 0;
// Both values count as main output in widgetShowHide; any other value, such as 3, hides the dry
// level and, in multi mode, the sends too.
constexpr int kOutputMainFollowingKeys = 25;

// Offsets from the first scale of the scales tuned from a root note (pure major and minor,
// the historic temperaments, the Arabic scales).
constexpr unsigned kScalesWithRoot = 0x1C3E;
// Highest offset that may be looked up in the mask. Checking it first also keeps the shift below
// the width of the mask.
constexpr int kLastScaleOffset = 20;

const char* const MicroTuningNameInfo = "Micro Tuning Name\n  ";

const QRegularExpression& userScale() {
    // Anchored at both ends with a single digit, so User8 matches while User9 and User10 count as
    // presets. The digit at index 4 is what updateMicroTuningScale turns into a table number.
    static const QRegularExpression pattern(QStringLiteral("^User[1-8]$"));
    return pattern;
}

// The value is passed apart from the proxy, which gives only the address. That lets
// updateVoiceType name every value of the scale parameter without changing the part's setting.
QString displayText(const J5VIMemAPI_vst_rack_qx& api, const TMemProxy_vst_rack_qx& proxy,
                    int value) {
    QString text;
    api.MAPI_getDisplayStringForValue(proxy.channel(), 0, &text, nullptr, value, 0, proxy.element(),
                                      proxy.param());
    return text;
}

} // namespace

PartCommonGeneral::PartCommonGeneral(MainEditorIEditorExtensions_vst_rack_qx* owner)
    : CPartEditor_vst_rack_qx(owner), spotlight([this](int band) {
          // The callback uses the curve and the marker, which exist only after setupUi and the
          // lines behind it, so the spotlight must not report a band before then.
          c3BandEqCurve->setSpotlight(band);
          showStateHandle(band);
      }) {
    setupUi(this);
    showFollowingCaptions(this, QStringLiteral(":/img/editor/kolq_bak_general.png"));
    marker = new CExpress(this);
    marker->setGeometry(QRect(QPoint(0, 0), HandleSize));
    marker->hide();

    connect(senseOffsetSlider, &CFader::changePos, velocitySenseGraph,
            &CVelocitySense::offsetDrawLinePos);
    connect(senseDepthSlider, &CFader::valueChanged, velocitySenseGraph,
            &CVelocitySense::depthValue);
    connect(senseOffsetSlider, &CFader::valueChanged, velocitySenseGraph,
            &CVelocitySense::offsetValue);
    // Hovering a handle on the curve moves the marker directly and bypasses the spotlight, so
    // targetHandle does not change with it.
    connect(c3BandEqCurve, &CEqCurve::mouseOnHandle, this, &PartCommonGeneral::showStateHandle);
    // The number, not the shown text: the pass re-reads the popup, which shows its text again.
    connect(outputSelect, qOverload<int>(&QAbstractSlider::valueChanged), this,
            &PartCommonGeneral::widgetShowHide);

    using Targets = HandleTargets<PartCommonGeneral>;
    // Row order gives the band number shared by the spotlight, the curve and the marker: 0 low, 1
    // mid, 2 high. Only the mid band has a Q control.
    const struct {
        std::initializer_list<CPopupDial*> dials;
        std::initializer_list<CTextSlider*> texts;
    } bands[kBands] = {
        {{dialLowFreq, dialLowGain}, {textLowFreq, textLowGain}},
        {{dialMidFreq, dialMidGain, dialMidQ}, {textMidFreq, textMidGain, textMidQ}},
        {{dialHighFreq, dialHighGain}, {textHighFreq, textHighGain}},
    };
    for (int band = 0; band < kBands; ++band) {
        // Dials have a popup and report its opening and closing, so their band can stay marked
        // meanwhile; the text fields below are registered without those slots.
        for (CPopupDial* dial : bands[band].dials)
            Targets::append(this, spotlight, dial, band, &PartCommonGeneral::targetPopupOpened,
                            &PartCommonGeneral::targetPopupClosed);
        for (CTextSlider* text : bands[band].texts)
            Targets::append(this, spotlight, text, band);
    }
}

PartCommonGeneral::~PartCommonGeneral() {
    // The label is the key of the information text, so the entry goes while the label still
    // exists. Child widgets are destroyed only after this body.
    if (shell())
        shell()->removeInfoMessageList(labelMicroTuningName);
    // The marker is a child of the page; deleting it here takes it out of the parent's child list,
    // so Qt does not delete it a second time.
    delete marker;
}

bool PartCommonGeneral::eventFilter(QObject* watched, QEvent* event) {
    spotlight.filter(watched, event);
    return false;
}

void PartCommonGeneral::initialize(J5VIMemAPI_vst_rack_qx* api) {
    CPartEditor_vst_rack_qx::initialize(api);
    // Starts on user table 0; updateMicroTuningScale moves it to the table the part really uses.
    nameNotifier = CSimpleNotifier::Create(*api, this, QStringLiteral("FDkSystemMicroTuning/kName"),
                                           0, SLOT(updateMicroTuningScale()));
    // A name's delivery brings no number that changes, so every delivery counts.
    nameNotifier->setAlwaysUpdate(true);
    scaleNotifier = CSimpleNotifier::Create(
        *api, this, QStringLiteral("FEkVoiceCommonParam8/kMicroTuningScale"), part(),
        SLOT(updateMicroTuningScale()));
    // Must come after both notifiers are created, because it reads the scale's range through one
    // and may rebind the other.
    updateVoiceType();
}

void PartCommonGeneral::setPart(int part) {
    CPartEditor_vst_rack_qx::setPart(part);
    // The new part may have another output setting, so visibility is worked out again after the
    // binding.
    widgetShowHide();
}

void PartCommonGeneral::updateMode() {
    CPartEditor_vst_rack_qx::updateMode();
    setPageBackground(this, isVoiceMode() ? QStringLiteral(":/img/editor/kolq_bak_voi_general.png")
                                          : QStringLiteral(":/img/editor/kolq_bak_general.png"));
    widgetShowHide();
}

void PartCommonGeneral::updateVoiceType() {
    CPartEditor_vst_rack_qx::updateVoiceType();
    widgetShowHide();
    // Without a scale notifier or memory interface there is no range to read, so the update ends
    // with the visibility pass.
    if (!scaleNotifier || !memAPI())
        return;
    if (isDrumVoice()) {
        microTuning->setLabels(QString());
        // The popup's labels were just emptied. Forgetting the names makes the comparison below
        // fail at the next normal voice, which fills the popup again even if the names are the
        // same.
        scaleNames.reset();
        return;
    }
    // The model's scale names are long; the popup shows numbered presets and the user tables.
    const J5VIMemAPI_vst_rack_qx& api = *memAPI();
    const auto& scale = *scaleNotifier;
    int code = 0;
    const int first =
        api.MAPI_getIndParamMin(scale.element(), scale.param(), scale.channel(), &code);
    const int last =
        api.MAPI_getIndParamMax(scale.element(), scale.param(), scale.channel(), &code);
    QStringList names;
    for (int value = first; value <= last; ++value)
        names << displayText(api, scale, value);
    // The page is shown again at every selection of its part: the same names give the labels
    // the popup holds already.
    if (names != scaleNames) {
        QStringList labels;
        int preset = 0;
        // User tables keep their names and the rest are counted from 1, so two presets followed by
        // User1 give Pre1;Pre2;User1. The count rises only for presets, and label order must
        // follow value order.
        for (const QString& text : std::as_const(names))
            labels << (userScale().match(text).hasMatch() ? text
                                                          : QStringLiteral("Pre%1").arg(++preset));
        microTuning->setLabels(labels.join(QLatin1Char(';')));
        scaleNames = names;
    }
    updateMicroTuningScale();
}

void PartCommonGeneral::updateMicroTuningScale() {
    if (memAPI() && scaleNotifier && nameNotifier) {
        J5VIMemAPI_vst_rack_qx& api = *memAPI();
        QString text = displayText(api, *scaleNotifier, scaleNotifier->getValue());
        if (userScale().match(text).hasMatch()) {
            // For User3 this gives 3, and the name notifier is bound to block 2, since the tables
            // are numbered from 0 there.
            const int table = text.mid(4).toInt();
            // The name notifier follows the shown table, so a rename anywhere renews the label.
            // Binding it delivers its value at once; the name is read here, so that delivery
            // must not start this over.
            if (rebindingName)
                return;
            // The binding calls this slot again from inside itself. That inner call sees the flag
            // and returns early, and the outer one goes on to read the name and set the label.
            rebindingName = true;
            api.MAPI_assignServerBlock(nameNotifier, table - 1);
            rebindingName = false;
            api.MAPI_getStringParam(nameNotifier->element(), nameNotifier->param(),
                                    nameNotifier->channel(), text);
        }
        // A preset arrives here with its full display text, so the label shows the long name that
        // the popup shortens to a number.
        labelMicroTuningName->setText(text);
        if (shell())
            shell()->appendInfoMessageList(labelMicroTuningName,
                                           QLatin1String(MicroTuningNameInfo) + text);
    }
    widgetShowHide();
}

QStringList PartCommonGeneral::excludeDiffModeCopyParameterList() const {
    // Each entry is a full address, block name and parameter name joined by a slash, and has to
    // match the parameter's address exactly in spelling.
    return {QStringLiteral("FEkMultiPartParam8/kReceiveChannel"),
            QStringLiteral("FEkMultiPartParam8/kVoiceToArpTypeSwitch"),
            QStringLiteral("FEkMultiPartParam8/kOutputSelect"),
            QStringLiteral("FEkMultiPartParam8/kVoicePanOnOff"),
            QStringLiteral("FEkMultiPartParam8/kVelocitySenseDepth"),
            QStringLiteral("FEkMultiPartParam8/kVelocitySenseOffset"),
            QStringLiteral("FEkMultiPartParam8/kNoteLimitLow"),
            QStringLiteral("FEkMultiPartParam8/kNoteLimitHigh"),
            QStringLiteral("FEkMultiPartParam8/kVelocityLimitLow"),
            QStringLiteral("FEkMultiPartParam8/kVelocityLimitHigh"),
            QStringLiteral("FEkMultiPartParam8/kDetune"),
            QStringLiteral("FEkMultiPartParam8/kFegSustainLevel"),
            QStringLiteral("FEkMultiPartParam8/kDryLevel")};
}

void PartCommonGeneral::widgetShowHide() {
    LateUpdater late(this);
    CPartEditor_vst_rack_qx::widgetShowHide();
    const bool drum = isDrumVoice();
    const bool voice = isVoiceMode();
    // Read before any control is hidden; the rules below depend on this value as well as on mode
    // and voice type.
    const int output = outputSelect->value();
    const bool mainOutput = output == kOutputMain || output == kOutputMainFollowingKeys;
    setShown({aegSustainLevel,
              textAegSustainLevel,
              aegRelease,
              textAegRelease,
              filterAttackTime,
              textFilterAttackTime,
              filterDecay,
              textFilterDecay,
              filterRelease,
              textFilterRelease,
              filterDepth,
              textFilterDepth,
              partMode,
              portamentSwitch,
              portamentMode,
              portamentoTime,
              textPortamentoTime,
              keyAssign,
              microTuning,
              labelMicroTuningName,
              portamentTimeSlopeDial,
              portamentTimeSlopeText,
              portamentTimeMode},
             !drum);
    setShown({rcvChannel, voiceToArpTypeSwitch, outputSelect, voiceELPan, noteVelocityLimit, detune,
              textDetune},
             !voice);
    setShown({filterSustainLevel, textFilterSustainLevel}, !drum && !voice);
    // Hidden in one case only, a drum voice in voice mode; a drum part in multi mode keeps its
    // note shift.
    setShown({noteShift, textNoteShift}, !drum || !voice);
    setShown({dryLevel, textDryLevel}, !voice && mainOutput);
    // In voice mode the sends show whatever the output is. In multi mode they need output 0 or 25,
    // like the dry level.
    setShown({choSend, textChoSend, revSend, textRevSend}, voice || mainOutput);
    showMicroTuningRoot();
    outputSelect->process(nullptr, 0, 0);
}

void PartCommonGeneral::showMicroTuningRoot() {
    if (!scaleNotifier)
        return;
    bool shown = false;
    if (!isDrumVoice() && memAPI()) {
        int code = 0;
        // Counted from the parameter's minimum, so the mask does not depend on where the scale
        // values start. Offset 5 finds a set bit in 0x1C3E and shows the root control; offset 6
        // finds a clear one and hides it.
        const int offset =
            scaleNotifier->getValue() -
            memAPI()->MAPI_getIndParamMin(scaleNotifier->element(), scaleNotifier->param(),
                                          scaleNotifier->channel(), &code);
        shown = offset >= 0 && offset <= kLastScaleOffset && ((kScalesWithRoot >> offset) & 1u);
    }
    microTuningRoot->setVisible(shown);
}

void PartCommonGeneral::showStateHandle(int band) {
    // Band -1 stands for none; 0 to 2 pick the entry whose place and colour the marker takes.
    showBandMark(*marker, std::span<const HandleInfo>(handleInfoArray(), kBands), band);
}

void PartCommonGeneral::targetPopupOpened(CPopupDial* pDial) {
    spotlight.popupOpened(pDial);
}

void PartCommonGeneral::targetPopupClosed(CPopupDial* pDial) {
    spotlight.popupClosed(pDial);
}
