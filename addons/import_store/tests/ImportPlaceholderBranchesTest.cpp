// The Import window tells the editor's placeholders from the musician's voices by their whole
// content, not by their slot or name: a placeholder of one user bank imported into another is
// still the editor's initial data, and a voice of the musician's that carries a placeholder's
// name is the musician's.
#include "addons/import_store/ImportIEditorExtensions.h"
#include "addons/import_store/ImportList.h"
#include "addons/import_store/ImportUserBankList.h"
#include "addons/import_store/tests/support/ImportWindowFixture.h"
#include "console/sync/CDataSyncManager.h"
#include "console/tests/support/ConsentReports.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "widgets/buttons/COnOffButton.h"

#include <functional>

using namespace addon_test;

namespace {

using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;
constexpr int kSlot = 5;
// Of the voice's common settings: its pan.
constexpr short kVoicePan = 6;

class ImportPlaceholderBranches : public ImportWindowFixture {
protected:
    SyncConsent::Report user1Report() { return console_test::user1ToDeviceReport(*api); }
    // The file's voice of bank's slot number, imported into USER1 kSlot with the Import button.
    void importIntoUser1(const QString& path, VoiceBank::Bank bank, int number) {
        ImportIEditorExtensions* import = openFileWithFoldersOpen(path);
        ASSERT_NE(import, nullptr);
        ImportList* voices = import->importList();
        ImportUserBankList* banks = import->userBankList();
        // The file's voice of that slot: the user banks' placeholders share their names.
        int source = -1;
        for (int i = 0; i < voices->getCurrentVoiceProgramList().size() && source < 0; ++i) {
            VoiceBank::Bank b = VoiceBank::kPR1;
            int n = -1;
            if (voices->getVoiceBankNumber(i, &b, &n) && b == bank && n == number)
                source = i;
        }
        ASSERT_GE(source, 0);
        voices->currentList()->selectItems({source});
        banks->libraryList()->moveCursor(slotIndex(banks, VoiceBank::kUS1, kSlot));
        import->selectChanged();
        ASSERT_FALSE(import->btnImport->isHidden());
        import->btnImport->click();
        closeAndDelete(import);
    }
};

TEST_F(ImportPlaceholderBranches, APlaceholderIsToldByItsContentWhereverItGoes) {
    struct Row {
        const char* how;
        // Makes the document's voices, before it is saved.
        std::function<void()> make;
        VoiceBank::Bank from;
        int number;
        int ownSlotsAfter;
    };
    const Row rows[] = {
        {"USER2's placeholder of another number into USER1", [] {}, VoiceBank::kUS2, kSlot + 2, 0},
        {"the musician's voice named as USER1's placeholder",
         [&] {
             const QString placeholder = bankVoice(VoiceBank::kUS1, kSlot);
             api->MAPI_setStringParam(DeviceAddresses::kVoiceCommon, 1, 0, placeholder);
             // The placeholders are made from the voice's initial values: the musician's pan.
             const int pan = api->MAPI_getIndParam(DeviceAddresses::kVoiceCommonParam8, kVoicePan,
                                                   0, false, nullptr);
             api->MAPI_setIndParam(DeviceAddresses::kVoiceCommonParam8, kVoicePan, 0,
                                   pan == 40 ? 41 : 40, ~0u, IMemAPI::kPostNotify);
             ASSERT_EQ(api->MAPI_storeMixVoice(0, VoiceBank::kUS1, kSlot), S_OK);
             ASSERT_EQ(bankVoice(VoiceBank::kUS1, kSlot), placeholder);
         },
         VoiceBank::kUS1, kSlot, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        row.make();
        if (HasFatalFailure())
            return;
        QByteArray document;
        ASSERT_TRUE(api->getJ5VEditorFileData(document));
        QByteArray source;
        ASSERT_EQ(api->MAPI_getBankVoiceParam(source, row.from, row.number), S_OK);
        const QString path = writeFile(QStringLiteral("voices.h5e"), document);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        ASSERT_EQ(user1Report().ownSlots[SyncConsent::NormalUser1], 0);
        importIntoUser1(path, row.from, row.number);
        if (HasFatalFailure())
            return;
        QByteArray after;
        ASSERT_EQ(api->MAPI_getBankVoiceParam(after, VoiceBank::kUS1, kSlot), S_OK);
        ASSERT_EQ(after, source) << "the slot holds the voice imported";
        EXPECT_EQ(user1Report().ownSlots[SyncConsent::NormalUser1], row.ownSlotsAfter);
        EXPECT_TRUE(user1Report().toConfirm.test(SyncConsent::Voices));
    }
}

} // namespace
