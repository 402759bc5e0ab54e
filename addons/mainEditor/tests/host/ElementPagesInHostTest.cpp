// The element pages in the main window opened by the host, bound to part 3, element 2 over the
// device memory API on the MIDI transport to the simulated instrument: edits on the page reach
// the instrument as that element's parameter changes.
#include "addons/mainEditor/editors/element/ElementFilterScale.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

constexpr int kPart = 3;
constexpr int kElement = 2;

class ElementPagesInHost : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        page = new ElementFilterScale(window);
        page->initialize(api);
        page->setPartElement(kPart, kElement);
        window->setEditScreenVisible(true);
        window->edit(page);
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        if (window)
            window->edit(nullptr);
        delete page;
    }
    // The instrument address the memory API writes the proxy's parameter to, found by one
    // edit through the memory API.
    console_test::Bytes addressOf(const TMemProxy_vst_rack_qx& proxy, int value) {
        instrument.forget();
        api->MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        EXPECT_TRUE(instrument.waitForMessages(1));
        const console_test::Bytes sent = instrument.messages().back();
        instrument.forget();
        return console_test::Bytes(sent.begin() + 5, sent.begin() + 8);
    }
    static console_test::Bytes addressIn(const console_test::Bytes& message) {
        return console_test::Bytes(message.begin() + 5, message.begin() + 8);
    }

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
    ElementFilterScale* page = nullptr;
};

TEST_F(ElementPagesInHost, ADialDragReachesTheInstrumentAsTheElementsParameter) {
    CPopupDial* dial = page->breakPoint2;
    const int low =
        api->MAPI_getIndParamMin(dial->element(), dial->param(), dial->channel(), nullptr);
    const console_test::Bytes address = addressOf(*dial, low);
    const QPoint centre = dial->rect().center();
    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, centre);
    for (int step = 1; step <= 6; ++step) {
        QMouseEvent move(QEvent::MouseMove, QPointF(centre - QPoint(0, 5 * step)),
                         dial->mapToGlobal(QPointF(centre - QPoint(0, 5 * step))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dial, &move);
    }
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, centre - QPoint(0, 30));
    ASSERT_TRUE(instrument.waitForMessages(1));
    EXPECT_EQ(addressIn(instrument.messages().back()), address);
    EXPECT_NE(dial->value(), low);
}

} // namespace
