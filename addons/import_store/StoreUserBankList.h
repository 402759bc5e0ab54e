#pragma once

#include "addons/import_store/LibraryListControls.h"
#include "addons/import_store/UserBankList.h"

// The store dialog's user-bank list: the list with a scroll bar and the two folder-step buttons
// at its right (491 x 461).
class StoreUserBankList : public UserBankList {
    Q_OBJECT

public:
    static constexpr QSize kListSize{476, 461};

    StoreUserBankList(QWidget* parent, J5VIMemAPI_vst_rack_qx* memapi);

    LibraryListControls controls;

public slots:
    // Range, page and value of the scroll bar after the list's lines or offset changed.
    void scrollUpdate();
};
