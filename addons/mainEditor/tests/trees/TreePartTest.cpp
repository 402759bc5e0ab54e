// The part tree in the window, bound to the device memory API: clicks open the matching page at
// (203,0) bound to the part and element, the link line joins node and page, the compare masks
// cover the element switches, and Copy and Paste move an element's pages to another element,
// all or nothing.
#include "addons/mainEditor/editors/element/ElementAmplitudeScale.h"
#include "addons/mainEditor/editors/element/ElementFilterScale.h"
#include "addons/mainEditor/editors/element/ElementOscillatorPitch.h"
#include "addons/mainEditor/shell/CompareColors.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/trees/PartTreeFixture.h"
#include "addons/mainEditor/trees/PartTreeMime.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"

#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace part_tree_test;

// The rows run in order against one window, and each clicks only what changes from the row before.
// "Amplitude, Scale" still expects element 2 because the first row clicked tab 3, and "tab 8"
// keeps the Amplitude Scale page while its element goes to 7. Moving or removing a row therefore
// changes what the later ones should expect.
TEST_F(PartTree, AClickOpensThePageBoundToThePartAndElement) {
    pane->setPart(4);
    const struct {
        const char* what;
        std::vector<QAbstractButton*> clicks;
        const char* page;
        int element;
        int copySource;
    } cases[] = {
        {"tab 3, Filter, Scale",
         {tree->selectElement3, tree->selectElementFilter, tree->selectElementFilterScale},
         "ElementFilterScale",
         2,
         TreePart::CopyElementPage},
        {"Amplitude, Scale",
         {tree->selectElementAmplitude, tree->selectElementAmplitudeScale},
         "ElementAmplitudeScale",
         2,
         TreePart::CopyElementPage},
        {"tab 8", {tree->selectElement8}, "ElementAmplitudeScale", 7, TreePart::CopyElementNode},
        {"Oscillator/Pitch",
         {tree->selectElementOscillatorPitch},
         "ElementOscillatorPitch",
         7,
         TreePart::CopyElementPage},
        // A part-common page has no element.
        {"part-common node",
         {tree->selectNormalPartCommon},
         "PartCommonGeneral",
         -1,
         TreePart::CopyPartCommonNode},
    };
    for (const auto& c : cases) {
        for (QAbstractButton* button : c.clicks)
            click(button);
        CEditor* shown = window->currentPage();
        // The tree and the window each answer for the page on show, and both must name the same
        // object after a click.
        EXPECT_EQ(shown, tree->currentPage()) << c.what;
        EXPECT_EQ(tree->copyFrom(), c.copySource) << c.what;
        ASSERT_NE(shown, nullptr) << c.what;
        EXPECT_STREQ(shown->metaObject()->className(), c.page);
        EXPECT_EQ(shown->pos(), QPoint(203, 0));
        // A negative element marks a page bound to the part alone. Such a page is checked through
        // CPartEditor and skips the CElementEditor cast below, whose assertion would end the test.
        if (c.element < 0) {
            EXPECT_EQ(qobject_cast<CPartEditor*>(shown)->part(), 4) << c.what;
            EXPECT_EQ(tree->imageOf(tree->selectPartCommonGeneral),
                      QLatin1String("kolq_txt_inf_general_on.png"));
            EXPECT_EQ(tree->imageOf(tree->selectElementFilter),
                      QLatin1String("kolq_txt_inf_filter_off.png"));
            continue;
        }
        auto* page = qobject_cast<CElementEditor*>(shown);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->part(), 4) << c.what;
        EXPECT_EQ(page->element(), c.element) << c.what;
        // The "on" picture is expected in each element row, also under Amplitude and
        // Oscillator/Pitch. It tells that the element column is active, not that Filter is the
        // chosen page; the part-common row above expects it "off".
        EXPECT_EQ(tree->imageOf(tree->selectElementFilter),
                  QLatin1String("kolq_txt_inf_filter_on.png"));
    }
}

// The link is checked twice: its end points as the tree reports them, then the pixels the tree
// really paints between them.
TEST_F(PartTree, TheLinkLineRunsFromTheTabToThePageAndTurnsHalfway) {
    click(tree->selectElement3);
    click(tree->selectElementFilter);
    click(tree->selectElementFilterScale);
    const QPoint from = tree->linkFrom();
    const QPoint to = tree->linkTo();
    // The tab is 28 pixels wide, so its own columns are 0 to 27 and x = 28 is the first pixel to
    // its right. On the other side, x = -1 is the last pixel before the Filter button. The line
    // thus touches both without covering either.
    EXPECT_EQ(from, tree->selectElement3->mapTo(tree, QPoint(28, 6)));
    EXPECT_EQ(to, tree->selectElementFilter->mapTo(tree, QPoint(-1, 7)));
    // At equal heights the line would have no vertical run, and the samples at the middle column
    // would all fall on one point.
    ASSERT_NE(from.y(), to.y());
    const QImage image = tree->grab().toImage();
    // The samples are the start, the upper or lower corner at the middle column, the centre of the
    // vertical run, the other corner and the end. The integer division drops a half pixel, so x
    // from 30 to 41 turns at 35, and the painted line has to turn at that same column.
    const int middle = (from.x() + to.x()) / 2;
    for (const QPoint point : {from, QPoint(middle, from.y()),
                               QPoint(middle, (from.y() + to.y()) / 2), QPoint(middle, to.y()), to})
        EXPECT_EQ(image.pixelColor(point), TreePart::LinkLineColor)
            << point.x() << "," << point.y();
}

// Kind 1 expects the voice colour and kind 0 the multi colour. The kind is set before compare is
// switched on, and each pass ends with compare off, so the second pass starts from a hidden mask.
TEST_F(PartTree, InACompareTheMasksCoverEachSwitchInTheCompareColour) {
    for (int kind : {0, 1}) {
        window->compareKind = kind;
        tree->compareMode(true);
        // The argument picks the column: false is the mask over the normal voice's switch, true
        // the drum one, which has to stay hidden here.
        QLabel* mask = tree->compareMask(false);
        ASSERT_FALSE(mask->isHidden());
        EXPECT_TRUE(tree->compareMask(true)->isHidden());
        const QImage image = mask->pixmap().toImage();
        const QColor expected = kind == 1 ? VoiceCompareColor : MultiCompareColor;
        for (int n = 0; n < 8; ++n) {
            const QPoint centre = tree->elementSwitchNormal->buttonRect(n).center();
            // The button rectangles are in the switch's coordinates, so its y is added to get the
            // tree's. Rows are 27 pixels apart: button 0 has its centre at 172 and button 7 at 168
            // + 189 + 4 = 361. The mask's image is read at the switch's coordinates, without that
            // shift.
            EXPECT_EQ(centre.y() + tree->elementSwitchNormal->y(), 168 + 27 * n + 4);
            // Premultiplied storage rounds a half-transparent colour by a step or so.
            const QColor seen = image.pixelColor(centre);
            EXPECT_EQ(seen.alpha(), expected.alpha()) << n;
            EXPECT_NEAR(seen.red(), expected.red(), 2) << n;
            EXPECT_NEAR(seen.green(), expected.green(), 2) << n;
            EXPECT_NEAR(seen.blue(), expected.blue(), 2) << n;
        }
        // The corner lies outside the buttons, so the mask has to be clear there rather than tint
        // the whole switch.
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        // The mask lies over the switch and takes its clicks.
        EXPECT_EQ(tree->childAt(tree->elementSwitchNormal->geometry().topLeft() +
                                tree->elementSwitchNormal->buttonRect(3).center()),
                  mask);
        tree->compareMode(false);
        EXPECT_TRUE(mask->isHidden());
    }
}

// Gives the copy tests the controls of one page, so that they can set and read values through the
// memory API and compare them before and after a paste.
class PartTreeCopy : public PartTree {
protected:
    // Opens Filter Scale under tab, and answers the page's controls.
    std::vector<TMemProxy_vst_rack_qx*> openScaleUnder(QAbstractButton* tab) {
        // The tab comes first because it chooses the element that the page opened by the next two
        // clicks is bound to. The returned proxies belong to the page's controls and are of no use
        // once that page is deleted.
        click(tab);
        click(tree->selectElementFilter);
        click(tree->selectElementFilterScale);
        return relativeProxies(tree->page(TreePage::ElementFilterScale));
    }
};

TEST_F(PartTreeCopy, AnElementTabPastedOnAnotherCarriesItsPagesAndFlashes) {
    std::vector<TMemProxy_vst_rack_qx*> proxies = openScaleUnder(tree->selectElement3);
    ASSERT_FALSE(proxies.empty());
    // Ascending values, which the element's corrections would otherwise reorder.
    int step = 0;
    // Each control gets its minimum plus 1, 2, 3 and so on, capped at its maximum. The third
    // control of a range 0 to 127 gets 3, while one with a range of 0 to 1 gets 1.
    std::vector<int> written;
    for (TMemProxy_vst_rack_qx* proxy : proxies) {
        const int low =
            api->MAPI_getIndParamMin(proxy->element(), proxy->param(), proxy->channel(), nullptr);
        const int high =
            api->MAPI_getIndParamMax(proxy->element(), proxy->param(), proxy->channel(), nullptr);
        api->MAPI_setIndParam(proxy->element(), proxy->param(), proxy->channel(),
                              qMin(high, low + 1 + step++), ~0u, IMemAPI::kPostNotify);
    }
    // The values are read back in a second loop, after the last write, because a write can still
    // correct a control set earlier. What the element finally holds is what the paste must
    // reproduce.
    for (TMemProxy_vst_rack_qx* proxy : proxies)
        written.push_back(valueOf(proxy));

    // Clicking the tab again moves the copy source from the Filter Scale page to the element node.
    // Without it the copy would carry the page's format and not the node's.
    click(tree->selectElement3);
    ASSERT_EQ(tree->copyFrom(), TreePart::CopyElementNode);
    ASSERT_TRUE(tree->canCopy());
    tree->doCopy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QLatin1String(PartElementMimeSignature)));
    EXPECT_FALSE(tree->flashFrame()->isHidden());
    EXPECT_EQ(tree->flashFrame()->geometry(),
              QRect(tree->selectElement3->mapTo(tree, QPoint(0, 0)), QSize(28, 13)));

    // The controls are collected again so that they address the element under tab 7. The second
    // click on that tab makes the node the paste target, as a page does not accept the node's
    // format.
    proxies = openScaleUnder(tree->selectElement7);
    click(tree->selectElement7);
    ASSERT_TRUE(tree->canPaste());
    tree->doPaste();
    EXPECT_EQ(tree->flashFrame()->geometry(),
              QRect(tree->selectElement7->mapTo(tree, QPoint(0, 0)), QSize(28, 13)));
    std::vector<int> pasted;
    for (TMemProxy_vst_rack_qx* proxy : proxies) {
        EXPECT_EQ(proxy->element() == proxies.front()->element(), true);
        pasted.push_back(valueOf(proxy));
    }
    // The vectors are compared position by position, which relies on relativeProxies listing the
    // controls in the same order both times.
    EXPECT_EQ(pasted, written);
    // Both directions of the flag are tried: neither undo nor redo may be on offer after the
    // paste.
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
    EXPECT_NE(api->MAPI_canUndoRedo(false), S_OK);

    // The flash goes when its timer fires.
    const int timer = tree->flashTimerId();
    // Zero would mean that no timer is running. The event is sent by hand with the real id, so the
    // test need not wait for the flash to run out.
    ASSERT_NE(timer, 0);
    QTimerEvent event(timer);
    QCoreApplication::sendEvent(tree, &event);
    EXPECT_TRUE(tree->flashFrame()->isHidden());
}

// One good entry travels with one bad one, so a paste that wrote entries as it went would leave a
// trace. At least two controls are needed for the entries to land on different ones.
TEST_F(PartTreeCopy, APayloadWithAValueOutOfRangeWritesNothing) {
    std::vector<TMemProxy_vst_rack_qx*> proxies = openScaleUnder(tree->selectElement2);
    ASSERT_GE(proxies.size(), 2u);
    std::vector<int> before;
    for (TMemProxy_vst_rack_qx* proxy : proxies)
        before.push_back(valueOf(proxy));
    TMemProxy_vst_rack_qx* last = proxies.back();
    const int high =
        api->MAPI_getIndParamMax(last->element(), last->param(), last->channel(), nullptr);
    ParameterList list;
    // The good entry has to differ from the present value, or a partial write would go unseen: 0
    // becomes 1, and anything else becomes 0.
    list.insert(proxies.front()->namedAddress(), before.front() == 0 ? 1 : 0);
    list.insert(last->namedAddress(), high + 1000);
    auto* data = new QMimeData;
    data->setData(QLatin1String(PartElementFilterScaleMimeSignature),
                  PartTreePayload::write(list, false, 0));
    // The clipboard takes ownership of the mime data, so the test must not delete it.
    QGuiApplication::clipboard()->setMimeData(data);
    // The paste is still offered, since the range of the values is judged only when doPaste runs.
    // The refusal shows in the unchanged values and in the missing flash.
    ASSERT_TRUE(tree->canPaste());
    tree->doPaste();
    std::vector<int> after;
    for (TMemProxy_vst_rack_qx* proxy : proxies)
        after.push_back(valueOf(proxy));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(tree->flashFrame()->isHidden());
}

// The format fits the open page and the entry is well formed, which leaves the voice type 1 in the
// header as the reason to refuse.
TEST_F(PartTreeCopy, ADrumPayloadIsNotOfferedToANormalVoice) {
    openScaleUnder(tree->selectElement1);
    auto* data = new QMimeData;
    data->setData(QLatin1String(PartElementFilterScaleMimeSignature),
                  PartTreePayload::write({{"FCkVoiceElementParam8/kX", 1}}, false, 1));
    QGuiApplication::clipboard()->setMimeData(data);
    EXPECT_FALSE(tree->canPaste());
}

TEST_F(PartTreeCopy, ExclusionsKeepTheTargetsValues) {
    // A drum key, whose element output select has choices.
    writeNamed(QStringLiteral("FEkVoiceCommon/kType"), 0, 1);
    pane->setPart(0);
    click(tree->selectDrumKey);
    click(tree->selectElementOscillatorPitch);
    CPartEditor* page = tree->page(TreePage::ElementOscillatorPitch);
    ASSERT_EQ(tree->currentPage(), page);
    // Finds a control of the open page by the same relative named address that serves as key in a
    // payload, or null when the page has none.
    auto proxyNamed = [&](const QString& name) -> TMemProxy_vst_rack_qx* {
        for (TMemProxy_vst_rack_qx* proxy : relativeProxies(page))
            if (proxy->namedAddress() == name)
                return proxy;
        return nullptr;
    };
    const struct {
        const char* what;
        const char* key;
        bool copiedInVoiceMode;
        bool written;
    } cases[] = {
        // The page leaves the part's output select out of its copies; a payload that names it
        // anyway must not reach it either.
        {"part output select", "FEkMultiPartParam8/kOutputSelect", false, false},
        {"element output select, same mode", "FCkVoiceElementParam8/kOutputSelect", false, true},
        {"element output select, other mode", "FCkVoiceElementParam8/kOutputSelect", true, false},
    };
    for (const auto& c : cases) {
        TMemProxy_vst_rack_qx* proxy = proxyNamed(QLatin1String(c.key));
        ASSERT_NE(proxy, nullptr) << c.what;
        // Read anew for each row, because the second row really changes the element's output
        // select and the third starts from that value.
        const int before = valueOf(proxy);
        const int low =
            api->MAPI_getIndParamMin(proxy->element(), proxy->param(), proxy->channel(), nullptr);
        // Picks a value that differs from the present one and stays in range as long as the
        // control has two choices: with a minimum of 0, a present 0 gives 1 and a present 3 gives
        // 0.
        const int other = before == low ? low + 1 : low;
        auto* data = new QMimeData;
        data->setData(
            QLatin1String(PartElementOscillatorPitchMimeSignature),
            PartTreePayload::write({{QLatin1String(c.key), other}}, c.copiedInVoiceMode, 1));
        QGuiApplication::clipboard()->setMimeData(data);
        click(tree->selectElementOscillatorPitch);
        // The paste is offered in each row, also where the value must stay. An exclusion drops its
        // entry and does not refuse the payload.
        ASSERT_TRUE(tree->canPaste()) << c.what;
        tree->doPaste();
        EXPECT_EQ(valueOf(proxy), c.written ? other : before) << c.what;
    }
}

TEST_F(PartTreeCopy, APageNeverOpenedCopiesThroughAPageOfItsOwn) {
    click(tree->selectElement2);
    click(tree->selectElementOscillatorPitch);
    // Copies element 2 as a node and decodes the clipboard. Without mime data the empty bytes fail
    // the header check, so the answer is an empty list.
    auto copied = [&] {
        click(tree->selectElement2);
        tree->doCopy();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        const std::optional<PartTreePayload> payload = PartTreePayload::read(
            data ? data->data(QLatin1String(PartElementMimeSignature)) : QByteArray());
        return payload ? payload->list : ParameterList();
    };
    const ParameterList withPage = copied();
    // Two empty lists would compare equal further down and prove nothing.
    ASSERT_FALSE(withPage.isEmpty());
    // Deleting the page behind the tree's back stands for one that was never made. The tree must
    // then answer null for it and not a dangling pointer.
    delete tree->page(TreePage::ElementFilterScale);
    ASSERT_EQ(tree->page(TreePage::ElementFilterScale), nullptr);
    // The list must match the one taken with the page in place, so the Filter Scale entries have
    // to come from a page made for the copy. The next checks want that page gone again and the
    // shown page unmoved.
    EXPECT_EQ(copied(), withPage);
    EXPECT_EQ(tree->page(TreePage::ElementFilterScale), nullptr);
    EXPECT_EQ(window->currentPage(), tree->page(TreePage::ElementOscillatorPitch));
}

} // namespace
