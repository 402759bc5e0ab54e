#include "addons/import_store/ImportStoreEventFilters.h"

#include "addons/import_store/ImportList.h"
#include "addons/import_store/UserBankList.h"

const CEventFilter::MenuRow CViewerImportStoreEventFilter::libraryPopupMenuList[5] = {
    {QT_TRANSLATE_NOOP("QObject", "All &Open"), "1allOpen()", ""},
    {QT_TRANSLATE_NOOP("QObject", "All C&lose"), "1allClose()", ""},
    {"", "", ""},
    {QT_TRANSLATE_NOOP("QObject", "C&ategory"), "1doCategory()", ""},
    {QT_TRANSLATE_NOOP("QObject", "&Bank"), "1doBank()", ""},
};

CViewerImportStoreEventFilter::CViewerImportStoreEventFilter(QWidget* target, QObject* owner)
    : CEventFilter(target, owner) {
    setMenuList(libraryPopupMenuList, 5, "QObject");
}

bool CViewerImportStoreEventFilter::isEqualMenu(int row, int column, int entry,
                                                int entryColumn) const {
    const QList<Row>& rows = menuRows();
    if (row < 0 || row >= rows.size() || entry < 0 || entry >= 5 || column < 0 || column > 2 ||
        entryColumn < 0 || entryColumn > 2)
        return false;
    const Row& r = rows.at(row);
    const char* field = column == 0 ? r.text : column == 1 ? r.slot : r.shortcut;
    return field == libraryPopupMenuList[entry][entryColumn];
}

bool CImportEventFilter::isMaskMenu(QWidget* receiver, int row) {
    const auto* list = qobject_cast<ImportList*>(receiver);
    if (list == nullptr)
        return false;
    if (isEqualMenu(row, 0, Category, 0))
        return list->currentView() == ImportList::CategoryView;
    if (isEqualMenu(row, 0, Bank, 0))
        return list->currentView() == ImportList::BankView;
    return false;
}

void CImportEventFilter::createMenu(const QPoint& globalPos) {
    runMenu<ImportList>(globalPos);
}

void CUserBankEventFilter::createMenu(const QPoint& globalPos) {
    runMenu<UserBankList>(globalPos);
}

bool CUserBankEventFilter::isCreateAction(QWidget*, int row) {
    return !isEqualMenu(row, 0, Category, 0) && !isEqualMenu(row, 0, Bank, 0);
}
