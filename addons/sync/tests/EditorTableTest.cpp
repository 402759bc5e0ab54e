// The add-on object on its own: its seven editor records in each kind of host, and its index
// cases.
#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/common/tests/support/AddOnExports.h"
#include "addons/sync/SyncEditorTable.h"
#include "addons/sync/SyncInitAddOn.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "genericeditor/IEditorExtensions_vst_rack_qx.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/plural/CPluralButtons.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using console_test::RecordingPluginSide;

// Calls the add-on object as a host would, through its own interface, and compares what comes back
// with fixed tables. The fixture holds one add-on reference and shares the console fixture's api.
// A test registers a host side with that api, passes the api to GP_initialize and then asks for
// records or windows by index. What a test is given is its own to hand back: records through
// GP_releaseInformation, windows by delete. The host side comes before GP_initialize, so whichever
// call looks at the host kind finds the right one.
class SyncEditorTable : public console_test::ConsoleFixture {
protected:
    ~SyncEditorTable() override {
        // Host sides are locals of the test bodies and already destroyed here, so the api's
        // pointer to them is cleared before the rest of the teardown.
        api->MAPI_setVSTConnectInterface(nullptr);
        // The object starts with one reference, given up here. A result above 0 would mean that
        // some call had kept one.
        EXPECT_EQ(addOn->Release(), 0u);
    }
    SyncInitAddOn* addOn = new SyncInitAddOn;
};

// The fields that differ between records, in the order the brace lists below fill them. A null
// shortcut means that the record must carry none.
struct Expected {
    const char* menuPath; // null: no entry
    const char* shortcut;
    int group, order, flags;
};

// An ASSERT in here leaves this helper alone, so a caller's loop still goes on to the next index.
void expectRecord(SyncInitAddOn* addOn, int index, const Expected& e) {
    SCOPED_TRACE(index);
    // Starts at a value that is not S_OK, so the check below proves that the call wrote its
    // result.
    int code = -1;
    TGP_Information* record = addOn->GP_inforamtion(index, &code);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(code, S_OK);
    // Every index is held to the same guid and title, so a record can't be told from its
    // neighbours by either.
    EXPECT_EQ(record->guid.toRfc4122(), QByteArray::fromHex("E3D8C25AD22E4F31BC92EB36645B1D80"));
    ASSERT_NE(record->title, nullptr);
    EXPECT_EQ(*record->title, QStringLiteral("SyncInit"));
    // A missing entry is a null pointer, not an empty string, and the two must not be exchanged.
    if (e.menuPath) {
        ASSERT_NE(record->menuPath, nullptr);
        EXPECT_EQ(*record->menuPath, QString::fromLatin1(e.menuPath));
    } else {
        EXPECT_EQ(record->menuPath, nullptr);
    }
    if (e.shortcut) {
        ASSERT_NE(record->shortcut, nullptr);
        EXPECT_EQ(*record->shortcut, QKeySequence(QString::fromLatin1(e.shortcut)));
    } else {
        EXPECT_EQ(record->shortcut, nullptr);
    }
    EXPECT_EQ(record->menuOrder, e.group);
    EXPECT_EQ(record->menuSubOrder, e.order);
    EXPECT_EQ(record->flags, e.flags);
    EXPECT_EQ(record->subId, 0);
    EXPECT_EQ(record->selectSubId, 0);
    EXPECT_EQ(record->menuId, -1);
    EXPECT_EQ(record->menuItemId, -1);
    // Comes last, because the strings read above are reached through the record.
    EXPECT_EQ(addOn->GP_releaseInformation(record), S_OK);
}

// A record without an entry is still delivered with S_OK. It has 2200 for both order numbers and
// keeps flag 0x0001.
const Expected kNoEntry{nullptr, nullptr, 2200, 2200, 0x0001};

TEST_F(SyncEditorTable, InADawHostTheSevenRecordsCarryTheirEntriesAndTheLastNone) {
    RecordingPluginSide daw(VSTHostType::kHostTypeDAW);
    api->MAPI_setVSTConnectInterface(&daw);
    addOn->GP_initialize(api, nullptr);
    int code = -1;
    EXPECT_EQ(addOn->GP_editorCount(&code), 7);
    EXPECT_EQ(code, S_OK);
    // The result pointer is optional: null must neither crash the call nor change the count.
    EXPECT_EQ(addOn->GP_editorCount(nullptr), 7);
    const Expected records[] = {
        {"&Edit[/]&Initialize Current Mixing...", "Ctrl+Backspace", 200, 500, 0x0003},
        {"&Edit[/]I&nitialize Current Part Voice...", "Backspace", 200, 600, 0x0001},
        {"&File[/]Set&up...", nullptr, 100, 600, 0x0003},
        {"&File[/]&Hardware Utility...", nullptr, 100, 700, 0x0001},
        {"&File[/]&VSTi Setup...", nullptr, 100, 800, 0x0001},
        {"&Bulk[/]&Data Sync...", "Ctrl+D", 300, 100, 0x0003},
        kNoEntry,
    };
    // Indexes start at 1 but the array at 0: index 5 is compared with records[4], the VSTi Setup
    // row.
    for (int index = 1; index <= 7; ++index)
        expectRecord(addOn, index, records[index - 1]);
}

// One add-on object is initialised three times, so each round also shows that a later
// GP_initialize is accepted on an object already in use.
TEST_F(SyncEditorTable, OutsideADawOrWithoutTheMemoryApiTheVstiSetupHasNoEntry) {
    RecordingPluginSide standalone(VSTHostType::kHostTypeStandalone);
    RecordingPluginSide other(VSTHostType::kHostTypeNone);
    for (VstIVstConnect* side :
         {static_cast<VstIVstConnect*>(&standalone), static_cast<VstIVstConnect*>(&other),
          static_cast<VstIVstConnect*>(nullptr)}) {
        api->MAPI_setVSTConnectInterface(side);
        // The round without a side withholds the api as well, replacing the one given in the round
        // before.
        addOn->GP_initialize(side ? api : nullptr, nullptr);
        expectRecord(addOn, 5, kNoEntry);
        // The neighbouring record keeps its entry, which shows that the fifth is withheld by
        // itself and not the whole File group.
        expectRecord(addOn, 4, {"&File[/]&Hardware Utility...", nullptr, 100, 700, 0x0001});
    }
}

TEST_F(SyncEditorTable, IndexesOutsideTheTableGiveNothingAndFail) {
    // 0 and 8 lie directly beside the valid range 1 to 7, and -1 covers negative input. The add-on
    // is not initialised in this test, so the refusal can't depend on having an api.
    for (int index : {0, 8, -1}) {
        SCOPED_TRACE(index);
        int code = S_OK;
        EXPECT_EQ(addOn->GP_inforamtion(index, &code), nullptr);
        EXPECT_EQ(code, E_FAIL);
        // Set back before each call, or the E_FAIL of the previous call would satisfy the next
        // check.
        code = S_OK;
        EXPECT_EQ(addOn->GP_rawInformation(index, &code), nullptr);
        EXPECT_EQ(code, E_FAIL);
        code = S_OK;
        EXPECT_EQ(addOn->GP_create(index, &code), nullptr);
        EXPECT_EQ(code, E_FAIL);
    }
    EXPECT_EQ(addOn->GP_releaseInformation(nullptr), E_FAIL);
    // The other way round: a null extension counts as success, so the code starts as a failure
    // that the call must overwrite.
    int code = E_FAIL;
    EXPECT_EQ(addOn->GP_extension(nullptr, &code), nullptr);
    EXPECT_EQ(code, S_OK);
    EXPECT_EQ(addOn->GP_selectSubId(nullptr, 1), E_NOTIMPL);
    EXPECT_EQ(addOn->GP_queryInterface(QUuid()), nullptr);
}

TEST_F(SyncEditorTable, ANewInitializeStartsTheInitialiseDialogsFromTheirDefaults) {
    ASSERT_EQ(addOn->GP_initialize(api, nullptr), S_OK);
    // Each window as the host makes it, created, then bound to the memory API, with the
    // choices it shows.
    const auto opened = [&]<class Dialog>(int index) {
        auto* window =
            dynamic_cast<SyncInitIEditorExtensions<Dialog>*>(addOn->GP_create(index, nullptr));
        // EXPECT and not ASSERT, since ASSERT returns without a value and this lambda has to
        // return a pair. With no window the state stays as constructed, and the callers assert on
        // the pointer.
        EXPECT_NE(window, nullptr);
        typename Dialog::KeepState state;
        if (window) {
            window->EX_postInitialize(api);
            window->saveState(state);
        }
        return std::pair{window, state};
    };
    // Dialog appears in no parameter and can't be deduced from the index, hence the explicit
    // operator() call.
    const auto mixingState = [&] { return opened.operator()<InitMixing>(SyncEditors::InitMixing); };
    const auto partState = [&] { return opened.operator()<InitPart>(SyncEditors::InitPart); };
    auto [mixing, mixingDefaults] = mixingState();
    ASSERT_NE(mixing, nullptr);
    // Flips whatever the default is, so the test does not depend on its value.
    mixing->btnMaster->setChecked(!mixingDefaults.master);
    InitMixing::KeepState chosenMixing;
    mixing->saveState(chosenMixing);
    // Without a real difference here, the later comparisons would pass even if nothing were kept.
    ASSERT_NE(chosenMixing.master, mixingDefaults.master);
    delete mixing;
    auto [part, partDefaults] = partState();
    ASSERT_NE(part, nullptr);
    part->btnCommon->setChecked(!partDefaults.common);
    // The value comes first and the element second, so this flips the element at index 2.
    part->btnsElement->setOn(!partDefaults.elements[2], 2);
    InitPart::KeepState chosenPart;
    part->saveState(chosenPart);
    ASSERT_NE(chosenPart.common, partDefaults.common);
    delete part;

    // The choices the next opening of each shows.
    const auto expectOpenings = [&](const InitMixing::KeepState& mixingShown,
                                    const InitPart::KeepState& partShown) {
        // These names hide the outer ones, whose windows are already deleted.
        auto [mixingWindow, mixing] = mixingState();
        EXPECT_EQ(mixing.master, mixingShown.master);
        delete mixingWindow;
        auto [partWindow, part] = partState();
        EXPECT_EQ(part.common, partShown.common);
        EXPECT_EQ(part.elements, partShown.elements);
        delete partWindow;
    };
    // Kept for the next opening, until a new session begins.
    expectOpenings(chosenMixing, chosenPart);
    ASSERT_EQ(addOn->GP_initialize(api, nullptr), S_OK);
    expectOpenings(mixingDefaults, partDefaults);
}

TEST_F(SyncEditorTable, TheDialogsAreNoCommandsAndNameNoAddOn) {
    QWidget* window = addOn->GP_create(SyncEditors::Setup, nullptr);
    auto* extensions = dynamic_cast<IEditorExtensions_vst_rack_qx*>(window);
    ASSERT_NE(extensions, nullptr);
    EXPECT_EQ(extensions->EX_execute(), E_NOTIMPL);
    // Starts out pointing to the add-on, so the null checked below must have been written by
    // EX_module.
    IGenericEditorPluginInterface* module = addOn;
    EXPECT_EQ(extensions->EX_module(&module), E_FAIL);
    EXPECT_EQ(module, nullptr);
    EXPECT_EQ(extensions->EX_module(nullptr), E_FAIL);
    delete window;
}

// The class's set-up and teardown, which the library exports beside its factory.
TEST(SyncAddOnLibrary, ExportsTheFactoryAndTheClassSetUpAndTeardown) {
    addon_test::expectClassExports(KRQX_SYNC_ADDON, "SyncInitAddOn");
}

TEST(SyncAddOnObject, AnswersItsTwoIdsAndGoesWithItsLastRelease) {
    IGenericEditorPluginInterface* addOn = new SyncInitAddOn;
    ASSERT_NE(addOn, nullptr);
    struct Case {
        CFUUIDBytes iid;
        HRESULT result;
    };
    for (const Case c :
         {Case{kIUnknownInterfaceID, S_OK}, Case{kIGenericEditorPluginInterfaceID, S_OK},
          Case{uuidFromText("E3D8C25A-D22E-4F31-BC92-EB36645B1D80"), E_NOINTERFACE}}) {
        // Filled with its own address as a non-null mark: a refused query has to clear it, not
        // leave it alone.
        void* out = &out;
        EXPECT_EQ(addOn->QueryInterface(c.iid, &out), c.result);
        // Both accepted ids must lead to the same IUnknown pointer. Each success also adds a
        // reference, which the Release below gives back.
        EXPECT_EQ(out,
                  c.result == S_OK ? static_cast<void*>(static_cast<IUnknown*>(addOn)) : nullptr);
        if (c.result == S_OK)
            addOn->Release();
    }
    // Two more references and three releases: the third is the last.
    addOn->AddRef();
    addOn->AddRef();
    // One reference from new and two from AddRef make 3, so the results run 2, 1, 0. A reference
    // left over from the loop would make this 3.
    EXPECT_EQ(addOn->Release(), 2u);
    EXPECT_EQ(addOn->Release(), 1u);
    EXPECT_EQ(addOn->Release(), 0u);
}

} // namespace
