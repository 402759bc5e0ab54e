/*
 * Draws the reverb's decay curve as columns of LED dots over a background picture. Parameter
 * values arrive through SetValueByTag, which turns them into ZKit integers, feeds them to the
 * envelope object and asks for a redraw. Draw then samples that envelope and places the dots, so
 * the envelope is the only link between the two paths. The dot bitmap, its rectangle and its frame
 * count must be set before dots can appear, which Create takes care of.
 */
#include "addons/effects/reverb/family/YZLM_ReverbGraph.h"

#include "addons/effects/toolkit/drawing/YCanvas.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

#include <cmath>

namespace {

// The reverb parameters the graph listens to (toolkit indexes).
enum : std::int64_t { kReverbTime = 0, kInitialDelay = 2, kRoomSize = 5, kDecay = 8 };

} // namespace

YZLM_ReverbGraph::YZLM_ReverbGraph(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                   const SReverbParam& start)
    : YBitmapPicture(editor, rect, tag) {
    // Seeds the curve with the model's start values, so there is something to draw before the
    // first parameter value arrives.
    envelope_.mSetSReverbParamAll(&start);
}

YZLM_ReverbGraph* YZLM_ReverbGraph::Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                           const SReverbParam& start, YBitmap* graph0,
                                           YBitmap* graph1, YBitmap* graph2,
                                           const YPoint& backOffset, YBitmap* dot,
                                           const YRect& dotRect, std::int64_t dotFrames) {
    auto* graph = new YZLM_ReverbGraph(editor, rect, tag, start);
    graph->SetBackBitmap(graph0, backOffset);
    graph->SetDotBitmap(dot);
    graph->SetDotSize(dotRect);
    graph->SetDotAnimNum(dotFrames);
    graph->SetGraphBitmap(0, graph0);
    graph->SetGraphBitmap(1, graph1);
    graph->SetGraphBitmap(2, graph2);
    return graph;
}

void YZLM_ReverbGraph::SetGraphBitmap(std::int64_t index, YBitmap* bitmap) {
    // Indexes outside the three slots are ignored.
    if (index >= 0 && index < 3)
        graphs_[index] = bitmap;
}

void YZLM_ReverbGraph::SetValueByTag(std::int64_t tag, float normalized) {
    // Tags beyond the reverb's parameters 0 to 8, Graph Select among them, go to the base control.
    if (tag < 0 || tag > kDecay) {
        YControl::SetValueByTag(tag, normalized);
        return;
    }
    const YJ5VParameterStorage* storage = parameterStorage();
    // Without a storage the normalized value can't be converted, and 0 is used.
    const float zkit = storage != nullptr ? storage->NormalizedToZKit(tag, normalized) : 0.0f;
    // Cuts toward zero like the value texts do, so 2.9 counts as index 2 in both the curve and the
    // display.
    const auto z = static_cast<std::int16_t>(std::trunc(zkit));
    switch (tag) {
    case kReverbTime:
        envelope_.mSetReverbTimeParam(z);
        break;
    case kInitialDelay:
        envelope_.mSetInitialDelayParam(z);
        break;
    case kRoomSize:
        envelope_.mSetRoomSizeParam(z);
        break;
    case kDecay:
        envelope_.mSetDecayParam(z);
        break;
    default: // diffusion, the filters and the ratios leave the curve as it is
        break;
    }
    WantUpdate(true);
}

void YZLM_ReverbGraph::Draw(YCanvas* canvas, std::uint64_t time) {
    // Drawn straight into the window's canvas: the background restores the whole rectangle
    // first, so an off-screen copy would add an allocation per draw and change nothing seen.
    YBitmapPicture::Draw(canvas, time);
    DrawGraphEnv(canvas, time);
}

void YZLM_ReverbGraph::drawDot(YCanvas* canvas, std::int64_t column, std::int64_t level) {
    // The dot's width plus a one-pixel gap: 54 + 1 - 51 = 4. The same pitch serves the vertical
    // steps.
    const std::int64_t pitch = dotRect_.right + 1 - dotRect_.left;
    const std::int64_t dx = column * pitch;
    // Screen y grows downward, so higher levels need a negative shift. Column 10 at level 3 puts
    // the corner at 51 + 40 = 91 and 45 - 12 = 33.
    const std::int64_t dy = -level * pitch;
    const YRect r{dotRect_.left + dx, dotRect_.top + dy, dotRect_.right + dx, dotRect_.bottom + dy};
    // Frames are stacked vertically and the last one is used: with 8 frames 3 pixels high, the
    // offset is 7 * 3 = 21.
    canvas->DrawBitmap(dot_, r, {0, (dotFrames_ - 1) * (dotRect_.bottom - dotRect_.top)});
}

void YZLM_ReverbGraph::DrawGraphEnv(YCanvas* canvas, std::uint64_t) {
    // Without a dot picture only the background appears.
    if (dot_ == nullptr)
        return;
    float v[kColumns];
    envelope_.mGetTimeEnvelope(v, kStep, kColumns);
    std::int64_t previous = 0;
    for (std::int64_t j = 0; j < kColumns; ++j) {
        // Rounds to the nearest of the levels: 0.7 gives 5.6 + 0.5 = 6.1, hence 6, and 1.0 gives
        // 8. In the first column previous is set equal to level, so neither run loop draws at
        // column -1.
        const auto level = static_cast<std::int64_t>(std::trunc(kLevels * v[j] + 0.5f));
        if (j == 0)
            previous = level;
        // Steep parts become vertical runs in the column before.
        for (std::int64_t l = previous + 1; l <= level - 1; ++l)
            drawDot(canvas, j - 1, l);
        // A fall from 6 to 2 fills 5, 4 and 3 in column j - 1; the end points are drawn as
        // columns' own dots. A rise is filled likewise by the loop above, and at most one of the
        // two loops runs.
        for (std::int64_t l = previous - 1; l >= level + 1; --l)
            drawDot(canvas, j - 1, l);
        drawDot(canvas, j, level);
        previous = level;
    }
}
