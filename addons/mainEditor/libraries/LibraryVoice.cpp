/*
 * Lets the user pick the voice of one part, by category or by bank, and hear it at once, with
 * Cancel returning to the state captured when the part was bound. setPart takes that snapshot; a
 * pick goes from the list through programChange to changePartVoice, or waits on a timer while
 * another change runs. Closing waits in the same way, so that neither OK nor Cancel cuts into a
 * change. Each view keeps a record list parallel to its items, and a list index is valid only
 * against the records of its own view. Both views are built from the voice list of the memory API,
 * whose names carry category codes in front.
 */
#include "addons/mainEditor/libraries/LibraryVoice.h"

#include "addons/mainEditor/libraries/LibraryAddresses.h"
#include "addons/mainEditor/libraries/LibraryPanelHost.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/UserPreferences.h"
#include "genericeditor/IPrefsQuery.h"
#include "utilities/NativeViews.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CNameEditor.h"

#include <QDrag>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <tuple>

namespace {

using namespace LibraryAddresses;

constexpr short kAuditionParam8 = 11;
constexpr short kAuditionSwitch = 1;
constexpr int kFirstDrumGroupBank = 12;
constexpr int kLastDrumGroupBank = 14;

// The range is half open: kNoCode itself, which stands for an absent code, does not count as
// unassigned here.
bool noAssign(int code) {
    return code >= LibraryVoice::kNoAssignFirst && code < LibraryVoice::kNoCode;
}

} // namespace

const QString LibraryVoice::NoVoiceName = QStringLiteral("---");
const QString LibraryVoice::NoCategory = QStringLiteral("---");

LibraryVoice::LibraryVoice(QWidget* parent, LibraryPanelHost* mainEditor)
    : LibraryProgram(parent, mainEditor), editorWindow(parent) {
    titleLabel()->setBackgroundPixmap(
        QPixmap(QStringLiteral(":/img/library/kolq_txt_voice_lib.png")));

    // The OK flash: the lower half of the OK button's two-state picture, its pressed look.
    okImage = new QLabel(this);
    okImage->setGeometry(closeOK->geometry());
    auto* okLook = new CExpress(okImage);
    okLook->setGeometry(okImage->rect());
    const QPixmap okPicture(QStringLiteral(":/img/library/kolq_nsw_lib_ok.png"));
    // Cutting from the picture's height less the label's height takes the bottom strip: a picture
    // 40 high with a label 20 high is cut from row 20.
    okLook->setBackgroundPixmap(okPicture.copy(0, okPicture.height() - okImage->height(),
                                               okPicture.width(), okImage->height()));
    okImage->hide();

    categoryList = makeViewList(QStringLiteral("Category/Name"), -1);
    categoryList->addColumn(QStringLiteral("Sub"), 90, kCentred);
    categoryList->addColumn(QStringLiteral("2nd"), 92, kCentred);
    categoryList->addColumn(QStringLiteral("Bank"), 79, kCentred);
    categoryList->addColumn(QStringLiteral("No."), 24, kRight);
    connect(categoryList, &CLibraryList::toggled, this, &LibraryVoice::favoriteChange);

    bankList = new CLibraryList(this, QStringLiteral("Bank/Name"), 135,
                                Qt::AlignLeft | Qt::AlignVCenter, true, -1, true, true);
    bankList->setGeometry(LibraryListRect);
    bankList->hide();
    bankList->addColumn(QStringLiteral("No."), 24, kRight);
    bankList->addColumn(QStringLiteral("Category"), 103, kCentred);
    bankList->addColumn(QStringLiteral("Sub"), 90, kCentred);
    bankList->addColumn(QStringLiteral("2nd"), 68, kCentred);
    bankList->setAcceptDrops(true);

    for (CLibraryList* list : {categoryList, bankList})
        connect(list, &CLibraryList::nameSelected, this, qOverload<int>(&LibraryVoice::doRename));
    installTransferCallbacks();

    requestTimer = new QTimer(this);
    requestTimer->setSingleShot(true);
    requestTimer->setInterval(kRetryMs);
    connect(requestTimer, &QTimer::timeout, this, &LibraryVoice::voiceChangeRequest);
    closeTimer = new QTimer(this);
    closeTimer->setSingleShot(true);
    closeTimer->setInterval(kRetryMs);
    // closeDecides holds the latest close asked for, so Cancel pressed while an OK is waiting
    // turns the retry into a cancel. The retried close checks busy() again and may start this
    // timer once more.
    connect(closeTimer, &QTimer::timeout, this, [this] {
        if (closeDecides)
            decideClose();
        else
            cancelClose();
    });
}

LibraryVoice::~LibraryVoice() {
    // The drag is the panel's child: the window system's drag stops before it goes.
    if (runningDrag)
        QDrag::cancel();
}

void LibraryVoice::initialize(J5VIMemAPI_vst_rack_qx* api) {
    LibraryProgram::initialize(api);
    if (IPrefsQuery* prefs = api ? api->MAPI_prefs() : nullptr)
        buttonAudition->setChecked(prefs->getProperty(kAutoAuditionPreference).toInt() != 0);
    // Connected after the stored setting is shown, so that showing it writes nothing.
    connect(buttonAudition, &QAbstractButton::toggled, this, &LibraryVoice::autoAudition,
            Qt::UniqueConnection);
}

// Callers make sure that memapi is set and that part is a real part; neither is checked here.
int LibraryVoice::partValue(short element, short param) const {
    return memapi->MAPI_getIndParam(element, param, static_cast<short>(part), false, nullptr);
}

void LibraryVoice::setAuditionSwitch(bool on) {
    if (memapi)
        memapi->MAPI_setIndParam(kAuditionParam8, kAuditionSwitch, 0, on ? 1 : 0,
                                 memapi->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
}

void LibraryVoice::flashOk() {
    okImage->show();
    // repaint draws at once instead of waiting for the event loop. setPart calls this just before
    // its snapshot and list rebuild, which would otherwise hold the flash back until they are
    // done.
    okImage->repaint();
    if (auto* window = qobject_cast<QWidget*>(editorWindow))
        NS_Utilities_vst_rack_qx::flushScreen(static_cast<long>(window->effectiveWinId()));
    QTimer::singleShot(kOkFlashMs, okImage, &QWidget::hide);
}

void LibraryVoice::setPart(int newPart, bool silent) {
    if (voiceChanged)
        flashOk();
    // From here on Cancel returns to the new part's snapshot. The picks made for the previous part
    // are therefore kept, which is what the flash above reports.
    part = newPart;
    voiceChanged = false;
    // A part outside 0 to 15 gets no snapshot; cancelClose and changePartVoice test the same range
    // before they use the part.
    if (memapi && part >= 0 && part < 16)
        snapshot.take(*memapi, part);
    if (!silent)
        updateListView();
}

bool LibraryVoice::changePartVoice(quint32 bank, quint32 number) {
    unsigned msb = 0;
    unsigned lsb = 0;
    // The cast turns -1, the value for no part, into a huge unsigned number, so one comparison
    // rejects both ends of the range.
    if (!memapi || static_cast<unsigned>(part) >= 16 ||
        memapi->MAPI_getVoiceMSBLSBFromBank(bank, &msb, &lsb) != S_OK)
        return false;
    // The flag covers the whole call, so that a request timer firing inside it finds the change
    // still running and waits again.
    voiceChanging = true;
    memapi->MAPI_voiceChange(part, msb, lsb, number, true, false);
    voiceChanging = false;
    voiceChanged = true;
    return true;
}

void LibraryVoice::voiceChange(int bank, int number) {
    if (bank < 0 || number < 0)
        return;
    // A drop on a part strip during a running change waits as picks do: changes never nest.
    if (busy())
        queueRequest(static_cast<quint32>(bank), static_cast<quint32>(number));
    else
        changePartVoice(static_cast<quint32>(bank), static_cast<quint32>(number));
}

const QList<LibraryVoice::VoiceProgram>* LibraryVoice::shownPrograms() const {
    return viewKind == BankView       ? &bankPrograms
           : viewKind == CategoryView ? &categoryPrograms
                                      : nullptr;
}

void LibraryVoice::queueRequest(quint32 bank, quint32 number) {
    // A later pick overwrites a waiting one: with A, B and C picked during one change, only C is
    // sent. The timer starts for the first of them alone, so quick picking cannot keep pushing the
    // request back.
    requestBank = bank;
    requestNumber = number;
    if (!requestPending) {
        requestPending = true;
        requestTimer->start();
    }
}

void LibraryVoice::programChange(int index) {
    const QList<VoiceProgram>* records = shownPrograms();
    if (!records || !validIn(*records, index))
        return;
    // This is a copy, not a reference, so it stays valid even if the records are rebuilt while the
    // change runs.
    const VoiceProgram chosen = records->at(index);
    if (busy())
        queueRequest(chosen.bank, chosen.number);
    else
        changePartVoice(chosen.bank, chosen.number);
}

void LibraryVoice::voiceChangeRequest() {
    if (!requestPending)
        return;
    if (voiceChanging) {
        // The timer is single shot and has to be started again for each further wait.
        requestTimer->start();
        return;
    }
    // Cleared before the change, so that a request queued while it runs starts the timer and
    // survives; clearing afterwards would drop that request.
    requestPending = false;
    changePartVoice(requestBank, requestNumber);
}

void LibraryVoice::decideClose() {
    if (busy()) {
        retryClose(true);
        return;
    }
    if (nameEditor && nameEditor->isVisible()) {
        // Taking the focus away from the name editor is all this press does; the panel stays open
        // and a further OK is needed to close it.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    if (memapi)
        memapi->MAPI_flushUndoBuffers();
    LibraryProgram::decideClose();
    // The part is let go last, because the base class may still deliver a held commit through
    // programChange, which needs it. Once it is -1, picks arriving during the slide are rejected
    // by changePartVoice.
    part = -1;
}

void LibraryVoice::retryClose(bool decide) {
    // Starting a running timer begins its wait anew, so repeated presses lead to one close, of the
    // kind asked for last.
    closeDecides = decide;
    closeTimer->start();
}

void LibraryVoice::restoreSnapshot() {
    // The voice goes back first, then the part's values over it, then the marks. The inner block
    // ends the write batch before the marks are put back; without a window there is no batch and
    // the values are written directly. The caller checks memapi and the part.
    snapshot.changeVoiceBack(*memapi, part);
    {
        // MIDI is held until the batch ends; online, the restored part then goes out as one
        // bulk.
        const std::unique_ptr<LibraryWriteBatch> batch =
            mainEditor ? mainEditor->startWriteBatch(false, part) : nullptr;
        snapshot.writeBack(*memapi, part);
    }
    snapshot.putBackMarks(*memapi);
}

void LibraryVoice::cancelClose() {
    if (busy()) {
        retryClose(false);
        return;
    }
    // Without a pick since the part was bound nothing is written back, so a plain look through the
    // list leaves the part untouched.
    if (memapi && voiceChanged && static_cast<unsigned>(part) < 16)
        restoreSnapshot();
    if (memapi)
        memapi->MAPI_flushUndoBuffers();
    LibraryProgram::cancelClose();
    part = -1;
}

void LibraryVoice::cancel() {
    // The name editor takes Escape itself.
    if (nameEditor && nameEditor->isVisible())
        return;
    cancelClose();
}

void LibraryVoice::showEvent(QShowEvent* event) {
    LibraryProgram::showEvent(event);
    // The audition switch is on only while the panel is open: the stored setting stays in the
    // button, and closeEvent turns the switch off again.
    if (buttonAudition->isChecked())
        setAuditionSwitch(true);
}

void LibraryVoice::closeEvent(QCloseEvent* event) {
    LibraryProgram::closeEvent(event);
    // The list is still connected at this point, so unchecking also lifts its favourites filter
    // before the next opening.
    buttonFavorite->setChecked(false);
    if (buttonAudition->isChecked())
        setAuditionSwitch(false);
}

void LibraryVoice::autoAudition(bool on) {
    setAuditionSwitch(on);
    IPrefsQuery* prefs = memapi ? memapi->MAPI_prefs() : nullptr;
    // The switch above follows the button in any case, but the preferences are written only when
    // the stored setting differs.
    if (!prefs || (prefs->getProperty(kAutoAuditionPreference).toInt() != 0) == on)
        return;
    prefs->setProperty(kAutoAuditionPreference, QVariant(on ? 1 : 0));
    UserPreferences::write(prefs);
}

void LibraryVoice::favoriteChange(int index, bool on) {
    if (!memapi || index < 0 || index >= categoryEntries.size())
        return;
    // The index fits categoryEntries because createCategoryList adds one item per entry in the
    // same order. A voice has one flag for each of its two categories, and the setter takes both,
    // so both are read first: with (true, false), turning on the second category's line writes
    // (true, true) and leaves the first alone.
    const VoiceInfoCategorySorted& e = categoryEntries.at(index);
    bool first = false;
    bool second = false;
    if (memapi->MAPI_getVoiceFavoritesFlag(e.bank, e.number, &first, &second) != S_OK)
        return;
    (e.bySecondCategory == 1 ? second : first) = on;
    memapi->MAPI_setVoiceFavoritesFlag(e.bank, e.number, first, second);
}

void LibraryVoice::refreshList() {
    updateListView();
}

// ---- The two views

LibraryVoice::Codes LibraryVoice::splitName(const QString& raw) {
    // The text is a run of decimal codes and then the name, divided by colons: "16:35:Bell" gives
    // the codes 16 and 35, if both are below kNoCode, and the name "Bell". Splitting an empty text
    // still yields one empty field, so last() has something to return. A bad field ends the codes,
    // so "16:x:35:Bell" gives 16 alone.
    const QStringList fields = raw.split(QLatin1Char(':'));
    Codes split;
    split.name = fields.last();
    for (qsizetype i = 0; i + 1 < fields.size(); ++i) {
        // A field that is not a decimal code counts as no code at all.
        bool ok = false;
        const int code = fields[i].toInt(&ok);
        if (!ok || code < 0 || code >= kNoCode)
            break;
        split.codes.append(code);
    }
    return split;
}

QString LibraryVoice::categoryName(int code) const {
    QString text;
    // A code holds the category in its multiples of 16 and the subcategory in the remainder: 35 is
    // category 2, subcategory 3. memapi must be set.
    if (memapi->MAPI_getVoiceCategoryName(static_cast<unsigned>(code / 16), &text) != S_OK)
        return NoCategory;
    return text;
}

QString LibraryVoice::subCategoryName(int code) const {
    QString text;
    if (memapi->MAPI_getVoiceSubCategoryName(static_cast<unsigned>(code / 16),
                                             static_cast<unsigned>(code % 16), &text) != S_OK)
        return NoCategory;
    return text;
}

bool LibraryVoice::currentVoice(VoiceProgram* voice) const {
    if (!memapi || static_cast<unsigned>(part) >= 16)
        return false;
    // On failure *voice is left as it was, so callers go by the result and not by the record.
    unsigned bank = 0;
    if (memapi->MAPI_getVoiceBankFromMSBLSB(
            static_cast<unsigned>(partValue(kMultiPartVoice, kBankSelectMsb)),
            static_cast<unsigned>(partValue(kMultiPartVoice, kBankSelectLsb)), &bank) != S_OK)
        return false;
    voice->bank = bank;
    voice->number = static_cast<quint32>(partValue(kMultiPartVoice, kProgramNumber));
    return true;
}

void LibraryVoice::createVoiceCategoryList() {
    categoryEntries.clear();
    for (auto bank = voiceList.cbegin(); bank != voiceList.cend(); ++bank) {
        for (auto voice = bank->cbegin(); voice != bank->cend(); ++voice) {
            const Codes split = splitName(voice.value());
            // A voice without a usable code has no folder to go into and appears in the bank view
            // only.
            if (split.codes.isEmpty())
                continue;
            VoiceInfoCategorySorted e;
            e.bank = static_cast<int>(bank.key());
            e.number = static_cast<int>(voice.key());
            e.name = split.name;
            const int c1 = split.codes.first();
            const bool hasSecond = split.codes.size() > 1;
            const int c2 = hasSecond ? split.codes.at(1) : kNoCode;
            // An unassigned first code gives way to the second, and the voice is then listed once,
            // under its second category and with that category's favourite flag. If the second is
            // unassigned too, the entry falls back to the first flag.
            if (noAssign(c1) && hasSecond) {
                e.mainCode = c2;
                e.secondCode = kNoCode;
                e.bySecondCategory = noAssign(c2) ? 0 : 1;
            } else {
                e.mainCode = c1;
                e.bySecondCategory = 0;
                // A second category that is absent, unassigned or equal to the first is dropped,
                // which also keeps the voice from being listed twice below.
                e.secondCode = (!hasSecond || c2 == c1 || noAssign(c2)) ? kNoCode : c2;
            }
            bool first = false;
            bool second = false;
            memapi->MAPI_getVoiceFavoritesFlag(bank.key(), voice.key(), &first, &second);
            e.favorite = e.bySecondCategory == 1 ? second : first;
            categoryEntries.append(e);
            // Two different assigned codes give two lines: 16 and 35 make one entry under 16
            // showing 35 as second, and one under 35 showing 16. Each line carries its own
            // favourite flag.
            if (e.bySecondCategory == 0 && e.secondCode < kNoAssignFirst) {
                VoiceInfoCategorySorted again = e;
                again.bySecondCategory = 1;
                again.mainCode = e.secondCode;
                again.secondCode = c1;
                again.favorite = second;
                categoryEntries.append(again);
            }
        }
    }
    // Since the category is the upper part of the code, sorting by mainCode keeps the entries of a
    // category together, ordered by subcategory, then bank, then number.
    std::stable_sort(categoryEntries.begin(), categoryEntries.end(),
                     [](const VoiceInfoCategorySorted& a, const VoiceInfoCategorySorted& b) {
                         return std::tie(a.mainCode, a.bank, a.number) <
                                std::tie(b.mainCode, b.bank, b.number);
                     });
}

void LibraryVoice::createCategoryItem(const QString& bankName, const VoiceInfoCategorySorted& e,
                                      QString& folder, QStringList& texts) const {
    folder = categoryName(e.mainCode);
    texts = {subCategoryName(e.mainCode),
             e.secondCode >= kNoCode ? NoCategory : categoryName(e.secondCode), bankName,
             QString::number(e.number + 1)};
}

void LibraryVoice::createCategoryList() {
    // The cursor and its voice are read before the clearing, since both are gone afterwards; they
    // decide below which line gets the cursor.
    const int oldCursor = categoryList->getCursorItem();
    const VoiceProgram oldVoice =
        validIn(categoryPrograms, oldCursor) ? categoryPrograms.at(oldCursor) : VoiceProgram{};
    categoryList->clearItem();
    categoryPrograms.clear();
    if (!memapi) {
        categoryEntries.clear();
        return;
    }
    memapi->MAPI_getVoiceList(voiceList);
    createVoiceCategoryList();
    VoiceProgram current;
    const bool hasCurrent = currentVoice(&current);
    int first = -1;
    QString folder;
    QStringList texts;
    QString bankName;
    for (const VoiceInfoCategorySorted& e : std::as_const(categoryEntries)) {
        const VoiceProgram voice{static_cast<quint32>(e.bank), static_cast<quint32>(e.number)};
        bankName.clear();
        memapi->MAPI_getVoiceBankName(voice.bank, &bankName);
        // The size before the append is the index the item is about to get. Only the first match
        // counts, because a voice may be listed under two categories.
        if (hasCurrent && first < 0 && voice == current)
            first = static_cast<int>(categoryPrograms.size());
        createCategoryItem(bankName, e, folder, texts);
        categoryList->addItem(folder, e.name, texts, 0, false, e.favorite,
                              voice.bank != kMixingBank);
        categoryPrograms.append(voice);
    }
    categoryList->restoreCondition();
    if (first < 0)
        return;
    // A voice listed twice keeps the cursor on the line it had.
    const bool sameLine = oldCursor >= 0 && validIn(categoryPrograms, oldCursor) &&
                          categoryPrograms.at(oldCursor) == oldVoice && oldVoice == current;
    categoryList->moveCursor(sameLine ? oldCursor : first);
}

void LibraryVoice::createBankItem(const QString& raw, int number, QString& name,
                                  QStringList& texts) const {
    const Codes split = splitName(raw);
    name = split.name.isEmpty() ? NoVoiceName : split.name;
    const bool hasFirst = !split.codes.isEmpty();
    const bool hasSecond = split.codes.size() > 1;
    // A missing code is treated as unassigned, so the choice of columns below has one test for
    // both cases, while the category texts for it stay "---".
    const int c = hasFirst ? split.codes.at(0) : kNoAssignFirst;
    const int f = hasSecond ? split.codes.at(1) : kNoAssignFirst;
    const QString cCategory = hasFirst ? categoryName(c) : NoCategory;
    const QString cSub = hasFirst ? subCategoryName(c) : NoCategory;
    const QString fCategory = hasSecond ? categoryName(f) : NoCategory;
    const QString fSub = hasSecond ? subCategoryName(f) : NoCategory;
    texts = {QString::number(number + 1)};
    // Codes 16 and 35 show category 1 with its subcategory and category 2 as second; 16 twice
    // shows "---" as second. With the first unassigned, the second code's category moves into the
    // main columns, and with no codes at all the three columns read "---".
    if (!noAssign(c))
        texts << cCategory << cSub << ((f == c || noAssign(f)) ? NoCategory : fCategory);
    else
        texts << fCategory << fSub << NoCategory;
}

void LibraryVoice::createBankList() {
    bankList->clearItem();
    bankPrograms.clear();
    if (!memapi)
        return;
    memapi->MAPI_getVoiceList(voiceList);
    VoiceProgram current;
    const bool hasCurrent = currentVoice(&current);
    int cursor = -1;
    QString bankName;
    QString name;
    QStringList texts;
    for (auto bank = voiceList.cbegin(); bank != voiceList.cend(); ++bank) {
        bankName.clear();
        // A bank without a name is left out of both the list and bankPrograms, so their indexes
        // stay equal. updateBankList has to skip the same banks.
        if (memapi->MAPI_getVoiceBankName(bank.key(), &bankName) != S_OK)
            continue;
        const int group =
            bank.key() >= kFirstDrumGroupBank && bank.key() <= kLastDrumGroupBank ? 1 : 0;
        for (auto voice = bank->cbegin(); voice != bank->cend(); ++voice) {
            const VoiceProgram program{bank.key(), voice.key()};
            createBankItem(voice.value(), static_cast<int>(voice.key()), name, texts);
            bool first = false;
            bool second = false;
            memapi->MAPI_getVoiceFavoritesFlag(bank.key(), voice.key(), &first, &second);
            if (hasCurrent && program == current)
                cursor = static_cast<int>(bankPrograms.size());
            // This view has one line per voice, so a favourite mark in either category shows on
            // it.
            bankList->addItem(bankName, name, texts, group, isWritableBank(bank.key()),
                              first || second, false);
            bankPrograms.append(program);
        }
    }
    bankList->restoreCondition();
    if (cursor >= 0)
        bankList->moveCursor(cursor);
}

void LibraryVoice::updateBankList() {
    if (!memapi)
        return;
    memapi->MAPI_getVoiceList(voiceList);
    // i counts lines across all banks in the order createBankList added them. It advances in the
    // loop header, so a skipped voice still uses up its line. Updating in place needs no clearing
    // or refilling of the list.
    int i = 0;
    QString bankName;
    QString name;
    QStringList texts;
    for (auto bank = voiceList.cbegin(); bank != voiceList.cend(); ++bank) {
        if (memapi->MAPI_getVoiceBankName(bank.key(), &bankName) != S_OK)
            continue;
        for (auto voice = bank->cbegin(); voice != bank->cend(); ++voice, ++i) {
            // A list built from another voice list is not refreshed past its end.
            if (!validIn(bankPrograms, i) || bankPrograms.at(i).bank != bank.key() ||
                bankPrograms.at(i).number != voice.key())
                continue;
            bool first = false;
            bool second = false;
            memapi->MAPI_getVoiceFavoritesFlag(bank.key(), voice.key(), &first, &second);
            createBankItem(voice.value(), static_cast<int>(voice.key()), name, texts);
            bankList->updateItem(i, name, texts, first || second);
        }
    }
    bankList->update();
}

void LibraryVoice::updateCategoryList() {
    if (!memapi)
        return;
    QString raw;
    QString bankName;
    QString folder;
    QStringList texts;
    // h is both the entry and the list line. Names and flags alone are refreshed: the codes and
    // the order stay as built, so a voice given another category moves only at the next
    // createCategoryList.
    for (int h = 0; h < categoryEntries.size(); ++h) {
        VoiceInfoCategorySorted& e = categoryEntries[h];
        // Emptied each time, so that a failed read cannot leave the previous voice's name in it.
        raw.clear();
        memapi->MAPI_getVoiceName(e.bank, e.number, &raw);
        const QString name = raw.section(QLatin1Char(':'), -1);
        bool first = false;
        bool second = false;
        memapi->MAPI_getVoiceFavoritesFlag(e.bank, e.number, &first, &second);
        const bool flag = e.bySecondCategory == 1 ? second : first;
        // The bank name is asked for only when something changed. If that fails, the entry keeps
        // its old values and so still counts as changed at the next call.
        if ((name == e.name && flag == e.favorite) ||
            memapi->MAPI_getVoiceBankName(e.bank, &bankName) != S_OK)
            continue;
        e.name = name;
        e.favorite = flag;
        createCategoryItem(bankName, e, folder, texts);
        categoryList->updateItem(h, name, texts, flag);
    }
    categoryList->update();
}
