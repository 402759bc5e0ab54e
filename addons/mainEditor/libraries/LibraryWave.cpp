/*
 * Fills two views of the same waves, one foldered by category and one by bank, and writes the
 * picked wave to the bound part and element. setPartElement must run first, because it sets the
 * part and element that the other methods address and saves the values that closing needs. Each
 * view keeps a program list parallel to its rows, which turns a row index back into a bank and
 * number. The changed flag, set by a pick, decides whether closing has anything to record or
 * restore.
 */
#include "addons/mainEditor/libraries/LibraryWave.h"

#include "addons/mainEditor/libraries/LibraryAddresses.h"
#include "addons/mainEditor/libraries/LibraryEntryText.h"
#include "addons/mainEditor/libraries/LibraryPanelHost.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/TParamInfo.h"

#include <QBuffer>
#include <QDataStream>

const QString LibraryWave::NoWaveName = QStringLiteral("---");
// Stands where a category name would: as the folder in the category view, as the last column in
// the bank view.
const QString LibraryWave::NoCategory = QStringLiteral("--");

LibraryWave::LibraryWave(QWidget* parent, LibraryPanelHost* mainEditor)
    : LibraryProgram(parent, mainEditor) {
    showTitleOnly(QStringLiteral(":/img/library/kolq_txt_wave_lib.png"));

    // The columns here must keep the order of the texts that fillList passes to addItem: bank then
    // number in this view, number then category in the other.
    categoryList = makeViewList(QStringLiteral("Category/Name"), 1);
    categoryList->addColumn(QStringLiteral("Bank"), 73, kCentred);
    categoryList->addColumn(QStringLiteral("No."), 24, kRight);
    bankList = makeViewList(QStringLiteral("Bank/Name"), -1);
    bankList->addColumn(QStringLiteral("No."), 24, kRight);
    bankList->addColumn(QStringLiteral("Category"), 83, kCentred);
}

short LibraryWave::selectElement() const {
    return static_cast<short>(LibraryAddresses::kFirstVoiceElement + element);
}

short LibraryWave::numberElement() const {
    return static_cast<short>(LibraryAddresses::kFirstVoiceElement16 + element);
}

// The part and element are stored first because selectElement and the reads below depend on them.
// The saved bank and number serve the undo record in decideClose, while the voice image and edit
// flag serve cancelClose.
void LibraryWave::setPartElement(int boundPart, int boundElement) {
    using namespace LibraryAddresses;
    part = boundPart;
    element = boundElement;
    changed = false;
    if (memapi) {
        savedVoiceEditFlag =
            memapi->MAPI_getIndParam(kEditFlag, kEditFlagVoice, part, false, nullptr);
        savedWaveSelect =
            memapi->MAPI_getIndParam(selectElement(), kWaveSelect, part, false, nullptr);
        savedWaveNumber =
            memapi->MAPI_getIndParam(numberElement(), kWaveNumber, part, false, nullptr);
        memapi->MAPI_getVoiceParam(savedVoice, part);
        documentMarks.take(*memapi);
    }
    updateListView();
}

// Both views walk the waves in the same ascending bank and number order, since QMap iterates by
// key; only the folder and column texts differ. Without a memapi, both the list and programs end
// up empty.
void LibraryWave::fillList(CLibraryList* list, QList<WaveProgram>& programs, bool byCategory) {
    using namespace LibraryAddresses;
    list->clearItem();
    programs.clear();
    if (!memapi)
        return;
    memapi->MAPI_getWaveList(waveList);
    const int currentBank =
        memapi->MAPI_getIndParam(selectElement(), kWaveSelect, part, false, nullptr);
    const int currentNumber =
        memapi->MAPI_getIndParam(numberElement(), kWaveNumber, part, false, nullptr);
    int cursor = -1;
    for (auto bank = waveList.cbegin(); bank != waveList.cend(); ++bank) {
        QString bankName;
        // A bank without a name is skipped whole, so it adds neither rows nor programs and the two
        // stay aligned.
        if (memapi->MAPI_getWaveBankName(bank.key(), &bankName) != S_OK)
            continue;
        for (auto wave = bank->cbegin(); wave != bank->cend(); ++wave) {
            const QString number = QString::number(wave.key());
            const LibraryEntryText entry = LibraryEntryText::parse(wave.value(), NoWaveName);
            if (static_cast<int>(bank.key()) == currentBank &&
                static_cast<int>(wave.key()) == currentNumber)
                cursor = static_cast<int>(programs.size());
            // A code whose category has no name shows as none.
            QString category = NoCategory;
            QString name;
            // Sixteen consecutive codes share one category, so codes 32 to 47 all look up category
            // 2.
            if (entry.hasCode && memapi->MAPI_getWaveCategoryName(entry.code / 16, &name) == S_OK)
                category = name;
            if (byCategory)
                list->addItem(category, entry.name, {bankName, number}, 0, false, false, false);
            else
                list->addItem(bankName, entry.name, {number, category}, 0, false, false, false);
            // One append per addItem, in the same order, is what lets programChange use a row
            // index directly.
            programs.append(WaveProgram{bank.key(), wave.key()});
        }
    }
    list->restoreCondition();
    if (cursor >= 0)
        list->moveCursor(cursor);
}

void LibraryWave::createCategoryList() {
    fillList(categoryList, categoryPrograms, true);
}

void LibraryWave::createBankList() {
    fillList(bankList, bankPrograms, false);
}

// Ignores an index outside the current view's programs, and any view other than bank or category.
void LibraryWave::programChange(int index) {
    using namespace LibraryAddresses;
    const QList<WaveProgram>* programs = viewKind == BankView       ? &bankPrograms
                                         : viewKind == CategoryView ? &categoryPrograms
                                                                    : nullptr;
    if (!memapi || !programs || index < 0 || index >= programs->size())
        return;
    const WaveProgram& p = programs->at(index);
    const std::uint32_t flags = memapi->MAPI_dirtyAllFlags(nullptr);
    memapi->MAPI_setIndParam(selectElement(), kWaveSelect, part, static_cast<int>(p.bank), flags,
                             IMemAPI::kPostNotify);
    memapi->MAPI_setIndParam(numberElement(), kWaveNumber, part, static_cast<int>(p.number), flags,
                             IMemAPI::kPostNotify);
    changed = true;
}

// The undo record holds the values saved at binding, not the last pick: bound to number 5, then
// picking 9 and 12, it still stores 5.
void LibraryWave::decideClose() {
    using namespace LibraryAddresses;
    if (memapi && changed) {
        auto* buffer = new QBuffer;
        buffer->open(QIODevice::WriteOnly);
        QDataStream stream(buffer);
        TParamInfo select;
        select.element = selectElement();
        select.channel = static_cast<std::int16_t>(part);
        select.param = kWaveSelect;
        select.value = static_cast<std::uint32_t>(savedWaveSelect);
        TParamInfoWriter(select, &stream);
        // Copying the first record keeps the same part in channel; only element, param and value
        // differ.
        TParamInfo number = select;
        number.element = numberElement();
        number.param = kWaveNumber;
        number.value = static_cast<std::uint32_t>(savedWaveNumber);
        TParamInfoWriter(number, &stream);
        buffer->close();
        memapi->MAPI_pushUndoObject(buffer);
    }
    LibraryProgram::decideClose();
}

void LibraryWave::cancelClose() {
    using namespace LibraryAddresses;
    if (memapi && changed) {
        {
            // The inner braces end the batch before the document marks are put back. Without a
            // mainEditor the batch is null and the writes go out unbatched.
            const std::unique_ptr<LibraryWriteBatch> batch =
                mainEditor ? mainEditor->startWriteBatch(false, part) : nullptr;
            memapi->MAPI_setVoiceParam(savedVoice, part);
            // Written after the voice image, so the saved edit flag is the last value set.
            memapi->MAPI_setIndParam(kEditFlag, kEditFlagVoice, part, savedVoiceEditFlag,
                                     memapi->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        }
        documentMarks.putBackIfUnchanged(*memapi);
    }
    LibraryProgram::cancelClose();
}
