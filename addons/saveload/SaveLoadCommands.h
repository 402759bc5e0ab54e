#pragma once

#include <array>
#include <cstdint>

// The four file commands, numbered as their editor indexes.
namespace SaveLoadCommands {

enum Command : int { New = 1, Open = 2, Save = 3, SaveAs = 4 };
inline constexpr int kCount = 4;

struct Entry {
    const char* item;
    // Null for none; Save's is given only in the standalone host.
    const char* shortcut;
    std::uint16_t position;
};

inline constexpr const char* kMenu = "&File";
inline constexpr std::uint16_t kFileMenu = 100;

inline constexpr std::array<Entry, kCount> kEntries{{
    {"&New", "Ctrl+N", 100},
    {"&Open...", "Ctrl+O", 200},
    {"&Save", "Ctrl+S", 300},
    {"Save &As...", nullptr, 400},
}};

} // namespace SaveLoadCommands
