// The all-elements page in the main window opened by the host, bound to part 3, over the device
// memory API on the MIDI transport to the simulated instrument: each row edits its own element
// of the part, the switches theirs, and the waveform field opens the library for its element.
#include "addons/mainEditor/editors/element/ElementAll.h"
#include "addons/mainEditor/editors/element/ElementAllParam.h"
#include "addons/mainEditor/libraries/LibraryWave.h"
#include "addons/mainEditor/tests/host/support/ElementPageHost.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/sliders/CSlider.h"

#include <QTimerEvent>

#include <gtest/gtest.h>

using namespace main_editor_test;
using console_test::Bytes;

namespace {

constexpr int kPart = 3;

// Ties the window and the page to the same part, so that the parameter addresses the tests look up
// belong to the part the rows edit.
class ElementAllInHost : public ElementPageHost {
protected:
    void SetUp() override {
        // The callback uses the window, so openPage must have set it before it runs the callback.
        page = openPage<ElementAll>([this](ElementAll& p) {
            // Slides read the fixture's counter instead of real time: a slide moves on only when a
            // test raises clockMs.
            window->setSlideClock([this] { return clockMs; });
            window->selectMultiPart(kPart);
            p.setPart(kPart);
        });
        ASSERT_NE(page, nullptr);
    }
    // Takes a predicate, so callers can match a fixed address or one built at run time. The first
    // match wins; without one the result is null, which callers must check before use.
    template <class Found> static CSimpleNotifier* notifierOf(QObject* owner, Found found) {
        for (CSimpleNotifier* n : owner->findChildren<CSimpleNotifier*>())
            if (found(n->namedAddress()))
                return n;
        return nullptr;
    }
    int valueOf(const TMemProxy_vst_rack_qx& proxy) const {
        return api->MAPI_getIndParam(proxy.element(), proxy.param(), proxy.channel(), false,
                                     nullptr);
    }

    ElementAll* page = nullptr;
    qint64 clockMs = 0;
};

TEST_F(ElementAllInHost, EachRowAndSwitchEditsItsOwnElementOfThePart) {
    CSimpleNotifier* voicePan = notifierOf(page, [](const QString& a) {
        return a == QLatin1String("FEkMultiPartParam8/kVoicePanOnOff");
    });
    ASSERT_NE(voicePan, nullptr);
    // Called for its effect on the parameter, not for the messages it returns: row 5's pan dial
    // has to be showing before it can be dragged.
    messagesFor(*voicePan, 1);
    ASSERT_TRUE(runEventsUntil([&] { return !page->row(5)->dialPan->isHidden(); }));

    // A pan turn in row 5: element 5's pan, not element 4's.
    CPopupDial* pan = page->row(5)->dialPan;
    const Bytes panAddress = addressOf(*pan);
    // If both rows shared one address, the check after the drag could not tell which element was
    // edited.
    EXPECT_NE(panAddress, addressOf(*page->row(4)->dialPan));
    // Drops what the setup sent, so that a match below can only come from the drag.
    instrument.forget();
    drag(pan, pan->rect().center(), {0, -30});
    EXPECT_TRUE(runEventsUntil([&] { return received(panAddress); }, 5000));

    // A click on switch 4: element 4's switch.
    CSimpleNotifier* switch4 = notifierOf(page->btnsElementSw, [](const QString& a) {
        // Elements count from zero here: FE04 goes with button 4 and row 4, the fifth of eight.
        return a == QLatin1String("FE04kVoiceElementParam8/kElementAssign");
    });
    ASSERT_NE(switch4, nullptr);
    const Bytes switchAddress = addressOf(*switch4);
    // The click toggles, so the test compares with the value before it rather than assuming the
    // switch starts on or off.
    const int before = valueOf(*switch4);
    instrument.forget();
    QTest::mouseClick(page->btnsElementSw, Qt::LeftButton, Qt::NoModifier,
                      page->btnsElementSw->buttonRect(4).center() - CSlider::macOffset);
    EXPECT_TRUE(runEventsUntil([&] { return received(switchAddress); }, 5000));
    EXPECT_NE(valueOf(*switch4), before);
}

TEST_F(ElementAllInHost, TheInstrumentsLevelOfAnElementMovesItsRowOnly) {
    CPopupDial* level = page->row(6)->dialLevel;
    const int low = api->MAPI_getIndParamMin(level->element(), level->param(), kPart, nullptr);
    const int high = api->MAPI_getIndParamMax(level->element(), level->param(), kPart, nullptr);
    // The messages for the lowest level are captured first and the level is then raised. In the
    // other order the dial would already stand at the low value and the replay would prove
    // nothing.
    const std::vector<Bytes> lowest = messagesFor(*level, low);
    messagesFor(*level, high);
    ASSERT_TRUE(runEventsUntil([&] { return level->value() == high; }));
    int others[8];
    for (int e = 0; e < 8; ++e)
        others[e] = page->row(e)->dialLevel->value();
    for (const Bytes& m : lowest)
        instrument.transmit(m);
    EXPECT_TRUE(runEventsUntil([&] { return level->value() == low; }, 5000));
    // Compared only after row 6 has moved, when the replayed messages have taken effect.
    for (int e = 0; e < 8; ++e)
        if (e != 6)
            EXPECT_EQ(page->row(e)->dialLevel->value(), others[e]) << e;
}

TEST_F(ElementAllInHost, TheWaveformFieldOpensTheLibraryForItsElement) {
    // Elements 3 and 4 start on waveform 7.
    for (int e : {3, 4})
        for (const char* parameter :
             {"kVoiceElementParam8/kWaveSelect", "kVoiceElementParam16/kWaveNumber"}) {
            // The number is padded to two digits: element 4 gives
            // "FE04kVoiceElementParam8/kWaveSelect".
            const QString address =
                QStringLiteral("FE%1").arg(e, 2, 10, QChar(u'0')) + QLatin1String(parameter);
            CSimpleNotifier* n =
                notifierOf(page->row(e), [&](const QString& a) { return a == address; });
            ASSERT_NE(n, nullptr);
            // Select 0 with number 7 is what the row shows as "Waveform 0007".
            messagesFor(*n, address.endsWith(QLatin1String("kWaveSelect")) ? 0 : 7);
        }
    ElementAllParam* row = page->row(4);
    ASSERT_TRUE(runEventsUntil(
        [&] { return row->labelWaveName->text() == QLatin1String("Waveform 0007"); }));
    QTest::mouseClick(row->labelWaveLibrary, Qt::LeftButton, Qt::NoModifier,
                      row->labelWaveLibrary->rect().center());
    LibraryWave* panel = window->waveLibraryPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->openLibraryPanel(), panel);
    // The clock jumps one second and a single timer event is delivered directly, so the panel's
    // slide advances without waiting in real time.
    clockMs += 1000;
    QTimerEvent tick(window->slideTimerId());
    QCoreApplication::sendEvent(window, &tick);

    // Picking waveform 2 there gives it to element 4: its row shows it, its neighbour not.
    panel->doBank();
    const QList<LibraryWave::WaveProgram>& programs = panel->bankEntries();
    // Stays -1 if no entry has bank 0 and number 2, which the assertion below catches before the
    // index is used.
    int index = -1;
    for (int i = 0; i < int(programs.size()); ++i)
        if (programs[i].bank == 0 && programs[i].number == 2)
            index = i;
    ASSERT_GE(index, 0);
    const QString neighbour = page->row(3)->labelWaveName->text();
    // The index comes from bankEntries but moves the cursor of currentList, so both must keep the
    // same order. The commit picks the entry under the cursor and has to come second.
    panel->currentList()->moveCursor(index);
    panel->currentList()->cursorCommit();
    EXPECT_TRUE(runEventsUntil(
        [&] { return row->labelWaveName->text() == QLatin1String("Waveform 0002"); }, 5000));
    // Shows that row 3 really stood on waveform 7 before the pick, so the unchanged text below
    // means something.
    EXPECT_EQ(neighbour, QLatin1String("Waveform 0007"));
    EXPECT_EQ(page->row(3)->labelWaveName->text(), neighbour);
}

} // namespace
