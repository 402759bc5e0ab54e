// Copy and Paste from the right-button menu at a point of the window the host opens: the menu
// acts on the place under the pointer, and what is pasted reaches the simulated instrument over
// the MIDI transport; a place of another kind than the clipboard's offers no Paste.
#include "addons/mainEditor/editors/partcommon/PartCommonArpeggiator.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartLBar.h"
#include "addons/mainEditor/tests/host/support/ElementPageHost.h"
#include "addons/mainEditor/tests/support/RightClick.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"
#include "addons/mainEditor/trees/TreePart.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QClipboard>

#include <gtest/gtest.h>

#include <functional>

using namespace main_editor_test;

namespace {

using W = MainEditorIEditorExtensions_vst_rack_qx;
using console_test::Bytes;
using console_test::SimulatedInstrument;

constexpr int kArpPart = 3;
const QString kCopy = QStringLiteral("&Copy");
const QString kPaste = QStringLiteral("&Paste");

class ContextMenuCopyPaste : public ElementPageHost {
protected:
    // The arpeggiator page as the window builds it when its tree item is clicked.
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        window->selectMultiPart(kArpPart);
        tree = window->treeAndInfo()->partTree();
        showArpeggiator();
        ASSERT_NE(page, nullptr);
        QGuiApplication::clipboard()->clear();
        QCoreApplication::processEvents();
    }
    // Shows the edit screen with the arpeggiator page, which a tree item shown since replaced.
    void showArpeggiator() {
        showEditor();
        click(tree->selectNormalPartCommon);
        click(tree->selectPartCommonArpeggiator);
        // The window comes from the add-on's own copy of the page classes: no qobject_cast.
        page = dynamic_cast<PartCommonArpeggiator*>(window->currentPage());
    }
    static void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    void setValue(const QString& name, int channel, int value) {
        CSimpleNotifier address;
        address.setNamedAddress(name);
        api->MAPI_assignServerChannel(&address, channel);
        api->MAPI_setIndParam(address.element(), address.param(), address.channel(), value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    }
    Bytes addressOfNamed(const QString& name, int channel) {
        CSimpleNotifier address;
        address.setNamedAddress(name);
        api->MAPI_assignServerChannel(&address, channel);
        return addressOf(address);
    }
    // The byte the instrument keeps at address from the bulk blocks it stored.
    int storedByte(const Bytes& address) {
        for (const auto& [key, data] : instrument.storedBlocks()) {
            const int high = key >> 16, middle = (key >> 8) & 0xFF, low = key & 0xFF;
            const int offset = address[2] - low;
            if (high == address[0] && middle == address[1] && offset >= 0 &&
                offset < static_cast<int>(data.size()))
                return data[offset];
        }
        return -1;
    }
    // The byte at address that the instrument received in the voice bulk of part, between
    // the bulk's header and footer for that part; -1 when none came.
    int voiceBulkByte(int part, const Bytes& address) {
        constexpr unsigned char kHeader = 0x0E, kFooter = 0x0F, kVoiceBulk = 0x30;
        int inPart = -1;
        for (const Bytes& m : instrument.messages()) {
            if (m.size() < 12 || (m[2] >> 4) != 0)
                continue;
            if (m[7] == kHeader && m[8] == kVoiceBulk)
                inPart = m[9];
            else if (m[7] == kFooter && m[8] == kVoiceBulk)
                inPart = -1;
            else if (inPart == part && m[7] == address[0] && m[8] == address[1] &&
                     10u + address[2] < m.size() - 2)
                return m[10 + address[2]];
        }
        return -1;
    }
    // The data the instrument last received at address as a single change; empty when none.
    Bytes lastChangeAt(const Bytes& address) {
        Bytes data;
        for (const Bytes& m : instrument.messages())
            if (addressIn(m) == address)
                data = dataIn(m);
        return data;
    }
    void showMixer() {
        window->setEditScreenVisible(false);
        QCoreApplication::processEvents();
    }
    void showEditor() {
        window->setEditScreenVisible(true);
        QCoreApplication::processEvents();
    }
    QWidget* strip(int part) const { return window->largePartMixer()->strip(part); }
    bool batchEnded() {
        return runEventsUntil([&] { return !window->overlayOn(BlockingOverlay::PleaseWait); });
    }

    TreePart* tree = nullptr;
    PartCommonArpeggiator* page = nullptr;
};

// Each kind of place: what is set before the copy, where the copy and the paste are pointed,
// and how the pasted value is read back at the instrument.
TEST_F(ContextMenuCopyPaste, APlaceCopiedAndPastedAtAnotherOfItsKindReachesTheInstrument) {
    struct Place {
        const char* name;
        std::function<void()> prepare;
        std::function<QWidget*()> from, to;
        std::function<void()> check;
    };
    Bytes slot4, volume9, pan7, pan6;
    const QString pan = QStringLiteral("FE0%1kVoiceElementParam8/kPan");
    const Place places[] = {
        {"an arpeggio slot tab of the part's arpeggiator page",
         [&] {
             showArpeggiator();
             QTest::mouseClick(page->btnArp4, Qt::LeftButton);
             slot4 = addressOf(*page->slotTypeNotifier());
             api->MAPI_setIndParam(DeviceAddresses::kArpeggioPartParam16,
                                   DeviceAddresses::kAssignTypeSf1, kArpPart, 12,
                                   api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
         },
         [&] { return page->btnArp1; }, [&] { return page->btnArp4; },
         [&] {
             ASSERT_FALSE(slot4.empty());
             ASSERT_TRUE(runEventsUntil([&] { return !lastChangeAt(slot4).empty(); }));
             // Type 12 as two 7-bit bytes.
             EXPECT_EQ(lastChangeAt(slot4), (Bytes{0x00, 0x0C}));
             EXPECT_EQ(page->currentSlot(), 3);
         }},
        {"a part strip of the large mixer",
         [&] {
             showMixer();
             volume9 = addressOfNamed(QStringLiteral("FEkMultiPartParam8/kVolume"), 8);
             setValue(QStringLiteral("FEkMultiPartParam8/kVolume"), 1, 33);
         },
         [&] { return strip(1); }, [&] { return strip(8); },
         [&] {
             ASSERT_FALSE(volume9.empty());
             ASSERT_TRUE(batchEnded());
             EXPECT_EQ(window->selectedPart(), 8);
             // The pasted part leaves as the edit bulk when the paste's batch ends.
             EXPECT_EQ(storedByte(volume9), 33);
         }},
        {"an element of the part tree",
         [&] {
             window->selectMultiPart(kArpPart);
             showEditor();
             pan7 = addressOfNamed(pan.arg(6), kArpPart);
             setValue(pan.arg(2), kArpPart, 20);
         },
         [&] { return tree->selectElement3; }, [&] { return tree->selectElement7; },
         [&] {
             ASSERT_FALSE(pan7.empty());
             ASSERT_TRUE(batchEnded());
             // A voice element's address names no part: the block is read from the part's own
             // voice bulk.
             EXPECT_EQ(voiceBulkByte(kArpPart, pan7), 20);
         }},
        {"an element's page in the part tree",
         [&] {
             pan6 = addressOfNamed(pan.arg(5), kArpPart);
             setValue(pan.arg(2), kArpPart, 30);
         },
         [&] {
             click(tree->selectElement3);
             return tree->selectElementAmplitudeLevelPanAEG;
         },
         [&] {
             click(tree->selectElement6);
             return tree->selectElementAmplitudeLevelPanAEG;
         },
         [&] {
             ASSERT_FALSE(pan6.empty());
             ASSERT_TRUE(batchEnded());
             EXPECT_EQ(voiceBulkByte(kArpPart, pan6), 30);
         }},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        place.prepare();
        ASSERT_EQ(rightClickChoose(place.from(), kCopy), MenuEntry::Chosen);
        instrument.forget();
        ASSERT_EQ(rightClickChoose(place.to(), kPaste), MenuEntry::Chosen);
        place.check();
    }
}

// What one kind of place put on the clipboard is no paste for a place of another kind, while
// the place it came from takes it.
TEST_F(ContextMenuCopyPaste, APlaceOfAnotherKindThanTheClipboardsOffersNoPaste) {
    struct At {
        std::function<void()> show;
        std::function<QWidget*()> widget;
    };
    const At slot{[&] { showArpeggiator(); }, [&] { return page->btnArp2; }};
    const At partStrip{[&] { showMixer(); }, [&] { return strip(4); }};
    const At element{[&] { showEditor(); }, [&] { return tree->selectElement5; }};
    struct Pair {
        const char* name;
        At copied, other;
    };
    const Pair pairs[] = {
        {"a slot on the clipboard, a part strip pointed at", slot, partStrip},
        {"a slot on the clipboard, an element pointed at", slot, element},
        {"a part on the clipboard, a slot tab pointed at", partStrip, slot},
        {"an element on the clipboard, a slot tab pointed at", element, slot},
        {"an element on the clipboard, a part strip pointed at", element, partStrip},
    };
    const auto rightClickOn = [&](const At& at, const QString& entry) {
        at.show();
        return rightClickChoose(at.widget(), entry);
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        QGuiApplication::clipboard()->clear();
        ASSERT_EQ(rightClickOn(pair.copied, kCopy), MenuEntry::Chosen);
        EXPECT_EQ(rightClickOn(pair.other, kPaste), MenuEntry::Disabled);
        EXPECT_EQ(rightClickOn(pair.copied, kPaste), MenuEntry::Chosen);
        ASSERT_TRUE(batchEnded());
    }
}

} // namespace
