// The window's Undo and Redo commands, and the report of each performed step that holds the
// information line for a few seconds.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include <QTimer>

using W = MainEditorIEditorExtensions;

void W::doUndo() {
    if (canUndo())
        api->MAPI_performUndoRedo(true);
}

void W::doRedo() {
    if (canRedo())
        api->MAPI_performUndoRedo(false);
}

void W::performUndoRedo(bool undo, QList<IMemAPI::TSingleBaseAddress> addresses) {
    if (!api)
        return;
    QString text = undo ? QStringLiteral("Undo\n") : QStringLiteral("Redo\n");
    QString lastPath;
    for (const IMemAPI::TSingleBaseAddress& address : addresses)
        text += describeParam(address.element, address.param, address.channel, lastPath);
    showInfoText(text);
    if (infoTimer == nullptr) {
        infoTimer = new QTimer(this);
        infoTimer->setSingleShot(true);
        infoTimer->setInterval(kInfoReportMs);
        connect(infoTimer, &QTimer::timeout, this, [this] { updateInfo(false); });
    }
    // A later report replaces the first and holds the line for the whole time again.
    infoTimer->start();
}
