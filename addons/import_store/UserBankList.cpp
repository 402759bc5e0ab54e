/*
 * Builds the list with its two shared columns and passes its selection signal on as its own. The
 * list is held by a QPointer, which turns null if the list is deleted first, so the later methods
 * test it before use.
 */
#include "addons/import_store/UserBankList.h"

#include "addons/import_store/ImportStoreEventFilters.h"

UserBankList::UserBankList(QWidget* parent, J5VIMemAPI_vst_rack_qx* memapi)
    : QWidget(parent), api(memapi) {
    list = new CLibraryList_vst_rack_qx(this, QStringLiteral("Bank/Name"), 135,
                                        Qt::AlignLeft | Qt::AlignVCenter, false, -1, false, true);
    // Added before any subclass column, so the number must be the first text in an item's columns.
    list->addColumn(QStringLiteral("No."), 24, Qt::AlignRight | Qt::AlignVCenter);
    list->move(kListPoint);
    connect(list, &CLibraryList::selectChanged, this, &UserBankList::selectChanged);
    // A child of the list, so it goes with it whoever deletes the list first.
    menuFilter = new CUserBankEventFilter(this, this);
    list->installEventFilter(menuFilter);
}

void UserBankList::allOpen() {
    if (list)
        list->allOpen();
}

void UserBankList::allClose() {
    if (list)
        list->allClose();
}

void UserBankList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (list)
        list->setFocus(Qt::OtherFocusReason);
}
