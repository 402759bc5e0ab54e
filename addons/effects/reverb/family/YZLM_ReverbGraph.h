#pragma once

#include "addons/effects/reverb/family/cSRevEnvelope.h"
#include "addons/effects/toolkit/pictures/YPicture.h"

// The reverb's amplitude envelope as 60 columns of LED dots, four seconds over a 60 dB scale.
// It follows the reverb parameters every control hears (the user's edits, the instrument's
// values and program changes alike) and samples the curve anew on every draw.
class YZLM_ReverbGraph : public YBitmapPicture {
public:
    static constexpr short kColumns = 60;
    static constexpr float kStep = 66.666664f; // ms between columns
    static constexpr std::int64_t kLevels = 8;

    YZLM_ReverbGraph(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                     const SReverbParam& start);
    static YZLM_ReverbGraph* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                    const SReverbParam& start, YBitmap* graph0, YBitmap* graph1,
                                    YBitmap* graph2, const YPoint& backOffset, YBitmap* dot,
                                    const YRect& dotRect, std::int64_t dotFrames);

    virtual void SetDotBitmap(YBitmap* bitmap) { dot_ = bitmap; }
    virtual void SetDotSize(const YRect& rect) { dotRect_ = rect; }
    virtual void SetGraphBitmap(std::int64_t index, YBitmap* bitmap);
    virtual void SetDotAnimNum(std::int64_t count) { dotFrames_ = count; }
    virtual std::int64_t GetGraphType() const { return 0; }
    virtual void DrawGraphEnv(YCanvas* canvas, std::uint64_t time);

    void SetValueByTag(std::int64_t tag, float normalized) override;
    void Draw(YCanvas* canvas, std::uint64_t time) override;

    const cSRevEnvelope& envelope() const { return envelope_; }

private:
    void drawDot(YCanvas* canvas, std::int64_t column, std::int64_t level);

    YBitmap* dot_ = nullptr;
    YRect dotRect_;
    std::int64_t dotFrames_ = 1;
    YBitmap* graphs_[3] = {};
    cSRevEnvelope envelope_;
};
