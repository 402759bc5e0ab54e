/*
 * Builds a column of eight row widgets and passes part changes, waveform refreshes and pan
 * visibility on to them. The rows and the voice pan notifier get the memory API in initialize, so
 * a part can be bound only after it. A change of part, mode or pan switch ends in widgetShowHide,
 * which decides once and applies the result to all rows.
 */
#include "addons/mainEditor/editors/element/ElementAll.h"

#include "addons/mainEditor/editors/element/ElementAllParam.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

namespace {

const QPoint ElementParamPosition(30, 42);
// A row's height and the gap to the next.
constexpr int kRowPitch = 62;
const QString VoicePanAddress = QStringLiteral("FEkMultiPartParam8/kVoicePanOnOff");

} // namespace

ElementAll::ElementAll(MainEditorIEditorExtensions_vst_rack_qx* mainWindow)
    : CPartEditor_vst_rack_qx(mainWindow) {
    setupUi(this);
    for (int i = 0; i < int(rows.size()); ++i) {
        rows[i] = new ElementAllParam(this, mainWindow, i);
        // Row 0 sits at y 42 and row 7 at 42 + 7 * 62 = 476.
        rows[i]->move(ElementParamPosition + QPoint(0, kRowPitch * i));
    }
}

void ElementAll::initialize(J5VIMemAPI_vst_rack_qx* api) {
    CPartEditor_vst_rack_qx::initialize(api);
    voicePan =
        CSimpleNotifier::Create(*memAPI(), this, VoicePanAddress, part(), SLOT(widgetShowHide()));
    for (ElementAllParam* r : rows)
        r->initialize(memAPI());
}

void ElementAll::refresh() {
    for (ElementAllParam* r : rows)
        r->updateWave();
}

void ElementAll::setPart(int part) {
    setPartWithoutAssign(part);
    // Without a memory API the binding is skipped, yet the rows below still store the part number.
    if (memAPI()) {
        memAPI()->MAPI_assignServerPart(voicePan, part);
        memAPI()->MAPI_assignServerPart(btnsElementSw, part);
    }
    for (ElementAllParam* r : rows)
        r->setPart(part);
    widgetShowHide();
}

QStringList ElementAll::excludeCopyParameterList() const {
    return {VoicePanAddress};
}

void ElementAll::openWaveLibrary(int element, bool open) {
    if (element >= 0 && element < int(rows.size()))
        rows[element]->openWaveLibrary(open);
}

void ElementAll::updateMode() {
    CPartEditor_vst_rack_qx::updateMode();
    widgetShowHide();
}

void ElementAll::widgetShowHide() {
    LateUpdater late(this);
    CPartEditor_vst_rack_qx::widgetShowHide();
    // In multi mode a notifier that is missing or still at kNoValue counts as off, so the pans
    // stay hidden until a real value arrives.
    const bool panShown = isVoiceMode() || (voicePan && voicePan->getValue() != 0 &&
                                            voicePan->getValue() != CSimpleNotifier::kNoValue);
    for (ElementAllParam* r : rows) {
        r->dialPan->setVisible(panShown);
        r->textPan->setVisible(panShown);
    }
}
