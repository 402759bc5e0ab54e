/*
 * Works out one parameter's value from an older record: a switch on the source's kind reads the
 * record at its offset and, for some kinds, sends the bytes through ConversionTables.
 */
#include "appcs/converter/FieldSource.h"

#include "appcs/converter/ConversionTables.h"

namespace ContSrv_vst_rack_qx {

unsigned int FieldSource::of(const OlderRecord& record) const {
    switch (kind) {
    case None:
        return 0;
    case Byte:
        return record.byte(offset);
    case Pair:
        return record.pair(offset);
    case Constant:
        return static_cast<unsigned int>(value);
    case Bit:
        return (record.byte(offset) >> value) & 1u;
    case ByteOffset:
        return static_cast<unsigned int>(record.byte(offset) + value);
    case ByteOr64:
        return record.byte(offset) == 0 ? 64 : record.byte(offset);
    case Controller:
        return ConversionTables::controllerNumber(record.byte(offset));
    case KnobFunction:
        return ConversionTables::knobFunction(record.byte(offset));
    case CategoryMain:
        // The main and sub kinds each look up the whole pair and keep one half of the packed
        // result: 271 gives main 15 and sub 1.
        return ConversionTables::voiceCategory(record.byte(offset), record.byte(offset + 1)) &
               0xFFu;
    case CategorySub:
        return ConversionTables::voiceCategory(record.byte(offset), record.byte(offset + 1)) >> 8;
    case PerformanceCategoryMain:
        return ConversionTables::performanceCategory(record.byte(offset)) & 0xFFu;
    case PerformanceCategorySub:
        return ConversionTables::performanceCategory(record.byte(offset)) >> 8;
    case Below:
        return record.byte(offset) < value ? record.byte(offset) : fallback;
    case Detune:
        // Bytes 8 and 3 give 8 × 16 + 3 = 131.
        return record.byte(offset) * 16u + (record.byte(offset + 1) & 0x0Fu);
    }
    return 0;
}

} // namespace ContSrv_vst_rack_qx
