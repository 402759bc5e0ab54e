#pragma once

#include <array>
#include <cstdint>

// The add-on's nine editors: the main window (1) and the commands of the host's Edit and Help
// menus (2 to 9), at position index - 1. An entry without a menu gets no menu item.
struct MainEditorEntry {
    const char* menu;     // untranslated, context "mainEditorAddOn"; null: no menu item
    const char* item;     // untranslated, context "mainEditorAddOn"
    const char* shortcut; // key text; null: none
    std::uint16_t group;
    std::uint16_t order;
    std::uint16_t flags; // ORed into the record's flags
};

namespace MainEditorEntries {
enum Index { Window = 1, Undo, Redo, Copy, Paste, MultiCompare, VoiceCompare, MidiReset, Manual };
inline constexpr int kCount = 9;
} // namespace MainEditorEntries

extern const std::array<MainEditorEntry, MainEditorEntries::kCount> kMainEditorEntryTable;
