#pragma once

#include "console/sync/SyncConsent.h"
#include "utilities/dialogs/AutoAdjustMessageBox.h"

// What a start asks before it sends groups the editor holds nothing of yet: it names what they
// would replace on the instrument, and offers Send, Receive Instead (the same groups from the
// instrument) and Cancel, the default and the Escape answer; S and R answer the first two.
// Window-modal over its dialog and answered later (open, then finished), so no event loop of its
// own runs inside a host.
class SendQuestion : public NS_Utilities_vst_rack_qx::AutoAdjustMessageBox {
    Q_OBJECT

public:
    static constexpr StandardButton kSend = Yes;
    static constexpr StandardButton kReceiveInstead = No;
    static constexpr StandardButton kCancel = Cancel;
    static constexpr int kButtonWidth = 120;

    SendQuestion(SyncConsent::Groups replaced, bool multiMode, QWidget* parent);

    static QString questionText(SyncConsent::Groups replaced, bool multiMode);
};
