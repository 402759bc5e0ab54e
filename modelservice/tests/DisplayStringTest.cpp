/*
 * Checks the texts the service gives for a parameter: the display string of a value, the
 * parameter's name and its path in the model. The fixture adds two leaves of its own model, a
 * value inside a part of many and a part of one value, to the parameters already served, so that
 * each kind of part is asked once. The helpers start from a marker text, which shows whether a
 * call wrote its result or left the string alone.
 */
#include "modelservice/tests/support/ModelKindsRoot.h"
#include "modelservice/tests/support/ServedModelFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Words;

constexpr short kKinds = 40;
constexpr short kKindsMulti = 0;  // the second value of a part without specification
constexpr short kKindsSingle = 1; // a part of one value in the node "group"

class DisplayStringTest : public ServedModelFixture {
protected:
    void SetUp() override {
        ServedModelFixture::SetUp();
        // The last argument is the index inside the part: 1 picks the second value of multi8,
        // while single8 has only index 0.
        api->addAssistantMap(QStringLiteral("kKinds"), QStringLiteral("kMulti"), kKinds,
                             kKindsMulti, 0, &kinds.multi8, 1);
        api->addAssistantMap(QStringLiteral("kKinds"), QStringLiteral("kSingle"), kKinds,
                             kKindsSingle, 0, &kinds.group.single8, 0);
    }
    QString display(short element, short param, int value, HRESULT expected = S_OK) {
        QString text = QStringLiteral("unchanged");
        EXPECT_EQ(
            api->MAPI_getDisplayStringForValue(0, 0, &text, nullptr, value, 0, element, param),
            expected);
        return text;
    }
    QString name(short element, short param, short channel, bool expectedKnown,
                 HRESULT expected = S_OK) {
        QString text = QStringLiteral("unchanged");
        // Starts as the opposite of the expected answer, so a call that never writes the flag
        // fails the test.
        bool known = !expectedKnown;
        EXPECT_EQ(api->MAPI_getParamName(element, param, channel, text, &known), expected);
        EXPECT_EQ(known, expectedKnown);
        return text;
    }

    ModelKindsRoot kinds{manager.get()};
};

// Pan counts from its centre at 64: value 1 is 64 - 1 = 63 to the left, "L63", and 127 is 127 - 64
// = 63 to the right, "R63". A value outside the named range falls back to its plain number, as 0
// does for pan and 89 for the note shift.
TEST_F(DisplayStringTest, ValuesShowTheirNamesOrTheirNumbers) {
    const struct {
        short element;
        short param;
        int value;
        const char* text;
    } cases[] = {
        {kMultiPart, kVolume, 100, "100"}, // a number without names
        {kMultiPart, kVolume, -12, "-12"},
        {kMultiPart, kPan, 64, "C"}, // named values
        {kMultiPart, kPan, 1, "L63"},
        {kMultiPart, kPan, 0, "0"}, // below the range: its number
        {kMultiPart, kNoteShift, 64, "+0"},
        {kMultiPart, kNoteShift, 89, "89"}, // above the range
        {kMultiPart, kDetune, -1, "-1"},
        {kMultiPart, kOutputSelect, 1, "asL&R"}, // a list position
        {kMultiPart, kOutputSelect, 8, "m13&14"},
        {kEditorState, kMode, 3, "mode 3"},   // an inside value's own text
        {kMultiCommonName, kName, 5, "Init"}, // a text part shows its text
        {kKinds, kKindsMulti, 7, "7"},
        {kKinds, kKindsSingle, 250, "250"},
    };
    // Set before the loop because the text part shows its stored text and ignores the value 5
    // passed with it.
    api->MAPI_setStringParam(kMultiCommonName, kName, 0, QStringLiteral("Init"));
    for (const auto& c : cases)
        EXPECT_EQ(display(c.element, c.param, c.value), QString::fromLatin1(c.text))
            << "param " << c.param << " value " << c.value;

    EXPECT_EQ(display(kNameWords, 0, 1, E_FAIL), QStringLiteral("unchanged")); // no text for it
    EXPECT_EQ(display(kEditorState, 9, 1, E_FAIL), QStringLiteral("unchanged"));
    EXPECT_EQ(api->MAPI_getDisplayStringForValue(2, 0, nullptr, nullptr, 1, 0, kMultiPart, kPan),
              E_FAIL);

    std::string raw;
    // The raw string takes the channel before the value, unlike the display call, which takes the
    // value before the element. An inside value has a display text but no raw string, so kMode
    // fails below.
    EXPECT_EQ(api->MAPI_getRawStringForValue(kMultiPart, kPan, 0, 127, &raw), S_OK);
    EXPECT_EQ(raw, "R63");
    EXPECT_EQ(api->MAPI_getRawStringForValue(kEditorState, kMode, 0, 3, &raw), E_FAIL);
    EXPECT_EQ(api->MAPI_getRawStringForValue(kMultiPart, kPan, 0, 127, nullptr), E_FAIL);
}

TEST_F(DisplayStringTest, ParametersAreNamedByTheModelOrARegisteredName) {
    EXPECT_EQ(name(kMultiPart, kVolume, 4, true), QStringLiteral("Volume"));
    EXPECT_EQ(name(kKinds, kKindsMulti, 0, true), QStringLiteral("second"));
    EXPECT_EQ(name(kKinds, kKindsSingle, 0, true), QStringLiteral("single8"));
    EXPECT_EQ(name(kMultiCommonName, kName, 0, true), QStringLiteral("name"));
    // An inside value is known and answers S_OK, but it has no name in the model, so the text
    // stays untouched until one is registered.
    EXPECT_EQ(name(kEditorState, kMode, 0, true), QStringLiteral("unchanged"));
    EXPECT_EQ(name(kEditorState, 9, 0, false, E_FAIL), QStringLiteral("unchanged"));

    // A registered name wins over the model's own and is given without a channel, so channels 0
    // and 15 both answer it.
    api->addParamNameMap(kMultiPart, kVolume, "Part Level");
    api->addParamNameMap(kEditorState, kMode, "Mode");
    for (short channel : {0, 15})
        EXPECT_EQ(name(kMultiPart, kVolume, channel, true), QStringLiteral("Part Level"));
    EXPECT_EQ(name(kEditorState, kMode, 0, true), QStringLiteral("Mode"));
}

TEST_F(DisplayStringTest, PathsNameTheNodesFromTheTopDown) {
    // The same string serves each call, so the exact comparisons also show that a path replaces
    // the old text and isn't appended to it.
    QString path;
    EXPECT_EQ(api->MAPI_getParamPath(kKinds, kKindsMulti, 0, path), S_OK);
    EXPECT_EQ(path, QStringLiteral("multi8")); // a part of many values names itself
    EXPECT_EQ(api->MAPI_getParamPath(kKinds, kKindsSingle, 0, path), S_OK);
    EXPECT_EQ(path, QStringLiteral("group")); // a part of one value starts at its node
    EXPECT_EQ(api->MAPI_getParamPath(kMultiPart, kVolume, 3, path), S_OK);
    EXPECT_TRUE(path.endsWith(QStringLiteral(" - param8"))) << path.toStdString();
    EXPECT_TRUE(path.startsWith(QStringLiteral("parts - "))) << path.toStdString();
    // An inside value belongs to no model part, so there are no nodes to name.
    EXPECT_EQ(api->MAPI_getParamPath(kEditorState, kMode, 0, path), E_FAIL);
}

} // namespace
