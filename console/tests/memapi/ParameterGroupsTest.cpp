// Parameter groups set to their fixed values and the store commands, as the memory API writes
// them to itself and to the instrument.
#include "console/tests/support/WireFixture.h"

#include <mutex>
#include <thread>
#include <tuple>

using namespace console_test;
using krqx::testsupport::hexBytes;

namespace {

using Write = std::tuple<short, short, short, int>;

// The real memory API, with every write it makes to its own parameters recorded (the
// instrument's parameters are registered with the vocabulary; the writes are what counts here).
class WriteRecordingMemAPI : public J5VIMemAPI_vst_rack_qx {
public:
    HRESULT MAPI_setIndParam(short element, short param, short channel, int value,
                             unsigned int flags, IMemAPI::EPostAction post) override {
        {
            std::lock_guard lock(mutex);
            writes.emplace_back(element, param, channel, value);
        }
        return J5VIMemAPI_vst_rack_qx::MAPI_setIndParam(element, param, channel, value, flags,
                                                        post);
    }
    // The writes to one element, in order; forgotten afterwards.
    std::vector<Write> take(short element) {
        std::lock_guard lock(mutex);
        std::vector<Write> out;
        for (const Write& w : writes)
            if (std::get<0>(w) == element)
                out.push_back(w);
        writes.clear();
        return out;
    }

protected:
    ~WriteRecordingMemAPI() override = default;

private:
    std::mutex mutex;
    std::vector<Write> writes;
};

class ParameterGroupsTest : public WireFixture {
protected:
    ParameterGroupsTest() : WireFixture([] { return recording = new WriteRecordingMemAPI; }) {}
    static inline WriteRecordingMemAPI* recording = nullptr;
};

} // namespace

TEST_F(ParameterGroupsTest, OnTheNetworkInterfaceThePartsGetTheirOwnOutputPairs) {
    recording->take(47);
    prefs.setProperty(521, 1);
    EXPECT_EQ(api->MAPI_initializeOutputSelect(), S_OK);
    EXPECT_TRUE(recording->take(47).empty());

    prefs.setProperty(521, 2);
    EXPECT_EQ(api->MAPI_initializeOutputSelect(), S_OK);
    const auto parts = recording->take(47);
    ASSERT_EQ(parts.size(), 16u);
    const int expected[] = {0, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0};
    for (short part = 0; part < 16; ++part)
        EXPECT_EQ(parts[part], Write(47, 24, part, expected[part]));
    api->setOutputSelectHBUSAll();
    EXPECT_EQ(recording->take(48), (std::vector<Write>{{48, 7, 0, 1}, {48, 7, 1, 1}}));
}

TEST_F(ParameterGroupsTest, ControllerAssignmentsAndBypassSwitches) {
    recording->take(1);
    EXPECT_EQ(api->MAPI_initializeControllerAssign(), S_OK);
    const auto system = recording->take(1);
    ASSERT_EQ(system.size(), 13u);
    for (short i = 0; i < 13; ++i)
        EXPECT_EQ(std::get<1>(system[i]), 11 + i);
    EXPECT_EQ(api->MAPI_initializeEffectBypass(), S_OK);
    EXPECT_EQ(recording->take(13),
              (std::vector<Write>{{13, 1, 0, 0}, {13, 2, 0, 0}, {13, 3, 0, 0}}));
}

TEST_F(ParameterGroupsTest, StoreCommandsGoToTheInstrumentOnlyOnline) {
    EXPECT_EQ(api->MAPI_storeSystem(), S_OK);
    EXPECT_EQ(api->MAPI_storeCurrentMulti(), S_OK);
    EXPECT_FALSE(instrument.waitForMessages(1, std::chrono::milliseconds(300)));
    prefs.setProperty(0, 3);
    goOnline();
    setEditorValue(kEditFlag, kEditFlagGlobal, 1);
    EXPECT_EQ(api->MAPI_storeSystem(), S_OK);
    EXPECT_EQ(api->MAPI_storeCurrentMulti(), S_OK);
    ASSERT_TRUE(instrument.waitForMessages(2));
    EXPECT_EQ(hexBytes(instrument.messages()[0]), "f0 43 13 7f 03 70 00 07 f7");
    EXPECT_EQ(hexBytes(instrument.messages()[1]), "f0 43 13 7f 03 70 00 08 f7");
    EXPECT_EQ(editorValue(kEditFlag, kEditFlagGlobal), 0);
}

TEST_F(ParameterGroupsTest, AMixingInitialisationTouchesTheSelectedPartsOnly) {
    bool parts[16] = {};
    parts[3] = true;
    bool inputs[2] = {};
    recording->take(47);
    ASSERT_EQ(api->MAPI_mixInit(false, false, false, parts, inputs, true, false, 0), S_OK);
    EXPECT_EQ(recording->take(47), (std::vector<Write>{{47, 24, 3, 4}}));
    ASSERT_EQ(api->MAPI_mixInit(true, false, false, parts, inputs, true, false, 0), S_OK);
    EXPECT_EQ(recording->take(47).size(), 16u);
}

TEST_F(ParameterGroupsTest, StoringAVoiceSelectsTheStoredSlotForThePart) {
    goOnline();
    const auto selections = [&] {
        std::vector<std::string> out;
        for (const Bytes& m : instrument.messages())
            if (hexBytes(m).starts_with("f0 43 40 7f 03 37 02"))
                out.push_back(hexBytes(m));
        return out;
    };
    // The instrument answers the selection, which the part then plays.
    std::thread answer([&] {
        for (int i = 0; i < 1000 && selections().size() < 3; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        api->voiceChangeArrived(2);
    });
    api->MAPI_storeMixVoice(2, VoiceBank::kUS2, 17);
    answer.join();
    EXPECT_EQ(selections(), (std::vector<std::string>{"f0 43 40 7f 03 37 02 01 3f f7",
                                                      "f0 43 40 7f 03 37 02 02 09 f7",
                                                      "f0 43 40 7f 03 37 02 03 11 f7"}));
}
