// Voices imported from a document into a user bank hold what they are: the musician's voices
// are theirs, but the editor's own placeholders, imported back into the slots they came from,
// are still the editor's initial data, as the same document opened would hold them, so that a
// send of the bank asks before it replaces the instrument's voices with them.
#include "addons/import_store/ImportIEditorExtensions.h"
#include "addons/import_store/ImportList.h"
#include "addons/import_store/ImportUserBankList.h"
#include "addons/import_store/tests/support/ImportWindowFixture.h"
#include "console/tests/support/ConsentReports.h"
#include "widgets/buttons/COnOffButton.h"

#include "console/sync/CDataSyncManager.h"

#include <functional>

using namespace addon_test;

namespace {

using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;
constexpr int kSlot = 5;

class ImportInitialVoicesOrigin : public ImportWindowFixture {
protected:
    // What a Data Sync start sending Normal User 1 would find.
    SyncConsent::Report user1Report() { return console_test::user1ToDeviceReport(*api); }
};

// A bank imported from a document that holds the editor's placeholders (any document saved
// before its user voices were received) leaves them the editor's initial data, so the next send
// of the bank asks before it replaces the instrument's voices with them.
TEST_F(ImportInitialVoicesOrigin, PlaceholdersImportedIntoTheirSlotsStillAsk) {
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    QByteArray document;
    ASSERT_TRUE(api->getJ5VEditorFileData(document));
    const QString path = writeFile(QStringLiteral("placeholders.h5e"), document);
    struct Row {
        const char* how;
        std::function<void(ImportIEditorExtensions*, ImportList*, ImportUserBankList*)> import;
    };
    const Row rows[] = {
        {"USER1 006 of the file into USER1 006 with the Import button",
         [&](ImportIEditorExtensions* import, ImportList* voices, ImportUserBankList* banks) {
             const QString name = bankVoice(VoiceBank::kUS1, kSlot);
             voices->currentList()->selectItems({voiceIndex(voices, name)});
             banks->libraryList()->moveCursor(slotIndex(banks, VoiceBank::kUS1, kSlot));
             import->selectChanged();
             ASSERT_FALSE(import->btnImport->isHidden());
             import->btnImport->click();
         }},
        {"the file's USER1 dropped onto USER1",
         [&](ImportIEditorExtensions* import, ImportList* voices, ImportUserBankList* banks) {
             const auto bank =
                 payload(import, true, {voiceIndex(voices, bankVoice(VoiceBank::kUS1, 0))});
             ASSERT_TRUE(drop(banks, slotIndex(banks, VoiceBank::kUS1, 0), bank.get(), true));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        ASSERT_EQ(user1Report().ownSlots[SyncConsent::NormalUser1], 0);
        QByteArray before;
        ASSERT_EQ(api->MAPI_getBankVoiceParam(before, VoiceBank::kUS1, kSlot), S_OK);
        ImportIEditorExtensions* import = openFileWithFoldersOpen(path);
        ASSERT_NE(import, nullptr);
        ImportList* voices = import->importList();
        ImportUserBankList* banks = import->userBankList();
        row.import(import, voices, banks);
        closeAndDelete(import);
        if (HasFatalFailure())
            return;
        // The slot holds the same placeholder again.
        QByteArray after;
        ASSERT_EQ(api->MAPI_getBankVoiceParam(after, VoiceBank::kUS1, kSlot), S_OK);
        ASSERT_EQ(after, before);
        const SyncConsent::Report report = user1Report();
        EXPECT_EQ(report.ownSlots[SyncConsent::NormalUser1], 0);
        EXPECT_TRUE(report.toConfirm.test(SyncConsent::Voices));
    }
}

} // namespace
