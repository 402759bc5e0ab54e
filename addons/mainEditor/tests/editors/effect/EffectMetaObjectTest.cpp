// What the window and the connections rely on from the editor bases' and effect blocks' Qt
// meta-objects: the names casts answer to (a form's name gives the form part), slots invoked by
// name reaching the subclass's override, and the copy and paste defaults.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "addons/mainEditor/tests/support/EffectTestPage.h"

#include <QMetaObject>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A page whose mode-dependent layout is its own, as every concrete effect page has.
class ShowHidePage : public EffectTestPage {
public:
    using EffectTestPage::EffectTestPage;
    int showHides = 0;

protected:
    void widgetShowHide() override { ++showHides; }
};

struct EffectMetaObjectTest : ::testing::Test {
    EditorSession session;
    MainEditorIEditorExtensions_vst_rack_qx window;
};

TEST_F(EffectMetaObjectTest, ClassNamesAndCastsByName) {
    EffectTestPage page(&window);
    CountingPage elementPage(&window);
    EffectConnection diagram(&page);
    struct Cast {
        const char* name;
        void* expected; // null: the cast must fail
    };
    const struct {
        QObject* object;
        const char* className;
        std::vector<Cast> casts;
    } rows[] = {
        {&page,
         "EffectSuperClass",
         {{"EffectSuperClass", static_cast<EffectSuperClass*>(&page)},
          {"CPartEditor", static_cast<CPartEditor_vst_rack_qx*>(&page)},
          {"CEditor", static_cast<CEditor*>(&page)},
          {"CBgFrame", static_cast<CBgFrame_vst_rack_qx*>(&page)},
          {"Ui::EffectSuperClass", static_cast<Ui::EffectSuperClass*>(&page)},
          {"CElementEditor", nullptr},
          {"CPartEditor_vst_rack_qx", nullptr}}},
        {&elementPage,
         "CElementEditor",
         {{"CElementEditor", static_cast<CElementEditor_vst_rack_qx*>(&elementPage)},
          {"CPartEditor", static_cast<CPartEditor_vst_rack_qx*>(&elementPage)},
          {"EffectSuperClass", nullptr}}},
        {page.normal,
         "EffectElementOutNormal",
         {{"Ui::EffectElementOutNormal", static_cast<Ui::EffectElementOutNormal*>(page.normal)},
          {"CEditor", nullptr}}},
        {page.drum,
         "EffectElementOutDrum",
         {{"Ui::EffectElementOutDrum", static_cast<Ui::EffectElementOutDrum*>(page.drum)}}},
        {page.insertion,
         "EffectPartInsertion",
         {{"Ui::EffectPartInsertion", static_cast<Ui::EffectPartInsertion*>(page.insertion)}}},
        {&diagram,
         "EffectConnection",
         {{"Ui::EffectConnection", static_cast<Ui::EffectConnection*>(&diagram)},
          {"CBgFrame", static_cast<CBgFrame_vst_rack_qx*>(&diagram)}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        // The page's own class is the test's; its base's meta-object carries the name.
        const QMetaObject* meta = row.object->metaObject();
        while (meta && std::string(meta->className()) != row.className)
            meta = meta->superClass();
        ASSERT_NE(meta, nullptr);
        for (const Cast& cast : row.casts) {
            SCOPED_TRACE(cast.name);
            EXPECT_EQ(row.object->qt_metacast(cast.name), cast.expected);
        }
    }
    EXPECT_STREQ(diagram.metaObject()->className(), "EffectConnection");
    EXPECT_STREQ(page.normal->metaObject()->className(), "EffectElementOutNormal");
}

TEST_F(EffectMetaObjectTest, SlotsInvokedByNameRunTheSubclassesOperations) {
    ShowHidePage page(&window);
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "widgetShowHide"));
    EXPECT_EQ(page.showHides, 1);

    // Each parameterless selection slot is the selection of its effect.
    const struct {
        const char* slot;
        EffectSuperClass::EffectSelect selects;
    } selections[] = {{"effectSelectReverb", EffectSuperClass::EffectReverb},
                      {"effectSelectA", EffectSuperClass::EffectInsertionA},
                      {"effectSelectChorus", EffectSuperClass::EffectChorus},
                      {"effectSelectB", EffectSuperClass::EffectInsertionB}};
    for (const auto& s : selections) {
        SCOPED_TRACE(s.slot);
        page.selectCalls.clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(&page, s.slot));
        EXPECT_EQ(page.selectCalls, std::vector<int>{s.selects});
        EXPECT_EQ(page.selection(), s.selects);
        EXPECT_EQ(page.stackEffectParam->currentIndex(), int(s.selects));
    }
    // The slot's parameter type is declared by its short name, as callers by name spell it.
    const EffectSuperClass::EffectSelect reverb = EffectSuperClass::EffectReverb;
    page.effectSelect(EffectSuperClass::EffectChorus);
    ASSERT_TRUE(QMetaObject::invokeMethod(
        &page, "effectSelect", QArgument<EffectSuperClass::EffectSelect>("EffectSelect", reverb)));
    EXPECT_EQ(page.selection(), EffectSuperClass::EffectReverb);
}

TEST_F(EffectMetaObjectTest, PagesThatKeepTheDefaultsCanNeitherCopyNorPaste) {
    EffectTestPage effectPage(&window);
    CountingPage elementPage(&window);
    for (CEditor* page : std::initializer_list<CEditor*>{&effectPage, &elementPage}) {
        SCOPED_TRACE(page->metaObject()->superClass()->className());
        EXPECT_FALSE(page->canCopy());
        EXPECT_FALSE(page->canPaste());
    }
}

} // namespace
