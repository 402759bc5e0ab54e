/*
 * Checks which rules each enable operation of CoreModel turns off and on again. The fixture
 * installs the rules and pairs each rule name with a probe, which makes a change and answers
 * whether the rule reacted, seen either in a recorder that grew or in a value that was corrected.
 * inactive() runs the probes and collects the names that stayed silent, and the tests compare that
 * set with the expected one. The probes share the models and run many times, so each has to
 * prepare the values it depends on.
 */
#include "cma/tests/support/CoreModelFixture.h"

#include <functional>
#include <set>
#include <string>

using namespace CMA_vst_rack_qx;

namespace cma_test {
namespace {

// Every updater installed, each with a probe: a change that the updater acts on, answering
// whether it acted.
class CoreModelSwitchesTest : public CoreModelTest {
protected:
    using Probe = std::function<bool()>;

    CoreModelSwitchesTest() {
        // The multi part rule shows itself in the voice: the multiPart probe changes part 0 and
        // then looks for a write to the common block of voice 0, which this recorder listens to.
        models->voice(0)->common.param8.subscribe(&voiceTransmitter, false,
                                                  ModelSrv_vst_rack_qx::ModelPartIndex_All);
        models->initParameterCorrect(&origins);
        models->initProgramChange(jobs, nullptr);
        models->initWaveSelectChange(jobs);
        models->initWaveNumberChange(jobs);
        models->initMultiChange(jobs, nullptr);
        models->initDemoChange(jobs, nullptr);
    }
    // The recorder belongs to this class and is destroyed before the models, which belong to the
    // base fixture, so it has to leave the block here.
    ~CoreModelSwitchesTest() override {
        models->voice(0)->common.param8.unsubscribe(&voiceTransmitter, false);
    }

    // Writes a or b, whichever differs from the stored value, so that the write is a change.
    template <typename T>
    static void change(ModelSrv_vst_rack_qx::ModelLeavesBase<T>& block, unsigned int index, T a,
                       T b) {
        // For 5 and 6, a stored 5 makes it write 6 and any other value makes it write 5. An
        // unforced write of an equal value would not be distributed, and the probe would wrongly
        // report the rule as off.
        block.set(valueOf(block, index) == a ? b : a, index, false);
    }
    // Compares sizes instead of clearing the list, so entries left by other probes do not matter.
    // The list is held by reference and must outlive the probe; the action is copied into it.
    template <typename C> static Probe grows(const C& records, std::function<void()> act) {
        return [&records, act] {
            const std::size_t before = records.size();
            act();
            return records.size() > before;
        };
    }

    std::map<std::string, Probe> probes() {
        // A std::map is walked in the order of its keys, so the probes run alphabetically and not
        // in the order written here. None may count on another having run before it.
        return {
            {"multiChange",
             grows(jobs.requests,
                   [this] { change(models->additional()->multi.param8, 0, uc(1), uc(2)); })},
            {"demoChange",
             grows(jobs.requests,
                   [this] { change(models->additional()->demo.param8, 0, uc(0), uc(1)); })},
            {"programChange",
             grows(jobs.voices, [this] { change(multi().part(1)->voice, 2, uc(5), uc(6)); })},
            // "Wave Select" has one value here, so the write is forced.
            {"waveSelect", grows(jobs.waves, [this] { element(2, 0).set(0, 1, true); })},
            {"waveNumber", grows(jobs.waves,
                                 [this] {
                                     change(voice(2).element(0)->param16, 0,
                                            static_cast<unsigned short>(1),
                                            static_cast<unsigned short>(2));
                                 })},
            {"voiceType",
             [this] {
                 // The number of elements, index 22, is put to 8 while the type is 0. The step to
                 // type 1 must turn it into 73; with the rule off the 8 stays. The type then
                 // returns to 0 so that the next run starts with a change again.
                 voice(1).common.type.set(0, false);
                 voiceCommon(1).set(8, 22, true);
                 voice(1).common.type.set(1, false);
                 const bool acted = valueOf(voiceCommon(1), 22) == 73;
                 voice(1).common.type.set(0, false);
                 return acted;
             }},
            {"voiceCommon",
             [this] {
                 voiceCommon(2).set(0, 0, false);
                 // The 5 is a marker: an active rule brings it to 0 when the main category moves
                 // to 16, a stopped one leaves it.
                 voiceCommon(2).set(5, 1, true);
                 voiceCommon(2).set(16, 0, false); // a main category without sub categories
                 return valueOf(voiceCommon(2), 1) == 0;
             }},
            {"voiceElement",
             [this] {
                 element(3, 1).set(0, 118, false);
                 // The step of index 118 from 0 to 1 must turn this 54 into 157. Forcing the write
                 // makes no difference to the value stored, only to who hears of it.
                 element(3, 1).set(54, 120, true);
                 element(3, 1).set(1, 118, false);
                 return valueOf(element(3, 1), 120) == 157;
             }},
            {"multiCommon",
             [this] {
                 multi().common.param8.set(0, 0, false);
                 // The same pattern as for the voice common block: the 8 has to fall to 0 once the
                 // main category becomes 7.
                 multi().common.param8.set(8, 1, true);
                 multi().common.param8.set(7, 0, false); // no sub categories
                 return valueOf(multi().common.param8, 1) == 0;
             }},
            {"multiPart",
             grows(voiceTransmitter.calls, [this] { change(multiPart(0), 14, uc(40), uc(41)); })},
            {"masterEqMulti", [this] { return lowShapeToPeakRaisesFrequency(multi().masterEq); }},
            {"masterEqSystem",
             [this] { return lowShapeToPeakRaisesFrequency(models->system()->master().eq); }},
            {"auditionSw",
             [this] {
                 // The audition is switched on, then a system value is written over itself. Force
                 // turns the unchanged value into an event, and the rule answers by setting the
                 // audition back to 0. None of the operations tested below stops this rule.
                 models->additional()->audition.param8.set(1, 0, false);
                 models->system()->system().param8.set(
                     valueOf(models->system()->system().param8, 20), 20, true);
                 return valueOf(models->additional()->audition.param8, 0) == 0;
             }},
        };
    }

    static bool lowShapeToPeakRaisesFrequency(MasterEqNode& eq) {
        // Shape and frequency are both put back first, so each run starts from shape 0 and
        // frequency 5. The step to shape 1 must lift the frequency to 10.
        eq.getParam8().set(0, MasterEqNode::kLowShape, false);
        eq.getParam8().set(5, MasterEqNode::kLowFrequency, false);
        eq.getParam8().set(1, MasterEqNode::kLowShape, false);
        return valueOf(eq.getParam8(), MasterEqNode::kLowFrequency) == 10;
    }
    static unsigned char uc(int v) { return static_cast<unsigned char>(v); }

    std::set<std::string> inactive() {
        std::set<std::string> off;
        // The map returned by probes() is a temporary that lives until the loop ends. A probe
        // changes model values but leaves the switches of the rules as they are.
        for (auto& [name, probe] : probes()) {
            if (!probe())
                off.insert(name);
        }
        return off;
    }

    ChangeOriginRecorder voiceTransmitter{&origins};
};

struct SwitchCase {
    const char* operation;
    void (CoreModel::*enable)(bool);
    // The exact set of silent probes after the operation was called with false, so an operation
    // that stops too many rules fails just as one that stops too few.
    std::set<std::string> switched;
};

TEST_F(CoreModelSwitchesTest, EachOperationSwitchesItsUpdaters) {
    // Some rules hang on more than one operation: voiceCommon also goes off with the program
    // change, multiCommon and multiPart with the multi change, and both master EQ rules with
    // either the multi common or the system operation.
    const SwitchCase cases[] = {
        {"enableMultiChange",
         &CoreModel::enableMultiChange,
         {"multiChange", "multiCommon", "multiPart"}},
        {"enableDemoChange", &CoreModel::enableDemoChange, {"demoChange"}},
        {"enableProgramChange", &CoreModel::enableProgramChange, {"programChange", "voiceCommon"}},
        {"enableWaveformChange", &CoreModel::enableWaveformChange, {"waveSelect", "waveNumber"}},
        {"enableVoiceTypeChange", &CoreModel::enableVoiceTypeChange, {"voiceType"}},
        {"enableMultiCommonParamCorrect",
         &CoreModel::enableMultiCommonParamCorrect,
         {"multiCommon", "masterEqMulti", "masterEqSystem"}},
        {"enableMultiPartParamCorrect", &CoreModel::enableMultiPartParamCorrect, {"multiPart"}},
        {"enableVoiceCommonParamCorrect",
         &CoreModel::enableVoiceCommonParamCorrect,
         {"voiceCommon"}},
        {"enableVoiceElementParamCorrect",
         &CoreModel::enableVoiceElementParamCorrect,
         {"voiceElement"}},
        {"enableSystemParamCorrect",
         &CoreModel::enableSystemParamCorrect,
         {"masterEqMulti", "masterEqSystem"}},
    };
    // A probe that cannot see its rule react would otherwise pass for a switched-off rule in the
    // cases below.
    ASSERT_TRUE(inactive().empty());
    for (const SwitchCase& c : cases) {
        (models.get()->*c.enable)(false);
        EXPECT_EQ(inactive(), c.switched) << c.operation;
        (models.get()->*c.enable)(true);
        // Each case has to leave everything on, or its silent rules would add to the set of the
        // next one.
        EXPECT_TRUE(inactive().empty()) << c.operation;
    }
}

TEST_F(CoreModelSwitchesTest, LastOfTheTwoMasterEqSwitchesWins) {
    // Both operations set the same two master EQ rules, so the later call decides. Off by system
    // and on by multi common leaves them on; in the second half, system brings them back while
    // multiCommon stays off.
    models->enableSystemParamCorrect(false);
    models->enableMultiCommonParamCorrect(true);
    EXPECT_FALSE(inactive().contains("masterEqSystem"));
    models->enableMultiCommonParamCorrect(false);
    models->enableSystemParamCorrect(true);
    EXPECT_EQ(inactive(), std::set<std::string>{"multiCommon"});
}

TEST_F(CoreModelSwitchesTest, ProgramChangeSwitchAlsoStopsTheVoiceCommonCorrection) {
    // The order matters here too: the first call stops both rules, the second brings back the
    // voice common correction alone.
    models->enableProgramChange(false);
    models->enableVoiceCommonParamCorrect(true);
    EXPECT_EQ(inactive(), std::set<std::string>{"programChange"});
}

TEST_F(CoreModelSwitchesTest, SwitchedOffChangesAreNotReplayed) {
    models->enableWaveformChange(false);
    // The forced write would raise a wave request if the rule were on. Switching it on afterwards
    // must not make up for the missed change.
    element(4, 2).set(0, 1, true);
    models->enableWaveformChange(true);
    EXPECT_TRUE(jobs.waves.empty());
}

} // namespace
} // namespace cma_test
