// The part tree in the main window the host opens, bound through the device memory API on the
// MIDI transport to the simulated instrument: the element switches beside the tabs reach the
// instrument, and a pasted element goes out as one edit bulk after the paste, nothing before.
#include "addons/mainEditor/editors/base/CElementEditor.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "addons/mainEditor/trees/PartTreeMime.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using W = MainEditorIEditorExtensions_vst_rack_qx;

constexpr int kPart = 2;

class PartTreeInHost : public FullMenuHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        window->selectMultiPart(kPart);
        window->setEditScreenVisible(true);
        tree = window->treeAndInfo()->partTree();
        QGuiApplication::clipboard()->clear();
        QCoreApplication::processEvents();
    }
    static void click(QAbstractButton* button) {
        QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
    }
    int named(const QString& name, int channel) {
        CSimpleNotifier address;
        address.setNamedAddress(name);
        api->MAPI_assignServerChannel(&address, channel);
        return api->MAPI_getIndParam(address.element(), address.param(), address.channel(), false,
                                     nullptr);
    }
    struct Leaf {
        short element, param, channel;
    };
    Leaf voiceName(int part) {
        CSimpleNotifier address;
        address.setNamedAddress(QStringLiteral("FEkVoiceCommon/kName"));
        api->MAPI_assignServerChannel(&address, part);
        return {address.element(), address.param(), address.channel()};
    }
    QString nameOf(int part) {
        const Leaf leaf = voiceName(part);
        QString text;
        api->MAPI_getStringParam(leaf.element, leaf.param, leaf.channel, text);
        return text;
    }
    void setName(int part, const QString& text) {
        const Leaf leaf = voiceName(part);
        ASSERT_TRUE(api->MAPI_isStringParam(leaf.element, leaf.param, leaf.channel));
        api->MAPI_setStringParam(leaf.element, leaf.param, leaf.channel, text);
        ASSERT_EQ(nameOf(part), text);
    }
    static int typeOf(const console_test::Bytes& message) {
        return message.size() > 2 ? message[2] >> 4 : -1;
    }

    W* window = nullptr;
    TreePart* tree = nullptr;
};

TEST_F(PartTreeInHost, EachElementSwitchBesideItsTabSwitchesThatElement) {
    for (int n : {0, 3, 7}) {
        const QString name = QStringLiteral("FE0%1kVoiceElementParam8/kElementAssign").arg(n);
        const int before = named(name, kPart);
        instrument.forget();
        const QPoint inTree(7 + 3 + 4, 168 + 27 * n + 4);
        QTest::mouseClick(tree->elementSwitchNormal, Qt::LeftButton, {},
                          tree->elementSwitchNormal->mapFrom(tree, inTree));
        EXPECT_NE(named(name, kPart), before) << n;
        ASSERT_TRUE(instrument.waitForMessages(1)) << n;
        EXPECT_EQ(typeOf(instrument.messages().back()), 1) << n;
    }
}

TEST_F(PartTreeInHost, APastedElementReachesTheInstrumentAsOneBulkAfterThePaste) {
    click(tree->selectElement3);
    click(tree->selectElementFilter);
    click(tree->selectElementFilterScale);
    click(tree->selectElement3);
    ASSERT_TRUE(window->canCopy());
    window->doCopy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->hasFormat(QLatin1String(PartElementMimeSignature)));

    click(tree->selectElement7);
    ASSERT_TRUE(window->canPaste());
    instrument.forget();
    window->doPaste();
    ASSERT_TRUE(runEventsUntil([&] { return !window->overlayOn(BlockingOverlay::PleaseWait); }));
    const std::vector<console_test::Bytes> sent = instrument.messages();
    ASSERT_FALSE(sent.empty());
    // The edit data go as bulk blocks; the only single changes are the parts' solo and mute
    // settings (block 0x64) that every batch's end restores. Requests (the mixing voices a send
    // of the multi leaves out, asked for after it) change nothing.
    int bulks = 0;
    for (const console_test::Bytes& message : sent) {
        if (typeOf(message) == 0)
            ++bulks;
        else if (typeOf(message) != 2)
            EXPECT_TRUE(typeOf(message) == 1 && message.size() > 5 && message[5] == 0x64)
                << "a parameter change of the paste left on its own";
    }
    EXPECT_GE(bulks, 1);
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
    EXPECT_NE(api->MAPI_canUndoRedo(false), S_OK);
    // The window comes from the add-on's own copy of the page classes: no qobject_cast.
    auto* page = dynamic_cast<CElementEditor*>(window->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->element(), 6);
    EXPECT_EQ(page->part(), kPart);
}

// The General page carries the voice name; the Arpeggiator page, copied with it, leaves it out.
TEST_F(PartTreeInHost, APartCommonNodeCarriesTheVoiceNameToAnotherPart) {
    setName(0, QStringLiteral("Gamelan"));
    setName(4, QStringLiteral("Slendro"));
    window->selectMultiPart(0);
    click(tree->selectNormalPartCommon);
    ASSERT_TRUE(window->canCopy());
    window->doCopy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->hasFormat(QLatin1String(PartCommonMimeSignature)));

    window->selectMultiPart(4);
    click(tree->selectNormalPartCommon);
    ASSERT_TRUE(window->canPaste());
    window->doPaste();
    ASSERT_TRUE(runEventsUntil([&] { return !window->overlayOn(BlockingOverlay::PleaseWait); }));
    EXPECT_EQ(nameOf(4), QStringLiteral("Gamelan"));
    EXPECT_EQ(nameOf(0), QStringLiteral("Gamelan"));
    auto* page = dynamic_cast<CPartEditor*>(window->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->part(), 4);
}

} // namespace
