/*
 * Runs a part page with six controller sets and a group of MIDI receive buttons. A set's source
 * popup leads to drawScale, which picks the graph type and the scale texts; its destination popup
 * leads to widgetShowHide, which decides whether the element switches show. The loops reach a
 * set's widgets through set(), so one index stands for the whole row. Notifiers created in
 * initialize report new control numbers and insertion types, and the popups concerned then read
 * their texts again. Visibility is worked out afresh from mode, voice type and widget values, so
 * the page keeps no copy of that state.
 */
#include "addons/mainEditor/editors/partcommon/PartCommonControlSet.h"

#include "addons/mainEditor/editors/base/FollowingCaption.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <array>
#include <initializer_list>

namespace {

// The graph type of each source value of the parameter model, in value order.
constexpr std::array<int, 12> kSourceGraphTypes = {0, 1, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1};

// The destinations that act on single elements, for which a set's element switches apply.
constexpr int kFirstElementDestination = 41;
// Both ends belong to the range: destinations 41 and 68 show the element switches, 40 and 69 do
// not.
constexpr int kLastElementDestination = 68;

// The five texts make up two scales: -64, 0, +63 for a bipolar graph and 0, 64, 127 otherwise.
// textZero serves both, in the centre of the first and on the left of the second.
const QString textZero = QStringLiteral("0");
const QString textPlus63 = QStringLiteral("+63");
const QString textPlus64 = QStringLiteral("64");
const QString textPlus127 = QStringLiteral("127");
const QString textMinus64 = QStringLiteral("-64");

// The system's assignments of control numbers, which the source popups' texts show.
constexpr const char* kControlNumbers[] = {
    "00kSystemParam8/kRbControlNumber",         "00kSystemParam8/kFc1ControlNumber",
    "00kSystemParam8/kFc2ControlNumber",        "00kSystemParam8/kFsAssign",
    "00kSystemParam8/kAssign1ControlNumber",    "00kSystemParam8/kAssign2ControlNumber",
    "00kSystemParam8/kAssignableSwitch1Assign", "00kSystemParam8/kAssignableSwitch2Assign",
    "00kSystemParam8/kBcControlNumber",
};

// The insertion types of the part, whose parameter names the destination popups' texts show.
constexpr const char* kInsertionTypes[] = {
    "FE00kVoiceInsertionBlockParam16/kTypeIndex",
    "FE01kVoiceInsertionBlockParam16/kTypeIndex",
};

// This list feeds only the copy exclusion. widgetShowHide names the matching buttons in its own
// lists, so a new receive switch has to be entered in both places.
constexpr const char* kReceiveSwitches[] = {
    "FEkMultiPartParam8/kReceiveProgramChange",
    "FEkMultiPartParam8/kReceivePb",
    "FEkMultiPartParam8/kReceiveAt",
    "FEkMultiPartParam8/kReceiveControlChange",
    "FEkMultiPartParam8/kReceiveBankSelect",
    "FEkMultiPartParam8/kReceiveVolumeExpression",
    "FEkMultiPartParam8/kReceivePan",
    "FEkMultiPartParam8/kReceiveMw",
    "FEkMultiPartParam8/kReceiveFc1",
    "FEkMultiPartParam8/kReceiveFc2",
    "FEkMultiPartParam8/kReceiveFs",
    "FEkMultiPartParam8/kReceiveRb",
    "FEkMultiPartParam8/kReceiveAssignableKnob1",
    "FEkMultiPartParam8/kReceiveAssignableKnob2",
    "FEkMultiPartParam8/kReceiveAssignableSwitch1",
    "FEkMultiPartParam8/kReceiveAssignableSwitch2",
    "FEkMultiPartParam8/kReceiveBc",
    "FEkMultiPartParam8/kReceiveSustainSostenute",
};

// Has a popup read its parameter again: range, value and the text shown.
void reread(CVPopup_vst_rack_qx* popup) {
    popup->process(nullptr, 0, 0);
}

} // namespace

PartCommonControlSet::PartCommonControlSet(MainEditorIEditorExtensions_vst_rack_qx* window)
    : CPartEditor_vst_rack_qx(window) {
    setupUi(this);
    showFollowingCaptions(this, QStringLiteral(":/img/editor/kolq_bak_controlset.png"));
    // The button gates the more detailed receive buttons, so a toggle has to work out the
    // visibility again.
    connect(ctrlChangeBtn, &QAbstractButton::toggled, this, &PartCommonControlSet::widgetShowHide);
    // valueChanged carries the new value but not which popup sent it, so each set has its own slot
    // that adds the index: the third popup calls changedControlSource3, which draws set 2.
    void (PartCommonControlSet::*const sourceSlots[kSets])(int) = {
        &PartCommonControlSet::changedControlSource1, &PartCommonControlSet::changedControlSource2,
        &PartCommonControlSet::changedControlSource3, &PartCommonControlSet::changedControlSource4,
        &PartCommonControlSet::changedControlSource5, &PartCommonControlSet::changedControlSource6,
    };
    // The depth goes straight from fader to graph; the scale texts depend on the source alone and
    // need no redraw here.
    for (int i = 0; i < kSets; ++i)
        connect(set(i).fader, &CSlider::valueChanged, set(i).graph, &CDepth::setDepthParam);
    for (int i = 0; i < kSets; ++i)
        connect(set(i).source, &QAbstractSlider::valueChanged, this, sourceSlots[i]);
    // A new destination may enter or leave the range 41 to 68, which shows or hides that set's
    // element switches.
    for (int i = 0; i < kSets; ++i)
        connect(set(i).destination, &QAbstractSlider::valueChanged, this,
                &PartCommonControlSet::widgetShowHide);
}

// Builds the table on each call and returns a copy that holds pointers only, so the widgets stay
// owned by the form. index must lie between 0 and kSets - 1. Rows are filled by position in the
// field order of Set; left, centre and right share one type, so the compiler would accept them
// swapped.
PartCommonControlSet::Set PartCommonControlSet::set(int index) const {
    const Set sets[kSets] = {
        {controlSource1, controllerSetDestination1, elementSW1, depthGraph1,
         controllerSetDepthSlider1, depthLabelLeft1, depthLabelCenter1, depthLabelRight1},
        {controlSource2, controllerSetDestination2, elementSW2, depthGraph2,
         controllerSetDepthSlider2, depthLabelLeft2, depthLabelCenter2, depthLabelRight2},
        {controlSource3, controllerSetDestination3, elementSW3, depthGraph3,
         controllerSetDepthSlider3, depthLabelLeft3, depthLabelCenter3, depthLabelRight3},
        {controlSource4, controllerSetDestination4, elementSW4, depthGraph4,
         controllerSetDepthSlider4, depthLabelLeft4, depthLabelCenter4, depthLabelRight4},
        {controlSource5, controllerSetDestination5, elementSW5, depthGraph5,
         controllerSetDepthSlider5, depthLabelLeft5, depthLabelCenter5, depthLabelRight5},
        {controlSource6, controllerSetDestination6, elementSW6, depthGraph6,
         controllerSetDepthSlider6, depthLabelLeft6, depthLabelCenter6, depthLabelRight6},
    };
    return sets[index];
}

void PartCommonControlSet::initialize(J5VIMemAPI_vst_rack_qx* api) {
    CPartEditor_vst_rack_qx::initialize(api);
    if (!api)
        return;
    // SLOT turns the name into text, so renaming updateControlNumber means changing it here too;
    // the compiler does not check it. One slot serves all nine numbers because it reads all six
    // source popups again.
    for (const char* address : kControlNumbers)
        CSimpleNotifier::Create(*api, this, QString::fromLatin1(address), part(),
                                SLOT(updateControlNumber()));
    for (const char* address : kInsertionTypes)
        CSimpleNotifier::Create(*api, this, QString::fromLatin1(address), part(),
                                SLOT(updateInsertionParam()));
}

void PartCommonControlSet::setPart(int part) {
    LateUpdater late(this);
    CPartEditor_vst_rack_qx::setPart(part);
    // Has to follow the base call, which binds the popups: before it, value() would still give the
    // old part's source.
    for (int i = 0; i < kSets; ++i)
        drawScale(i, set(i).source->value());
    // Two parts may share a destination value, in which case valueChanged stays silent, yet differ
    // in voice type; hence the direct call.
    widgetShowHide();
}

QStringList PartCommonControlSet::excludeDiffModeCopyParameterList() const {
    QStringList list;
    for (const char* address : kReceiveSwitches)
        list << QString::fromLatin1(address);
    return list;
}

// The cast turns a negative source into a very large number, so one comparison rejects both ends:
// -1 and 12 give kGraphUnknown, while 5 gives 0 and 11 gives 1.
int PartCommonControlSet::searchGraphType(int source) {
    if (static_cast<unsigned>(source) >= kSourceGraphTypes.size())
        return kGraphUnknown;
    return kSourceGraphTypes[static_cast<unsigned>(source)];
}

void PartCommonControlSet::drawScale(CDepth_vst_rack_qx* graph, CLabelDisplay_vst_rack_qx* left,
                                     CLabelDisplay_vst_rack_qx* centre,
                                     CLabelDisplay_vst_rack_qx* right, int source) {
    const int type = searchGraphType(source);
    graph->setGraphType(type);
    // Only the bipolar type is tested, so an unknown source gets the unipolar texts: source 7
    // shows -64, 0, +63, while sources 1 and 12 show 0, 64, 127.
    const bool bipolar = type == kGraphBipolar;
    // Only the left label changes its alignment: the other two keep the form's.
    left->setAlignment(bipolar ? Qt::AlignLeft | Qt::AlignVCenter
                               : Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter);
    left->setText(bipolar ? textMinus64 : textZero);
    centre->setText(bipolar ? textZero : textPlus64);
    right->setText(bipolar ? textPlus63 : textPlus127);
}

void PartCommonControlSet::drawScale(int index, int source) {
    const Set s = set(index);
    drawScale(s.graph, s.left, s.centre, s.right, source);
}

void PartCommonControlSet::widgetShowHide() {
    LateUpdater late(this);
    CPartEditor_vst_rack_qx::widgetShowHide();
    const bool voice = isVoiceMode();
    const bool drum = isDrumVoice();
    for (int i = 0; i < kSets; ++i) {
        const Set s = set(i);
        // With destination 50 a normal voice shows the switches and a drum voice does not; with
        // destination 30 neither does.
        const bool perElement = !drum && s.destination->value() >= kFirstElementDestination &&
                                s.destination->value() <= kLastElementDestination;
        s.elementSwitches->setVisible(perElement);
    }
    for (QWidget* w : {programChangebtn, pitchBandBtn, chAfterTouchBtn, ctrlChangeBtn})
        w->setVisible(!voice);
    // The button keeps its checked state while hidden in voice mode, so the tests below need
    // !voice as well.
    const bool controlChange = ctrlChangeBtn->isChecked();
    for (QWidget* w : {bankSelectBtn, voluceBtn, panBtn, mWBtn, fc1Btn, fc2Btn, fsBtn, rBBtn,
                       akn1Btn, akn2Btn, asw1Btn, asw2Btn, bcBtn})
        w->setVisible(!voice && controlChange);
    sustainBtn->setVisible(!drum && !voice && controlChange);
}

void PartCommonControlSet::updateMode() {
    CPartEditor_vst_rack_qx::updateMode();
    setPageBackground(this, isVoiceMode()
                                ? QStringLiteral(":/img/editor/kolq_bak_voi_controlset.png")
                                : QStringLiteral(":/img/editor/kolq_bak_controlset.png"));
    widgetShowHide();
}

void PartCommonControlSet::updateVoiceType() {
    CPartEditor_vst_rack_qx::updateVoiceType();
    // Comes before widgetShowHide, which compares the destination values: should rereading change
    // one, the range test sees the new value.
    for (int i = 0; i < kSets; ++i)
        reread(set(i).destination);
    widgetShowHide();
}

// Control numbers appear in the source texts, and no visibility rule looks at a source, so
// rereading is enough here.
void PartCommonControlSet::updateControlNumber() {
    for (int i = 0; i < kSets; ++i)
        reread(set(i).source);
}

void PartCommonControlSet::updateInsertionParam() {
    for (int i = 0; i < kSets; ++i)
        reread(set(i).destination);
    widgetShowHide();
}

void PartCommonControlSet::changedControlSource1(int source) {
    drawScale(0, source);
}
void PartCommonControlSet::changedControlSource2(int source) {
    drawScale(1, source);
}
void PartCommonControlSet::changedControlSource3(int source) {
    drawScale(2, source);
}
void PartCommonControlSet::changedControlSource4(int source) {
    drawScale(3, source);
}
void PartCommonControlSet::changedControlSource5(int source) {
    drawScale(4, source);
}
void PartCommonControlSet::changedControlSource6(int source) {
    drawScale(5, source);
}
