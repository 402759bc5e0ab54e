#include "addons/mainEditor/editors/element/ElementAll.h"
#include "addons/mainEditor/editors/element/ElementAllParam.h"
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr int kPart = 3;
const QString kVoicePan = QStringLiteral("FEkMultiPartParam8/kVoicePanOnOff");

class ElementAllPage : public PageFixtureOf<ElementAll> {
protected:
    ElementAllPage() {
        page->initialize(api);
        page->setPart(kPart);
    }
    CSimpleNotifier* voicePan() {
        for (CSimpleNotifier* n : page->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly))
            if (n->namedAddress() == kVoicePan)
                return n;
        ADD_FAILURE() << "no voice pan notifier";
        return nullptr;
    }
    void setVoicePan(int value) {
        const CSimpleNotifier& n = *voicePan();
        api->MAPI_setIndParam(n.element(), n.param(), n.channel(), value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    CSimpleNotifier* waveNumber(int element) {
        const QString address =
            QStringLiteral("FE%1kVoiceElementParam16/kWaveNumber").arg(element, 2, 10, QChar(u'0'));
        for (CSimpleNotifier* n : page->row(element)->findChildren<CSimpleNotifier*>())
            if (n->namedAddress() == address)
                return n;
        ADD_FAILURE() << address.toStdString();
        return nullptr;
    }
};

TEST_F(ElementAllPage, TheRowsAndSwitchesLineUp) {
    EXPECT_EQ(page->objectName(), QLatin1String("ElementAll"));
    EXPECT_EQ(page->btnsElementSw->geometry(), QRect(7, 60, 15, 449));
    EXPECT_FALSE(page->backgroundPixmap().isNull());
    for (int e = 0; e < 8; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(page->row(e)->parent(), page.get());
        EXPECT_EQ(page->row(e)->element(), e);
        EXPECT_EQ(page->row(e)->geometry(), QRect(30, 42 + 62 * e, 479, 57));
        // Each switch sits beside its row: one image cell and 53 pixels apart.
        EXPECT_EQ(page->btnsElementSw->buttonRect(e), QRect(3, 3 + 62 * e, 9, 9));
    }
    EXPECT_LE(page->row(7)->geometry().bottom(), 539);
    // The background gives each row a band of its own, the window's ground in the gap above
    // it, and writes each switch's number over its lamp.
    const QImage background = page->backgroundPixmap().toImage();
    const QRgb ground = background.pixel(2, 30);
    for (int e = 0; e < 8; ++e) {
        SCOPED_TRACE(e);
        const QRect row = page->row(e)->geometry();
        EXPECT_NE(background.pixel(row.left() + 2, row.top() + 1), ground);
        EXPECT_NE(background.pixel(row.left() + 2, row.bottom() - 1), ground);
        EXPECT_EQ(background.pixel(row.left() + 2, row.top() - 2), ground);
        const QRect lamp = page->btnsElementSw->buttonRect(e).translated(7, 60);
        bool number = false;
        for (int y = lamp.top() - 11; y < lamp.top(); ++y)
            for (int x = 7; x < 22; ++x)
                number |= qGray(background.pixel(x, y)) > 200;
        EXPECT_TRUE(number);
    }
    EXPECT_EQ(page->btnsElementSw->namedAddress(),
              QLatin1String("FE00kVoiceElementParam8/kElementAssign"));
}

struct PanCase {
    int mode; // 0: voice mode
    int voicePan;
    bool shown;
};

TEST_F(ElementAllPage, PanShowsInVoiceModeAndInMultiModeWithThePartsVoicePanOn) {
    const PanCase cases[] = {{0, 0, true}, {0, 1, true}, {1, 0, false}, {1, 1, true}};
    for (const PanCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " voice pan " << c.voicePan);
        setMode(c.mode);
        setVoicePan(c.voicePan);
        for (int e = 0; e < 8; ++e) {
            EXPECT_EQ(!page->row(e)->dialPan->isHidden(), c.shown) << e;
            EXPECT_EQ(!page->row(e)->textPan->isHidden(), c.shown) << e;
            EXPECT_FALSE(page->row(e)->dialLevel->isHidden());
        }
    }
}

TEST_F(ElementAllPage, APartChangeRebindsEverythingAndReadsEveryWaveformAgain) {
    constexpr int kOther = 5;
    // Part 5's waveforms, set while the page shows part 3: no row hears of them.
    for (int e = 0; e < 8; ++e) {
        const CSimpleNotifier& n = *waveNumber(e);
        api->MAPI_setIndParam(n.element(), n.param(), kOther, 10 + e, ~0u, IMemAPI::kPostNotify);
    }
    QCoreApplication::processEvents();
    EXPECT_NE(page->row(4)->labelWaveName->text(), QLatin1String("Waveform 0014"));

    page->setPart(kOther);
    EXPECT_EQ(page->part(), kOther);
    EXPECT_EQ(voicePan()->channel(), kOther);
    EXPECT_EQ(page->btnsElementSw->channel(), kOther);
    for (int e = 0; e < 8; ++e) {
        SCOPED_TRACE(e);
        ElementAllParam* row = page->row(e);
        EXPECT_EQ(row->part(), kOther);
        EXPECT_EQ(row->dialPan->channel(), kOther);
        EXPECT_EQ(row->labelWaveName->text(),
                  QStringLiteral("Waveform %1").arg(10 + e, 4, 10, QChar(u'0')));
        EXPECT_TRUE(window->infoMessage(row->labelWaveLibrary)
                        .startsWith(QStringLiteral("Part6 - Element%1\n").arg(e + 1)));
    }
    // Each row edits its own element: the rows' pan dials are eight parameters.
    QSet<QPair<short, short>> pans;
    for (int e = 0; e < 8; ++e)
        pans.insert({page->row(e)->dialPan->element(), page->row(e)->dialPan->param()});
    EXPECT_EQ(pans.size(), 8);
}

TEST_F(ElementAllPage, TheLibraryMarkShowsOnTheOpenedElementsRowOnly) {
    page->openWaveLibrary(2, true);
    for (int e = 0; e < 8; ++e)
        EXPECT_EQ(!page->row(e)->openWaveLibraryElement->isHidden(), e == 2) << e;
    for (int e = 0; e < 8; ++e)
        page->openWaveLibrary(e, false);
    for (int e = 0; e < 8; ++e)
        EXPECT_TRUE(page->row(e)->openWaveLibraryElement->isHidden()) << e;
    page->openWaveLibrary(8, true); // no such row
    page->openWaveLibrary(-1, true);
}

TEST_F(ElementAllPage, ACopyLeavesThePartsVoicePanSwitchOut) {
    EXPECT_EQ(page->excludeCopyParameterList(), QStringList{kVoicePan});
    EXPECT_TRUE(page->excludeDiffModeCopyParameterList().isEmpty());
}

} // namespace
