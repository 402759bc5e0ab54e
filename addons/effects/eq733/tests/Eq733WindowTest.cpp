// The equaliser window in the real editor host, on a part's insertion block, edited over the
// MIDI transport to the simulated instrument: every knob reaches its own kParameter, values past
// one data byte included.
#include "addons/effects/eq733/family/Eq733Model.h"
#include "addons/effects/eq733/family/ZlmEq733Editor.h"
#include "addons/effects/toolkit/controls/YControl.h"
#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/tests/support/PartInsertionFixture.h"

#include <gtest/gtest.h>

using namespace effect_test;
using namespace eq733;

namespace {

constexpr const char* kGuidText = "{6cf6426e-4b07-453c-af0d-f36444049e2f}";
constexpr int kEqualiserType = 48;

class Eq733Window : public PartInsertionFixture {
protected:
    Eq733Window() : PartInsertionFixture({QStringLiteral(KRQX_EQ733_ADDON)}) {}
    ZlmEq733Editor* openOnPart() {
        return PartInsertionFixture::openOnPart<ZlmEq733Editor>(kGuidText, kEqualiserType);
    }
};

TEST_F(Eq733Window, EachKnobSendsItsOwnParameterOfThePartsBlock) {
    prefs.setProperty(517, 2); // linear knobs
    ZlmEq733Editor* window = openOnPart();
    ASSERT_NE(window, nullptr);
    for (const Knob& k : kKnobs) {
        EXPECT_EQ(window->storage()->HPXIndexToJ5VIndex(k.tag), k.tag);
        expectGestureSends(window, k.tag, [&] { dragKnobUp(window, k.rect); });
    }
}

// The grid as the live editor lays it out. Each row at the height the panel's rows have (the Q,
// frequency and gain knobs and the fields under them), each field centred under its knob, the
// bands one step apart; the output knob raised over the Q row with its field at the height the
// design gives it, in a column of its own right of the high band's: standing over the high
// band's column, which has no Q, it would read as that band's Q.
TEST_F(Eq733Window, TheKnobsStandInTheirRowsAndTheOutputInAColumnOfItsOwn) {
    ZlmEq733Editor* window = openOnPart();
    ASSERT_NE(window, nullptr);
    const YTemplatePaneCollection<YControl>& controls = window->guiEditor()->controls();
    struct Row {
        std::int64_t tags[5];
        std::int64_t knobTop;
        std::int64_t fieldTop;
    };
    // Knobs 24 high, fields 10; the LOW and HIGH bands have no Q (-1).
    static constexpr Row kRows[] = {
        {{-1, 2, 5, 8, -1}, 30, 55},
        {{0, 3, 6, 9, 11}, 74, 99},
        {{1, 4, 7, 10, 12}, 118, 143},
    };
    struct Placed {
        YRect knob;
        YRect field;
    };
    const auto placed = [&](std::int64_t tag) {
        YControl* knob = controls.GetObjectByTag(tag, 0);
        YControl* field =
            knob ? controls.GetObjectByTag(tag, controls.GetObjectIndex(knob) + 1) : nullptr;
        Placed p{};
        EXPECT_NE(knob, nullptr) << tag;
        EXPECT_NE(field, nullptr) << tag;
        if (knob && field) {
            knob->GetSize(p.knob);
            field->GetSize(p.field);
        }
        return p;
    };
    const auto centre = [](const YRect& r) { return (r.left + r.right) / 2.0; };
    std::int64_t step = 0;
    std::int64_t highFieldRight = 0;
    std::int64_t highKnobRight = 0;
    for (const Row& row : kRows)
        for (int band = 0; band < 5; ++band) {
            const std::int64_t tag = row.tags[band];
            if (tag < 0)
                continue;
            SCOPED_TRACE(tag);
            const Placed p = placed(tag);
            EXPECT_EQ(p.knob.top, row.knobTop);
            EXPECT_EQ(p.knob.bottom - p.knob.top, 24);
            EXPECT_EQ(p.field.top, row.fieldTop);
            EXPECT_EQ(p.field.bottom - p.field.top, 10);
            EXPECT_LE(std::abs(centre(p.field) - centre(p.knob)), 1.0);
            if (band > 0 && row.tags[band - 1] >= 0) {
                const std::int64_t here = p.knob.left - placed(row.tags[band - 1]).knob.left;
                if (step == 0)
                    step = here;
                EXPECT_EQ(here, step) << "the bands one step apart";
            }
            if (band == 4) {
                highFieldRight = std::max(highFieldRight, p.field.right);
                highKnobRight = std::max(highKnobRight, p.knob.right);
            }
        }
    const Placed output = placed(kOutput);
    EXPECT_EQ(output.knob.top, 25);
    EXPECT_EQ(output.knob.bottom, 49);
    EXPECT_EQ(output.field.top, 50);
    EXPECT_EQ(output.field.bottom, 60);
    EXPECT_EQ(output.field.right - output.field.left, 49);
    EXPECT_LE(std::abs(centre(output.field) - centre(output.knob)), 1.0);
    EXPECT_LE(output.field.right, 312);
    // Clear of the high band's column: its knob right of the high band's field, with ground
    // between, and its value's middle right of the high band's knob.
    EXPECT_GE(output.knob.left, highFieldRight + 3);
    EXPECT_GT(centre(output.field), double(highKnobRight) + 24);
}

} // namespace
