// The three blocking overlays (please wait, parameters locked, job running) laid over the host's
// main widget, the batch guard that sends a run of edits as one bulk at its end, and the
// counted suspension of the window's updates.
#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/shell/OverlayColors.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/IClientServices.h"

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

using W = MainEditorIEditorExtensions;

namespace {

struct OverlayLook {
    const char* image;
    QColor fill;
    // The please-wait overlay also holds back notes and the synchronisation, and gives the
    // queued bulk messages their turn when it goes.
    bool holdsTraffic;
};

const OverlayLook kLooks[BlockingOverlay::kKindCount] = {
    {":/img/common/kolq_txt_please_wait.png", PleaseWaitColor, true},
    {":/img/common/kolq_txt_paralocked.png", QColor(54, 181, 186, 153), false},
    {":/img/common/kolq_txt_job.png", QColor(54, 181, 186, 153), false},
};

// The whole size filled with the colour, the image in the middle (offsets truncated to zero).
QPixmap overlayPicture(const QSize& size, const OverlayLook& look) {
    QPixmap picture(size);
    picture.fill(look.fill);
    const QPixmap image(QString::fromLatin1(look.image));
    QPainter painter(&picture);
    painter.drawPixmap((size.width() - image.width()) / 2, (size.height() - image.height()) / 2,
                       image);
    return picture;
}

} // namespace

QLabel* W::overlayLabel(BlockingOverlay::Kind kind) const {
    return overlays.at(kind).label;
}

void W::waitBulk(bool on, bool changeSyncReadyFlag) {
    switchOverlay(BlockingOverlay::PleaseWait, on, changeSyncReadyFlag);
}

void W::selfLock(bool on) {
    switchOverlay(BlockingOverlay::Lock, on, false);
}

void W::selfJob(bool on) {
    switchOverlay(BlockingOverlay::Job, on, false);
}

void W::dropOverlays() {
    selfLock(false);
    selfJob(false);
    for (BlockingOverlay& overlay : overlays)
        if (overlay.label) {
            overlay.label->hide();
            overlay.label->deleteLater();
        }
}

void W::modeChanging(bool begins) {
    if (begins)
        incUpdatesEnabled();
    else
        decUpdatesEnabled();
}

void W::switchOverlay(BlockingOverlay::Kind kind, bool on, bool sync) {
    if (services == nullptr)
        return;
    BlockingOverlay& overlay = overlays.at(kind);
    if (on == overlay.on)
        return;
    overlay.on = on;
    QWidget* main = nullptr;
    if (services->CS_mainWidget(&main) != S_OK || main == nullptr)
        return;
    const OverlayLook& look = kLooks[kind];
    const bool traffic = look.holdsTraffic && api != nullptr;
    main->setUpdatesEnabled(false);
    if (on) {
        if (traffic)
            api->MAPI_stopRecieveNoteOn(true);
        // The label takes the focus below: an entry left open would be committed as it went.
        abortEdit();
        if (traffic && sync)
            api->MAPI_trySetSyncReadyFlag();
        overlay.savedFocus = main->focusWidget();
        if (!overlay.label)
            overlay.label = new QLabel(main);
        overlay.label->hide();
        overlay.label->setGeometry(0, 0, main->width(), main->height());
        overlay.label->raise();
        overlay.label->setPixmap(overlayPicture(main->size(), look));
        // The panels below keep painting what the batch changes under the picture.
        for (QWidget* view :
             {static_cast<QWidget*>(tree.data()), static_cast<QWidget*>(current.data()),
              static_cast<QWidget*>(keyboard.data())})
            if (view)
                view->setUpdatesEnabled(true);
        overlay.label->show();
        if (overlay.savedFocus)
            overlay.label->setFocus(Qt::OtherFocusReason);
    } else {
        if (traffic) {
            api->MAPI_allReceivedBulkProcess();
            if (sync)
                api->MAPI_resetSyncReadyFlag();
        }
        if (overlay.label) {
            if (overlay.savedFocus && overlay.savedFocus->isVisible() && overlay.label->hasFocus())
                overlay.savedFocus->setFocus(Qt::OtherFocusReason);
            overlay.label->hide();
        }
        if (traffic)
            api->MAPI_stopRecieveNoteOn(false);
    }
    main->setUpdatesEnabled(true);
    if (on && look.holdsTraffic && overlay.label)
        overlay.label->repaint();
    for (QObject* child : main->children()) {
        auto* editor = qobject_cast<QWidget*>(child);
        if (editor == nullptr || dynamic_cast<IEditorExtensions*>(editor) == nullptr)
            continue;
        if (on) {
            editor->installEventFilter(this);
            for (QAction* action : editor->actions())
                if (action->isEnabled()) {
                    action->setEnabled(false);
                    overlay.disabledActions.append(action);
                }
        } else {
            editor->removeEventFilter(this);
        }
    }
    if (!on) {
        for (const QPointer<QAction>& action : overlay.disabledActions)
            if (action)
                action->setEnabled(true);
        overlay.disabledActions.clear();
    }
    if (api)
        api->MAPI_lockMenuBar(on);
    // What the overlay gave back was enabled before it came; the commands' availability may
    // have changed under it (a compare switched on), so it is worked out again.
    if (!on)
        updateMenuEnable(true);
}

struct W::LateSynchronizer::Transfer {
    explicit Transfer(J5VIMemAPI_vst_rack_qx* api) : late(api) {}
    J5VIMemAPI_vst_rack_qx::LateSynchronizer late;
};

W::LateSynchronizer::LateSynchronizer(MainEditorIEditorExtensions* window, bool wait, int part)
    : window(window) {
    if (wait)
        window->waitBulk(true, true);
    if (J5VIMemAPI_vst_rack_qx* api = window->memapi()) {
        late = std::make_unique<Transfer>(api);
        late->late.onlyWhatChanges(part);
    }
}

W::LateSynchronizer::~LateSynchronizer() {
    // A transfer that went out takes the overlay away at its end; otherwise it goes now.
    if (!late || !late->late.end())
        window->waitBulk(false, true);
}

void W::LateSynchronizer::abort() {
    if (late)
        late->late.abort();
}
