/*
 * Runs the import window: a file chosen by the user is read into the voice list on the left, and
 * what is selected on both sides decides whether the import button shows. An import goes from the
 * click to a run of voices or a whole bank, then voice by voice through canImport() and the copy
 * into a user slot, with one bulk send after the run. The source and target numbers passed along
 * are row indexes of the two lists, and a source index holds for the import list's current view.
 * initialize() has to run before the lists can be used.
 */
#include "addons/import_store/Import.h"

#include "addons/common/DialogShortcut.h"
#include "addons/import_store/ImportList.h"
#include "addons/import_store/ImportUserBankList.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/memapi/UserPreferences.h"
#include "genericeditor/IPrefsQuery.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/dialogs/NestedLoop.h"
#include "utilities/dialogs/NestedLoopRuns.h"
#include "utilities/documents/RefusedDocument.h"
#include "utilities/documents/TDocuSaveLoad.h"
#include "utilities/editors/LeavingControl.h"
#include "utilities/text/FontFunctions.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CNameEditor.h"

#include <QApplication>

const QString Import_vst_rack_qx::kImportFilter =
    QStringLiteral("KORAL-RACK QX Editor Files (*.h5e);;"
                   "KORAL QX Editor Files (*.h4e);;"
                   "KORAL VT6/7/8 & LX6/LX8 Voice Editor files (*.d2e);;"
                   "KORAL VT6/7/8 & LX6/LX8 Multi Part Editor files (*.b2e *.b4e);;"
                   "KORAL-RACK VT Voice Editor files (*.d6e);;"
                   "KORAL-RACK VT Multi Part Editor files (*.b3e);;"
                   "KORAL QX All (*.h4a);;"
                   "KORAL QX All Voice (*.h4v)");

namespace {

// The preference under which the folder of the last opened file is kept between uses of the file
// dialog.
constexpr int kPrefWorkingDirectory = 537;

// The wait cursor while a file is read or voices move, on the Qt thread only.
class WaitCursor {
public:
    // The answer is stored because override cursors stack in Qt: the destructor must pop exactly
    // when this constructor pushed, or it would take away a cursor set elsewhere.
    WaitCursor() : shown(NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        if (shown)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() {
        if (shown)
            QApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool shown;
};

// A path's file name: the text after its last "/", then after its last "\".
QString shownName(const QString& path) {
    // Both separators are cut, so "C:/a\b.h4a" is shown as "b.h4a".
    return path.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
}

} // namespace

// Builds the form and its connections. The lists are left to initialize(), because they need
// memapi(), which is pure virtual and cannot be called while this constructor runs.
Import_vst_rack_qx::Import_vst_rack_qx(QWidget* parent) : QFrame(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setupUi(this);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    connect(btnClose, &QAbstractButton::clicked, this, &QWidget::close);
    // The close button leaves without applying: a search word being typed is dropped.
    NS_Utilities_vst_rack_qx::markLeavingControl(btnClose);
    connect(btnFileOpen, &QAbstractButton::clicked, this, &Import_vst_rack_qx::fileOpenClicked);
    connect(btnImport, &QAbstractButton::clicked, this, &Import_vst_rack_qx::importClicked);
    // toggled comes from the switch going off as well as from the one going on, so both handlers
    // test isChecked() and the view is changed once per switch.
    connect(buttonBank, &QAbstractButton::toggled, this, &Import_vst_rack_qx::bankClicked);
    connect(buttonCategory, &QAbstractButton::toggled, this, &Import_vst_rack_qx::categoryClicked);
    installShortcut(this, QStringLiteral("Escape"), &QWidget::close);
}

ImportList* Import_vst_rack_qx::importList() const {
    return voices.data();
}

ImportUserBankList* Import_vst_rack_qx::userBankList() const {
    return banks.data();
}

void Import_vst_rack_qx::initialize() {
    api = memapi();
    voices = new ImportList(this, api, ImportList::CategoryView);
    voices->setGeometry(kImportListGeometry);
    voices->show();
    // The search follows each change of the text, including the clear() in openFile().
    connect(searchWord, &QLineEdit::textChanged, voices.data(), &ImportList::search);
    connect(voices.data(), &ImportList::clickCategory, this, &Import_vst_rack_qx::categoryClick);
    connect(voices.data(), &ImportList::clickBank, this, &Import_vst_rack_qx::bankClick);
    connect(voices.data(), &ImportList::selectChanged, this, &Import_vst_rack_qx::selectChanged);
    banks = new ImportUserBankList(this, api);
    banks->move(kUserBankListPosition);
    banks->show();
    connect(banks.data(), &UserBankList::selectChanged, this, &Import_vst_rack_qx::selectChanged);
    // The form starts with the bank switch on while the list was made in the category view; this
    // click brings the two together.
    categoryClick();
    // The category switch may have been on already: the list must show its view either way.
    viewChanged();
    // With no file read there is nothing to import. From here on selectChanged() decides whether
    // the button shows.
    btnImport->hide();
}

void Import_vst_rack_qx::bankClicked() {
    if (buttonBank->isChecked())
        viewChanged();
}

void Import_vst_rack_qx::categoryClicked() {
    if (buttonCategory->isChecked())
        viewChanged();
}

void Import_vst_rack_qx::viewChanged() {
    // A switch can be toggled before initialize() has made the list.
    if (!voices)
        return;
    voices->setCurrentView(buttonBank->isChecked() ? ImportList::BankView
                                                   : ImportList::CategoryView);
    // Each view is a list of its own and a search reaches the current one alone, so the word is
    // applied again to the list that has just come to the front.
    voices->search(searchWord->text());
    // Focus given to either switch passes on to the visible list; the proxy must move with the
    // view or the keys would go to the hidden one.
    buttonCategory->setFocusProxy(voices->currentList());
    buttonBank->setFocusProxy(voices->currentList());
}

void Import_vst_rack_qx::bankClick() {
    buttonBank->click();
}

void Import_vst_rack_qx::categoryClick() {
    buttonCategory->click();
}

void Import_vst_rack_qx::fileOpenClicked() {
    if (api == nullptr)
        return;
    auto* docu = qobject_cast<NS_Utilities_vst_rack_qx::TDocuSaveLoad*>(api->MAPI_qself());
    IPrefsQuery* prefs = api->MAPI_prefs();
    if (docu == nullptr || prefs == nullptr)
        return;
    docu->DSL_setWorkingDirectry(prefs->getProperty(kPrefWorkingDirectory).toString());
    const QPointer<Import_vst_rack_qx> alive(this);
    bool ended = false;
    const QString chosen = NS_Utilities_vst_rack_qx::getOpenFileName(
        this, this, QString(), docu->DSL_getWorkingDirectry(), kImportFilter, nullptr, {}, &ended);
    // The dialog runs the event loop: the window may have gone meanwhile, or the host may be
    // taking the editor away (then nothing is written or read).
    if (!alive || ended || chosen.isEmpty())
        return;
    docu->DSL_setWorkingDirectry(chosen);
    // The preference takes the folder as the document object gives it back, not the chosen file
    // path itself.
    prefs->setProperty(kPrefWorkingDirectory, docu->DSL_getWorkingDirectry());
    UserPreferences::write(prefs);
    openFile(chosen);
}

bool Import_vst_rack_qx::openFile(const QString& chosen) {
    if (!voices)
        return false;
    {
        // The cursor lives as long as this block, so it is restored before the warning box below
        // opens.
        WaitCursor wait;
        path = chosen;
        // The old word goes before the new voices come, or it would filter them.
        searchWord->clear();
        // A failed read has already emptied both views, so the former file's voices are gone too;
        // path and the label are cleared to match.
        if (!voices->makeListFromFile(path))
            path.clear();
        if (!path.isEmpty()) {
            lblFileName->setText(shownName(path));
            voices->update();
            selectChanged();
            return true;
        }
        lblFileName->setText(QString());
    }
    // An empty list alone would not tell a damaged file from one without voices.
    NS_Utilities_vst_rack_qx::showMessageBox(QMessageBox::Warning, this, QString(),
                                             refusedFileText(chosen), QMessageBox::Ok, this);
    return false;
}

QString Import_vst_rack_qx::refusedFileText(const QString& chosen) {
    return NS_Utilities_vst_rack_qx::refusedDocumentText(chosen);
}

// Shows the import button when a click on it would have something to do. With voices selected and
// a slot under the cursor, just the first voice is tested: voices 5 and 9 with slot 12 ask
// canImport(5, 12), and the others are tested during the run. Without such a pair, two banks are
// compared, in the bank view alone, since a folder of the category view is no bank.
void Import_vst_rack_qx::selectChanged() {
    if (!voices || !banks)
        return;
    const QList<int> selected = voices->getSelectItemList();
    const int slot = banks->libraryList()->getCursorItem();
    bool offered = false;
    if (slot >= 0 && !selected.isEmpty())
        offered = canImport(selected.first(), slot);
    else if (voices->currentView() == ImportList::BankView && voices->getCursorFolder() >= 0 &&
             banks->libraryList()->getCursorFolder() >= 0)
        offered = canImport(voices->getCursorFolder(), banks->libraryList()->getCursorFolder());
    btnImport->setVisible(offered);
}

void Import_vst_rack_qx::importClicked() {
    if (!voices || !banks)
        return;
    CAppServervst_rack_qx::PrepareForBusyAction();
    QList<int> selected = voices->getSelectItemList();
    const int slot = banks->libraryList()->getCursorItem();
    // Selected voices with a slot under the cursor win over a pair of banks, in the same order as
    // in selectChanged().
    if (slot >= 0 && !selected.isEmpty())
        doImport(selected, slot);
    else if (voices->getCursorFolder() >= 0 && banks->libraryList()->getCursorFolder() >= 0)
        doBankImport(voices->getCursorFolder(), banks->libraryList()->getCursorFolder());
}

bool Import_vst_rack_qx::canImport(int source, int target) const {
    if (source < 0 || target < 0 || !voices || !banks)
        return false;
    VoiceBank::Bank from = VoiceBank::kPR1, to = VoiceBank::kPR1;
    if (api == nullptr || !voices->getVoiceBankNumber(source, &from, nullptr) ||
        !banks->getVoiceBankNumber(target, &to, nullptr))
        return false;
    // The types are compared, not the banks: a voice may go into another bank as long as both are
    // of one type.
    return api->MAPI_getVoiceBankType(from) == api->MAPI_getVoiceBankType(to);
}

// Uses api unchecked, which holds because doImport() calls it after canImport() has passed, and
// that fails without an api.
SyncConsent::Holding Import_vst_rack_qx::importedOrigin(const QByteArray& data) const {
    // The editor's own placeholders (a document saved before its user voices were received)
    // are still its initial data, as the same document opened would hold them; every other
    // voice imported is the musician's.
    const std::uint64_t print =
        SyncConsent::fingerprint(reinterpret_cast<const unsigned char*>(data.constData()),
                                 static_cast<std::size_t>(data.size()));
    return api->syncConsent().isInitialSlotContent(print) ? SyncConsent::Holding::Initial
                                                          : SyncConsent::Holding::Musicians;
}

// Copies one voice. Each lookup comes before the copy, so a failed one leaves the slot as it was.
// canImport() has to stand first: it also proves that api and both lists exist for the calls after
// it, and the content number must be found before the data can be read by it.
bool Import_vst_rack_qx::doImport(int source, int target) {
    unsigned int content = 0;
    VoiceBank::Bank bank = VoiceBank::kPR1;
    int number = 0;
    QByteArray data;
    QString entry, name;
    if (!canImport(source, target) || !voices->getVoiceContentNumber(source, &content) ||
        !banks->getVoiceBankNumber(target, &bank, &number) ||
        !voices->getVoiceData(&data, content) || !voices->getVoiceName(source, &entry, &name))
        return false;
    if (api->copyBankVoice(entry.toLatin1().constData(), data, bank, number, importedOrigin(data)) <
        0)
        return false;
    // Slot numbers count from 0 and are shown from 1: slot 0 reads "1".
    banks->libraryList()->updateItem(target, name, {QString::number(number + 1)}, false);
    // The flag is set for each voice, so a run that stops early has already marked what it stored.
    api->MAPI_setIndParam(EditorValues::kEditFlag, EditorValues::kEditFlagAll, 0, 1,
                          api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    return true;
}

// Puts the sources into slots side by side: voices 4, 7 and 9 with target 20 go to 20, 21 and 22.
// If 22 is already in another bank, the loop ends there, the first two are still sent and the
// result is true. A voice that fails gives false, and those copied before it stay in their slots.
bool Import_vst_rack_qx::doImport(QList<int>& sources, int target) {
    VoiceBank::Bank bank = VoiceBank::kPR1;
    if (api == nullptr || !banks || !banks->getVoiceBankNumber(target, &bank, nullptr))
        return false;
    WaitCursor wait;
    // isHidden() tells the button's own state, whereas isVisible() would also be false when a
    // parent is hidden.
    const bool importShown = !btnImport->isHidden();
    btnImport->hide();
    // Draws at once, so the button is gone from the screen before the loop keeps the thread busy.
    repaint();
    for (int i = 0; i < sources.size(); ++i) {
        VoiceBank::Bank slotBank = VoiceBank::kPR1;
        // A run never crosses into the next bank.
        if (!banks->getVoiceBankNumber(target + i, &slotBank, nullptr) || slotBank != bank)
            break;
        const bool imported = doImport(sources.at(i), target + i);
        // A voice stored while online waits for the instrument; an editor that ends meanwhile
        // imports and sends nothing more, and its window is left as it is.
        if (NS_Utilities_vst_rack_qx::editorEnding(this))
            return false;
        if (!imported) {
            btnImport->setVisible(importShown);
            return false;
        }
    }
    api->MAPI_synchronousBulkSendStart();
    // The editor may end during the send as well; the lists and the button must not be touched
    // then.
    if (NS_Utilities_vst_rack_qx::editorEnding(this))
        return false;
    banks->update();
    banks->libraryList()->update();
    btnImport->setVisible(importShown);
    return true;
}

// Imports a whole bank as a run from the target bank's first slot: three voices into a bank whose
// first row is 128 fill rows 128 to 130. Voices beyond the end of the target bank are left out by
// the run, and each voice's bank type is still checked there.
bool Import_vst_rack_qx::doBankImport(int source, int target) {
    if (!voices || !banks)
        return false;
    QList<int> sources = voices->getFolderItemList(source);
    const QList<int> targets = banks->libraryList()->getFolderItemList(target);
    if (sources.isEmpty() || targets.isEmpty())
        return false;
    return doImport(sources, targets.first());
}
