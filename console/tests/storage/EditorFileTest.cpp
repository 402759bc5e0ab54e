// The editor's document payload through the memory API: written, changed, read back.
#include "console/tests/support/ConsoleFixture.h"
#include "contsrv/clients/Work.h"

#include <string>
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
    // A document state: a user voice's name, a part's voice number, the favourites.
    void setState(const char* name, int program, const std::vector<char>& favoriteBytes) {
        nameVoice(kUserVoice, name);
        setEditorValue(kMultiPartVoice, kProgramNumber, program, 2);
        api->setFavoriteData(favoriteBytes);
    }
    void expectState(const char* name, int program, const std::vector<char>& favoriteBytes) {
        EXPECT_EQ(voiceName(kUserVoice), name);
        EXPECT_EQ(editorValue(kMultiPartVoice, kProgramNumber, 2), program);
        EXPECT_EQ(favorites(), favoriteBytes);
    }
};

} // namespace

TEST_F(EditorFileTest, ADocumentComesBackWithItsVoicesModelsAndFavourites) {
    const std::vector<char> saved{'F', 'V', 0, 7, 1};
    setState("256:256:Saved Voice", 77, saved);
    QByteArray document;
    ASSERT_TRUE(api->getJ5VEditorFileData(document));
    ASSERT_FALSE(document.isEmpty());

    setState("256:256:Changed", 12, {'x'});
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
    setState("256:256:Kept", 40, {'k'});
    for (QByteArray bytes :
         {QByteArray(), QByteArray("not a document at all"), QByteArray(200, '\xFF')}) {
        EXPECT_FALSE(api->setJ5VEditorFileData(bytes)) << bytes.size();
        EXPECT_FALSE(api->setOtherJ5VEditorFileData(bytes, J5VFile::KoralQxEditor));
        expectState("256:256:Kept", 40, {'k'});
    }
}

TEST_F(EditorFileTest, OnlyTheInstrumentEditorsFileIsReadAsAnotherEditorsDocument) {
    setState("256:256:Other", 33, {'o'});
    QByteArray document;
    ASSERT_TRUE(api->getJ5VEditorFileData(document));
    setState("256:256:Changed", 12, {'x'});
    // The voices are read, then any other kind stops before the models.
    EXPECT_FALSE(api->setOtherJ5VEditorFileData(document, J5VFile::KoralRackQxEditor));
    EXPECT_EQ(voiceName(kUserVoice), "256:256:Other");
    EXPECT_EQ(editorValue(kMultiPartVoice, kProgramNumber, 2), 12);
}
