// The arpeggio and wave panels opened by the real window, with the factory lists of the device
// memory API, over the MIDI transport to the simulated instrument.
#include "addons/mainEditor/libraries/LibraryArpeggio.h"
#include "addons/mainEditor/libraries/LibraryWave.h"
#include "addons/mainEditor/shell/MainEditorUIState.h"
#include "addons/mainEditor/tests/host/support/LibraryWindowHost.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <QAction>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using console_test::Bytes;

constexpr short kPart = 2;
constexpr int kSf3 = 2;
constexpr short kSlot = DeviceAddresses::kAssignTypeSf1 + kSf3;
constexpr int kElement = 4;
constexpr short kWaveSelect = 63 + kElement;
constexpr short kWaveNumber = 136 + kElement;

class MainWindowLibraries : public LibraryWindowHost {
protected:
    void SetUp() override {
        LibraryWindowHost::SetUp();
        if (window)
            window->selectMultiPart(kPart);
    }
    void set(short element, short param, int value) {
        api->MAPI_setIndParam(element, param, kPart, value, api->MAPI_dirtyAllFlags(nullptr),
                              IMemAPI::kPostNotify);
    }
    int get(short element, short param) const {
        return api->MAPI_getIndParam(element, param, kPart, false, nullptr);
    }
    static bool hasPrefix(const std::vector<Bytes>& messages, const Bytes& address) {
        return std::any_of(messages.begin(), messages.end(), [&](const Bytes& m) {
            return m.size() > 8 && std::equal(address.begin(), address.end(), m.begin() + 5);
        });
    }
};

TEST_F(MainWindowLibraries, TheArpeggioPanelPicksOnlineAndItsCancelGoesOutAsOneBulk) {
    set(DeviceAddresses::kArpeggioPartParam16, kSlot, 300);
    window->arpeggioLibrary(kSf3);
    LibraryArpeggio* panel = window->arpeggioLibraryPanel();
    ASSERT_NE(panel, nullptr);
    slideToEnd();
    const QList<unsigned>& keys = panel->categoryKeys();
    EXPECT_EQ(keys.at(panel->currentList()->getCursorItem()), 300u);

    instrument.forget();
    pickAt(panel, keys.indexOf(1u));
    ASSERT_TRUE(instrument.waitForMessages(1));
    const Bytes sent = instrument.messages().back();
    EXPECT_EQ(Bytes(sent.end() - 3, sent.end()), (Bytes{0x00, 0x01, 0xF7}));
    // The arpeggio block of part 2, the number as two 7-bit bytes.
    EXPECT_EQ(Bytes(sent.begin() + 5, sent.begin() + 7), (Bytes{0x38, kPart}));

    // Escape cancels the panel: it gives the slot back through the window's batch: solo, mute,
    // then the multi's edit data, under the please-wait overlay until the instrument has taken
    // the last block.
    QSignalSpy ended(api->qself(), &J5VQObject::bulkEnd);
    instrument.forget();
    QAction* escape = nullptr;
    for (QAction* action : window->actions())
        if (action->shortcut() == QKeySequence(Qt::Key_Escape))
            escape = action;
    ASSERT_NE(escape, nullptr);
    escape->trigger();
    EXPECT_EQ(get(DeviceAddresses::kArpeggioPartParam16, kSlot), 300);
    EXPECT_TRUE(panel->cover()->isVisible());
    ASSERT_TRUE(ended.count() > 0 || ended.wait(20000));
    EXPECT_FALSE(window->overlayOn(BlockingOverlay::PleaseWait));
    const auto got = instrument.messages();
    EXPECT_TRUE(hasPrefix(got, {0x64, 0x01, 0x00}));
    EXPECT_TRUE(hasPrefix(got, {0x64, 0x00, 0x00}));
    slideToEnd();
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(MainWindowLibraries, TheWavePanelWritesTheElementsWaveAtTheInstrumentAndKeepsItsView) {
    set(kWaveSelect, 2, 0);
    set(kWaveNumber, 1, 1);
    window->waveLibrary(kElement);
    LibraryWave* panel = window->waveLibraryPanel();
    ASSERT_NE(panel, nullptr);
    slideToEnd();
    panel->doBank();
    const QList<LibraryWave::WaveProgram>& programs = panel->bankEntries();
    qsizetype index = -1;
    for (qsizetype i = 0; i < programs.size(); ++i)
        if (programs[i].bank == 0 && programs[i].number == 2)
            index = i;
    instrument.forget();
    pickAt(panel, index);
    ASSERT_TRUE(instrument.waitForMessages(1));
    EXPECT_EQ(get(kWaveNumber, 1), 2);
    EXPECT_EQ(get(kWaveSelect, 2), 0);

    panel->decideClose();
    slideToEnd();
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
    EXPECT_EQ(get(kWaveNumber, 1), 2);
    // The view kind goes with the window's saved state into the next opening of the editor.
    QVariant saved;
    window->ppd_save(&saved);
    const auto state = MainEditorUIState::fromBytes(saved.toByteArray());
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->waveLibraryState, LibraryProgram::BankView);
    window->waveLibrary(kElement);
    EXPECT_EQ(panel->currentView(), LibraryProgram::BankView);
}

} // namespace

namespace {

TEST_F(MainWindowLibraries, SelectingElsewhereTakesThePartsPanelOutUnlessAskedToKeepIt) {
    window->arpeggioLibrary(kSf3);
    slideToEnd();
    window->keepLibraryOpen = true;
    window->selectMultiPart(5);
    EXPECT_FALSE(window->isSliding());
    window->keepLibraryOpen = false;
    // Another part: the panel, bound to part 2, keeps its choice and leaves.
    window->selectMultiPart(6);
    slideToEnd();
    EXPECT_EQ(window->openLibraryPanel(), nullptr);

    window->waveLibrary(kElement);
    slideToEnd();
    window->selectMultiCommon();
    slideToEnd();
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
    // Without a part selected, nothing opens.
    window->waveLibrary(kElement);
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
}

} // namespace
