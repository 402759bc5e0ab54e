// The file commands while the main editor compares the edits with the stored version: a mixing
// compare chosen from the Edit menu puts the stored version in the model and the edits aside,
// and every command ends it first, so that Save writes the edits and Open's document is not
// overwritten by the set-aside edits when the compare would end later.
#include "addons/saveload/tests/support/SaveLoadHost.h"
#include "console/tests/support/PortSetup.h"

#include <gtest/gtest.h>

using namespace saveload_test;

namespace {

constexpr short kMultiPartVoice = 45, kProgramNumber = 3;
const QUuid kMainEditorId(QStringLiteral("{95304b36-33f5-4803-b8d7-8dffc9e2c22b}"));

class SaveLoadWhileComparing : public SaveLoadHost {
protected:
    SaveLoadWhileComparing()
        : SaveLoadHost({{QStringLiteral(KRQX_MAIN_EDITOR_ADDON),
                         QStringLiteral("libvst_rack_qx_mainEditor_addon.so.1")}}) {}
    void SetUp() override {
        ASSERT_NE(open(kMainEditorId, 1), nullptr);
        compare = menuAction(QStringLiteral("&Edit"), QStringLiteral("&Mixing Compare"));
        ASSERT_NE(compare, nullptr);
    }
    int program() const { return editorValue(kMultiPartVoice, kProgramNumber, 2); }
    // Part 3's program edited to edited, then Edit > Mixing Compare: the model holds the
    // stored version.
    void compareEdit(int edited) {
        setEditorValue(kMultiPartVoice, kProgramNumber, edited, 2);
        ASSERT_TRUE(runEventsUntil([&] { return compare->isEnabled(); }));
        compare->trigger();
        ASSERT_TRUE(api->isBusy());
        ASSERT_NE(program(), edited);
    }
    // The program that another editor reading the file in the Documents folder holds.
    int programInFile(const char* name) const {
        console_test::HostPreferences otherPrefs;
        console_test::EditorInstance other(&otherPrefs);
        QByteArray file = contents(inDocuments(name));
        EXPECT_TRUE(other.api->setJ5VEditorFileData(file));
        return other.api->MAPI_getIndParam(kMultiPartVoice, kProgramNumber, 2, false, nullptr);
    }

    QAction* compare = nullptr;
};

TEST_F(SaveLoadWhileComparing, SaveAsWritesTheEditsNotTheStoredVersion) {
    const int edited = program() == 77 ? 78 : 77;
    compareEdit(edited);
    saveAs("song.H5E");
    EXPECT_EQ(programInFile("song.H5E"), edited);
    EXPECT_FALSE(api->isBusy()) << "the compare still runs";
    EXPECT_EQ(program(), edited);
}

TEST_F(SaveLoadWhileComparing, OpenEndsTheCompareSoThatTheSetAsideEditsNeverComeBack) {
    const int saved = program() == 77 ? 78 : 77;
    setEditorValue(kMultiPartVoice, kProgramNumber, saved, 2);
    saveAs("song.H5E");
    compareEdit(12);
    // The edits are not saved first.
    driver.then(ModalDialogDriver::press(QMessageBox::No));
    driver.then(ModalDialogDriver::choose(inDocuments("song.H5E")));
    ASSERT_TRUE(run("&Open..."));
    EXPECT_EQ(program(), saved);
    EXPECT_FALSE(api->isBusy()) << "the compare still runs and would bring the edits back";
}

} // namespace
