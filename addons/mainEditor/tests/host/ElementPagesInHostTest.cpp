// The pages in the main window opened by the host, over the device memory API on the MIDI
// transport to the simulated instrument: edits on the filter key-scaling page (part 3, element 2)
// reach the instrument as that element's parameter changes, and a change the instrument sends
// moves the control bound to it, for an element page ("FC"), a part page ("FE") and a common page
// ("00") alike. A voice element's address names no part: the instrument names the part first
// (part set control), as the editor does when it sends.
#include "addons/mainEditor/editors/base/CPartEditor.h"
#include "addons/mainEditor/editors/element/ElementFilterScale.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonControllerAssign.h"
#include "addons/mainEditor/tests/host/support/ElementPageHost.h"
#include "widgets/popups/CPopupDial.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

constexpr int kPart = 3;
constexpr int kElement = 2;

class ElementPagesInHost : public ElementPageHost {
protected:
    void SetUp() override {
        page = openPage<ElementFilterScale>(
            [](ElementFilterScale& p) { p.setPartElement(kPart, kElement); });
        ASSERT_NE(page, nullptr);
    }
    // The instrument sends back the messages that set the dial to its lowest value after the
    // editor moved it to its highest: the dial follows, whatever kind of address binds it.
    void expectTheInstrumentMoves(CPopupDial* dial) {
        const int low =
            api->MAPI_getIndParamMin(dial->element(), dial->param(), dial->channel(), nullptr);
        const int high =
            api->MAPI_getIndParamMax(dial->element(), dial->param(), dial->channel(), nullptr);
        ASSERT_LT(low, high);
        const std::vector<console_test::Bytes> lowest = messagesFor(*dial, low);
        ASSERT_FALSE(lowest.empty());
        messagesFor(*dial, high);
        ASSERT_TRUE(runEventsUntil([&] { return dial->value() == high; }, 5000));
        for (const console_test::Bytes& message : lowest)
            instrument.transmit(message);
        EXPECT_TRUE(runEventsUntil([&] { return dial->value() == low; }, 5000))
            << dial->objectName().toStdString() << " shows " << dial->value();
    }

    ElementFilterScale* page = nullptr;
};

TEST_F(ElementPagesInHost, ADialDragReachesTheInstrumentAsTheElementsParameter) {
    CPopupDial* dial = page->breakPoint2;
    const int low =
        api->MAPI_getIndParamMin(dial->element(), dial->param(), dial->channel(), nullptr);
    const console_test::Bytes address = addressIn(messagesFor(*dial, low).back());
    drag(dial, dial->rect().center(), QPoint(0, -30));
    ASSERT_TRUE(instrument.waitForMessages(1));
    EXPECT_EQ(addressIn(instrument.messages().back()), address);
    EXPECT_NE(dial->value(), low);
}

// Text typed into a key-scaling text, a note name for a break point and a number for an offset,
// reaches the instrument as element 2's parameter and shows as the text reads it back.
TEST_F(ElementPagesInHost, ATypedBreakPointAndOffsetAreTheElementsParameters) {
    struct Case {
        CTextSlider* text;
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {page->textBreakPoint1, QStringLiteral("C 3"), QStringLiteral("C3")},
        {page->textbreakPointLevel4, QStringLiteral("-12"), QStringLiteral("-12")},
    };
    // The break points keep their order: the later ones make room above the first.
    for (const CTextSlider* later :
         {page->textBreakPoint4, page->textBreakPoint3, page->textBreakPoint2})
        messagesFor(*later, api->MAPI_getIndParamMax(later->element(), later->param(),
                                                     later->channel(), nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text->objectName().toStdString());
        const console_test::Bytes address = addressOf(*c.text);
        ASSERT_FALSE(address.empty());
        QCoreApplication::processEvents();
        QTest::mouseDClick(c.text, Qt::LeftButton, Qt::NoModifier, c.text->rect().center());
        QLineEdit* editor = c.text->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, c.typed);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(instrument.waitForMessages(1));
        EXPECT_TRUE(received(address));
        EXPECT_EQ(c.text->currentText().remove(QLatin1Char(' ')), c.shown);
        instrument.forget();
    }
}

TEST_F(ElementPagesInHost, TheInstrumentsChangeMovesTheElementsDial) {
    expectTheInstrumentMoves(page->breakPointLevel3);
}

// The same change after the instrument named another part is that part's: a page bound to part
// 0 follows it and the page of part 3 keeps its value.
TEST_F(ElementPagesInHost, AnElementsChangeBelongsToThePartTheInstrumentNamedLast) {
    ElementFilterScale other(window);
    other.initialize(api);
    other.setPartElement(0, kElement);
    CPopupDial* ours = page->breakPointLevel3;
    CPopupDial* theirs = other.breakPointLevel3;
    const int low =
        api->MAPI_getIndParamMin(ours->element(), ours->param(), ours->channel(), nullptr);
    const int high =
        api->MAPI_getIndParamMax(ours->element(), ours->param(), ours->channel(), nullptr);
    const std::vector<console_test::Bytes> lowest = messagesFor(*ours, low);
    ASSERT_EQ(lowest.size(), 2u);
    ASSERT_TRUE(isPartSetControl(lowest.front()));
    messagesFor(*ours, high);
    messagesFor(*theirs, high);
    ASSERT_TRUE(runEventsUntil([&] { return ours->value() == high && theirs->value() == high; }));

    instrument.transmit(console_test::SimulatedInstrument::parameterChange(0x0D, 0x00, 0x00, {0}));
    instrument.transmit(lowest.back());
    EXPECT_TRUE(runEventsUntil([&] { return theirs->value() == low; }, 5000));
    EXPECT_EQ(ours->value(), high);
}

TEST_F(ElementPagesInHost, TheInstrumentsChangeMovesAPartPagesDial) {
    auto* partPage = new CPartEditor_vst_rack_qx(window);
    auto* volume = new CPopupDial(partPage);
    volume->setObjectName(QStringLiteral("partVolume"));
    volume->setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
    partPage->initialize(api);
    partPage->setPart(kPart);
    window->edit(partPage);
    QCoreApplication::processEvents();
    expectTheInstrumentMoves(volume);
    window->edit(page);
    delete partPage;
}

TEST_F(ElementPagesInHost, TheInstrumentsChangeMovesACommonPagesDial) {
    auto* common = new MultiCommonControllerAssign(window);
    common->initialize(api);
    window->edit(common);
    QCoreApplication::processEvents();
    expectTheInstrumentMoves(common->dialRB);
    window->edit(page);
    delete common;
}

} // namespace
