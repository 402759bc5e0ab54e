// The editor's document payload through the memory API: written, changed, read back.
#include "cma/assistant/Assistant.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/DamagedDocuments.h"
#include "console/tests/support/ProjectLayout.h"
#include "contsrv/clients/Work.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace console_test;

namespace {

constexpr short kMultiPartVoice = 45, kProgramNumber = 3;
constexpr unsigned int kUserVoice = 0x3F0805;

class EditorFileTest : public ConsoleFixture {
protected:
    std::string voiceName(unsigned int number) {
        std::string name;
        assistant().getVoiceName(number, name);
        return name;
    }
    void nameVoice(unsigned int number, const char* name) {
        // The voice table is written too: the favourites make the content service read it.
        assistant().work()->setContentName(ContSrv_vst_rack_qx::ContType_Voice, number, name, true);
    }
    std::vector<char> favorites() {
        std::vector<char> bytes;
        api->getFavoriteData(bytes);
        return bytes;
    }
    // The first favourite flags, the others cleared, as the content service writes them: a
    // flag for every preset voice (none at all when no flag is given).
    std::vector<char> asWritten(std::vector<char> flags) {
        if (!flags.empty())
            flags.resize(
                assistant().work()->getSizes()[ContSrv_vst_rack_qx::SizeIndex_PresetVoices]);
        return flags;
    }
    // A document state: a user voice's name, a part's voice number, the favourites.
    void setState(const char* name, int program, const std::vector<char>& favoriteBytes) {
        nameVoice(kUserVoice, name);
        setEditorValue(kMultiPartVoice, kProgramNumber, program, 2);
        api->setFavoriteData(asWritten(favoriteBytes));
    }
    void expectState(const char* name, int program, const std::vector<char>& favoriteBytes) {
        EXPECT_EQ(voiceName(kUserVoice), name);
        EXPECT_EQ(editorValue(kMultiPartVoice, kProgramNumber, 2), program);
        EXPECT_EQ(favorites(), asWritten(favoriteBytes));
    }
};

} // namespace

TEST_F(EditorFileTest, ADocumentComesBackWithItsVoicesModelsAndFavourites) {
    const std::vector<char> saved{1, 0, 3, 2, 1};
    setState("256:256:Saved Voice", 77, saved);
    QByteArray document;
    ASSERT_TRUE(api->getJ5VEditorFileData(document));
    ASSERT_FALSE(document.isEmpty());

    setState("256:256:Changed", 12, {2});
    ASSERT_TRUE(api->setJ5VEditorFileData(document));
    expectState("256:256:Saved Voice", 77, saved);
    EXPECT_EQ(editorValue(kEditorState, kMode), 5);

    // A document without favourites takes them away.
    api->setFavoriteData({});
    ASSERT_TRUE(api->getJ5VEditorFileData(document));
    setState("256:256:Saved Voice", 77, saved);
    ASSERT_TRUE(api->setJ5VEditorFileData(document));
    EXPECT_TRUE(favorites().empty());
}

TEST_F(EditorFileTest, BytesThatAreNoDocumentAreRefusedAndTheVoicesStay) {
    setState("256:256:Kept", 40, {3});
    for (QByteArray bytes :
         {QByteArray(), QByteArray("not a document at all"), QByteArray(200, '\xFF')}) {
        EXPECT_FALSE(api->setJ5VEditorFileData(bytes)) << bytes.size();
        EXPECT_FALSE(api->setOtherJ5VEditorFileData(bytes, J5VFile::KoralQxEditor));
        expectState("256:256:Kept", 40, {3});
    }
}

TEST_F(EditorFileTest, OnlyTheInstrumentEditorsFileIsReadAsAnotherEditorsDocument) {
    setState("256:256:Other", 33, {1, 1});
    QByteArray document;
    ASSERT_TRUE(api->getJ5VEditorFileData(document));
    setState("256:256:Changed", 12, {2});
    // Any other kind is refused before anything changes.
    EXPECT_FALSE(api->setOtherJ5VEditorFileData(document, J5VFile::KoralRackQxEditor));
    EXPECT_FALSE(api->checkJ5VEditorFileData(document, J5VFile::KoralVtVoiceEditor));
    EXPECT_EQ(voiceName(kUserVoice), "256:256:Changed");
    EXPECT_EQ(editorValue(kMultiPartVoice, kProgramNumber, 2), 12);
}

// A document damaged inside its chunks is refused before it changes anything; the check the
// file dialog's load runs first gives the same answer as the load. Each field the load reads of
// the last entry of every type (its record's data size, offset and number, its item's tag and
// size)
// is damaged in turn, as is a byte inside each of those items, which loads.
TEST_F(EditorFileTest, ADocumentDamagedInsideIsRefusedWholeAsTheCheckSays) {
    using namespace ContSrv_vst_rack_qx;
    setState("256:256:Saved Voice", 77, {1, 2, 1});
    QByteArray good;
    ASSERT_TRUE(api->getJ5VEditorFileData(good));
    setState("256:256:Open Voice", 12, {1, 1});
    QByteArray open;
    ASSERT_TRUE(api->getJ5VEditorFileData(open));
    ASSERT_NE(open, good);
    // As a loaded document: this fixture's fresh models take their loaded form only then.
    ASSERT_TRUE(api->setJ5VEditorFileData(open));
    ASSERT_TRUE(api->getJ5VEditorFileData(open));

    const ProjectLayout layout(good);
    ASSERT_TRUE(layout.parsed());
    std::vector<std::pair<std::string, qsizetype>> places;
    for (const auto& [type, info] : layout.types()) {
        if (info.entries.empty())
            continue;
        const std::string name = "type " + std::to_string(type);
        const std::uint32_t record = layout.lastRecordOffset(type);
        for (auto [field, at] : {std::pair{"data size", 15}, {"data offset", 23}, {"number", 27}})
            places.emplace_back(name + ' ' + field, record + at);
        const std::uint32_t item = info.entries.back().dataOffset;
        places.emplace_back(name + " item tag", item);
        places.emplace_back(name + " item size", item + 7);
        if (info.entries.back().dataSize > 0)
            places.emplace_back(name + " item data", item + 8);
    }
    int refused = 0;
    for (const auto& [name, at] : places) {
        SCOPED_TRACE(name);
        QByteArray damaged = good;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        const bool whole = api->checkJ5VEditorFileData(damaged, J5VFile::KoralRackQxEditor);
        const bool loaded = api->setJ5VEditorFileData(damaged);
        EXPECT_EQ(loaded, whole);
        if (loaded) {
            // Back to the open document for the next place.
            ASSERT_TRUE(api->setJ5VEditorFileData(open));
            continue;
        }
        ++refused;
        QByteArray after;
        ASSERT_TRUE(api->getJ5VEditorFileData(after));
        EXPECT_TRUE(after == open) << "a refused document changed the open one";
    }
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, static_cast<int>(places.size()));
}

TEST_F(EditorFileTest, ADocumentBringsTheModeItWasSavedIn) {
    for (int mode : {0, 5}) {
        setEditorValue(kEditorState, kMode, mode);
        QByteArray document;
        ASSERT_TRUE(api->getJ5VEditorFileData(document));
        setEditorValue(kEditorState, kMode, mode == 0 ? 5 : 0);
        ASSERT_TRUE(api->setJ5VEditorFileData(document));
        EXPECT_EQ(editorValue(kEditorState, kMode), mode);
    }
}

// Each way of the damaged documents' table, this editor's own forms of damage among them, is
// refused by the check and the load, and the open document saves as it did.
TEST_F(EditorFileTest, EachDamagedDocumentOfTheTableIsRefusedWithNothingChanged) {
    setState("256:256:Saved Voice", 77, {1, 2, 1, 3});
    QByteArray good;
    ASSERT_TRUE(api->getJ5VEditorFileData(good));
    setState("256:256:Open Voice", 12, {2, 2});
    QByteArray open;
    ASSERT_TRUE(api->getJ5VEditorFileData(open));
    ASSERT_TRUE(api->setJ5VEditorFileData(open));
    ASSERT_TRUE(api->getJ5VEditorFileData(open));
    const auto cases =
        damagedDocuments(good, *api->MAPI_getJ5VAssistant()->modelAssistant()->getCoreModel());
    ASSERT_GT(cases.size(), 30u);
    for (const DamagedDocument& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(api->checkJ5VEditorFileData(c.bytes, J5VFile::KoralRackQxEditor));
        QByteArray bytes = c.bytes;
        EXPECT_FALSE(api->setJ5VEditorFileData(bytes));
        QByteArray after;
        ASSERT_TRUE(api->getJ5VEditorFileData(after));
        EXPECT_TRUE(after == open) << "a refused document changed the open one";
    }
    // The document they were made from loads.
    ASSERT_TRUE(api->setJ5VEditorFileData(good));
}
