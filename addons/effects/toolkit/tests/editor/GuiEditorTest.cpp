/*
 * Drives a small editor layout through host calls, mouse, keys and idle, and checks what reaches
 * the controls, the storage's listeners and the host wrapper. The fixture fills a parameter
 * storage, hangs it on a recording wrapper and opens the editor, so a test begins with four
 * controls on screen. Two routes are followed: an edit in the editor goes to the host and to the
 * controls of the same tag, while a change made in the storage shows up only at the next idle.
 * Focus, hover and last-edited pane are editor state that lasts between calls, so the order of
 * presses and idles in a test matters.
 */
#include "addons/effects/toolkit/controls/YControl.h"
#include "addons/effects/toolkit/convert/SharedConvTables.h"
#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/events/YEvent.h"
#include "addons/effects/toolkit/panes/YView.h"
#include "addons/effects/toolkit/storage/HPX_EffectTables.h"
#include "addons/effects/toolkit/tests/support/RecordingEditorWrapper.h"
#include "addons/effects/toolkit/tests/support/RecordingEventImp.h"
#include "addons/effects/toolkit/tests/support/RecordingPane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Valid parameter indexes are 0 to 5; the tests use -2 and 6 as the values just outside them.
constexpr int kParameters = 6;
// One row serves for all six parameters. Its range is 0 to 1, and the single program starts each
// parameter at 0.5, the value the tests expect wherever nothing was changed.
const HPX_ParamRow kRow = {0, 0.0f, 1.0f, 0.0f, "Mix", "", &NormalConv, nullptr, 0};
const HPX_ProgramRow<kParameters> kProgram = {"Init", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}};

using RecordingControl = Recording<YControl>;

// A layout with two controls of tag 2 side by side, one of tag 5 that can take the focus, and
// one without a parameter; x 0..40, 40..80, 80..120, 120..160, y 0..40.
class TestLayout : public YGuiEditor {
public:
    // The log pointer is shared by the controls made in Open, so the vector has to outlive the
    // layout.
    explicit TestLayout(YEditorWrapper* wrapper, std::vector<std::string>* log)
        : YGuiEditor(wrapper), log_(log) {}
    // These pointers are null until Open runs. They are plain observers: after a control has been
    // removed with deletion its pointer here dangles and must not be followed.
    RecordingControl* left = nullptr;
    RecordingControl* right = nullptr;
    RecordingControl* field = nullptr;
    RecordingControl* loose = nullptr;
    // Counts the runs of Open, which shows that a second DoOpen on an open editor does not build
    // the layout again.
    int opened = 0;

    void Open() override {
        ++opened;
        left = add("left", {0, 0, 40, 40}, 2);
        right = add("right", {40, 0, 80, 40}, 2);
        field = add("field", {80, 0, 120, 40}, 5);
        // Without this flag a press on the control would not make it the focus pane, which the
        // focus and deletion tests rely on.
        field->acceptFocus = true;
        loose = add("loose", {120, 0, 160, 40}, YPane::kNoTag);
        // Room below the controls where a press meets no pane.
        auto* spacer = new YView(this, {0, 40, 160, 100});
        // The spacer is added as a view, not as a control, so it raises the measured height from
        // 40 to 100 but leaves the control count at four.
        AddView(spacer);
    }

private:
    // Makes a control and hands it to the editor in one step. The name only labels its entries in
    // the shared log; the tag ties it to a parameter.
    RecordingControl* add(const char* name, const YRect& r, std::int64_t tag) {
        auto* c = new RecordingControl(log_, name, this, r, tag);
        AddControl(c);
        return c;
    }
    std::vector<std::string>* log_;
};

class GuiEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        HPX_ParameterDefine defines[kParameters];
        // Each entry has to be filled before Create, which is told to read kParameters of them.
        for (auto& d : defines) {
            d = ToParameterDefine(kRow);
        }
        HPX_BankDefine bank = ToBankDefine(kProgram);
        storage.Create(defines, &bank, 1, kParameters);
        // The storage must be in place before DoOpen, because opening the editor loads the
        // controls' first values from it.
        wrapper.storage = &storage;
        editor.DoOpen({0, 0});
    }

    // The default point lies outside the 160 by 100 layout, so an idle without an argument hovers
    // over nothing.
    void idle(const YPoint& where = {500, 500}) { editor.DoIdle(&event, where, 0, 0, 0); }
    // Sends the release as well, so no drag stays open for the next step, and returns only what
    // the mouse-down answered.
    bool press(const YPoint& where) {
        const bool taken = editor.DoMouseDown(&event, where, 1, 0, 0);
        editor.DoMouseUp(&event, where, 1, 0, 0);
        return taken;
    }

    // Members are destroyed in reverse order, so the editor goes before the log, the wrapper and
    // the storage it was given pointers to. Keep it declared after them.
    YJ5VParameterStorage storage;
    RecordingEditorWrapper wrapper;
    std::vector<std::string> log;
    TestLayout editor{&wrapper, &log};
    RecordingEventImp platform;
    YEvent event{&platform};
};

TEST_F(GuiEditorTest, OpeningShowsTheStoredValuesAndMeasuresTheLayout) {
    EXPECT_TRUE(editor.IsOpen());
    EXPECT_FLOAT_EQ(editor.left->GetValue(), 0.5f);
    std::int64_t w = 0;
    std::int64_t h = 0;
    editor.GetSize(w, h);
    // The size is the extent of all panes: 160 from the right edge of the last control, 100 from
    // the bottom of the spacer.
    EXPECT_EQ(std::pair(w, h), std::pair(std::int64_t{160}, std::int64_t{100}));
    editor.DoOpen({0, 0});
    EXPECT_EQ(editor.opened, 1);
    EXPECT_EQ(editor.controls().GetNumObjects(), 4);
    editor.DoClose();
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(editor.rootView(), nullptr);
    // Closing an editor that is already closed has to be harmless, as a host may do it.
    editor.DoClose();
}

TEST_F(GuiEditorTest, EditsAreClampedForTheHostOnlyForParametersOfTheStorage) {
    // 1.7 lies above the range, so both the host and the control of tag 5 get 1.0.
    editor.SetEffectParameter(5, 1.7f);
    ASSERT_EQ(wrapper.sent.size(), 1u);
    EXPECT_EQ(wrapper.sent[0], std::pair(std::int64_t{5}, 1.0f));
    EXPECT_FLOAT_EQ(editor.field->GetValue(), 1.0f);

    wrapper.sent.clear();
    // Neither index belongs to the storage, so the host hears of neither. Index -2 still matches
    // the tag of the control without a parameter, which takes the 0.3; index 6 matches no control.
    for (std::int64_t index : {-2L, 6L}) {
        editor.SetEffectParameter(index, 0.3f);
    }
    EXPECT_TRUE(wrapper.sent.empty());
    EXPECT_FLOAT_EQ(editor.loose->GetValue(), 0.3f);
    EXPECT_FLOAT_EQ(editor.left->GetValue(), 0.5f);
}

TEST_F(GuiEditorTest, ValueChangedInTheStorageReachesEveryControlOfItsTagAtTheNextIdle) {
    storage.SetNormalizedValue(2, 0.8f);
    // Writing to the storage does not push anything by itself; the control keeps 0.5 until an idle
    // compares the values.
    EXPECT_FLOAT_EQ(editor.left->GetValue(), 0.5f);
    idle();
    EXPECT_FLOAT_EQ(editor.left->GetValue(), 0.8f);
    EXPECT_FLOAT_EQ(editor.right->GetValue(), 0.8f);
    EXPECT_FLOAT_EQ(editor.field->GetValue(), 0.5f);
    // An unchanged storage pushes nothing: a value the controls were given directly stays.
    editor.left->SetValue(0.1f);
    idle();
    EXPECT_FLOAT_EQ(editor.left->GetValue(), 0.1f);
    // A NaN never compares equal, so it reaches the controls.
    storage.SetNormalizedValue(2, std::nanf(""));
    idle();
    EXPECT_TRUE(std::isnan(editor.right->GetValue()));
}

TEST_F(GuiEditorTest, ControlBroadcastReachesTheHostAndEveryControlOfTheTag) {
    editor.left->BroadcastValueChanged(2, 0.7f);
    // Two controls share tag 2, yet the host is told once, and the one that did not broadcast
    // follows.
    ASSERT_EQ(wrapper.sent.size(), 1u);
    EXPECT_FLOAT_EQ(editor.right->GetValue(), 0.7f);
}

TEST_F(GuiEditorTest, WheelMakesTheHoveredControlTheLastEditedSoArrowKeysMoveIt) {
    // No pane has been edited yet, so the key has no target and is not taken.
    EXPECT_FALSE(editor.DoKeyDown(&event, 0, 0, YControl::kKeyUp, 0));
    // The idle sets the hovered pane. The point is inside the right-hand control, x 40 to 80.
    idle({50, 10});
    EXPECT_EQ(editor.GetPaneByMouseOver(), editor.right);
    EXPECT_TRUE(editor.DoMouseWheel(&event, {50, 10}, 2, 0));
    EXPECT_EQ(editor.GetPaneByLastEdit(), editor.right);
    // Two wheel steps of 0.01 lift 0.5 to 0.52. The left control is read here because it was not
    // under the mouse and can only have followed through the shared tag; the arrow key then adds
    // 0.01 more for 0.53.
    EXPECT_NEAR(editor.left->GetValue(), 0.52f, 1e-6f);
    EXPECT_TRUE(editor.DoKeyDown(&event, 0, 0, YControl::kKeyUp, 0));
    EXPECT_NEAR(editor.right->GetValue(), 0.53f, 1e-6f);

    // At the end of the range the wheel changes nothing and the last-edited pane stays.
    editor.SetEffectParameter(5, 1.0f);
    idle({90, 10});
    EXPECT_EQ(editor.GetPaneByMouseOver(), editor.field);
    EXPECT_FALSE(editor.DoMouseWheel(&event, {90, 10}, 1, 0));
    EXPECT_EQ(editor.GetPaneByLastEdit(), editor.right);
}

TEST_F(GuiEditorTest, FocusEndsOnAPressElsewhereAndAfterAnyParameterChange) {
    // Opening set every value, which would end a focus at the first idle.
    idle();
    EXPECT_TRUE(press({90, 10}));
    ASSERT_EQ(editor.GetFocusPane(), editor.field);
    // Pressing the focused control again keeps its focus; only the press on the spacer, which no
    // pane takes, ends it.
    EXPECT_TRUE(press({90, 10}));
    EXPECT_EQ(editor.GetFocusPane(), editor.field);
    EXPECT_FALSE(press({10, 60}));
    EXPECT_EQ(editor.GetFocusPane(), nullptr);

    EXPECT_TRUE(press({90, 10}));
    idle();
    EXPECT_EQ(editor.GetFocusPane(), editor.field);
    // No control has tag 0, so any parameter change ends the focus, not just one of the focused
    // control. It happens at the next idle, not within the call.
    editor.SetEffectParameter(0, 0.2f);
    EXPECT_EQ(editor.GetFocusPane(), editor.field);
    idle();
    EXPECT_EQ(editor.GetFocusPane(), nullptr);
}

TEST_F(GuiEditorTest, PropertiesByCode) {
    // A known code with a null data pointer is refused, as is a code the editor does not handle;
    // the same code 5 succeeds once it has a value to read.
    EXPECT_FALSE(editor.SetEditorProperty(11, nullptr));
    EXPECT_FALSE(editor.SetEditorProperty(5, nullptr));
    const double rate = 48000.0;
    EXPECT_TRUE(editor.SetEditorProperty(5, &rate));
    YGuiEditor* self = nullptr;
    // The caller passes the address of a pointer, and the editor writes its own address there.
    EXPECT_TRUE(editor.GetEditorProperty(YGuiEditor::kPropertyGetEditor, &self));
    EXPECT_EQ(self, &editor);
    EXPECT_FALSE(editor.GetEditorProperty(YGuiEditor::kPropertyGetEditor, nullptr));
    EXPECT_FALSE(editor.GetEditorProperty(4999, &self));

    // A parameter's info changed: its controls take the storage's value again.
    editor.left->SetValue(0.0f);
    // The changed parameter is named through a pointer to its index. The control was moved to 0.0
    // behind the storage's back, so getting 0.5 again proves a fresh read.
    const std::int64_t index = 2;
    EXPECT_TRUE(editor.SetEditorProperty(12, &index));
    EXPECT_FLOAT_EQ(editor.left->GetValue(), 0.5f);
}

class FixedBitmapImp : public YBitmapImp {
public:
    explicit FixedBitmapImp(std::int64_t id) : id_(id) {}
    std::int64_t GetResourceID() const override { return id_; }
    std::int64_t GetWidth() const override { return 4; }
    std::int64_t GetHeight() const override { return 4; }

private:
    std::int64_t id_;
};

TEST_F(GuiEditorTest, BitmapsAreCachedByIdAndAnUnresolvedIdCachesNothing) {
    // Only id 7 resolves. Two look-ups of 9 and two of 7 therefore make three requests: 9 twice
    // and 7 once, the second 7 coming from the cache.
    wrapper.makeBitmap = [](std::int64_t id) -> YBitmapImp* {
        return id == 7 ? new FixedBitmapImp(id) : nullptr;
    };
    EXPECT_EQ(editor.GetBitmap(9), nullptr);
    EXPECT_EQ(editor.GetBitmap(9), nullptr);
    YBitmap* seven = editor.GetBitmap(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(editor.GetBitmap(7), seven);
    // Each unresolved look-up asks the host again: nothing stood in for it in the cache.
    EXPECT_EQ(wrapper.bitmapRequests, (std::vector<std::int64_t>{9, 9, 7}));
}

TEST_F(GuiEditorTest, SetSizeTellsTheHostOnlyWhileOpen) {
    editor.SetSize(312, 166);
    EXPECT_EQ(wrapper.sizes.size(), 1u);
    editor.DoClose();
    editor.SetSize(10, 10);
    EXPECT_EQ(wrapper.sizes.size(), 1u);
}

TEST(GuiEditorCollectionTest, ListsKeepOrderRefuseDuplicatesAndFindByTag) {
    // A null wrapper is enough here, since the panes only need an editor to belong to.
    YGuiEditor editor(nullptr);
    YPane a(&editor);
    YPane b(&editor);
    b.SetTag(4);
    YTemplatePaneCollection<YPane> panes;
    EXPECT_TRUE(panes.AddObject(&a));
    EXPECT_TRUE(panes.AddObject(&b));
    EXPECT_FALSE(panes.AddObject(&a));
    EXPECT_FALSE(panes.AddObject(nullptr));
    EXPECT_EQ(panes.GetObjectByTag(4, 0), &b);
    // Tag 4 exists, but a second argument past the list or below zero yields null instead of a
    // pane.
    EXPECT_EQ(panes.GetObjectByTag(4, 2), nullptr);
    EXPECT_EQ(panes.GetObjectByTag(4, -1), nullptr);
    EXPECT_EQ(panes.GetObjectIndex(nullptr), -1);
    EXPECT_EQ(panes.GetObjectByIndex(2), nullptr);
    // False means remove without deleting, which is required as the panes live on the stack.
    // Afterwards the remaining pane moves down from index 1 to index 0.
    EXPECT_TRUE(panes.RemoveObject(&a, false));
    EXPECT_FALSE(panes.RemoveObject(&a, false));
    EXPECT_EQ(panes.GetObjectByIndex(0), &b);
}

} // namespace

namespace {

TEST_F(GuiEditorTest, DeletingAControlForgetsItAsFocusHoverAndLastEdited) {
    idle({90, 10});
    // The button is left down on purpose, so the control is focused and being dragged at the
    // moment it is deleted.
    EXPECT_TRUE(editor.DoMouseDown(&event, {90, 10}, 1, 0, 0));
    ASSERT_EQ(editor.GetFocusPane(), editor.field);
    editor.RemoveControl(editor.field, true);
    EXPECT_EQ(editor.GetFocusPane(), nullptr);
    EXPECT_EQ(editor.GetPaneByMouseDragged(), nullptr);
    EXPECT_EQ(editor.GetPaneByLastEdit(), nullptr);
    EXPECT_EQ(editor.controls().GetNumObjects(), 3);
    // Nothing reaches the deleted control any more.
    EXPECT_FALSE(editor.DoKeyDown(&event, 0, 0, YControl::kKeyUp, 0));
    // The release belongs to a press whose pane no longer exists; the editor must cope without
    // following the old pointer. The idle after it finds no pane where the control used to be.
    editor.DoMouseUp(&event, {90, 10}, 1, 0, 0);
    idle({90, 10});
    EXPECT_EQ(editor.GetPaneByMouseOver(), nullptr);
}

} // namespace
