/*
 * Tests the effect model, which ties together a parameter storage, a level buffer, a MIDI buffer
 * and a processing core, and reports to a host wrapper and an editor. Edits and program loads
 * enter through the effect and travel on to the core; settings and companion pointers can be read
 * back by property code. The companions write to one global log, so a test can check not only
 * which calls were made but their order, including deletions. Most tests first assemble the effect
 * with storage, buffers and then core, while the last ones run it with parts left out.
 */
#include "addons/effects/toolkit/buffers/YOldMidiEvent_vst_rack_qx.h"
#include "addons/effects/toolkit/buffers/YVuBuffer.h"
#include "addons/effects/toolkit/convert/SharedConvTables.h"
#include "addons/effects/toolkit/model/HPX_PropertyCodes.h"
#include "addons/effects/toolkit/model/YOldEffect_vst_rack_qx.h"
#include "addons/effects/toolkit/model/YOldPluginCore.h"
#include "addons/effects/toolkit/storage/HPX_EffectTables.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"
#include "addons/effects/toolkit/tests/support/RecordingEffectWrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kParameters = 10;
constexpr int kPrograms = 3;

// The null entry ends the list, leaving two choices.
const char* const kTypes[] = {"Soft", "Hard", nullptr};

// An effect's tables as an add-on carries them: nine knobs of 0..127 and a two-way type.
const HPX_ParamRow kRows[kParameters] = {
    {0, 0.0f, 127.0f, 0.0f, "Drive", "", &IntConv, nullptr, 0},
    {0, 0.0f, 127.0f, 0.0f, "Tone", "", &IntConv, nullptr, 0},
    {0, 0.0f, 127.0f, 0.0f, "Level", "", &IntConv, nullptr, 0},
    {0, 0.0f, 127.0f, 0.0f, "Attack", "ms", &IntConv, nullptr, 0},
    {0, 0.0f, 127.0f, 0.0f, "Release", "ms", &IntConv, nullptr, 0},
    {0, 0.0f, 127.0f, 0.0f, "Mix", "", &IntConv, nullptr, 0},
    {0, 0.0f, 127.0f, 0.0f, "Depth", "", &IntConv, nullptr, 0},
    {0, 0.0f, 127.0f, 0.0f, "Rate", "", &IntConv, nullptr, 0},
    {0, 0.0f, 127.0f, 0.0f, "Gain", "dB", &IntConv, nullptr, 0},
    {1, 0.0f, 0.0f, 0.0f, "Type", "", &NormalConv, kTypes, 0},
};
// Values are in the units of the knobs, not normalized: a 127 here is passed to the core as 127.
const HPX_ProgramRow<kParameters> kProgramRows[kPrograms] = {
    {"Init", {0, 10, 20, 30, 40, 50, 60, 70, 80, 1}},
    {"Warm", {127, 0, 64, 1, 2, 3, 4, 5, 6, 0}},
    {"Bright", {1, 2, 3, 4, 5, 6, 7, 8, 9, 1}},
};

// A global, because the companions' destructors need to reach the log without being given a
// pointer. It is null outside a test, and logLine then drops the line.
std::vector<std::string>* gLog = nullptr;

void logLine(const std::string& line) {
    if (gLog != nullptr) {
        gLog->push_back(line);
    }
}

// Companions that log their own deletion, to check what DoDispose drops and in which order.
struct LoggedStorage : YJ5VParameterStorage {
    ~LoggedStorage() override { logLine("delete storage"); }
};
struct LoggedVuBuffer : YVuBuffer {
    LoggedVuBuffer() : YVuBuffer(1, 0.0f) {}
    ~LoggedVuBuffer() override { logLine("delete vu"); }
};
struct LoggedMidiEvent : YOldMidiEvent_vst_rack_qx {
    ~LoggedMidiEvent() override { logLine("delete midi"); }
};

// Logs each call in place of doing any audio work. The two buffer setters also run the base
// version, so the core really holds those buffers.
class RecordingCore : public YOldPluginCore {
public:
    using YOldPluginCore::YOldPluginCore;
    ~RecordingCore() override { logLine("delete core"); }

    void SetVuBuffer(YVuBuffer* b) override {
        YOldPluginCore::SetVuBuffer(b);
        logLine("SetVuBuffer");
    }
    void SetMidiEvent(YMidiEvent* b) override {
        YOldPluginCore::SetMidiEvent(b);
        logLine("SetMidiEvent");
    }
    void SetChannels(std::int64_t in, std::int64_t out) override {
        logLine("SetChannels " + std::to_string(in) + " " + std::to_string(out));
    }
    void setSampleRate(double rate) override {
        logLine("setSampleRate " + std::to_string(static_cast<int>(rate)));
    }
    void setBlockSize(std::int64_t frames) override {
        logLine("setBlockSize " + std::to_string(frames));
    }
    void resume() override { logLine("resume"); }
    void suspend() override { logLine("suspend"); }
    void setProgram(std::int64_t p) override { logLine("setProgram " + std::to_string(p)); }
    void setParameter(std::int64_t i, float z) override {
        // The cast to int drops the fraction, so a value of 0.5 is logged as 0. Expected lines
        // have to allow for that.
        logLine("setParameter " + std::to_string(i) + " " + std::to_string(static_cast<int>(z)));
    }
};

class CountingEffect : public YOldEffect_vst_rack_qx {
public:
    using YOldEffect_vst_rack_qx::YOldEffect_vst_rack_qx;
    std::vector<std::int64_t> setParameterCalls;
    int programChanges = 0;

    // Records the index and then lets the base class do its work; without the second step no value
    // would be stored and no program load noticed.
    void SetParameter(std::int64_t index, float value) override {
        setParameterCalls.push_back(index);
        YOldEffect_vst_rack_qx::SetParameter(index, value);
    }
    // Counts in place of the base version, which is not called.
    void ProgramChange() override { ++programChanges; }
};

class EffectModelTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override {
        // Disposing must come before the log is detached, or deletions at the end of a test would
        // go unrecorded. Some tests have already disposed by then, so a repeated call has to do
        // nothing.
        effect.DoDispose();
        gLog = nullptr;
    }

    // The effect widget's order: storage from the tables, VU buffer, MIDI buffer, core.
    void setUpAsTheWidgetDoes(int parameters = kParameters) {
        HPX_ParameterDefine defines[kParameters];
        HPX_BankDefine banks[kPrograms];
        for (int i = 0; i < kParameters; ++i) {
            defines[i] = ToParameterDefine(kRows[i]);
        }
        for (int p = 0; p < kPrograms; ++p) {
            banks[p] = ToBankDefine(kProgramRows[p]);
        }
        // The effect takes over the objects created here and deletes them in DoDispose; the
        // fixture keeps the storage and core pointers only to look at them.
        storage = new LoggedStorage;
        effect.DoSetParameterStorage(storage, defines, banks, kPrograms, parameters);
        effect.SetVuBuffer(new LoggedVuBuffer);
        effect.SetMidiEvent(new LoggedMidiEvent);
        core = new RecordingCore(&effect);
        // The core comes last because installing it replays what the effect already holds. Set
        // earlier, it would not get the program and parameters in this replay.
        effect.DoSetPluginCore(core);
    }

    std::vector<std::string> log;
    RecordingEffectWrapper wrapper;
    CountingEffect effect{&wrapper};
    LoggedStorage* storage = nullptr;
    RecordingCore* core = nullptr;
};

TEST_F(EffectModelTest, SetUpAsAWidgetLoadsProgramZeroAndReplaysItToTheCore) {
    setUpAsTheWidgetDoes();
    EXPECT_EQ(storage->GetProgram(), 0);
    for (int p = 0; p < kPrograms; ++p) {
        // This moves the storage alone, past the effect. It is put back to program 0 before the
        // effect's own lists are compared with it.
        storage->SetProgram(p);
        EXPECT_TRUE(
            storage->CompareNormalizedDefaultValueList(storage->ConstGetNormalizedValueList()));
    }
    storage->SetProgram(0);
    EXPECT_EQ(effect.programValues(), storage->ConstGetNormalizedValueList());
    EXPECT_EQ(effect.currentValues(), storage->ConstGetNormalizedValueList());
    EXPECT_EQ(effect.programChanges, 1);
    EXPECT_NE(effect.GetMIDIEvent(), nullptr);
    EXPECT_EQ(core->oldEffect(), &effect);

    // Buffers first, then format, then resume, and only after that the program and its parameters.
    // A core may rely on this order, so the whole list is compared.
    std::vector<std::string> replay = {
        "SetVuBuffer",       "SetMidiEvent", "SetChannels 1 1", "setSampleRate 44100",
        "setBlockSize 1024", "resume",       "setProgram 0"};
    for (int i = 0; i < kParameters; ++i) {
        // The core gets knob units although the effect keeps normalized values: parameter 3 of the
        // first program appears as \"setParameter 3 30\".
        const int zkit = static_cast<int>(kProgramRows[0].values[i]);
        replay.push_back("setParameter " + std::to_string(i) + " " + std::to_string(zkit));
    }
    EXPECT_EQ(log, replay);

    // The core that is already present is not set up again.
    log.clear();
    const auto properties = wrapper.editorProperties.size();
    // Passing the same core again is recognised: no replay reaches it and the editor is not told
    // again.
    effect.DoSetPluginCore(core);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(wrapper.editorProperties.size(), properties);
}

TEST_F(EffectModelTest, LoadingAProgramSetsEveryParameterInOrderThenChangesProgramOnce) {
    setUpAsTheWidgetDoes();
    effect.setParameterCalls.clear();
    effect.programChanges = 0;
    log.clear();
    effect.DoSetProgram(1);
    std::vector<std::int64_t> inOrder;
    for (int i = 0; i < kParameters; ++i) {
        inOrder.push_back(i);
    }
    EXPECT_EQ(effect.setParameterCalls, inOrder);
    EXPECT_EQ(effect.programChanges, 1);
    // The program number goes to the core before its values. The second row starts with 127 and
    // ends with 0, which are the first and last values seen.
    EXPECT_EQ(log.front(), "setProgram 1");
    EXPECT_EQ(log.back(), "setParameter 9 0");
    EXPECT_EQ(log[1], "setParameter 0 127");
    EXPECT_FLOAT_EQ(effect.GetParameter(2), storage->GetNormalizedValue(2));
}

TEST_F(EffectModelTest, ProgramOfOneParameterNeverCountsAsAProgramChange) {
    setUpAsTheWidgetDoes(1);
    // A program load is recognised by the parameters being set in order from first to last. With
    // only one parameter an ordinary edit would look just the same, so it is never counted.
    EXPECT_EQ(effect.setParameterCalls, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(effect.programChanges, 0);
    effect.DoSetProgram(2);
    EXPECT_EQ(effect.programChanges, 0);
}

TEST_F(EffectModelTest, EditsOutOfOrderClearTheProgramLoadAndALaterRunTriggersItAgain) {
    setUpAsTheWidgetDoes();
    effect.programChanges = 0;
    // The run jumps from 2 to 5, which breaks it: reaching the last index, 9, is not enough. The
    // full run from 0 to 9 that follows counts once, even though it consists of single edits.
    for (const std::int64_t index : {0, 1, 2, 5, 6, 7, 8, 9}) {
        effect.DoSetParameter(index, 0.5f);
    }
    EXPECT_EQ(effect.programChanges, 0);
    for (std::int64_t index = 0; index < kParameters; ++index) {
        effect.DoSetParameter(index, 0.25f);
    }
    EXPECT_EQ(effect.programChanges, 1);
    EXPECT_FLOAT_EQ(effect.currentValues()[9], 0.25f);
    effect.DoSetParameter(42, 0.5f); // outside the list: stored nowhere
    EXPECT_EQ(effect.currentValues().size(), static_cast<std::size_t>(kParameters));
}

TEST_F(EffectModelTest, EffectPropertiesWriteTheirCompanionsAndSettings) {
    setUpAsTheWidgetDoes();
    effect.SetOutputLatencyFrame(32);
    void* pointer = nullptr;
    const struct {
        std::int64_t code;
        const void* expected;
    } companions[] = {
        {EffectProperty_Effect, &effect},
        {EffectProperty_PluginCore, core},
        {EffectProperty_ParameterStorage, storage},
        {EffectProperty_VuBuffer, effect.vuBuffer()},
        {EffectProperty_MidiEvent, effect.midiEvent()},
    };
    for (const auto& c : companions) {
        // Reset for each code, so a pointer left by the previous round cannot pass for an answer.
        pointer = nullptr;
        EXPECT_TRUE(effect.GetEffectProperty(c.code, &pointer)) << c.code;
        EXPECT_EQ(pointer, c.expected) << c.code;
    }
    double rate = 0;
    std::int64_t frames = 0;
    // Starts as the opposite of the expected answer, as does the time info value below, to show
    // that the call really writes to them.
    bool bypass = true;
    std::int64_t latency = 0;
    HPX_TimeInfo info;
    info.values[3] = 7.0;
    EXPECT_TRUE(effect.GetEffectProperty(EffectProperty_SampleRate, &rate));
    EXPECT_TRUE(effect.GetEffectProperty(EffectProperty_BlockSize, &frames));
    EXPECT_TRUE(effect.GetEffectProperty(EffectProperty_Bypass, &bypass));
    EXPECT_TRUE(effect.GetEffectProperty(EffectProperty_OutputLatency, &latency));
    EXPECT_TRUE(effect.GetEffectProperty(EffectProperty_TimeInfo, &info));
    EXPECT_EQ(rate, 44100.0);
    EXPECT_EQ(frames, 1024);
    EXPECT_FALSE(bypass);
    EXPECT_EQ(latency, 32);
    EXPECT_EQ(info.values[3], 0.0);
    EXPECT_EQ(info.flags, 2);
    // Codes the effect does not answer are refused, including a negative one.
    for (const std::int64_t unknown : {7L, 8L, 12L, -1L}) {
        EXPECT_FALSE(effect.GetEffectProperty(unknown, &pointer)) << unknown;
    }
    EXPECT_FALSE(effect.GetEffectProperty(EffectProperty_VuBuffer, nullptr));
    EXPECT_FALSE(effect.SetEffectProperty(EffectProperty_Bypass, &bypass));

    effect.DoDisposeVuBuffer();
    // Set to something other than null beforehand, so the null can only come from the call. True
    // means that the code is known, not that the companion exists.
    pointer = &effect;
    EXPECT_TRUE(effect.GetEffectProperty(EffectProperty_VuBuffer, &pointer));
    EXPECT_EQ(pointer, nullptr);
}

TEST_F(EffectModelTest, EditorPropertiesCarryTheStoredSettings) {
    setUpAsTheWidgetDoes();
    // Assembling the effect has already sent properties to the editor; they are dropped so that
    // the positions checked below start at 0.
    wrapper.editorProperties.clear();
    effect.SetSampleRate(48000.0);
    effect.SetBlockSize(256);
    effect.SetBypass(true);
    effect.StartProcess();
    effect.StopProcess();
    effect.ParameterInfoChanged(4);
    int commandData = 0;
    effect.DoEditorCommand(3, &commandData);
    const std::vector<std::int64_t> codes = {
        EditorProperty_SampleRate,  EditorProperty_BlockSize,
        EditorProperty_Bypass,      EditorProperty_StartProcess,
        EditorProperty_StopProcess, EditorProperty_ParameterInfoChanged,
        EditorProperty_Command + 3};
    ASSERT_EQ(wrapper.editorProperties.size(), codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(wrapper.editorProperties[i].first, codes[i]);
    }
    // The recorded pointers are read only after the calls have returned, so the effect has to pass
    // addresses of settings it keeps, not of local variables.
    EXPECT_EQ(*static_cast<const double*>(wrapper.editorProperties[0].second), 48000.0);
    EXPECT_EQ(*static_cast<const std::int64_t*>(wrapper.editorProperties[1].second), 256);
    EXPECT_TRUE(*static_cast<const bool*>(wrapper.editorProperties[2].second));
    // Start and stop carry no data, while a command passes the caller's own pointer through.
    EXPECT_EQ(wrapper.editorProperties[3].second, nullptr);
    EXPECT_EQ(wrapper.editorProperties[6].second, &commandData);
    EXPECT_EQ(wrapper.infoChanged, (std::vector<std::int64_t>{4}));
    // Stopping is the last thing the core hears; the parameter info change and the editor command
    // after it do not reach the core.
    EXPECT_EQ(log.back(), "suspend");

    // Channels already in force do not reach the core.
    log.clear();
    // The replay already set one channel in and out, so the same numbers again are not passed on.
    effect.SetChannels(1, 1);
    EXPECT_TRUE(log.empty());
    effect.SetChannels(2, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"SetChannels 2 2"}));
}

TEST_F(EffectModelTest, DisposeDropsCoreStorageVuAndMidiInThatOrder) {
    setUpAsTheWidgetDoes();
    wrapper.editorProperties.clear();
    log.clear();
    effect.DoDispose();
    // The core goes first, since it was given the level and MIDI buffers and must not outlive
    // them.
    EXPECT_EQ(log, (std::vector<std::string>{"delete core", "delete storage", "delete vu",
                                             "delete midi"}));
    const std::vector<std::pair<std::int64_t, const void*>> dropped = {
        {EditorProperty_PluginCore, nullptr},
        {EditorProperty_ParameterStorage, nullptr},
        {EditorProperty_VuBuffer, nullptr},
        {EditorProperty_MidiEvent, nullptr}};
    // For each dropped companion the editor gets a null pointer under that companion's code, in
    // the order of deletion, so it keeps no stale address.
    EXPECT_EQ(wrapper.editorProperties, dropped);
    EXPECT_EQ(effect.GetMIDIEvent(), nullptr);
    log.clear();
    effect.DoDispose(); // nothing left to delete twice
    EXPECT_TRUE(log.empty());
}

TEST_F(EffectModelTest, LevelsPostedForTheMeterBecomeCurrentOnUpdate) {
    effect.DoCreateVuBuffer(2);
    // These levels are only posted; they become readable with Update. resetVuValue below needs no
    // update and takes effect at once.
    effect.setVuValue(0, 0.5f);
    effect.setVuValue(1, 0.75f);
    effect.setVuValue(2, 0.9f); // no such channel
    effect.vuBuffer()->Update();
    EXPECT_FLOAT_EQ(effect.vuBuffer()->GetValue(0), 0.5f);
    EXPECT_FLOAT_EQ(effect.vuBuffer()->GetValue(1), 0.75f);
    effect.resetVuValue(0, 0.0f);
    EXPECT_FLOAT_EQ(effect.vuBuffer()->GetValue(0), 0.0f);
    effect.DoDisposeVuBuffer();
    effect.setVuValue(0, 0.5f); // without a buffer: nothing
    effect.DoCreateMidiEvent();
    ASSERT_NE(effect.GetMIDIEvent(), nullptr);
    effect.GetMIDIEvent()->SetControlChangeNumber(4);
}

TEST_F(EffectModelTest, ParameterSettersWithoutStorageOrCoreDoNothingHarmful) {
    // None of the four setters has a storage to write to or a core to tell, and the program load
    // has no table to read; the parameter still reads 0.
    effect.SetParamNormalizedValue(0, 0.5f);
    effect.SetParamZKitValue(0, 5.0f);
    effect.SetParamBoolValue(0, true);
    effect.SetParamItemizedValue(0, 1);
    effect.DoSetProgram(1);
    EXPECT_FLOAT_EQ(effect.GetParameter(0), 0.0f);
    core = new RecordingCore(&effect);
    effect.DoSetPluginCore(core); // before any storage: no program, no parameters
    // The replay stops at resume, because without a storage there is no program or parameter to
    // send.
    EXPECT_EQ(log.back(), "resume");
    effect.SetParamNormalizedValue(3, 0.5f);
    // Edits now reach the core without a storage. The 0 is the logged form of a value below 1, as
    // the log drops fractions.
    EXPECT_EQ(log.back(), "setParameter 3 0");
    effect.SetParamItemizedValue(2, 1);
    EXPECT_EQ(log.back(), "setParameter 2 1");
}

} // namespace
