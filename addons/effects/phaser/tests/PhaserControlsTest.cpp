// The phaser windows in the real editor host, on a part's insertion block, edited over the MIDI
// transport to the simulated instrument: every control reaches its own kParameter, and COLOR is
// drawn disabled where the stage and mode leave it without effect.
#include "addons/effects/phaser/family/YZLM_PhaserEditor.h"
#include "addons/effects/phaser/family/ZlmPhaserEditor.h"
#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/pictures/YPicture.h"
#include "addons/effects/toolkit/tests/support/PartInsertionFixture.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace effect_test;
using namespace phaser;

namespace {

struct Phaser {
    const char* name;
    // The class id of the add-on in lower-case text form; it must agree with the id the module is
    // built with.
    const char* guidText;
    const PhaserModel* model;
    // The part insertion's effect type that selects the phaser.
    int type;
};

const Phaser kPhasers[] = {
    {"stereo", "{d577377b-3003-49bb-b0ec-5c01694fbda7}", &kPhaserStereo, 22},
    {"mono", "{0b6364f7-5001-444b-a9dd-8cc020e12a3b}", &kPhaserMono, 21},
};

// One user action on one control. The current item is passed in so that a switch gesture can
// choose a different one; knobs ignore it.
struct Gesture {
    std::int64_t tag;
    std::function<void(QWidget*, std::int64_t item)> perform;
};

// A knob dragged up (linear knobs); a switch clicked on another position's click rectangle.
std::vector<Gesture> gesturesOf(const PhaserModel& m) {
    std::vector<Gesture> out;
    // COLOR is not among the model's knobs, so it is appended to a copy of the list.
    std::vector<Knob> knobs(m.knobs, m.knobs + m.knobCount);
    knobs.push_back(kColorKnob);
    for (const Knob& k : knobs) {
        // The knob is captured by value because the local vector is gone by the time the gesture
        // is performed.
        out.push_back({k.tag, [k](QWidget* w, std::int64_t) { dragKnobUp(w, k.rect); }});
    }
    out.push_back(
        {kStage, [m](QWidget* w, std::int64_t item) {
             // Clicking the item already set would change nothing. From item 0 the click goes to
             // the last stage, for the stereo phaser rectangle 3, and from any other item to
             // rectangle 0.
             click(w, centreOfClickRect(kStageRect, kStageClicks[item == 0 ? m.stages - 1 : 0]));
         }});
    out.push_back(
        {kMode, [m](QWidget* w, std::int64_t item) {
             // Same choice as for the stage, with the mode rectangles of the model.
             click(w, centreOfClickRect(m.modeRect, m.modeClicks[item == 0 ? m.modes - 1 : 0]));
         }});
    return out;
}

// Both phaser modules are handed to the fixture, so one test can open either window.
class PhaserWindow : public PartInsertionFixture {
protected:
    PhaserWindow()
        : PartInsertionFixture(
              {QStringLiteral(KRQX_PHASER_STEREO_ADDON), QStringLiteral(KRQX_PHASER_MONO_ADDON)}) {}
    ZlmPhaserEditor* openOnPart(const Phaser& p) {
        return PartInsertionFixture::openOnPart<ZlmPhaserEditor>(p.guidText, p.type);
    }
};

TEST_F(PhaserWindow, EachControlSendsItsOwnParameterOfThePartsBlock) {
    prefs.setProperty(517, 2); // linear knobs
    for (const Phaser& p : kPhasers) {
        SCOPED_TRACE(p.name);
        ZlmPhaserEditor* window = openOnPart(p);
        ASSERT_NE(window, nullptr);
        std::vector<std::int64_t> tags;
        for (const Gesture& g : gesturesOf(*p.model)) {
            tags.push_back(g.tag);
            EXPECT_EQ(window->storage()->HPXIndexToJ5VIndex(g.tag), g.tag)
                << "each parameter is the block's of its own number";
            expectGestureSends(window, g.tag, [&] {
                // The item is read when the gesture runs, so it is the state the switch has at
                // that moment.
                g.perform(window, window->storage()->GetItemizedValue(g.tag));
            });
        }
        // Ties the gestures to the parameter table: a parameter added without a control, or a knob
        // dropped from the model, makes the counts differ.
        EXPECT_EQ(static_cast<std::int64_t>(tags.size()), p.model->parameters);
        window->close();
    }
}

TEST_F(PhaserWindow, StageAndModeFromTheInstrumentSetTheColorLook) {
    struct Step {
        // A reference into kPhasers, so the address tells below whether the next step belongs to
        // the window already open.
        const Phaser& phaser;
        int stage;
        int mode;
        bool applies;
    };
    // The expected values follow the model's table: stereo 3/1 is entry 3 × 2 + 1 = 7, which is 0,
    // and mono 5/2 is entry 5 × 3 + 2 = 17, also 0. Steps of one phaser stand together, so its
    // window is opened once.
    const Step steps[] = {
        {kPhasers[0], 3, 0, true},  // "10", "1"
        {kPhasers[0], 3, 1, false}, // "10", "2"
        {kPhasers[0], 1, 1, true},  // "6", "2"
        {kPhasers[1], 2, 2, true},  // "8", "3"
        {kPhasers[1], 5, 2, false}, // "16", "3"
        {kPhasers[1], 3, 2, true},  // "10", "3"
    };
    const Phaser* shown = nullptr;
    ZlmPhaserEditor* window = nullptr;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.phaser.name << " " << s.stage << "/" << s.mode);
        if (shown != &s.phaser) {
            if (window != nullptr)
                window->close();
            window = openOnPart(s.phaser);
            ASSERT_NE(window, nullptr);
            shown = &s.phaser;
        }
        // Stage and mode arrive as two separate changes; the look is checked after both, once the
        // window has had a tick.
        instrumentSets(window, kStage, s.stage);
        instrumentSets(window, kMode, s.mode);
        EffectHostFixture::tick(window);
        YZLM_PhaserEditor* layout = window->layout();
        EXPECT_EQ(layout->colorKnob()->GetCanvasEnabled(), s.applies);
        EXPECT_EQ(layout->colorField()->GetCanvasEnabled(), s.applies);
        EXPECT_EQ(layout->colorBackground()->GetCanvasEnabled(), s.applies);
        // COLOR stays editable in either look.
        const int before = window->notifier(kColor)->getValue();
        // The new value is taken from the far side of the range, so it differs from the old one
        // wherever that was: below 64 it goes to 0.9, otherwise to 0.1.
        window->guiEditor()->SetEffectParameter(kColor, before < 64 ? 0.9f : 0.1f);
        EXPECT_NE(window->notifier(kColor)->getValue(), before);
    }
}

TEST(PhaserColorTable, ItemsPastTheListsReadAsTheLastRowAndColumn) {
    struct Case {
        const PhaserModel& model;
        std::int64_t stage;
        std::int64_t mode;
        bool applies;
    };
    // Neighbouring entries differ, so a wrong limit would show. Stereo 9/0 reads entry 6 (1) but
    // 9/5 reads entry 7 (0); mono 2/7 is limited to mode 2 and reads entry 8 (1). A negative stage
    // reads as the first row.
    for (const Case& c : {Case{kPhaserStereo, 3, 0, true}, Case{kPhaserStereo, 9, 0, true},
                          Case{kPhaserStereo, 9, 5, false}, Case{kPhaserStereo, -1, 1, false},
                          Case{kPhaserMono, 5, 1, true}, Case{kPhaserMono, 8, 1, true},
                          Case{kPhaserMono, 8, 2, false}, Case{kPhaserMono, 2, 7, true}})
        EXPECT_EQ(YZLM_PhaserEditor::ColorApplies(c.model, c.stage, c.mode), c.applies)
            << c.model.name << " " << c.stage << "/" << c.mode;
}

} // namespace
