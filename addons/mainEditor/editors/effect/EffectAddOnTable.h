#pragma once

#include <QUuid>

// The effect editor add-ons that replace an effect page's parameter panel for some of its
// effect types, and the sub-id each answers for a kind of effect block.
namespace effect_addons {

enum Block : int { PartInsertion, AudioInputInsertion, Chorus, Reverb, Master, kBlocks };

// One add-on: its identifier as text, and for each block the type and sub-id (0 when the
// add-on has no editor for that block).
struct Entry {
    const char* identifier;
    struct {
        int type;
        int subId;
    } blocks[kBlocks];
};

// The identifier under which the add-on announces its editors. The text gives the first
// three groups in the order of their numeric value, while the add-on announces the bytes in
// memory order of a little-endian structure: those groups are byte-swapped.
QUuid announcedIdentifier(const char* text);

// The add-ons in their fixed order.
const Entry* begin();
const Entry* end();

} // namespace effect_addons
