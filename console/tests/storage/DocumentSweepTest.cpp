// A document the editor wrote from distinct content, changed one byte at a time in every region of
// the file and changed in its structure: each is refused with the open document as it was, or
// loads and is saved again byte for byte as it came.
#include "cma/assistant/Assistant.h"
#include "cma/effects/EffectTypeTables.h"
#include "cma/jobs/JobTools.h"
#include "cma/model/CoreModel.h"
#include "cma/model/ModelImageCheck.h"
#include "cma/model/ModelParameters.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/multi/PartVoiceSpecInterface.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "console/project/CEditorProjectFile.h"
#include "console/project/EditorProjectChunks.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/ProjectImage.h"
#include "console/tests/support/ProjectLayout.h"
#include "console/tests/support/ToolDamage.h"
#include "contsrv/clients/Work.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace console_test;
using namespace ContSrv_vst_rack_qx;

namespace {

using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

constexpr unsigned int kSeed = 0x0D0C5EEDu;
constexpr int kPerRegion = 100;
// The part a mixing voice is stored into. The voice becomes that part's mixing voice of the
// current multi (0x3F8080 + multi × 256 + part), whichever multi the distinct content made
// current.
constexpr int kMixingPart = 3;
bool isMixingVoiceOfTheMixingPart(unsigned int number) {
    return number >= 0x3F8000u && number <= 0x3FBFFFu && (number & 0xFFu) == 0x80u + kMixingPart;
}

// Every parameter of a block set to a value of its range as an edit sets it (type selectors
// kept, so that the ranges of the others stay those of the block's type).
template <typename T> bool scrambleBlock(ModelPart& part, std::mt19937& random) {
    auto* block = dynamic_cast<ModelSrv_vst_rack_qx::ModelParameters<T>*>(&part);
    if (block == nullptr)
        return false;
    auto* spec = block->getSpec();
    for (unsigned int i = 0; i < block->getElementSum(); ++i) {
        if (spec->isChangeTypeTriggerParameter(i) || spec->sum(i) == 0 ||
            spec->minimum(i) > spec->maximum(i))
            continue;
        const auto low = static_cast<std::uint32_t>(spec->minimum(i));
        const auto high = static_cast<std::uint32_t>(spec->maximum(i));
        block->set(static_cast<T>(low + random() % (high - low + 1)), i, false);
    }
    return true;
}

// The banks a part's voice is chosen from: each user bank, whose voices the document carries
// beside the parts that play them, and a preset bank.
constexpr unsigned char kChosenBanks[][2] = {{63, 8}, {63, 9}, {63, 10}, {63, 40}, {63, 0}};

void scramble(ModelPart& part, std::mt19937& random) {
    // A part's voice is one of a bank the editor knows (a document of another is refused), and
    // its voice model holds other values than the stored voice it names.
    if (part.getName() != nullptr && std::strcmp(part.getName(), "voice") == 0) {
        auto* selection =
            dynamic_cast<ModelSrv_vst_rack_qx::ModelParameters<unsigned char>*>(&part);
        // The additional model's voice state stays as the editor keeps it.
        if (selection == nullptr)
            return;
        const auto& bank = kChosenBanks[random() % std::size(kChosenBanks)];
        selection->set(bank[0], CMA_vst_rack_qx::PartVoiceSpecInterface::BankSelectMsbIndex, false);
        selection->set(bank[1], CMA_vst_rack_qx::PartVoiceSpecInterface::BankSelectLsbIndex, false);
        selection->set(static_cast<unsigned char>(random() % 128),
                       CMA_vst_rack_qx::PartVoiceSpecInterface::ProgramNumberIndex, false);
        return;
    }
    if (part.getClass() == ModelSrv_vst_rack_qx::ModelClass_Part) {
        scrambleBlock<unsigned char>(part, random) || scrambleBlock<unsigned short>(part, random) ||
            scrambleBlock<unsigned int>(part, random);
        return;
    }
    std::vector<unsigned int> ids;
    part.getChildIds(ids);
    for (unsigned int id : ids)
        if (ModelPart* child = part.getChildPart(id))
            scramble(*child, random);
}

// A root's values changed where it keeps them; a root whose own rules would not keep the result
// goes back to what it held.
void scrambleRoot(ModelPart& root, std::mt19937& random) {
    auto* memory = static_cast<unsigned char*>(root.getMemory(ModelPartIndex_All));
    const unsigned int size = root.getMemorySize(ModelPartIndex_All);
    if (memory == nullptr)
        return;
    const std::vector<unsigned char> before(memory, memory + size);
    scramble(root, random);
    if (!CMA_vst_rack_qx::holdsKeptValues(root))
        std::memcpy(memory, before.data(), size);
}

struct Region {
    std::string name;
    std::vector<std::pair<qsizetype, qsizetype>> spans; // [begin, end)
    qsizetype size() const {
        qsizetype total = 0;
        for (auto [b, e] : spans)
            total += e - b;
        return total;
    }
    qsizetype at(qsizetype index) const {
        for (auto [b, e] : spans) {
            if (index < e - b)
                return b + index;
            index -= e - b;
        }
        return -1;
    }
};

struct Tally {
    int changes = 0;
    int refused = 0;
    int loadedExact = 0;
    int refusedButChanged = 0;
    int loadedButDiffers = 0;
    int checkDisagrees = 0;
    int failures() const { return refusedButChanged + loadedButDiffers + checkDisagrees; }
};

std::string codeOf(_ContType type) {
    return ProjectFile::getDataChunkId(type).substr(1);
}

class DocumentSweepTest : public ConsoleFixture {
public:
    // The sweep over one group of regions (below).
    void run(int group);

protected:
    QByteArray save() {
        QByteArray bytes;
        EXPECT_TRUE(api->getJ5VEditorFileData(bytes));
        return bytes;
    }

    // Distinct content: every model's values, in voice and in multi mode, names of every
    // length in the user banks, favourites.
    void makeDistinctContent() {
        std::mt19937 random(kSeed);
        CMA_vst_rack_qx::CoreModel& models = *assistant().modelAssistant()->getCoreModel();
        const auto scrambleAll = [&] {
            scrambleRoot(*models.multi(), random);
            scrambleRoot(*models.arpeggio(), random);
            for (unsigned int part = 0; part < 16; ++part)
                scrambleRoot(*models.voice(part), random);
            scrambleRoot(*models.system(), random);
            scrambleRoot(*models.additional(), random);
        };
        scrambleAll();
        setEditorValue(kEditorState, kMode, 0);
        scrambleAll();
        setEditorValue(kEditorState, kMode, 5);
        int index = 0;
        for (const VoiceNumberRange& bank :
             {VoiceRange_Bank1, VoiceRange_Bank2, VoiceRange_Bank3, VoiceRange_Drum})
            for (unsigned int number = bank.first; number <= bank.last; ++number, ++index) {
                std::string name = "256:256:";
                for (int i = 0; i < index % 24; ++i)
                    name += static_cast<char>('A' + (index + i) % 26);
                assistant().work()->setContentName(ContType_Voice, number, name.c_str(), true);
            }
        // A mixing voice stored into a part: the document lists it beside the user voices.
        EXPECT_EQ(api->MAPI_storeMixVoice(kMixingPart, VoiceBank::kMV, kMixingPart), S_OK);
        std::vector<char> favorites(
            assistant().work()->getSizes()[ContSrv_vst_rack_qx::SizeIndex_PresetVoices]);
        for (std::size_t i = 0; i < favorites.size(); ++i)
            favorites[i] = static_cast<char>(random() % 2);
        api->setFavoriteData(favorites);
    }

    // The regions of a file: header, directory, the voice entries, the editor's entries, the
    // names, the chunks' and items' own fields, each model chunk (each part voice apart), the
    // editor data, the favourites, the voices.
    static std::vector<Region> regionsOf(const QByteArray& file) {
        const ProjectLayout layout(file);
        std::vector<Region> regions;
        regions.push_back({"header", {{0, 64}}});
        regions.push_back({"directory", {{64, layout.directoryEnd()}}});
        Region voiceEntries{"voice entries", {}}, editorEntries{"editor entries", {}};
        Region names{"names", {}}, chunkFields{"chunk and item fields", {}};
        for (const auto& [type, info] : layout.types()) {
            chunkFields.spans.push_back({info.entryChunkOffset, info.entryChunkOffset + 12});
            chunkFields.spans.push_back({info.dataChunkOffset, info.dataChunkOffset + 12});
            Region& fields = type == ContType_Voice ? voiceEntries : editorEntries;
            for (std::size_t i = 0; i < info.entries.size(); ++i) {
                const qsizetype record = layout.recordOffset(type, i);
                const auto& entry = info.entries[i];
                // A voice's owner is the user who saves it: those bytes are the saver's, not
                // the file's (a test of its own shows a document of another user loading).
                if (type == ContType_Voice) {
                    fields.spans.push_back({record, record + 8});
                    fields.spans.push_back({record + 12, record + 8 + 21});
                } else {
                    fields.spans.push_back({record, record + 8 + 21});
                }
                const qsizetype nameAt = record + 8 + 21;
                const qsizetype namesEnd = nameAt + static_cast<qsizetype>(entry.name.size()) + 1 +
                                           static_cast<qsizetype>(entry.dataFileName.size()) + 1;
                names.spans.push_back({nameAt, namesEnd});
                chunkFields.spans.push_back({entry.dataOffset, entry.dataOffset + 8});
                const qsizetype data = static_cast<qsizetype>(entry.dataOffset) + 8;
                if (entry.dataSize == 0)
                    continue;
                std::string name = codeOf(type) + " items";
                if (type == ContType_VoiceModel)
                    name = "part voice " + std::to_string(entry.contentNumber);
                bool found = false;
                for (Region& region : regions)
                    if (region.name == name) {
                        region.spans.push_back({data, data + entry.dataSize});
                        found = true;
                    }
                if (!found)
                    regions.push_back({name, {{data, data + entry.dataSize}}});
            }
        }
        regions.push_back(voiceEntries);
        regions.push_back(editorEntries);
        regions.push_back(names);
        regions.push_back(chunkFields);
        return regions;
    }

    // The structural changes: each count and size field off by one and beyond, chunks cut,
    // removed, doubled, moved and added, entries removed, doubled and moved, bytes appended.
    static std::vector<std::pair<std::string, QByteArray>>
    structuralChanges(const QByteArray& file) {
        std::vector<std::pair<std::string, QByteArray>> out;
        const ProjectLayout layout(file);
        const auto setField = [&](const std::string& name, qsizetype at) {
            const std::uint32_t value = u32(file, at);
            for (std::int64_t delta : {1, -1, 0x10000})
                out.push_back({name + " " + std::to_string(delta),
                               withU32(file, at, static_cast<std::uint32_t>(value + delta))});
        };
        setField("directory size", 32);
        for (const auto& [type, info] : layout.types()) {
            const std::string code = codeOf(type);
            setField(code + " entry chunk size", info.entryChunkOffset + 4);
            setField(code + " entry count", info.entryChunkOffset + 8);
            setField(code + " data chunk size", info.dataChunkOffset + 4);
            setField(code + " data count", info.dataChunkOffset + 8);
            if (info.entries.empty())
                continue;
            const std::size_t last = info.entries.size() - 1;
            for (std::size_t i : {last}) {
                const std::string which = code + " last";
                const qsizetype record = layout.recordOffset(type, i);
                setField(which + " record size", record + 4);
                setField(which + " data size", record + 12);
                setField(which + " data offset", record + 20);
                setField(which + " item size", info.entries[i].dataOffset + 4);
            }
            out.push_back({code + " entry chunk cut", file.left(info.entryChunkOffset + 20)});
            out.push_back({code + " data chunk cut", file.left(info.dataChunkOffset + 20)});
        }
        const ProjectImage whole = ProjectImage::of(file);
        for (const auto& [type, entries] : whole.types) {
            const std::string code = codeOf(type);
            ProjectImage without = whole;
            without.types.erase(type);
            out.push_back({code + " removed", without.bytes()});
            if (entries.empty())
                continue;
            ProjectImage fewer = whole;
            fewer.types[type].pop_back();
            out.push_back({code + " last entry removed", fewer.bytes()});
            ProjectImage half = whole;
            half.types[type].resize(entries.size() / 2);
            out.push_back({code + " half of its entries", half.bytes()});
            ProjectImage twice = whole;
            twice.types[type].push_back(entries.back());
            out.push_back({code + " last entry twice", twice.bytes()});
            if (entries.size() > 1) {
                ProjectImage moved = whole;
                std::swap(moved.types[type].front(), moved.types[type].back());
                out.push_back({code + " first and last entry swapped", moved.bytes()});
            }
            ProjectImage longer = whole;
            longer.types[type].back().item += '\0';
            ++longer.types[type].back().record.dataSize;
            out.push_back({code + " last item a byte longer", longer.bytes()});
            ProjectImage shorter = whole;
            if (!entries.back().item.isEmpty()) {
                shorter.types[type].back().item.chop(1);
                --shorter.types[type].back().record.dataSize;
                out.push_back({code + " last item a byte shorter", shorter.bytes()});
            }
        }
        ProjectImage moved = whole;
        for (const auto& type : whole.types)
            moved.order.insert(moved.order.begin(), type.first);
        out.push_back({"chunks in reverse order", moved.bytes()});
        ProjectImage added = whole;
        added.foreignId = "PFM";
        out.push_back({"a chunk of performances added", added.bytes()});
        ProjectImage empty;
        out.push_back({"a container with no chunk", empty.bytes()});
        ProjectImage onlyMulti;
        onlyMulti.types[ContType_MultiModel] = whole.types.at(ContType_MultiModel);
        out.push_back({"only the multi", onlyMulti.bytes()});
        ProjectImage onlyModels = whole;
        onlyModels.types.erase(ContType_Voice);
        onlyModels.types.erase(ContType_FavoriteData);
        onlyModels.types.erase(ContType_EditorData);
        out.push_back({"only the models", onlyModels.bytes()});
        ProjectImage eightParts = whole;
        eightParts.types[ContType_VoiceModel].resize(8);
        out.push_back({"8 of 16 part voices", eightParts.bytes()});
        for (const auto& [name, tail] :
             {std::pair<std::string, QByteArray>{"16 zeros appended", QByteArray(16, '\0')},
              {"text appended", QByteArray("trailing text\n")},
              {"a data item appended", QByteArray("Data\0\0\0\4abcd", 12)},
              {"a megabyte appended", QByteArray(1 << 20, '\x55')}})
            out.push_back({name, file + tail});
        return out;
    }

    // Damage as disks, copies and other programs do it, and whole items of one kind exchanged,
    // which leaves a document the editor could have written.
    static std::vector<std::pair<std::string, QByteArray>> damagedCopies(const QByteArray& file,
                                                                         const QByteArray& other) {
        std::vector<std::pair<std::string, QByteArray>> out = toolDamage(file, other);
        // Whole items exchanged: each kind's first and last item, and the voice mode's and the
        // multi mode's images of one model.
        const ProjectImage whole = ProjectImage::of(file);
        const auto exchange = [](ProjectImage::Entry& a, ProjectImage::Entry& b) {
            std::swap(a.item, b.item);
            std::swap(a.record.dataSize, b.record.dataSize);
        };
        for (const auto& [type, entries] : whole.types) {
            if (entries.size() < 2)
                continue;
            ProjectImage exchanged = whole;
            exchange(exchanged.types[type].front(), exchanged.types[type].back());
            out.push_back({codeOf(type) + " first and last items exchanged", exchanged.bytes()});
        }
        for (auto [a, b] : {std::pair{ContType_MultiModel, ContType_VoiceModeMultiModel},
                            {ContType_ArpeggioModel, ContType_VoiceModeArpeggioModel},
                            {ContType_VoiceModel, ContType_VoiceModeVoiceModel}}) {
            if (!whole.types.contains(a) || !whole.types.contains(b) || whole.types.at(a).empty() ||
                whole.types.at(b).empty())
                continue;
            ProjectImage exchanged = whole;
            exchange(exchanged.types[a].front(), exchanged.types[b].front());
            out.push_back(
                {codeOf(a) + " and " + codeOf(b) + " items exchanged", exchanged.bytes()});
        }
        return out;
    }

    static std::uint32_t u32(const QByteArray& bytes, qsizetype at) {
        std::uint32_t value = 0;
        for (qsizetype i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
        return value;
    }
    static QByteArray withU32(QByteArray bytes, qsizetype at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
        return bytes;
    }

    // The oracle: refused with the open document as it was, or loaded and saved again byte for
    // byte as it came; the check File > Open runs first says the same as the load.
    void judge(const QByteArray& changed, QByteArray& open, Tally& tally, bool withCheck,
               const std::string& what) {
        ++tally.changes;
        QByteArray input = changed;
        const bool loaded = api->setJ5VEditorFileData(input);
        if (withCheck &&
            api->checkJ5VEditorFileData(changed, J5VFile::KoralRackQxEditor) != loaded) {
            ++tally.checkDisagrees;
            report(what, "the check and the load disagree");
        }
        const QByteArray after = save();
        if (!loaded) {
            ++tally.refused;
            if (after != open) {
                ++tally.refusedButChanged;
                report(what, "refused, and the open document changed");
                open = after;
            }
            return;
        }
        if (after == changed) {
            ++tally.loadedExact;
        } else {
            ++tally.loadedButDiffers;
            const qsizetype at = firstDifference(after, changed);
            report(what, "loaded, and saved again it differs at " + std::to_string(at) + " (" +
                             regionAt(regionsOf(changed), at) + "): " + byteText(changed, at) +
                             " became " + byteText(after, at));
        }
        open = after;
    }

    static qsizetype firstDifference(const QByteArray& a, const QByteArray& b) {
        const qsizetype n = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < n; ++i)
            if (a[i] != b[i])
                return i;
        return n;
    }

    void report(const std::string& what, const std::string& how) {
        if (++reported <= 40)
            ADD_FAILURE() << what << ": " << how;
    }

    static std::string byteText(const QByteArray& bytes, qsizetype at) {
        return at < bytes.size() ? std::to_string(static_cast<unsigned char>(bytes[at]))
                                 : std::string("nothing");
    }

    static std::string regionAt(const std::vector<Region>& regions, qsizetype at) {
        for (const Region& region : regions)
            for (auto [b, e] : region.spans)
                if (at >= b && at < e)
                    return region.name + " +" + std::to_string(at - b);
        return "beyond the regions";
    }

    int reported = 0;
    std::vector<Region> regions;
};

} // namespace

TEST_F(DocumentSweepTest, AFreshEditorsDocumentComesBackByteForByte) {
    const QByteArray fresh = save();
    QByteArray open = fresh;
    Tally tally;
    judge(fresh, open, tally, true, "a fresh editor's document");
    EXPECT_EQ(tally.loadedExact, 1);
    // Again over an editor that holds other content, so that every image is judged and stored.
    makeDistinctContent();
    open = save();
    judge(fresh, open, tally, true, "a fresh editor's document over other content");
    EXPECT_EQ(tally.loadedExact, 2);
}

// The sweep runs in groups of regions, each a test of its own that ends well within a test's
// deadline under the sanitizers and runs beside the others: the container's own bytes, the model
// chunks five at a time, the part-voice images four at a time, and the structural changes.
constexpr int kContainerGroup = 0;
constexpr int kFirstModelGroup = 1;
constexpr int kModelsPerGroup = 5;
constexpr int kFirstPartVoiceGroup = 4;
constexpr int kPartVoicesPerGroup = 4;
constexpr int kStructureGroup = 8;

const char* const kModelChunks[] = {"AIM", "AMM", "ARM", "ARV", "ASM", "EBM", "EDT", "FDT",
                                    "MAM", "MLM", "MLV", "MTM", "SYM", "VCE", "VCV"};

static int groupOf(const std::string& region) {
    const std::string partVoice = "part voice ";
    if (region.rfind(partVoice, 0) == 0)
        return kFirstPartVoiceGroup +
               std::stoi(region.substr(partVoice.size())) / kPartVoicesPerGroup;
    for (int i = 0; i < static_cast<int>(std::size(kModelChunks)); ++i)
        if (region == std::string(kModelChunks[i]) + " items")
            return kFirstModelGroup + i / kModelsPerGroup;
    return kContainerGroup;
}

class DocumentSweepGroup : public DocumentSweepTest, public ::testing::WithParamInterface<int> {};

TEST_P(DocumentSweepGroup, EveryChangeIsRefusedWithNothingChangedOrLoadsExactly) {
    run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Regions, DocumentSweepGroup,
                         ::testing::Range(kContainerGroup, kStructureGroup + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             switch (info.param) {
                             case kContainerGroup:
                                 return std::string("Container");
                             case kStructureGroup:
                                 return std::string("Structure");
                             default:
                                 return info.param < kFirstPartVoiceGroup
                                            ? "ModelChunks" + std::to_string(info.param)
                                            : "PartVoices" +
                                                  std::to_string(info.param - kFirstPartVoiceGroup);
                             }
                         });

void DocumentSweepTest::run(int group) {
    const QByteArray fresh = save();
    makeDistinctContent();
    const QByteArray written = save();
    QByteArray open = written;
    {
        // Into an editor that holds other content (a fresh editor's), so that every image is
        // judged and stored.
        Tally tally;
        judge(fresh, open, tally, true, "a fresh editor's document");
        judge(written, open, tally, true, "the document over a fresh editor's");
        ASSERT_EQ(tally.loadedExact, 2) << "the document as written does not load as written";
    }
    const QByteArray& base = written;
    ASSERT_EQ(ProjectImage::of(base).bytes(), base) << "the test's container writer differs";
    const ProjectLayout layout(base);
    const auto& voices = layout.entries(ContType_Voice);
    ASSERT_TRUE(std::any_of(voices.begin(), voices.end(), [](const auto& entry) {
        return isMixingVoiceOfTheMixingPart(entry.contentNumber);
    })) << "the document holds no stored mixing voice";

    // One seed for every part, each part its own course of it.
    std::mt19937 random(kSeed + static_cast<unsigned int>(group));
    regions = regionsOf(base);
    std::map<std::string, Tally> tallies;
    if (group == kStructureGroup) {
        Tally& structural = tallies["structure"];
        for (const auto& [what, changed] : structuralChanges(base))
            judge(changed, open, structural, true, what);
        EXPECT_GE(structural.changes, 300);
        Tally& damaged = tallies["tool damage"];
        for (const auto& [what, changed] : damagedCopies(base, fresh))
            judge(changed, open, damaged, true, what);
    }
    for (const Region& region : regions) {
        const bool mine = group != kStructureGroup && groupOf(region.name) == group;
        if (!mine)
            continue;
        ASSERT_GT(region.size(), 0) << region.name;
        Tally& tally = tallies[region.name];
        for (int i = 0; i < kPerRegion; ++i) {
            const qsizetype at = region.at(static_cast<qsizetype>(random() % region.size()));
            QByteArray changed = base;
            changed[at] = static_cast<char>(changed[at] ^ (1 + random() % 255));
            judge(changed, open, tally, false, region.name + " byte " + std::to_string(at));
        }
    }

    int failures = 0;
    std::cout << "region: changes refused loaded-exact refused-but-changed loaded-but-differs "
                 "check-disagrees\n";
    for (const auto& [name, t] : tallies) {
        std::cout << name << ": " << t.changes << ' ' << t.refused << ' ' << t.loadedExact << ' '
                  << t.refusedButChanged << ' ' << t.loadedButDiffers << ' ' << t.checkDisagrees
                  << '\n';
        failures += t.failures();
    }
    EXPECT_FALSE(tallies.empty());
    EXPECT_EQ(failures, 0);
}

// The voice a document keeps for voice mode, saved in multi mode, goes into the live voice as it
// is once voice mode comes: every element slot of it, those its voice type leaves unused
// included, must hold what a voice keeps. Bytes of the unused slots are changed one at a time;
// each change is refused with the open document as it was, or loads exactly and, taken into
// voice mode, the voice holds every byte of the image as the document has it.
TEST_F(DocumentSweepTest, TheOtherModesSavedVoiceIsKeptInEveryElementSlot) {
    makeDistinctContent();
    const QByteArray written = save();
    const ProjectLayout layout(written);
    const auto& entries = layout.entries(ContType_VoiceModeVoiceModel);
    ASSERT_EQ(entries.size(), 1u);
    const qsizetype image = static_cast<qsizetype>(entries[0].dataOffset) + 8;
    const auto size = static_cast<qsizetype>(entries[0].dataSize);

    // Where the unused slots lie in the image, as a voice of the image's own type uses them.
    std::unique_ptr<CMA_vst_rack_qx::TemporaryCoreModel> scratch(
        assistant().modelAssistant()->getJobTools()->createTemporaryModel());
    CMA_vst_rack_qx::VoiceParameterModel& voice = *scratch->voice(0);
    ASSERT_EQ(static_cast<qsizetype>(voice.getMemorySize(ModelPartIndex_All)), size);
    voice.setMemoryImage(written.constData() + image, static_cast<unsigned int>(size), false,
                         ModelPartIndex_All);
    const auto* root = static_cast<const unsigned char*>(voice.getMemory(ModelPartIndex_All));
    Region unused{"unused element slots", {}};
    for (unsigned int e = voice.usedElementSum(voice.currentVoiceType()); e < voice.getElementSum();
         ++e) {
        const auto* at =
            static_cast<const unsigned char*>(voice.element(e)->getMemory(ModelPartIndex_All));
        unused.spans.push_back(
            {image + (at - root),
             image + (at - root) + voice.element(e)->getMemorySize(ModelPartIndex_All)});
    }
    ASSERT_GT(unused.size(), 0) << "the saved voice uses every slot";

    std::mt19937 random(kSeed);
    QByteArray open = written;
    Tally tally;
    int takenOtherwise = 0;
    for (int i = 0; i < 2 * kPerRegion; ++i) {
        const qsizetype at = unused.at(static_cast<qsizetype>(random() % unused.size()));
        QByteArray changed = written;
        changed[at] = static_cast<char>(changed[at] ^ (1 + random() % 255));
        const int exact = tally.loadedExact;
        judge(changed, open, tally, true, "unused slot byte " + std::to_string(at));
        if (tally.loadedExact == exact)
            continue;
        setEditorValue(kEditorState, kMode, 0);
        QByteArray live(size, '\0');
        assistant().modelAssistant()->getCoreModel()->voice(0)->serialize(
            reinterpret_cast<unsigned char*>(live.data()), ModelPartIndex_All);
        if (live != changed.mid(image, size) && ++takenOtherwise <= 10)
            ADD_FAILURE() << "image byte " << at - image
                          << " loaded, and voice mode holds another voice";
        setEditorValue(kEditorState, kMode, 5);
        open = save();
    }
    std::cout << "unused slots: " << tally.changes << " changes, " << tally.refused << " refused, "
              << tally.loadedExact << " loaded exactly, " << takenOtherwise
              << " taken otherwise into voice mode\n";
    EXPECT_EQ(tally.failures(), 0);
    EXPECT_EQ(takenOtherwise, 0);
}

// The favourites are what the content service writes: a flag for each preset voice, or no file
// at all. Any other length is refused with the open document as it was; the two the editor
// writes load and come back byte for byte.
TEST_F(DocumentSweepTest, TheFavouritesHoldAFlagForEveryPresetVoiceOrNone) {
    const unsigned int presets =
        assistant().work()->getSizes()[ContSrv_vst_rack_qx::SizeIndex_PresetVoices];
    ASSERT_GT(presets, 1u);
    makeDistinctContent();
    const QByteArray written = save();
    const ProjectImage whole = ProjectImage::of(written);
    ASSERT_EQ(whole.types.at(ContType_FavoriteData).at(0).item.size(),
              static_cast<qsizetype>(presets));
    QByteArray open = written;
    Tally refused;
    Tally loaded;
    for (const unsigned int length : {0u, 1u, presets - 1, presets, presets + 1, 2 * presets}) {
        ProjectImage changed = whole;
        ProjectImage::Entry& favorites = changed.types[ContType_FavoriteData].at(0);
        favorites.item = whole.types.at(ContType_FavoriteData)
                             .at(0)
                             .item.leftJustified(static_cast<qsizetype>(length), '\1', true);
        favorites.record.dataSize = length;
        const bool asWritten = length == 0 || length == presets;
        judge(changed.bytes(), open, asWritten ? loaded : refused, true,
              "favourites of " + std::to_string(length) + " bytes");
    }
    EXPECT_EQ(refused.refused, 4);
    EXPECT_EQ(loaded.loadedExact, 2);
    EXPECT_EQ(refused.failures() + loaded.failures(), 0);
}

// A document this editor wrote while its wah templates started the resonance offset and the
// output at 0, below the ranges the wah editor's controls show (40 to 88, 24 to 84): made from a
// document of today by putting those values back into its bytes. The instrument holds every
// value of those parameters' tables, so the document loads as it was written, nothing brought
// into another range, and the part's wah holds the values.
TEST_F(DocumentSweepTest, AnOlderDocumentsWahTemplateValuesLoadAsWritten) {
    using CMA_vst_rack_qx::insertionParameterSpecTable;
    using CMA_vst_rack_qx::insertionTypeTable;
    constexpr unsigned int kMsb = 0, kLsb = 1, kSelection = 5, kResonance = 3, kOutput = 7;
    unsigned int type = 0;
    while (std::strcmp(insertionParameterSpecTable[type].name, "ZLM Touch Wah") != 0)
        ++type;
    CMA_vst_rack_qx::VoiceParameterModel& voice =
        *assistant().modelAssistant()->getCoreModel()->voice(0);
    auto& wah = voice.insertion.blocks[0].getParam16();
    wah.set(insertionTypeTable[type][0], kMsb, false);
    wah.set(insertionTypeTable[type][1], kLsb, false);
    const QByteArray current = save();
    const ProjectLayout layout(current);
    const auto& parts = layout.entries(ContType_VoiceModel);
    ASSERT_FALSE(parts.empty());
    const qsizetype values =
        static_cast<qsizetype>(parts[0].dataOffset) + 8 +
        (static_cast<const unsigned char*>(wah.image()) -
         static_cast<const unsigned char*>(voice.getMemory(ModelPartIndex_All)));
    QByteArray older = current;
    for (unsigned int index : {kResonance, kOutput}) {
        const qsizetype at = values + 2 * (kSelection + index);
        ASSERT_EQ(older.mid(at, 2), QByteArray("\x40\0", 2)) << "not the template's start";
        older[at] = 0;
    }

    // Into an editor that holds other values there.
    wah.set(70, kSelection + kResonance, false);
    QByteArray open = save();
    Tally tally;
    EXPECT_TRUE(api->checkJ5VEditorFileData(older, J5VFile::KoralRackQxEditor));
    judge(older, open, tally, true, "an older document's wah");
    EXPECT_EQ(tally.loadedExact, 1);
    for (unsigned int index : {kResonance, kOutput}) {
        unsigned short held = 1;
        std::memcpy(&held,
                    static_cast<const unsigned char*>(wah.image()) + 2 * (kSelection + index),
                    sizeof held);
        EXPECT_EQ(held, 0) << "parameter " << index;
    }
}

// The instrument editor's document (".H4E"): the voices, the multi, arpeggio, voice and
// micro-tuning images of both modes (its voice images without the last 8 bytes of ours) and the
// editor data, made here from a document of this editor. Changed a byte at a time in each of its
// parts, each change is refused with the open document as it was, or loads whole: every image
// and voice the editor then saves is the file's, byte for byte (the voices' last 8 bytes as the
// load fills them).
TEST_F(DocumentSweepTest, TheInstrumentEditorsDocumentLoadsWholeOrIsRefused) {
    makeDistinctContent();
    const ProjectImage ours = ProjectImage::of(save());
    ProjectImage other;
    const QByteArray filled(KoralQXVoiceModelAddData, sizeof KoralQXVoiceModelAddData);
    for (_ContType type :
         {ContType_Voice, ContType_MultiModel, ContType_ArpeggioModel, ContType_VoiceModel,
          ContType_VoiceModeMultiModel, ContType_VoiceModeArpeggioModel,
          ContType_VoiceModeVoiceModel, ContType_MicroTuningModel, ContType_EditorData}) {
        other.types[type] = ours.types.at(type);
        if (type == ContType_VoiceModel || type == ContType_VoiceModeVoiceModel)
            for (ProjectImage::Entry& entry : other.types[type]) {
                entry.item.chop(filled.size());
                entry.record.dataSize -= static_cast<std::uint32_t>(filled.size());
            }
    }
    const QByteArray file = other.bytes();
    // What the editor holds of such a file once it loaded it whole.
    const auto holdsWhole = [&](const QByteArray& loaded) {
        const ProjectImage now = ProjectImage::of(save());
        const ProjectImage was = ProjectImage::of(loaded);
        for (const auto& [type, entries] : was.types) {
            // The instrument editor's editor data says only whether it was saved in voice mode.
            if (type == ContType_EditorData) {
                const auto& mode = now.types.at(type).at(0).item;
                if (entries.at(0).item.size() != 1 || mode.size() != 1 ||
                    (mode[0] != 0) != (entries.at(0).item[0] != 0))
                    return false;
                continue;
            }
            const auto held = now.types.find(type);
            if (held == now.types.end() || held->second.size() != entries.size())
                return false;
            const bool voice = type == ContType_VoiceModel || type == ContType_VoiceModeVoiceModel;
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (held->second[i].item != entries[i].item + (voice ? filled : QByteArray()) ||
                    held->second[i].record.contentNumber != entries[i].record.contentNumber)
                    return false;
        }
        return true;
    };
    const auto load = [&](const QByteArray& bytes) {
        QByteArray copy = bytes;
        return api->setOtherJ5VEditorFileData(copy, J5VFile::KoralQxEditor);
    };
    ASSERT_TRUE(load(file));
    ASSERT_TRUE(holdsWhole(file)) << "the file as made does not load whole";

    const ProjectLayout layout(file);
    std::vector<Region> parts;
    for (const auto& [type, info] : layout.types()) {
        Region region{codeOf(type) + " items", {}};
        for (const auto& entry : info.entries)
            region.spans.push_back({static_cast<qsizetype>(entry.dataOffset) + 8,
                                    static_cast<qsizetype>(entry.dataOffset) + 8 +
                                        static_cast<qsizetype>(entry.dataSize)});
        parts.push_back(region);
    }
    std::mt19937 random(kSeed);
    QByteArray open = save();
    std::map<std::string, Tally> tallies;
    for (const Region& region : parts) {
        Tally& tally = tallies[region.name];
        for (int i = 0; i < kPerRegion / 2; ++i) {
            const qsizetype at = region.at(static_cast<qsizetype>(random() % region.size()));
            QByteArray changed = file;
            changed[at] = static_cast<char>(changed[at] ^ (1 + random() % 255));
            ++tally.changes;
            const bool checked = api->checkJ5VEditorFileData(changed, J5VFile::KoralQxEditor);
            const bool loaded = load(changed);
            if (checked != loaded)
                ++tally.checkDisagrees;
            if (!loaded) {
                ++tally.refused;
                if (save() != open)
                    ++tally.refusedButChanged;
            } else if (holdsWhole(changed)) {
                ++tally.loadedExact;
            } else {
                ++tally.loadedButDiffers;
                report(region.name + " byte " + std::to_string(at), "loaded, not whole");
            }
            open = save();
        }
    }
    int failures = 0;
    for (const auto& [name, t] : tallies) {
        std::cout << name << ": " << t.changes << " changes, " << t.refused << " refused, "
                  << t.loadedExact << " loaded whole, " << t.loadedButDiffers
                  << " loaded otherwise, " << t.refusedButChanged << " refused but changed, "
                  << t.checkDisagrees << " check disagrees\n";
        failures += t.failures();
    }
    EXPECT_EQ(failures, 0);
}

// The multi and the arpeggio a document keeps for voice mode, saved in multi mode, go into the
// live models as they are once voice mode comes: each byte change of them is refused with the
// open document as it was, or loads exactly and, taken into voice mode, the models hold every
// byte of the images as the document has them.
TEST_F(DocumentSweepTest, TheOtherModesSavedMultiAndArpeggioAreTakenAsTheyAre) {
    makeDistinctContent();
    const QByteArray written = save();
    const ProjectLayout layout(written);
    CMA_vst_rack_qx::CoreModel& models = *assistant().modelAssistant()->getCoreModel();
    struct Saved {
        _ContType type;
        ModelPart* live;
    };
    std::mt19937 random(kSeed);
    QByteArray open = written;
    for (const Saved& saved : {Saved{ContType_VoiceModeMultiModel, models.multi()},
                               Saved{ContType_VoiceModeArpeggioModel, models.arpeggio()}}) {
        const auto& entries = layout.entries(saved.type);
        ASSERT_EQ(entries.size(), 1u);
        const qsizetype image = static_cast<qsizetype>(entries[0].dataOffset) + 8;
        const auto size = static_cast<qsizetype>(entries[0].dataSize);
        Tally tally;
        int takenOtherwise = 0;
        for (int i = 0; i < kPerRegion; ++i) {
            const qsizetype at = image + static_cast<qsizetype>(random() % size);
            QByteArray changed = written;
            changed[at] = static_cast<char>(changed[at] ^ (1 + random() % 255));
            const int exact = tally.loadedExact;
            judge(changed, open, tally, true, codeOf(saved.type) + " byte " + std::to_string(at));
            if (tally.loadedExact == exact)
                continue;
            setEditorValue(kEditorState, kMode, 0);
            QByteArray live(size, '\0');
            saved.live->serialize(reinterpret_cast<unsigned char*>(live.data()),
                                  ModelPartIndex_All);
            if (live != changed.mid(image, size) && ++takenOtherwise <= 10)
                ADD_FAILURE() << codeOf(saved.type) << " image byte " << at - image
                              << " loaded, and voice mode holds another image";
            setEditorValue(kEditorState, kMode, 5);
            open = save();
        }
        std::cout << codeOf(saved.type) << ": " << tally.changes << " changes, " << tally.refused
                  << " refused, " << tally.loadedExact << " loaded exactly, " << takenOtherwise
                  << " taken otherwise into voice mode\n";
        EXPECT_EQ(tally.failures(), 0);
        EXPECT_EQ(takenOtherwise, 0);
    }
}

namespace {

// Where the texts of a model part lie in its root's image, and how long each field is.
void textFieldsOf(ModelPart& root, ModelPart& part,
                  std::vector<std::pair<qsizetype, qsizetype>>& out) {
    if (part.getClass() == ModelSrv_vst_rack_qx::ModelClass_Part) {
        if (dynamic_cast<ModelSrv_vst_rack_qx::ModelUpdateManager<ModelPart, char*>*>(&part))
            out.push_back(
                {static_cast<const char*>(part.image()) - static_cast<const char*>(root.image()),
                 part.getMemorySize(ModelPartIndex_All)});
        return;
    }
    std::vector<unsigned int> ids;
    part.getChildIds(ids);
    for (unsigned int id : ids)
        if (ModelPart* child = part.getChildPart(id))
            textFieldsOf(root, *child, out);
}

} // namespace

// Damage a byte at a time does not reach: whole fields at their largest value, two bytes of one
// value at once, the directory pointing into another chunk, the file cut at each chunk and item,
// disk sectors zeroed across the file, and names that fill their field to its last byte with no
// end. Each is refused with the open document as it was, or loads and comes back byte for byte.
// The cases are judged in three shares (every third case), each a test of its own.
constexpr int kFurtherDamageShares = 3;
class DocumentFurtherDamage : public DocumentSweepTest,
                              public ::testing::WithParamInterface<int> {};

TEST_P(DocumentFurtherDamage, WholeFieldsSectorsCutsAndUnendedNamesAreRefusedOrLoadExactly) {
    makeDistinctContent();
    const QByteArray written = save();
    const ProjectLayout layout(written);
    regions = regionsOf(written);
    std::vector<std::pair<std::string, QByteArray>> cases;
    const auto with = [&](qsizetype at, const QByteArray& bytes) {
        QByteArray changed = written;
        changed.replace(at, bytes.size(), bytes);
        return changed;
    };
    const QByteArray largest(4, '\xFF');
    cases.push_back({"directory size at its largest", with(32, largest)});
    for (const auto& [type, info] : layout.types()) {
        const std::string code = codeOf(type);
        for (auto [name, at] :
             {std::pair<const char*, qsizetype>{"entry chunk size", info.entryChunkOffset + 4},
              {"entry count", info.entryChunkOffset + 8},
              {"data chunk size", info.dataChunkOffset + 4},
              {"data count", info.dataChunkOffset + 8}})
            cases.push_back({code + " " + name + " at its largest", with(at, largest)});
        if (info.entries.empty())
            continue;
        const qsizetype record = layout.lastRecordOffset(type);
        for (auto [name, at] : {std::pair<const char*, qsizetype>{"record size", record + 4},
                                {"data size", record + 12},
                                {"data offset", record + 20},
                                {"content number", record + 24},
                                {"item size", info.entries.back().dataOffset + 4}})
            cases.push_back({code + " last " + name + " at its largest", with(at, largest)});
        // The file cut where each chunk and each item starts, and behind each item's header.
        cases.push_back({code + " cut at its entry chunk", written.left(info.entryChunkOffset)});
        cases.push_back({code + " cut at its data chunk", written.left(info.dataChunkOffset)});
        for (std::size_t i = 0; i < info.entries.size();
             i += type == ContType_Voice ? info.entries.size() / 3 : 1) {
            const qsizetype item = info.entries[i].dataOffset;
            cases.push_back({code + " cut at item " + std::to_string(i), written.left(item)});
            cases.push_back({code + " cut behind item " + std::to_string(i) + "'s header",
                             written.left(item + 8)});
        }
    }
    // Each directory record pointing at the next record's chunk, and into it.
    for (qsizetype at = 64; at < layout.directoryEnd(); at += 8) {
        const qsizetype next = at + 8 < layout.directoryEnd() ? at + 8 : 64;
        const std::uint32_t other = u32(written, next + 4);
        for (std::uint32_t into : {0u, 12u})
            cases.push_back({"directory record at " + std::to_string(at) + " pointing " +
                                 std::to_string(into) + " bytes into another chunk",
                             withU32(written, at + 4, other + into)});
    }
    // 64 disk sectors zeroed, spread over the file.
    const qsizetype sectors = written.size() / 512;
    for (qsizetype s = 0; s < 64; ++s) {
        const qsizetype at = s * sectors / 64 * 512;
        cases.push_back(
            {"sector at " + std::to_string(at) + " zeroed", with(at, QByteArray(512, '\0'))});
    }
    // Two bytes of one value at once (a 16-bit value of an image, half of a 32-bit field): ten in
    // each region, at an even place of an item, and once both set to their largest.
    std::mt19937 random(kSeed);
    for (const Region& region : regions) {
        for (int i = 0; i < 10; ++i) {
            const auto& [begin, end] = region.spans[random() % region.spans.size()];
            if (end - begin < 2)
                continue;
            const qsizetype at = begin + static_cast<qsizetype>(random() % ((end - begin) / 2)) * 2;
            QByteArray pair(2, '\0');
            pair[0] = static_cast<char>(i == 0 ? 0xFF : random());
            pair[1] = static_cast<char>(i == 0 ? 0xFF : random());
            cases.push_back({region.name + " bytes " + std::to_string(at) + "-" +
                                 std::to_string(at + 1) + " set together",
                             with(at, pair)});
        }
    }
    // Every name of every model image filled to its field's last byte, with no end.
    CMA_vst_rack_qx::CoreModel& models = *assistant().modelAssistant()->getCoreModel();
    for (const auto& [type, info] : layout.types()) {
        const EditorProjectChunks::Chunk* chunk = EditorProjectChunks::find(type);
        if (chunk == nullptr || EditorProjectChunks::isByteChunk(type))
            continue;
        for (const auto& entry : info.entries) {
            ModelPart* part = EditorProjectChunks::livePart(&models, *chunk, entry.contentNumber);
            if (part == nullptr)
                continue;
            std::vector<std::pair<qsizetype, qsizetype>> texts;
            textFieldsOf(*part, *part, texts);
            for (const auto& [offset, size] : texts)
                cases.push_back({codeOf(type) + " " + std::to_string(entry.contentNumber) +
                                     " name at " + std::to_string(offset) + " with no end",
                                 with(static_cast<qsizetype>(entry.dataOffset) + 8 + offset,
                                      QByteArray(size, 'N'))});
        }
    }
    // A user voice's own name likewise: its common record comes first in its item.
    CMA_vst_rack_qx::VoiceParameterModel& voice = *models.voice(0);
    const auto& voices = layout.entries(ContType_Voice);
    ASSERT_FALSE(voices.empty());
    const qsizetype voiceName = static_cast<qsizetype>(voices[voices.size() / 2].dataOffset) + 8 +
                                4 +
                                (static_cast<const char*>(voice.common.name.image()) -
                                 static_cast<const char*>(voice.common.image()));
    cases.push_back(
        {"a user voice's name with no end",
         with(voiceName, QByteArray(voice.common.name.getMemorySize(ModelPartIndex_All), 'N'))});

    QByteArray open = written;
    Tally tally;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < cases.size();
         i += kFurtherDamageShares)
        judge(cases[i].second, open, tally, true, cases[i].first);
    std::cout << "further damage, share " << GetParam() + 1 << " of " << kFurtherDamageShares
              << ": " << tally.changes << " changes, " << tally.refused << " refused, "
              << tally.loadedExact << " loaded exactly\n";
    EXPECT_EQ(tally.failures(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shares, DocumentFurtherDamage, ::testing::Range(0, kFurtherDamageShares));

// A document is judged by the mode it was saved in, not by the mode of the editor that opens it:
// each of voice mode's and multi mode's documents, opened in either mode and saved again, comes
// back byte for byte; its multi of multi mode made to play a bank the editor does not know on a
// part voice mode does not play, it is refused in both modes, and such a part of voice mode's
// multi loads exactly in both.
TEST_F(DocumentSweepTest, ADocumentIsJudgedAlikeWhicheverModeTheEditorOpensItIn) {
    const QByteArray fresh = save();
    makeDistinctContent();
    const QByteArray multiMode = save();
    setEditorValue(kEditorState, kMode, 0);
    const QByteArray voiceMode = save();
    ASSERT_NE(voiceMode, multiMode);

    CMA_vst_rack_qx::MultiParameterModel& multi =
        *assistant().modelAssistant()->getCoreModel()->multi();
    // A part past the first, which voice mode does not play, on a bank no table names.
    const qsizetype bankAt = (static_cast<const char*>(multi.part(5)->voice.image()) -
                              static_cast<const char*>(multi.image())) +
                             CMA_vst_rack_qx::PartVoiceSpecInterface::BankSelectMsbIndex;
    const auto withByte = [](QByteArray bytes, qsizetype at, char value) {
        bytes[at] = value;
        return bytes;
    };
    const auto itemOf = [](const QByteArray& file, _ContType type) {
        return static_cast<qsizetype>(ProjectLayout(file).entries(type).at(0).dataOffset) + 8;
    };
    struct Case {
        std::string name;
        QByteArray bytes;
        bool asWritten;
    };
    const std::vector<Case> cases = {
        {"the multi mode's document", multiMode, true},
        {"the voice mode's document", voiceMode, true},
        {"the voice mode's document whose multi plays no known bank",
         withByte(voiceMode, itemOf(voiceMode, ContType_MultiModel) + bankAt, 1), false},
        {"the multi mode's document whose voice mode's multi plays no known bank",
         withByte(multiMode, itemOf(multiMode, ContType_VoiceModeMultiModel) + bankAt, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int, Tally> byMode;
        for (const int mode : {0, 5}) {
            // Into an editor that holds other content in both modes.
            QByteArray input = fresh;
            ASSERT_TRUE(api->setJ5VEditorFileData(input));
            setEditorValue(kEditorState, kMode, 5 - mode);
            setEditorValue(kEditorState, kMode, mode);
            QByteArray open = save();
            judge(c.bytes, open, byMode[mode], true,
                  c.name + " opened in mode " + std::to_string(mode));
            EXPECT_EQ(byMode[mode].failures(), 0);
        }
        EXPECT_EQ(byMode[0].refused, byMode[5].refused) << "the mode of the editor decides";
        if (c.asWritten)
            EXPECT_EQ(byMode[0].loadedExact + byMode[5].loadedExact, 2);
    }
}

// The change to the document's mode that follows a load runs the instrument's controller reset,
// which turns the assignable function switches off, and leaving multi mode clears the parts'
// mutes: what the document itself holds of them stays, whichever mode the editor opens it in,
// its mode byte turned to the other mode as well. A musician's own change to voice mode keeps
// its reset.
TEST_F(DocumentSweepTest, ADocumentsSwitchesAndMutesSurviveTheChangeToItsMode) {
    CMA_vst_rack_qx::CoreModel& models = *assistant().modelAssistant()->getCoreModel();
    const auto switchOne = [&] {
        unsigned char on = 0;
        models.additional()->asgnSw.part(0)->param8.get(on, CMA_vst_rack_qx::ADD::AsgnSw_Switch1,
                                                        false);
        return on;
    };
    const auto turnOn = [&] {
        models.additional()->asgnSw.part(0)->param8.set(1, CMA_vst_rack_qx::ADD::AsgnSw_Switch1,
                                                        false);
        // "Mute Switch" of part 3.
        models.additional()->multi.part(2)->param8.set(1, 0, false);
    };
    const auto inMode = [&](int mode) {
        setEditorValue(kEditorState, kMode, mode);
        turnOn();
        return save();
    };
    const QByteArray voiceMode = inMode(0);
    const QByteArray multiMode = inMode(5);
    const auto turnedTo = [](QByteArray bytes, char mode) {
        bytes[static_cast<qsizetype>(
                  ProjectLayout(bytes).entries(ContType_EditorData).at(0).dataOffset) +
              8] = mode;
        return bytes;
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"a voice mode document", voiceMode},
        {"a multi mode document", multiMode},
        {"a voice mode document turned to multi mode", turnedTo(voiceMode, 5)},
        {"a multi mode document turned to voice mode", turnedTo(multiMode, 0)},
    };
    for (const auto& c : cases)
        for (const int mode : {0, 5}) {
            SCOPED_TRACE(std::string(c.name) + " opened in mode " + std::to_string(mode));
            setEditorValue(kEditorState, kMode, mode);
            QByteArray open = save();
            Tally tally;
            judge(c.bytes, open, tally, true, c.name);
            EXPECT_EQ(tally.loadedExact, 1);
        }
    setEditorValue(kEditorState, kMode, 5);
    turnOn();
    ASSERT_EQ(switchOne(), 1);
    setEditorValue(kEditorState, kMode, 0);
    EXPECT_EQ(switchOne(), 0) << "the musician's change to voice mode resets the switches";
}
