// Copy, paste, drag and drop, rename, favourites clearing and VST preset export of the voice
// library. Clipboard and drag data may come from any program: a payload is read whole by the one
// voice payload reader and stored only when every record fits the target bank.
#include "addons/mainEditor/libraries/LibraryVoice.h"

#include "addons/mainEditor/libraries/LibraryPanelHost.h"
#include "addons/mainEditor/mixers/part/VoicePayload.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/types/Bulk.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "utilities/dialogs/NestedLoop.h"
#include "utilities/dialogs/NestedLoopRuns.h"
#include "widgets/text/CNameEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QSet>

namespace {

// Ties in with the fade in dragPicture: its opacity falls by row and would reach 0 at a sixteenth
// name, so names past this count would be drawn invisibly.
constexpr int kDragNames = 15;
// The normal user bank and the drum user bank whose stored voices give each kind's size.
constexpr quint32 kNormalReferenceBank = 8;
constexpr quint32 kDrumReferenceBank = 14;

// The list callbacks are plain functions and receive just the list, so the panel is found through
// the parent. The cast gives null when the list's direct parent is not a LibraryVoice, which would
// happen if the list were put inside another container; each callback then does nothing or
// refuses.
LibraryVoice* panelOf(CLibraryList* list) {
    return list ? qobject_cast<LibraryVoice*>(list->parentWidget()) : nullptr;
}

void dragVoiceCallback(CLibraryList* list) {
    if (LibraryVoice* panel = panelOf(list))
        panel->dragVoice();
}

// Asked while a drag hovers over a folder line: it answers and fills in the action, and stores
// nothing. The matching drop callback does the storing.
bool folderDragCallback(CLibraryList* list, int index, const QMimeData* data,
                        Qt::DropAction* action) {
    LibraryVoice* panel = panelOf(list);
    return panel && panel->canFolderDrop(index, data, action);
}

bool itemDragCallback(CLibraryList* list, int index, const QMimeData* data,
                      Qt::DropAction* action) {
    LibraryVoice* panel = panelOf(list);
    return panel && panel->canItemDrop(index, data, action);
}

// The acceptance test is repeated at the drop itself, so a store does not depend on an answer
// given earlier in the drag.
bool folderDropCallback(CLibraryList* list, int index, const QMimeData* data,
                        Qt::DropAction* action) {
    LibraryVoice* panel = panelOf(list);
    if (!panel || !panel->canFolderDrop(index, data, action))
        return false;
    panel->doFolderDrop(index, data);
    return true;
}

bool itemDropCallback(CLibraryList* list, int index, const QMimeData* data,
                      Qt::DropAction* action) {
    LibraryVoice* panel = panelOf(list);
    if (!panel || !panel->canItemDrop(index, data, action))
        return false;
    panel->doItemDrop(index, data);
    return true;
}

// Takes the part after the last ':', so a raw name "12:34:Piano" is shown as "Piano". A name
// without ':' is returned whole.
QString displayName(const QString& raw) {
    return raw.section(QLatin1Char(':'), -1);
}

// The override cursor for the whole of a store, restored on every way out.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// The category list gets just the drag start, as it is a source of voices and not a target.
// Targets are bank slots, which the acceptance code looks up in bankPrograms.
void LibraryVoice::installTransferCallbacks() {
    categoryList->dragStartFunc = dragVoiceCallback;
    bankList->dragStartFunc = dragVoiceCallback;
    bankList->folderDragFunc = folderDragCallback;
    bankList->itemDragFunc = itemDragCallback;
    bankList->folderDropFunc = folderDropCallback;
    bankList->itemDropFunc = itemDropCallback;
}

int LibraryVoice::storedVoiceSize(bool drum) const {
    // The first slot of the kind's user bank: every stored voice of a kind has its size.
    QByteArray reference;
    // Without the memory API, or when the slot cannot be read, the result is 0, which callers hand
    // on to fitsBank as the expected size.
    if (!memapi ||
        memapi->MAPI_getBankVoiceParam(
            reference,
            static_cast<VoiceBank::Bank>(drum ? kDrumReferenceBank : kNormalReferenceBank),
            0) != S_OK)
        return 0;
    return static_cast<int>(reference.size());
}

quint64 LibraryVoice::editorId() const {
    return voice_payload::editorInstanceId(editorWindow);
}

// The caller becomes the owner of the new data object. It is created last, after at least one
// voice was read, so a result of 0 leaves *data null with nothing to delete.
int LibraryVoice::createMimeData(QMimeData** data, QStringList* names) const {
    *data = nullptr;
    const QList<VoiceProgram>* records = shownPrograms();
    if (!memapi || !records || !listView)
        return 0;
    voice_payload::Payload payload;
    payload.sourceWindow = editorId();
    QByteArray voice;
    QString name;
    // Both the parameters and the name must be read before a record is added; a failure in either
    // leaves the payload as it was. The name kept in the record is the raw one with its category
    // codes, so they travel with the voice.
    const auto append = [&](const VoiceProgram& program) {
        voice.clear();
        name.clear();
        if (memapi->MAPI_getBankVoiceParam(voice, static_cast<VoiceBank::Bank>(program.bank),
                                           static_cast<int>(program.number)) != S_OK ||
            memapi->MAPI_getVoiceName(program.bank, program.number, &name) != S_OK)
            return false;
        payload.records.append({static_cast<int>(program.bank), static_cast<int>(program.number),
                                name.toLatin1(), voice});
        return true;
    };
    const QList<int> selected = listView->getSelectItemList();
    if (!selected.isEmpty()) {
        // The bank that decides whether the selection is mixed is that of the first selected line.
        // Voices from banks 8, 8 and 9 set mixedBanks at the third, and a drop of them is then
        // treated as a copy and not as a reordering.
        const quint32 reference = validIn(*records, selected.first())
                                      ? records->at(selected.first()).bank
                                      : records->value(0).bank;
        for (int index : selected) {
            if (!validIn(*records, index))
                continue;
            const VoiceProgram program = records->at(index);
            // Counts the records that were really added, not the selected lines. The drum flag
            // thus comes from the first voice that could be read, and a voice that fails does not
            // use up one of the names for the drag picture.
            const qsizetype before = payload.records.size();
            if (!append(program))
                continue;
            if (before == 0)
                payload.drumVoices = isDrumBank(program.bank);
            if (program.bank != reference)
                payload.mixedBanks = true;
            if (names && before < kDragNames)
                names->append(displayName(name));
        }
    } else if (viewKind == BankView) {
        // A folder is given as an index into the same record list as an item, so its bank is
        // looked up through the record at that index. A cursor on no folder gives an invalid index
        // and no data.
        const int folder = listView->getCursorFolder();
        if (!validIn(*records, folder))
            return 0;
        const quint32 bank = records->at(folder).bank;
        payload.wholeBank = true;
        payload.drumVoices = isDrumBank(bank);
        for (const VoiceProgram& program : *records)
            if (program.bank == bank)
                append(program);
        // A whole bank is announced by its own name instead of a list of its voices.
        if (names) {
            QString bankName;
            memapi->MAPI_getVoiceBankName(bank, &bankName);
            names->append(bankName);
        }
    }
    if (payload.records.isEmpty())
        return 0;
    *data = new QMimeData;
    (*data)->setData(QLatin1String(voice_payload::kVoiceMimeSignature),
                     voice_payload::write(payload));
    return static_cast<int>(payload.records.size());
}

bool LibraryVoice::canCopy() const {
    if (!listView || !shownPrograms())
        return false;
    // Without a selection, a copy is offered in the bank view when the cursor stands on the folder
    // line itself: there is a cursor folder, but the cursor line is not an item. No voice is read
    // here, so createMimeData can still come back with 0.
    return !listView->getSelectItemList().isEmpty() ||
           (viewKind == BankView && listView->getCursorFolder() >= 0 &&
            listView->getItem(listView->getCursorLine()) < 0);
}

void LibraryVoice::doCopy() {
    if (!listView)
        return;
    listView->flashSelect();
    QMimeData* data = nullptr;
    // With nothing to copy, the clipboard keeps what it had. Otherwise it takes ownership of the
    // data object.
    if (createMimeData(&data) > 0)
        QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

QPixmap LibraryVoice::dragPicture(const QStringList& names) {
    QFont font(QStringLiteral("KORAL QX font 7 Reg"));
    font.setPixelSize(7);
    font.setStyleStrategy(QFont::PreferQuality);
    font.setWeight(QFont::Normal);
    // A painter needs a device before text can be measured, and the size of the real picture is
    // not known until all names are measured. The scratch pixmap serves the first pass alone.
    QPixmap scratch(300, 10);
    QPainter measure(&scratch);
    measure.setFont(font);
    QList<QRect> sizes;
    int width = 0;
    int height = 0;
    for (const QString& name : names) {
        const QRect r = measure.boundingRect(QRect(0, 0, 300, 10), Qt::AlignLeft, name);
        sizes.append(r);
        // The 4 and 3 pixels are the frame around the text and must match the fill and the step of
        // the second pass. A name measuring 40 by 8 takes a row of 44 by 11, with its text
        // starting 2 pixels in from the left and top.
        width = std::max(width, r.width() + 4);
        height += r.height() + 3;
    }
    measure.end();
    // With no names both sums are 0. A null pixmap cannot be painted on, so the picture is at
    // least 1 by 1.
    QPixmap picture(std::max(width, 1), std::max(height, 1));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    int y = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        // Rows fade downwards: row 0 gets 2880 / 15 = 192, row 1 gets 179 and row 14 gets 192 / 15
        // = 12 in integer division. Row 15 would get 0 and later rows a negative, invalid alpha,
        // so callers must not pass more than 15 names.
        const int alpha = (2880 - 192 * i) / 15;
        const QRect& r = sizes.at(i);
        painter.fillRect(QRect(0, y, r.width() + 4, r.height() + 3), QColor(34, 113, 169, alpha));
        painter.setPen(QColor(255, 255, 255, alpha));
        painter.drawText(QRect(2, y + 2, r.width(), r.height()), Qt::AlignLeft, names.at(i));
        y += r.height() + 3;
    }
    return picture;
}

void LibraryVoice::dragVoice() {
    // The drag runs an event loop of its own, in which a second drag could be started. An open
    // name editor also blocks it, as doRename in turn refuses to open while a drag runs.
    if (runningDrag || (nameEditor && nameEditor->isVisible()))
        return;
    QMimeData* data = nullptr;
    QStringList names;
    if (createMimeData(&data, &names) == 0)
        return;
    // The list in which the drag began is remembered across the nested loop through a guarded
    // pointer, so the later click goes to that list and is left out if it has been deleted.
    QPointer<CLibraryList> source = listView;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(dragPicture(names));
    runningDrag = drag;
    QPointer<LibraryVoice> self(this);
    bool ended = false;
    // A move result needs no deletion here. When voices are moved within a bank, setMimeData has
    // already shifted the other voices during the drop, so the only result that matters is a
    // refusal.
    const Qt::DropAction result =
        NS_Utilities_vst_rack_qx::execDrag(*drag, Qt::CopyAction | Qt::MoveAction, this, &ended);
    // The drag's loop ran the editor's events: the panel may have gone with its window, or the
    // host may be ending the editor.
    if (!self || ended)
        return;
    // Dropped nowhere or refused: the cursor line counts as clicked.
    if (result == Qt::IgnoreAction && source)
        source->cursorCommit();
    // Cleared explicitly because the drag object may outlive this call; while the pointer is set,
    // both a new drag and a rename are refused.
    runningDrag = nullptr;
}

// ---- Acceptance

bool LibraryVoice::acceptsAt(int index, const QMimeData* data) const {
    // The index refers to the bank view's records whatever view is shown, as pastes and drops go
    // into bank slots. A negative index, such as that of a missing cursor item, is refused here,
    // so callers may pass it on unchecked.
    if (!memapi || !validIn(bankPrograms, index))
        return false;
    const VoiceProgram target = bankPrograms.at(index);
    if (!isWritableBank(target.bank))
        return false;
    const std::optional<voice_payload::Payload> payload = voice_payload::read(data);
    // The target decides what is asked of the payload: its bank gives the kind, and the kind gives
    // the size a stored voice has.
    if (!payload || !voice_payload::fitsBank(*payload, isDrumBank(target.bank),
                                             storedVoiceSize(isDrumBank(target.bank))))
        return false;
    // With a search word only one voice fits: the lines after the target are not its slots.
    const bool searching = searchWord && !searchWord->text().isEmpty();
    return !searching || payload->records.size() == 1;
}

bool LibraryVoice::canPaste() const {
    if (viewKind != BankView || !bankList)
        return false;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const std::optional<voice_payload::Payload> payload = voice_payload::read(data);
    if (!payload)
        return false;
    // A whole bank is aimed at the cursor's folder, single voices at the cursor's item. doPaste
    // chooses its target in the same way, so the two must be changed together.
    const int target = payload->wholeBank ? bankList->getCursorFolder() : bankList->getCursorItem();
    return acceptsAt(target, data);
}

bool LibraryVoice::canFolderDrop(int index, const QMimeData* data, Qt::DropAction* action) const {
    if (!acceptsAt(index, data))
        return false;
    // Reading without a check is allowed because acceptsAt has just read the same data
    // successfully.
    const voice_payload::Payload payload = *voice_payload::read(data);
    if (!payload.wholeBank)
        return false;
    // A bank dropped on itself would change nothing. Bank 8 of another editor may go onto bank 8
    // here, since its voices can differ, which is why the source window is compared as well.
    if (payload.sourceWindow == editorId() &&
        static_cast<quint32>(payload.records.first().bank) == bankPrograms.at(index).bank)
        return false;
    if (action)
        *action = Qt::CopyAction;
    return true;
}

bool LibraryVoice::canItemDrop(int index, const QMimeData* data, Qt::DropAction* action) const {
    if (!acceptsAt(index, data))
        return false;
    const voice_payload::Payload payload = *voice_payload::read(data);
    if (payload.wholeBank)
        return false;
    // A caller that passes no action asks just about payload and target; the tests below serve to
    // choose the action and to keep dragged voices from landing on one of themselves.
    if (!action)
        return true;
    const VoiceProgram target = bankPrograms.at(index);
    // A move announces the reordering that setMimeData carries out under the same conditions.
    // Program 5 of bank 8 dropped on program 2 of bank 8 is a move; dropped on bank 9, or coming
    // from another editor, it is a copy.
    const bool self = payload.sourceWindow == editorId();
    if (self)
        for (const voice_payload::Record& r : payload.records)
            if (static_cast<quint32>(r.bank) == target.bank &&
                static_cast<quint32>(r.number) == target.number)
                return false;
    *action = self && !payload.mixedBanks &&
                      static_cast<quint32>(payload.records.first().bank) == target.bank
                  ? Qt::MoveAction
                  : Qt::CopyAction;
    return true;
}

// ---- Paste and drop

void LibraryVoice::doPaste() {
    // The clipboard may have changed since the menu was built, so canPaste is asked again. Its
    // success is also what allows the payload to be read below without a check.
    if (!memapi || viewKind != BankView || !bankList || !canPaste())
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const voice_payload::Payload payload = *voice_payload::read(data);
    if (payload.wholeBank) {
        const int target = bankList->getCursorFolder();
        bankList->flashFolder(target);
        setMimeData(data, target, true);
        return;
    }
    const int target = bankList->getCursorItem();
    // The list is cut to the number of records, and is shorter when the bank view has fewer lines
    // left: five voices pasted where three lines remain flash three.
    bankList->flashItems(bankList->getSinceItemList(target).mid(0, payload.records.size()));
    setMimeData(data, target, true);
}

void LibraryVoice::doFolderDrop(int index, const QMimeData* pMimeData) {
    if (bankList)
        bankList->flashFolder(index);
    setMimeData(pMimeData, index, false);
}

void LibraryVoice::doItemDrop(int index, const QMimeData* pMimeData) {
    if (bankList && validIn(bankPrograms, index))
        if (const std::optional<voice_payload::Payload> payload = voice_payload::read(pMimeData))
            bankList->flashItems(bankList->getSinceItemList(index).mid(0, payload->records.size()));
    setMimeData(pMimeData, index, false);
}

// Gives one entry per record, in record order, since storeRecords pairs them by position. It
// compares records with what the slots hold now, so it has to run before reorderInto: once voices
// are shifted, a dragged voice's old slot may hold its neighbour.
QList<SyncConsent::Holding> LibraryVoice::originsOf(const voice_payload::Payload& payload) const {
    QList<SyncConsent::Holding> origins;
    QByteArray now;
    for (const voice_payload::Record& r : payload.records) {
        SyncConsent::Holding origin = SyncConsent::Holding::Musicians;
        const SyncConsent& consent = memapi->syncConsent();
        // The fingerprint is taken from the record's own bytes, so initial content is recognised
        // by what was copied and not by the slot it names.
        const std::uint64_t print =
            SyncConsent::fingerprint(reinterpret_cast<const unsigned char*>(r.data.data()),
                                     static_cast<std::size_t>(r.data.size()));
        if (payload.sourceWindow != editorId()) {
            // Every editor's preset voices, and its placeholders of the user slots, are the same
            // stand-ins made from initial values, whichever window they were copied in.
            const bool initial = SyncConsent::isPresetBank(r.bank) ||
                                 consent.holdsInitialContent(r.bank, r.number, print);
            origins.append(initial ? SyncConsent::Holding::Initial : origin);
            continue;
        }
        // A copy of the editor's initial data stays that after its slot took another voice
        // (a store, a receive, a paste over it) before the copy was pasted.
        if (memapi->MAPI_getBankVoiceParam(now, static_cast<VoiceBank::Bank>(r.bank), r.number) ==
                S_OK &&
            now == r.data)
            origin = consent.slotHolding(r.bank, r.number);
        else if (consent.holdsInitialContent(r.bank, r.number, print))
            origin = SyncConsent::Holding::Initial;
        origins.append(origin);
    }
    return origins;
}

void LibraryVoice::storeRecords(const QList<int>& targets, const QList<QByteArray>& names,
                                const QList<QByteArray>& datas,
                                const QList<SyncConsent::Holding>& origins) {
    // Records without a target line are dropped: five voices stored from the third-last line on
    // fill three slots. The other lists are built with one entry per name, so the bound on names
    // covers them too.
    for (qsizetype k = 0; k < targets.size() && k < names.size(); ++k) {
        // Each store waits for the instrument while online; an editor that ends meanwhile stores
        // nothing more.
        if (NS_Utilities_vst_rack_qx::editorEnding(this))
            return;
        // The index is checked again on each round, because the list of programs can change while
        // an earlier store waits.
        const int index = targets.at(k);
        if (!validIn(bankPrograms, index))
            continue;
        QByteArray data = datas.at(k);
        memapi->copyBankVoice(names.at(k).constData(), data,
                              static_cast<VoiceBank::Bank>(bankPrograms.at(index).bank),
                              static_cast<int>(bankPrograms.at(index).number), origins.value(k));
    }
}

void LibraryVoice::setMimeData(const QMimeData* data, int index, bool paste) {
    const WaitCursor waiting;
    const std::optional<voice_payload::Payload> read = voice_payload::read(data);
    // The whole payload is judged before anything is stored: it fits the target bank's kind and
    // holds stored voices of that kind's size.
    if (!memapi || !read || !validIn(bankPrograms, index) ||
        !isWritableBank(bankPrograms.at(index).bank)) {
        updateBankList();
        return;
    }
    const voice_payload::Payload& payload = *read;
    const VoiceProgram target = bankPrograms.at(index);
    const bool drum = isDrumBank(target.bank);
    if (!voice_payload::fitsBank(payload, drum, storedVoiceSize(drum))) {
        updateBankList();
        return;
    }
    QList<QByteArray> names;
    QList<QByteArray> datas;
    for (const voice_payload::Record& r : payload.records) {
        names.append(r.name);
        datas.append(r.data);
    }
    const int count = static_cast<int>(payload.records.size());
    // Must come before the reordering below, which overwrites slots these answers are read from.
    const QList<SyncConsent::Holding> origins = originsOf(payload);

    // Storing a voice while online and sending them wait for the instrument in loops of their
    // own, in which the host may end the editor: the panel is then left as it is.
    const QPointer<LibraryVoice> self(this);
    const auto ending = [&] { return !self || NS_Utilities_vst_rack_qx::editorEnding(this); };
    if (payload.wholeBank) {
        // The k-th record goes into the k-th line of the folder, whatever program number it had in
        // its source bank. Unlike a store of single voices, this path leaves the part's voice
        // alone.
        storeRecords(bankList->getFolderItemList(index), names, datas, origins);
        if (ending())
            return;
        bankList->selectFolder(index);
        // Called once after the last store, so that all stored voices are sent together.
        memapi->MAPI_synchronousBulkSendStart();
        if (ending())
            return;
        updateBankList();
        return;
    }
    int copyTarget = index;
    // Voices are moved rather than copied when they were dropped, come from this editor, share one
    // bank and land in that bank. A paste inside the same bank overwrites the slots from the
    // target on instead.
    const bool reorder = !paste && payload.sourceWindow == editorId() && !payload.mixedBanks &&
                         static_cast<quint32>(payload.records.first().bank) == target.bank;
    if (reorder) {
        QList<int> moved;
        for (const voice_payload::Record& r : payload.records)
            moved.append(r.number);
        // The dragged voices are already held in names and datas, so their old slots may be
        // overwritten by the shift. On success copyTarget can differ from index, and the stores
        // below must start from it.
        if (!reorderInto(index, moved, &copyTarget)) {
            updateBankList();
            return;
        }
    }
    const QList<int> targets = bankList->getSinceItemList(copyTarget);
    storeRecords(targets, names, datas, origins);
    if (ending())
        return;
    memapi->MAPI_synchronousBulkSendStart();
    if (ending())
        return;
    if (!targets.isEmpty())
        bankList->selectItems(targets.mid(0, count));
    if (!targets.isEmpty() && validIn(bankPrograms, targets.first())) {
        const VoiceProgram first = bankPrograms.at(targets.first());
        // The part switches to the first stored voice. While another change runs or waits, the
        // pick joins the queue, as a second change must not start inside the first.
        if (busy())
            queueRequest(first.bank, first.number);
        else
            changePartVoice(first.bank, first.number);
    }
    updateBankList();
}

bool LibraryVoice::reorderInto(int index, const QList<int>& moved, int* newTarget) {
    const quint32 bank = bankPrograms.at(index).bank;
    const QList<int> folder = bankList->getFolderItemList(index);
    // The bank folder holds its voices as programs 0, 1, 2 ... in order; the moved numbers must
    // be distinct programs of it, or the slots would be shuffled wrongly.
    QSet<int> inFolder;
    // Slot numbers are used as positions below, so the folder has to be complete from its start.
    // Lines with programs 0, 1 and 3 fail at k = 2.
    for (qsizetype k = 0; k < folder.size(); ++k) {
        const VoiceProgram program = bankPrograms.value(folder.at(k));
        if (program.bank != bank || program.number != static_cast<quint32>(k))
            return false;
        inFolder.insert(static_cast<int>(k));
    }
    // A number given twice shrinks the set: 3, 3 leaves one entry for two records and is refused,
    // as one voice would take two slots and another would be lost.
    const QSet<int> movedSet(moved.cbegin(), moved.cend());
    if (movedSet.size() != moved.size())
        return false;
    for (int number : moved)
        if (!inFolder.contains(number))
            return false;
    QList<int> rest;
    int before = 0;
    bool reached = false;
    for (int item : folder) {
        // Tested before moved voices are skipped, so the insertion point is found even when the
        // target line is itself one of them.
        if (item == index)
            reached = true;
        const int number = static_cast<int>(bankPrograms.at(item).number);
        if (movedSet.contains(number))
            continue;
        rest.append(number);
        if (!reached)
            ++before;
    }
    // Entry j names the program whose voice slot j is to receive. With programs 0 to 7, moving 5
    // and 6 before 2 leaves 0, 1, 2, 3, 4, 7 with before = 2, giving 0, 1, 5, 6, 2, 3, 4, 7.
    // Moving 1 before 4 gives before = 3 and 0, 2, 3, 1, 4, 5, 6, 7: the voice lands in slot 3,
    // since its own removal shifts the ones between.
    QList<int> newOrder = rest.mid(0, before) + moved + rest.mid(before);
    // Every source is read before any slot is written.
    struct Move {
        int slot;
        QByteArray name;
        QByteArray data;
        SyncConsent::Holding origin;
    };
    QList<Move> moves;
    // Collects one shift without writing it. A slot that keeps its voice is left out, which saves
    // a store. The holding is taken from the source slot, so it travels with the voice to its new
    // place.
    const auto take = [&](int slot) {
        if (newOrder.at(slot) == slot)
            return true;
        Move m{slot,
               {},
               {},
               memapi->syncConsent().slotHolding(static_cast<int>(bank), newOrder.at(slot))};
        QString name;
        if (memapi->MAPI_getBankVoiceParam(m.data, static_cast<VoiceBank::Bank>(bank),
                                           newOrder.at(slot)) != S_OK ||
            memapi->MAPI_getVoiceName(bank, static_cast<unsigned>(newOrder.at(slot)), &name) !=
                S_OK)
            return false;
        m.name = name.toLatin1();
        moves.append(std::move(m));
        return true;
    };
    // The two loops leave out the slots from before up to before + moved.size() - 1, which the
    // caller fills from the payload. In the first example slots 2 and 3 are left out, and 4, 5 and
    // 6 take the voices of 2, 3 and 4.
    for (int j = 0; j < before; ++j)
        if (!take(j))
            return false;
    for (int j = static_cast<int>(newOrder.size()) - 1; j >= before + moved.size(); --j)
        if (!take(j))
            return false;
    for (Move& m : moves)
        memapi->copyBankVoice(m.name.constData(), m.data, static_cast<VoiceBank::Bank>(bank),
                              m.slot, m.origin);
    *newTarget = index;
    // The caller needs a list index, not a program number, so the line showing the first free slot
    // is searched for.
    for (int k = 0; k < bankPrograms.size(); ++k)
        if (bankPrograms.at(k) == VoiceProgram{bank, static_cast<quint32>(before)})
            *newTarget = k;
    return true;
}

// ---- Rename

bool LibraryVoice::canRename(const QPoint& globalPos) {
    const QList<VoiceProgram>* records = shownPrograms();
    if (!records || !listView)
        return false;
    const QPoint local = listView->mapFromGlobal(globalPos);
    // Asking has a side effect: the line under the mouse is remembered, and doRename without an
    // index works on it. The position must lie on the name itself, not just on the line.
    renameIndex = listView->getItem(local);
    return validIn(*records, renameIndex) && isWritableBank(records->at(renameIndex).bank) &&
           listView->getItemNameRect(renameIndex).contains(local);
}

// A negative index keeps the line remembered by canRename. All conditions are checked again
// because the index may also come straight from a caller that did not ask first.
void LibraryVoice::doRename(int index) {
    if (index >= 0)
        renameIndex = index;
    const QList<VoiceProgram>* records = shownPrograms();
    if (!records || !listView || !memapi || runningDrag || !validIn(*records, renameIndex))
        return;
    const VoiceProgram target = records->at(renameIndex);
    QString raw;
    if (!isWritableBank(target.bank) ||
        memapi->MAPI_getVoiceName(target.bank, target.number, &raw) != S_OK)
        return;
    // The cover is shown once nothing can fail any more; nameEditorAccept and nameEditorAbort are
    // what hide it again.
    showCover(true);
    listView->moveCursor(renameIndex);
    // The editor is built and connected once and then reused. Connecting on each rename would make
    // one accept call the slot several times.
    if (!nameEditor) {
        nameEditor = new CNameEditor(this);
        connect(nameEditor.data(), &NS_Utilities_vst_rack_qx::CCustomLineEdit::abortEdit, this,
                &LibraryVoice::nameEditorAbort);
        connect(nameEditor.data(), &CNameEditor::acceptEdit, this, &LibraryVoice::nameEditorAccept);
        QFont font(QStringLiteral("KORAL QX font 7 Reg"));
        font.setPixelSize(7);
        nameEditor->setFont(font);
        QPalette palette = nameEditor->palette();
        palette.setBrush(QPalette::All, QPalette::Base, QColor(204, 255, 255));
        palette.setBrush(QPalette::All, QPalette::Text, QColor(10, 14, 21));
        palette.setBrush(QPalette::All, QPalette::Highlight, QColor(0, 51, 153));
        palette.setBrush(QPalette::All, QPalette::HighlightedText, QColor(0, 255, 255));
        nameEditor->setPalette(palette);
        nameEditor->setFrame(false);
        nameEditor->setMaxLength(kNameLength);
    } else {
        nameEditor->setParent(this);
    }
    // The name's rectangle is relative to the list, while the editor is a child of the panel, so
    // the list's position is added. A name at (10, 40) in a list at (5, 20) gives (15, 60); the
    // left edge then moves out by 2 pixels.
    const QRect name = listView->getItemNameRect(renameIndex).translated(listView->pos());
    nameEditor->setGeometry(name.adjusted(-2, 0, 0, 0));
    nameEditor->setText(displayName(raw));
    renameOpen = true;
    nameEditor->raise();
    nameEditor->show();
    nameEditor->activateWindow();
    nameEditor->setFocus(Qt::OtherFocusReason);
}

namespace {

// A voice name is stored between ':'-separated category codes: only printable ASCII other than
// ':' may go into it.
bool acceptableName(const QString& text) {
    // An empty text passes this test and the loop below, so it counts as acceptable.
    if (text.size() > LibraryVoice::kNameLength)
        return false;
    // "A:B" is refused because displayName would show just "B". Keeping to ASCII also means the
    // name survives the Latin-1 conversion used when voices are copied or shifted.
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == QLatin1Char(':'))
            return false;
    return true;
}

} // namespace

void LibraryVoice::nameEditorAccept() {
    // Hiding the editor takes its focus, which accepts again: one rename stores once.
    if (!nameEditor || !renameOpen)
        return;
    // Has to be cleared before the editor is hidden, since hiding it brings on the second accept
    // that the check above turns away.
    renameOpen = false;
    const QList<VoiceProgram>* records = shownPrograms();
    const QString text = nameEditor->text();
    nameEditor->hide();
    cover()->hide();
    // The cast makes a part of -1, meaning none set yet, a huge number, so one comparison refuses
    // both ends of the range 0 to 15. A refused name closes the editor and leaves the voice's name
    // unchanged.
    if (!records || !memapi || static_cast<unsigned>(part) >= 16 ||
        !validIn(*records, renameIndex) || !acceptableName(text))
        return;
    const VoiceProgram target = records->at(renameIndex);
    unsigned msb = 0;
    unsigned lsb = 0;
    QString raw;
    if (!isWritableBank(target.bank) ||
        memapi->MAPI_getVoiceMSBLSBFromBank(target.bank, &msb, &lsb) != S_OK ||
        memapi->MAPI_getVoiceName(target.bank, target.number, &raw) != S_OK)
        return;
    memapi->MAPI_renameUserVoice(part, static_cast<VoiceBank::Bank>(target.bank),
                                 static_cast<int>(target.number), text);
    if (viewKind == BankView)
        updateBankList();
    else
        updateCategoryList();
}

void LibraryVoice::nameEditorAbort() {
    // Cleared before hiding, so that the loss of focus does not turn the abort into an accept.
    renameOpen = false;
    if (nameEditor)
        nameEditor->hide();
    cover()->hide();
}

// ---- Favourites and presets

void LibraryVoice::doClearAllFavorites() {
    if (!memapi)
        return;
    // The window's please-wait state (a panel without a window has none).
    if (mainEditor)
        mainEditor->waitBulk(true);
    // Sending is held back while the flags are cleared and allowed again before the online branch,
    // where the favourites go out as one bulk.
    memapi->MAPI_setStopSendMidi(true);
    memapi->MAPI_clearAllVoiceFavoritesFlag();
    memapi->MAPI_setStopSendMidi(false);
    if (memapi->MAPI_getIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0, false,
                                 nullptr) == EditorValues::kOnlineInStep) {
        // The window's please-wait state ends with the bulk transmission.
        memapi->MAPI_prepareBulk(Bulk::AllFavorites);
        memapi->MAPI_sendNextBulk();
    } else if (mainEditor) {
        // Without a transmission nothing else would end the wait begun above, so it ends here.
        mainEditor->waitBulk(false);
    }
    updateListView();
}

bool LibraryVoice::canSaveVSTPreset() const {
    const QList<VoiceProgram>* records = shownPrograms();
    if (!records || !listView || !memapi)
        return false;
    const QList<int> selected = listView->getSelectItemList();
    if (selected.isEmpty())
        return false;
    QByteArray voice;
    // One unsuitable voice refuses the whole selection. Each voice is also read as a trial, so the
    // command is not offered for a slot that gives no data.
    for (int index : selected) {
        if (!validIn(*records, index) || !isPresetExportBank(records->at(index).bank))
            return false;
        voice.clear();
        if (memapi->MAPI_getBankVoiceParam(voice,
                                           static_cast<VoiceBank::Bank>(records->at(index).bank),
                                           static_cast<int>(records->at(index).number)) != S_OK ||
            voice.isEmpty())
            return false;
    }
    return true;
}

void LibraryVoice::doSaveVSTPreset() {
    const QList<VoiceProgram>* records = shownPrograms();
    if (!listView)
        return;
    listView->flashSelect();
    if (!memapi || !records)
        return;
    // Unlike the test for the menu, this skips unsuitable voices one by one and still writes the
    // others.
    for (int index : listView->getSelectItemList())
        if (validIn(*records, index) && isPresetExportBank(records->at(index).bank))
            memapi->MAPI_writeUserBankToVST(static_cast<VoiceBank::Bank>(records->at(index).bank),
                                            static_cast<int>(records->at(index).number));
}
