#pragma once

#include <QString>

#include <span>

// The preference ids the editor host knows, with their built-in defaults and where each is kept.
namespace PrefsTables {

inline constexpr int kEnd = -1;
// A default of this value means the id has none.
inline constexpr int kNoDefault = static_cast<int>(0xDEADBEEF);

struct IntDefault {
    int id;
    int value;
};
struct StringDefault {
    int id;
    const char* value; // null: a null string
};

// Integer ids in table order, ending with kEnd.
extern const IntDefault s_defaultValues[];
// String ids, ending with kEnd; their defaults are null strings.
extern const StringDefault s_defaultStrings[];

std::span<const IntDefault> intDefaults();
std::span<const StringDefault> stringDefaults();

// Ids whose value lives in the instrument's model while a memory API exists: element 140,
// parameter 0, the channel given.
struct LiveId {
    int id;
    short channel;
};
inline constexpr short kLiveElement = 140;
std::span<const LiveId> liveIds();
// The channel of a live id, or -1.
short liveChannel(int id);

// The stored identities of the MIDI port pair.
struct PortIds {
    int input;
    int output;
    int mode; // 2 selects the alternative output
    int alternativeOutput;
};
const PortIds& portIds(bool standalone);

// Ids kept out of the document stream (and kPrefMidiThru in the standalone host, which alone
// keeps it).
std::span<const int> keptOutOfStream();
// Ids written to the settings as strings beyond the string defaults, per host type.
std::span<const int> settingsStrings(bool standalone);
// Whether a value under this id may come from a document: every id of the tables above.
bool isKnownId(int id);

QString settingsKey(int id);

} // namespace PrefsTables
