/*
 * Checks how switching a part's arpeggio on or off drives the shared "Counter" in the common flag
 * block, which limits the parts that are on to four. A write to a part's switch is compared with
 * the stored value, and a real change moves the counter or is refused at the limit. The counter is
 * a running count and not a sum over the switches, so the two can drift apart when the counter is
 * written directly. The tests start from an initialized model and mostly observe the pair of
 * switch and counter.
 */
#include "cma/tests/support/ArpeggioModelFixture.h"
#include "cma/tests/support/ParamBlockFixture.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <gtest/gtest.h>

#include <cstring>

using cma_test::ArpeggioModelTest;
using cma_test::RecordingUpdater;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

class ArpeggioSwitchCounterTest : public ArpeggioModelTest {
protected:
    // Resets the flags too, so a test begins with the counter at 0 and the part switches off.
    ArpeggioSwitchCounterTest() { model.initialize(false, false, true); }
};

TEST_F(ArpeggioSwitchCounterTest, AtMostFourPartsAreSwitchedOn) {
    for (unsigned int p = 0; p < 4; ++p)
        setSwitch(p, 1);
    EXPECT_EQ(counter(), 4);

    // The fifth part is refused and stays off; no part that is already on gives way to it.
    setSwitch(4, 1);
    EXPECT_EQ(part8(4, Model::PartParam_Switch), 0);
    EXPECT_EQ(counter(), 4);
    setSwitch(4, 1, true); // forcing does not get past the limit either
    EXPECT_EQ(part8(4, Model::PartParam_Switch), 0);
    EXPECT_EQ(counter(), 4);

    // Frees one of the four places, so the same write that was refused before now succeeds.
    setSwitch(1, 0);
    EXPECT_EQ(counter(), 3);
    setSwitch(4, 1);
    EXPECT_EQ(part8(4, Model::PartParam_Switch), 1);
    EXPECT_EQ(counter(), 4);
}

TEST_F(ArpeggioSwitchCounterTest, OnlyAChangeOfTheSwitchCounts) {
    setSwitch(0, 1);
    setSwitch(0, 1);
    setSwitch(0, 1, true);
    EXPECT_EQ(counter(), 1);
    // Part 3 is already off, so even a forced write of 0 must not take away part 0's count.
    setSwitch(3, 0, true);
    EXPECT_EQ(counter(), 1);
    // Other parameters of the block only clamp.
    model.part(0)->param8.set(1, 1, false);
    model.part(0)->param8.set(0, 1, false);
    EXPECT_EQ(counter(), 1);
}

TEST_F(ArpeggioSwitchCounterTest, LargerSwitchValuesAreClampedAndCountAsOn) {
    for (unsigned char value : {2, 255}) {
        // Cast to int so that the trace shows a number and not a character.
        SCOPED_TRACE(static_cast<int>(value));
        setSwitch(6, value);
        EXPECT_EQ(part8(6, Model::PartParam_Switch), 1);
        EXPECT_EQ(counter(), 1);
        setSwitch(6, 0);
        EXPECT_EQ(counter(), 0);
    }
}

TEST_F(ArpeggioSwitchCounterTest, CounterFollowsChangesNotTheStoredSwitches) {
    // A reset of the counter alone leaves the switches on; switching them off cannot take the
    // counter below zero, and four more parts may then be switched on.
    setSwitch(0, 1);
    setSwitch(1, 1);
    // Zeroes the counter directly while parts 0 and 1 stay on, so each of the two switch-offs
    // below would take it under zero if it did not stop there.
    model.commonFlag().param8.set(0, Model::CommonFlag_Counter, false);
    setSwitch(0, 0);
    setSwitch(1, 0);
    EXPECT_EQ(counter(), 0);
    setSwitch(0, 1);
    setSwitch(1, 1);
    model.commonFlag().param8.set(0, Model::CommonFlag_Counter, false);
    // The counter starts at 0 although two parts are on, so parts 2 to 5 bring it to 4 and six
    // switches end up on.
    for (unsigned int p = 2; p < 6; ++p)
        setSwitch(p, 1);
    EXPECT_EQ(counter(), 4);
    for (unsigned int p = 0; p < 6; ++p)
        EXPECT_EQ(part8(p, Model::PartParam_Switch), 1) << p;
}

TEST_F(ArpeggioSwitchCounterTest, PartInitializationSwitchesOffThroughTheCounter) {
    setSwitch(2, 1);
    setSwitch(3, 1);
    // The part's switch goes from 1 to 0 as a normal change, which takes the counter from 2 to 1
    // for the part left on.
    model.part(2)->initialize(Model::VoiceType_Normal, true);
    EXPECT_EQ(part8(2, Model::PartParam_Switch), 0);
    EXPECT_EQ(counter(), 1);
    model.initialize(false, true, false);
    EXPECT_EQ(counter(), 0);
}

TEST_F(ArpeggioSwitchCounterTest, CounterBeyondItsRangeStartsAgainFromTheSwitchedPart) {
    // No set through the server can leave such a value; only the raw image can hold it.
    *static_cast<unsigned char*>(model.commonFlag().param8.getMemory(Model::CommonFlag_Counter)) =
        9;
    // 9 lies above the range of 0 to 4. It neither blocks the switch as a reached limit nor grows
    // to 10; the count restarts at 1 for this part.
    setSwitch(5, 1);
    EXPECT_EQ(part8(5, Model::PartParam_Switch), 1);
    EXPECT_EQ(counter(), 1);
}

TEST_F(ArpeggioSwitchCounterTest, WholeBlockImagesCountAndCounterChangesAreSent) {
    RecordingUpdater<unsigned char> flagUpdates;
    model.commonFlag().param8.subscribe(&flagUpdates, false, ModelPartIndex_All);

    unsigned char image[36] = {};
    // Fetches the current 36 values first, so that the image differs from the block in the switch
    // alone.
    model.part(8)->param8.serialize(image, ModelPartIndex_All);
    image[Model::PartParam_Switch] = 1;
    model.part(8)->param8.deserialize(image, ModelPartIndex_All, &model, false);
    EXPECT_EQ(part8(8, Model::PartParam_Switch), 1);
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(flagUpdates.values, (std::vector<std::pair<unsigned int, unsigned char>>{
                                      {Model::CommonFlag_Counter, 1}}));

    // Dropped or reflected images are never corrected, so they do not count.
    image[Model::PartParam_Switch] = 0;
    model.enableUpdate(false);
    model.part(8)->param8.deserialize(image, ModelPartIndex_All, &model, false);
    // Updates come back on before reflecting is enabled, so in the next step it is reflecting
    // alone that keeps the image from being stored.
    model.enableUpdate(true);
    model.part(8)->param8.enableReflect(true);
    model.part(8)->param8.deserialize(image, ModelPartIndex_All, &model, false);
    model.part(8)->param8.enableReflect(false);
    EXPECT_EQ(part8(8, Model::PartParam_Switch), 1);
    EXPECT_EQ(counter(), 1);

    // Detaches the local updater before it goes out of scope, since the fixture's model lives
    // longer.
    model.commonFlag().param8.unsubscribe(&flagUpdates, false);
}

} // namespace
