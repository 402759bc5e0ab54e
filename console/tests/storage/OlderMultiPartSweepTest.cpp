// The older multi-part files (".B4E", ".B3E"), built with distinct voices and every multi value
// drawn from its range, changed one byte at a time in each region of the file and changed in
// their structure: each is refused by File > Open's check with the open document as it was, or
// loads whole: every multi parameter at the value the file's bytes give it, and every voice as
// its record in the file gives it.
#include "cma/assistant/Assistant.h"
#include "cma/effects/EffectTypeTables.h"
#include "cma/jobs/JobTools.h"
#include "cma/model/CoreModel.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "console/storage/VoiceContents.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/OlderVoiceFilesMulti.h"
#include "console/tests/support/OlderVoiceOracle.h"
#include "console/tests/support/ToolDamage.h"
#include "contsrv/files/Data.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <QBuffer>
#include <QDataStream>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

using namespace console_test;
namespace older = console_test::older;

namespace {

using CMA_vst_rack_qx::VoiceParameterModel;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

// A fixed seed makes a failing change come back on the next run. sweep() XORs it with the format's
// file size, so the two formats draw different sequences, while tests on one format start from the
// same built file.
constexpr unsigned int kSeed = 0x0D0C5EEDu;
// Changes drawn for each region. With two shares a test judges half of them: share 0 takes n = 0,
// 2, ... 98 and share 1 takes n = 1, 3, ... 99, 50 each.
constexpr int kPerRegion = 100;

// The rack voice file's layout (the ".B3E" file begins with it; the ".B4E" file's voice
// editor image is made from it).
constexpr int kRackVoices = 8192, kRackVoiceSize = 952, kRackDrums = 373760, kRackDrumSize = 4138;
// The voice editor image's layout.
constexpr int kVoiceChunk = 31488, kDrumChunk = 285472;
// The voice chunk starts with 32 bytes and an index of 256 entries of 32 bytes, 32 + 256 * 32 =
// 8224, so the first voice's data lies at 31488 + 8224 = 39712. The 256 slots of 960 bytes then
// end at 39712 + 245760 = 285472, which is where the drum chunk begins.
constexpr int kImageVoices = kVoiceChunk + 8224, kImageVoiceSize = 960;
// The same arithmetic for 32 drum voices: 32 + 32 * 32 = 1056, so the first drum voice's data lies
// at 286528.
constexpr int kImageDrums = kDrumChunk + 1056, kImageDrumSize = 5072;

using Span = std::pair<int, int>; // [begin, end)

// A named set of byte ranges that a test treats as one run of bytes, so that one random index
// picks evenly among all of them however they are scattered. The name is also the key groupOf()
// sorts the region by.
struct Region {
    std::string name;
    std::vector<Span> spans;
    // The sum of the span lengths. sweep() takes a random number modulo this, so a region must
    // hold at least one byte.
    int size() const {
        int total = 0;
        for (auto [b, e] : spans)
            total += e - b;
        return total;
    }
    // Maps an index into the joined spans to a file position, by taking off each span's length
    // until the index falls inside one. With spans [0, 128) and [200, 210), index 130 is not below
    // 128, becomes 2, and gives position 202.
    int at(int index) const {
        for (auto [b, e] : spans) {
            if (index < e - b)
                return b + index;
            index -= e - b;
        }
        // Reached only for an index at or past size(), which the sweep's modulo rules out.
        return -1;
    }
};

// One voice a file holds: the slot it loads into and its record in the older voice editor's
// layout.
struct OlderVoice {
    // The slot's number in the editor: the normal banks start 0x100 apart with 128 slots each, and
    // the drum voices start at 0x3F2800. Voice n = 200 is bank 1, slot 72, so 0x3F0900 + 0x48 =
    // 0x3F0948.
    unsigned int number;
    // Chooses the field tables, the effect places and the expected element count when the voice is
    // judged.
    bool drum;
    // Empty when the file's index points the voice's data outside the image. A voice that loads in
    // spite of that is judged a difference.
    std::vector<unsigned char> record;
};

// Reads the voices straight from the file's bytes, apart from the code under test, so that the
// result can serve as the expectation. Both formats end up in one record layout: rack records are
// converted to it, image records are copied as they stand.
std::vector<OlderVoice> voicesOf(const MultiPartFormat& format, const QByteArray& file) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.constData());
    std::vector<OlderVoice> voices;
    if (format.rack) {
        // The rack format fills three banks of 128. For n = 300, 300 / 128 = 2 and 300 % 128 = 44,
        // so the voice loads into 0x3F0A00 + 0x2C = 0x3F0A2C.
        for (int n = 0; n < 384; ++n)
            voices.push_back({static_cast<unsigned int>(0x3F0800 + (n / 128) * 0x100 + n % 128),
                              false,
                              older::fromRackNormal({bytes + kRackVoices + kRackVoiceSize * n,
                                                     static_cast<std::size_t>(kRackVoiceSize)})});
        // The drum records follow the last normal record without a gap: 8192 + 384 * 952 = 373760,
        // which is kRackDrums.
        for (int d = 0; d < 32; ++d)
            voices.push_back({static_cast<unsigned int>(0x3F2800 + d), true,
                              older::fromRackDrum({bytes + kRackDrums + kRackDrumSize * d,
                                                   static_cast<std::size_t>(kRackDrumSize)})});
        return voices;
    }
    // Each voice's data where its chunk's index puts it, counted from the chunk's start.
    const auto itemOf = [&](int chunk, int n, int size) -> std::vector<unsigned char> {
        // Entry n starts after the chunk's 32 leading bytes, and its data offset is a big-endian
        // 32-bit number 8 bytes into the entry.
        const unsigned char* index = bytes + chunk + 32 + 32 * n + 8;
        const std::uint32_t offset = static_cast<std::uint32_t>(index[0]) << 24 |
                                     static_cast<std::uint32_t>(index[1]) << 16 |
                                     static_cast<std::uint32_t>(index[2]) << 8 | index[3];
        // The offset is checked before a pointer is made from it, and against what is left of the
        // image rather than by adding to it, so that a huge offset cannot wrap round. An entry
        // changed to 0x7FFFFFF0 ends here with an empty record.
        if (offset > static_cast<std::uint32_t>(kVoiceEditorImageSize - chunk - size))
            return {};
        // A copy, since sweep() keeps records in builtVoices long after the bytes they were read
        // from have been replaced by a changed file.
        return {bytes + chunk + offset, bytes + chunk + offset + size};
    };
    // This format fills two normal banks only, 0x3F0800 to 0x3F087F and 0x3F0900 to 0x3F097F. The
    // third bank gets no expectation from it.
    for (int n = 0; n < 256; ++n)
        voices.push_back({static_cast<unsigned int>(0x3F0800 + (n / 128) * 0x100 + n % 128), false,
                          itemOf(kVoiceChunk, n, older::kNormalRecordSize)});
    for (int d = 0; d < 32; ++d)
        voices.push_back({static_cast<unsigned int>(0x3F2800 + d), true,
                          itemOf(kDrumChunk, d, older::kDrumRecordSize)});
    return voices;
}

// Judges converted voices against their records: each parameter the tables name holds the
// value its bytes give, brought into the parameter's range as every value set into a block is.
// Where the blocks lie inside the voice's node images is read off a scratch voice.
class VoiceOracle {
public:
    // The scratch model is made first, because voice and arpeggio are references into it. The
    // members are initialised in the order they are declared, so that order must stay: tools,
    // scratch, then the two references.
    explicit VoiceOracle(CMA_vst_rack_qx::JobTools& jobs)
        : tools(jobs), scratch(jobs.createTemporaryModel()), voice(*scratch->voice(0)),
          arpeggio(*scratch->arpeggio()) {}

    // The parameters judged, and a text for each that differs (the first few).
    struct Verdict {
        // Counts only the values really compared. A value the block drops, or one no rule settles,
        // is left out, so sweep() can ask for a minimum here to make sure the oracle did not pass
        // by judging next to nothing.
        int judged = 0;
        // Raised by note() alone, so zero means that no difference of any kind was found, a voice
        // that could not be read included.
        int wrong = 0;
        // Set by the first difference noted. Later ones show up only in the counts.
        std::string first;
        // How many differ, by where they lie (the voice's number left out).
        std::map<std::string, int> places;
        // A set, so that a voice with fifty differing values counts once.
        std::set<unsigned int> voices;
    };

    // Walks the voice's payload block by block and compares it with what the record should have
    // become. The payload is a run of blocks, each behind a 4-byte length: common, insertion,
    // reverb, chorus, then a bare element count, the elements, part EQ, arpeggio common and
    // arpeggio part. The walk only goes forward, so the order of the take() calls below is the
    // format itself: one call too many or too few shifts every later block.
    void judge(const OlderVoice& older, Verdict& verdict) {
        if (older.record.empty()) {
            note(verdict, older.number, "loaded, though its data lies outside the image");
            return;
        }
        ContSrv_vst_rack_qx::Data content;
        if (!VoiceContents::read(tools, older.number, content) || content.getPayloadLength() == 0) {
            note(verdict, older.number, "no voice");
            return;
        }
        std::vector<std::span<const unsigned char>> blocks;
        std::span<const unsigned char> rest(content.getPayload(), content.getPayloadLength());
        // Gives the next block and steps past it. When the length or the data is cut short it
        // gives an empty span and leaves rest where it was. An empty image is no fault here: the
        // judging methods find it too short and note that.
        const auto take = [&]() -> std::span<const unsigned char> {
            if (rest.size() < 4)
                return {};
            const std::uint32_t n = static_cast<std::uint32_t>(rest[0]) << 24 |
                                    static_cast<std::uint32_t>(rest[1]) << 16 |
                                    static_cast<std::uint32_t>(rest[2]) << 8 | rest[3];
            // The length is compared with what follows it instead of adding 4 to it, which would
            // wrap for a length near 0xFFFFFFFF. The subtraction is sound because at least 4 bytes
            // were checked for above.
            if (n > rest.size() - 4)
                return {};
            const auto block = rest.subspan(4, n);
            rest = rest.subspan(4 + n);
            return block;
        };
        const auto common = take();
        const auto insertion = take();
        const auto reverb = take();
        const auto chorus = take();
        unsigned int elements = 0;
        // The element count stands alone as a big-endian number with no length before it, so
        // take() would misread it. With fewer than 4 bytes left the count stays 0 and fails the
        // comparison below.
        if (rest.size() >= 4) {
            for (int i = 0; i < 4; ++i)
                elements = elements << 8 | rest[static_cast<std::size_t>(i)];
            rest = rest.subspan(4);
        }
        // A normal voice must come out with 8 elements although its record fills only the first
        // kOlderElements of them. A drum voice has one element for each key.
        const unsigned int expectedElements = older.drum ? older::kKeys : 8;
        if (elements != expectedElements) {
            note(verdict, older.number, "element count " + std::to_string(elements));
            return;
        }
        // One scratch voice serves normal and drum voices in turn, so its type is set for each
        // voice before element(0) is fetched and before any value is corrected.
        voice.common.type.set(older.drum ? VoiceParameterModel::VoiceType_Drum
                                         : VoiceParameterModel::VoiceType_Normal,
                              false);
        const std::span<const unsigned char> record(older.record);
        const unsigned int common8 = offsetIn(voice.common, voice.common.param8);
        judgeFields(verdict, older.number, "common", common, common8, voice.common.param8,
                    older.drum ? std::span<const older::Field>(older::kDrumCommon)
                               : std::span<const older::Field>(older::kNormalCommon),
                    record);
        // The category is judged apart from the field table, because its two bytes are converted
        // as a pair: the new main and sub category each depend on both.
        const auto [main, sub] =
            older::voiceCategory(record[older::kCategoryMain], record[older::kCategorySub]);
        judgeOne(verdict, older.number, "common category", common, common8, voice.common.param8, 0,
                 main);
        judgeOne(verdict, older.number, "common category", common, common8, voice.common.param8, 1,
                 sub);
        judgeName(verdict, older.number, common, record);
        const older::EffectPlaces& effects =
            older.drum ? older::kDrumEffects : older::kNormalEffects;
        // The voice's reverb and chorus blocks are read with the layout and the rules of the
        // multi's reverb and chorus nodes, while its two insertion blocks have nodes inside the
        // voice itself.
        CMA_vst_rack_qx::MultiParameterModel& multi = *scratch->multi();
        for (int b = 0; b < 2; ++b) {
            auto& node = voice.insertion.blocks[static_cast<unsigned int>(b)];
            judgeEffect(verdict, older.number, b == 0 ? "insertion A" : "insertion B", insertion,
                        offsetIn(voice.insertion, node.getParam16()), node, record,
                        b == 0 ? effects.insertionA : effects.insertionB,
                        CMA_vst_rack_qx::insertionTypeTable);
        }
        judgeEffect(verdict, older.number, "reverb", reverb,
                    offsetIn(multi.reverb, multi.reverb.getParam16()), multi.reverb, record,
                    effects.reverb, CMA_vst_rack_qx::reverbTypeTable);
        judgeEffect(verdict, older.number, "chorus", chorus,
                    offsetIn(multi.chorus, multi.chorus.getParam16()), multi.chorus, record,
                    effects.chorus, CMA_vst_rack_qx::chorusTypeTable);
        // One scratch element stands for all of them: its offsets serve every element image, and
        // judgeFields() copies each image into it in turn so that ranges follow that element's own
        // values.
        auto& element = *voice.element(0);
        for (unsigned int e = 0; e < elements; ++e) {
            const auto image = take();
            const std::string where = "element " + std::to_string(e);
            const unsigned int at8 = offsetIn(element, element.param8);
            if (older.drum) {
                // The keys lie back to back in the record, so key e starts at kFirstKey + kKeySize
                // * e. The offsets in the kDrumKey table count from the key's own start, hence the
                // subspan.
                const auto key =
                    record.subspan(older::kFirstKey + older::kKeySize * e, older::kKeySize);
                judgeFields(verdict, older.number, where, image, at8, element.param8,
                            older::kDrumKey, key);
                judgeWave(verdict, older.number, where, image, older::keyWave(key));
            } else if (e < older::kOlderElements) {
                const auto source = record.subspan(older::kFirstElement + older::kElementSize * e,
                                                   older::kElementSize);
                judgeFields(verdict, older.number, where, image, at8, element.param8,
                            older::kElement, source);
                // The group has no value of its own taken from the record: element e is expected
                // in group e, so element 2 must hold 2.
                judgeOne(verdict, older.number, where + " group", image, at8, element.param8, 2,
                         static_cast<int>(e));
                judgeWave(verdict, older.number, where, image, older::elementWave(source));
            } else {
                // The elements the older voice does not have are switched off.
                judgeOne(verdict, older.number, where + " switch", image, at8, element.param8, 0,
                         0);
            }
        }
        // Taken only to step past it. Without this call the arpeggio common block would be read
        // from the part EQ's bytes.
        take(); // part EQ
        const auto arpeggioCommon = take();
        auto& arpeggioNode = arpeggio.common();
        const unsigned int arpeggio8 = offsetIn(arpeggioNode, arpeggioNode.param8);
        judgeFields(verdict, older.number, "arpeggio common", arpeggioCommon, arpeggio8,
                    arpeggioNode.param8, older::kVoiceArpeggioCommon, record);
        // The select is not a stored byte but follows from the record's current arpeggio type and
        // its five types together. Where that gives no answer, 0 is expected.
        judgeOne(verdict, older.number, "arpeggio select", arpeggioCommon, arpeggio8,
                 arpeggioNode.param8, older::kArpeggioSelect,
                 older::currentArpeggioType(record).value_or(0));
        judgeWord(verdict, older.number, "arpeggio tempo", arpeggioCommon,
                  offsetIn(arpeggioNode, arpeggioNode.param16), arpeggioNode.param16, 0,
                  older::pairAt(record, older::kArpeggioTempo));
        const auto part = take();
        auto& arpeggioPart = *arpeggio.part(0);
        judgeFields(verdict, older.number, "arpeggio part", part,
                    offsetIn(arpeggioPart, arpeggioPart.param8), arpeggioPart.param8,
                    older::kVoiceArpeggioPart, record);
        // The five types are 16-bit parameters 0 to 4 of the part. One for which arpeggioType()
        // gives no value is passed over by judgeWord().
        for (int i = 0; i < 5; ++i)
            judgeWord(verdict, older.number, "arpeggio type", part,
                      offsetIn(arpeggioPart, arpeggioPart.param16), arpeggioPart.param16, i,
                      older::arpeggioType(record, i));
    }

    // The values a record's bytes may take so that each named parameter lies in its range:
    // the fixture's voices are drawn from them.
    template <typename Block>
    void fill(Block& block, std::span<const older::Field> fields, std::span<unsigned char> bytes,
              std::mt19937& random) {
        // Draws into the record's bytes, not into the block, because a byte may pass through a
        // conversion on its way to a parameter. The block is kept in step only so that its spec
        // gives the right range for the next field, which makes the order of the field table
        // matter.
        auto* spec = block.getSpec();
        for (const older::Field& f : fields) {
            const int low = spec->minimum(static_cast<unsigned int>(f.index));
            const int high = spec->maximum(static_cast<unsigned int>(f.index));
            // An empty range offers no value to draw, and a uniform distribution must not be given
            // a lower bound above its upper one. The record's byte stays as it was.
            if (low > high)
                continue;
            unsigned char& byte = bytes[static_cast<std::size_t>(f.at)];
            switch (f.src) {
            case older::Src::Const:
                break;
            // Changes one bit and keeps the others, since several parameters may share the byte.
            // With byte 0x05, bit 1 and a drawn 1, the result is (0x05 & ~0x02) | 0x02 = 0x07.
            case older::Src::Bit:
                byte = static_cast<unsigned char>((byte & ~(1 << f.extra)) |
                                                  ((random() & 1) << f.extra));
                break;
            case older::Src::Pair: {
                // Capped at 255 because the value is handed to the block below as a single byte.
                const int value =
                    std::uniform_int_distribution<int>(low, std::min(high, 255))(random);
                // Upper bits first, then the lower seven: 200 is stored as 1 and 72, since 1 * 128
                // + 72 = 200.
                byte = static_cast<unsigned char>(value >> 7);
                bytes[static_cast<std::size_t>(f.at) + 1] =
                    static_cast<unsigned char>(value & 0x7F);
                break;
            }
            default: {
                // A byte of the older series' 7 bits whose value lies in the range.
                for (int tries = 0; tries < 64; ++tries) {
                    // The byte is drawn blindly and its converted value tested, which needs no
                    // inverse of the conversion. If 64 draws all miss, the last one stays, and the
                    // file then holds an out-of-range value whose expectation judgeOne() corrects
                    // like any other.
                    byte = static_cast<unsigned char>(random() % 128);
                    const int value = older::fieldValue(bytes, f);
                    if (value >= low && value <= high)
                        break;
                }
            }
            }
            // The ranges of the fields after it may follow its value (an EQ's type gives its
            // frequencies' range), as an edit sets them.
            block.set(static_cast<unsigned char>(older::fieldValue(bytes, f)),
                      static_cast<unsigned int>(f.index), false);
        }
    }

    // Lent to the fixture so that fill() draws from the same ranges the oracle later judges by.
    // The values fill() leaves in it do no harm to judgeFields(), which first copies the judged
    // voice's own block over them.
    VoiceParameterModel& scratchVoice() { return voice; }
    CMA_vst_rack_qx::ArpeggioParameterModel& scratchArpeggio() { return arpeggio; }

private:
    // Where a block lies inside its node's image, found as the distance between the two addresses
    // in the scratch model. The leaf must belong to the very node it is measured from, or the
    // difference means nothing.
    static unsigned int offsetIn(ModelSrv_vst_rack_qx::ModelPart& node,
                                 ModelSrv_vst_rack_qx::ModelPart& leaf) {
        return static_cast<unsigned int>(
            static_cast<const unsigned char*>(leaf.getMemory(ModelPartIndex_All)) -
            static_cast<const unsigned char*>(node.getMemory(ModelPartIndex_All)));
    }

    void note(Verdict& verdict, unsigned int number, const std::string& what) {
        // The place is the text up to its first colon, so that one parameter's differences are
        // counted together whatever their values. "element 3 parameter 17: 5 expected, 9 held" is
        // filed under "element 3 parameter 17". A text without a colon is filed whole.
        ++verdict.places[what.substr(0, what.find(':'))];
        verdict.voices.insert(number);
        if (++verdict.wrong == 1) {
            char text[16];
            // Six hexadecimal digits, as in 3F0948, so the number can be matched with the slot
            // ranges used in this test.
            std::snprintf(text, sizeof text, "%06X", number);
            verdict.first = std::string("voice ") + text + " " + what;
        }
    }

    // Compares one 8-bit parameter. raw is the converted value before correction, and it is first
    // brought to what the block would really store, so a damaged byte out of range is still
    // judged, against its corrected value. The parameter's place in the image is simply its index
    // past the block's start.
    template <typename Block>
    void judgeOne(Verdict& verdict, unsigned int number, const std::string& where,
                  std::span<const unsigned char> image, unsigned int at, Block& block, int index,
                  int raw) {
        unsigned char value = static_cast<unsigned char>(raw);
        // A normal element's break points are written with the element's own rules off, so
        // that they can come in any order: only their range holds.
        const bool breakPoint =
            std::is_same_v<Block, VoiceParameterModel::ElementNode::ExceptionalParam8> &&
            ((index >= 50 && index <= 53) || (index >= 108 && index <= 111));
        if (breakPoint) {
            if (!block.getSpec()->correct(block, static_cast<unsigned int>(index), value))
                return;
        } else
            // Corrected as the block corrects every value set into it (its range, and rules that
            // follow its other values); a value the block drops leaves what was there before and is
            // not judged.
            if (!block.correctMemory(&value, static_cast<unsigned int>(index)))
                return;
        // Counted before the length check, so a value absent from a short image is both judged and
        // wrong.
        ++verdict.judged;
        const std::size_t place = at + static_cast<std::size_t>(index);
        // This is where a block that take() could not deliver ends up: its image is empty, so
        // every place lies past the end.
        if (place >= image.size()) {
            note(verdict, number, where + " image too short");
            return;
        }
        if (image[place] != value)
            note(verdict, number,
                 where + " parameter " + std::to_string(index) + ": " + std::to_string(value) +
                     " expected, " + std::to_string(image[place]) + " held");
    }

    template <typename Block>
    void judgeFields(Verdict& verdict, unsigned int number, const std::string& where,
                     std::span<const unsigned char> image, unsigned int at, Block& block,
                     std::span<const older::Field> fields, std::span<const unsigned char> source) {
        // A range that follows another value of the block (an EQ's frequencies follow its
        // type) is the one the voice's own values give.
        const unsigned int size = block.getMemorySize(ModelPartIndex_All);
        // Loads the voice's own values into the scratch block before anything is corrected.
        // Otherwise the ranges would follow whichever voice was judged last. A block that does not
        // fit is not copied, and judgeOne() then notes the fields beyond the image's end.
        if (at + size <= image.size())
            std::memcpy(block.getMemory(ModelPartIndex_All), image.data() + at, size);
        for (const older::Field& f : fields)
            judgeOne(verdict, number, where, image, at, block, f.index,
                     older::fieldValue(source, f));
    }

    // A 16-bit parameter, where a rule settles its value.
    template <typename Block>
    void judgeWord(Verdict& verdict, unsigned int number, const std::string& where,
                   std::span<const unsigned char> image, unsigned int at, Block& block, int index,
                   std::optional<int> raw) {
        // No value means the description does not settle what the load must give, so there is
        // nothing to compare.
        if (!raw)
            return;
        const unsigned int size = block.getMemorySize(ModelPartIndex_All);
        if (at + size > image.size()) {
            note(verdict, number, where + " image too short");
            return;
        }
        // The whole block is copied, not just the one word, because correctMemory() may look at
        // the block's other values to correct this one.
        std::memcpy(block.getMemory(ModelPartIndex_All), image.data() + at, size);
        auto value = static_cast<unsigned short>(*raw);
        if (!block.correctMemory(&value, static_cast<unsigned int>(index)))
            return;
        ++verdict.judged;
        unsigned short held = 0;
        // Index i lies 2 * i bytes into the block, in the machine's own byte order, as the image
        // is a copy of the model's memory. memcpy is used because a place in the payload need not
        // be aligned for a 16-bit read.
        std::memcpy(&held, image.data() + at + 2 * static_cast<unsigned int>(index), sizeof held);
        if (held != value)
            note(verdict, number,
                 where + " parameter " + std::to_string(index) + ": " + std::to_string(value) +
                     " expected, " + std::to_string(held) + " held");
    }

    // An effect block's type, as the table converts the record's, its first preset, and its
    // sixteen parameters as the type's method converts them, the templates from the new type's
    // first preset. Only a type the block's family has is judged: what the block makes of
    // another is its own.
    template <typename Node>
    void judgeEffect(Verdict& verdict, unsigned int number, const std::string& where,
                     std::span<const unsigned char> image, unsigned int at, Node& node,
                     std::span<const unsigned char> record, int type,
                     std::span<const unsigned char[2]> family) {
        const auto typeAt = static_cast<std::size_t>(type);
        const older::EffectTypeRow* row = older::effectTypeRow(record[typeAt], record[typeAt + 1]);
        // A type the conversion table does not list is expected unchanged, with the record's own
        // two bytes, and its parameters go through method 0.
        const int msb = row ? row->msb : record[typeAt], lsb = row ? row->lsb : record[typeAt + 1];
        if (std::none_of(family.begin(), family.end(),
                         [&](const unsigned char(&t)[2]) { return t[0] == msb && t[1] == lsb; }))
            return;
        auto& block = node.getParam16();
        // The type's two halves and the preset are judged before the parameters, so that a wrongly
        // converted type is the first difference reported rather than one of the sixteen
        // parameters that follow from it.
        judgeWord(verdict, number, where + " type", image, at, block, older::kEffectTypeMsb, msb);
        judgeWord(verdict, number, where + " type", image, at, block, older::kEffectTypeLsb, lsb);
        judgeWord(verdict, number, where + " preset", image, at, block, older::kEffectPreset, 0);
        // The starting values of the new type's preset 0, which effectParameters() takes together
        // with the record's bytes and the method. They are asked for by type and preset, not read
        // from the judged image, so a wrong image cannot supply its own expectation.
        std::array<int, 16> templates{};
        for (unsigned int i = 0; i < 16; ++i)
            templates[i] = node.getSpec().initial(older::kFirstEffectParameter + i,
                                                  static_cast<unsigned char>(msb),
                                                  static_cast<unsigned char>(lsb), 0);
        const std::array<int, 16> expected =
            older::effectParameters(record, type, row ? row->method : 0, templates);
        for (int i = 0; i < 16; ++i)
            judgeWord(verdict, number, where, image, at, block, older::kFirstEffectParameter + i,
                      expected[static_cast<std::size_t>(i)]);
    }

    void judgeName(Verdict& verdict, unsigned int number, std::span<const unsigned char> image,
                   std::span<const unsigned char> record) {
        const unsigned int at = offsetIn(voice.common, voice.common.name);
        const unsigned int size = voice.common.name.getMemorySize(ModelPartIndex_All);
        if (at + size > image.size()) {
            note(verdict, number, "common name: image too short");
            return;
        }
        ++verdict.judged;
        const auto* text = reinterpret_cast<const char*>(image.data() + at);
        // strnlen, because a name that fills its field has no terminating zero to stop at.
        const std::string held(text, strnlen(text, size));
        const std::string expected = older::voiceName(record);
        if (held != expected)
            note(verdict, number,
                 "common name: \"" + expected + "\" expected, \"" + held + "\" held");
    }

    void judgeWave(Verdict& verdict, unsigned int number, const std::string& where,
                   std::span<const unsigned char> image, std::optional<int> wave) {
        // A wave the description does not settle is not judged.
        if (!wave)
            return;
        auto& element = *voice.element(0);
        unsigned short value = static_cast<unsigned short>(*wave);
        // The wave is 16-bit parameter 0 of the element, so the block's offset is also the value's
        // place, and the two bytes read below start right there.
        if (!element.param16.correctMemory(&value, 0))
            return;
        ++verdict.judged;
        const unsigned int at = offsetIn(element, element.param16);
        if (at + 2 > image.size()) {
            note(verdict, number, where + " image too short");
            return;
        }
        unsigned short held = 0;
        std::memcpy(&held, image.data() + at, sizeof held);
        if (held != value)
            note(verdict, number,
                 where + " wave " + std::to_string(value) + " expected, " + std::to_string(held) +
                     " held");
    }

    CMA_vst_rack_qx::JobTools& tools;
    // Owns the model that voice and arpeggio point into. It must stay declared before them and
    // live as long as the oracle does.
    std::unique_ptr<CMA_vst_rack_qx::TemporaryCoreModel> scratch;
    VoiceParameterModel& voice;
    CMA_vst_rack_qx::ArpeggioParameterModel& arpeggio;
};

// Builds a file, loads it once as the reference, then has judge() load changed copies into the
// same editor one after another. The editor is not reset between copies, so what one judgement
// leaves open is the next one's starting point, held in openState.
class OlderMultiPartSweep : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        // Only after the base class's SetUp, since the oracle makes its scratch model with the job
        // tools of the running assistant.
        oracle = std::make_unique<VoiceOracle>(*assistant().modelAssistant()->getJobTools());
    }
    void TearDown() override {
        // The oracle's scratch model came from the assistant's job tools, so it is let go before
        // the base class takes the fixture down.
        oracle.reset();
        ConsoleFixture::TearDown();
    }

    // Runs one step of File > Open, either the check or the load, over a stream of its own. Both
    // steps thus start at the file's first byte, and the load does not depend on how far the check
    // has read.
    HRESULT overStream(const QByteArray& bytes, HRESULT (J5VQObject::*step)(QDataStream&, int),
                       int kind) {
        QBuffer file;
        file.setData(bytes);
        file.open(QIODevice::ReadOnly);
        QDataStream stream(&file);
        return (qself().*step)(stream, kind);
    }

    // A record's effect types, name, categories, arpeggio types and tempo, drawn so that the rules
    // which settle them all come into play: names with characters the conversion replaces and ends
    // it drops, the categories' rows and pairs they lack, the preset types the description gives,
    // user types, unknown ones, and a current type among the five or not.
    static void fillSettled(std::span<unsigned char> record, const older::EffectPlaces& effects,
                            std::mt19937& random) {
        // The effect types: each an older type of the table, mostly one that becomes a type of
        // the block's family, or now and then one the table lacks.
        using Family = std::span<const unsigned char[2]>;
        const std::pair<int, Family> blocks[] = {
            {effects.reverb, CMA_vst_rack_qx::reverbTypeTable},
            {effects.chorus, CMA_vst_rack_qx::chorusTypeTable},
            {effects.insertionA, CMA_vst_rack_qx::insertionTypeTable},
            {effects.insertionB, CMA_vst_rack_qx::insertionTypeTable}};
        for (const auto& [at, family] : blocks) {
            const older::EffectTypeRow* row = nullptr;
            // Up to 16 draws look for a row whose new type the block's family has. If none is
            // found, the last row stays: the file then holds a type judgeEffect() may pass over,
            // but it must still load.
            for (int tries = 0; tries < 16; ++tries) {
                row = &older::kEffectTypes[random() % std::size(older::kEffectTypes)];
                if (std::any_of(family.begin(), family.end(), [&](const unsigned char(&t)[2]) {
                        return t[0] == row->msb && t[1] == row->lsb;
                    }))
                    break;
            }
            // One time in eight the row is put aside for an upper byte of 0 and a random lower
            // one.
            const bool unlisted = random() % 8 == 0;
            record[static_cast<std::size_t>(at)] = unlisted ? 0 : row->oldMsb;
            record[static_cast<std::size_t>(at) + 1] =
                unlisted ? static_cast<unsigned char>(random() % 128) : row->oldLsb;
            // The sixteen parameters: 7-bit pairs, now and then an EQ's frequency index, gain
            // or Q as the older EQ types hold them.
            for (std::size_t n = 0; n < 16; ++n) {
                const int value = random() % 4 == 0 ? static_cast<int>(random() % 128)
                                                    : static_cast<int>(random() % 16384);
                // The parameters follow the two type bytes: parameter 0 takes bytes at + 2 and at
                // + 3, parameter 15 bytes at + 32 and at + 33. A value of 300 is stored as 2 and
                // 44.
                record[static_cast<std::size_t>(at) + 2 + 2 * n] =
                    static_cast<unsigned char>(value >> 7);
                record[static_cast<std::size_t>(at) + 3 + 2 * n] =
                    static_cast<unsigned char>(value & 0x7F);
            }
        }
        static constexpr char kCharacters[] = "AKZakz059 -/:";
        // 0 to 10 characters, so both an empty name and one that fills the field without any
        // padding occur.
        const auto length = static_cast<int>(random() % 11);
        for (int i = 0; i < 10; ++i)
            record[static_cast<std::size_t>(i)] = static_cast<unsigned char>(
                i < length ? kCharacters[random() % (sizeof kCharacters - 1)]
                           : (random() & 1 ? ' ' : '\0'));
        if (random() % 8 == 0) {
            record[older::kCategoryMain] = static_cast<unsigned char>(17 + random() % 8);
            record[older::kCategorySub] = static_cast<unsigned char>(random() % 4);
        } else {
            const auto& row = older::kCategories[random() % std::size(older::kCategories)];
            record[older::kCategoryMain] = row.oldMain;
            record[older::kCategorySub] = row.oldSub;
        }
        // 0, 1, 2, 100, 1000 and 1786, user types, one above the preset types, unknown ones.
        static constexpr unsigned char kTypes[][2] = {{0, 0},   {0, 1},    {0, 2},  {0, 100},
                                                      {7, 104}, {13, 122}, {64, 5}, {65, 127},
                                                      {20, 0},  {3, 3},    {9, 77}};
        // Writes an arpeggio type as its upper and lower seven bits. The pair 7, 104 stands for 7
        // * 128 + 104 = 1000.
        const auto setType = [&](int at, const unsigned char* type) {
            record[static_cast<std::size_t>(at)] = type[0];
            record[static_cast<std::size_t>(at) + 1] = type[1];
        };
        for (int i = 0; i < 5; ++i)
            setType(older::kArpeggioTypes + 2 * i, kTypes[random() % std::size(kTypes)]);
        // Half the time the current type is copied from one of the five just written, which is why
        // this comes after the loop. That gives the select a match to find. The other half is
        // drawn from the list and may match only by chance.
        setType(older::kCurrentArpeggioType,
                random() & 1 ? &record[older::kArpeggioTypes + 2 * (random() % 5)]
                             : kTypes[random() % std::size(kTypes)]);
        // 5 to 300. The highest, 300, is stored as 2 and 44.
        const auto tempo = static_cast<int>(5 + random() % 296);
        record[older::kArpeggioTempo] = static_cast<unsigned char>(tempo >> 7);
        record[older::kArpeggioTempo + 1] = static_cast<unsigned char>(tempo & 0x7F);
    }

    // A rack voice file whose every voice holds values drawn from the ranges of the parameters
    // its bytes go to, the break points in order, and waves the description settles.
    std::vector<char> distinctRackVoices(std::mt19937& random) {
        // Starts from a complete rack file, so the bytes no draw touches keep what rackVoiceFile()
        // gave them.
        std::vector<char> file = rackVoiceFile();
        auto* bytes = reinterpret_cast<unsigned char*>(file.data());
        VoiceParameterModel& voice = oracle->scratchVoice();
        auto& element = *voice.element(0);
        auto& arpeggioPart = *oracle->scratchArpeggio().part(0);
        static constexpr int kWaves[] = {1, 2, 3, 4, 5, 100, 500, 1000, 1500, 1935, 2000};
        const auto setPair = [](unsigned char* at, int value) {
            at[0] = static_cast<unsigned char>(value >> 7);
            at[1] = static_cast<unsigned char>(value & 0x7F);
        };
        for (int n = 0; n < 384; ++n) {
            unsigned char* record = bytes + kRackVoices + kRackVoiceSize * n;
            // The ranges fill() asks for belong to the scratch voice's type, and the drum loop
            // below leaves that voice a drum voice.
            voice.common.type.set(VoiceParameterModel::VoiceType_Normal, false);
            // Bytes 0 to 311 are the record's own in both layouts.
            std::span<unsigned char> common(record, 312);
            oracle->fill(voice.common.param8, older::kNormalCommon, common, random);
            // After the common fields, so that its names, categories, effects and arpeggio types
            // are what remains wherever both would write the same byte.
            fillSettled(common, older::kNormalEffects, random);
            oracle->fill(arpeggioPart.param8, older::kVoiceArpeggioPart, common, random);
            for (int e = 0; e < older::kOlderElements; ++e) {
                // In the rack record the elements start at byte 316, behind the common part, and
                // follow one another without a gap.
                std::span<unsigned char> source(record + 316 + older::kElementSize * e,
                                                older::kElementSize);
                oracle->fill(element.param8, older::kElement, source, random);
                // fill() draws the four break points of each group independently, so they come out
                // in any order. Sorting turns 90, 12, 60, 33 into 12, 33, 60, 90.
                for (int first : {45, 124})
                    std::sort(source.begin() + first, source.begin() + first + 4);
                // After fill(), which would otherwise be free to draw over the two bytes of the
                // wave number.
                setPair(&source[3], kWaves[random() % std::size(kWaves)]);
            }
        }
        for (int d = 0; d < 32; ++d) {
            unsigned char* record = bytes + kRackDrums + kRackDrumSize * d;
            voice.common.type.set(VoiceParameterModel::VoiceType_Drum, false);
            // The drum record's common part is shorter than the normal one's, 265 bytes, and its
            // keys start at byte 269.
            std::span<unsigned char> common(record, 265);
            oracle->fill(voice.common.param8, older::kDrumCommon, common, random);
            fillSettled(common, older::kDrumEffects, random);
            oracle->fill(arpeggioPart.param8, older::kVoiceArpeggioPart, common, random);
            for (int k = 0; k < older::kKeys; ++k) {
                std::span<unsigned char> key(record + 269 + older::kKeySize * k, older::kKeySize);
                // These two bytes keep what the base file holds: they are saved here and put back
                // after fill() has drawn over the key.
                const unsigned char keep8 = key[8], keep9 = key[9];
                oracle->fill(element.param8, older::kDrumKey, key, random);
                key[8] = keep8, key[9] = keep9;
                // Chosen after fill(), because the wave number drawn next depends on it: with 2 it
                // is anything from 0 to 999, with 0 or 1 it comes from the list of waves.
                key[1] = static_cast<unsigned char>(random() % 3);
                setPair(&key[6], key[1] == 2 ? static_cast<int>(random() % 1000)
                                             : kWaves[random() % std::size(kWaves)]);
            }
        }
        return file;
    }

    // Every parameter a file of the format may set, whatever its arpeggio part.
    std::vector<ParamKey> keysOf(const MultiPartFormat& format) const {
        // The list decides what state() can notice. A parameter left out of it could be changed by
        // a refused load without the comparison seeing it, so a slot added to the formats belongs
        // here as well.
        std::vector<ParamKey> keys;
        for (const MultiSlot& slot : multiSlots(format))
            keys.push_back({slot.element, slot.param, slot.channel});
        for (short part = 0; part < 16; ++part) {
            // Added for all sixteen parts, since a changed byte may turn a file that names no
            // arpeggio part into one that names any of them.
            for (const MultiSlot& slot : arpeggioSlots(part))
                keys.push_back({slot.element, slot.param, slot.channel});
            for (short param = 1; param <= 5; ++param)
                keys.push_back({54, param, part});
            for (short param = 1; param <= 3; ++param)
                keys.push_back({45, param, part});
            keys.push_back({53, 1, part});
        }
        keys.push_back({51, 1, 0});
        keys.push_back({51, 7, 0});
        return keys;
    }

    // What a refused load must leave: the multi's parameters and name, the user voices' names
    // and contents, the mode and the document's name.
    std::string state(const std::vector<ParamKey>& keys) {
        // Everything is joined into one text, so that a single comparison finds any change and
        // report() can show the place where two states part.
        std::string text;
        const ModelTargets model = targets();
        for (auto [element, param, channel] : keys)
            text += std::to_string(model.value(element, param, channel)) + ",";
        QString name;
        api->MAPI_getStringParam(36, 1, 0, name);
        text += name.toStdString() + "|" + std::to_string(editorValue(kEditorState, kMode)) + "|" +
                qself().DSL_documentName().toStdString();
        CMA_vst_rack_qx::JobTools& tools = *assistant().modelAssistant()->getJobTools();
        // All 416 user voices, 3 * 128 normal and 32 drum, whatever the format. A load that
        // touches a bank its file does not hold is noticed too.
        for (auto [first, last] :
             {std::pair{0x3F0800u, 0x3F087Fu}, std::pair{0x3F0900u, 0x3F097Fu},
              std::pair{0x3F0A00u, 0x3F0A7Fu}, std::pair{0x3F2800u, 0x3F281Fu}})
            for (unsigned int number = first; number <= last; ++number) {
                std::string voice;
                assistant().getVoiceName(number, voice);
                ContSrv_vst_rack_qx::Data content;
                VoiceContents::read(tools, number, content);
                // A hash in place of the contents keeps the text short. It is compared only with
                // hashes made in the same run, so it does not matter that std::hash may differ
                // between libraries.
                text += "|" + voice + ":" +
                        std::to_string(std::hash<std::string_view>{}(
                            std::string_view(reinterpret_cast<const char*>(content.getPayload()),
                                             content.getPayloadLength())));
            }
        return text;
    }

    struct Tally {
        // Every change ends in exactly one of refused, loadedExact and loadedOtherwise.
        // changedWhenRefused counts those among the refused that left a trace in the open
        // document.
        int changes = 0, refused = 0, loadedExact = 0, changedWhenRefused = 0, loadedOtherwise = 0;
        long judged = 0;
        // A refusal alone is no failure. Only a refusal that changed something, or a load that
        // gave other values, counts.
        int failures() const { return changedWhenRefused + loadedOtherwise; }
    };

    void report(const std::string& what) {
        // At most 30 texts for each test, so that one systematic error does not flood the log. The
        // tallies go on counting, so the final check still fails with the full number.
        if (++reported <= 30)
            ADD_FAILURE() << what;
    }

    // Refused with nothing changed, or loaded with every value the file gives.
    void judge(const MultiPartFormat& format, int kind, const QByteArray& file, Tally& tally,
               const std::string& what) {
        ++tally.changes;
        const std::vector<ParamKey> keys = keysOf(format);
        // The open document as the last judgement left it.
        const std::string before = openState.empty() ? state(keys) : openState;
        // Must be called after each attempt, whatever its outcome. Otherwise the next judgement
        // would compare with a document that is no longer open.
        const auto leave = [&] { openState = state(keys); };
        if (overStream(file, &J5VQObject::DSL_loadTest, kind) != S_OK) {
            ++tally.refused;
            leave();
            if (openState != before) {
                ++tally.changedWhenRefused;
                // Finds the first character that differs and shows 80 characters starting 40
                // before it: a difference at 100 is shown from 60 to 139. Close to the start the
                // window begins at 0, as the subtraction would wrap.
                std::size_t at = 0;
                while (at < before.size() && at < openState.size() && before[at] == openState[at])
                    ++at;
                const std::size_t from = at < 40 ? 0 : at - 40;
                report(what + ": refused, but the open document changed: \"" +
                       before.substr(from, 80) + "\" became \"" + openState.substr(from, 80) +
                       "\"");
            }
            return;
        }
        const HRESULT loaded = overStream(file, &J5VQObject::DSL_loadViaStream, kind);
        // Taken before the result is looked at, because a load that fails after passing the check
        // may have changed the document.
        leave();
        if (loaded != S_OK) {
            ++tally.loadedOtherwise;
            report(what + ": passed the check, but did not load");
            return;
        }
        // The multi is found by counting from the file's end, since both formats carry it last. In
        // a file of the wrong size this takes other bytes, but such a load is counted as a failure
        // in any case.
        const QByteArray multi = file.right(kMultiDataSize);
        std::string wrong;
        // The older editors wrote files of their kind's one size: bytes after the multi, or a
        // file short of it, are damage.
        if (file.size() != format.fileSize)
            wrong += " a file of " + std::to_string(file.size()) + " bytes, not " +
                     std::to_string(format.fileSize);
        const ModelTargets model = targets();
        for (const auto& [key, value] : expectedMulti(format, multi)) {
            const auto [element, param, channel] = key;
            // A target the model had no place for would take no file's value.
            int low = 0, high = 0;
            // Such a target is not counted as a difference. It is collected in unserved, and the
            // tests of the multi's regions require that set to be empty.
            if (!model.range(element, param, channel, low, high)) {
                unserved.insert(key);
                continue;
            }
            const int held = model.value(element, param, channel);
            if (held != value)
                wrong += " [" + std::to_string(element) + "," + std::to_string(param) + "," +
                         std::to_string(channel) + "] " + std::to_string(value) + "->" +
                         std::to_string(held);
        }
        if (format.rack) {
            QString name;
            api->MAPI_getStringParam(36, 1, 0, name);
            // The name is the first ten bytes of the multi, and it has no terminating zero when it
            // fills all ten.
            const std::string written(multi.constData(), qstrnlen(multi.constData(), 10));
            if (name.toStdString() != written)
                wrong += " name \"" + written + "\"->\"" + name.toStdString() + "\"";
        }
        if (editorValue(kEditorState, kMode) != Mode::Multi)
            wrong += " not in multi mode";
        // A voice whose record is the built file's holds what it held once the built file
        // loaded, which the oracle judged; any other is judged now.
        VoiceOracle::Verdict voices;
        CMA_vst_rack_qx::JobTools& tools = *assistant().modelAssistant()->getJobTools();
        // While the built file itself is judged, builtVoices is still empty and the oracle goes
        // through every voice. Afterwards a change to one record costs one full judgement, and the
        // other voices only a comparison of bytes.
        for (const OlderVoice& voice : voicesOf(format, file)) {
            const auto built = builtVoices.find(voice.number);
            if (built == builtVoices.end() || built->second.first != voice.record) {
                oracle->judge(voice, voices);
                continue;
            }
            ContSrv_vst_rack_qx::Data content;
            VoiceContents::read(tools, voice.number, content);
            // Bytes that differ from the built file's voice are not yet a fault. The oracle
            // decides, as a value the block drops keeps what was there before and may rightly
            // differ.
            if (!std::equal(built->second.second.begin(), built->second.second.end(),
                            content.getPayload(),
                            content.getPayload() + content.getPayloadLength()) ||
                built->second.second.size() != content.getPayloadLength())
                oracle->judge(voice, voices);
        }
        tally.judged += voices.judged;
        if (voices.wrong != 0) {
            wrong += " " + std::to_string(voices.wrong) + " voice values differ, first " +
                     voices.first + "; in " + std::to_string(voices.voices.size()) +
                     " voices; by place:";
            // Only the first twelve places, in the map's alphabetical order, to keep the message
            // readable.
            int shown = 0;
            for (const auto& [place, count] : voices.places)
                if (++shown <= 12)
                    wrong += " " + place + " (" + std::to_string(count) + ")";
        }
        // Every check above only adds to this text, so an empty one means that all of them held.
        if (wrong.empty()) {
            ++tally.loadedExact;
            return;
        }
        ++tally.loadedOtherwise;
        report(what + ": loaded, but" + wrong);
    }

    // The file as the sweep starts from: distinct voices, every multi parameter drawn from its
    // range, no arpeggio part.
    QByteArray builtFile(const MultiPartFormat& format, std::mt19937& random) {
        // The voices are drawn first and the multi second from the same generator. A draw added to
        // either changes everything drawn after it, the changed bytes included.
        QByteArray file = olderMultiPartFile(format, distinctRackVoices(random));
        QByteArray multi = file.right(kMultiDataSize);
        fillMulti(format, multi, targets(), random);
        // Puts the filled multi back over the last bytes, with the same length, so the file keeps
        // its size.
        file.replace(file.size() - kMultiDataSize, kMultiDataSize, multi);
        return file;
    }

    // The regions of a file: the voice records, the rest of the voice image (its own structure,
    // and the bytes no voice is read from), the unread bytes, the multi's blocks.
    static std::vector<Region> regionsOf(const MultiPartFormat& format) {
        // The order of the regions matters within a group: sweep() draws for them one after
        // another from one generator, so moving a region changes which bytes the following ones
        // get.
        std::vector<Region> regions;
        Region voices{"voice records", {}}, drums{"drum voice records", {}};
        Region structure{"voice image structure", {}}, idle{"voice image, not read", {}};
        if (format.rack) {
            for (int n = 0; n < 384; ++n)
                voices.spans.push_back(
                    {kRackVoices + kRackVoiceSize * n, kRackVoices + kRackVoiceSize * (n + 1)});
            for (int d = 0; d < 32; ++d)
                drums.spans.push_back(
                    {kRackDrums + kRackDrumSize * d, kRackDrums + kRackDrumSize * (d + 1)});
            structure.spans = {{0, 128}};
            // The records end at 373760 + 32 * 4138 = 506176, and the bytes from there to 551424
            // belong to no voice. Neither do those between the header and the first record.
            idle.spans = {{128, kRackVoices}, {kRackDrums + 32 * kRackDrumSize, 551424}};
        } else {
            for (int n = 0; n < 256; ++n) {
                // A slot in the image is larger than the record in it, so the slot's remaining
                // bytes, up to the next multiple of 960, go to the idle region. The drum slots of
                // 5072 bytes are split the same way.
                const int at = kImageVoices + kImageVoiceSize * n;
                voices.spans.push_back({at, at + older::kNormalRecordSize});
                idle.spans.push_back({at + older::kNormalRecordSize, at + kImageVoiceSize});
            }
            for (int d = 0; d < 32; ++d) {
                const int at = kImageDrums + kImageDrumSize * d;
                drums.spans.push_back({at, at + older::kDrumRecordSize});
                idle.spans.push_back({at + older::kDrumRecordSize, at + kImageDrumSize});
            }
            // Everything before the first voice's data, 0 to 39712, and the drum chunk's head and
            // index, 285472 to 286528: the bytes that say where voices lie rather than what they
            // hold.
            structure.spans = {{0, kImageVoices}, {285472, kImageDrums}};
            idle.spans.push_back({kImageDrums + 32 * kImageDrumSize, kVoiceEditorImageSize});
        }
        const int multiStart = format.fileSize - kMultiDataSize;
        // Sixteen parts of 58 bytes, 928 in all, counted from the multi's start like the format's
        // other offsets. multiStart is added where the region is made.
        const int partsEnd = format.firstPart + 16 * 58;
        regions.push_back(voices);
        regions.push_back(drums);
        regions.push_back(structure);
        regions.push_back(idle);
        regions.push_back({"unread", {{multiStart - 512, multiStart}}});
        regions.push_back({"common", {{multiStart, multiStart + 101}}});
        regions.push_back(
            {"master EQ", {{multiStart + format.masterEq, multiStart + format.masterEq + 20}}});
        regions.push_back({"parts", {{multiStart + format.firstPart, multiStart + partsEnd}}});
        regions.push_back(
            {"effect", {{multiStart + format.effect, multiStart + format.effect + 1}}});
        regions.push_back({"not converted", {{multiStart + 101, multiStart + format.masterEq}}});
        regions.push_back(
            {"after the effect type", {{multiStart + format.effect + 1, format.fileSize}}});
        return regions;
    }

public:
    // The regions a test of the sweep changes: the normal or the drum voice records, the voice
    // image's structure, its bytes the load does not read, or the bytes after the image (the
    // unread ones, the common block and the master EQ; or the parts and the blocks after them).
    enum class Group {
        VoiceRecords,
        DrumRecords,
        ImageStructure,
        ImageUnread,
        MultiFront,
        MultiBack
    };

    static Group groupOf(const std::string& region) {
        if (region == "voice records")
            return Group::VoiceRecords;
        if (region == "drum voice records")
            return Group::DrumRecords;
        if (region == "voice image structure")
            return Group::ImageStructure;
        // True for any name that begins this way. "voice image structure" does too, so its own
        // test has to come first.
        if (region.rfind("voice image", 0) == 0)
            return Group::ImageUnread;
        // Whatever is not named here falls to the back group, so a region added or renamed in
        // regionsOf() lands there unless this method learns of it.
        return region == "unread" || region == "common" || region == "master EQ" ? Group::MultiFront
                                                                                 : Group::MultiBack;
    }

protected:
    // With shares above 1, only every shares-th change from share on is judged (the changes drawn
    // are the same whichever share is judged).
    void sweep(const MultiPartFormat& format, int kind, Group group, int share = 0,
               int shares = 1) {
        // Independent of group and share, so all tests of one format build the same file, and both
        // shares of a group draw the same changes.
        std::mt19937 random(kSeed ^ static_cast<unsigned int>(format.fileSize));
        const QByteArray file = builtFile(format, random);
        Tally whole;
        judge(format, kind, file, whole, std::string(format.name) + " as built");
        // Without this nothing below would mean much: a built file that is refused or loads
        // otherwise would make its changed copies fail for the same reason.
        ASSERT_EQ(whole.loadedExact, 1) << "the built file must load as it is";
        CMA_vst_rack_qx::JobTools& tools = *assistant().modelAssistant()->getJobTools();
        for (OlderVoice& voice : voicesOf(format, file)) {
            ContSrv_vst_rack_qx::Data content;
            VoiceContents::read(tools, voice.number, content);
            // Stored only after the oracle has judged the built file. Stored earlier, these
            // contents would be their own proof, since judge() does not send a voice that matches
            // them to the oracle.
            builtVoices[voice.number] = {
                std::move(voice.record),
                {content.getPayload(), content.getPayload() + content.getPayloadLength()}};
        }
        // Guards the guard: if the oracle began to skip most values, the sweep would still pass,
        // but without having shown anything about the voices.
        ASSERT_GT(whole.judged, 100000) << "the oracle judged too little of the voices";
        std::cout << format.name << " as built: " << whole.judged << " voice values judged\n";

        for (const Region& region : regionsOf(format)) {
            if (groupOf(region.name) != group)
                continue;
            Tally tally;
            for (int n = 0; n < kPerRegion; ++n) {
                QByteArray changed = file;
                const int at = region.at(static_cast<int>(random() % region.size()));
                const char was = changed[at];
                // Draws again while the new byte equals the old one, as an unchanged file would
                // count as a change that loaded whole.
                do
                    changed[at] = static_cast<char>(random());
                while (changed[at] == was);
                // Skipped only after the draws are made, so the generator stays in step between
                // the shares. With one share n % 1 is 0, which equals the default share, and
                // nothing is skipped.
                if (n % shares != share)
                    continue;
                // The mask shows a byte as 0 to 255 even where char is signed, so 0xFF appears as
                // 255 and not as -1.
                judge(format, kind, changed, tally,
                      std::string(format.name) + " " + region.name + ", byte " +
                          std::to_string(at) + " " + std::to_string(static_cast<int>(was) & 0xFF) +
                          " -> " + std::to_string(static_cast<int>(changed[at]) & 0xFF));
            }
            std::cout << format.name << " " << region.name << ": " << tally.changes << " changes, "
                      << tally.refused << " refused, " << tally.loadedExact << " loaded whole, "
                      << tally.changedWhenRefused << " refused but changed, "
                      << tally.loadedOtherwise << " loaded otherwise\n";
            EXPECT_EQ(tally.failures(), 0) << region.name;
        }
    }

    // The structural changes: the file cut and lengthened, the voice image's records moved,
    // shared and numbered again, a master EQ band the model would not keep; each judged as the
    // byte changes are.
    void structure(const MultiPartFormat& format, int kind) {
        // The extra 0x5 gives these tests a built file other than the one the byte sweep uses.
        std::mt19937 random(kSeed ^ static_cast<unsigned int>(format.fileSize) ^ 0x5u);
        const QByteArray file = builtFile(format, random);
        Tally whole;
        judge(format, kind, file, whole, std::string(format.name) + " as built");
        ASSERT_EQ(whole.loadedExact, 1) << "the built file must load as it is";
        // Writes a number as the image stores it, highest byte first: 253983 becomes 00 03 E0 1F.
        const auto u32At = [](QByteArray& bytes, int at, std::uint32_t value) {
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
        };
        // Both pieces are read from the untouched file and have the same size, so the second
        // replacement finds its place unmoved and does not copy what the first one wrote.
        const auto swapped = [&](int a, int b, int size) {
            QByteArray out = file;
            const QByteArray first = file.mid(a, size);
            out.replace(a, size, file.mid(b, size));
            out.replace(b, size, first);
            return out;
        };
        std::vector<std::pair<std::string, QByteArray>> changes;
        for (double part : {0.4, 0.7, 0.95, 0.9999})
            changes.push_back({"cut at " + std::to_string(part),
                               file.left(static_cast<qsizetype>(file.size() * part))});
        changes.push_back({"one byte short", file.left(file.size() - 1)});
        changes.push_back({"a byte appended", file + QByteArray(1, '\0')});
        changes.push_back({"a kilobyte appended", file + QByteArray(1024, '\x55')});
        // Cuts off the multi and the 512 unread bytes before it, which leaves a complete voice
        // image with nothing behind it.
        changes.push_back(
            {"the voice image alone", file.left(format.fileSize - kMultiDataSize - 512)});
        {
            QByteArray peak = file;
            const int eq = format.fileSize - kMultiDataSize + format.masterEq;
            peak[eq + 3] = 1; // the low band's shape: peak
            peak[eq + 1] = 4; // below its lowest peak frequency
            changes.push_back({"a peak low band below its lowest frequency", peak});
            // The same copy goes on with its peak shape still set, so the two changes differ in
            // the frequency alone: one below the limit, one on it.
            peak[eq + 1] = 10;
            changes.push_back({"a peak low band at its lowest frequency", peak});
        }
        if (format.rack) {
            changes.push_back({"the header's signature changed", [&] {
                                   QByteArray out = file;
                                   out[3] = 'X';
                                   return out;
                               }()});
            // Both copies stay well formed, so the file may load. voicesOf() reads the swapped
            // file, and therefore expects voice 3 in slot 0x3F0A2C and voice 300 in slot 0x3F0803.
            changes.push_back({"two voice records swapped",
                               swapped(kRackVoices + kRackVoiceSize * 3,
                                       kRackVoices + kRackVoiceSize * 300, kRackVoiceSize)});
            changes.push_back(
                {"two drum voice records swapped",
                 swapped(kRackDrums, kRackDrums + kRackDrumSize * 31, kRackDrumSize)});
        } else {
            // The two voice lists near the image's start: 256 entries of 32 bytes from 608 reach
            // to 8800, where the drum list's own 32 leading bytes begin. An entry's number is 16
            // bytes into it, its data size 20.
            constexpr int kEntries = 576 + 32, kDrumEntries = 8800 + 32;
            const auto renumbered = [&](int entry, std::uint32_t number) {
                QByteArray out = file;
                u32At(out, entry + 16, number);
                return out;
            };
            changes.push_back(
                {"a voice numbered as another", renumbered(kEntries + 32 * 173, 0x90000 + 84)});
            changes.push_back({"a voice numbered into the other bank",
                               renumbered(kEntries + 32 * 5, 0x90000 + 5)});
            // 0x87 is 135, while a bank's slots end at 127.
            changes.push_back(
                {"a voice numbered past its bank", renumbered(kEntries + 32 * 7, 0x80000 + 0x87)});
            changes.push_back(
                {"a drum voice numbered as another", renumbered(kDrumEntries + 32 * 4, 9)});
            changes.push_back({"a voice entry's data size one more", [&] {
                                   QByteArray out = file;
                                   u32At(out, kEntries + 32 * 9 + 20, older::kNormalRecordSize + 1);
                                   return out;
                               }()});
            changes.push_back({"two voices' data swapped",
                               swapped(kImageVoices + kImageVoiceSize * 2,
                                       kImageVoices + kImageVoiceSize * 200, kImageVoiceSize)});
            changes.push_back({"two voices sharing one item", [&] {
                                   QByteArray out = file;
                                   // Voice 10's entry now points at 8224 + 960 * 11 = 18784, the
                                   // place of item 11, counted from the chunk's start. If the file
                                   // loads, slots 10 and 11 must both hold voice 11.
                                   u32At(out, kVoiceChunk + 32 + 32 * 10 + 8, 8224 + 960 * 11);
                                   return out;
                               }()});
            changes.push_back({"a voice's item past the image", [&] {
                                   QByteArray out = file;
                                   // voicesOf() gives this voice an empty record, so loading the
                                   // file at all is judged a difference.
                                   u32At(out, kVoiceChunk + 32 + 32 * 12 + 8, 0x7FFFFFF0u);
                                   return out;
                               }()});
            changes.push_back({"the voice data chunk's size one less", [&] {
                                   QByteArray out = file;
                                   // 253984 is the chunk's true size: 8224 bytes of head and index
                                   // and 256 * 960 of data.
                                   u32At(out, kVoiceChunk + 4, 253984 - 1);
                                   return out;
                               }()});
            changes.push_back({"the directory's voice data offset one more", [&] {
                                   QByteArray out = file;
                                   u32At(out, 128 + 8 * 6 + 4, kVoiceChunk + 1);
                                   return out;
                               }()});
            // A disk sector zeroed in the voice lists: its records read as empty slots while
            // their voices' data is still in the file. So does the first drum voice's record
            // zeroed alone, whose number 0 is that voice's own.
            constexpr int kSector = 512, kListsEnd = 9856;
            // Nineteen sectors, at 512 to 9728. The last one reaches past the end of the lists at
            // 9856, as a sector does not stop where a structure ends.
            for (int at = kSector; at < kListsEnd; at += kSector)
                changes.push_back(
                    {"a sector zeroed at " + std::to_string(at),
                     file.left(at) + QByteArray(kSector, '\0') + file.mid(at + kSector)});
            changes.push_back(
                {"the first drum voice's record zeroed",
                 file.left(kDrumEntries) + QByteArray(32, '\0') + file.mid(kDrumEntries + 32)});
        }
        // The other older kind's file beside it, for the damage that joins two files.
        const QByteArray other = builtFile(format.rack ? kB4EFormat : kB3EFormat, random);
        for (auto& damaged : toolDamage(file, other))
            changes.push_back(std::move(damaged));
        Tally tally;
        // This test never fills builtVoices, so the oracle judges every voice of each file that
        // loads, not only the changed ones.
        for (const auto& [what, changed] : changes)
            judge(format, kind, changed, tally, std::string(format.name) + " " + what);
        std::cout << format.name << " structure: " << tally.changes << " changes, " << tally.refused
                  << " refused, " << tally.loadedExact << " loaded whole, "
                  << tally.changedWhenRefused << " refused but changed, " << tally.loadedOtherwise
                  << " loaded otherwise\n";
        EXPECT_EQ(tally.failures(), 0);
    }

    ModelTargets targets() {
        // Made anew at each call from the model as it is at that moment, so nothing is held across
        // a load.
        return {*api, *assistant().modelAssistant()->getCoreModel()->multi()};
    }

    std::unique_ptr<VoiceOracle> oracle;
    // The built file's voices: each record, and the voice it gave.
    std::map<unsigned int, std::pair<std::vector<unsigned char>, std::vector<unsigned char>>>
        builtVoices;
    // The state() text of the document now open. Empty means that it has not been taken yet.
    std::string openState;
    // Multi targets for which the model gave no range, gathered over all files a test loads.
    std::set<ParamKey> unserved;
    int reported = 0;
};

} // namespace

// Each kind and group of regions a test of its own, to end well within a test's deadline under
// the sanitizers on a machine busy with the whole suite.
TEST_F(OlderMultiPartSweep, EachChangeOfAB4EFilesMultiCommonIsRefusedOrLoadsAsItHoldsIt) {
    // Three regions, the unread bytes, the common block and the master EQ, with 100 changes each.
    sweep(kB4EFormat, J5VQObject::kKindVtMultiPart, Group::MultiFront);
    // judge() passes over a target the model has no range for, so without this check such multi
    // values would go uncompared and the test would still pass.
    EXPECT_TRUE(unserved.empty());
}

TEST_F(OlderMultiPartSweep, EachChangeOfAB4EFilesMultiPartsIsRefusedOrLoadsAsItHoldsIt) {
    // Four regions: the parts, the effect byte, the bytes not converted and those after the effect
    // type.
    sweep(kB4EFormat, J5VQObject::kKindVtMultiPart, Group::MultiBack);
    EXPECT_TRUE(unserved.empty());
}

TEST_F(OlderMultiPartSweep, EachChangeOfAB3EFilesMultiCommonIsRefusedOrLoadsAsItHoldsIt) {
    sweep(kB3EFormat, J5VQObject::kKindRackVtMulti, Group::MultiFront);
    EXPECT_TRUE(unserved.empty());
}

TEST_F(OlderMultiPartSweep, EachChangeOfAB3EFilesMultiPartsIsRefusedOrLoadsAsItHoldsIt) {
    sweep(kB3EFormat, J5VQObject::kKindRackVtMulti, Group::MultiBack);
    EXPECT_TRUE(unserved.empty());
}

struct SweptGroup {
    // Becomes part of the test's name, so it may hold letters and digits only.
    const char* name;
    OlderMultiPartSweep::Group group;
};

// GoogleTest finds this by the argument's namespace, so it has to stand beside SweptGroup. Without
// it a failing test's parameter would be printed as raw bytes, the pointer among them.
void PrintTo(const SweptGroup& swept, std::ostream* out) {
    *out << swept.name;
}

// Each group's changes are judged in two shares, each a test of its own.
constexpr int kVoiceSweepShares = 2;

// Takes its group and share from the test parameter, and the format from the test body, so one
// pair of test bodies covers all the voice image's regions.
class OlderMultiPartVoiceSweep : public OlderMultiPartSweep,
                                 public ::testing::WithParamInterface<std::tuple<SweptGroup, int>> {
protected:
    // The share count passed here must be the one the parameter range below is made with.
    // Otherwise some changes would be judged by no test.
    void sweepShare(const MultiPartFormat& format, int kind) {
        const auto& [swept, share] = GetParam();
        sweep(format, kind, swept.group, share, kVoiceSweepShares);
    }
};

TEST_P(OlderMultiPartVoiceSweep, EachChangeOfAB4EFileIsRefusedOrLoadsAsItHoldsIt) {
    sweepShare(kB4EFormat, J5VQObject::kKindVtMultiPart);
}

TEST_P(OlderMultiPartVoiceSweep, EachChangeOfAB3EFileIsRefusedOrLoadsAsItHoldsIt) {
    sweepShare(kB3EFormat, J5VQObject::kKindRackVtMulti);
}

// Four groups times two shares give eight parameter pairs, and with the two test bodies sixteen
// tests.
INSTANTIATE_TEST_SUITE_P(
    VoiceImage, OlderMultiPartVoiceSweep,
    ::testing::Combine(
        ::testing::Values(SweptGroup{"VoiceRecords", OlderMultiPartSweep::Group::VoiceRecords},
                          SweptGroup{"DrumRecords", OlderMultiPartSweep::Group::DrumRecords},
                          SweptGroup{"Structure", OlderMultiPartSweep::Group::ImageStructure},
                          SweptGroup{"Unread", OlderMultiPartSweep::Group::ImageUnread}),
        ::testing::Range(0, kVoiceSweepShares)),
    [](const ::testing::TestParamInfo<std::tuple<SweptGroup, int>>& info) {
        // Shares count from 0 in the code and from 1 in the name, as in VoiceRecordsShare1. Names
        // must differ between parameter pairs, which is why both parts are in it.
        return std::string(std::get<0>(info.param).name) + "Share" +
               std::to_string(std::get<1>(info.param) + 1);
    });

TEST_F(OlderMultiPartSweep, EachStructuralChangeOfAB4EFileIsRefusedOrLoadsAsItHoldsIt) {
    structure(kB4EFormat, J5VQObject::kKindVtMultiPart);
}

TEST_F(OlderMultiPartSweep, EachStructuralChangeOfAB3EFileIsRefusedOrLoadsAsItHoldsIt) {
    structure(kB3EFormat, J5VQObject::kKindRackVtMulti);
}
