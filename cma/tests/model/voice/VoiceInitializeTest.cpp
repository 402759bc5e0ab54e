/*
 * Checks what initializing a voice resets, what it leaves alone and what it reports to
 * subscribers. The tests move values away from their defaults, initialize the voice as normal or
 * drum, and read the name, common rows, effects, elements and audition back. A normal voice resets
 * its first eight elements and a drum voice 73, or as many as the model has. The force argument
 * decides whether values that are already right are sent again.
 */
#include "cma/tests/support/ParamBlockFixture.h"
#include "cma/tests/support/VoiceModelFixture.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using namespace CMA_vst_rack_qx;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

class VoiceInitializeTest : public cma_test::VoiceModelTest {
protected:
    // Moves every effect block away from "Thru", so that a reset shows.
    void chooseEffects() {
        voice.insertion.param16.set(1, 2, false);
        voice.insertion.blocks[0].getParam16().set(5, 2, false);
        voice.insertion.blocks[1].getParam16().set(12, 2, false);
        // Choosing a type must have changed the bank as well, or a later check for "Thru" would
        // prove nothing. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(effectSelections()[0][0], 13);
    }
    // The text is copied into the string, so the result does not change when the voice is
    // initialized again.
    std::string name() { return static_cast<const char*>(voice.common.name.getMemory(0)); }
    unsigned char connection() { return get(voice.insertion.param8, 0); }
    // Bank MSB, LSB, type, category and preset of the insertion L, A and B blocks.
    std::vector<std::vector<unsigned short>> effectSelections() {
        std::vector<std::vector<unsigned short>> out;
        // The casts give all three pointers the same type, without which the braced list could not
        // be looped over.
        for (auto* block : {static_cast<ModelSrv_vst_rack_qx::ModelLeavesBase<unsigned short>*>(
                                &voice.insertion.param16),
                            static_cast<ModelSrv_vst_rack_qx::ModelLeavesBase<unsigned short>*>(
                                &voice.insertion.blocks[0].getParam16()),
                            static_cast<ModelSrv_vst_rack_qx::ModelLeavesBase<unsigned short>*>(
                                &voice.insertion.blocks[1].getParam16())}) {
            out.emplace_back();
            for (unsigned int i = 0; i < 5; ++i)
                out.back().push_back(get(*block, i));
        }
        return out;
    }
    // Every effect block on "Thru": type 0 with its bank pair, category 0, preset 0.
    void expectEffectsThru() {
        // The expected bank pair is looked up in the specs instead of being written out, so the
        // check holds whatever bank type 0 has. The A and B blocks are both measured against the
        // first block's spec.
        const unsigned short lBank[] = {
            static_cast<unsigned short>(voice.insertion.specL.searchBankMsb(0)),
            static_cast<unsigned short>(voice.insertion.specL.searchBankLsb(0))};
        auto& blockSpec = voice.insertion.blocks[0].getSpec();
        const unsigned short abBank[] = {static_cast<unsigned short>(blockSpec.searchBankMsb(0)),
                                         static_cast<unsigned short>(blockSpec.searchBankLsb(0))};
        const std::vector<std::vector<unsigned short>> thru = {{lBank[0], lBank[1], 0, 0, 0},
                                                               {abBank[0], abBank[1], 0, 0, 0},
                                                               {abBank[0], abBank[1], 0, 0, 0}};
        EXPECT_EQ(effectSelections(), thru);
    }
};

TEST_F(VoiceInitializeTest, NormalVoice) {
    // Elements 8 and 72 lie outside the eight that a normal voice uses. The values put there now
    // are looked for again at the end of the test.
    voice.element(8)->param8.set(1, 0, false);
    voice.element(72)->param8.set(99, 33, false);
    chooseEffects();
    voice.initialize(VoiceParameterModel::VoiceType_Normal, true);

    EXPECT_EQ(name(), "Initialized Voice");
    EXPECT_EQ(voice.currentVoiceType(), VoiceParameterModel::VoiceType_Normal);
    EXPECT_EQ(common(0), 16);
    EXPECT_EQ(common(22), 8);
    EXPECT_EQ(common(48), 8);
    EXPECT_EQ(common(60), 11);
    EXPECT_EQ(connection(), 1);
    expectEffectsThru();
    EXPECT_EQ(element(0, 0), 1);
    for (unsigned int n = 1; n < 8; ++n)
        EXPECT_EQ(element(n, 0), 0) << n;
    for (unsigned int n = 0; n < 8; ++n) {
        EXPECT_EQ(element(n, 33), 127) << n;
        EXPECT_EQ(wave(n), 1) << n;
    }
    // The break points are written in order with the rules off, and the rules are on again.
    EXPECT_EQ(element(3, 50), 36);
    // With the rules on, writing 36 to the first point of a new element would give 0, because the
    // next point is still 0. Getting 36 and 72 shows that they were off during the writes.
    EXPECT_EQ(element(3, 53), 72);
    EXPECT_EQ(element(3, 111), 72);
    EXPECT_TRUE(voice.element(3)->param8.isCorrectType());
    // Elements a normal voice does not use keep their values.
    EXPECT_EQ(element(8, 0), 1);
    EXPECT_EQ(element(72, 33), 99);
    EXPECT_EQ(wave(8), 0);
    EXPECT_EQ(get(voice.audition.param8, 0), 64);
    EXPECT_EQ(get(voice.audition.param16, 0), 1);
}

TEST_F(VoiceInitializeTest, DrumVoice) {
    voice.element(40)->param8.set(99, 2, true); // "Element Group Number": a drum key has none
    chooseEffects();
    voice.initialize(VoiceParameterModel::VoiceType_Drum, true);

    EXPECT_EQ(name(), "Initialized Drum");
    EXPECT_EQ(voice.currentVoiceType(), VoiceParameterModel::VoiceType_Drum);
    EXPECT_EQ(common(0), 12);
    // Row 22 holds the number of elements, 73 here against 8 for a normal voice, and the loop
    // below covers exactly those.
    EXPECT_EQ(common(22), 73);
    EXPECT_EQ(connection(), 0);
    expectEffectsThru();
    for (unsigned int n = 0; n < 73; ++n) {
        EXPECT_EQ(element(n, 0), 1) << n;
        EXPECT_EQ(element(n, 84), 255) << n;
        EXPECT_EQ(wave(n), 1762) << n;
    }
    EXPECT_EQ(element(40, 2), 7); // left alone (stored, clamped to its normal range)
}

TEST_F(VoiceInitializeTest, NameIsOneWholePaddedValue) {
    // Filling all 21 bytes leaves no zero in the old name, so any byte that the shorter new name
    // fails to overwrite will show.
    char long_name[21];
    std::fill(std::begin(long_name), std::end(long_name), 'x');
    voice.common.name.setToServer(long_name, ModelPartIndex_All, &voice, true);
    voice.initialize(VoiceParameterModel::VoiceType_Drum, false);
    const char* stored = static_cast<const char*>(voice.common.name.getMemory(0));
    EXPECT_EQ(std::string(stored), "Initialized Drum");
    // "Initialized Drum" has 16 characters, so bytes 16 to 20 must all have been cleared.
    for (unsigned int i = 16; i < 21; ++i)
        EXPECT_EQ(stored[i], '\0') << i;
}

TEST_F(VoiceInitializeTest, ForceDecidesWhetherUnchangedValuesAreSentAgain) {
    cma_test::RecordingUpdater<unsigned char> commonUpdates;
    cma_test::RecordingUpdater<unsigned short> waveUpdates;
    // This run brings the voice to its initial state before anyone listens, so its own updates are
    // not recorded and the next run finds nothing to change.
    voice.initialize(VoiceParameterModel::VoiceType_Normal, true);
    voice.common.param8.subscribe(&commonUpdates, false, ModelPartIndex_All);
    voice.element(0)->param16.subscribe(&waveUpdates, false, ModelPartIndex_All);

    // Without the last argument nothing is forced, and values equal to the stored ones are not
    // sent.
    voice.initialize(VoiceParameterModel::VoiceType_Normal);
    EXPECT_TRUE(commonUpdates.values.empty());
    EXPECT_TRUE(waveUpdates.values.empty());

    voice.initialize(VoiceParameterModel::VoiceType_Normal, true);
    EXPECT_EQ(commonUpdates.values.size(), 91u); // every row but the two empty ones
    EXPECT_EQ(commonUpdates.values.front().first, 0u);
    EXPECT_EQ(commonUpdates.values.back().first, 92u);
    ASSERT_EQ(waveUpdates.values.size(), 1u);

    // The recorder keeps adding to its list, so the 91 updates from before must go before counting
    // again.
    commonUpdates.values.clear();
    voice.initialize(VoiceParameterModel::VoiceType_Drum, true);
    // Even when forced, 52 of the 93 common rows are not sent for a drum voice, which leaves 41.
    EXPECT_EQ(commonUpdates.values.size(), 93u - 52u); // the drum voice's own rows only
    // The recorders are local to the test while the voice belongs to the fixture and lives longer,
    // so they must be taken off before they are destroyed.
    voice.common.param8.unsubscribe(&commonUpdates, false);
    voice.element(0)->param16.unsubscribe(&waveUpdates, false);
}

TEST(VoiceInitializeSmallTest, AVoiceWithFewerSlotsInitializesThemAll) {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    // The four elements are fewer than the eight a normal voice resets, so the loop over elements
    // has to end at the model's own count. Element 3 is the last one.
    VoiceParameterModel voice(&manager, 0, VoiceModelSpec{1, 2, 4});
    voice.startAsLocalServer("", false);
    voice.initialize(VoiceParameterModel::VoiceType_Normal, true);
    unsigned char on = 0;
    voice.element(0)->param8.get(on, 0, false);
    EXPECT_EQ(on, 1);
    unsigned char level = 0;
    voice.element(3)->param8.get(level, 33, false);
    EXPECT_EQ(level, 127);
    // The voice is stopped while both it and the manager it was built with still exist.
    voice.stop();
}

} // namespace
