// The window's input filter under compare masks and the effect-type labels it gives popups.
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "widgets/popups/CVPopup.h"

#include <QLineEdit>
#include <QTest>

namespace {

using WindowEventsTest = PageFixture;

TEST_F(WindowEventsTest, KeysAreSwallowedUnderTheMaskAtEveryDepthAndEverywhereForAnInvalidOne) {
    // A box that reaches out of the mask, with one field inside the mask and one outside.
    auto* box = new QWidget(page.get());
    box->setGeometry(40, 40, 300, 300);
    auto* inside = new QLineEdit(box);
    inside->setGeometry(10, 10, 40, 20);
    auto* outside = new QLineEdit(box);
    outside->setGeometry(200, 200, 40, 20);
    showPage();
    window->disableKeyEvent(page.get(), true, QRect(40, 40, 100, 100));
    QTest::keyClicks(inside, QStringLiteral("a"));
    QTest::keyClicks(outside, QStringLiteral("a"));
    EXPECT_TRUE(inside->text().isEmpty());
    EXPECT_EQ(outside->text(), QStringLiteral("a"));
    window->disableKeyEvent(page.get(), false, QRect());
    window->disableKeyEvent(page.get(), true, QRect());
    QTest::keyClicks(outside, QStringLiteral("b"));
    EXPECT_EQ(outside->text(), QStringLiteral("a"));
    window->disableKeyEvent(page.get(), false, QRect());
    QTest::keyClicks(outside, QStringLiteral("b"));
    EXPECT_EQ(outside->text(), QStringLiteral("ab"));
}

TEST_F(WindowEventsTest, AFilterIsInstalledOnAWholeTree) {
    auto* box = new QWidget(page.get());
    auto* field = new QLineEdit(box);
    showPage();
    MainEditorIEditorExtensions_vst_rack_qx::eventFilterInstall(page.get(), window.get());
    QTest::keyClicks(field, QStringLiteral("a"));
    EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(WindowEventsTest, EffectTypePopupsShowCategoryAndTypeWithShortCategoryNames) {
    CVPopup popup(page.get());
    popup.setNamedAddress(QStringLiteral("FE00kVoiceInsertionBlockParam16/kTypeIndex"));
    api->MAPI_assignServerPart(&popup, 0);
    MainEditorIEditorExtensions_vst_rack_qx::setEffectCategoryTypeList(&popup, api, 0);
    const QStringList labels = popup.labels().split(QLatin1Char(';'));
    // One label for each type of the model's insertion effects, each under its category.
    EXPECT_EQ(labels.size(), 54);
    QStringList categories;
    for (const QString& label : labels) {
        ASSERT_TRUE(label.contains(QLatin1Char(':'))) << qPrintable(label);
        const QString category = label.section(QLatin1Char(':'), 0, 0);
        if (!categories.contains(category))
            categories << category;
    }
    for (const char* shortName : {"T&R", "Dist", "Comp", "Reverb", "Delay"})
        EXPECT_TRUE(categories.contains(QLatin1String(shortName))) << shortName;
    for (const char* longName : {"Trem&Rotary", "Distortion", "Compressor"})
        EXPECT_FALSE(categories.contains(QLatin1String(longName))) << longName;

    // Without a popup or an API nothing is touched.
    popup.setLabels(QStringLiteral("kept"));
    MainEditorIEditorExtensions_vst_rack_qx::setEffectCategoryTypeList(&popup, nullptr, 0);
    MainEditorIEditorExtensions_vst_rack_qx::setEffectCategoryTypeList(nullptr, api, 0);
    EXPECT_EQ(popup.labels(), QStringLiteral("kept"));
}

} // namespace
