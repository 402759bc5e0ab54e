// The arpeggio and wave panels over the lists of the build's factory contents, as the editor
// host's device memory API gives them.
#include "addons/mainEditor/libraries/LibraryArpeggio.h"
#include "addons/mainEditor/libraries/LibraryWave.h"
#include "console/tests/support/ConsoleFixture.h"

namespace {

class LibraryFactoryLists : public console_test::ConsoleFixture {
protected:
    QWidget window;
};

TEST_F(LibraryFactoryLists, EveryArpeggioTypeAndOffInBothViews) {
    auto* panel = new LibraryArpeggio(&window, nullptr);
    panel->initialize(api);
    panel->setPartSF(0, 0);
    const QList<unsigned>& category = panel->categoryKeys();
    ASSERT_EQ(category.size(), 6633 + 1);
    EXPECT_EQ(category.first(), 1u);
    EXPECT_EQ(category.last(), 0u); // "Off" last
    const CLibraryList::Item& first = panel->categoryView()->itemAt(0);
    EXPECT_EQ(first.name, QStringLiteral("Arpeggio 0001"));
    EXPECT_EQ(first.texts.value(1), QStringLiteral("Preset"));
    EXPECT_EQ(first.texts.value(2), QStringLiteral("1"));

    panel->doBank();
    const QList<unsigned>& bank = panel->bankKeys();
    ASSERT_EQ(bank.size(), 6633 + 1);
    EXPECT_EQ(bank.first(), 0u); // "Off" first
    EXPECT_EQ(bank.last(), 6633u);
    EXPECT_EQ(panel->bankView()->folderCount(), 1); // every factory type is a preset
}

TEST_F(LibraryFactoryLists, EveryWaveformInTheCategoryView) {
    auto* panel = new LibraryWave(&window, nullptr);
    panel->initialize(api);
    panel->setPartElement(0, 0);
    const QList<LibraryWave::WaveProgram>& waves = panel->categoryEntries();
    // The 2671 factory waveforms less the first, which the memory API does not offer.
    ASSERT_EQ(waves.size(), 2670);
    EXPECT_EQ(waves.first().number, 1u);
    EXPECT_EQ(waves.last().number, 2670u);
    const CLibraryList* list = panel->categoryView();
    EXPECT_EQ(list->itemAt(0).name, QStringLiteral("Waveform 0001"));
    // The element's wave holds the cursor.
    const int cursor = list->getCursorItem();
    ASSERT_GE(cursor, 0);
    EXPECT_EQ(static_cast<int>(waves[cursor].number),
              api->MAPI_getIndParam(136, 1, 0, false, nullptr));
}

} // namespace
