// Compare switched at the instrument reaches the editor's compare over the wire: the instrument
// reports compare on and off, a stored multi and a mode the editor does not follow; the compare
// view's part (switching compare as the editor reports it) is played by the test.
#include "console/tests/support/WireFixture.h"

#include <gtest/gtest.h>

using namespace console_test;

namespace {

constexpr short kVolume = 12;

class CompareFromTheInstrumentTest : public WireFixture {
protected:
    CompareFromTheInstrumentTest() {
        QObject::connect(&qself(), &J5VQObject::selfCompare, &qself(),
                         [this](bool on) { api->MAPI_compareMultiParam(on); });
        QObject::connect(&qself(), &J5VQObject::cancelCompare, &qself(),
                         [this] { api->MAPI_compareMultiParam(false); });
        goOnline();
    }

    int volume(short part) const { return editorValue(kMultiPartParam8, kVolume, part); }
    void setVolume(short part, int value) {
        setEditorValue(kMultiPartParam8, kVolume, value, part);
    }
    void instrumentSends(unsigned char h, unsigned char m, unsigned char l, unsigned char value) {
        instrument.transmit(SimulatedInstrument::parameterChange(h, m, l, {value}));
    }
    // The instrument's compare switch (0A 00 02).
    void compareAtTheInstrument(bool on) { instrumentSends(0x0A, 0x00, 0x02, on ? 1 : 0); }
};

} // namespace

TEST_F(CompareFromTheInstrumentTest, TheStoredMultiIsTheBaseThatCompareShows) {
    setVolume(1, 30);
    setEditorValue(kEditFlag, kEditFlagMulti, 1);
    // The instrument stored its multi (70 00 08): that state is the new base.
    instrumentSends(0x70, 0x00, 0x08, 0);
    ASSERT_TRUE(runEventsUntil([&] { return editorValue(kEditFlag, kEditFlagMulti) == 0; }));
    // The flag clears before the base is taken; the message is done with once the receive
    // thread has nothing left.
    api->MAPI_allReceivedBulkProcess();
    ASSERT_EQ(volume(1), 30);
    setVolume(1, 90);

    compareAtTheInstrument(true);
    ASSERT_TRUE(runEventsUntil([&] { return volume(1) == 30; }));
    // Edits while comparing are the base's; they go with compare.
    setVolume(1, 20);
    compareAtTheInstrument(false);
    ASSERT_TRUE(runEventsUntil([&] { return volume(1) == 90; }));
}

TEST_F(CompareFromTheInstrumentTest, AModeTheEditorDoesNotFollowEndsCompare) {
    setVolume(4, 10);
    ASSERT_EQ(api->MAPI_initialMultiParam(), S_OK);
    setVolume(4, 70);
    compareAtTheInstrument(true);
    ASSERT_TRUE(runEventsUntil([&] { return volume(4) == 10; }));

    // Mode 2 at the instrument: the editor goes offline and compare ends with the edits back.
    instrumentSends(0x0A, 0x00, 0x01, 2);
    ASSERT_TRUE(runEventsUntil([&] { return volume(4) == 70; }));
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineAnswers);
    // Offline, the instrument's compare switch is not followed.
    compareAtTheInstrument(true);
    api->MAPI_allReceivedBulkProcess();
    runEventsUntil([] { return false; }, 200);
    EXPECT_EQ(volume(4), 70);
}

TEST_F(CompareFromTheInstrumentTest, StoredMultisTakeTheBaseWhileTheEditorUsesTheImages) {
    QByteArray multi, arpeggio, voice;
    ASSERT_EQ(api->MAPI_getMultiParam(multi), S_OK);
    ASSERT_EQ(api->MAPI_getArpeggioParam(arpeggio), S_OK);
    ASSERT_EQ(api->MAPI_getVoiceParam(voice, 0), S_OK);
    ASSERT_EQ(api->MAPI_initialMultiParam(), S_OK);
    for (int store = 0; store < 6; ++store)
        instrumentSends(0x70, 0x00, 0x08, 0);
    // Tempo external (70 07 00) comes after the stores: once it is shown they are done with.
    instrumentSends(0x70, 0x07, 0x00, 1);
    // Meanwhile the editor compares with the base that the receive thread replaces, and sets and
    // reads the images that it copies, as the compare view, library panels and documents do.
    int rounds = 0;
    const bool received = runEventsUntil(
        [&] {
            QByteArray read;
            EXPECT_EQ(api->MAPI_compareMultiParam(true), S_OK);
            EXPECT_EQ(api->MAPI_compareMultiParam(false), S_OK);
            api->MAPI_setSavedMultiParam(multi);
            api->MAPI_setSavedArpeggioParam(arpeggio);
            api->MAPI_setSavedVoiceParam(rounds % 2 ? voice : QByteArray(), 0);
            api->MAPI_getSavedVoiceParam(read, 0);
            api->MAPI_setInitialVoiceParam(0, rounds % 3 ? voice : QByteArray());
            api->MAPI_getInitialVoiceParam(0, read);
            ++rounds;
            return editorValue(kEditorState, kTempoInternalExternal) == 1;
        },
        60000);
    EXPECT_TRUE(received);
    EXPECT_GT(rounds, 1);
}
