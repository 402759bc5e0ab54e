/*
 * Checks the filter and the amplitude key-scaling page, which lay out the same kinds of control at
 * the same places, so one table builder serves both. The form tests compare a page's child widgets
 * with that table, index by index. The hover tests send enter, leave and popup events to single
 * controls and read the graph's spotlight index back. A second fixture binds the filter page to a
 * part and an element, writes parameters through the memory API and checks which widgets follow.
 */
#include "addons/mainEditor/editors/element/ElementAmplitudeScale.h"
#include "addons/mainEditor/editors/element/ElementFilterScale.h"
#include "addons/mainEditor/tests/support/HoverEvents.h"
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <string>
#include <vector>

namespace {

// One expected child widget. An empty parameter makes expectForm compare the joined addresses of
// the notifiers instead of the namedAddress property.
struct Control {
    std::string name;
    const char* className;
    QRect geometry;
    std::string parameter; // of kVoiceElementParam8; empty for the graph
};

// Both pages in creation order: the graph, then the break-point row and the offset row.
std::vector<Control> scaleControls(const char* graph, const char* dial, const char* text,
                                   const char* levelDial, const char* levelText,
                                   const char* breakPoint, const char* offset) {
    // Numbers count from 1, for object names and parameters alike: stem "breakPoint" with n = 3
    // gives "breakPoint3".
    auto name = [](const char* stem, int n) { return std::string(stem) + std::to_string(n); };
    std::vector<Control> controls{{graph, "CScaleGraph", QRect(17, 39, 301, 80), {}}};
    for (int n = 1; n <= 4; ++n) {
        // Columns stand 62 pixels apart: n = 3 puts the dial at x = 16 + 124 = 140 and its text at
        // 168.
        const int x = 16 + 62 * (n - 1);
        controls.push_back(
            {name(dial, n), "CPopupDial", QRect(x, 150, 31, 31), name(breakPoint, n)});
        controls.push_back(
            {name(text, n), "CTextSlider", QRect(x + 28, 151, 29, 10), name(breakPoint, n)});
    }
    // The second row lies 67 pixels below the first. It needs a loop of its own because the whole
    // break-point row is created before the offset row, and the table is compared by position.
    for (int n = 1; n <= 4; ++n) {
        const int x = 16 + 62 * (n - 1);
        controls.push_back(
            {name(levelDial, n), "CPopupDial", QRect(x, 217, 31, 31), name(offset, n)});
        controls.push_back(
            {name(levelText, n), "CTextSlider", QRect(x + 28, 218, 29, 10), name(offset, n)});
    }
    return controls;
}

// Alternates the two parameters, so point i takes entries 2i and 2i + 1. The order matters, as the
// joined string is compared whole with the one from pointAddresses.
QString graphList(const char* breakPoint, const char* offset) {
    QStringList list;
    for (int n = 1; n <= 4; ++n)
        list << QStringLiteral("FCkVoiceElementParam8/%1%2").arg(QLatin1String(breakPoint)).arg(n)
             << QStringLiteral("FCkVoiceElementParam8/%1%2").arg(QLatin1String(offset)).arg(n);
    return list.join(u';');
}

// The addresses a graph binds its points to, in point order.
QString pointAddresses(QWidget* graph) {
    QStringList list;
    for (CSimpleNotifier* n : graph->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly))
        list << n->namedAddress();
    return list.join(u';');
}

// The cast to CEditor is unchecked, so page has to be one. The overlay is skipped because it is a
// child widget of the page without a row in the table.
void expectForm(QWidget* page, const std::vector<Control>& table, const QString& graphAddress) {
    const QObjectList children = page->children();
    std::vector<QWidget*> widgets;
    for (QObject* child : children)
        if (child->isWidgetType() && child != static_cast<CEditor*>(page)->compareOverlay())
            widgets.push_back(static_cast<QWidget*>(child));
    // This has to be an assertion that stops, since the loop below indexes widgets by the table's
    // positions. It leaves only this helper; the calling test goes on with its own checks.
    ASSERT_EQ(widgets.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        QWidget* w = widgets[i];
        EXPECT_EQ(w->objectName().toStdString(), table[i].name);
        EXPECT_STREQ(w->metaObject()->className(), table[i].className);
        EXPECT_EQ(w->geometry(), table[i].geometry);
        // Read by property name, so that one loop serves each control class. A widget without the
        // property yields an empty string, which fails against a row that names a parameter.
        const QString address = w->property("namedAddress").toString();
        if (!table[i].parameter.empty())
            EXPECT_EQ(address.toStdString(), "FCkVoiceElementParam8/" + table[i].parameter);
        else
            EXPECT_EQ(pointAddresses(w), graphAddress);
    }
}

using FilterScalePage = PageFixtureOf<ElementFilterScale>;
using AmplitudeScalePage = PageFixtureOf<ElementAmplitudeScale>;

// Seventeen is the graph plus two rows of four dial and text pairs: 1 + 2 * 4 * 2.
TEST_F(FilterScalePage, TheFormHoldsItsSeventeenControlsInCreationOrder) {
    expectForm(page.get(),
               scaleControls("scaleGraph", "breakPoint", "textBreakPoint", "breakPointLevel",
                             "textbreakPointLevel", "kFilterCutoffScalingBreakPoint",
                             "kFilterCutoffScalingOffset"),
               graphList("kFilterCutoffScalingBreakPoint", "kFilterCutoffScalingOffset"));
    EXPECT_EQ(page->objectName(), QLatin1String("ElementFilterScale"));
    EXPECT_EQ(page->size(), QSize(515, 540));
    // The plot area starts at the widget's corner but is 77 high, three pixels less than the
    // widget's 80.
    EXPECT_EQ(page->scaleGraph->property("graphRect").toRect(), QRect(17, 39, 301, 77));
    EXPECT_EQ(page->scaleGraph->lineColour(), QColor(234, 113, 0));
    EXPECT_EQ(page->scaleGraph->property("handleColor").value<QColor>(), QColor(234, 113, 0));
    EXPECT_EQ(page->textbreakPointLevel1->formatLabel(), QLatin1String("%.0f"));
    EXPECT_EQ(page->textBreakPoint1->editStrRule(), QLatin1String("[A-G# \\-0-8]*"));
    EXPECT_EQ(page->textBreakPoint1->evaluateRemove(), QLatin1String("[ ]"));
    EXPECT_EQ(page->textBreakPoint1->caseSensitivity(), Qt::CaseInsensitive);
    // qt_metacast looks a class up by its name and gives null for a name it does not know, so this
    // checks that the page also answers to its form class.
    EXPECT_NE(page->qt_metacast("Ui::ElementFilterScale"), nullptr);
    EXPECT_TRUE(page->excludeCopyParameterList().isEmpty());
    EXPECT_TRUE(page->excludeDiffModeCopyParameterList().isEmpty());
}

// Geometry comes from the same builder as for the filter page; what is passed in differs only in
// names and parameters. The colours are checked apart from it.
TEST_F(AmplitudeScalePage, TheFormIsTheFilterFormsTwinWithItsOwnNamesAndColour) {
    expectForm(page.get(),
               scaleControls("ampScaleGraph", "ampBreakPoint", "textAmpBreakPoint",
                             "ampBreakPointLevel", "textAmpbreakPointLevel",
                             "kLevelScalingBreakPoint", "kLevelScalingOffset"),
               graphList("kLevelScalingBreakPoint", "kLevelScalingOffset"));
    EXPECT_EQ(page->ampScaleGraph->lineColour(), QColor(255, 0, 0));
    EXPECT_EQ(page->ampScaleGraph->property("textColor").value<QColor>(), QColor(255, 0, 0));
}

// Point indexes count from 0 and control names from 1, so a control ending in 3 lights point 2. An
// index of -1 means no point is lit.
TEST_F(FilterScalePage, TheControlUnderTheMouseOrTheOpenPopupLightsItsPoint) {
    hoverEnter(page->textbreakPointLevel3);
    EXPECT_EQ(page->scaleGraph->spotlightIndex(), 2);
    hoverLeave(page->textbreakPointLevel3);
    EXPECT_EQ(page->scaleGraph->spotlightIndex(), -1);
    hoverEnter(page->breakPoint3);
    EXPECT_EQ(page->scaleGraph->spotlightIndex(), 2);

    // The open popup of column 4 holds index 3 although a text of column 1 is entered meanwhile.
    // Once it closes, the control entered last wins with index 0, while breakPoint3 has had no
    // leave event yet.
    emit page->breakPointLevel4->popupOpened(page->breakPointLevel4);
    hoverEnter(page->textBreakPoint1);
    EXPECT_EQ(page->scaleGraph->spotlightIndex(), 3);
    emit page->breakPointLevel4->popupClosed(page->breakPointLevel4);
    EXPECT_EQ(page->scaleGraph->spotlightIndex(), 0);

    // The graph itself and the page are no targets; hiding keeps the state.
    hoverEnter(page->scaleGraph);
    hoverEnter(page.get());
    page->hide();
    page->show();
    EXPECT_EQ(page->scaleGraph->spotlightIndex(), 0);
    // Two controls still count as hovered here, breakPoint3 since before the popup opened. Both
    // must be left before the index can return to -1.
    hoverLeave(page->textBreakPoint1);
    hoverLeave(page->breakPoint3);
    EXPECT_EQ(page->scaleGraph->spotlightIndex(), -1);
}

TEST(KeyScalingPages, EachPageLightsOnlyItsOwnGraph) {
    EditorSession session;
    // Declared before the pages that take it as parent, so the pages are destroyed first and the
    // window never deletes an object that lives on the stack.
    MainEditorIEditorExtensions_vst_rack_qx window;
    ElementFilterScale filter(&window);
    ElementAmplitudeScale amplitude(&window);
    hoverEnter(amplitude.textAmpbreakPointLevel2);
    EXPECT_EQ(amplitude.ampScaleGraph->spotlightIndex(), 1);
    EXPECT_EQ(filter.scaleGraph->spotlightIndex(), -1);
}

TEST(KeyScalingPages, AFrameThatHasANameKeepsIt) {
    EditorSession session;
    MainEditorIEditorExtensions_vst_rack_qx window;
    CBgFrame_vst_rack_qx named(nullptr, nullptr), unnamed(nullptr, nullptr);
    named.setObjectName(QStringLiteral("kept"));
    Ui::ElementFilterScale form;
    form.setupUi(&named);
    Ui::ElementAmplitudeScale twin;
    twin.setupUi(&unnamed);
    EXPECT_EQ(named.objectName(), QLatin1String("kept"));
    EXPECT_EQ(unnamed.objectName(), QLatin1String("ElementAmplitudeScale"));
}

} // namespace

namespace {

// Binds the page to part 3, element 2 before each test, so that element(), param() and the values
// of the controls can be used.
class BoundFilterScalePage : public FilterScalePage {
protected:
    BoundFilterScalePage() {
        page->initialize(api);
        page->setPartElement(3, 2);
    }
    // Writes one parameter and then runs the pending events, so a notification waiting in the
    // event loop has been delivered before the caller reads a widget.
    void setParameter(short element, short param, short channel, int value) {
        api->MAPI_setIndParam(element, param, channel, value, api->MAPI_dirtyAllFlags(nullptr),
                              IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    CSimpleNotifier* graphOffset3() {
        // Point 2's y axis: the sixth address of the graph's list.
        return page->scaleGraph->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly).at(5);
    }
};

TEST_F(BoundFilterScalePage, AnOffsetChangeOfItsElementMovesDialTextAndPointOnly) {
    // Copied before the page moves on, so that the later write still aims at the old element.
    const short element = page->breakPointLevel3->element();
    const short param = page->breakPointLevel3->param();
    const int low = api->MAPI_getIndParamMin(element, param, 3, nullptr);
    const int high = api->MAPI_getIndParamMax(element, param, 3, nullptr);
    ASSERT_LT(low, high);
    setParameter(element, param, 3, high);
    EXPECT_EQ(page->breakPointLevel3->value(), high);
    EXPECT_EQ(page->textbreakPointLevel3->value(), high);
    EXPECT_EQ(graphOffset3()->getValue(), high);
    // The neighbouring point must not follow. This relies on its offset not standing at the
    // maximum to begin with.
    EXPECT_NE(page->breakPointLevel2->value(), high);

    page->setPartElement(3, 5);
    EXPECT_NE(page->breakPointLevel3->element(), element);
    const int shown = page->breakPointLevel3->value();
    // The old element is written while the page shows another one, so dial and point must keep the
    // value read just before.
    setParameter(element, param, 3, low);
    EXPECT_EQ(page->breakPointLevel3->value(), shown);
    EXPECT_EQ(graphOffset3()->getValue(), shown);
    for (CSimpleNotifier* n : page->scaleGraph->findChildren<CSimpleNotifier*>())
        EXPECT_EQ(n->element(), page->breakPointLevel3->element());
}

} // namespace
