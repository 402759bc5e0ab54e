#pragma once

#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

#include <vector>

namespace main_editor_test {

// The window opened by the real editor host over the MIDI transport to the simulated
// instrument, with what its element pages' tests ask of the instrument's side. A voice element's
// address names no part: before it the memory API names the part (part set control).
class ElementPageHost : public PlainHost {
protected:
    using Bytes = console_test::Bytes;

    // Opens the window, builds the page for it, initialises it, binds it with bind and shows it
    // in the window's edit area; the fixture deletes it. Null when the window did not open.
    template <class Page, class Bind> Page* openPage(Bind bind) {
        window = openWindow();
        if (!window)
            return nullptr;
        auto* page = new Page(window);
        shownPage = page;
        page->initialize(api);
        bind(*page);
        window->setEditScreenVisible(true);
        window->edit(page);
        QCoreApplication::processEvents();
        return page;
    }
    void TearDown() override {
        if (window)
            window->edit(nullptr);
        delete shownPage;
    }

    // The messages the memory API sends for the proxy's parameter set to value: the parameter
    // change, after the part it is for where its address names none; none when the parameter
    // holds the value already.
    std::vector<console_test::Bytes> messagesFor(const TMemProxy_vst_rack_qx& proxy, int value) {
        instrument.forget();
        if (api->MAPI_getIndParam(proxy.element(), proxy.param(), proxy.channel(), false,
                                  nullptr) == value)
            return {};
        api->MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        EXPECT_TRUE(instrument.waitForMessages(1));
        if (!instrument.messages().empty() && isPartSetControl(instrument.messages().back()))
            EXPECT_TRUE(instrument.waitForMessages(2));
        const std::vector<console_test::Bytes> sent = instrument.messages();
        instrument.forget();
        return sent;
    }
    // The instrument address of the proxy's parameter, as the memory API's own write sends it.
    console_test::Bytes addressOf(const TMemProxy_vst_rack_qx& proxy) {
        const short e = proxy.element(), p = proxy.param();
        const int c = proxy.channel();
        const int value = api->MAPI_getIndParam(e, p, c, false, nullptr);
        const int low = api->MAPI_getIndParamMin(e, p, c, nullptr);
        const int other = value == low ? api->MAPI_getIndParamMax(e, p, c, nullptr) : low;
        const std::vector<console_test::Bytes> sent = messagesFor(proxy, other);
        messagesFor(proxy, value);
        return sent.empty() ? console_test::Bytes{} : addressIn(sent.back());
    }
    static bool isPartSetControl(const console_test::Bytes& message) {
        return message.size() > 5 && message[5] == 0x0D;
    }
    static console_test::Bytes addressIn(const console_test::Bytes& message) {
        if (message.size() < 8)
            return {};
        return console_test::Bytes(message.begin() + 5, message.begin() + 8);
    }
    // The data bytes of a parameter change, between its address and the closing byte.
    static console_test::Bytes dataIn(const console_test::Bytes& message) {
        if (message.size() < 10)
            return {};
        return console_test::Bytes(message.begin() + 8, message.end() - 1);
    }
    // Whether a message the instrument received since it last forgot carries address.
    bool received(const console_test::Bytes& address) {
        for (const console_test::Bytes& m : instrument.messages())
            if (addressIn(m) == address)
                return true;
        return false;
    }
    bool instrumentSends(const console_test::Bytes& message) {
        return instrumentSendsInOrder(message, 5000);
    }
    // A mouse drag on widget from the point by offset, in six steps, as a hand does it.
    static void drag(QWidget* widget, const QPoint& from, const QPoint& offset) {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 6; ++step) {
            const QPoint at = from + offset * step / 6;
            QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &move);
        }
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, from + offset);
    }

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;

private:
    CEditor* shownPage = nullptr;
};

} // namespace main_editor_test
