/*
 * Checks reading, writing and describing parameters by element, parameter and channel, for values
 * held in model parts, inside values that have no part, and text. The fixture adds one element
 * whose parameters each lead to a different kind of part, beside those the base fixture serves.
 * The tests write through the service and read back through it, or compare with the model's own
 * value, since the two can differ: a listed value is exchanged as its position in the list. Result
 * codes are checked along with values, because some calls succeed without having a value to give.
 */
#include "memapi/TParamInfo.h"
#include "modelservice/tests/support/ModelKindsRoot.h"
#include "modelservice/tests/support/ServedModelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::IsEmpty;
using namespace Words;

// The kinds of model part, registered at element kKinds.
constexpr short kKinds = 40;
// The enumerators serve as parameter numbers and, written as decimal text, as the parameter names
// registered in SetUp().
enum KindParam : short { kMulti8, kMulti16, kSingle8, kLimited8, kSingle16, kText, kNode };

class ParameterAccessTest : public ServedModelFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, before the registrations below are made on its api.
        ServedModelFixture::SetUp();
        const struct {
            KindParam param;
            ModelSrv_vst_rack_qx::ModelPart* part;
            int index;
        } leaves[] = {
            {kMulti8, &kinds.multi8, 1},
            {kMulti16, &kinds.multi16, 2},
            {kSingle8, &kinds.group.single8, 0},
            {kLimited8, &kinds.group.limited8, 0},
            {kSingle16, &kinds.group.single16, 0},
            {kText, &kinds.group.text, 0},
            {kNode, &kinds.group, 0},
        };
        for (const auto& leaf : leaves)
            api->addAssistantMap(QStringLiteral("kKinds"), QString::number(leaf.param), kKinds,
                                 leaf.param, 0, leaf.part, leaf.index);
    }
    // The fourth argument, false here, asks for the current value. With true the same call answers
    // the default, as the test of ranges shows.
    int read(short element, short param, short channel = 0, int* code = nullptr) {
        return api->MAPI_getIndParam(element, param, channel, false, code);
    }
    HRESULT write(short element, short param, int value, short channel = 0) {
        return api->MAPI_setIndParam(element, param, channel, value,
                                     api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    }

    // Built after the base fixture's members and destroyed before them, so the manager it is given
    // must already exist when the base constructor ends.
    ModelKindsRoot kinds{manager.get()};
};

// Values too large are limited, not cut to their low bits: 300 is stored as 255 in one byte, where
// cutting would leave 44. A negative number ends at the top as well, since -1 becomes 255 or 65535
// and not 0. Inside values differ here, as they take -4 to their minimum.
TEST_F(ParameterAccessTest, WritesAreLimitedToTheWidthOfTheValue) {
    const struct {
        short element;
        short param;
        int written;
        int stored;
    } cases[] = {
        {kMultiPart, kDetune, 300, 255},  {kMultiPart, kDetune, -1, 255},
        {kKinds, kMulti8, 300, 255},      {kKinds, kSingle8, -1, 255},
        {kKinds, kMulti16, 70000, 65535}, {kKinds, kMulti16, -1, 65535},
        {kKinds, kMulti16, 300, 300},     {kKinds, kSingle8, 7, 7},
        {kMultiPart, kVolume, 200, 127}, // the specification's own correction follows
    };
    for (const auto& c : cases) {
        EXPECT_EQ(write(c.element, c.param, c.written), S_OK);
        EXPECT_EQ(read(c.element, c.param), c.stored)
            << "param " << c.param << " written " << c.written;
    }
}

// A minimum, maximum and default of -1 mean that the part offers no value, and the result code is
// still S_OK. The default is not fitted to the range: kLimited8 runs from 10 to 100 and yet
// answers 0.
TEST_F(ParameterAccessTest, RangesAndDefaultsFollowTheKindOfPart) {
    const struct {
        short element;
        short param;
        int minimum;
        int maximum;
        int defaultValue;
    } cases[] = {
        {kMultiPart, kDetune, 0, 255, 128}, {kMultiPart, kPan, 1, 127, 64},
        {kKinds, kMulti8, 0, 255, 0},       {kKinds, kMulti16, 0, 65535, 0},
        {kKinds, kSingle8, 0, 255, 0},      {kKinds, kLimited8, 10, 100, 0},
        {kKinds, kSingle16, -1, -1, -1},    {kKinds, kText, -1, -1, -1},
        {kKinds, kNode, -1, -1, -1},
    };
    for (const auto& c : cases) {
        // Starts as a failure so that S_OK proves the call wrote it. The calls after the first
        // pass a null pointer, which leaves the result code out.
        int code = E_FAIL;
        EXPECT_EQ(api->MAPI_getIndParamMin(c.element, c.param, 0, &code), c.minimum);
        EXPECT_EQ(code, S_OK);
        EXPECT_EQ(api->MAPI_getIndParamMax(c.element, c.param, 0, nullptr), c.maximum);
        EXPECT_EQ(api->MAPI_getIndParamDefault(c.element, c.param, 0, false, nullptr),
                  c.defaultValue);
        EXPECT_EQ(api->MAPI_getIndParam(c.element, c.param, 0, true, nullptr), c.defaultValue)
            << "param " << c.param;
    }
    // Parts without value access report success with no value.
    int code = E_FAIL;
    EXPECT_EQ(write(kKinds, kSingle16, 5), S_OK);
    EXPECT_EQ(read(kKinds, kSingle16, 0, &code), -1);
    EXPECT_EQ(code, S_OK);
}

// Position 0 is value 0, positions 1 to 8 are 8 to 15, positions 9 to 24 are 64 to 79, and
// position 25 is 127. Writing 2 therefore stores 9.
TEST_F(ParameterAccessTest, ListedValuesAreExchangedAsListPositions) {
    // "Output Select" takes 0, 8, 9 ... 15, 64 ... 79, 127: positions 0 to 25.
    EXPECT_EQ(api->MAPI_getIndParamMin(kMultiPart, kOutputSelect, 1, nullptr), 0);
    EXPECT_EQ(api->MAPI_getIndParamMax(kMultiPart, kOutputSelect, 1, nullptr), 25);
    EXPECT_EQ(write(kMultiPart, kOutputSelect, 2, 1), S_OK);
    EXPECT_EQ(modelValue(1, kOutputSelect), 9);
    EXPECT_EQ(read(kMultiPart, kOutputSelect, 1), 2);
    int raw = -1;
    // The direct read skips the translation and gives the stored 9, where read() gives position 2.
    EXPECT_EQ(api->MAPI_getIndParamDirectMemAPI(raw, kMultiPart, kOutputSelect, 1), S_OK);
    EXPECT_EQ(raw, 9);
    part(1).set(127, kOutputSelect, false);
    EXPECT_EQ(read(kMultiPart, kOutputSelect, 1), 25);
    EXPECT_EQ(api->MAPI_getIndParamDefault(kMultiPart, kOutputSelect, 1, false, nullptr), 0);
}

TEST_F(ParameterAccessTest, InsideValuesStayInTheirRangeAndNotifyOnlyChanges) {
    TestView& mode = bind(QStringLiteral("00kEditorState/kMode"), 0);
    // Binding already calls the view once to refresh it, and that call must not be counted below.
    mode.calls.clear();
    // The upper limit is 5, so 9 is stored as 5 and the view is told once. Whether a write is a
    // change is decided after limiting, which is why the second 9 and the plain 5 stay silent.
    EXPECT_EQ(write(kEditorState, kMode, 9), S_OK);
    EXPECT_EQ(read(kEditorState, kMode), 5);
    EXPECT_EQ(write(kEditorState, kMode, 9), S_OK); // limited to what is stored: no change
    EXPECT_EQ(write(kEditorState, kMode, 5), S_OK);
    EXPECT_EQ(mode.calls.size(), 1u);
    EXPECT_EQ(write(kEditorState, kMode, -4), S_OK);
    EXPECT_EQ(read(kEditorState, kMode), 0);
    EXPECT_EQ(mode.calls.size(), 2u);

    int code = S_OK;
    int value = 42;
    EXPECT_EQ(api->MAPI_getIndParamDirectMemAPI(value, kEditorState, kMode, 0), S_OK);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(api->MAPI_getIndParamDirectMemAPI(value, kEditorState, 9, 0), E_FAIL);
    EXPECT_EQ(value, 0);
    // An unknown parameter reads as 0, which is also a valid mode, so the result code is needed to
    // tell them apart.
    EXPECT_EQ(read(kEditorState, 9, 0, &code), 0);
    EXPECT_EQ(code, E_FAIL);
    EXPECT_EQ(write(kEditorState, 9, 1), E_FAIL);
    EXPECT_EQ(api->MAPI_getIndParamMax(kEditorState, kMode, 0, nullptr), 5);
}

// The name is cut after 20 characters, which falls inside the word "than".
TEST_F(ParameterAccessTest, TextParametersAreKeptWithinTheirPart) {
    EXPECT_TRUE(api->MAPI_isStringParam(kMultiCommonName, kName, 0));
    EXPECT_FALSE(api->MAPI_isStringParam(kMultiPart, kVolume, 0));
    EXPECT_EQ(api->MAPI_setStringParam(kMultiCommonName, kName, 0,
                                       QStringLiteral("A name far longer than twenty")),
              S_OK);
    QString text = QStringLiteral("unchanged");
    EXPECT_EQ(api->MAPI_getStringParam(kMultiCommonName, kName, 0, text), S_OK);
    EXPECT_EQ(text, QStringLiteral("A name far longer th"));
    // Text sent to a numeric parameter is answered with S_OK, while asking an inside value for
    // text fails and leaves the caller's string as it was.
    EXPECT_EQ(api->MAPI_setStringParam(kMultiPart, kVolume, 0, QStringLiteral("x")), S_OK);
    EXPECT_EQ(read(kMultiPart, kVolume), modelValue(0, kVolume));
    text = QStringLiteral("unchanged");
    EXPECT_EQ(api->MAPI_getStringParam(kEditorState, kMode, 0, text), E_FAIL);
    EXPECT_EQ(text, QStringLiteral("unchanged"));
}

TEST_F(ParameterAccessTest, ParameterRecordsCarryTheValueField) {
    TParamInfo record;
    record.element = kMultiPart;
    record.channel = 2;
    record.param = kVolume;
    record.value = 33;
    record.data = 99; // the value field is what is written
    api->setParamInfo(record);
    EXPECT_EQ(modelValue(2, kVolume), 33);

    // The type that data holds on entry selects what is fetched. A double is not served, so both
    // fields stay untouched. An unsigned integer brings the number into both, and a string, even
    // an empty one, brings the text.
    record.data = QVariant(2.5);
    record.value = 7;
    api->getParamInfo(record);
    EXPECT_EQ(record.value, 7u);
    EXPECT_EQ(record.data, QVariant(2.5));

    record.data = QVariant(0u);
    api->getParamInfo(record);
    EXPECT_EQ(record.value, 33u);
    EXPECT_EQ(record.data, QVariant(33));

    TParamInfo name;
    name.element = kMultiCommonName;
    name.data = QStringLiteral("Record");
    api->setParamInfo(name);
    name.data = QString();
    api->getParamInfo(name);
    EXPECT_EQ(name.data, QVariant(QStringLiteral("Record")));
}

TEST_F(ParameterAccessTest, OperationsWithoutAModelBehindThemAnswerFixedResults) {
    // Passed to both fader conversions, which must leave it at 5 when they answer E_NOTIMPL.
    int value = 5;
    int code = 0;
    EXPECT_EQ(api->MAPI_getIndParamDirty(kMultiPart, kVolume, 0, 1, true), E_NOTIMPL);
    EXPECT_EQ(api->MAPI_translateSymbolicNames(nullptr), E_NOTIMPL);
    EXPECT_EQ(api->MAPI_faderConvertLinearToNonLinear(value, 0, 0, 0), E_NOTIMPL);
    EXPECT_EQ(api->MAPI_faderConvertNonLinearToLinear(value, 0, 0, 0), E_NOTIMPL);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(api->MAPI_getElementDirty(kMultiPart, 0xFFFFFFFFu), S_FALSE);
    EXPECT_EQ(api->MAPI_totalRecall(nullptr, false, 0, nullptr, nullptr), E_FAIL);
    EXPECT_EQ(api->MAPI_pairCopy(kMultiPart, 0, 1, false), E_FAIL);
    EXPECT_EQ(api->MAPI_writeMIDI("\xF0\xF7", 2), E_FAIL);
    EXPECT_EQ(api->MAPI_dirtyAllFlags(&code), 0xFFFFFFFFu);
    EXPECT_EQ(code, S_OK);
    EXPECT_EQ(api->MAPI_lcdFlags(&code), 0u);
    EXPECT_EQ(code, E_FAIL);
    EXPECT_EQ(api->MAPI_frequency(&code), 48000);
    EXPECT_EQ(api->MAPI_identicalElements(kMultiPart, kVolume, kVolume, &code), 0);
    EXPECT_EQ(api->MAPI_xtndInterface(&code), nullptr);
    EXPECT_EQ(code, E_FAIL);
    // None of the calls above, the MIDI write included, may have sent anything to the instrument.
    EXPECT_THAT(bridge.sent, IsEmpty());
}

} // namespace
