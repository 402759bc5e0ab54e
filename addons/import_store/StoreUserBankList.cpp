/*
 * Gives the list 476 of the 491 pixels of width, leaving 15 at its right, and brings the scroll
 * controls in line once; a subclass that adds lines afterwards calls scrollUpdate again.
 */
#include "addons/import_store/StoreUserBankList.h"
#include "addons/import_store/FormControls.h"

#include "utilities/text/FontFunctions.h"

StoreUserBankList::StoreUserBankList(QWidget* parent, J5VIMemAPI_vst_rack_qx* memapi)
    : UserBankList(parent, memapi), controls(LibraryListControls::create(this, 478)) {
    import_store_form::setupFormWidget(this, "storeUserBankList", {491, 461});
    list->setFixedSize(kListSize);
    controls.attach(list.data(), this, &StoreUserBankList::scrollUpdate);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    scrollUpdate();
}

void StoreUserBankList::scrollUpdate() {
    controls.follow(list);
}
