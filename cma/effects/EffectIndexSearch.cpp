#include "cma/effects/EffectIndexSearch.h"

#include "cma/effects/EffectTypeTables.h"

#include <iterator>

namespace CMA_vst_rack_qx {

namespace {

struct TypeTableRef {
    const unsigned char (*banks)[2];
    unsigned int count;
};

// By kind; kind 3, the insertion L block, is answered by its one searchable pair instead.
constexpr TypeTableRef searchedTables[] = {
    {reverbTypeTable, std::size(reverbTypeTable)},
    {chorusTypeTable, std::size(chorusTypeTable)},
    {insertionTypeTable, std::size(insertionTypeTable)},
    {nullptr, 0},
    {masterTypeTable, std::size(masterTypeTable)},
};

constexpr unsigned char InsertionLKind = 3;
constexpr unsigned char InsertionLMsb = 13;
constexpr unsigned char InsertionLLsb = 96;

} // namespace

unsigned char rsearchEffectIndex(unsigned char kind, unsigned char msb, unsigned char lsb) {
    if (kind == InsertionLKind)
        return msb == InsertionLMsb && lsb == InsertionLLsb ? 1 : 0;
    if (kind >= std::size(searchedTables))
        return 0;
    const TypeTableRef& table = searchedTables[kind];
    for (unsigned int type = table.count; type-- > 1;) {
        if (table.banks[type][0] == msb && table.banks[type][1] == lsb)
            return static_cast<unsigned char>(type);
    }
    return 0;
}

} // namespace CMA_vst_rack_qx
