// The toolkit wrapper of an effect widget: what it owns, where an edit goes, and what it makes
// for the toolkit.
#include "addons/effects/toolkit/convert/SharedConvTables.h"
#include "addons/effects/toolkit/drawing/YBitmapImp.h"
#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/menus/YMatrixMenuImp.h"
#include "addons/effects/toolkit/model/YEffect.h"
#include "addons/effects/toolkit/qt/YJ5VWrapper.h"
#include "addons/effects/toolkit/storage/HPX_EffectTables.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"
#include "addons/effects/toolkit/texts/YTextEditImp.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An effect and an editor that say when they are disposed and closed.
class WatchedEffect : public YEffect {
public:
    // The counter belongs to the test and is held by reference, so it can still be read once the
    // effect and its wrapper are gone.
    WatchedEffect(YEffectWrapper* wrapper, int& disposed) : YEffect(wrapper), disposed_(disposed) {}
    // Adds one per call, so disposing of the same effect twice would show as a count that is too
    // high.
    void Dispose() override { ++disposed_; }

private:
    int& disposed_;
};

class WatchedEditor : public YGuiEditor {
public:
    WatchedEditor(YEditorWrapper* wrapper, int& closed) : YGuiEditor(wrapper), closed_(closed) {}
    void Close() override { ++closed_; }

private:
    int& closed_;
};

TEST(Wrapper, ReplacingEffectOrEditorDisposesOrClosesTheOneBeforeAndDestructionBoth) {
    // Both counters are declared outside the block below because the last two checks read them
    // after the wrapper's destructor has run.
    int disposed = 0;
    int closed = 0;
    {
        YJ5VWrapper wrapper(nullptr);
        auto* first = new WatchedEffect(&wrapper, disposed);
        wrapper.SetEffect(first);
        // Setting the effect that is already held must change nothing; disposing of it here would
        // leave the wrapper with a disposed effect.
        wrapper.SetEffect(first);
        EXPECT_EQ(disposed, 0);
        wrapper.SetEffect(new WatchedEffect(&wrapper, disposed));
        EXPECT_EQ(disposed, 1);
        auto* editor = new WatchedEditor(&wrapper, closed);
        editor->DoOpen({0, 0});
        wrapper.SetGuiEditor(editor);
        wrapper.SetGuiEditor(editor);
        EXPECT_EQ(closed, 0);
        auto* next = new WatchedEditor(&wrapper, closed);
        next->DoOpen({0, 0});
        wrapper.SetGuiEditor(next);
        EXPECT_EQ(closed, 1);
    }
    // One disposal came from the replacement and the second from the wrapper's destructor, which
    // lets go of the effect still set. The editors are counted the same way.
    EXPECT_EQ(disposed, 2);
    EXPECT_EQ(closed, 2);
}

TEST(Wrapper, UnboundEditsGoToTheEffectAndTheHostIsDescribedAsStill) {
    // Qt needs its application object before any widget or pixmap is made, so this comes first.
    testApplication();
    YJ5VWrapper wrapper(nullptr);
    EXPECT_FALSE(wrapper.HPX_SetEditorProperty(3, nullptr)) << "no editor yet";
    EXPECT_FALSE(wrapper.HPX_GetEffectProperty(3, nullptr)) << "no effect yet";
    wrapper.HPX_SetEffectParameter(0, 0.5f); // no storage: nothing happens

    auto* effect = new YEffect(&wrapper);
    auto* storage = new YJ5VParameterStorage;
    // Row 0 is tied to the instrument by the index table below, while row 1 stays the effect's
    // own. Their different routes are what the two parameter edits compare.
    const HPX_ParamRow rows[2] = {{0, 0.0f, 127.0f, 0.01f, "Bound", "", &IntConv, nullptr, 0},
                                  {0, 0.0f, 10.0f, 0.1f, "Own", "", &NormalConv, nullptr, 0}};
    const HPX_ProgramRow<2> program = {"Init", {0.0f, 0.0f}};
    HPX_ParameterDefine defines[2] = {ToParameterDefine(rows[0]), ToParameterDefine(rows[1])};
    const HPX_BankDefine bank = ToBankDefine(program);
    // Toolkit index 0 maps to instrument parameter 0, index 1 has -1 for no instrument parameter,
    // and -2 ends the list.
    const HPX_J5VIndexInfo indexes[] = {{0, 0, 0}, {1, -1, 0}, {-2, 0, 0}};
    const HPX_J5VBitmapInfo bitmaps[] = {{7, ":/img/none.png"}, {0, nullptr}};
    storage->SetIndexInfoList(indexes);
    storage->SetBitmapInfoList(bitmaps);
    wrapper.SetEffect(effect);
    wrapper.SetParameterStorage(storage);
    // One program and two parameters. This call gives the storage its definitions, so it must come
    // before the edits below.
    effect->DoSetParameterStorage(storage, defines, &bank, 1, 2);

    // With no instrument parameter behind index 1, the edit reaches the storage at once.
    wrapper.HPX_SetEffectParameter(1, 0.25f);
    EXPECT_FLOAT_EQ(storage->GetNormalizedValue(1), 0.25f);
    // A bound parameter waits for the instrument: no widget, no write, no change.
    wrapper.HPX_SetEffectParameter(0, 0.5f);
    EXPECT_EQ(storage->GetNormalizedValue(0), 0.0f);

    HPX_TimeInfo info;
    // A stale value is planted so that the zero read afterwards proves the call writes the field
    // and does not merely leave it alone.
    info.values[3] = 9;
    wrapper.HPX_GetTimeInfo(info);
    EXPECT_EQ(info.flags, 2);
    EXPECT_EQ(info.values[3], 0.0);

    // Id 8 is not in the bitmap table, so no object is made. Id 7 is listed, so it yields an
    // object even though its image cannot be loaded.
    EXPECT_EQ(wrapper.HPX_CreateBitmapImp(8), nullptr);
    std::unique_ptr<YBitmapImp> image(wrapper.HPX_CreateBitmapImp(7));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetResourceID(), 7);
    EXPECT_EQ(image->GetWidth(), 0) << "an image that is not there is empty";
    std::unique_ptr<YMatrixMenuImp> menu(wrapper.HPX_CreateMatrixMenuImp());
    std::unique_ptr<YTextEditImp> text(wrapper.HPX_CreateTextEditImp());
    EXPECT_NE(menu, nullptr);
    EXPECT_NE(text, nullptr);
}

} // namespace
