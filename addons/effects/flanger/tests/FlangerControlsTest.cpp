// The flanger window in the real editor host, on a part's insertion block, edited over the MIDI
// transport to the simulated instrument: every control reaches its own kParameter, the type
// switch's click rectangles, MIX shown normally there and greyed on the chorus block, whose
// flanger has no MIX.
#include "addons/effects/flanger/family/FlangerModel.h"
#include "addons/effects/flanger/family/YZLM_FlangerEditor.h"
#include "addons/effects/flanger/family/ZlmFlangerEditor.h"
#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/pictures/YPicture.h"
#include "addons/effects/toolkit/tests/support/PartInsertionFixture.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <iterator>
#include <set>

using namespace effect_test;
using namespace flanger;

namespace {

constexpr const char* kGuidText = "{0642d776-aa2e-4a3a-95d3-9f619a81186e}";
constexpr int kFlangerType = 17;
constexpr int kChorusFlangerType = 16;
constexpr int kChorusEditor = 2;

class FlangerWindow : public PartInsertionFixture {
protected:
    FlangerWindow() : PartInsertionFixture({QStringLiteral(KRQX_FLANGER_ADDON)}) {}
    ZlmFlangerEditor* openOnPart() {
        return PartInsertionFixture::openOnPart<ZlmFlangerEditor>(kGuidText, kFlangerType);
    }
};

TEST_F(FlangerWindow, EachControlSendsItsOwnParameterOfThePartsBlock) {
    prefs.setProperty(517, 2); // linear knobs
    ZlmFlangerEditor* window = openOnPart();
    ASSERT_NE(window, nullptr);
    for (const Knob& k : kKnobs) {
        EXPECT_EQ(window->storage()->HPXIndexToJ5VIndex(k.tag), k.tag);
        expectGestureSends(window, k.tag, [&] { dragKnobUp(window, k.rect); });
    }
    expectGestureSends(window, kType, [&] {
        const std::int64_t item = window->storage()->GetItemizedValue(kType);
        click(window, centreOfClickRect(kTypeRect, kTypeClicks[item == 0 ? 2 : 0]));
    });
}

TEST_F(FlangerWindow, EachTypeClickRectangleSelectsItsTypeAtOnce) {
    ZlmFlangerEditor* window = openOnPart();
    ASSERT_NE(window, nullptr);
    // From either end, the middle rectangle selects "2" with one click.
    struct Step {
        int from;
        int rect;
    };
    for (const Step s : {Step{0, 1}, Step{2, 1}, Step{1, 0}, Step{0, 2}}) {
        SCOPED_TRACE(testing::Message() << s.from << " -> " << s.rect);
        instrumentSets(window, kType, s.from);
        tick(window);
        instrument.forget();
        click(window, centreOfClickRect(kTypeRect, kTypeClicks[s.rect]));
        EXPECT_EQ(window->storage()->GetItemizedValue(kType), s.rect);
        ASSERT_TRUE(runEventsUntil([&] {
            return !parameterChanges().empty() &&
                   parameterChanges().back() == parameterChange(kType, s.rect);
        }));
    }
}

TEST_F(FlangerWindow, MixIsShownNormallyAndCanBeHiddenOverItsArea) {
    ZlmFlangerEditor* window = openOnPart();
    ASSERT_NE(window, nullptr);
    YZLM_FlangerEditor* layout = window->layout();
    instrumentSets(window, kType, 2);
    tick(window);
    EXPECT_TRUE(layout->mixKnob()->IsShow());
    EXPECT_TRUE(layout->mixField()->IsShow());
    EXPECT_TRUE(layout->mixBackground()->GetCanvasEnabled());
    layout->SetMixEnabled(false);
    EXPECT_FALSE(layout->mixKnob()->IsShow());
    EXPECT_FALSE(layout->mixField()->IsShow());
    EXPECT_FALSE(layout->mixBackground()->GetCanvasEnabled());
    layout->SetMixEnabled(true);
    EXPECT_TRUE(layout->mixKnob()->IsShow());
    EXPECT_TRUE(layout->mixBackground()->GetCanvasEnabled());
}

// The chorus block's flanger has no MIX parameter: its window greys the MIX knob, takes it out of
// use and hides its value, while on the insertion block MIX stays live.
TEST_F(FlangerWindow, MixIsGreyedWhereTheBlockHasNoMix) {
    CSimpleNotifier type;
    type.setNamedAddress(QStringLiteral("00kMultiChorusParam16/kTypeIndex"));
    api->MAPI_assignServerChannel(&type, 0);
    api->MAPI_setIndParam(type.element(), type.param(), type.channel(), kChorusFlangerType, ~0u,
                          IMemAPI::kPostNotify);
    auto* chorus = dynamic_cast<ZlmFlangerEditor*>(open(kGuidText, kChorusEditor));
    ASSERT_NE(chorus, nullptr);
    EXPECT_FALSE(chorus->parameterInUse(kMix));
    EXPECT_TRUE(chorus->parameterInUse(kSpread));
    YZLM_FlangerEditor* layout = chorus->layout();
    EXPECT_FALSE(layout->mixKnob()->GetCanvasEnabled());
    EXPECT_FALSE(layout->mixField()->IsShow());
    EXPECT_FALSE(layout->mixBackground()->GetCanvasEnabled());
    // Greyed, the knob still shows, drawn from the disabled strip: its place is not blank.
    tick(chorus);
    const QImage shot = chorus->grab().toImage();
    const YRect& knob = std::find_if(std::begin(kKnobs), std::end(kKnobs), [](const Knob& k) {
                            return k.tag == kMix;
                        })->rect;
    std::set<QRgb> colours;
    for (std::int64_t y = knob.top; y < knob.bottom; ++y)
        for (std::int64_t x = knob.left; x < knob.right; ++x)
            colours.insert(shot.pixel(int(x), int(y)));
    EXPECT_GT(colours.size(), 3u);

    ZlmFlangerEditor* insertion = openOnPart();
    ASSERT_NE(insertion, nullptr);
    EXPECT_TRUE(insertion->parameterInUse(kMix));
    EXPECT_TRUE(insertion->layout()->mixKnob()->GetCanvasEnabled());
    EXPECT_TRUE(insertion->layout()->mixField()->IsShow());
    EXPECT_TRUE(insertion->layout()->mixBackground()->GetCanvasEnabled());
}

} // namespace
