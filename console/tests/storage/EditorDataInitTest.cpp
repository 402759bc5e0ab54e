// A new document: the user template, the mode's defaults and the system's parameter groups as
// they come from the factory, without undo steps and without the host seeing edits.
#include "console/tests/support/WireFixture.h"
#include "contsrv/clients/Work.h"

#include <QBuffer>

#include <string>
#include <vector>

using namespace console_test;

namespace {

constexpr unsigned int kUserVoice = 0x3F0805;
constexpr short kSystemParam8 = 1, kMasterVolume = 1;

class EditorDataInitTest : public WireFixture {
protected:
    std::string voiceName() {
        std::string name;
        assistant().getVoiceName(kUserVoice, name);
        return name;
    }
    std::vector<char> favorites() {
        std::vector<char> bytes;
        api->getFavoriteData(bytes);
        return bytes;
    }
};

} // namespace

TEST_F(EditorDataInitTest, ANewDocumentTakesTheFactoryStateBack) {
    const std::string factoryName = voiceName();
    const std::vector<char> factoryFavorites = favorites();
    const int factoryVolume = editorValue(kSystemParam8, kMasterVolume);

    api->setFavoriteData({'f', 'v'});
    assistant().work()->setContentName(ContSrv_vst_rack_qx::ContType_Voice, kUserVoice,
                                       "256:256:Mine", true);
    setEditorValue(kSystemParam8, kMasterVolume, factoryVolume == 0 ? 1 : factoryVolume - 1);
    setEditorValue(kEditFlag, kEditFlagVst, 0);
    auto* step = new QBuffer;
    step->setData("step");
    api->MAPI_pushUndoObject(step);
    ASSERT_EQ(api->MAPI_canUndoRedo(true), S_OK);

    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    EXPECT_EQ(voiceName(), factoryName);
    EXPECT_EQ(favorites(), factoryFavorites);
    EXPECT_EQ(editorValue(kSystemParam8, kMasterVolume), factoryVolume);
    EXPECT_EQ(api->MAPI_canUndoRedo(true), E_FAIL);
    EXPECT_EQ(editorValue(kEditFlag, kEditFlagVst), 0);
}
