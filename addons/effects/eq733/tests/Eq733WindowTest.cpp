// The equaliser window in the real editor host, on a part's insertion block, edited over the
// MIDI transport to the simulated instrument: every knob reaches its own kParameter, values past
// one data byte included.
#include "addons/effects/eq733/family/Eq733Model.h"
#include "addons/effects/eq733/family/ZlmEq733Editor.h"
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

} // namespace
