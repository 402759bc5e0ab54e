/*
 * Builds a bar with two mode buttons and an online button, and runs the online side of it. The
 * mode buttons work through their bound address, with no slot here. A click on the online button
 * either goes offline or opens the sync dialog through the memory API; if the sync is not ready
 * after that, the bar shows a waiting picture until a nonzero online state, a timeout or an abort
 * ends the wait. Clicks have no effect until initialize has supplied the API and the notifier.
 */
#include "addons/mainEditor/modebar/ModeSync.h"

#include "addons/mainEditor/shell/CompareColors.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/sync/CIdentityRequest.h"
#include "genericeditor/IPrefsQuery.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>

namespace {

// The mode values at which the voice and the multi button count as on; both buttons share one
// address.
constexpr int kVoiceModeValue = 0;
constexpr int kMultiModeValue = 5;
// The online state in which a click goes offline; from 0 or 1 a click starts a sync instead.
constexpr int kOnlineValue = 2;

// drawRect counts from the button's own corner: for the voice button, 1 + 47 reaches its full
// width of 48.
CRadioButton* modeButton(QWidget* parent, const char* name, const QRect& place, int onValue,
                         const QRect& drawRect) {
    auto* button = new CRadioButton(parent, name);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setNamedAddress(QStringLiteral("00kEditorState/kMode"));
    button->setOnValue(onValue);
    button->setRadioDrawWidgetRect(drawRect);
    button->setCombinedImage(QPixmap(QStringLiteral(":/img/common/kolq_nsw_2_s.png")));
    button->setnSubImages(2);
    return button;
}

} // namespace

void Ui::ModeSync::setupUi(QFrame* bar) {
    bar->setObjectName(QStringLiteral("ModeSync"));
    bar->resize(183, 15);
    QFont font(QStringLiteral("KORAL QX font 8"));
    font.setPointSize(6);
    font.setWeight(QFont::Normal);
    bar->setFont(font);
    bar->setFocusPolicy(Qt::ClickFocus);
    bgMode = new CBgFrame(bar, "bgMode");
    bgMode->setGeometry(0, 0, 104, 15);
    bgMode->setBackgroundPixmap(QPixmap(QStringLiteral(":/img/sync/kolq_bak_mode_sync.png")));
    btnVoice = modeButton(bgMode, "btnVoice", {2, 0, 48, 15}, kVoiceModeValue, {1, 3, 47, 9});
    btnMulti = modeButton(bgMode, "btnMulti", {57, 0, 45, 15}, kMultiModeValue, {1, 3, 44, 9});
    bgOnline = new CBgFrame(bar, "bgOnline");
    // Starts 3 pixels after the mode part, and 107 + 76 gives the bar's width of 183.
    bgOnline->setGeometry(107, 0, 76, 15);
    btnOnline = new COnOffButton(bgOnline, "btnOnline");
    btnOnline->setGeometry(0, 0, 76, 15);
    // The button fills bgOnline and brings no images of its own; the state is seen in the
    // background that drawOnline sets.
    btnOnline->setnSubImages(0);
    btnOnline->setnImageCategories(0);
}

ModeSync::ModeSync(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow)
    : QFrame(parent), window(mainWindow),
      onlineImage(new QPixmap(QStringLiteral(":/img/sync/kolq_nsw_on_offline.png"))) {
    setupUi(this);
    // Made after setupUi, so that rect() already has the bar's final size and the label lies above
    // the buttons.
    overlay = new QLabel(this);
    overlay->setGeometry(rect());
    overlay->hide();
    connect(btnOnline, &QAbstractButton::clicked, this, &ModeSync::onlineClicked);
}

ModeSync::~ModeSync() {
    // A pixmap has no Qt parent, so it is deleted by hand; the child widgets go with the frame.
    delete onlineImage;
}

void ModeSync::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
    if (!api)
        return;
    // The leading 1 is Qt's code for a slot. The signature is plain text, so renaming
    // onlineChanged or changing its parameter would not be caught when compiling.
    onlineNotifier = CSimpleNotifier::Create(*api, this, QStringLiteral("00kEditorState/kOnline"),
                                             0, "1onlineChanged(int)");
    api->MAPI_assignServer(this, -1, -1, -1);
}

// The cover is made afresh each time, so it follows the present size and kind of compare. Without
// a window the kind is 0, which gives the multi colour.
void ModeSync::compareMode(bool on) {
    if (!on) {
        overlay->hide();
        return;
    }
    QPixmap cover(size());
    const int kind = window ? window->compareKind : 0;
    cover.fill(kind == 1 ? VoiceCompareColor : MultiCompareColor);
    overlay->setGeometry(rect());
    overlay->setPixmap(cover);
    overlay->raise();
    overlay->show();
}

void ModeSync::onlineClicked() {
    if (!onlineNotifier || !api)
        return;
    const int online = onlineNotifier->getValue();
    if (online == kOnlineValue) {
        api->MAPI_changeOffline();
        return;
    }
    // Only 0 and 1 lead on to a sync; a state such as 3 leaves the click without effect.
    if (online != 0 && online != 1)
        return;
    IPrefsQuery* prefs = api->MAPI_prefs();
    if (prefs == nullptr)
        return;
    api->MAPI_preventOpenSyncDialog(false);
    const QVariant automatic = prefs->getProperty(kAutoSyncPreference);
    // A preference never stored counts as automatic: an invalid value gives true, a stored 0 false
    // and a stored 1 true.
    api->MAPI_openSyncDialog(automatic.isValid() ? automatic.toInt() != 0 : true, false, false);
    // Nothing to wait for, so the picture stays with the reported state.
    if (api->isSyncReady())
        return;
    // The memory API keeps the request until the instrument is known; the lighter band shows
    // until the request is answered one way or the other.
    connectSyncEnd(true);
    // Set before drawing, because drawOnline lets the waiting band win over the state.
    pending = true;
    drawOnline();
}

void ModeSync::onlineChanged(int online) {
    onlineState = online;
    // A report of 0 while waiting keeps the waiting band; a report of 1 ends the wait and draws
    // band 1.
    if (online != 0 && pending) {
        connectSyncEnd(false);
        pending = false;
    }
    drawOnline();
}

// Reached by timeout or abort; the picture falls back to the last reported state.
void ModeSync::syncCompleted() {
    connectSyncEnd(false);
    pending = false;
    drawOnline();
}

void ModeSync::connectSyncEnd(bool on) {
    if (!api)
        return;
    CIdentityRequest* identity = api->MAPI_getIdentityRequest();
    CAutoSyncManager* manager = api->MAPI_getAutoSyncManager();
    if (on) {
        // One connection each, however often the button is clicked while waiting.
        if (identity)
            connect(identity, &CIdentityRequest::emitTimeOutErr, this, &ModeSync::syncCompleted,
                    Qt::UniqueConnection);
        if (manager)
            connect(manager, &CSyncManager::syncAbort, this, &ModeSync::syncCompleted,
                    Qt::UniqueConnection);
        return;
    }
    // Removing a connection that does not exist does no harm in Qt, so this may run even if only
    // one of the two was made.
    if (identity)
        disconnect(identity, &CIdentityRequest::emitTimeOutErr, this, &ModeSync::syncCompleted);
    if (manager)
        disconnect(manager, &CSyncManager::syncAbort, this, &ModeSync::syncCompleted);
}

void ModeSync::drawOnline() {
    band = pending ? kPendingBand : onlineState;
    // A state without a band leaves the previous picture standing.
    if (band < 0 || band >= kBandCount || onlineImage->isNull())
        return;
    // The bands lie one below the other at equal height: if each is 15 pixels high, band 2 is cut
    // out from y = 30.
    const int h = onlineImage->height() / kBandCount;
    bgOnline->setBackgroundPixmap(onlineImage->copy(0, h * band, onlineImage->width(), h));
}
