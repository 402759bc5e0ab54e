/*
 * Writes the editor's models, its own bytes and the favourites into a project file held in memory,
 * reads them back and checks what arrives. Two places supply and receive the model images: the
 * live models in ServedModels, and the images SavedImagesBridge keeps for the mode that is not
 * active. The bridge's voiceMode decides which of the two a chunk uses, both when saving and when
 * loading. Tests usually save edited values, undo the edit and load the file, so that a restored
 * value can have come from nowhere but the file. The later tests change image sizes while loading,
 * or damage the bytes between saving and loading.
 */
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "console/project/CEditorProjectFile.h"
#include "console/project/EditorProjectChunks.h"
#include "console/tests/support/SavedImagesBridge.h"
#include "console/tests/support/ServedModels.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "contsrv/tests/support/ProjectFileTestSupport.h"
#include "contsrv/tests/support/SilentProjectFileHost.h"
#include "syssrv/modelsrv/ModelLeavesBase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ContSrv_vst_rack_qx;
using console_test::imageOf;
using console_test::SavedImagesBridge;
using console_test::ServedModels;
using Image = std::vector<unsigned char>;

// The storage assistant's order of the model types.
const _ContType kModelTypes[] = {
    ContType_MultiModel,          ContType_ArpeggioModel,          ContType_VoiceModel,
    ContType_VoiceModeMultiModel, ContType_VoiceModeArpeggioModel, ContType_VoiceModeVoiceModel,
    ContType_SystemModel,         ContType_MicroTuningModel,       ContType_MasterModel,
    ContType_AudioInputModel,     ContType_AssignableSwitchModel,  ContType_EffectBypassModel,
    ContType_AdditionalMultiModel};

// An index into the system node's param8, not a device number itself: edit() stores the value 5 at
// index 43.
constexpr unsigned int kDeviceNumber = 43;

// save() and load() are the round trip used by the tests; the static helpers prepare live values
// and saved images and compare them.
class EditorProjectFileTest : public ::testing::Test {
protected:
    // Saves the models and the bridge's state (in its mode) as a project file; the bytes come
    // back as a buffer to read.
    std::unique_ptr<Data> save(ServedModels& from, SavedImagesBridge& bridge,
                               const std::vector<char>& editor) {
        // The file writes into this local buffer, and the caller gets a separate one made from its
        // payload.
        Data written;
        // Starting from a failure makes sure that a success seen later was set by the constructor.
        _ContSrvResult result = ContSrvResult_InvalidArgument;
        {
            // The inner block destroys the file object before the payload is taken, so whatever
            // its destructor still writes is included.
            CEditorProjectFile file(&written, OpenMode_Write, &host, 1, result, &from.assistant,
                                    &bridge);
            // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
            // this method has to return a buffer.
            EXPECT_EQ(result, ContSrvResult_Success);
            for (_ContType type : kModelTypes)
                EXPECT_EQ(file.saveModelData(type), ContSrvResult_Success) << type;
            EXPECT_EQ(file.saveEditorData(editor), ContSrvResult_Success);
            std::vector<char> favorites;
            // The favourites come out of the bridge, while the editor bytes are handed in by the
            // caller.
            bridge.getFavoriteData(favorites);
            EXPECT_EQ(file.saveFavoriteData(favorites), ContSrvResult_Success);
        }
        return std::unique_ptr<Data>(test::bufferOf(test::payload(written)));
    }

    // Loads every chunk as the storage assistant does; answers the first failure.
    unsigned int load(Data& buffer, ServedModels& into, SavedImagesBridge& bridge,
                      std::vector<char>& editor) {
        _ContSrvResult result = ContSrvResult_InvalidArgument;
        CEditorProjectFile file(&buffer, OpenMode_Read, &host, 1, result, &into.assistant, &bridge);
        // A damaged container already fails in the constructor, and no chunk is then read.
        if (result != ContSrvResult_Success)
            return result;
        for (_ContType type : kModelTypes) {
            // Delta 0, position 0 and no added bytes load the image at its stored size.
            const unsigned int loaded = file.loadModelData(type, 0, 0, nullptr);
            if (loaded != ContSrvResult_Success)
                return loaded;
        }
        std::vector<char> favorites;
        unsigned int loaded = file.loadEditorData(editor);
        if (loaded == ContSrvResult_Success)
            loaded = file.loadFavoriteData(favorites);
        // The bridge gets the favourites only when both the editor data and the favourites have
        // loaded, so a failure leaves its old ones in place.
        if (loaded == ContSrvResult_Success)
            bridge.setFavoriteData(favorites);
        return loaded;
    }

    size_t entries(Data& buffer, _ContType type) {
        _ContSrvResult result = ContSrvResult_InvalidArgument;
        // Listing entries needs neither models nor bridge, so both are null.
        CEditorProjectFile file(&buffer, OpenMode_Read, &host, 1, result, nullptr, nullptr);
        std::vector<ProjectFile::EntryElement> list;
        file.getEntryList(list, type, ContentNumber_All);
        return list.size();
    }

    // Every live image of the chunks that the mode keeps live.
    static std::vector<Image> liveImages(ServedModels& served, bool voiceMode) {
        std::vector<Image> images;
        for (_ContType type : kModelTypes) {
            const auto* chunk = EditorProjectChunks::find(type);
            // In multi mode this leaves out the voice-mode types, in voice mode the multi types:
            // their data is in the bridge and not in the live models.
            if (EditorProjectChunks::usesSavedImage(*chunk, voiceMode))
                continue;
            for (unsigned int n = 0; n < chunk->count; ++n)
                images.push_back(
                    imageOf(*EditorProjectChunks::livePart(&served.models(), *chunk, n)));
        }
        return images;
    }

    // Values the tests change, where no updater of the model set answers: the device number
    // and a tuning offset.
    struct Values {
        unsigned char device, tuning;
    };
    static unsigned char valueOf(ModelSrv_vst_rack_qx::ModelLeavesBase<unsigned char>& block,
                                 unsigned int index) {
        // The value is read through a variable set to 0 beforehand, so it is defined even if get()
        // stores nothing.
        unsigned char value = 0;
        block.get(value, index, false);
        return value;
    }
    static Values read(ServedModels& served) {
        auto& models = served.models();
        // The tuning value is the one at index 3 of micro tuning 6, which lies in a chunk of
        // several entries and so also tests that entries are not mixed up.
        return {valueOf(models.system()->system().param8, kDeviceNumber),
                valueOf(models.system()->microTuning(6)->param8, 3)};
    }
    static void edit(ServedModels& served, Values values) {
        auto& models = served.models();
        models.system()->system().param8.set(values.device, kDeviceNumber, false);
        models.system()->microTuning(6)->param8.set(values.tuning, 3, false);
    }
    // Device value 5 and tuning value 70. The round-trip test asserts that these really change the
    // live images.
    static constexpr Values kEdited{5, 70};

    // The image of root with the first parameter of block that takes value (and holds another)
    // set to it: an image a model holds, told apart from the live one.
    static Image changedImage(ModelSrv_vst_rack_qx::ModelPart& root,
                              ModelSrv_vst_rack_qx::ModelParameters<unsigned char>& block,
                              unsigned char value) {
        // The change is made in a copy; the live model keeps its values.
        Image image = imageOf(root);
        auto* spec = block.getSpec();
        // The distance between the two images is where the block starts inside root's image, so
        // block has to be part of root.
        const auto at = static_cast<std::size_t>(static_cast<const unsigned char*>(block.image()) -
                                                 static_cast<const unsigned char*>(root.image()));
        // Looks for the first parameter that occupies space, holds something else and accepts
        // value as it is. correct() may alter taken, so the comparison afterwards rejects a value
        // that was adjusted. If no parameter qualifies, the image comes back unchanged.
        for (unsigned int i = 0; i < block.getElementSum(); ++i) {
            unsigned char taken = value;
            if (spec->sum(i) > 0 && image[at + i] != value && spec->correct(block, i, taken) &&
                taken == value) {
                image[at + i] = value;
                break;
            }
        }
        return image;
    }
    // Saved images of values the models take (a load judges every value it stores), each told
    // apart from the live images and the voices from one another.
    static void fillSavedImages(SavedImagesBridge& bridge, bool voiceMode, ServedModels& served) {
        auto& models = served.models();
        bridge.voiceMode = voiceMode;
        bridge.multi = changedImage(*models.multi(), models.multi()->common.param8, 0x11);
        bridge.arpeggio =
            changedImage(*models.arpeggio(), models.arpeggio()->common().param8, 0x22);
        // The sixteen voices start from live voice 0 and get 0x30 to 0x3F, part 7 for instance
        // 0x37, so that swapped voices would be noticed.
        for (int part = 0; part < 16; ++part)
            bridge.voices[part] = changedImage(*models.voice(0), models.voice(0)->common.param8,
                                               static_cast<unsigned char>(0x30 + part));
    }

    test::SilentProjectFileHost host{"/editor-project-test/"};
};

TEST_F(EditorProjectFileTest, EveryChunkIsWrittenAndReadBack) {
    ServedModels served;
    const Values initial = read(served);
    const std::vector<Image> initialImages = liveImages(served, false);
    edit(served, kEdited);
    const std::vector<Image> edited = liveImages(served, false);
    // Without a real difference between the two states, the comparison after loading would prove
    // nothing.
    ASSERT_NE(edited, initialImages);
    SavedImagesBridge sourceBridge;
    // In multi mode the voice-mode chunks are written from these saved images and the multi types
    // from the live models.
    fillSavedImages(sourceBridge, false, served);
    sourceBridge.favorites = {'f', 'v', 't'};
    // The zero byte in the middle shows that the data is stored by length and not cut at a
    // terminator.
    const std::vector<char> editorBytes = {'e', 'd', 0, 'x'};
    std::unique_ptr<Data> file = save(served, sourceBridge, editorBytes);

    // Voices have sixteen entries, micro tunings eight and audio inputs two; the voice-mode voice
    // has one, although the bridge holds sixteen images.
    const std::pair<_ContType, size_t> counts[] = {
        {ContType_MultiModel, 1},          {ContType_ArpeggioModel, 1},
        {ContType_VoiceModel, 16},         {ContType_SystemModel, 1},
        {ContType_EditorData, 1},          {ContType_MicroTuningModel, 8},
        {ContType_VoiceModeMultiModel, 1}, {ContType_VoiceModeArpeggioModel, 1},
        {ContType_VoiceModeVoiceModel, 1}, {ContType_MasterModel, 1},
        {ContType_AudioInputModel, 2},     {ContType_AssignableSwitchModel, 1},
        {ContType_EffectBypassModel, 1},   {ContType_AdditionalMultiModel, 1},
        {ContType_FavoriteData, 1}};
    for (const auto& [type, count] : counts)
        EXPECT_EQ(entries(*file, type), count) << type;

    // The edits undone, the file brings them back.
    edit(served, initial);
    // Confirms that the edit is undone, so the edited values found later must come from the file.
    ASSERT_EQ(liveImages(served, false), initialImages);
    SavedImagesBridge targetBridge;
    std::vector<char> editor;
    ASSERT_EQ(load(*file, served, targetBridge, editor), ContSrvResult_Success);
    EXPECT_EQ(liveImages(served, false), edited);
    EXPECT_EQ(targetBridge.multi, sourceBridge.multi);
    EXPECT_EQ(targetBridge.arpeggio, sourceBridge.arpeggio);
    // The file holds one voice-mode voice, so of the source's sixteen images only voice 0 reaches
    // the target.
    ASSERT_EQ(targetBridge.voices.size(), 1u);
    EXPECT_EQ(targetBridge.voices[0], sourceBridge.voices[0]);
    EXPECT_EQ(editor, editorBytes);
    EXPECT_EQ(targetBridge.favorites, sourceBridge.favorites);
}

// Other programs find the editor's chunks by their codes: the written file's directory names an
// entry chunk ("E" and the code) for each type in ascending order, then its data chunk ("D" and
// the code), and each record points at the chunk of that name.
TEST_F(EditorProjectFileTest, TheWrittenFileNamesEachChunkByItsCode) {
    // This order is that of the directory and differs from kModelTypes, the order in which save()
    // writes the models.
    const std::pair<_ContType, const char*> kCodes[] = {
        {ContType_MultiModel, "MLM"},          {ContType_ArpeggioModel, "ARM"},
        {ContType_VoiceModel, "ZLM"},          {ContType_SystemModel, "SYM"},
        {ContType_EditorData, "EDT"},          {ContType_MicroTuningModel, "MTM"},
        {ContType_VoiceModeMultiModel, "MLV"}, {ContType_VoiceModeArpeggioModel, "ARV"},
        {ContType_VoiceModeVoiceModel, "VCV"}, {ContType_MasterModel, "MAM"},
        {ContType_AudioInputModel, "AIM"},     {ContType_AssignableSwitchModel, "ASM"},
        {ContType_EffectBypassModel, "EBM"},   {ContType_AdditionalMultiModel, "AMM"},
        {ContType_FavoriteData, "FDT"}};
    std::vector<std::string> expected;
    // Fifteen codes give thirty names: EMLM to EFDT first, then DMLM to DFDT.
    for (const char kind : {'E', 'D'})
        for (const auto& [type, code] : kCodes)
            expected.push_back(kind + std::string(code));

    ServedModels served;
    SavedImagesBridge bridge;
    fillSavedImages(bridge, false, served);
    const std::string bytes = test::payload(*save(served, bridge, {'e'}));
    // Reads four bytes with the highest first: 00 00 00 F0 gives 240. The cast keeps bytes from
    // 0x80 up from being extended as negative numbers, and at() throws if the file ends too early.
    const auto u32At = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
        return value;
    };
    // The directory starts at byte 64. A record has eight bytes: four for the chunk's name, four
    // for its place counted from the start of the file.
    constexpr std::size_t kDirectory = 64;
    constexpr std::size_t kRecord = 8;
    // The number at byte 32 is the directory's size in bytes, so thirty records are stored as 240.
    const std::size_t records = u32At(32) / kRecord;
    ASSERT_LE(kDirectory + records * kRecord, bytes.size());
    std::vector<std::string> ids;
    for (std::size_t r = 0; r < records; ++r) {
        const std::size_t at = kDirectory + r * kRecord;
        const std::string id = bytes.substr(at, 4);
        ids.push_back(id);
        const std::size_t chunk = u32At(at + 4);
        // Stops before substr would be asked for a name outside the file.
        ASSERT_LE(chunk + 4, bytes.size()) << id;
        EXPECT_EQ(bytes.substr(chunk, 4), id);
    }
    EXPECT_EQ(ids, expected);
}

TEST_F(EditorProjectFileTest, VoiceModeWithoutSavedImagesLeavesTheMultiTypesEmpty) {
    ServedModels served;
    const Values initial = read(served);
    edit(served, kEdited);
    SavedImagesBridge sourceBridge;
    // Voice mode is on but the bridge holds no multi, arpeggio or voice images. Saving these types
    // still answers success, as save() expects, but writes no entries.
    sourceBridge.voiceMode = true;
    std::unique_ptr<Data> file = save(served, sourceBridge, {});
    for (_ContType type : {ContType_MultiModel, ContType_ArpeggioModel, ContType_VoiceModel})
        EXPECT_EQ(entries(*file, type), 0u) << type;

    // Loaded in voice mode: the voice-mode types go to the live models, the multi-mode saved
    // images stay as they were.
    edit(served, initial);
    SavedImagesBridge targetBridge;
    fillSavedImages(targetBridge, true, served);
    // A copy, since the comparison after loading needs the state from before.
    const SavedImagesBridge::Image kept = targetBridge.multi;
    // Starts with a byte in it, so an empty result shows that loading replaced the content.
    std::vector<char> editor = {'k'};
    ASSERT_EQ(load(*file, served, targetBridge, editor), ContSrvResult_Success);
    EXPECT_EQ(targetBridge.multi, kept);
    // An empty favourites entry loads as no favourites.
    EXPECT_TRUE(editor.empty());
    EXPECT_TRUE(targetBridge.favorites.empty());
}

TEST_F(EditorProjectFileTest, VoiceModeVoiceOtherThanPartOneIsRefusedAndSkipped) {
    ServedModels served;
    Data written;
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    SavedImagesBridge bridge;
    bridge.voiceMode = true;
    CEditorProjectFile file(&written, OpenMode_Write, &host, 1, result, &served.assistant, &bridge);
    ProjectFile::EntryElement entry;
    // Content numbers start at 0, so 1 is the second part. Voice mode has a voice for the first
    // part alone, and the answer is NothingDone, not a failure.
    entry.contentNumber = 1;
    EXPECT_EQ(file.writeModelDataChunk(ContType_VoiceModeVoiceModel, entry),
              ContSrvResult_NothingDone);
}

TEST_F(EditorProjectFileTest, StoredImagesGrowOrShrinkAsAsked) {
    ServedModels source;
    SavedImagesBridge sourceBridge;
    fillSavedImages(sourceBridge, true, source);
    // Each byte is its own position modulo 256 (byte 300 holds 44), so a cut or insertion at the
    // wrong place shows up in the comparison.
    for (size_t i = 0; i < sourceBridge.multi.size(); ++i)
        sourceBridge.multi[i] = static_cast<unsigned char>(i);
    std::unique_ptr<Data> file = save(source, sourceBridge, {});
    const Image& stored = sourceBridge.multi;
    const size_t n = stored.size();
    const char added[3] = {'a', 'b', 'c'};

    // Keeps the first at bytes, puts middle behind them and goes on from resume. With resume equal
    // to at this is an insertion; joined(10, {}, 14) drops bytes 10 to 13.
    auto joined = [&](size_t at, const Image& middle, size_t resume) {
        Image image(stored.begin(), stored.begin() + static_cast<long>(at));
        image.insert(image.end(), middle.begin(), middle.end());
        image.insert(image.end(), stored.begin() + static_cast<long>(resume), stored.end());
        return image;
    };
    const Image abc = {'a', 'b', 'c'};
    struct Case {
        int delta;
        int position;
        Image expected;
    };
    // A positive delta inserts that many bytes at position, a negative one removes them from
    // there, and position -1 means the end of the image. The removing cases ignore the added
    // bytes.
    const Case cases[] = {
        {3, 5, joined(5, abc, 5)},
        {3, -1, joined(n, abc, n)},
        {-4, 10, joined(10, {}, 14)},
        {-4, -1, Image(stored.begin(), stored.end() - 4)},
        {0, 0, stored},
    };
    for (const Case& c : cases) {
        SavedImagesBridge bridge;
        bridge.voiceMode = true;
        _ContSrvResult result = ContSrvResult_InvalidArgument;
        // The multi image goes to the bridge in voice mode, so no storage assistant is needed.
        CEditorProjectFile reader(file.get(), OpenMode_Read, &host, 1, result, nullptr, &bridge);
        EXPECT_EQ(reader.loadModelData(ContType_MultiModel, c.delta, c.position, added),
                  ContSrvResult_Success);
        EXPECT_EQ(bridge.multi, c.expected) << c.delta << " at " << c.position;
    }

    // Changes that do not fit the stored image are refused and store nothing.
    for (const auto& [delta, position] :
         {std::pair{3, static_cast<int>(n) + 1}, std::pair{-5, static_cast<int>(n) - 4},
          std::pair{-static_cast<int>(n) - 1, -1}}) {
        // Each request misses by one byte: n + 1 lies past the end, at n - 4 there are four bytes
        // left and not five, and n + 1 bytes are more than the image has.
        SavedImagesBridge bridge;
        bridge.voiceMode = true;
        _ContSrvResult result = ContSrvResult_InvalidArgument;
        CEditorProjectFile reader(file.get(), OpenMode_Read, &host, 1, result, nullptr, &bridge);
        EXPECT_EQ(reader.loadModelData(ContType_MultiModel, delta, position, added),
                  ContSrvResult_BadFormat);
        // The size is judged before anything is handed to the bridge, which therefore stays empty.
        EXPECT_TRUE(bridge.multi.empty());
    }
}

TEST_F(EditorProjectFileTest, OtherEditorVoicesGetTheirEightBytes) {
    ServedModels source;
    SavedImagesBridge sourceBridge;
    // Saved in multi mode, so the sixteen voices are written from the live models.
    std::unique_ptr<Data> file = save(source, sourceBridge, {});
    SavedImagesBridge bridge;
    // Loading in voice mode sends these voices to the bridge, where the lengthened images can be
    // inspected without touching the live models.
    bridge.voiceMode = true;
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    CEditorProjectFile reader(file.get(), OpenMode_Read, &host, 1, result, nullptr, &bridge);
    // Delta 8 with position -1 appends the eight bytes to the end of each voice.
    ASSERT_EQ(reader.loadModelData(ContType_VoiceModel, 8, -1, KoralQXVoiceModelAddData),
              ContSrvResult_Success);
    ASSERT_EQ(bridge.voices.size(), 16u);
    // The models were not changed after saving, so the live voice 7 still equals the stored one.
    const Image voice = imageOf(*source.models().voice(7));
    Image expected = voice;
    // The audition the instrument editor's voices lack: note and velocity shift 64, phrase 1.
    expected.insert(expected.end(), {0x40, 0x40, 0, 0, 0x01, 0, 0, 0});
    EXPECT_EQ(bridge.voices[7], expected);
}

TEST_F(EditorProjectFileTest, DamagedFilesAreRefusedAndChangeNothing) {
    ServedModels source;
    // Source and target are the same models: they are edited for saving and then put back, so the
    // file differs from the live state.
    ServedModels& target = source;
    const Values initial = read(source);
    edit(source, kEdited);
    SavedImagesBridge sourceBridge;
    std::unique_ptr<Data> file = save(source, sourceBridge, {'e'});
    edit(source, initial);
    const std::string bytes = test::payload(*file);
    // The system node holds the edited device value in the file and the initial one here, so data
    // taken over from a refused file would change this image.
    const Image before = imageOf(target.models().system()->system());

    // Cut short: the container refuses it when it is opened.
    {
        std::unique_ptr<Data> cut(test::bufferOf(bytes.substr(0, bytes.size() / 2)));
        SavedImagesBridge bridge;
        std::vector<char> editor;
        EXPECT_NE(load(*cut, target, bridge, editor), ContSrvResult_Success);
    }
    // A damaged data item: the multi chunk's item tag.
    {
        std::string damaged = bytes;
        // The directory names the chunk first; the chunk itself follows.
        const size_t chunk = damaged.find("DMLM", damaged.find("DMLM") + 4);
        // Adding 12 to npos would wrap round to a small offset and damage some other place.
        ASSERT_NE(chunk, std::string::npos);
        // The item tag follows the chunk's four-byte name and eight further bytes.
        const size_t tag = chunk + 12;
        ASSERT_EQ(damaged.substr(tag, 4), "Data");
        // "Data" becomes "Dat!"; the length and the rest of the file stay as they were, so the
        // container still opens.
        damaged[tag + 3] = '!';
        std::unique_ptr<Data> buffer(test::bufferOf(damaged));
        SavedImagesBridge bridge;
        std::vector<char> editor;
        // The multi model is the first type load() asks for, so it stops there and never reaches
        // the system chunk.
        EXPECT_EQ(load(*buffer, target, bridge, editor), ContSrvResult_BadFormat);
    }
    EXPECT_EQ(imageOf(target.models().system()->system()), before);

    // A file opened for reading is never written.
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    CEditorProjectFile reader(file.get(), OpenMode_Read, &host, 1, result, &target.assistant,
                              nullptr);
    // The refusal comes from the open mode: the models are there to save, but the file was opened
    // for reading.
    EXPECT_EQ(reader.saveModelData(ContType_MultiModel), ContSrvResult_PermissionDenied);
    EXPECT_EQ(reader.saveEditorData({'x'}), ContSrvResult_PermissionDenied);
}

} // namespace
