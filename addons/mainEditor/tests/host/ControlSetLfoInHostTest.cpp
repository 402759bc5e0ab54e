// The controller-set and LFO pages in the main window opened by the host, over the device memory
// API on the MIDI transport to the simulated instrument: an element switch click reaches the
// instrument as that element's switch of the set, a controller assignment the instrument sends
// redraws the source texts, and a user-wave template reaches it as sixteen step values.
#include "addons/mainEditor/editors/partcommon/PartCommonControlSet.h"
#include "addons/mainEditor/editors/partcommon/PartCommonLFO.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

constexpr int kPart = 2;

template <class Page> class PartCommonPageInHost : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        page = new Page(window);
        page->initialize(api);
        page->setPart(kPart);
        window->setEditScreenVisible(true);
        window->edit(page);
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        if (window)
            window->edit(nullptr);
        delete page;
    }
    static bool isPartSetControl(const console_test::Bytes& message) {
        return message.size() > 5 && message[5] == 0x0D;
    }
    static console_test::Bytes addressIn(const console_test::Bytes& message) {
        return message.size() < 8 ? console_test::Bytes{}
                                  : console_test::Bytes(message.begin() + 5, message.begin() + 8);
    }
    // The parameter changes the instrument has received, without the part set controls.
    std::vector<console_test::Bytes> changes() {
        std::vector<console_test::Bytes> out;
        for (const auto& m : instrument.messages())
            if (!isPartSetControl(m))
                out.push_back(m);
        return out;
    }
    // Sets the proxy's parameter through the memory API and returns the change the instrument
    // received for it.
    console_test::Bytes changeFor(const TMemProxy_vst_rack_qx& proxy, int value) {
        instrument.forget();
        api->MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        EXPECT_TRUE(runEventsUntil([&] { return !changes().empty(); }, 5000));
        const auto sent = changes();
        instrument.forget();
        return sent.empty() ? console_test::Bytes{} : sent.back();
    }
    CSimpleNotifier* notifier(QObject* owner, const char* address) const {
        for (CSimpleNotifier* n : owner->findChildren<CSimpleNotifier*>())
            if (n->namedAddress() == QLatin1String(address))
                return n;
        ADD_FAILURE() << address;
        return nullptr;
    }

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
    Page* page = nullptr;
};

using ControllerSetInHost = PartCommonPageInHost<PartCommonControlSet>;
using LfoInHost = PartCommonPageInHost<PartCommonLFO>;

TEST_F(ControllerSetInHost, AnElementSwitchClickReachesTheInstrumentAsThatElementsSwitch) {
    changeFor(*page->controllerSetDestination1, 41);
    ASSERT_FALSE(page->elementSW1->isHidden());
    CSimpleNotifier* third = notifier(page->elementSW1, "FE02kVoiceElementParam8/kControlBox1Sw");
    ASSERT_NE(third, nullptr);
    // The switch is one bit of a byte the elements' sets share: the click must send what the
    // memory API sends for the switch turned on.
    api->MAPI_setIndParam(third->element(), third->param(), third->channel(), 0,
                          api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    const console_test::Bytes on = changeFor(*third, 1);
    ASSERT_FALSE(on.empty());
    ASSERT_FALSE(changeFor(*third, 0).empty());
    const QPoint at = page->elementSW1->buttonRect(2).center();
    QTest::mousePress(page->elementSW1, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(page->elementSW1, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(runEventsUntil([&] { return !changes().empty(); }, 5000));
    EXPECT_EQ(changes().back(), on);
}

TEST_F(ControllerSetInHost, AnAssignmentFromTheInstrumentRedrawsTheSourceTexts) {
    for (CVPopup* source : {page->controlSource1, page->controlSource4})
        changeFor(*source, 3);
    CSimpleNotifier* fc1 = notifier(page, "00kSystemParam8/kFc1ControlNumber");
    ASSERT_NE(fc1, nullptr);
    const console_test::Bytes four = changeFor(*fc1, 4);
    ASSERT_FALSE(four.empty());
    changeFor(*fc1, 11);
    ASSERT_TRUE(runEventsUntil(
        [&] { return page->controlSource1->shownText().contains(QStringLiteral("11")); }, 5000));
    instrument.transmit(four);
    EXPECT_TRUE(runEventsUntil(
        [&] {
            return page->controlSource1->shownText().contains(QStringLiteral("04")) &&
                   page->controlSource4->shownText() == page->controlSource1->shownText();
        },
        5000))
        << page->controlSource1->shownText().toStdString();
    EXPECT_EQ(page->controlSource1->value(), 3);
}

TEST_F(LfoInHost, ASawUpTemplateReachesTheInstrumentAsSixteenSteps) {
    changeFor(*page->lfoTotalStep, 3);
    const console_test::Bytes first = addressIn(changeFor(*page->textUserLFO1, 90));
    const console_test::Bytes last = addressIn(changeFor(*page->textUserLFO16, 90));
    ASSERT_FALSE(first.empty());
    QTest::mouseClick(page->templateSawup, Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return changes().size() >= 16; }, 5000));
    const auto sent = changes();
    ASSERT_EQ(sent.size(), 16u);
    EXPECT_EQ(addressIn(sent.front()), first);
    EXPECT_EQ(addressIn(sent.back()), last);
    std::vector<int> values;
    for (const auto& m : sent)
        values.push_back(m[m.size() - 2]);
    EXPECT_EQ(values, std::vector<int>({0, 25, 51, 76, 102, 127, 127, 127, 127, 127, 127, 127, 127,
                                        127, 127, 127}));
}

} // namespace
