#pragma once

#include "addons/mainEditor/libraries/LibrarySuperClass.h"

class CSimpleNotifier;

// A library panel with two views of its entries, by category and by bank, chosen by the two
// switches of the header; every switch, and every opening, rebuilds the shown list. Its refresh
// button shows only while the editor is online. Subclasses create both lists at
// LibraryListRect, hidden. Its Qt class name is "LibraryProgram".
class LibraryProgram : public LibrarySuperClass {
    Q_OBJECT

public:
    enum ViewKind { NoView = 0, CategoryView = 1, BankView = 2 };

    // What the window keeps of the panel between openings.
    struct KeepState {
        int viewKind = CategoryView;
    };

    LibraryProgram(QWidget* parent, LibraryPanelHost* mainEditor);

    // Starts in the category view with empty lists and follows the online state.
    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    void saveState(KeepState& state) const;
    // Switches to the kept view; other values than the two views are ignored.
    void loadState(const KeepState& state);
    int currentView() const { return viewKind; }
    CLibraryList* categoryView() const { return categoryList; }
    CLibraryList* bankView() const { return bankList; }

public slots:
    // Wires the view the switches choose and rebuilds its list from scratch, with the search
    // word and the favourite switch applied.
    void updateListView();
    void doCategory();
    void doBank();

protected slots:
    virtual void refreshList() = 0;
    virtual void updateOnlineState(int state);

protected:
    virtual void createCategoryList() = 0;
    virtual void createBankList() = 0;
    // The alignments of the views' columns.
    static constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
    static constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
    // A panel with its title picture and without refresh, favourite or audition controls.
    void showTitleOnly(const QString& titleImage);
    // A view's list as the panels make them, at LibraryListRect and hidden: single selection,
    // the committed item marked, every commit at once.
    CLibraryList* makeViewList(const QString& title, int sortColumn);

    int viewKind = NoView;
    CLibraryList* categoryList = nullptr;
    CLibraryList* bankList = nullptr;

private:
    CSimpleNotifier* onlineNotifier = nullptr;
};
