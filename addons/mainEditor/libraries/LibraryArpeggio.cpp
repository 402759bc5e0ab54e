/*
 * Fills two list views with the arpeggio types and keeps a list of keys for each, in the same row
 * order. setPartSF binds a part and slot, takes the snapshot and rebuilds the view; programChange
 * then turns a row into a key and writes it to the slot at once. A row added without its key would
 * make later picks choose the wrong type. The changed flag decides whether closing has to empty
 * the undo buffers or write the snapshot back.
 */
#include "addons/mainEditor/libraries/LibraryArpeggio.h"

#include "addons/mainEditor/libraries/LibraryAddresses.h"
#include "addons/mainEditor/libraries/LibraryEntryText.h"
#include "addons/mainEditor/libraries/LibraryPanelHost.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

const QString LibraryArpeggio::NoArpeggioName = QStringLiteral("---");
const QString LibraryArpeggio::NoCategory = QStringLiteral("---");
const QString LibraryArpeggio::NoNumber = QStringLiteral("-");
const QString LibraryArpeggio::OffName = QStringLiteral("Off");

LibraryArpeggio::LibraryArpeggio(QWidget* parent, LibraryPanelHost* mainEditor)
    : LibraryProgram(parent, mainEditor) {
    showTitleOnly(QStringLiteral(":/img/library/kolq_txt_arp_lib.png"));

    // The further columns are filled by position, so their order here must match the string list
    // passed to addItem in createCategoryList; bankList pairs with createBankList in the same way.
    categoryList = makeViewList(QStringLiteral("Category/Name"), 1);
    categoryList->addColumn(QStringLiteral("Sub"), 73, kCentred);
    categoryList->addColumn(QStringLiteral("Bank"), 73, kCentred);
    categoryList->addColumn(QStringLiteral("No."), 24, kRight);
    bankList = makeViewList(QStringLiteral("Bank/Name"), -1);
    bankList->addColumn(QStringLiteral("No."), 24, kRight);
    bankList->addColumn(QStringLiteral("Category"), 83, kCentred);
    bankList->addColumn(QStringLiteral("Sub"), 73, kCentred);
}

void LibraryArpeggio::initialize(J5VIMemAPI_vst_rack_qx* api) {
    LibraryProgram::initialize(api);
    if (api)
        indexNotifier = CSimpleNotifier::Create(
            *api, this, QStringLiteral("00kArpeggioCommonParam8/kIndex"), 0, SLOT(updateSF()));
}

void LibraryArpeggio::updateSF() {
    if (isVisible())
        decideClose();
}

void LibraryArpeggio::setPartSF(int boundPart, int slot) {
    part = boundPart;
    sf = slot;
    // Cancel reaches back only to the latest binding: the flag is cleared and the snapshot
    // replaced together.
    changed = false;
    // The snapshot comes before the rebuild because it also looks up the slot's parameter address,
    // which currentType needs to place the cursor.
    if (memapi)
        snapshot();
    updateListView();
}

void LibraryArpeggio::snapshot() {
    memapi->MAPI_getArpeggioAssignTypeParam(static_cast<unsigned>(sf), &assignTypeElement,
                                            &assignTypeParam);
    saved.take(*memapi, part);
}

int LibraryArpeggio::currentType() const {
    return memapi
               ? memapi->MAPI_getIndParam(assignTypeElement, assignTypeParam, part, false, nullptr)
               : -1;
}

bool LibraryArpeggio::describe(unsigned key, const QString& text, Shown* shown) const {
    const bool user = key >= kFirstUserKey;
    if (memapi->MAPI_getArpeggioBankName(user ? 1 : 0, &shown->bankName) != S_OK)
        return false;
    // User keys restart at 1: key 8192 gives 8192 - 8191 = 1, while preset key 5 stays 5.
    shown->number = QString::number(user ? key - (kFirstUserKey - 1) : key);
    const LibraryEntryText entry = LibraryEntryText::parse(text, NoArpeggioName);
    shown->name = entry.name;
    // Callers reuse one Shown for all entries, so both are reset here; otherwise an entry without
    // a code would show the previous one's categories.
    shown->category = NoCategory;
    shown->subCategory = NoCategory;
    if (entry.hasCode) {
        // A code whose category has no name shows as none.
        QString name;
        // The code packs two numbers: 35 gives category 35 / 16 = 2 and subcategory 35 % 16 = 3.
        if (memapi->MAPI_getArpeggioCategoryName(entry.code / 16, &name) == S_OK)
            shown->category = name;
        name.clear();
        if (memapi->MAPI_getArpeggioSubCategoryName(entry.code % 16, &name) == S_OK)
            shown->subCategory = name;
    }
    return true;
}

void LibraryArpeggio::createCategoryList() {
    categoryList->clearItem();
    categoryNumbers.clear();
    if (!memapi)
        return;
    memapi->MAPI_getArpeggioList(arpeggioList);
    const int current = currentType();
    int cursor = -1;
    Shown shown;
    for (auto it = arpeggioList.cbegin(); it != arpeggioList.cend(); ++it) {
        if (!describe(it.key(), it.value(), &shown))
            continue;
        // The row is the count of entries kept so far, so it must be read before the key is
        // appended; skipped entries take no row.
        if (static_cast<int>(it.key()) == current)
            cursor = static_cast<int>(categoryNumbers.size());
        categoryList->addItem(shown.category, shown.name,
                              {shown.subCategory, shown.bankName, shown.number}, 0, false, false,
                              false);
        categoryNumbers.append(it.key());
    }
    // Key 0 is added after the loop, so its row equals the number of entries listed.
    if (current == 0)
        cursor = static_cast<int>(categoryNumbers.size());
    QString preset;
    memapi->MAPI_getArpeggioBankName(0, &preset);
    categoryList->addItem(NoCategory, OffName, {NoCategory, preset, NoNumber}, 0, false, false,
                          false);
    categoryNumbers.append(0);
    categoryList->restoreCondition();
    if (cursor >= 0)
        categoryList->moveCursor(cursor);
}

void LibraryArpeggio::createBankList() {
    bankList->clearItem();
    bankNumbers.clear();
    if (!memapi)
        return;
    memapi->MAPI_getArpeggioList(arpeggioList);
    const int current = currentType();
    // Off takes row 0 in this view; -1 stands for no match and leaves the cursor alone.
    int cursor = current == 0 ? 0 : -1;
    QString preset;
    memapi->MAPI_getArpeggioBankName(0, &preset);
    bankList->addItem(preset, OffName, {NoNumber, NoCategory, NoCategory}, 0, false, false, false);
    bankNumbers.append(0);
    Shown shown;
    for (auto it = arpeggioList.cbegin(); it != arpeggioList.cend(); ++it) {
        if (!describe(it.key(), it.value(), &shown))
            continue;
        if (static_cast<int>(it.key()) == current)
            cursor = static_cast<int>(bankNumbers.size());
        bankList->addItem(shown.bankName, shown.name,
                          {shown.number, shown.category, shown.subCategory}, 0, false, false,
                          false);
        bankNumbers.append(it.key());
    }
    bankList->restoreCondition();
    if (cursor >= 0)
        bankList->moveCursor(cursor);
}

void LibraryArpeggio::programChange(int index) {
    const QList<unsigned>* keys = viewKind == BankView       ? &bankNumbers
                                  : viewKind == CategoryView ? &categoryNumbers
                                                             : nullptr;
    if (!memapi || !keys || index < 0 || index >= keys->size())
        return;
    memapi->MAPI_arpeggioChange(part, sf, keys->at(index));
    changed = true;
}

void LibraryArpeggio::decideClose() {
    // Closing without a pick leaves the undo history as it is.
    if (memapi && changed)
        memapi->MAPI_flushUndoBuffers();
    LibraryProgram::decideClose();
}

void LibraryArpeggio::restore() {
    {
        // The inner scope ends the batch, and with it the online transmission, before the document
        // marks are compared.
        const std::unique_ptr<LibraryWriteBatch> batch =
            mainEditor ? mainEditor->startWriteBatch(false, part) : nullptr;
        // The voice change rewrites the images, so it has to run before the saved ones are written
        // over its result.
        saved.changeVoiceBack(*memapi, part);
        saved.writeBack(*memapi, part, LibraryPartSnapshot::Order::ArpeggioFirst);
    }
    saved.putBackMarks(*memapi);
}

void LibraryArpeggio::cancelClose() {
    if (memapi && changed)
        restore();
    LibraryProgram::cancelClose();
}
