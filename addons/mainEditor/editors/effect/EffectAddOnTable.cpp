/*
 * Holds a constant table of add-ons with a type and sub-id for each effect block, and converts a
 * written identifier into the form the add-on announces. Callers walk the entries from begin up
 * to, but not including, end, and compare identifiers after conversion.
 */
#include "addons/mainEditor/editors/effect/EffectAddOnTable.h"

#include <QtEndian>

#include <iterator>

namespace effect_addons {

namespace {

// The pairs follow the order of Block, so the flanger is type 17 in both insertion blocks but type
// 16 in Chorus: a type means nothing without its block. A pair left out of a row would silently
// become 0, 0.
constexpr Entry kAddOns[] = {
    // flanger
    {"76D74206-2EAA-3A4A-95D3-9F619A81186E", {{17, 1}, {17, 3}, {16, 2}, {0, 0}, {0, 0}}},
    // mono phaser
    {"F764630B-0150-4B44-A9DD-8CC020E12A3B", {{21, 1}, {21, 3}, {19, 2}, {0, 0}, {0, 0}}},
    // stereo phaser
    {"7B3777D5-0330-BB49-B0EC-5C01694FBDA7", {{22, 1}, {22, 3}, {20, 2}, {0, 0}, {0, 0}}},
    // compressor
    {"3BC41A57-E4F1-3F48-B516-3DBB619A467F", {{32, 1}, {32, 2}, {0, 0}, {0, 0}, {2, 3}}},
    // auto wah
    {"B7D0CF92-5C15-2445-8EBC-0384BCA441A8", {{35, 1}, {35, 2}, {0, 0}, {0, 0}, {0, 0}}},
    // touch wah
    {"DD72F66F-B160-8C4C-90DB-BB79C1A33738", {{36, 1}, {36, 2}, {0, 0}, {0, 0}, {0, 0}}},
    // pedal wah
    {"357A3D6F-4B13-8640-93BA-5FB9E9C0B658", {{37, 1}, {37, 2}, {0, 0}, {0, 0}, {0, 0}}},
    // equaliser
    {"6E42F66C-074B-3C45-AF0D-F36444049E2F", {{48, 1}, {48, 2}, {0, 0}, {0, 0}, {0, 0}}},
    // hall reverb
    {"3F80C4B0-D3A6-0345-B7ED-5EA18B21EA4A", {{0, 0}, {0, 0}, {0, 0}, {1, 1}, {0, 0}}},
    // room reverb
    {"72E76DFE-6C98-8141-AEC5-9773AA39EA08", {{0, 0}, {0, 0}, {0, 0}, {4, 1}, {0, 0}}},
};

} // namespace

// The swap is unconditional, whatever the host's byte order. A text starting 76D74206-2EAA-3A4A
// becomes 0642D776-AA2E-4A3A, and the last eight bytes stay as written.
QUuid announcedIdentifier(const char* text) {
    const QUuid written{QLatin1String(text)};
    return QUuid(qbswap(written.data1), qbswap(written.data2), qbswap(written.data3),
                 written.data4[0], written.data4[1], written.data4[2], written.data4[3],
                 written.data4[4], written.data4[5], written.data4[6], written.data4[7]);
}

const Entry* begin() {
    return std::begin(kAddOns);
}

const Entry* end() {
    return std::end(kAddOns);
}

} // namespace effect_addons
