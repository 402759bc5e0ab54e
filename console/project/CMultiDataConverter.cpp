/*
 * Carries the multi data at the end of an older editor's file into the parameters behind the
 * memory API. convertAll keeps that tail in multiData, cuts it into blocks by the format's address
 * table and hands each block to the routine for its role. The Target tables say which byte feeds
 * which parameter and how it is decoded. Numbers end in set and the name in setName, which either
 * write or, while checking is on, only judge the value and raise refused. So check and convert
 * walk the same path over the same members, and one object can run only one of them at a time.
 */
#include "console/project/CMultiDataConverter.h"

#include "cma/effects/MasterEqNode.h"
#include "cma/model/multi/InsertionLimit.h"
#include "memapi/IMemAPI.h"
#include "modelservice/ModelServiceAssistant_vst_rack_qx.h"
#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"

#include <QString>

#include <array>

namespace {

// How a target takes its value from a block.
enum class Take {
    Byte,    // the signed byte
    Pair14,  // byte × 128 + next byte
    Pair4,   // (byte × 16 + next byte) cut to 8 bits
    Channel, // the byte, values above 15 becoming 16
    Bit,     // 1 when bit `bit` of the byte is set
    Zero,    // no byte: always 0
};

// One row of a conversion table: byte is the offset inside the block, element and param form the
// parameter's address, and the channel comes from the routine that walks the table. bit counts
// from the least significant bit and matters only for Take::Bit.
struct Target {
    int byte;
    Take take;
    short element;
    short param;
    int bit = 0;
};

// The multi common block's arpeggio-part parameters (channel: the arpeggio part).
constexpr Target kArpeggioPart[] = {
    {17, Take::Byte, 53, 2},    {18, Take::Byte, 53, 3},    {23, Take::Byte, 53, 5},
    {24, Take::Byte, 53, 6},    {25, Take::Byte, 53, 7},    {26, Take::Byte, 53, 8},
    {27, Take::Byte, 53, 9},    {28, Take::Byte, 53, 10},   {29, Take::Byte, 53, 11},
    {30, Take::Byte, 53, 12},   {31, Take::Byte, 53, 13},   {32, Take::Byte, 53, 14},
    {33, Take::Byte, 53, 15},   {34, Take::Pair14, 53, 16}, {36, Take::Pair14, 53, 17},
    {38, Take::Pair14, 53, 18},
};
// High byte of a two-byte type number; the low byte follows at 21.
constexpr int kCurrentArpeggioType = 20;
constexpr int kArpeggioOn = 22;
// Start of five two-byte type numbers, so the list takes bytes 42 to 51.
constexpr int kArpeggioTypes = 42;

// The rest of the common block (channel 0).
constexpr Target kCommon[] = {
    {65, Take::Byte, 37, 16}, {66, Take::Byte, 37, 18}, {68, Take::Byte, 37, 21},
    {69, Take::Byte, 37, 27}, {70, Take::Byte, 37, 28}, {88, Take::Byte, 1, 17},
    {89, Take::Byte, 1, 18},  {90, Take::Byte, 1, 19},  {91, Take::Byte, 1, 21},
    {92, Take::Byte, 1, 20},  {94, Take::Byte, 1, 15},
};

// A part block after its voice (channel: the part).
constexpr Target kPart[] = {
    {3, Take::Channel, 47, 2},  {4, Take::Byte, 47, 3},     {5, Take::Byte, 47, 4},
    {6, Take::Byte, 47, 5},     {7, Take::Byte, 47, 6},     {8, Take::Byte, 47, 7},
    {9, Take::Byte, 47, 8},     {10, Take::Byte, 47, 9},    {11, Take::Byte, 47, 10},
    {12, Take::Byte, 47, 11},   {13, Take::Byte, 47, 12},   {14, Take::Byte, 47, 13},
    {16, Take::Pair4, 47, 14},  {18, Take::Byte, 47, 15},   {19, Take::Byte, 47, 16},
    {21, Take::Byte, 47, 17},   {22, Take::Byte, 47, 18},   {23, Take::Byte, 47, 53},
    {24, Take::Byte, 47, 54},   {26, Take::Byte, 47, 21},   {27, Take::Byte, 47, 22},
    {28, Take::Byte, 47, 23},   {0, Take::Zero, 47, 24},    {31, Take::Bit, 47, 25, 2},
    {31, Take::Bit, 47, 26, 3}, {31, Take::Bit, 47, 27, 4}, {31, Take::Bit, 47, 28, 5},
    {31, Take::Bit, 47, 29, 6}, {32, Take::Bit, 47, 30, 0}, {32, Take::Bit, 47, 31, 1},
    {32, Take::Bit, 47, 32, 3}, {32, Take::Bit, 47, 33, 5}, {33, Take::Bit, 47, 35, 0},
    {33, Take::Bit, 47, 36, 1}, {33, Take::Bit, 47, 34, 2}, {33, Take::Bit, 47, 37, 3},
    {33, Take::Bit, 47, 39, 4}, {33, Take::Bit, 47, 40, 5}, {33, Take::Bit, 47, 38, 6},
    {34, Take::Byte, 47, 46},   {35, Take::Byte, 47, 44},   {36, Take::Byte, 47, 43},
    {37, Take::Byte, 47, 45},   {38, Take::Byte, 47, 47},   {39, Take::Byte, 47, 50},
    {40, Take::Byte, 47, 48},   {42, Take::Byte, 47, 49},   {43, Take::Byte, 47, 51},
    {44, Take::Byte, 47, 52},   {46, Take::Pair14, 46, 1},  {48, Take::Byte, 46, 2},
    {50, Take::Pair14, 46, 3},  {52, Take::Byte, 46, 4},    {53, Take::Byte, 46, 5},
    {54, Take::Pair14, 46, 6},  {56, Take::Byte, 46, 7},
};
// Bit 1 of this byte marks the arpeggio's part and is read by getArpOnPart; kPart takes bits 2 to
// 6 of the same byte as parameters of their own.
constexpr int kPartArpeggioFlagByte = 31;

// The master EQ block (channel 0); byte 7, the second band's shape, only where the format has it.
constexpr Target kMasterEq[] = {
    {0, Take::Byte, 42, 1},   {1, Take::Byte, 42, 2},   {2, Take::Byte, 42, 3},
    {3, Take::Byte, 42, 4},   {4, Take::Byte, 42, 5},   {5, Take::Byte, 42, 6},
    {6, Take::Byte, 42, 7},   {8, Take::Byte, 42, 9},   {9, Take::Byte, 42, 10},
    {10, Take::Byte, 42, 11}, {12, Take::Byte, 42, 12}, {13, Take::Byte, 42, 13},
    {14, Take::Byte, 42, 14}, {16, Take::Byte, 42, 15}, {17, Take::Byte, 42, 16},
    {18, Take::Byte, 42, 17}, {19, Take::Byte, 42, 18},
};
// Kept out of kMasterEq because only a format with writesEqShape2 sets it; convertMasterEq puts it
// in right after byte 6, which keeps the parameter numbers rising.
constexpr Target kMasterEqShape2{7, Take::Byte, 42, 8};
constexpr int kMasterEqLowFrequencyByte = 1;
constexpr int kMasterEqLowShapeByte = 3;
constexpr Target kEffectType{0, Take::Byte, 37, 22};

// The multi common block's parameter ids are its node's indexes + 1, as the memory API's names
// of it give them (kKnobFunctionSelect, id 3, is index 2). The memory API names only three of
// them; the older files also set reserved ones it names none of (the EQ gains, 16, 18 and 21,
// and the volume, 22), which the node keeps at their indexes all the same.
constexpr short kMultiCommonElement = 37;
// An id the memory API can resolve. reservedLeaf uses its leaf to reach the node and then moves
// the index to the reserved parameter.
constexpr short kKnobFunctionSelect = 3;

// The older voices (bank MSB 63) and their nearest current voices, as runs of programs of one
// source bank LSB that go to one target voice.
struct VoiceRun {
    // first and last are both inside the run, and every program of the run goes to the same
    // target.
    unsigned char lsb, first, last, targetLsb, targetProgram;
};
// Banks 0 to 5 are covered for all programs 0 to 127 and bank 32 for 0 to 63, with no two runs
// overlapping, so their order does not matter. Keep it so when editing: convertVoice takes the
// first run that fits and leaves a voice that fits none as it is.
constexpr VoiceRun kVoiceRuns[] = {
    {0, 0, 21, 0, 0},      {0, 22, 66, 0, 21},   {0, 67, 88, 1, 15},    {0, 89, 89, 0, 21},
    {0, 90, 94, 1, 15},    {0, 95, 127, 0, 82},  {1, 0, 20, 0, 82},     {1, 21, 81, 1, 49},
    {1, 82, 116, 2, 13},   {1, 117, 127, 3, 0},  {2, 0, 52, 3, 0},      {2, 53, 107, 3, 70},
    {2, 108, 127, 4, 19},  {3, 0, 1, 4, 19},     {3, 2, 9, 1, 49},      {3, 10, 11, 4, 115},
    {3, 12, 14, 1, 49},    {3, 15, 16, 4, 19},   {3, 17, 17, 0, 0},     {3, 18, 21, 4, 19},
    {3, 22, 22, 0, 0},     {3, 23, 26, 1, 15},   {3, 27, 32, 32, 0},    {3, 33, 36, 3, 0},
    {3, 37, 55, 4, 115},   {3, 56, 57, 6, 45},   {3, 58, 86, 4, 115},   {3, 87, 87, 6, 45},
    {3, 88, 100, 4, 115},  {3, 101, 127, 4, 36}, {4, 0, 9, 4, 36},      {4, 10, 46, 2, 13},
    {4, 47, 67, 6, 6},     {4, 68, 89, 6, 45},   {4, 90, 90, 4, 115},   {4, 91, 94, 6, 45},
    {4, 95, 127, 5, 62},   {5, 0, 8, 0, 0},      {5, 9, 9, 3, 70},      {5, 10, 12, 4, 36},
    {5, 13, 13, 5, 62},    {5, 14, 14, 6, 45},   {5, 15, 20, 4, 115},   {5, 21, 21, 6, 45},
    {5, 22, 22, 4, 115},   {5, 23, 23, 3, 0},    {5, 24, 27, 4, 36},    {5, 28, 28, 5, 62},
    {5, 29, 40, 2, 13},    {5, 41, 41, 0, 0},    {5, 42, 43, 2, 13},    {5, 44, 44, 6, 45},
    {5, 45, 50, 6, 6},     {5, 51, 53, 6, 45},   {5, 54, 54, 6, 6},     {5, 55, 56, 6, 45},
    {5, 57, 57, 6, 6},     {5, 58, 58, 6, 45},   {5, 59, 59, 4, 115},   {5, 60, 60, 3, 0},
    {5, 61, 68, 6, 45},    {5, 69, 69, 6, 6},    {5, 70, 71, 6, 45},    {5, 72, 72, 4, 115},
    {5, 73, 74, 5, 62},    {5, 75, 76, 4, 36},   {5, 77, 83, 5, 62},    {5, 84, 85, 6, 45},
    {5, 86, 87, 5, 62},    {5, 88, 88, 0, 0},    {5, 89, 89, 5, 62},    {5, 90, 93, 0, 0},
    {5, 94, 95, 0, 82},    {5, 96, 96, 5, 62},   {5, 97, 98, 6, 45},    {5, 99, 99, 4, 115},
    {5, 100, 100, 6, 45},  {5, 101, 101, 5, 62}, {5, 102, 105, 2, 13},  {5, 106, 106, 1, 49},
    {5, 107, 110, 5, 62},  {5, 111, 111, 6, 6},  {5, 112, 112, 4, 115}, {5, 113, 113, 1, 49},
    {5, 114, 117, 6, 45},  {5, 118, 121, 5, 62}, {5, 122, 125, 6, 45},  {5, 126, 126, 4, 36},
    {5, 127, 127, 4, 115}, {32, 0, 63, 32, 0},
};
// Only the bank LSB and the program are ever rewritten; a converted voice keeps this MSB.
constexpr unsigned char kOlderVoiceMsb = 63;

// An index past the block's end reads as 0, so a short block yields zeros instead of an access out
// of bounds. The index must not be negative. Bytes from 0x80 up come out negative: 0xFF is -1.
signed char byteAt(const QByteArray& block, int index) {
    return index < block.size() ? static_cast<signed char>(block.at(index)) : 0;
}

// Decodes one table row without changing anything, so a check sees exactly the number a conversion
// would write.
int valueOf(const QByteArray& block, const Target& target) {
    const signed char byte = byteAt(block, target.byte);
    switch (target.take) {
    case Take::Byte:
        return byte;
    case Take::Pair14:
        return CMultiDataConverter::midiToInt(byte, byteAt(block, target.byte + 1));
    case Take::Pair4:
        return CMultiDataConverter::bit4ToInt(byte, byteAt(block, target.byte + 1));
    case Take::Channel:
        // 15 stays 15 and 127 becomes 16, but a negative byte passes through unchanged and is left
        // to the range check in set.
        return byte > 15 ? 16 : byte;
    case Take::Bit:
        // For a byte of 0x24, bits 2 and 5 give 1 and the others 0.
        return (byte >> target.bit) & 1;
    case Take::Zero:
        return 0;
    }
    return 0;
}

// Each address starts a block and ends the one before it, so 24 addresses bound 23 blocks and the
// last is only an end. Blocks 5 to 20 are the parts, 58 bytes each: 229 + 16 × 58 = 1157, where
// the effect block starts.
constexpr std::array<int, 24> kB3EBlockAddress = {0,   101, 137, 174,  194,  229,  287,  345,
                                                  403, 461, 519, 577,  635,  693,  751,  809,
                                                  867, 925, 983, 1041, 1099, 1157, 1536, 1614};
// Here 27 addresses bound 26 blocks. The parts are blocks 8 to 23, again 58 bytes each: 365 + 16 ×
// 58 = 1293. A block number therefore means nothing without its format.
constexpr std::array<int, 27> kB4EBlockAddress = {
    0,   101, 137, 174, 208, 242,  262,  297,  365,  423,  481,  539,  597, 655,
    713, 771, 829, 887, 945, 1003, 1061, 1119, 1177, 1235, 1293, 1539, 1614};

// The three switches at the end are opposite in the two formats, so each step guarded by one of
// them runs for just one format.
const CMultiDataConverter::Format kB3E{553550, kB3EBlockAddress, 3, 5, 21, true, false, false};
const CMultiDataConverter::Format kB4E{524750, kB4EBlockAddress, 5, 8, 24, false, true, true};

} // namespace

// api may be null: check then refuses every file, and convert runs through without setting
// anything.
CMultiDataConverter::CMultiDataConverter(ModelServiceIMemAPI_vst_rack_qx* api,
                                         const Format& fileFormat)
    : memApi(api), format(fileFormat) {}

// Joins two 7-bit halves: 2 and 5 give 2 × 128 + 5 = 261. Halves of 0 to 127 reach at most 16383,
// which fits the 16-bit result.
std::int16_t CMultiDataConverter::midiToInt(signed char high, signed char low) {
    return static_cast<std::int16_t>(high * 128 + low);
}

// Joins two 4-bit halves: 4 and 3 give 67. A half above 15 can overflow the result, which keeps
// the low 8 bits: 16 and 1 give 257, cut to 1.
std::uint8_t CMultiDataConverter::bit4ToInt(signed char high, signed char low) {
    return static_cast<std::uint8_t>(high * 16 + low);
}

// Refuses a file that does not fit before touching multiData or the model. It does not judge the
// values, so a caller who wants them taken over unchanged runs check first.
bool CMultiDataConverter::convert(const QByteArray& file) {
    if (!fits(file))
        return false;
    convertAll(file);
    return true;
}

// Makes a full conversion run with checking on, so nothing is written. The run does not stop at
// the first refusal. refused is cleared beforehand because nothing else resets it, and checking
// goes off afterwards so that a later convert on this object writes again.
bool CMultiDataConverter::check(const QByteArray& file) {
    if (!fits(file) || !memApi)
        return false;
    checking = true;
    refused = false;
    convertAll(file);
    checking = false;
    return !refused;
}

void CMultiDataConverter::convertAll(const QByteArray& file) {
    // The address tables count from the start of this tail, not of the file. The whole tail must
    // be in place before the first block is converted, because the common block looks into the
    // part blocks to find the arpeggio's part.
    multiData = file.right(kMultiDataSize);
    for (Block block = 0; block < blockCount(); ++block)
        convertBlock(block);
}

// Gives an empty array for a number outside the format's blocks, so callers can test the size
// instead of the number.
void CMultiDataConverter::srcMultiBlockData(Block block, QByteArray& out) const {
    out.clear();
    if (block < 0 || block >= blockCount())
        return;
    const int start = format.blockAddress[static_cast<std::size_t>(block)];
    const int end = format.blockAddress[static_cast<std::size_t>(block) + 1];
    out = multiData.mid(start, end - start);
}

bool CMultiDataConverter::convertBlock(Block block) {
    if (block < 0 || block >= blockCount())
        return false;
    QByteArray bytes;
    srcMultiBlockData(block, bytes);
    // Negative for blocks ahead of the parts, which the test below turns away. With a first part
    // block of 5, block 5 is part 0 and block 20 is part 15.
    const Block part = block - format.firstPartBlock;
    if (block == 0)
        convertCommon(bytes);
    else if (block == format.masterEqBlock)
        convertMasterEq(bytes);
    else if (part >= 0 && part < 16)
        convertPart(bytes, static_cast<short>(part));
    else if (block == format.effectBlock)
        set(kEffectType.element, kEffectType.param, 0, valueOf(bytes, kEffectType));
    // A block with none of these roles, such as block 1 or 2, also counts as converted though
    // nothing was set; false means only a number out of range.
    return true;
}

// Gives the zero-based part that takes the arpeggio, or -1 when the common block's switch is off,
// that block is too short to hold it, or no part is flagged.
int CMultiDataConverter::getArpOnPart() const {
    QByteArray common;
    srcMultiBlockData(0, common);
    if (common.size() <= kArpeggioOn || common.at(kArpeggioOn) == 0)
        return -1;
    // The model's arpeggio goes to one part only, and since the scan runs to the end, the highest
    // flagged part wins: flags on parts 2 and 9 give 9.
    int found = -1;
    for (int part = 0; part < 16; ++part) {
        QByteArray block;
        srcMultiBlockData(format.firstPartBlock + part, block);
        if (block.size() >= kPartArpeggioFlagByte + 1 && (block.at(kPartArpeggioFlagByte) & 2))
            found = part;
    }
    return found;
}

// Rewrites the voice number in place. It needs all three values in their original state, as the
// bank decides how the program is read.
void CMultiDataConverter::convertVoice(unsigned char* msb, unsigned char* lsb,
                                       unsigned char* program) const {
    if (*msb != kOlderVoiceMsb || *lsb == 40)
        return;
    // LSB 6 becomes 8 and 7 becomes 9 with the program kept. These voices never reach the run
    // table.
    if (format.movesLsb6And7 && (*lsb == 6 || *lsb == 7)) {
        *lsb = static_cast<unsigned char>(*lsb + 2);
        return;
    }
    if (!format.movesLsb6And7 && *lsb >= 8 && *lsb <= 10)
        return;
    // LSB 1 with program 100 falls in the run 82 to 116 and becomes LSB 2, program 13. LSB 32 with
    // program 70 fits no run and stays.
    for (const VoiceRun& run : kVoiceRuns) {
        if (run.lsb == *lsb && *program >= run.first && *program <= run.last) {
            *lsb = run.targetLsb;
            *program = run.targetProgram;
            // Without this return the new number would be matched again: LSB 0, program 67 becomes
            // LSB 1, program 15, which a later run would turn into LSB 0, program 82.
            return;
        }
    }
}

// Gives a leaf only for a common-element parameter on channel 0 that the memory API cannot resolve
// itself. In every other case the leaf is empty, and its null part sends set down the ordinary
// route. memApi must not be null here.
TMemLeaf CMultiDataConverter::reservedLeaf(short element, short param, short channel) const {
    if (element != kMultiCommonElement || channel != 0 || param < 1 ||
        memApi->leafFromAddress(element, param, channel).part)
        return {};
    // The multi's own node, as registered: voice mode shows some of its leaves elsewhere, but
    // none of the reserved ones.
    TMemLeaf leaf = memApi->ModelServiceIMemAPI_vst_rack_qx::leafFromAddress(
        kMultiCommonElement, kKnobFunctionSelect, 0);
    // Ids count from 1 and indexes from 0, so id 16 becomes index 15 of the same node.
    leaf.index = param - 1;
    return leaf;
}

// The one way out for numeric values. A reserved parameter goes straight to the model, any other
// through the memory API; while checking, both routes compare the value with the parameter's range
// and write nothing.
void CMultiDataConverter::set(short element, short param, short channel, int value) const {
    if (!memApi)
        return;
    const TMemLeaf reserved = reservedLeaf(element, param, channel);
    ModelServiceAssistant_vst_rack_qx* model = memApi->assistant();
    if (reserved.part && model) {
        // As the memory API writes a value: a negative one stays out of every range.
        const auto raw = static_cast<unsigned long>(static_cast<long>(value));
        // Held over the write or both range queries, since this route goes to the model directly.
        // A new way out of this block must release it too.
        memApi->MAPI_lock(true);
        if (!checking)
            model->setCurrent(reserved, raw, false);
        else if (value < model->getMinimum(reserved) || value > model->getMaximum(reserved))
            refused = true;
        memApi->MAPI_lock(false);
        return;
    }
    if (!checking) {
        memApi->MAPI_setIndParam(element, param, channel, value, 0, IMemAPI::kPostNotify);
        return;
    }
    // A value outside its parameter's range would be clamped. A target the model has no place
    // for takes no value of any file, so it refuses none.
    int lowCode = E_FAIL, highCode = E_FAIL;
    // Both codes start as failures, so the value is compared only when both queries report
    // success.
    const int low = memApi->MAPI_getIndParamMin(element, param, channel, &lowCode);
    const int high = memApi->MAPI_getIndParamMax(element, param, channel, &highCode);
    if (lowCode == S_OK && highCode == S_OK && (value < low || value > high))
        refused = true;
}

void CMultiDataConverter::setName(const QByteArray& block) const {
    // Stops at the first NUL or after ten bytes, whichever comes first, so a name that fills the
    // field needs no terminator.
    const int length = static_cast<int>(qstrnlen(block.constData(), 10));
    if (checking) {
        // Ten ASCII characters, ending at the first NUL.
        for (int i = 0; i < length; ++i)
            if (block.at(i) < 0x20 || block.at(i) > 0x7E)
                refused = true;
        return;
    }
    // Each byte becomes one Latin-1 character, so a conversion made without a check also takes
    // bytes that the check would refuse.
    memApi->MAPI_setStringParam(36, 1, 0, QString::fromLatin1(block.constData(), length));
}

void CMultiDataConverter::convertCommon(const QByteArray& block) const {
    if (format.writesName && memApi)
        setName(block);
    // At -1 the arpeggio bytes are neither written nor judged, so odd values in them do not make
    // check refuse the file.
    const int arpeggioPart = getArpOnPart();
    if (arpeggioPart >= 0)
        convertArpeggio(block, static_cast<short>(arpeggioPart));
    for (const Target& target : kCommon)
        set(target.element, target.param, 0, valueOf(block, target));
    // Insertion switches: bits 0-6 of byte 99 for parts 1-7, of byte 98 for parts 8-14, bits 0-1
    // of byte 97 for parts 15 and 16.
    int insertions = 0;
    for (short part = 0; part < 16; ++part) {
        // Seven switches per byte, going backwards from 99: part 9, counted from 0, is bit 2 of
        // byte 98, and part 14 is bit 0 of byte 97.
        const int byte = 99 - part / 7;
        const int on = (byteAt(block, byte) >> (part % 7)) & 1;
        // Counted over all parts because the limit concerns their sum, which no single switch's
        // range can show.
        insertions += on;
        set(47, 55, part, on);
    }
    // The model turns an insertion beyond its limit off, whatever the switch's range says.
    if (checking && insertions > CMA_vst_rack_qx::kInsertionLimit)
        refused = true;
}

// Turns the arpeggio on for the given part, copies its settings and five type slots, then selects
// the slot holding the current type. The file stores the current type by number but the model
// wants a slot index, so the slots must be read first.
void CMultiDataConverter::convertArpeggio(const QByteArray& block, short part) const {
    set(51, 1, 0, 1);
    set(53, 1, part, 1);
    for (const Target& target : kArpeggioPart)
        set(target.element, target.param, part, valueOf(block, target));
    int types[5];
    for (int i = 0; i < 5; ++i) {
        types[i] = midiToInt(byteAt(block, kArpeggioTypes + 2 * i),
                             byteAt(block, kArpeggioTypes + 2 * i + 1));
        set(54, static_cast<short>(1 + i), part, types[i]);
    }
    const int current =
        midiToInt(byteAt(block, kCurrentArpeggioType), byteAt(block, kCurrentArpeggioType + 1));
    // With slots 10, 20, 30, 40, 50 and current type 30 the index is 2. When a type appears twice,
    // the lower slot is chosen.
    int index = 0;
    while (index < 5 && types[index] != current)
        ++index;
    // A current type found in no slot takes over the first one, whose own type is given up so that
    // the selected type survives. With the slots above and current type 60, slot 1 becomes 60 and
    // the index 0.
    if (index == 5) {
        set(54, 1, part, current);
        index = 0;
    }
    set(51, 7, 0, index);
}

void CMultiDataConverter::convertPart(const QByteArray& block, short part) const {
    unsigned char voice[3] = {static_cast<unsigned char>(byteAt(block, 0)),
                              static_cast<unsigned char>(byteAt(block, 1)),
                              static_cast<unsigned char>(byteAt(block, 2))};
    // Bank and program are mapped together before any of them is set, because the new LSB and
    // program each depend on both old ones. The bytes are unsigned here, so 0xFF counts as 255.
    convertVoice(&voice[0], &voice[1], &voice[2]);
    for (short i = 0; i < 3; ++i)
        set(45, static_cast<short>(1 + i), part, voice[i]);
    for (const Target& target : kPart)
        set(target.element, target.param, part, valueOf(block, target));
}

void CMultiDataConverter::convertMasterEq(const QByteArray& block) const {
    for (const Target& target : kMasterEq) {
        set(target.element, target.param, 0, valueOf(block, target));
        if (target.byte == 6 && format.writesEqShape2)
            set(kMasterEqShape2.element, kMasterEqShape2.param, 0, valueOf(block, kMasterEqShape2));
    }
    // The model raises a peak low band's frequency below its lowest peak frequency once the
    // shape is written, so such a band would not load as the file holds it.
    if (checking && byteAt(block, kMasterEqLowShapeByte) == CMA_vst_rack_qx::MasterEqNode::kPeak &&
        byteAt(block, kMasterEqLowFrequencyByte) <
            CMA_vst_rack_qx::MasterEqNode::kLowestPeakFrequency)
        refused = true;
}

// The two subclasses add only their format; all differences in behaviour follow from its numbers
// and switches.
CMultiDataConverterB3ETOH4E::CMultiDataConverterB3ETOH4E(ModelServiceIMemAPI_vst_rack_qx* api)
    : CMultiDataConverter(api, kB3E) {}

CMultiDataConverterB4ETOH4E::CMultiDataConverterB4ETOH4E(ModelServiceIMemAPI_vst_rack_qx* api)
    : CMultiDataConverter(api, kB4E) {}
