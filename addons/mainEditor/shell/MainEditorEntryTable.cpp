/*
 * Supplies the constant table behind the add-on's main window and its host menu commands, pairing
 * each entry with its menu, item text, shortcut, sort numbers and flags.
 */
#include "addons/mainEditor/shell/MainEditorEntryTable.h"

#include "addons/mainEditor/shell/MainEditorShellConstants.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"

namespace {
constexpr std::uint16_t kCommand = kGPReuseWindow | kGPNoLock;
constexpr std::uint16_t kCommandAfterSeparator = kCommand | kGPSeparatorBefore;
} // namespace

// Row order must follow MainEditorEntries::Index, which counts from 1: Undo (2) is row 1 and
// Manual (9) is row 8. Add or move a row only together with the enum and kCount.
const std::array<MainEditorEntry, MainEditorEntries::kCount> kMainEditorEntryTable = {{
    {nullptr, nullptr, nullptr, 2200, 2200, kGPOpenByDefault | kGPKeepOnClose},
    {MenuItemEdit, MenuItemUndo, "Ctrl+Z", 200, 100, kCommand},
    {MenuItemEdit, MenuItemRedo, "Ctrl+Y", 200, 200, kCommand},
    {MenuItemEdit, MenuItemCopy, "Ctrl+C", 200, 300, kCommandAfterSeparator},
    {MenuItemEdit, MenuItemPaste, "Ctrl+V", 200, 400, kCommand},
    {MenuItemEdit, MenuItemMultiCompare, "Ctrl+M", 200, 1000, kCommandAfterSeparator},
    {MenuItemEdit, MenuItemVoiceCompare, "Ctrl+P", 200, 1100, kCommand},
    // Offered in the standalone host only (see mainEditorAddOn_vst_rack_qx::GP_inforamtion).
    {MenuItemEdit, MenuItemMidiReset, nullptr, 200, 1200, kCommandAfterSeparator},
    {MenuItemHelp, MenuItemManual, "F1", 500, 100, kCommand},
}};
