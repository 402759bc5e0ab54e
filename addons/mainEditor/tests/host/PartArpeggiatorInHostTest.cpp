// The part arpeggiator page in the main window opened by the host, over the device memory API
// on the MIDI transport to the simulated instrument, bound to part 3: its slot strip opens the
// arpeggio library on the current slot, and a pick there is that slot's arpeggio change.
#include "addons/mainEditor/editors/partcommon/PartCommonArpeggiator.h"
#include "addons/mainEditor/libraries/LibraryArpeggio.h"
#include "addons/mainEditor/tests/host/support/ElementPageHost.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

constexpr int kPart = 3;

class PartArpeggiatorInHost : public ElementPageHost {
protected:
    void SetUp() override {
        page = openPage<PartCommonArpeggiator>([this](PartCommonArpeggiator& p) {
            window->selectMultiPart(kPart);
            p.setPart(kPart);
            p.setVoiceType(false);
        });
        ASSERT_NE(page, nullptr);
    }
    static short typeOf(int sf) { return DeviceAddresses::kAssignTypeSf1 + sf; }
    int type(int sf) const {
        return api->MAPI_getIndParam(DeviceAddresses::kArpeggioPartParam16, typeOf(sf), kPart,
                                     false, nullptr);
    }
    void setType(int sf, int value) {
        api->MAPI_setIndParam(DeviceAddresses::kArpeggioPartParam16, typeOf(sf), kPart, value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    }

    PartCommonArpeggiator* page = nullptr;
};

TEST_F(PartArpeggiatorInHost, TheSlotStripOpensTheArpeggioLibraryOnTheCurrentSlot) {
    setType(2, 300);
    setType(0, 12);
    QTest::mouseClick(page->btnArp3, Qt::LeftButton);
    ASSERT_EQ(page->currentSlot(), 2);
    // The slot's type address, as the memory API itself writes it.
    const console_test::Bytes slot3 = addressOf(*page->slotTypeNotifier());
    ASSERT_FALSE(slot3.empty());
    QTest::mouseClick(page->labelArpLibrary, Qt::LeftButton);
    LibraryArpeggio* panel = window->arpeggioLibraryPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->openLibraryPanel(), panel);
    const QList<unsigned>& keys = panel->categoryKeys();
    EXPECT_EQ(keys.at(panel->currentList()->getCursorItem()), 300u);

    // A pick goes out as the arpeggio change of part 3's third slot, type 1 as two 7-bit bytes.
    instrument.forget();
    panel->currentList()->moveCursor(static_cast<int>(keys.indexOf(1u)));
    panel->currentList()->cursorCommit();
    ASSERT_TRUE(instrument.waitForMessages(1));
    const console_test::Bytes sent = instrument.messages().back();
    EXPECT_EQ(addressIn(sent), slot3);
    EXPECT_EQ(dataIn(sent), (console_test::Bytes{0x00, 0x01}));
    EXPECT_EQ(type(0), 12);
}

} // namespace
