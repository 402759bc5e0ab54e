// The import and store add-on's store commands from the host's Edit menu, over the real MIDI
// transport to the simulated instrument.
#include "addons/common/tests/support/AddOnExports.h"
#include "addons/common/tests/support/AddOnHostFixture.h"
#include "addons/import_store/ImportStoreAddOn.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace addon_test;
using console_test::Bytes;

namespace {

// Checks the add-on's records and store commands, partly on a bare ImportStoreAddOn with no host
// behind it and partly through the running host. The fixture tests call goOnline(), run a command
// and then look for the exact message among those the simulated instrument has received. Delivery
// is asynchronous, so a test waits for a message it expects before it counts others.
const QUuid kImportStoreId(QStringLiteral("{8d117233-1edf-f044-94af-c0dce4c1cd2d}"));
// Both are complete System Exclusive messages, 0xF0 to 0xF7, and differ only in the byte before
// the end: 0x07 for Global, 0x08 for Mixing. Whole vectors are compared, so one byte more or less
// is no match.
const Bytes kStoreGlobal{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x70, 0x00, 0x07, 0xF7};
const Bytes kStoreMixing{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x70, 0x00, 0x08, 0xF7};

class StoreCommandsInHost : public AddOnHostFixture {
protected:
    StoreCommandsInHost()
        : AddOnHostFixture({{QStringLiteral(KRQX_IMPORT_STORE_ADDON),
                             QStringLiteral("libvst_rack_qx_import_store_addon.so.1")}}) {}

    bool instrumentGotMessage(const Bytes& message) {
        return runEventsUntil([&] {
            const std::vector<Bytes> got = instrument.messages();
            return std::find(got.begin(), got.end(), message) != got.end();
        });
    }
    // Counts what has arrived at this moment, without waiting. Call it after instrumentGotMessage
    // has seen a later message, or a zero may only mean "not yet".
    std::size_t timesReceived(const Bytes& message) {
        const std::vector<Bytes> got = instrument.messages();
        return static_cast<std::size_t>(std::count(got.begin(), got.end(), message));
    }
    QAction* editAction(const char* item) const {
        return menuAction(QStringLiteral("&Edit"), QLatin1String(item));
    }
};

TEST(ImportStoreAddOnRecords, TheFourMenuEntriesAndNothingForOtherIndexes) {
    IGenericEditorPluginInterface* addOn = new ImportStoreAddOn;
    // Starts at -1 so that the S_OK checked next must have been written by the call.
    int result = -1;
    EXPECT_EQ(addOn->GP_editorCount(&result), 4);
    EXPECT_EQ(result, S_OK);
    struct Case {
        int index;
        const char* path;
        int menu;
        int position;
        int flags;
        const char* shortcut;
    };
    for (const Case c : {Case{1, "&File[/]&Import...", 100, 500, 3, "Ctrl+I"},
                         Case{2, "&Edit[/]Store Global", 200, 700, 3, ""},
                         Case{3, "&Edit[/]Store Mixing", 200, 800, 1, ""},
                         Case{4, "&Edit[/]&Store Voice...", 200, 900, 1, ""}}) {
        SCOPED_TRACE(c.path);
        TGP_Information* record = addOn->GP_inforamtion(c.index, &result);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(result, S_OK);
        EXPECT_EQ(record->guid, kImportStoreId);
        EXPECT_EQ(record->title, nullptr);
        EXPECT_EQ(*record->menuPath, QLatin1String(c.path));
        // An entry without a shortcut still carries a pointer, to an empty key sequence, so the
        // pointer is checked before it is dereferenced.
        ASSERT_NE(record->shortcut, nullptr);
        EXPECT_EQ(*record->shortcut, QKeySequence(QLatin1String(c.shortcut)));
        EXPECT_EQ(record->menuOrder, c.menu);
        EXPECT_EQ(record->menuSubOrder, c.position);
        EXPECT_EQ(record->flags, c.flags);
        EXPECT_EQ(addOn->GP_releaseInformation(record), S_OK);
    }
    EXPECT_EQ(addOn->GP_releaseInformation(nullptr), E_FAIL);
    struct Refusal {
        int index;
        HRESULT code;
    };
    // 0 and 5 are the nearest indexes outside the valid 1 to 4. Both calls have to return null and
    // report the code.
    for (const Refusal r : {Refusal{0, E_FAIL}, Refusal{5, E_FAIL}}) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(addOn->GP_inforamtion(r.index, &result), nullptr);
        EXPECT_EQ(result, r.code);
        EXPECT_EQ(addOn->GP_create(r.index, &result), nullptr);
        EXPECT_EQ(result, r.code);
    }
    // Without the device memory API nothing is stored.
    EXPECT_EQ(addOn->GP_create(ImportStoreAddOn::GlobalStore, &result), nullptr);
    EXPECT_EQ(result, E_FAIL);
    // Release returns the references left: 0 shows that the calls above kept none beyond the one
    // from new.
    EXPECT_EQ(addOn->Release(), 0u);
}

// The class's set-up and teardown, which the library exports beside its factory.
TEST(ImportStoreAddOnLibrary, ExportsTheFactoryAndTheClassSetUpAndTeardown) {
    addon_test::expectClassExports(KRQX_IMPORT_STORE_ADDON, "ImportStoreAddOn");
}

TEST_F(StoreCommandsInHost, OnlineTheEditMenusEntriesHaveTheInstrumentStore) {
    goOnline();
    ASSERT_NE(editAction("Store Global"), nullptr);
    ASSERT_NE(editAction("Store Mixing"), nullptr);
    editAction("Store Global")->trigger();
    EXPECT_TRUE(instrumentGotMessage(kStoreGlobal));
    editAction("Store Mixing")->trigger();
    EXPECT_TRUE(instrumentGotMessage(kStoreMixing));
    EXPECT_FALSE(api->MAPI_isLockMenuBar());
}

TEST_F(StoreCommandsInHost, TheResultComesBackAndOfflineNothingIsSent) {
    IGenericEditorPluginInterface* addOn = new ImportStoreAddOn;
    // Hands over the host's API; without it GP_create answers E_FAIL, as the bare test shows.
    addOn->GP_initialize(api, ui);
    int result = -1;
    // A store command has no window to return, so the pointer is null even on success and only
    // result tells success from refusal.
    EXPECT_EQ(addOn->GP_create(ImportStoreAddOn::GlobalStore, &result), nullptr);
    EXPECT_EQ(result, S_OK);
    EXPECT_EQ(addOn->GP_create(ImportStoreAddOn::MultiStore, &result), nullptr);
    EXPECT_EQ(result, S_OK);
    // Once online, a later command arrives alone: the offline ones sent nothing.
    goOnline();
    EXPECT_EQ(addOn->GP_create(ImportStoreAddOn::MultiStore, &result), nullptr);
    EXPECT_EQ(result, S_OK);
    // Waiting for this message first gives the zero below its meaning, as a Global store sent
    // earlier would have arrived before it.
    ASSERT_TRUE(instrumentGotMessage(kStoreMixing));
    EXPECT_EQ(timesReceived(kStoreMixing), 1u);
    EXPECT_EQ(timesReceived(kStoreGlobal), 0u);
    addOn->Release();
}

} // namespace
