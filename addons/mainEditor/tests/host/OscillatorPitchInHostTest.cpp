// The oscillator and pitch page in the main window opened by the host, over the device memory
// API on the MIDI transport to the simulated instrument, bound to part 3, element 2: drags of
// its dial and range slider reach the instrument as that element's parameters, a drum key's
// output button as that key's, and a click on the waveform field opens the wave library for
// that element (never during a compare).
#include "addons/mainEditor/editors/element/ElementOscillatorPitch.h"
#include "addons/mainEditor/libraries/LibraryWave.h"
#include "addons/mainEditor/tests/host/support/ElementPageHost.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

constexpr int kPart = 3;
constexpr int kElement = 2;
// The wave select (bank) and number parameters of an element, per part.
constexpr short kWaveSelect = 63 + kElement;
constexpr short kWaveNumber = 136 + kElement;
constexpr short kEditFlagElement = 215;

class OscillatorPitchInHost : public ElementPageHost {
protected:
    void SetUp() override {
        page = openPage<ElementOscillatorPitch>([this](ElementOscillatorPitch& p) {
            window->selectMultiPart(kPart);
            p.setPartElement(kPart, kElement);
        });
        ASSERT_NE(page, nullptr);
    }
    int get(short element, short param) const {
        return api->MAPI_getIndParam(element, param, kPart, false, nullptr);
    }
    void set(short element, short param, int value) {
        api->MAPI_setIndParam(element, param, kPart, value, api->MAPI_dirtyAllFlags(nullptr),
                              IMemAPI::kPostNotify);
    }

    ElementOscillatorPitch* page = nullptr;
};

TEST_F(OscillatorPitchInHost, DragsAreTheElementsParameters) {
    struct Case {
        QWidget* widget;
        const TMemProxy_vst_rack_qx* proxy;
        QPoint from;
        QPoint offset;
    };
    CTwinSlider* limit = page->velocityLimit;
    const Case cases[] = {
        {page->pegAttackTime, page->pegAttackTime, page->pegAttackTime->rect().center(),
         QPoint(0, -30)},
        // The high thumb sits at the right end of a full range.
        {limit, page->textHighVelocityLimit, QPoint(limit->width() - 4, limit->height() / 2),
         QPoint(-40, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        const console_test::Bytes address = addressOf(*c.proxy);
        ASSERT_FALSE(address.empty());
        const int before = api->MAPI_getIndParam(c.proxy->element(), c.proxy->param(),
                                                 c.proxy->channel(), false, nullptr);
        QCoreApplication::processEvents();
        drag(c.widget, c.from, c.offset);
        ASSERT_TRUE(instrument.waitForMessages(1));
        EXPECT_TRUE(received(address));
        EXPECT_NE(api->MAPI_getIndParam(c.proxy->element(), c.proxy->param(), c.proxy->channel(),
                                        false, nullptr),
                  before);
        instrument.forget();
    }
}

TEST_F(OscillatorPitchInHost, TheWaveFieldOpensTheWaveLibraryForItsElement) {
    set(kWaveSelect, 2, 0);
    set(kWaveNumber, 1, 1);
    const int otherWave = api->MAPI_getIndParam(kWaveNumber + 1, 1, kPart, false, nullptr);
    QTest::mouseClick(page->labelWaveLibrary, Qt::LeftButton);
    LibraryWave* panel = window->waveLibraryPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->openLibraryPanel(), panel);
    panel->doBank();
    const QList<LibraryWave::WaveProgram>& programs = panel->bankEntries();
    qsizetype index = -1;
    for (qsizetype i = 0; i < programs.size(); ++i)
        if (programs[i].bank == 0 && programs[i].number == 3)
            index = i;
    ASSERT_GE(index, 0);
    instrument.forget();
    panel->currentList()->moveCursor(static_cast<int>(index));
    panel->currentList()->cursorCommit();
    ASSERT_TRUE(instrument.waitForMessages(1));
    // Element 2 of part 3 takes the pick; its neighbour keeps its wave.
    EXPECT_EQ(get(kWaveNumber, 1), 3);
    EXPECT_EQ(api->MAPI_getIndParam(kWaveNumber + 1, 1, kPart, false, nullptr), otherWave);
}

TEST_F(OscillatorPitchInHost, DuringACompareTheWaveFieldOpensNothing) {
    // A voice compare needs an edited voice: the part's and the multi's edit flags.
    api->MAPI_setIndParam(kEditFlagElement, 4, kPart, 1, ~0u, IMemAPI::kPostNotify);
    api->MAPI_setIndParam(kEditFlagElement, 1, 0, 1, ~0u, IMemAPI::kPostNotify);
    window->doVoiceCompare();
    ASSERT_TRUE(window->isVoiceCompareOn());
    QTest::mouseClick(page->labelWaveLibrary, Qt::LeftButton);
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
    window->cancelCompare();
    QTest::mouseClick(page->labelWaveLibrary, Qt::LeftButton);
    EXPECT_NE(window->openLibraryPanel(), nullptr);
}

// On a drum voice the page edits a key: its B output button writes the key's insertion switch.
TEST_F(OscillatorPitchInHost, ADrumKeysOutputButtonIsTheKeysParameter) {
    constexpr int kKey = 37;
    page->setVoiceType(true);
    page->setPartElement(kPart, kKey);
    QCoreApplication::processEvents();
    CRadioButton* b = page->btnElementOutB;
    ASSERT_EQ(b->channel(), kPart);
    const console_test::Bytes address = addressOf(*b);
    ASSERT_FALSE(address.empty());
    if (api->MAPI_getIndParam(b->element(), b->param(), b->channel(), false, nullptr) == 2)
        messagesFor(*b, 0);
    QCoreApplication::processEvents();
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    ASSERT_TRUE(instrument.waitForMessages(1));
    EXPECT_TRUE(received(address));
    EXPECT_EQ(api->MAPI_getIndParam(b->element(), b->param(), b->channel(), false, nullptr), 2);
}

} // namespace
