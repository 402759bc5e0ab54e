/*
 * Checks how the MIDI events of an audio block become key, controller and pitch bend state that
 * can be asked for at any frame. AddEvent takes a status, two data bytes and a frame offset, and
 * BeginProcess makes the added events readable. EndProcess closes the block, and its final state
 * is where the next one starts. Queries given a frame answer as of that frame, those without one
 * as of the end of the block.
 */
#include "addons/effects/toolkit/buffers/YOldMidiEvent_vst_rack_qx.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kNoteOn = 0x90;
constexpr int kNoteOff = 0x80;
constexpr int kController = 0xB0;
constexpr int kPitchBend = 0xE0;

// Reads the first four places of the pressing order. An empty place gives -1, so comparing all
// four also shows that nothing is left behind the held keys.
std::vector<std::int64_t> heldKeys(const YMidiEvent& events) {
    std::vector<std::int64_t> keys;
    for (int place = 0; place < 4; ++place) {
        keys.push_back(events.GetNoteOnKeyNumber(place));
    }
    return keys;
}

TEST(MidiEventBufferTest, NotesOfABlockAnswerFrameByFrame) {
    YOldMidiEvent_vst_rack_qx events;
    events.AddEvent(kNoteOn, 60, 100, 10);
    // The low four bits of the status are the MIDI channel. This note is on another channel than
    // the first, yet both are counted together below.
    events.AddEvent(kNoteOn | 3, 64, 90, 20);
    events.BeginProcess();
    EXPECT_EQ(events.GetVelocity(60, 5), 0);
    EXPECT_EQ(events.GetVelocity(60, 10), 100);
    EXPECT_EQ(events.GetLastNoteOn(15), 60);
    EXPECT_EQ(events.GetLastNoteOn(25), 64);
    EXPECT_EQ(events.GetNoteOnCount(), 2);
    EXPECT_EQ(events.GetNoteOnCountA(15), 1);
    EXPECT_EQ(events.noteInfo().ring().GetNumValues(), 2);
    // The search is for a change strictly after the given frame: from 10 it finds 20, and from 20
    // there is none, which gives -1.
    EXPECT_EQ(events.noteInfo().ring().GetNextFrame(10), 20);
    EXPECT_EQ(events.noteInfo().ring().GetNextFrame(20), -1);
    events.EndProcess();

    // The next block starts from the state the last one ended with.
    events.AddEvent(kNoteOff, 60, 0, 3);
    events.BeginProcess();
    // Frame offsets start again with each block. Key 60 keeps its velocity from the last block up
    // to frame 2 and loses it exactly at frame 3.
    EXPECT_EQ(events.GetVelocity(60, 2), 100);
    EXPECT_EQ(events.GetVelocity(60, 3), 0);
    EXPECT_EQ(events.GetLastNoteOn(), 64);
}

TEST(MidiEventBufferTest, ReleasingAKeyClosesTheGapInThePressingOrder) {
    YMidiEvent events;
    for (const int key : {60, 64, 67}) {
        events.AddEvent(kNoteOn, key, 80, 0);
    }
    events.AddEvent(kNoteOff, 64, 0, 1);
    events.BeginProcess();
    // Key 64 leaves the middle of 60, 64, 67, so 67 moves from place 2 to place 1.
    EXPECT_EQ(heldKeys(events), (std::vector<std::int64_t>{60, 67, -1, -1}));
    EXPECT_EQ(events.GetNoteOnCount(), 2);
    std::int8_t places[128];
    std::int8_t velocities[128];
    events.noteInfo().GetMonoKasBuffer(places);
    events.noteInfo().GetVelocityBuffer(0, velocities);
    // The first buffer is indexed by place and holds keys; the second is indexed by key and holds
    // velocities.
    EXPECT_EQ(places[1], 67);
    EXPECT_EQ(places[2], -1);
    EXPECT_EQ(velocities[64], 80); // still held at frame 0
    events.noteInfo().GetVelocityBuffer(velocities);
    EXPECT_EQ(velocities[64], 0);

    events.EndProcess();
    events.AddEvent(kNoteOn, 67, 0, 0); // velocity 0 releases
    events.BeginProcess();
    EXPECT_FALSE(events.IsNoteOn(67));
    EXPECT_EQ(heldKeys(events), (std::vector<std::int64_t>{60, -1, -1, -1}));
}

TEST(MidiEventBufferTest, AllNotesOffIsControllerNumberNotValue) {
    YMidiEvent events;
    events.AddEvent(kNoteOn, 60, 80, 0);
    events.AddEvent(kNoteOn, 62, 80, 0);
    // Controller 7 with the value 123 is the counterpart to controller 123 below: only the number,
    // the first data byte, may release the keys.
    events.AddEvent(kController, 7, 123, 1);
    events.BeginProcess();
    EXPECT_EQ(events.GetNoteOnCount(), 2);
    EXPECT_EQ(events.GetControlChangeValue(7), 123);
    events.EndProcess();
    events.AddEvent(kController, 123, 0, 4);
    events.BeginProcess();
    EXPECT_EQ(events.GetNoteOnCount(), 0);
    // The release takes effect at its own frame 4, so at frame 3 both keys still count.
    EXPECT_EQ(events.GetNoteOnCount(3), 2);
    EXPECT_EQ(events.GetLastNoteOn(), -1);
}

TEST(MidiEventBufferTest, PitchBendTakesData1AsLowBitsAndOtherStatusesAreIgnored) {
    YOldMidiEvent_vst_rack_qx events;
    events.AddEvent(kPitchBend, 0, 64, 0);
    events.AddEvent(kPitchBend, 0x7F, 0x7F, 8);
    events.AddEvent(0xA0, 60, 10, 9); // aftertouch: not followed
    events.BeginProcess();
    // The bend is data2 * 128 + data1: 64 * 128 + 0 = 8192, the centre, and 127 * 128 + 127 =
    // 16383, the top. Swapped bytes would give 64 for the first event.
    EXPECT_EQ(events.GetPitchBendValue(0), 8192);
    EXPECT_EQ(events.GetPitchBendValue(), 16383);
    EXPECT_EQ(events.noteInfo().ring().GetNumValues(), 0);
}

TEST(MidiEventBufferTest, BeforeAnyBlockEveryQueryAnswersTheInitialState) {
    YOldMidiEvent_vst_rack_qx events;
    events.SetControlChangeNumber(11);
    EXPECT_EQ(events.controlChangeNumber(), 11);
    for (const std::int64_t frame : {-5L, 0L, 100L}) {
        EXPECT_EQ(events.GetVelocity(60, frame), 0);
        EXPECT_EQ(events.GetControlValue(frame), 0);
        // The initial bend is the centre and not 0, which would be a full bend down.
        EXPECT_EQ(events.GetPitchBendValue(frame), 8192);
        EXPECT_EQ(events.GetLastNoteOn(frame), -1);
    }
    EXPECT_EQ(events.GetPitchBendValue(), 8192);
    // Events not yet in a block change nothing that the block reads.
    events.AddEvent(kNoteOn, 60, 100, 0);
    EXPECT_FALSE(events.IsNoteOn(60, 0));
}

TEST(MidiEventBufferTest, HeldKeysComeOutInAscendingOrder) {
    YOldMidiEvent_vst_rack_qx events;
    events.AddEvent(kNoteOn, 64, 80, 0);
    events.AddEvent(kNoteOn, 60, 80, 5);
    events.BeginProcess();
    std::int8_t keys[128] = {};
    EXPECT_EQ(events.GetNoteOnInfo(keys), 2);
    EXPECT_EQ(keys[0], 60);
    EXPECT_EQ(keys[1], 64);
    // At frame 2 only key 64 is down, as 60 follows at frame 5; the buffer is then filled from its
    // start again.
    EXPECT_EQ(events.GetNoteOnInfo(2, keys), 1);
    EXPECT_EQ(keys[0], 64);
    EXPECT_EQ(events.GetNoteOn(0), 64);
    EXPECT_EQ(events.GetLastNoteon(9), 60);
}

TEST(MidiEventBufferTest, ChangeIsReportedOncePerNewState) {
    YOldMidiEvent_vst_rack_qx events;
    events.AddEvent(kNoteOn, 60, 80, 4);
    events.BeginProcess();
    EXPECT_FALSE(events.ChangeNoteOnInfoFlag(0));
    EXPECT_TRUE(events.ChangeNoteOnInfoFlag(4));
    // The note at frame 4 was reported by the call before, and frame 5 has the same keys held, so
    // there is no new change.
    EXPECT_FALSE(events.ChangeNoteOnInfoFlag(5));
}

TEST(MidiEventBufferTest, BytesThatAreNoMidiDataNeitherPressKeysNorReachPastTheState) {
    YOldMidiEvent_vst_rack_qx events;
    // MIDI data bytes run from 0 to 127. The key, the velocity and the controller number are each
    // put out of range in turn, and each such event must be dropped whole.
    events.AddEvent(kNoteOn, 200, 80, 0);
    events.AddEvent(kNoteOn, 61, 200, 0);
    events.AddEvent(kController, 130, 5, 0);
    events.BeginProcess();
    EXPECT_EQ(events.GetNoteOnCount(), 0);
    EXPECT_EQ(events.GetVelocity(200), 0);
    EXPECT_EQ(events.GetVelocity(-1, 0), 0);
    EXPECT_EQ(events.GetControlChangeValue(130), 0);
    // Places run from 0 to 127 as well, so 128 is the first one past the end.
    EXPECT_EQ(events.GetNoteOnKeyNumber(128), -1);
    EXPECT_EQ(events.noteInfo().ring().GetNumValues(), 0);
}

TEST(MidiEventBufferTest, EveryKeyHeldKeepsTheCountAtItsLimit) {
    YMidiEvent events;
    for (int key = 0; key < 128; ++key) {
        // Velocity 1 is the lowest that still presses a key, since 0 would release it.
        events.AddEvent(kNoteOn, key, 1, key);
    }
    events.BeginProcess();
    // The count stops at 127 although 128 keys are held. The last key is not lost: it is on and
    // has place 127.
    EXPECT_EQ(events.GetNoteOnCount(), 127);
    EXPECT_TRUE(events.IsNoteOn(127));
    EXPECT_EQ(events.GetNoteOnKeyNumber(127), 127);
}

} // namespace
