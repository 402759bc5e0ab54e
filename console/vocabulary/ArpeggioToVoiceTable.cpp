#include "console/vocabulary/ArpeggioToVoiceTable.h"

namespace ArpeggioToVoiceTable {

namespace {

// The rows known here; every other type suggests the first voice of the first preset bank.
// The instrument's own list of suggested voices is product data that replaces this table
// whole, in this one place.
struct KnownRows {
    int firstType;
    int lastType;
    Row row;
};
constexpr KnownRows kKnownRows[] = {
    {1, 8, {63, 0, 2}},
    {9, 12, {63, 0, 1}},
};
constexpr Row kOtherTypes{63, 0, 1};

} // namespace

bool row(int type, Row& out) {
    if (type < kFirstType || type > kLastType)
        return false;
    out = kOtherTypes;
    for (const KnownRows& known : kKnownRows)
        if (type >= known.firstType && type <= known.lastType)
            out = known.row;
    return true;
}

} // namespace ArpeggioToVoiceTable
