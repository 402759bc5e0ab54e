// The overlay that shows a synchronisation running without its dialog (in a DAW): its progress
// bar, its completion and its error; and the start-up overlay that tells of missing ports.
// Both cover the window and hold the host's menu bar locked while they are shown.
#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/shell/MainEditorShellConstants.h"
#include "addons/mainEditor/shell/OverlayColors.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

using W = MainEditorIEditorExtensions;

namespace {

// The bar colours are translucent (102 of 255 is 40 percent, 128 about half), so the window stays
// visible through them; the frame and error colours are opaque.
const QColor kSyncBarColor(54, 181, 186, 102);
const QColor kSyncBackgroundColor(0, 0, 0, 128);
const QColor kSyncFrameColor(54, 181, 186, 255);
const QColor kSyncErrorColor(204, 0, 0, 255);
constexpr int kCompleteShowMs = 1000;
constexpr int kErrorShowMs = 5000;

// Codes without a case of their own, such as 2 or 3, get the general text. The text of case 5 is
// the same as EditorPortError, which the start-up overlay shows.
QString errorText(Bulk::Error error) {
    switch (static_cast<int>(error)) {
    case 1:
        return QStringLiteral("Communicate Time Out Error");
    case 4:
        return QStringLiteral("Firmware Version Error");
    case 5:
        return QStringLiteral("Port Open Error");
    case 6:
        return QStringLiteral("Incorrect Hardware");
    default:
        return QStringLiteral("Synchronize Error");
    }
}

// The window-sized picture in the please-wait fill, with the please-wait image in the middle
// when asked.
QPixmap basePicture(const QSize& size, bool withImage) {
    // The fill has an alpha of 51, so the pixmap is translucent and a label showing it tints the
    // window instead of hiding it.
    QPixmap picture(size);
    picture.fill(PleaseWaitColor);
    if (withImage) {
        const QPixmap image(QStringLiteral(":/img/common/kolq_txt_please_wait.png"));
        QPainter painter(&picture);
        painter.drawPixmap((size.width() - image.width()) / 2, (size.height() - image.height()) / 2,
                           image);
    }
    return picture;
}

// The bar's two one-pixel outlines and its centred text.
void drawFrameAndText(QPixmap& picture, const QColor& colour, const QString& text) {
    const QRect bar = W::kSyncBarRect;
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // hence the extra -1. For a bar 100 wide starting at 0, the outlines take columns 0 and 99,
    // then 1 and 98.
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    painter.drawRect(bar.adjusted(1, 1, -2, -2));
    QFont font(QStringLiteral("KORAL QX font 10"));
    font.setPixelSize(10);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferQuality);
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawText(bar, Qt::AlignCenter, text);
}

// Source mode replaces the pixels, alpha included. Blending would mix the bar's colour with the
// please-wait tint already in the picture.
void fill(QPixmap& picture, const QRect& rect, const QColor& colour) {
    if (rect.isEmpty())
        return;
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect, colour);
}

} // namespace

// Creates the label on first use and stores it in the caller's own pointer, so later calls reuse
// it. It comes back hidden, sized to the whole window and on top of its siblings; the caller sets
// the picture and shows it.
QLabel* W::makeCoverLabel(QPointer<QLabel>& label) {
    if (!label) {
        label = new QLabel(this);
        label->installEventFilter(this);
    }
    label->hide();
    label->setGeometry(0, 0, width(), height());
    label->raise();
    return label;
}

// Lifts a hold that a view has put on its own painting. While the window's updates are off, as in
// waitSync, the views start painting again only when the window's come back on.
void W::forceViewUpdates() {
    for (QWidget* view : {static_cast<QWidget*>(tree.data()), static_cast<QWidget*>(current.data()),
                          static_cast<QWidget*>(keyboard.data())})
        if (view)
            view->setUpdatesEnabled(true);
}

void W::showCover(QLabel* label, const QPixmap& picture) {
    label->raise();
    label->setPixmap(picture);
    label->show();
    // Paints at once instead of waiting for the event loop to get round to it.
    label->repaint();
}

// Starts or ends the cover. Repeated calls with the same value return early, so the note-on stop
// and the menu bar lock are each set once and released once per synchronisation.
void W::waitSync(bool on) {
    if (on == syncWaiting)
        return;
    syncWaiting = on;
    // A finished synchronisation's end must not end the next one.
    if (syncEndTimer)
        syncEndTimer->stop();
    // Updates stay off while the label is made or removed, so that no half-changed window is
    // painted.
    setUpdatesEnabled(false);
    if (on) {
        if (api)
            api->MAPI_stopRecieveNoteOn(true);
        abortEdit();
        QLabel* label = makeCoverLabel(syncLabel);
        label->setPixmap(basePicture(size(), true));
        forceViewUpdates();
        label->show();
        label->raise();
    } else {
        if (syncLabel) {
            syncLabel->hide();
            syncLabel->deleteLater();
            // deleteLater leaves the label alive for now, so the pointer is cleared by hand:
            // progressSync then ignores late reports, and the next start makes a new label.
            syncLabel = nullptr;
        }
        if (api)
            api->MAPI_stopRecieveNoteOn(false);
    }
    setUpdatesEnabled(true);
    // Has to come after updates are on again, because repaint does nothing while they are off.
    if (on && syncLabel)
        syncLabel->repaint();
    if (api)
        api->MAPI_lockMenuBar(on);
}

void W::progressSync(int percent) {
    if (!syncWaiting || !syncLabel)
        return;
    QPixmap picture = basePicture(size(), true);
    const QRect bar = kSyncBarRect;
    // Turns percent into bar pixels and keeps the result inside the bar. On a bar 200 wide, 50
    // gives 100, 130 gives 200 and -5 gives 0. At either end one of the two parts is empty and
    // fill skips it.
    const int done = std::clamp(static_cast<int>(static_cast<double>(percent * bar.width()) * 0.01),
                                0, bar.width());
    fill(picture, QRect(bar.left() + done, bar.top(), bar.width() - done, bar.height()),
         kSyncBackgroundColor);
    fill(picture, QRect(bar.left(), bar.top(), done, bar.height()), kSyncBarColor);
    drawFrameAndText(picture, kSyncFrameColor, QStringLiteral("Synchronizing"));
    showCover(syncLabel, picture);
}

// Leaves the last picture up for ms milliseconds, then ends through waitSync(false). One timer is
// kept and restarted, so a second call sets the full time anew.
void W::endSyncLater(int ms) {
    if (!syncEndTimer) {
        syncEndTimer = new QTimer(this);
        syncEndTimer->setSingleShot(true);
        connect(syncEndTimer, &QTimer::timeout, this, [this] { waitSync(false); });
    }
    syncEndTimer->start(ms);
    // Cuts all of the manager's connections to this window, so that a late signal cannot paint
    // over the closing message. They have to be made again before the next run can report.
    if (CAutoSyncManager* manager = api ? api->MAPI_getAutoSyncManager() : nullptr)
        disconnect(manager, nullptr, this, nullptr);
}

// Any percent below 100 is ignored, so 99 changes nothing and 100 shows the full bar and starts
// the one-second end.
void W::completeSync(int percent) {
    if (!syncWaiting || !syncLabel || percent < 100)
        return;
    QPixmap picture = basePicture(size(), false);
    fill(picture, kSyncBarRect, kSyncBarColor);
    drawFrameAndText(picture, kSyncFrameColor, QStringLiteral("Complete"));
    showCover(syncLabel, picture);
    endSyncLater(kCompleteShowMs);
}

void W::errorSync(Bulk::Error error) {
    if (!syncWaiting || !syncLabel)
        return;
    QPixmap picture = basePicture(size(), false);
    fill(picture, kSyncBarRect, kSyncBackgroundColor);
    drawFrameAndText(picture, kSyncErrorColor, errorText(error));
    showCover(syncLabel, picture);
    endSyncLater(kErrorShowMs);
}

// Does two jobs: a positive time with a text shows the overlay or replaces its text, and anything
// else takes it down. The timer ends the overlay by calling this again without arguments.
void W::initialError(int msec, const QString& message) {
    if (msec > 0 && !message.isEmpty()) {
        QLabel* label = makeCoverLabel(initialErrorLabel);
        QPixmap picture = basePicture(size(), false);
        fill(picture, kSyncBarRect, kSyncBackgroundColor);
        drawFrameAndText(picture, kSyncErrorColor, message);
        label->setPixmap(picture);
        forceViewUpdates();
        label->show();
        label->repaint();
        // One lock while the overlay is shown, however often its text is replaced.
        if (api && !initialErrorLocked) {
            api->MAPI_lockMenuBar(true);
            initialErrorLocked = true;
        }
        if (!initialErrorTimer) {
            initialErrorTimer = new QTimer(this);
            initialErrorTimer->setSingleShot(true);
            connect(initialErrorTimer, &QTimer::timeout, this, [this] { initialError(); });
        }
        initialErrorTimer->start(msec);
        return;
    }
    if (!initialErrorLabel)
        return;
    setUpdatesEnabled(false);
    initialErrorLabel->hide();
    initialErrorLabel->deleteLater();
    initialErrorLabel = nullptr;
    setUpdatesEnabled(true);
    if (initialErrorTimer)
        initialErrorTimer->stop();
    // Releases only a lock taken above; if there was no api when the overlay appeared, the flag is
    // still false.
    if (api && initialErrorLocked)
        api->MAPI_lockMenuBar(false);
    initialErrorLocked = false;
}

// Checks the ports again, but only while the overlay is up. The audio port comes first: with both
// missing its message shows, once it connects the editor port's message follows, and with both
// present the overlay goes. Each message restarts the time.
void W::initialErrorAbort() {
    if (!initialErrorLabel || !api)
        return;
    if (!api->MAPI_isAudioPortConnection())
        initialError(kInitialErrorMs, QString::fromLatin1(AudioPortError));
    else if (!api->MAPI_isEditorPortConnection())
        initialError(kInitialErrorMs, QString::fromLatin1(EditorPortError));
    else
        initialError();
}
