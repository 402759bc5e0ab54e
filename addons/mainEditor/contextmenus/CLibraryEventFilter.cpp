/*
 * Builds the library panels' context menus from one shared set of rows, with a preset entry added
 * outside the standalone host. The constructor picks the table once, and the later row lookups use
 * that same choice. A subclass shapes its menu in two ways: hiddenEntries removes rows through a
 * bit mask, and isMaskMenu disables rows that stay visible. Before the menu runs, the panel is
 * told the click position.
 */
#include "addons/mainEditor/contextmenus/CLibraryEventFilter.h"

#include "addons/mainEditor/contextmenus/MenuEntryBits.h"

#include "addons/mainEditor/libraries/LibraryProgram.h"
#include "addons/mainEditor/libraries/VoiceLibraryMenuAnswers.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

namespace {

// Row positions must match the Entry enum. The blank rows at 2, 5, 8 and 10 count too, which is
// why Copy is 6 and Rename is 9. Inserting a row means renumbering the enum and changing both row
// counts.
#define KRQX_LIBRARY_ROWS                                                                          \
    {QT_TRANSLATE_NOOP("CEventFilter", "All &Open"), "1allOpen()", ""},                            \
        {QT_TRANSLATE_NOOP("CEventFilter", "All C&lose"), "1allClose()", ""}, {"", "", ""},        \
        {QT_TRANSLATE_NOOP("CEventFilter", "C&ategory"), "1doCategory()", ""},                     \
        {QT_TRANSLATE_NOOP("CEventFilter", "&Bank"), "1doBank()", ""}, {"", "", ""},               \
        {QT_TRANSLATE_NOOP("CEventFilter", "&Copy"), "1doCopy()", ""},                             \
        {QT_TRANSLATE_NOOP("CEventFilter", "&Paste"), "1doPaste()", ""}, {"", "", ""},             \
        {QT_TRANSLATE_NOOP("CEventFilter", "&Rename"), "1doRename()", ""}, {"", "", ""}, {         \
        QT_TRANSLATE_NOOP("CEventFilter", "Clear All &Favorites"), "1doClearAllFavorites()", ""    \
    }

using F = CLibraryEventFilter;

// The view entry of the view the panel shows is disabled.
bool isShownView(const LibraryProgram* panel, bool category, bool bank) {
    // The two flags say which view the row stands for. With neither set, or without a panel, the
    // row stays enabled.
    return panel != nullptr &&
           ((category && panel->currentView() == LibraryProgram::CategoryView) ||
            (bank && panel->currentView() == LibraryProgram::BankView));
}

} // namespace

// One text per entry: the standalone table's rows are the first rows of the other's.
const CEventFilter::MenuRow CLibraryEventFilter::libraryPopupMenuListforVST[kRowCount] = {
    KRQX_LIBRARY_ROWS,
    {"", "", ""},
    {QT_TRANSLATE_NOOP("CEventFilter", "&Save VST Preset"), "1doSaveVSTPreset()", ""},
};
const CEventFilter::MenuRow CLibraryEventFilter::libraryPopupMenuList[kStandaloneRowCount] = {
    KRQX_LIBRARY_ROWS};

// A null memApi counts as not standalone and gets the longer table. The flag is set before the
// body runs, as installedTable and installedCount both read it.
CLibraryEventFilter::CLibraryEventFilter(J5VIMemAPI_vst_rack_qx* memApi, QWidget* target,
                                         QObject* parent)
    : CEventFilter(target, parent), memApi(memApi),
      standalone(memApi != nullptr &&
                 memApi->MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone) {
    setMenuList(installedTable(), installedCount());
}

const CEventFilter::MenuRow* CLibraryEventFilter::installedTable() const {
    return standalone ? libraryPopupMenuList : libraryPopupMenuListforVST;
}

int CLibraryEventFilter::installedCount() const {
    return standalone ? kStandaloneRowCount : kRowCount;
}

bool CLibraryEventFilter::isEqualMenu(int row, int column, int entry, int entryColumn) const {
    return isTableEntry(row, column, installedTable(), installedCount(), entry, entryColumn);
}

// Bit n stands for row n: Copy, row 6, is hidden when the mask contains 64. Blank rows are in none
// of the masks built here.
bool CLibraryEventFilter::isCreateAction(QWidget*, int row) {
    return (hiddenEntries() & (1u << row)) == 0;
}

bool CLibraryEventFilter::isMaskMenu(QWidget*, int) {
    return false;
}

void CLibraryEventFilter::createMenu(const QPoint& globalPos) {
    runMenu<LibrarySuperClass>(globalPos);
}

// A target that is not a LibrarySuperClass is left as it is.
void CLibraryEventFilter::menuStarting(const QPoint& globalPos) {
    if (auto* panel = qobject_cast<LibrarySuperClass*>(target()))
        panel->selectGlobalPos(globalPos);
}

CVoiceLibraryEventFilter::CVoiceLibraryEventFilter(J5VIMemAPI_vst_rack_qx* memApi, QWidget* target,
                                                   QObject* parent)
    : CLibraryEventFilter(memApi, target, parent) {}

bool CVoiceLibraryEventFilter::isMaskMenu(QWidget* receiver, int row) {
    // The voice library is the panel that answers what it can do with its voices.
    auto* answers = dynamic_cast<VoiceLibraryMenuAnswers*>(receiver);
    // A null receiver also ends here, as the cast of null gives null.
    if (answers == nullptr)
        return false;
    const auto* panel = qobject_cast<const LibraryProgram*>(receiver);
    // Clearing the favourites shares the answer of the Bank row: in bank view both are disabled
    // and Category is enabled, in category view the reverse.
    if (is(row, Category) || is(row, Bank) || is(row, ClearAllFavorites))
        return isShownView(panel, is(row, Category), is(row, Bank) || is(row, ClearAllFavorites));
    if (is(row, Copy))
        return !answers->canCopy();
    if (is(row, Paste))
        return !answers->canPaste();
    // Rename depends on the place clicked, while copy and paste are asked without a position.
    if (is(row, Rename))
        return !answers->canRename(clickPosition());
    if (is(row, SaveVSTPreset))
        return !answers->canSaveVSTPreset();
    return false;
}

CWaveARPLibraryEventFilter::CWaveARPLibraryEventFilter(J5VIMemAPI_vst_rack_qx* memApi,
                                                       QWidget* target, QObject* parent)
    : CLibraryEventFilter(memApi, target, parent) {}

// Bits 6, 7, 9, 11 and 13 are set, which leaves the folder rows 0 and 1 and the view rows 3 and 4.
// Without a row 13 in the standalone table, that last bit has no effect there.
quint32 CWaveARPLibraryEventFilter::hiddenEntries() const {
    return menuEntryBits({F::Copy, F::Paste, F::Rename, F::ClearAllFavorites, F::SaveVSTPreset});
}

bool CWaveARPLibraryEventFilter::isMaskMenu(QWidget* receiver, int row) {
    // The null test must come first because inherits is called on the receiver. The classes are
    // matched by Qt class name, so renaming either one means changing its string here.
    if (receiver == nullptr ||
        !(receiver->inherits("LibraryWave") || receiver->inherits("LibraryArpeggio")))
        return false;
    return isShownView(qobject_cast<const LibraryProgram*>(receiver), is(row, Category),
                       is(row, Bank));
}

CSimpleLibraryEventFilter::CSimpleLibraryEventFilter(J5VIMemAPI_vst_rack_qx* memApi,
                                                     QWidget* target, QObject* parent)
    : CLibraryEventFilter(memApi, target, parent) {}

// Leaves rows 0 and 1 as the commands; the base's isMaskMenu keeps both enabled.
quint32 CSimpleLibraryEventFilter::hiddenEntries() const {
    return menuEntryBits({F::Category, F::Bank, F::Copy, F::Paste, F::Rename, F::ClearAllFavorites,
                          F::SaveVSTPreset});
}
