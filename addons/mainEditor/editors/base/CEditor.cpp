/*
 * Carries the state that parameter pages share: the shell, the memory API, the voice or multi
 * mode, the compare overlay, the edit indicators and a count of update suspensions. Binding a page
 * starts the mode notifier, which from then on calls updateMode. Painting stops while the suspend
 * count is above zero and resumes when it returns to zero or the page is shown. The shell and the
 * API may both be null, and the code tests them before use.
 */
#include "addons/mainEditor/editors/base/CEditor.h"

#include "addons/mainEditor/shell/CompareColors.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/frames/CExpress.h"

#include <QPixmap>
#include <QShowEvent>

namespace {

struct IndicatorPlace {
    QRect rect;
    const char* image;
};

// One row at the top right of the page, 11 pixels apart; indexed by CEditor::Indicator.
constexpr int kIndicatorTop = 2;
constexpr int kIndicatorSize = 9;
const IndicatorPlace kIndicators[] = {
    {QRect(498, kIndicatorTop, kIndicatorSize, kIndicatorSize),
     ":/img/editor/kolq_led_editflag_f_l.png"},
    {QRect(487, kIndicatorTop, kIndicatorSize, kIndicatorSize),
     ":/img/editor/kolq_led_editflag_g_l.png"},
    {QRect(476, kIndicatorTop, kIndicatorSize, kIndicatorSize),
     ":/img/editor/kolq_led_editflag_m_l.png"},
    {QRect(465, kIndicatorTop, kIndicatorSize, kIndicatorSize),
     ":/img/editor/kolq_led_editflag_v_l.png"},
};

// The compare kinds the shell sets before a compare starts.
constexpr int kMixingCompare = 0;
constexpr int kVoiceCompare = 1;

} // namespace

// The page is held as a plain pointer, so it must outlive the guard.
CEditor::LateUpdater::LateUpdater(CEditor* p) : page(p) {
    page->incUpdatesEnabled();
}

CEditor::LateUpdater::~LateUpdater() {
    page->decUpdatesEnabled();
}

CEditor::CEditor(MainEditorIEditorExtensions_vst_rack_qx* shell)
    : CBgFrame_vst_rack_qx(nullptr, nullptr), owner(shell), overlay(new QLabel(this)) {
    overlay->hide();
}

CEditor::~CEditor() = default;

void CEditor::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
    if (api)
        api->MAPI_assignServer(this, -1, -1, -1);
    followMode(memApi);
}

void CEditor::followMode(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
    if (!api)
        return;
    // The slot is connected by name and is virtual, so a page's own updateMode runs on a change.
    // The direct call below sets voiceMode at once instead of waiting for the first notification.
    modeNotifier = CSimpleNotifier::Create(*api, this, QStringLiteral("00kEditorState/kMode"), 0,
                                           SLOT(updateMode()));
    updateMode();
}

void CEditor::refresh() {}

bool CEditor::canCopy() {
    return false;
}

bool CEditor::canPaste() {
    return false;
}

void CEditor::doCopy() {}

void CEditor::doPaste() {}

void CEditor::suspendUpdate() {
    setUpdatesEnabled(false);
}

void CEditor::restartUpdate() {
    setUpdatesEnabled(true);
}

void CEditor::widgetShowHide() {}

void CEditor::updateMode() {
    if (modeNotifier)
        voiceMode = modeNotifier->getValue() == 0;
}

void CEditor::incUpdatesEnabled() {
    if (suspendCount <= 0) {
        suspendCount = 1;
        suspendUpdate();
    } else {
        ++suspendCount;
    }
}

// Two nested guards take the count 0, 1, 2, suspending at the first step, and then 2, 1, 0,
// restarting and repainting at the last. A surplus call at 0 also takes the first branch, so the
// count never becomes negative.
void CEditor::decUpdatesEnabled() {
    if (suspendCount <= 1) {
        suspendCount = 0;
        restartUpdate();
        repaint();
    } else {
        --suspendCount;
    }
}

// Showing the page drops pending suspensions, so it can't come up with painting still off. A guard
// alive at this point ends in the first branch of decUpdatesEnabled and merely restarts and
// repaints again.
void CEditor::showEvent(QShowEvent* event) {
    suspendCount = 0;
    restartUpdate();
    QWidget::showEvent(event);
}

void CEditor::compareMode(bool on) {
    if (on) {
        layCompareOverlay();
        fillCompareOverlay();
    } else {
        overlay->hide();
    }
    if (owner)
        owner->disableKeyEvent(this, on, QRect());
}

void CEditor::layCompareOverlay() {
    overlay->hide();
    overlay->setGeometry(0, 0, width(), height());
    overlay->raise();
}

// Without a shell, or for a kind other than 0 and 1, the cover stays transparent. The label is
// shown all the same, so refreshCompareOverlay still treats the page as being compared.
void CEditor::fillCompareOverlay() {
    QPixmap cover(size());
    cover.fill(Qt::transparent);
    const int kind = owner ? owner->compareKind : -1;
    if (kind == kMixingCompare)
        cover.fill(MultiCompareColor);
    else if (kind == kVoiceCompare)
        cover.fill(VoiceCompareColor);
    overlay->setPixmap(cover);
    overlay->show();
}

// Asks isHidden and not isVisible: an overlay that was shown on a page which is itself off screen
// must be rebuilt too.
void CEditor::refreshCompareOverlay() {
    if (overlay && !overlay->isHidden())
        compareMode(true);
}

CExpress* CEditor::fileEditFlag() {
    return indicator(Indicator::File);
}

CExpress* CEditor::globalEditFlag() {
    return indicator(Indicator::Global);
}

CExpress* CEditor::multiEditFlag() {
    return indicator(Indicator::Multi);
}

CExpress* CEditor::voiceEditFlag() {
    return indicator(Indicator::Voice);
}

CExpress* CEditor::indicator(Indicator which) {
    const auto at = static_cast<int>(which);
    // The enum value indexes both arrays, so enum, table and cache must keep one order and length.
    // The page is the Qt parent of the indicator and deletes it.
    if (!indicators[at]) {
        auto* made = new CExpress(this);
        made->setGeometry(kIndicators[at].rect);
        made->setBackgroundPixmap(QPixmap(QString::fromLatin1(kIndicators[at].image)));
        made->hide();
        indicators[at] = made;
    }
    return indicators[at];
}
