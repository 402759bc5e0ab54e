// The automatic port setting on a real JACK server: the simulated instrument appears as a USB
// instrument behind JACK's ALSA bridge, is found by its ports' names, goes away and comes back,
// and the choice outlives the editor instance.
#include "console/maps/EditorValues.h"
#include "console/tests/support/JackInstrumentSetup.h"
#include "console/tests/support/PortSetup.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/JackTestServer.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

namespace {

using namespace console_test;
using namespace EditorValues;
using MidiSys_vst_rack_qx::BackendKind;

class AutoPortSettingOverJackTest : public ::testing::Test, protected JackInstrumentSetup {
protected:
    // The editor asks and the instrument hears it; the instrument's heartbeat reaches the
    // editor's model.
    bool talksBothWays(EditorInstance& editor) {
        instrument.forget();
        const unsigned char identityRequest[] = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
        if (editor.api->MAPI_writeMIDI(identityRequest, 6) != S_OK ||
            !instrument.waitForMessages(1))
            return false;
        editor.api->MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineNone, ~0u,
                                     IMemAPI::kPostNotify);
        instrument.transmit(SimulatedInstrument::parameterChange(0x70, 0x01, 0x00, {0}));
        return runEventsUntil([&] {
            return editor.api->MAPI_getIndParam(kEditorState, kOnline, 0, false, nullptr) ==
                   kOnlineAnswers;
        });
    }
};

TEST_F(AutoPortSettingOverJackTest, TheInstrumentIsFoundAgainAfterItReturnsAndAfterARestart) {
    ASSERT_TRUE(jack.running());
    ASSERT_TRUE(usb.arrive());
    HostPreferences prefs;
    QUuid chosen[2];
    {
        EditorInstance editor(&prefs, BackendKind::Jack);
        ASSERT_TRUE(editor.midi.ready() && editor.editor.ready());
        editor.api->MAPI_reflectionMidiAudioPortPreferences(true);
        EXPECT_EQ(prefs.getProperty(578).toString(), "KORAL-R QX [24]");
        for (int direction = 0; direction < 2; ++direction) {
            chosen[direction] = editor.editor.portIdentity(direction);
            EXPECT_FALSE(chosen[direction].isNull());
            EXPECT_EQ(prefs.getProperty(574 + direction).toString(),
                      chosen[direction].toString(QUuid::WithBraces));
        }
        EXPECT_EQ(portNameOfMapText(editor.editor.portName(chosen[0])),
                  bridgedPortName(24, true, 4));
        EXPECT_TRUE(talksBothWays(editor));

        // Unplugged: the host sees its ports go; the rescan finds nothing to open.
        usb.leave();
        editor.portsChanged();
        EXPECT_EQ(editor.api->MAPI_doPortRescan(), S_OK);
        EXPECT_EQ(editor.editor.portIdentity(0), QUuid());
        EXPECT_EQ(editor.editor.portIdentity(1), QUuid());
        const unsigned char identityRequest[] = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
        EXPECT_EQ(editor.api->MAPI_writeMIDI(identityRequest, 6), E_FAIL);

        // Plugged in again: the same ports are opened, and they carry the traffic again.
        ASSERT_TRUE(usb.arrive());
        editor.portsChanged();
        EXPECT_EQ(editor.api->MAPI_doPortRescan(), S_OK);
        EXPECT_EQ(editor.editor.portIdentity(0), chosen[0]);
        EXPECT_EQ(editor.editor.portIdentity(1), chosen[1]);
        EXPECT_TRUE(talksBothWays(editor));
    }

    // The device memory API starts again with the host's preferences: the stored ports are
    // present, so nothing is chosen anew and they are used.
    EditorInstance restarted(&prefs, BackendKind::Jack);
    restarted.api->MAPI_reflectionMidiAudioPortPreferences(true);
    EXPECT_EQ(restarted.editor.portIdentity(0), chosen[0]);
    EXPECT_EQ(restarted.editor.portIdentity(1), chosen[1]);
    EXPECT_EQ(prefs.getProperty(578).toString(), "KORAL-R QX [24]");
    EXPECT_TRUE(talksBothWays(restarted));
}

} // namespace
