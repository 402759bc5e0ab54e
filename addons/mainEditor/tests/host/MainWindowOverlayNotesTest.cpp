// The instrument's notes after a batch: a mixing compare chosen from the Edit menu goes out as one
// bulk behind the please-wait overlay, which holds the notes back while it is up; once the bulk's
// end takes it away, a note played on the simulated instrument lights its key on the keyboard
// panel and the lamp of the part listening on its channel again.
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"
#include "testsupport/QtTestApplication.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace main_editor_test;
using namespace EditorValues;

namespace {

using console_test::Bytes;
constexpr short kVolume = 12;
constexpr short kReceiveChannel = 2;
constexpr int kPart = 3;

class MainWindowOverlayNotes : public FullMenuHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        window->selectMultiPart(kPart);
        window->setNoteMonitor(true);
        compare = menuAction(QStringLiteral("&Edit"), QStringLiteral("&Mixing Compare"));
        ASSERT_NE(compare, nullptr);
        // The musician's edit, which is what makes a compare possible.
        api->MAPI_setIndParam(kMultiPartParam8, kVolume, kPart, 90,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        ASSERT_TRUE(runEventsUntil([&] { return compare->isEnabled(); }));
    }
    CKeyboard* keys() const { return window->keyboardPanel()->keyboardInstrument; }
    // The channel part 4 listens on in the data the model holds now (the compare swaps them).
    unsigned char channel() const {
        return static_cast<unsigned char>(
            api->MAPI_getIndParam(kMultiPartParam8, kReceiveChannel, kPart, false, nullptr));
    }
    // The notes the lamp of part 4 shows, on its select button or, while a compare masks the
    // strips, on the twin that lies above the mask.
    int lampNotes() const {
        const MixerPartL* mixer = window->largePartMixer();
        return mixer->partSelectButton(kPart)->heldNotes() +
               mixer->comparePartSelect(kPart)->heldNotes();
    }

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
    QAction* compare = nullptr;
};

TEST_F(MainWindowOverlayNotes, OnceTheCompareOverlayGoesTheInstrumentsNotesLightKeyAndLampAgain) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "compare on" : "compare off");
        compare->trigger();
        ASSERT_EQ(window->isMultiCompareOn(), on);
        ASSERT_TRUE(window->overlayOn(BlockingOverlay::PleaseWait));
        ASSERT_TRUE(
            runEventsUntil([&] { return !window->overlayOn(BlockingOverlay::PleaseWait); }));

        const auto key = static_cast<unsigned char>(on ? 60 : 64);
        instrument.transmit(Bytes{static_cast<unsigned char>(0x90 | channel()), key, 100});
        EXPECT_TRUE(QTest::qWaitFor([&] { return keys()->isNoteOn(key) && lampNotes() > 0; }, 5000))
            << "key lit: " << keys()->isNoteOn(key) << ", lamp notes: " << lampNotes();
        instrument.transmit(Bytes{static_cast<unsigned char>(0x80 | channel()), key, 0});
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !keys()->isNoteOn(key) && lampNotes() == 0; }, 5000));
    }
}

} // namespace
