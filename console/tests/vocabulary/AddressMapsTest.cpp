/*
 * Exercises the maps that turn numeric addresses, host parameter ids and block names into model
 * leaves. Voice mode is the state most tests turn on: with it on, an address of the first part
 * leads to the voice's leaf, and the tests compare look-ups before, during and after the switch.
 * The remaining tests register probe entries of their own, then look them up by name or by number.
 * Addresses are written as element, parameter, channel, while setEditorValue takes the value
 * before the channel.
 */
#include "console/tests/support/ConsoleFixture.h"

#include "console/maps/RegistrationFunctions.h"
#include "memapi/tests/support/TestView.h"
#include "testsupport/MemAPIComIdentity.h"

#include <gtest/gtest.h>

namespace {

using console_test::ConsoleFixture;

// The model service's memory API alone, as another library might complete it.
class PlainModelService final : public MemAPIComIdentity<ModelServiceIMemAPI_vst_rack_qx> {
public:
    int MAPI_incDecMode() const override { return 0; }
};

class AddressMapsTest : public ConsoleFixture {
protected:
    // Runs before the base fixture's destructor, also when a failed ASSERT leaves a test early, so
    // voice mode does not stay switched on after a test.
    ~AddressMapsTest() override {
        if (api)
            api->setVoiceModeMaps(false);
    }
    // MAPI_parse hands the entries array to the caller, so it is freed here. The address starts
    // zeroed, which makes the delete harmless when nothing was allocated.
    bool resolves(const char* name) const {
        IMemAPI::TCompleteAddress address{};
        const QString text = QString::fromLatin1(name);
        const bool found = api->MAPI_parse(address, &text) == S_OK;
        delete[] address.entries;
        return found;
    }
};

TEST_F(AddressMapsTest, InVoiceModeTheFirstPartStandsForTheVoice) {
    const TMemLeaf voiceVolume = api->leafFromAddress(59, 20, 0);
    const TMemLeaf partVolume = api->leafFromAddress(47, 12, 0);
    const TMemLeaf secondPartVolume = api->leafFromAddress(47, 12, 1);
    // If both addresses led to one leaf from the start, the redirection checked below would prove
    // nothing.
    ASSERT_NE(voiceVolume, partVolume);

    api->setVoiceModeMaps(true);
    EXPECT_EQ(api->leafFromAddress(47, 12, 0), voiceVolume);
    EXPECT_EQ(api->leafFromAddress(47, 12, 1), secondPartVolume);
    // A multi-side leaf without a counterpart stays itself.
    EXPECT_EQ(api->leafFromAddress(47, 50, 0), api->leafFromAddress(47, 50, 0));
    // The index pins down which leaf it is: parameter 50 sits at index 49, one below its number.
    EXPECT_EQ(api->leafFromAddress(47, 50, 0).index, 49);

    // A view bound to the first part's volume shows the voice's.
    TestView view(nullptr, -1, -1, -1);
    view.setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
    api->MAPI_assignServerPart(&view, 0);
    // Written at the part's address and read at the voice's: 21 arriving at 59/20 shows that
    // writes are redirected as well as look-ups.
    setEditorValue(47, 12, 21, 0);
    EXPECT_EQ(editorValue(59, 20, 0), 21);
    // Dropping the earlier calls leaves only those caused by the next write, made at the voice's
    // address though the view was bound by the part's name.
    view.calls.clear();
    setEditorValue(59, 20, 22, 0);
    ASSERT_FALSE(view.calls.empty());
    EXPECT_EQ(view.calls.back().value, 22);

    api->setVoiceModeMaps(false);
    EXPECT_EQ(api->leafFromAddress(47, 12, 0), partVolume);
    // The part's own volume was not overwritten by the 22 meant for the voice.
    EXPECT_NE(editorValue(47, 12, 0), 22);
}

TEST_F(AddressMapsTest, AHostParameterIsResolvedOncePerMode) {
    const unsigned int id = api->MAPI_getVSTParamID(47, 12, 0, nullptr);
    EXPECT_EQ(api->leafFromParamID(id), api->leafFromAddress(47, 12, 0));
    // The look-up just made left its id in the cache.
    EXPECT_EQ(api->deviceMaps().cachedVstId, id);

    api->setVoiceModeMaps(true);
    // The switch must empty the cache: the id stays the same while its leaf changes, so a kept
    // entry would still lead to the part's volume.
    EXPECT_EQ(api->deviceMaps().cachedVstId, 0u);
    EXPECT_EQ(api->leafFromParamID(id), api->leafFromAddress(59, 20, 0));
    // A value the host sets in voice mode is the voice's.
    api->MAPI_setVSTParam(id, 17);
    EXPECT_EQ(editorValue(59, 20, 0), 17);
}

TEST_F(AddressMapsTest, EffectBlocksKnowTheirTypeLeafAlsoInTheirVoiceModeCounterpart) {
    const DeviceAddressMaps& maps = api->deviceMaps();
    for (short element : {39, 41, 44, 61, 62}) {
        // typeIndex is keyed by the model part that holds the leaf and gives the position of the
        // type parameter in it, here 2 for parameter 3.
        const TMemLeaf type = api->leafFromAddress(element, 3, 0);
        ASSERT_TRUE(maps.typeIndex.contains(type.part)) << element;
        EXPECT_EQ(maps.typeIndex.value(type.part), 2) << element;
    }
    api->setVoiceModeMaps(true);
    const TMemLeaf systemEffectType = api->leafFromAddress(44, 3, 0);
    // The default of -1 makes a missing entry differ from every valid index. The reference taken
    // before the switch also serves the look-up after it.
    EXPECT_EQ(maps.typeIndex.value(systemEffectType.part, -1), 2);
}

TEST_F(AddressMapsTest, NumberedNamesHaveTheirPlainAliasesOnlyForNumberZero) {
    void* part = api->leafFromAddress(47, 12, 0).part;
    struct Case {
        int block, param;
        const char* numbered;
        const char* alias; // null: none
    };
    // A zero shortens its own half of the name only: block 0 turns 0000 into 00, and parameter 0
    // drops its 00. With block 3 and parameter 2 neither half has a short form.
    for (const Case& c : {
             Case{0, 0, "0000kProbeA/00kProbe", "00kProbeA/kProbe"},
             Case{0, 2, "0000kProbeB/02kProbe", "00kProbeB/02kProbe"},
             Case{3, 0, "0003kProbeC/00kProbe", "0003kProbeC/kProbe"},
             Case{3, 2, "0003kProbeD/02kProbe", nullptr},
         }) {
        // Character 10 is the letter after the four digits and kProbe, so 0003kProbeC gives
        // kProbeC here and the base 320 below.
        const std::string block = std::string("kProbe") + c.numbered[10];
        // Each case on elements of its own: parameter names are kept per element.
        const int base = 300 + 10 * (c.numbered[10] - 'A');
        addAssistantMapEx(api, block.c_str(), "kProbe", base, 10, c.block, c.param, 0, part, 11);
        EXPECT_TRUE(resolves(c.numbered)) << c.numbered;
        if (c.alias)
            EXPECT_TRUE(resolves(c.alias)) << c.alias;
        // The name with both halves shortened may resolve for the first case only, where both
        // numbers are zero.
        const std::string plain = "00" + block + "/kProbe";
        EXPECT_EQ(resolves(plain.c_str()), c.block == 0 && c.param == 0) << plain;
    }
}

TEST_F(AddressMapsTest, TheDevicesOwnRegistrationsNeedTheDeviceMemoryApi) {
    void* part = api->leafFromAddress(47, 12, 0).part;
    // Nothing happens without a memory API.
    addAssistantTypeMap(nullptr, "kProbe", "kType", 300, 1, 0, part, 11);
    addAssistantMapEx(nullptr, "kProbe", "kType", 300, 1, 0, 0, part, 11);
    addVSTAssistantMap(nullptr, 300, 1, 0, part, 11);

    // The model service's memory API alone takes the model service's registrations only.
    auto* other = new PlainModelService;
    addAssistantTypeMap(other, "kProbe", "kType", 300, 1, 0, part, 11);
    addVoiceModeParamMap(other, part, 11, part, 12);
    // Neither registration above was taken, so the address leads nowhere yet.
    EXPECT_EQ(other->leafFromAddress(300, 1, 0).part, nullptr);
    addAssistantMapEx(other, "kProbe", "kType", 300, 1, 0, 0, part, 11);
    // (The model service answers a repeated look-up of one address from its cache.)
    EXPECT_EQ(other->leafFromAddress(300, 2, 0).part, nullptr);
    // The look-up of 300/2 in between matters: it displaces the empty answer remembered for 300/1,
    // so this one finds the new registration.
    EXPECT_EQ(other->leafFromAddress(300, 1, 0).part, part);
    // The object is reference counted, so the test gives its reference back instead of deleting
    // it.
    other->Release();
}

} // namespace
