#include "genericeditor/prefs/PrefsTables.h"

#include "console/memapi/PreferenceIds.h"

#include <algorithm>
#include <array>

namespace PrefsTables {

const IntDefault s_defaultValues[] = {
    {0, 0},          {1, 1},          {2, 1},          {3, 1},           {4, 1},   {10, 1},
    {5, kNoDefault}, {6, kNoDefault}, {7, kNoDefault}, {13, kNoDefault}, {14, 0},  {15, 1},
    {16, 1},         {17, 0},         {18, 0},         {19, 0},          {20, 0},  {21, 0},
    {560, 1},        {561, 0},        {562, 1},        {563, 0},         {564, 0}, {565, 1},
    {566, 1},        {538, 0},        {539, 0},        {512, 0},         {513, 0}, {514, 0},
    {515, 0},        {516, 0},        {517, 0},        {518, 0},         {519, 1}, {520, 1},
    {521, 0},        {530, 0},        {531, 100},      {540, 1},         {541, 0}, {567, 5},
    {568, 0},        {kEnd, 0},
};

const StringDefault s_defaultStrings[] = {
    {537, nullptr}, {542, nullptr}, {543, nullptr}, {544, nullptr}, {545, nullptr}, {546, nullptr},
    {547, nullptr}, {548, nullptr}, {549, nullptr}, {550, nullptr}, {551, nullptr}, {552, nullptr},
    {553, nullptr}, {554, nullptr}, {555, nullptr}, {556, nullptr}, {557, nullptr}, {kEnd, nullptr},
};

namespace {

constexpr std::array<LiveId, 4> kLive{{{5, 11}, {6, 9}, {7, 10}, {13, 12}}};
constexpr PortIds kStandalonePorts{569, 570, 573, 583};
constexpr PortIds kPlugInPorts{8, 9, 521, 533};
constexpr std::array<int, 10> kKeptOut{517, 518, 519, 520, 530, 531, 537, 540, 541, 567};
constexpr std::array<int, 16> kStandaloneStrings{569, 570, 571, 572, 573, 574, 575, 576,
                                                 577, 578, 579, 580, 581, 583, 585, 586};
constexpr std::array<int, 17> kPlugInStrings{11,  8,   12,  9,   522, 523, 524, 525, 526,
                                             527, 528, 529, 533, 535, 536, 558, 559};

template <class Entry> std::span<const Entry> untilEnd(const Entry* table) {
    std::size_t n = 0;
    while (table[n].id != kEnd)
        ++n;
    return {table, n};
}

template <class Range> bool holds(const Range& range, int id) {
    return std::find(std::begin(range), std::end(range), id) != std::end(range);
}

} // namespace

std::span<const IntDefault> intDefaults() {
    return untilEnd(s_defaultValues);
}

std::span<const StringDefault> stringDefaults() {
    return untilEnd(s_defaultStrings);
}

std::span<const LiveId> liveIds() {
    return kLive;
}

short liveChannel(int id) {
    for (const LiveId& live : kLive)
        if (live.id == id)
            return live.channel;
    return -1;
}

const PortIds& portIds(bool standalone) {
    return standalone ? kStandalonePorts : kPlugInPorts;
}

std::span<const int> keptOutOfStream() {
    return kKeptOut;
}

std::span<const int> settingsStrings(bool standalone) {
    if (standalone)
        return kStandaloneStrings;
    return kPlugInStrings;
}

bool isKnownId(int id) {
    const auto inInts = [id](const IntDefault& e) { return e.id == id; };
    const auto inStrings = [id](const StringDefault& e) { return e.id == id; };
    return std::ranges::any_of(intDefaults(), inInts) ||
           std::ranges::any_of(stringDefaults(), inStrings) || id == kPrefMidiThru ||
           holds(kStandaloneStrings, id) || holds(kPlugInStrings, id);
}

QString settingsKey(int id) {
    return QStringLiteral("/preferences/enum%1").arg(id);
}

} // namespace PrefsTables
