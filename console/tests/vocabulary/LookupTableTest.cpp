#include "console/tests/support/ConsoleFixture.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "console/maps/VocabularyTable.h"
#include "syssrv/modelsrv/ModelPart.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using console_test::ConsoleFixture;

class LookupTableTest : public ConsoleFixture {
protected:
    // The entry a named address resolves to; element -1 when it does not.
    IMemAPI::TSingleAddress parse(const char* name) const {
        IMemAPI::TCompleteAddress address{};
        const QString text = QString::fromLatin1(name);
        IMemAPI::TSingleAddress first{-1, -1, -1, 0, 0};
        if (api->MAPI_parse(address, &text) == S_OK && address.count > 0)
            first = address.entries[0];
        delete[] address.entries;
        return first;
    }
    CMA_vst_rack_qx::CoreModel& models() { return *assistant().modelAssistant()->getCoreModel(); }
};

TEST_F(LookupTableTest, NamedAddressesResolveToTheirElementParamAndChannel) {
    struct Case {
        const char* name;
        short element, param, channel;
    };
    for (const Case& c : {
             Case{"03kMultiPartParam8/kVolume", 47, 12, 3},
             Case{"00kSystemParam16/kMasterTune", 2, 1, 0},
             Case{"00kVoiceElementParam8/kPan", 63, 7, 0},
             Case{"0000kVoiceElementParam8/kPan", 63, 7, 0},
             Case{"0572kVoiceElementParam8/kCommonLfoPhaseOffset", 135, 133, 5},
             Case{"0005kVoiceElementParam16/kWaveNumber", 141, 1, 0},
             Case{"0F00kVoiceInsertionBlockParam16/kTypeIndex", 61, 3, 15},
             Case{"0F01kVoiceInsertionBlockParam16/kTypeIndex", 62, 3, 15},
             Case{"0001kSystemMicroTuningParam8/kKeyB", 27, 12, 0},
             Case{"0002kSystemQuickSetup/kName", 7, 1, 0},
             Case{"00kMultiCommonParam8/kAssignableKnob2Value", 37, 28, 0},
             Case{"01kMultiAudioInputPartParam8/kOutputSelect", 48, 7, 1},
             Case{"0FkVoiceCommonParam8/kLfoRandomSpeedDepth", 59, 89, 15},
             Case{"00kVoiceCommon/kType", 58, 2, 0},
             Case{"00kPartSoloParam8/kSoloSwitch", 15, 2, 0},
             Case{"00kEditFlag/kVST", 215, 5, 0},
         }) {
        const IMemAPI::TSingleAddress entry = parse(c.name);
        EXPECT_EQ(entry.element, c.element) << c.name;
        EXPECT_EQ(entry.param, c.param) << c.name;
        EXPECT_EQ(entry.channel, c.channel) << c.name;
    }
    // Number 1 of a numbered block has no plain alias, and unknown names resolve to nothing.
    for (const char* name : {"0001kVoiceInsertionBlockParam16/kNoSuchParam",
                             "00kNoSuchBlock/kVolume", "00kMultiPartParam8/kNoSuchParam"})
        EXPECT_EQ(parse(name).element, -1) << name;
}

TEST_F(LookupTableTest, AddressesNameTheIndexOfTheirValueInsideTheModelPart) {
    auto* part3 = models().multi()->part(3);
    ASSERT_NE(part3, nullptr);
    const TMemLeaf volume = api->leafFromAddress(47, 12, 3);
    EXPECT_EQ(volume.part,
              static_cast<void*>(static_cast<ModelSrv_vst_rack_qx::ModelPart*>(&part3->param8)));
    EXPECT_EQ(volume.index, 11);

    struct Case {
        short element, param, channel;
        int index;
    };
    for (const Case& c : {
             Case{1, 8, 0, 16},                      // the system settings skip what has no address
             Case{1, 24, 0, 43}, Case{4, 1, 7, 4},   // kChangeExecute
             Case{15, 2, 0, 7},                      // kSoloSwitch
             Case{37, 3, 0, 2},                      // kKnobFunctionSelect
             Case{37, 28, 0, 27},                    // kAssignableKnob2Value
             Case{59, 6, 2, 5},                      // kPan
             Case{59, 7, 2, 7},                      // kAegAttackTime: index 6 has no address
             Case{59, 20, 2, 23},                    // kVolume
             Case{59, 89, 2, 92}, Case{58, 2, 4, 0}, // the type leaf holds one value
         }) {
        const TMemLeaf leaf = api->leafFromAddress(c.element, c.param, c.channel);
        EXPECT_NE(leaf.part, nullptr) << c.element << "/" << c.param;
        EXPECT_EQ(leaf.index, c.index) << c.element << "/" << c.param;
    }
    // The multi's common block has three parameters, at params 3, 27 and 28 only.
    for (short param : {1, 2, 4, 26, 29})
        EXPECT_EQ(api->leafFromAddress(37, param, 0).part, nullptr) << param;
    // Unused elements and channels beyond a block's are no leaves.
    EXPECT_EQ(api->leafFromAddress(12, 1, 0).part, nullptr);
    EXPECT_EQ(api->leafFromAddress(47, 12, 16).part, nullptr);
    EXPECT_EQ(api->leafFromAddress(48, 1, 2).part, nullptr);
}

// Every entry of the table resolves to a real value of the served models, which reads and
// takes back its address.
TEST_F(LookupTableTest, EveryEntryOfTheTableIsALeafOfTheServedModels) {
    using namespace VocabularyTable;
    int leaves = 0;
    for (const Block& block : blocks()) {
        const int numbers = block.numbers == 0 ? 1 : block.numbers;
        for (int number = 0; number < numbers; ++number)
            for (short channel = 0; channel < block.channels; ++channel)
                for (const ParamName& p : block.params) {
                    const auto element = static_cast<short>(block.element + number);
                    SCOPED_TRACE(testing::Message() << block.name << " " << number << " " << p.name
                                                    << " channel " << channel);
                    const TMemLeaf leaf = api->leafFromAddress(element, p.param, channel);
                    ASSERT_NE(leaf.part, nullptr);
                    auto* part = static_cast<ModelSrv_vst_rack_qx::ModelPart*>(leaf.part);
                    const unsigned int values = part->getElementSum();
                    // A part of many values holds the index; a text or single value is index 0.
                    if (values > 0)
                        EXPECT_LT(static_cast<unsigned int>(leaf.index), values);
                    else
                        EXPECT_EQ(leaf.index, 0);
                    int code = E_FAIL;
                    api->MAPI_getIndParam(element, p.param, channel, false, &code);
                    EXPECT_EQ(code, S_OK);
                    const IMemAPI::TSingleBaseAddress back = api->addressFromLeaf(leaf);
                    EXPECT_EQ(back.element, element);
                    EXPECT_EQ(back.param, p.param);
                    EXPECT_EQ(back.channel, channel);
                    ++leaves;
                }
    }
    EXPECT_GT(leaves, 0);
}

TEST_F(LookupTableTest, ListedParametersAreExchangedAsListPositions) {
    // kOutputSelect of a part: the range is 0 to the list's last position, and a position
    // written reads back as itself, named by its list entry.
    int code = E_FAIL;
    const int last = api->MAPI_getIndParamMax(47, 24, 5, &code);
    EXPECT_EQ(code, S_OK);
    EXPECT_EQ(api->MAPI_getIndParamMin(47, 24, 5, nullptr), 0);
    ASSERT_GT(last, 0);
    api->MAPI_setIndParam(47, 24, 5, last, ~0u, IMemAPI::kPostNotify);
    EXPECT_EQ(editorValue(47, 24, 5), last);
    int raw = -1;
    EXPECT_EQ(api->MAPI_getIndParamDirectMemAPI(raw, 47, 24, 5), S_OK);
    QString text;
    EXPECT_EQ(api->MAPI_getDisplayStringForValue(5, 0, &text, nullptr, last, 0, 47, 24), S_OK);
    EXPECT_FALSE(text.isEmpty());
}

} // namespace
