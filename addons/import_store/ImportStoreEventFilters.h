#pragma once

#include "addons/common/CEventFilter.h"

// The right-button menus of the import and store lists, from one table: "All Open", "All Close"
// and, for the import voice list only, "Category" and "Bank" (the entry of the view shown is
// disabled).
class CViewerImportStoreEventFilter : public CEventFilter {
    Q_OBJECT

public:
    static const CEventFilter::MenuRow libraryPopupMenuList[5];
    enum Entry { AllOpen = 0, AllClose = 1, Category = 3, Bank = 4 };

    CViewerImportStoreEventFilter(QWidget* target, QObject* owner);

    bool isMaskMenu(QWidget*, int) override { return false; }
    void createMenu(const QPoint&) override {}
    bool isCreateAction(QWidget*, int) override { return true; }
    // Whether the field of an installed row is the very string of the table's entry.
    bool isEqualMenu(int row, int column, int entry, int entryColumn) const;
};

class CImportEventFilter : public CViewerImportStoreEventFilter {
    Q_OBJECT

public:
    using CViewerImportStoreEventFilter::CViewerImportStoreEventFilter;

    bool isMaskMenu(QWidget* receiver, int row) override;
    void createMenu(const QPoint& globalPos) override;
};

class CUserBankEventFilter : public CViewerImportStoreEventFilter {
    Q_OBJECT

public:
    using CViewerImportStoreEventFilter::CViewerImportStoreEventFilter;

    void createMenu(const QPoint& globalPos) override;
    bool isCreateAction(QWidget* receiver, int row) override;
};
