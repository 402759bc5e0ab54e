/*
 * Decides which of the main window's commands a context menu shows and which of those are
 * disabled. For showing, the window's selection and mode are reduced to a small state, and the
 * area's rule turns that into a mask of hidden rows. For disabling, the row is matched to an entry
 * and the window's own predicate is asked. The two answers are independent: a visible entry may
 * still be disabled.
 */
#include "addons/mainEditor/contextmenus/CMainEditorEventFilter.h"

#include "addons/mainEditor/contextmenus/MenuEntryBits.h"

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

using W = MainEditorIEditorExtensions;

// Rows are in the order of the Entry enum, with blanks at 4, 8 and 12 holding their places. The
// two voice initialise rows share slot and shortcut, so the text in column 0 is what tells them
// apart.
const CEventFilter::MenuRow CMainEditorEventFilter::popupMenuList[kRowCount] = {
    {QT_TRANSLATE_NOOP("CEventFilter", "&Undo"), "1doUndo()", "Ctrl+Z"},
    {QT_TRANSLATE_NOOP("CEventFilter", "&Redo"), "1doRedo()", "Ctrl+Y"},
    {QT_TRANSLATE_NOOP("CEventFilter", "&Copy"), "1doCopy()", "Ctrl+C"},
    {QT_TRANSLATE_NOOP("CEventFilter", "&Paste"), "1doPaste()", "Ctrl+V"},
    {"", "", ""},
    {QT_TRANSLATE_NOOP("CEventFilter", "&Initialize Current Mixing..."), "1doMultiInitialize()",
     "Ctrl+Delete"},
    {QT_TRANSLATE_NOOP("CEventFilter", "I&nitialize Current Part Voice..."), "1doVoiceInitialize()",
     "Delete"},
    {QT_TRANSLATE_NOOP("CEventFilter", "I&nitialize Current Voice..."), "1doVoiceInitialize()",
     "Delete"},
    {"", "", ""},
    {QT_TRANSLATE_NOOP("CEventFilter", "Store Global"), "1doGlobalStore()", ""},
    {QT_TRANSLATE_NOOP("CEventFilter", "Store Mixing"), "1doMultiStore()", ""},
    {QT_TRANSLATE_NOOP("CEventFilter", "&Store Voice..."), "1doVoiceStore()", ""},
    {"", "", ""},
    {QT_TRANSLATE_NOOP("CEventFilter", "&Mixer"), "1mixerMode()", "Ctrl+Right"},
    {QT_TRANSLATE_NOOP("CEventFilter", "&Edit"), "1editMode()", "Ctrl+Left"},
};

namespace {

using F = CMainEditorEventFilter;
// Rows 2 and 3, so the mask is 4 + 8 = 12.
constexpr quint32 kCopyPaste = menuEntryBits({F::MenuItemCopy, F::MenuItemPaste});
constexpr quint32 kVoiceCommands =
    menuEntryBits({F::MenuItemVoiceInitializeMultiMode, F::MenuItemVoiceInitializeVoiceMode,
                   F::MenuItemVoiceStore});
constexpr quint32 kMixing = menuEntryBits({F::MenuItemMultiInitialize});

// With a part selected exactly one form of the voice initialise entry shows: the voice-mode
// form in voice mode, the multi-mode one otherwise.
quint32 otherVoiceInitialize(bool voiceMode) {
    // Returns the form to hide, not the one to show: voice mode hides row 6, and otherwise row 7
    // is hidden.
    return menuEntryBits(
        {voiceMode ? F::MenuItemVoiceInitializeMultiMode : F::MenuItemVoiceInitializeVoiceMode});
}

} // namespace

CMainEditorEventFilter::WindowState CMainEditorEventFilter::stateOf(const W& window) {
    return {window.selectedKind(), window.isVoiceMode()};
}

quint32 CMainEditorEventFilter::hiddenEntries(Rule rule, const WindowState* window) {
    // Answered before the window test, so this rule shows its entries even without a window.
    if (rule == Rule::All)
        return 0;
    // All bits are set, so the blank rows disappear as well.
    if (window == nullptr)
        return ~0u;
    const bool voiceMode = window->voiceMode;
    const int target = window->selectKind;
    const bool part = target == W::SelectPart;
    // With a part selected one initialise form and the store command remain; without one all three
    // voice commands go.
    const quint32 voice = part ? otherVoiceInitialize(voiceMode) : kVoiceCommands;
    switch (rule) {
    // Example: a part selected outside voice mode hides rows 2, 3, 5 and 7, a mask of 12 + 32 +
    // 128 = 172.
    case Rule::Edit:
        return kCopyPaste | kMixing | voice;
    case Rule::EditCopyable:
        return kMixing | voice;
    // Uses kVoiceCommands rather than voice, so the voice commands stay hidden even with a part
    // selected.
    case Rule::MixerOther:
        return kCopyPaste | kVoiceCommands | (voiceMode ? kMixing : 0);
    // Copy and paste go when the multi common or an audio input is selected, but remain for other
    // selections.
    case Rule::TreeRadio: {
        const bool commonOrInput = target == W::SelectMultiCommon || target == W::SelectADhBusPart;
        return kMixing | voice | (commonOrInput ? kCopyPaste : 0);
    }
    // Copy and paste need a part here. With none selected outside voice mode, rows 2, 3, 6, 7 and
    // 11 are hidden: 12 + 2240 = 2252.
    case Rule::Bar:
        return (voiceMode ? kMixing : 0) | voice | (part ? 0 : kCopyPaste);
    case Rule::All:
        break;
    }
    return 0;
}

CMainEditorEventFilter::CMainEditorEventFilter(QWidget* target, QObject* parent)
    : CMainEditorEventFilter(target, parent, Rule::All) {}

CMainEditorEventFilter::CMainEditorEventFilter(QWidget* target, QObject* parent, Rule rule)
    : CEventFilter(target, parent), rule(rule) {
    setMenuList(popupMenuList, kRowCount);
}

bool CMainEditorEventFilter::isEqualMenu(int row, int column, int entry, int entryColumn) const {
    return isTableEntry(row, column, popupMenuList, kRowCount, entry, entryColumn);
}

bool CMainEditorEventFilter::isCreateAction(QWidget* receiver, int row) {
    const W* w = qobject_cast<W*>(receiver);
    // Without a window the zeroed state is a placeholder that is never read, because the rule then
    // gets a null pointer.
    const WindowState state = w ? stateOf(*w) : WindowState{};
    return (hiddenEntries(rule, w ? &state : nullptr) & (1u << row)) == 0;
}

// True means disabled, so each window predicate is negated.
bool CMainEditorEventFilter::isMaskMenu(QWidget* receiver, int row) {
    auto* w = qobject_cast<W*>(receiver);
    // Without the main window as receiver, or without an installed menu, nothing is disabled.
    if (w == nullptr || menuCount() == 0)
        return false;
    // Copy and paste are the two commands whose predicates take the click position.
    const QPoint at = clickPosition();
    const auto is = [this, row](Entry entry) { return isEqualMenu(row, 0, entry, 0); };
    if (is(MenuItemMixerMode))
        return !w->canSlideMixer();
    if (is(MenuItemEditMode))
        return !w->canSlideEdit();
    if (is(MenuItemUndo))
        return !w->canUndo();
    if (is(MenuItemRedo))
        return !w->canRedo();
    if (is(MenuItemCopy))
        return !w->canCopy(at);
    if (is(MenuItemPaste))
        return !w->canPaste(at);
    if (is(MenuItemMultiInitialize))
        return !w->canMultiInitialize();
    // Both forms run the same slot, so they share one predicate.
    if (is(MenuItemVoiceInitializeMultiMode) || is(MenuItemVoiceInitializeVoiceMode))
        return !w->canVoiceInitialize();
    if (is(MenuItemGlobalStore))
        return !w->canGlobalStore();
    if (is(MenuItemMultiStore))
        return !w->canMultiStore();
    if (is(MenuItemVoiceStore))
        return !w->canVoiceStore();
    // Blank rows match no entry above and end here.
    return false;
}

void CMainEditorEventFilter::createMenu(const QPoint& globalPos) {
    runMenu<W>(globalPos);
}

// Uses the filter's target rather than the menu's receiver, and does nothing when the target is
// not the main window.
void CMainEditorEventFilter::menuClosed() {
    if (W* w = window())
        w->screenSwitchHeld = false;
}

// Null when the target is another kind of widget, so callers must test the result.
W* CMainEditorEventFilter::window() const {
    return qobject_cast<W*>(target());
}
