/*
 * Turns button clicks, the shortcut keys and mode changes into either a store or a close, after
 * which the dialog deletes itself. The constructor builds the form with Store hidden and needs no
 * memory API. initialize must follow: it gets the API from the subclass and records the mode that
 * modeChanged compares with.
 */
#include "addons/import_store/StoreSuperClass.h"

#include "addons/common/DialogShortcut.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "utilities/editors/LeavingControl.h"
#include "utilities/text/FontFunctions.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CNameEditor.h"

#include <QTimerEvent>

StoreSuperClass::StoreSuperClass(QWidget* parent)
    : QFrame(parent), enterGlow(QPixmap(QStringLiteral(":/img/kolq_bak_enter.png"))) {
    setAttribute(Qt::WA_DeleteOnClose);
    setupUi(this);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    btnStore->hide();
    frameEnter->hide();
    connect(btnStore, &QAbstractButton::clicked, this, &StoreSuperClass::accept);
    connect(btnClose, &QAbstractButton::clicked, this, &QWidget::close);
    // The close button leaves without storing: a name being typed is dropped, not kept.
    NS_Utilities_vst_rack_qx::markLeavingControl(btnClose);
    installShortcut(this, QStringLiteral("Escape"), &StoreSuperClass::cancel);
    installShortcut(this, QStringLiteral("Return"), &StoreSuperClass::accept);
    installShortcut(this, QStringLiteral("Enter"), &StoreSuperClass::accept);
    enterTimerId = startTimer(EnterFrameAnimation::kIntervalMs);
}

void StoreSuperClass::initialize() {
    // memapi is pure virtual, so this cannot run from the constructor, where the subclass does not
    // exist yet.
    api = memapi();
    if (api == nullptr)
        return;
    modeNotifier = CSimpleNotifier::Create(
        *api, this, QStringLiteral("00kEditorState/kModeOnHardwareSide"), 0, "1modeChanged()");
    if (modeNotifier != nullptr)
        openedMode = modeNotifier->getValue();
}

void StoreSuperClass::accept() {
    // With a name being typed, this call only ends the edit; storing takes another.
    if (storeNameEdit->isEditing()) {
        storeNameEdit->finishEditing();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    // The keys reach this too, so a hidden Store button must block them. A failed doStore leaves
    // the dialog open.
    if (!btnStore->isHidden() && doStore())
        close();
}

void StoreSuperClass::cancel() {
    if (abandonNameEdit())
        return;
    close();
}

bool StoreSuperClass::abandonNameEdit() {
    if (!storeNameEdit->isEditing())
        return false;
    storeNameEdit->forceAbort();
    setFocus(Qt::OtherFocusReason);
    return true;
}

void StoreSuperClass::modeChanged() {
    // A notification that repeats the opening mode closes nothing.
    if (modeNotifier == nullptr || modeNotifier->getValue() == openedMode)
        return;
    abandonNameEdit();
    close();
}

void StoreSuperClass::timerEvent(QTimerEvent* event) {
    // Ticks that glowEnterFrame does not take go on to the base class.
    if (!glowEnterFrame(event, enterTimerId, enterGlow, frameEnter))
        QFrame::timerEvent(event);
}
