#pragma once

#include <array>
#include <cstdint>

// The add-on's seven editors as its menus offer them: index 1 to 7 at position index - 1. A
// record without a menu name gets no menu entry.
struct SyncEditorEntry {
    const char* menu;     // untranslated, context "SyncInitAddOn"; null: no menu entry
    const char* item;     // untranslated, context "SyncInitAddOn"
    const char* shortcut; // untranslated key text; null: none
    std::uint16_t groupOrder;
    std::uint16_t itemOrder;
    std::uint16_t flags;
};

namespace SyncEditors {
enum Index { InitMixing = 1, InitPart, Setup, Utility, SetupVSTi, DataSync, SyncDialog };
inline constexpr int kCount = 7;
} // namespace SyncEditors

extern const std::array<SyncEditorEntry, SyncEditors::kCount> kSyncEditorTable;
