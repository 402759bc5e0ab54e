#include "addons/sync/TransferLook.h"

#include "widgets/frames/CExpress.h"

#include <QWidget>

namespace sync_form {

void showTransferLook(const TransferControls& c, TransferLook look, bool startOffered) {
    const bool start = look == TransferLook::Ready && startOffered;
    c.start->setVisible(start);
    // The frame redraws its picture on every setVisible, even an unchanged one.
    if (c.enterFrame->isHidden() == start)
        c.enterFrame->setVisible(start);
    c.stop->setVisible(look == TransferLook::Running);
    c.guard->setVisible(look == TransferLook::Running);
    c.close->setVisible(look == TransferLook::Ready);
}

} // namespace sync_form
