// A part selected in the bound main window binds the views to it once: the instrument's current
// part, which the window writes after setting the views, follows without binding them again,
// and a part the instrument chooses binds them once too.
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "widgets/text/CTextSlider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The recording memory API that also notes each part the keyboard panel is bound to.
class BindingMemAPI final : public console_test::MidiRecording<J5VIMemAPI_vst_rack_qx> {
public:
    HRESULT MAPI_assignServerPart(QObject* root, int part) const override {
        if (root != nullptr && root == watched)
            boundParts.push_back(part);
        return J5VIMemAPI_vst_rack_qx::MAPI_assignServerPart(root, part);
    }
    const QObject* watched = nullptr;
    mutable std::vector<int> boundParts;
};

class PartSelectionBinding : public ::testing::Test {
protected:
    PartSelectionBinding() {
        window->EX_postInitialize(api);
        window->selectMultiPart(0, true);
        api->watched = window->keyboardPanel();
    }
    // The parts the keyboard panel was bound to by step, in order.
    template <typename Step> std::vector<int> boundBy(Step step) {
        api->boundParts.clear();
        step();
        QCoreApplication::processEvents();
        return api->boundParts;
    }

    EditorSessionOf<BindingMemAPI> session;
    BindingMemAPI* api = session.api;
    std::unique_ptr<MainEditorIEditorExtensions_vst_rack_qx> window =
        std::make_unique<MainEditorIEditorExtensions_vst_rack_qx>();
};

TEST_F(PartSelectionBinding, EachSelectionBindsTheViewsOnce) {
    using Parts = std::vector<int>;
    ASSERT_NE(window->keyboardPanel(), nullptr);
    EXPECT_EQ(boundBy([&] { window->selectMultiPart(5); }), Parts{5});
    EXPECT_EQ(window->selectedPart(), 5);
    // The window's part again binds nothing; forced, once.
    EXPECT_EQ(boundBy([&] { window->selectMultiPart(5); }), Parts{});
    EXPECT_EQ(boundBy([&] { window->selectMultiPart(5, true); }), Parts{5});
    // The instrument's own choice is followed, once.
    EXPECT_EQ(boundBy([&] {
                  api->MAPI_setIndParam(15, 1, 0, 9, api->MAPI_dirtyAllFlags(nullptr),
                                        IMemAPI::kPostNotify);
              }),
              Parts{9});
    EXPECT_EQ(window->selectedPart(), 9);
    EXPECT_EQ(boundBy([&] { window->selectMultiPart(2); }), Parts{2});
    EXPECT_EQ(api->MAPI_getIndParam(15, 1, 0, false, nullptr), 2);
}

// The multi-common view leaves the keyboard panel on the selected part: coming back to that part
// binds the panel to nothing new, and the panel shows what the part took meanwhile; another part
// binds it once.
TEST_F(PartSelectionBinding, BackFromTheMultiCommonViewThePanelKeepsItsPart) {
    using Parts = std::vector<int>;
    auto* volume = window->keyboardPanel()->findChild<CTextSlider_vst_rack_qx*>("textVolume");
    ASSERT_NE(volume, nullptr);
    ASSERT_EQ(boundBy([&] { window->selectMultiPart(5); }), Parts{5});
    EXPECT_EQ(boundBy([&] { window->selectMultiCommon(); }), Parts{});
    const int taken = volume->value() == 17 ? 18 : 17;
    api->MAPI_setIndParam(volume->element(), volume->param(), 5, taken,
                          api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    EXPECT_EQ(boundBy([&] { window->selectMultiPart(5); }), Parts{});
    EXPECT_EQ(window->keyboardPanel()->currentPart(), 5);
    EXPECT_EQ(volume->channel(), 5);
    EXPECT_EQ(volume->value(), taken);
    window->selectMultiCommon();
    EXPECT_EQ(boundBy([&] { window->selectMultiPart(6); }), Parts{6});
    EXPECT_EQ(volume->channel(), 6);
}

} // namespace
