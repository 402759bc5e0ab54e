#include "addons/mainEditor/mixers/voice/VoiceMixerCore.h"

#include "addons/mainEditor/mixers/part/CMixerPartSelect.h"
#include "addons/mainEditor/mixers/part/MixerWindowCalls.h"
#include "addons/mainEditor/mixers/part/PartMixerMenus.h"
#include "addons/mainEditor/shell/CompareColors.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CLabelDisplay.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

namespace {

const QString kSelectImage = QStringLiteral(":/img/mixer/kolq_nsw_mixr_select_s.png");

CMixerPartSelect* rowButton(QFrame* mixer, QFrame* row, const char* caption, int editFlagType) {
    auto* button = new CMixerPartSelect(mixer, row, QLatin1String(caption), kSelectImage,
                                        row->x() + 1, row->y() + 6);
    button->setEditFlagType(editFlagType);
    // The row changes at the release: a press reports the row chosen before, which the window
    // takes as a repeated selection, and the click then reports the new one.
    button->setOnTrigger(CRadioButton::buttonRelease);
    return button;
}

CSimpleNotifier* follow(J5VIMemAPI_vst_rack_qx* api, QObject* mixer, const char* address,
                        const char* slot) {
    return CSimpleNotifier::Create(*api, mixer, QLatin1String(address), 0, slot);
}

// Shows the look's highlight when neither is shown, hides both otherwise; repaints the row
// only when that changed what it shows.
void showHighlight(QFrame* row, CExpress* wide, CExpress* narrow, bool stretched, bool on) {
    const bool shown = !wide->isHidden() || !narrow->isHidden();
    if (on == shown)
        return;
    if (on) {
        (stretched ? wide : narrow)->setVisible(true);
    } else {
        wide->setVisible(false);
        narrow->setVisible(false);
    }
    row->repaint();
}

void swapHighlight(CExpress* wide, CExpress* narrow, bool stretched) {
    wide->setVisible(stretched);
    narrow->setVisible(!stretched);
}

} // namespace

VoiceMixerCore::VoiceMixerCore(QFrame* mixer_, MainEditorIEditorExtensions_vst_rack_qx* window_,
                               bool joinCategories, bool wide)
    : voice(mixer_, window_, QRect(), joinCategories, wide), mask(new QLabel(mixer_)),
      mixer(mixer_), window(window_), stretched(wide) {
    mask->hide();
    voice.setInfoTitle(QStringLiteral("Voice"));
}

VoiceMixerCore::~VoiceMixerCore() = default;

void VoiceMixerCore::buildRows(const Rows& r) {
    rows = r;
    // The first look's common-row highlight stays shown although neither button is checked yet.
    (stretched ? rows.commonNarrow : rows.commonWide)->setVisible(false);
    rows.voiceWide->setVisible(false);
    rows.voiceNarrow->setVisible(false);
    common = rowButton(mixer, rows.frameMultiCommon, "G", CMixerPartSelect::FileEditFlag);
    voiceButton = rowButton(mixer, rows.frameVoicePart, "V", CMixerPartSelect::VoiceEditFlag);
    QObject::connect(rows.labelVoiceLibrary, &CLabelDisplay::clicked, voiceButton,
                     &QAbstractButton::click);
    QObject::connect(rows.labelVoiceLibrary, &CLabelDisplay::clicked, mixer,
                     [this] { mixer_window::voiceLibrary(window); });
    rows.openVoiceLibrary->setVisible(false);
    // A right-click on the voice row selects the voice part before the window's menu opens.
    part_mixer_menus::install(mixer, window, rows.frameMultiCommon,
                              part_mixer_menus::StripKind::Voice, {rows.frameVoicePart},
                              {common, voiceButton});
}

void VoiceMixerCore::initialize(J5VIMemAPI_vst_rack_qx* api) {
    memApi = api;
    api->MAPI_assignServer(mixer, 0, -1, -1);
    editFlagAll = follow(api, mixer, "00kEditFlag/kAll", "1updateEditFlag()");
    updateEditFlag();
    editFlagVoice = follow(api, mixer, "00kEditFlag/kVoice", "1updateVoiceEditFlag()");
    updateVoiceEditFlag();
    voice.createNotifiers(api, 0, false);
}

void VoiceMixerCore::setMultiCommon() {
    if (!common->isChecked())
        common->setChecked(true);
    updateSelect();
}

void VoiceMixerCore::setVoicePart() {
    if (!voiceButton->isChecked())
        voiceButton->setChecked(true);
    updateSelect();
}

// At the press the pressed button is not checked yet: the row selected before is reported
// again, and the window ignores a repeated selection.
void VoiceMixerCore::partSelect() {
    if (common->isChecked())
        mixer_window::selectMultiCommon(window);
    else
        mixer_window::selectVoicePart(window);
    updateSelect();
}

void VoiceMixerCore::updateSelect() {
    const bool commonRow = common->isChecked();
    if (commonRow) {
        showHighlight(rows.frameMultiCommon, rows.commonWide, rows.commonNarrow, stretched, true);
        showHighlight(rows.frameVoicePart, rows.voiceWide, rows.voiceNarrow, stretched, false);
    } else {
        showHighlight(rows.frameMultiCommon, rows.commonWide, rows.commonNarrow, stretched, false);
        showHighlight(rows.frameVoicePart, rows.voiceWide, rows.voiceNarrow, stretched, true);
    }
}

void VoiceMixerCore::setFocusSelect() {
    (common->isChecked() ? common : voiceButton)->setFocus(Qt::OtherFocusReason);
}

bool VoiceMixerCore::stretch(bool on, CExpress* wideBackground, CExpress* narrowBackground) {
    if (on == stretched)
        return false;
    stretched = on;
    wideBackground->setVisible(on);
    narrowBackground->setVisible(!on);
    if (common->isChecked())
        swapHighlight(rows.commonWide, rows.commonNarrow, on);
    if (voiceButton->isChecked())
        swapHighlight(rows.voiceWide, rows.voiceNarrow, on);
    return true;
}

void VoiceMixerCore::showMask(const QColor& colour) {
    mask->setGeometry(CompareMaskRect);
    mask->raise();
    QPixmap fill(mask->size());
    fill.fill(colour);
    mask->setPixmap(fill);
}

// The select buttons lie above the mixing compare's mask and keep taking clicks and keys.
void VoiceMixerCore::multiCompareMode(bool on) {
    mask->hide();
    if (on) {
        showMask(MultiCompareColor);
        for (CMixerPartSelect* button : {common, voiceButton}) {
            button->compareMode(true);
            button->raise();
        }
        mask->show();
    } else {
        common->compareMode(false);
        voiceButton->compareMode(false);
    }
    if (!window)
        return;
    window->disableKeyEvent(mixer, on, CompareMaskRect);
    window->disableKeyEvent(common, false, QRect());
    window->disableKeyEvent(voiceButton, false, QRect());
}

void VoiceMixerCore::voiceCompareMode(bool on) {
    mask->hide();
    if (on) {
        showMask(VoiceCompareColor);
        mask->show();
    }
    if (window)
        window->disableKeyEvent(mixer, on, CompareMaskRect);
}

void VoiceMixerCore::voiceLibraryOpen(bool on) {
    rows.openVoiceLibrary->setVisible(on);
    if (on)
        rows.openVoiceLibrary->repaint();
}

void VoiceMixerCore::updateEditFlag() {
    if (editFlagAll)
        common->setEditFlag(editFlagAll->getValue() != 0);
}

void VoiceMixerCore::updateVoiceEditFlag() {
    if (editFlagVoice)
        voiceButton->setEditFlag(editFlagVoice->getValue() != 0);
}

// May run on the window's note thread: reads only the API pointer, and the button guards its
// note state itself.
void VoiceMixerCore::updateNoteOn(bool on) {
    if (memApi)
        voiceButton->setNoteOn(on);
}

void VoiceMixerCore::noteStatusClear() {
    if (memApi)
        voiceButton->noteStatusClear();
}

void VoiceMixerCore::updateVoiceLibraryInfo(const QString& program, const QString& name) {
    if (window)
        window->appendInfoMessageList(rows.labelVoiceLibrary, voice.infoText(program, name));
    rows.labelVoiceLibrary->update();
}
