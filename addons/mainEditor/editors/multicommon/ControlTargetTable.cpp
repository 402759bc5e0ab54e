/*
 * Turns a control number into its display text and builds the joined text lists that fill the
 * value popups. A short list of named numbers is spread at compile time over a full table of
 * kCount texts, so that a lookup is a plain array access behind a range check. The joined list
 * takes its entries from that same lookup, so single names and popup entries cannot differ.
 */
#include "addons/mainEditor/editors/multicommon/ControlTargetTable.h"

#include <QStringList>

#include <array>

namespace control_target {

namespace {

struct Named {
    int index;
    const char* text;
};

// Every index not listed is "---".
constexpr Named kNamed[] = {
    {0, "off"},
    {1, "Modulation Wheel"},
    {2, "Breath Controller"},
    {4, "Foot Controller"},
    {5, "Portamento Time"},
    {6, "Data Entry MSB"},
    {7, "Channel Volume"},
    {10, "Pan"},
    {11, "Expression Controller"},
    {16, "General Controller 1"},
    {17, "General Controller 2"},
    {18, "General Controller 3"},
    {19, "General Controller 4"},
    {32, "Bank Select LSB"},
    {38, "Data Entry LSB"},
    {64, "Sustain Pedal"},
    {65, "Portamento Switch"},
    {66, "Sostenuto"},
    {67, "Soft Pedal"},
    {71, "Harmonic Content"},
    {72, "Release Time"},
    {73, "Attack Time"},
    {74, "Brightness"},
    {75, "Decay Time"},
    {80, "General Controller 5"},
    {81, "General Controller 6"},
    {82, "General Controller 7"},
    {83, "General Controller 8"},
    {84, "Portamento Control"},
    {91, "Effects 1 Depth"},
    {92, "Effects 2 Depth"},
    {93, "Effects 3 Depth"},
    {94, "Effects 4 Depth"},
    {95, "Effects 5 Depth"},
    {96, "ARP Switch"},
    {97, "Play/Stop"},
    {98, "Program Change Inc"},
    {99, "Program Change Dec"},
    {100, "Octave Reset"},
};

constexpr const char* kUnnamed = "---";

// Runs at compile time, where an index in kNamed outside 0 to kCount - 1 is an error that stops
// the build.
constexpr std::array<const char*, kCount> makeTable() {
    std::array<const char*, kCount> table{};
    // The filler goes in first: a value-initialized array holds null pointers, and the named
    // entries must overwrite the filler, not the reverse.
    for (auto& text : table)
        text = kUnnamed;
    for (const Named& named : kNamed)
        table[named.index] = named.text;
    return table;
}

constexpr std::array<const char*, kCount> kTable = makeTable();

} // namespace

QString name(int index) {
    if (index < 0 || index >= kCount)
        return QLatin1String(kUnnamed);
    return QLatin1String(kTable[index]);
}

// A parameter whose range runs past the table gets "---" for the rest rather than texts read
// from beyond it.
QString labels(int count) {
    // An entry's position is its index: count 3 gives "off;Modulation Wheel;Breath Controller".
    QStringList texts;
    for (int index = 0; index < count; ++index)
        texts << name(index);
    return texts.join(QLatin1Char(';'));
}

} // namespace control_target
