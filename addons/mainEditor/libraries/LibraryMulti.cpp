/*
 * Lists the multis and loads the picked one only on acceptance. initialize fills the view and
 * programs in step, so a row number indexes both; programChange stores that number, decideClose
 * looks it up and loads the entry, and closeEvent drops the pick.
 */
#include "addons/mainEditor/libraries/LibraryMulti.h"

#include "addons/mainEditor/libraries/LibraryPanelHost.h"
#include "addons/mainEditor/libraries/LibrarySmallPanel.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMap>

LibraryMulti::LibraryMulti(QWidget* parent, LibraryPanelHost* mainEditor)
    : LibrarySuperClass(parent, mainEditor) {
    listView = library_small_panel::makeList(
        this, QStringLiteral(":/img/library/kolq_txt_multi_lib.png"), QStringLiteral("Bank/Name"));
}

void LibraryMulti::initialize(J5VIMemAPI_vst_rack_qx* api) {
    LibrarySuperClass::initialize(api);
    if (api) {
        QMap<unsigned, QMap<unsigned, QString>> multis;
        api->MAPI_getMultiList(multis);
        for (auto bank = multis.cbegin(); bank != multis.cend(); ++bank) {
            QString bankName;
            // A bank without a name is left out of the view and of programs alike, so the rows
            // stay aligned.
            if (api->MAPI_getMultiBankName(bank.key(), &bankName) != S_OK)
                continue;
            for (auto multi = bank->cbegin(); multi != bank->cend(); ++multi) {
                // Numbers count from 0 but show from 1; the stored key stays unshifted for
                // MAPI_multiChange.
                listView->addItem(bankName, multi.value(), {QString::number(multi.key() + 1)}, 0,
                                  false, false, false);
                programs.append(MultiProgram{bank.key(), multi.key()});
            }
        }
    }
    connectListView();
}

void LibraryMulti::programChange(int index) {
    chosenIndex = index;
    chosen = true;
}

void LibraryMulti::decideClose() {
    // A keyboard pick the list still holds is the one to load.
    listView->flushCommit();
    if (memapi && chosen && chosenIndex >= 0 && chosenIndex < programs.size()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        {
            // The batch ends with this scope, so the bulk goes out while the wait cursor is still
            // set.
            const std::unique_ptr<LibraryWriteBatch> batch =
                mainEditor ? mainEditor->startWriteBatch(false, -1) : nullptr;
            const MultiProgram& p = programs.at(chosenIndex);
            memapi->MAPI_multiChange(p.bank, p.number);
            // Emptied after the load, so that undo can't step back across it.
            memapi->MAPI_flushUndoBuffers();
        }
        QApplication::restoreOverrideCursor();
    }
    LibrarySuperClass::decideClose();
}

void LibraryMulti::externalClose() {
    cancelClose();
}

void LibraryMulti::closeEvent(QCloseEvent* event) {
    LibrarySuperClass::closeEvent(event);
    // A later OK without a new pick loads nothing, after a load and after a cancel alike.
    chosen = false;
}
