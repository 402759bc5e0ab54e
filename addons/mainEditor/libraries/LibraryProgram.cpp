/*
 * Keeps one of two entry lists wired to the shared header and scroll controls, and rebuilds it
 * when a header switch toggles. A toggle leads to updateListView, which moves the wiring to the
 * chosen list if the view changed, has the subclass fill that list, then applies the search word
 * and the favourite filter to it. viewKind and the base class's listView have to name the same
 * list, since connecting and disconnecting act on listView alone.
 */
#include "addons/mainEditor/libraries/LibraryProgram.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/frames/CExpress.h"

LibraryProgram::LibraryProgram(QWidget* parent, LibraryPanelHost* mainEditor)
    : LibrarySuperClass(parent, mainEditor) {
    connect(buttonCategory, &QAbstractButton::toggled, this, &LibraryProgram::updateListView);
    connect(buttonBank, &QAbstractButton::toggled, this, &LibraryProgram::updateListView);
    connect(buttonRefresh, &QAbstractButton::clicked, this, &LibraryProgram::refreshList);
}

void LibraryProgram::initialize(J5VIMemAPI_vst_rack_qx* api) {
    if (categoryList)
        categoryList->clearItem();
    if (bankList)
        bankList->clearItem();
    viewKind = CategoryView;
    listView = categoryList;
    connectListView();
    LibrarySuperClass::initialize(api);
    if (api)
        onlineNotifier = CSimpleNotifier::Create(
            *api, this, QStringLiteral("00kEditorState/kOnline"), 0, SLOT(updateOnlineState(int)));
}

void LibraryProgram::updateOnlineState(int state) {
    buttonRefresh->setVisible(state == EditorValues::kOnlineInStep);
}

void LibraryProgram::doCategory() {
    buttonCategory->click();
}

void LibraryProgram::doBank() {
    buttonBank->click();
}

void LibraryProgram::saveState(KeepState& state) const {
    state.viewKind = viewKind;
}

void LibraryProgram::loadState(const KeepState& state) {
    // setChecked emits toggled only on a real change, so a switch that already stands right causes
    // no rebuild here.
    if (state.viewKind == BankView)
        buttonBank->setChecked(true);
    else if (state.viewKind == CategoryView)
        buttonCategory->setChecked(true);
}

void LibraryProgram::updateListView() {
    setUpdatesEnabled(false);
    // The bank switch wins if both are on; with neither on, the current view stays, so a list is
    // not unwired without a successor.
    const int wanted = buttonBank->isChecked()       ? BankView
                       : buttonCategory->isChecked() ? CategoryView
                                                     : viewKind;
    if (wanted != viewKind) {
        // disconnectListView hides whatever listView names, so listView is set to the outgoing
        // list first and to the new one only after viewKind has changed.
        listView = viewKind == BankView ? bankList : categoryList;
        disconnectListView();
        viewKind = wanted;
        listView = viewKind == BankView ? bankList : categoryList;
        connectListView();
    }
    CLibraryList* shown = viewKind == BankView ? bankList : categoryList;
    if (viewKind == BankView)
        createBankList();
    else
        createCategoryList();
    if (shown) {
        // Filtering follows the filling, because the items it applies to have just been replaced.
        shown->search(searchWord ? searchWord->text() : QString());
        shown->narrowChecked(buttonFavorite && buttonFavorite->isChecked());
    }
    setUpdatesEnabled(true);
}

CLibraryList* LibraryProgram::makeViewList(const QString& title, int sortColumn) {
    auto* list = new CLibraryList(this, title, 135, Qt::AlignLeft | Qt::AlignVCenter, false,
                                  sortColumn, true, true);
    list->setGeometry(LibraryListRect);
    list->hide();
    return list;
}

void LibraryProgram::showTitleOnly(const QString& titleImage) {
    titleLabel()->setBackgroundPixmap(QPixmap(titleImage));
    frameRefresh->hide();
    frameFavorite->hide();
    frameAudition->hide();
}
