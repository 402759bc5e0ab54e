/*
 * Checks ModelParams, a block of values whose count, limits, initial values and names come from a
 * parameter spec. Values enter through set, inc, dec, setEach and the byte, holder and text forms
 * of deserialize; normally each is corrected by the spec, stored and then told to the subscribed
 * updaters. The tests compare what the block holds with what recording updaters heard, also with
 * the update and reflect switches moved. Root is the small served tree the blocks live in, since a
 * block outside such a tree fails to take a value.
 */
#include "cma/model/ModelParams.h"
#include "cma/specs/ParamSpecInterface.h"
#include "cma/specs/ParamSpecListInterface.h"
#include "cma/specs/ValueNameStrings.h"
#include "cma/tests/support/ParamBlockFixture.h"

#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

using namespace CMA_vst_rack_qx;
using cma_test::RecordingUpdater;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

// The first three numbers of a row are the count of values, the maximum and the minimum: Shift
// runs from 40 to 88, which makes 49 values. Channel reaches 16 with a count of 3, as its values
// come from a list.
const ParamSpecEntry<unsigned char> kSpec8[] = {
    {"Mode", 8, 7, 0, 0, 0, SaModeStrings},
    {"Volume", 128, 127, 0, 0, 100, nullptr},
    {"Shift", 49, 88, 40, 64, 64, SemitonesStrings},
    {"Channel", 3, 16, 0, 0, 0, nullptr},
};
const ParamSpecEntry<unsigned short> kSpec16[] = {
    {"A", 1024, 1023, 0, 0, 0, nullptr}, {"B", 1024, 1023, 0, 0, 0, nullptr},
    {"C", 1024, 1023, 0, 0, 0, nullptr}, {"D", 1024, 1023, 0, 0, 0, nullptr},
    {"E", 1024, 1023, 0, 0, 0, nullptr}, {"F", 1024, 1023, 0, 0, 0, nullptr},
};
// The range 0 to 4294967295 holds one value more than an unsigned int can count, so the count
// stays at the largest number it can hold.
const ParamSpecEntry<unsigned int> kSpec32[] = {
    {"Start", 4294967295u, 4294967295u, 0, 0, 0, nullptr},
};
// A C++ array cannot have zero elements, so the empty block gets one dummy row, which EmptySpec
// hides by answering 0 parameters.
const ParamSpecEntry<unsigned char> kNoRows[1] = {{"", 0, 0, 0, 0, 0, nullptr}};

const unsigned char kChannels[] = {0, 15, 16};

class Spec8 : public ParamSpecListInterface<ParamSpecInterface<unsigned char>> {
public:
    Spec8() : ParamSpecListInterface(kSpec8) {}

protected:
    // Only Channel, index 3, is bound to a list; for the other indexes the null result leaves the
    // range as the sole check. The list is static so that the returned pointer stays valid after
    // the call.
    const ParamSpecValueList<unsigned char>* valueList(unsigned int index) override {
        static const ParamSpecValueList<unsigned char> channels(kChannels);
        return index == 3 ? &channels : nullptr;
    }
};

// A parameter spec without rows (a block of no elements).
class EmptySpec : public ParamSpecInterface<unsigned char> {
public:
    EmptySpec() : ParamSpecInterface(kNoRows) {}
    unsigned int parameterSum() override { return 0; }
};

class Root : public cma_test::LocalRoot {
public:
    // The body runs when the blocks below already exist, and fills each from index 0 to its last.
    // The empty block is left out: with no elements, getElementSum() - 1 would wrap round to the
    // largest unsigned value.
    explicit Root(EvtSrv_vst_rack_qx::EventPortManager* m) : LocalRoot(m) {
        start();
        param8.initilalize(this, 0, param8.getElementSum() - 1);
        param16.initilalize(this, 0, param16.getElementSum() - 1);
        param32.initilalize(this, 0, param32.getElementSum() - 1);
    }

    // The specs stand before the blocks because members are built in this order and destroyed in
    // reverse, so the spec a block points to outlives it.
    Spec8 spec8;
    ParamSpecInterface<unsigned short> spec16{kSpec16};
    ParamSpecInterface<unsigned int> spec32{kSpec32};
    EmptySpec empty;
    ModelParams<unsigned char> param8{this, "param8", &spec8};
    ModelParams<unsigned short> param16{this, "param16", &spec16};
    ModelParams<unsigned int> param32{this, "param32", &spec32};
    ModelParams<unsigned char> none{this, "none", &empty};
};

class ModelParamsTest : public ::testing::Test {
protected:
    // The order of subscription counts: with reflect on, only the updater subscribed first
    // receives the image.
    void SetUp() override {
        root.param8.subscribe(&first, false, ModelPartIndex_All);
        root.param8.subscribe(&second, false, ModelPartIndex_All);
        root.param16.subscribe(&first16, false, ModelPartIndex_All);
        root.param16.subscribe(&second16, false, ModelPartIndex_All);
    }
    // A null updater removes every subscriber of the block. The recorders are declared after root
    // and so are destroyed before it, which is why the blocks must let go of them here.
    void TearDown() override {
        root.param8.unsubscribe(nullptr, false);
        root.param16.unsubscribe(nullptr, false);
    }
    unsigned char value8(unsigned int index) {
        unsigned char v = 0;
        root.param8.get(v, index, false);
        return v;
    }
    unsigned short value16(unsigned int index) {
        unsigned short v = 0;
        root.param16.get(v, index, false);
        return v;
    }

    EvtSrv_vst_rack_qx::EventPortManager manager;
    Root root{&manager};
    RecordingUpdater<unsigned char> first, second;
    RecordingUpdater<unsigned short> first16, second16;
};

TEST_F(ModelParamsTest, BlockTakesItsShapeFromItsParameterSpec) {
    EXPECT_EQ(root.param8.getElementSum(), 4u);
    // Sizes are in bytes: four values of one byte make 4, six of two bytes make 12. With an index
    // in place of ModelPartIndex_All the size is that of a single value.
    EXPECT_EQ(root.param8.getMemorySize(ModelPartIndex_All), 4u);
    EXPECT_EQ(root.param16.getMemorySize(ModelPartIndex_All), 12u);
    EXPECT_EQ(root.param32.getMemorySize(0), 4u);
    std::vector<std::string> names;
    EXPECT_EQ(root.param8.getElementNames(names), ModelSrv_vst_rack_qx::ModelResult_Success);
    EXPECT_EQ(names, (std::vector<std::string>{"Mode", "Volume", "Shift", "Channel"}));
    // A new block takes incoming values and does not reflect them.
    EXPECT_TRUE(root.param8.isUpdateEnabled());
    EXPECT_FALSE(root.param8.isReflectEnabled());

    // The limits, the initial value and the conversions below refer to the parameter chosen here,
    // Shift. An index counts from the minimum, so 64 gives 64 - 40 = 24, and one semitone above
    // the centre of 64 is 65.
    root.param8.setCurrentIndex(2);
    unsigned char limit = 0;
    root.param8.maximum(limit);
    EXPECT_EQ(limit, 88);
    root.param8.minimum(limit);
    EXPECT_EQ(limit, 40);
    EXPECT_EQ(root.param8.initial(), 64);
    EXPECT_EQ(root.param8.indexFromValue(64), 24u);
    unsigned char parsed = 0;
    EXPECT_TRUE(root.param8.valueFromName(255, 0, "+1semi", &parsed));
    EXPECT_EQ(parsed, 65);
}

TEST_F(ModelParamsTest, StoresCorrectsAndDistributesWithAndWithoutForce) {
    struct Case {
        const char* what;
        unsigned int index;
        unsigned char start;
        unsigned char written;
        bool force;
        unsigned char stored;
        bool distributed;
    };
    // The correction comes before the comparison with the stored value. So 200 in Volume is stored
    // and told as 127, while 255 on a stored 127 also becomes 127 and is then no change. A value
    // missing from the list is not moved to a neighbour but refused, and force does not help it.
    const Case cases[] = {
        {"new value", 1, 10, 20, false, 20, true},
        {"unchanged, not forced", 1, 20, 20, false, 20, false},
        {"unchanged, forced", 1, 20, 20, true, 20, true},
        {"above maximum is clamped", 1, 20, 200, false, 127, true},
        {"below minimum is clamped", 2, 64, 3, false, 40, true},
        {"clamped to the stored value", 1, 127, 255, false, 127, false},
        {"unlisted is refused", 3, 15, 5, false, 15, false},
        {"unlisted is refused even forced", 3, 15, 5, true, 15, false},
        {"listed", 3, 15, 16, false, 16, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forced so that the start value goes through even when it is already stored. This write
        // is heard as well, so the recorders are cleared after it.
        ASSERT_EQ(root.param8.set(c.start, c.index, true), 1u);
        first.values.clear();
        second.values.clear();
        root.param8.set(c.written, c.index, c.force);
        EXPECT_EQ(value8(c.index), c.stored);
        if (c.distributed) {
            ASSERT_EQ(first.values.size(), 1u);
            EXPECT_EQ(first.values[0], std::make_pair(c.index, c.stored));
            EXPECT_EQ(second.values, first.values);
        } else {
            EXPECT_TRUE(first.values.empty());
            EXPECT_TRUE(second.values.empty());
        }
    }
}

TEST_F(ModelParamsTest, StepsStopAtTheLimitsAndWriteBackWithTheirForce) {
    root.param8.set(126, 1, false);
    first.values.clear();
    root.param8.inc(1, false);
    root.param8.inc(1, false); // at the maximum: unchanged and not forced, so nobody hears
    EXPECT_EQ(value8(1), 127);
    EXPECT_EQ(first.values.size(), 1u);
    root.param8.inc(1, true); // forced write-back of the unchanged value
    EXPECT_EQ(first.values.size(), 2u);

    root.param8.set(16, 3, false);
    // Channel steps along its list and not by one: 16 goes to 15, then straight to 0, where a
    // further step changes nothing.
    root.param8.dec(3, false);
    EXPECT_EQ(value8(3), 15);
    root.param8.dec(3, false);
    EXPECT_EQ(value8(3), 0);
    root.param8.dec(3, false);
    EXPECT_EQ(value8(3), 0);
}

TEST_F(ModelParamsTest, WholeBlockImageIsCorrectedValueByValue) {
    root.param8.set(5, 3, false);
    first.values.clear();
    const unsigned char image[4] = {9, 101, 90, 7}; // mode clamps to 7, shift to 88, 7 unlisted
    // The result counts the bytes of the image, so it is 4 although the refused channel value is
    // neither stored nor told.
    EXPECT_EQ(root.param8.deserialize(image, ModelPartIndex_All, &root, false), 4u);
    EXPECT_EQ(value8(0), 7);
    EXPECT_EQ(value8(1), 101);
    EXPECT_EQ(value8(2), 88);
    EXPECT_EQ(value8(3), 0); // 5 was refused earlier, 7 now: the initial 0 stays
    EXPECT_EQ(first.values.size(), 3u);
}

TEST_F(ModelParamsTest, UpdateOffIgnoresIncomingValuesInEveryForm) {
    root.param16.set(7, 0, false);
    first16.values.clear();
    root.param16.enableUpdate(false);

    const unsigned short image[6] = {100, 200, 300, 400, 500, 600};
    // With update off the byte form still reports the size of what it was offered, 12 bytes for
    // the block and 2 for a single value, so a caller walking through a larger image keeps its
    // place.
    EXPECT_EQ(root.param16.deserialize(image, ModelPartIndex_All, &root, true), 12u);
    EXPECT_EQ(root.param16.deserialize(image, 2, &root, true), 2u);

    // The holder form reads the block and drops it: the next field is still read correctly.
    EvtSrv_vst_rack_qx::MemoryHolder holder(64);
    for (unsigned short v : image)
        holder.writeU16(v);
    // A marker behind the 12 bytes of the six values: it reads back right only if deserialize has
    // moved the holder past exactly those.
    holder.writeU32(0xCAFE);
    holder.seek(28, 0);
    EXPECT_EQ(root.param16.deserialize(holder, ModelPartIndex_All, &root, true), 1u);
    std::uint32_t after = 0;
    ASSERT_TRUE(holder.readU32(after));
    EXPECT_EQ(after, 0xCAFEu);

    std::istringstream text("1 2 3 4 5 6 ");
    // The holder and text forms answer with 1 here, not with a byte count as the byte form does.
    EXPECT_EQ(root.param16.deserialize(text, ModelPartIndex_All, &root, true), 1u);

    EXPECT_EQ(value16(0), 7);
    EXPECT_EQ(value16(1), 0);
    EXPECT_TRUE(first16.values.empty());

    // A block of no elements has nothing to skip.
    root.none.enableUpdate(false);
    EvtSrv_vst_rack_qx::MemoryHolder empty(8);
    // Neither call finds a value to read, yet the answer depends on the switch: 15 with update
    // off, 1 with update on.
    EXPECT_EQ(root.none.deserialize(empty, ModelPartIndex_All, &root, false), 15u);
    root.none.enableUpdate(true);
    EXPECT_EQ(root.none.deserialize(empty, ModelPartIndex_All, &root, false), 1u);

    // Back on: values are taken again.
    root.param16.enableUpdate(true);
    EXPECT_EQ(root.param16.deserialize(image, ModelPartIndex_All, &root, false), 12u);
    EXPECT_EQ(value16(5), 600);
}

TEST_F(ModelParamsTest, ReflectHandsWholeImagesToTheFirstUpdaterOnly) {
    root.param16.enableReflect(true);
    // The last value lies above the maximum of 1023 and still reaches the updater as 2000, because
    // reflect passes values on without correcting or storing them. An updater used this way has to
    // cope with values out of range.
    const unsigned short image[6] = {100, 200, 300, 400, 500, 2000};
    EXPECT_EQ(root.param16.deserialize(image, ModelPartIndex_All, &root, false), 12u);
    ASSERT_EQ(first16.values.size(), 6u);
    for (unsigned int i = 0; i < 6; ++i)
        EXPECT_EQ(first16.values[i], std::make_pair(i, image[i])); // as received, uncorrected
    EXPECT_TRUE(second16.values.empty());
    for (unsigned int i = 0; i < 6; ++i)
        EXPECT_EQ(value16(i), 0);

    // The pointer stands on the second value, so 200 arrives under index 4, and 2 bytes are
    // reported for the one value.
    EXPECT_EQ(root.param16.deserialize(&image[1], 4, &root, false), 2u);
    EXPECT_EQ(first16.values.back(), std::make_pair(4u, static_cast<unsigned short>(200)));

    // The holder form is not affected by reflect.
    EvtSrv_vst_rack_qx::MemoryHolder holder(16);
    holder.writeU16(33);
    holder.seek(28, 0);
    root.param16.deserialize(holder, 0, &root, false);
    EXPECT_EQ(value16(0), 33);

    // Without updaters the image is dropped but its size still reported.
    root.param16.unsubscribe(nullptr, false);
    first16.values.clear();
    EXPECT_EQ(root.param16.deserialize(image, ModelPartIndex_All, &root, false), 12u);
    EXPECT_TRUE(first16.values.empty());
    EXPECT_EQ(value16(1), 0);
}

TEST_F(ModelParamsTest, UpdateOffWinsOverReflect) {
    root.param16.enableReflect(true);
    root.param16.enableUpdate(false);
    const unsigned short image[6] = {1, 2, 3, 4, 5, 6};
    // With both switches moved the image is neither stored nor handed on, but its 12 bytes still
    // count as taken.
    EXPECT_EQ(root.param16.deserialize(image, ModelPartIndex_All, &root, false), 12u);
    EXPECT_TRUE(first16.values.empty());
}

TEST_F(ModelParamsTest, IndexOutsideTheBlockTakesNothing) {
    const unsigned char value = 1;
    // The last index is 3. For index 4 the byte form reports 0 bytes whether update is on or off,
    // so a caller can tell this from a value dropped by the switch. The holder form answers 15.
    EXPECT_EQ(root.param8.deserialize(&value, 4, &root, true), 0u);
    root.param8.enableUpdate(false);
    EXPECT_EQ(root.param8.deserialize(&value, 4, &root, true), 0u);
    EvtSrv_vst_rack_qx::MemoryHolder holder(8);
    EXPECT_EQ(root.param8.deserialize(holder, 9, &root, true), 15u);
}

TEST_F(ModelParamsTest, TextFormWritesNamesAndReadsThemBack) {
    root.param8.set(2, 0, false); // "key off sound"
    root.param8.set(99, 1, false);
    root.param8.set(40, 2, false);
    std::ostringstream out;
    ASSERT_EQ(root.param8.serialize(out, ModelPartIndex_All), 1u);
    // Mode 2 is written by its name, Volume has no names and stays a number, and Shift 40 becomes
    // 40 - 64 = -24 semitones. Each item ends with a space, but a name may hold spaces too, so
    // reading has to match whole names and cannot just split at blanks.
    EXPECT_EQ(out.str(), "key off sound 99 -24semi 0 ");

    // Other values go in first, so that the check after reading cannot pass on what was still
    // stored.
    root.param8.set(0, 0, false);
    root.param8.set(0, 1, false);
    root.param8.set(64, 2, false);
    std::istringstream in(out.str());
    ASSERT_EQ(root.param8.deserialize(in, ModelPartIndex_All, &root, false), 1u);
    EXPECT_EQ(value8(0), 2);
    EXPECT_EQ(value8(1), 99);
    EXPECT_EQ(value8(2), 40);

    std::istringstream number("5 ");
    root.param8.deserialize(number, 0, &root, false); // a number where a name is expected
    EXPECT_EQ(value8(0), 5);

    // A value whose name is empty (outside the parameter's names) is written as its number.
    const ParamSpecEntry<unsigned char> meq[] = {
        {"Frequency", 62, 61, 0, 0, 61, MEqFrequencyStrings}};
    ParamSpecInterface<unsigned char> meqSpec(meq);
    // A block without a root can still turn single values into text and back, since that needs the
    // spec and no stored value.
    ModelParams<unsigned char> detached(nullptr, "param8", &meqSpec);
    const unsigned char last = 61;
    std::ostringstream item;
    detached.toStringChild(item, &last, 0);
    EXPECT_EQ(item.str(), "61 ");
    unsigned char back = 0;
    std::istringstream itemIn(item.str());
    ASSERT_EQ(detached.fromStringChild(itemIn, &back, 0),
              ModelSrv_vst_rack_qx::ModelResult_Success);
    EXPECT_EQ(back, 61);
}

TEST_F(ModelParamsTest, HolderFormRoundTripsThirtyTwoBitValues) {
    // A number above the signed 32-bit range, so a detour through a signed decimal or a narrower
    // type would show.
    root.param32.set(0xFFFFFFF0u, 0, false);
    EvtSrv_vst_rack_qx::MemoryHolder holder(8);
    ASSERT_EQ(root.param32.serialize(holder, ModelPartIndex_All), 1u);
    root.param32.set(1, 0, false);
    holder.seek(28, 0);
    ASSERT_EQ(root.param32.deserialize(holder, ModelPartIndex_All, &root, false), 1u);
    unsigned int v = 0;
    root.param32.get(v, 0, false);
    EXPECT_EQ(v, 0xFFFFFFF0u);
}

// A rule of the block, subscribed first, as the model's own rules are: a change of index 1 is
// copied, as the block then holds it, into index 2, and a change of index 2 may switch the
// block's incoming values off.
class CopyingRule : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    using ModelUpdater::update;
    void update(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned char& /*value*/,
                unsigned int index) override {
        auto& block = *static_cast<ModelParams<unsigned char>*>(part);
        unsigned char stored = 0;
        // The rule reads the block rather than the value it is given. A 100 stored at index 1 puts
        // 100 / 2 + 30 = 80 into index 2, ahead of a run that has not got there yet; the run must
        // then compare its own 70 with this 80, not with the old 64.
        if (copy && index == 1 && block.get(stored, 1, false) == 1)
            block.set(static_cast<unsigned char>(stored / 2 + 30), 2, false);
        if (stop && index == 2)
            block.enableUpdate(false);
    }
    bool copy = false;
    bool stop = false;
};

// Makes the same writes on two equal trees, once with a set for each index and once with setEach,
// and demands the same result, announcements, update switch and stored values. Whatever setEach
// does to save work must stay invisible, even to an updater that writes into the block during the
// run.
TEST(ModelParamsSetEach, WritesARunAsSettingEachIndexInTurnDoes) {
    struct Case {
        const char* what;
        std::array<unsigned char, 4> start;
        std::array<unsigned char, 4> written;
        bool force;
        unsigned int first;
        // Inclusive. It may lie past the block, where a run from 2 to 9 ends at index 3, or below
        // first, where nothing is written.
        unsigned int last;
        int left = -1; // an index that next leaves alone
        bool update = true;
        bool reflect = false;
        bool copy = false;
        bool stop = false;
    };
    // Written values: mode clamps at 7, volume at 127, shift to 40..88, channel refused unless
    // 0, 15 or 16.
    const Case cases[] = {
        {"forced, every kind of value", {1, 2, 50, 0}, {9, 200, 3, 5}, true, 0, 3},
        {"unforced: equal values are not heard", {1, 2, 50, 15}, {1, 9, 50, 16}, false, 0, 3},
        {"forced: equal values are heard again", {1, 2, 50, 15}, {1, 9, 50, 16}, true, 0, 3},
        {"clamped to the stored value", {7, 127, 88, 0}, {20, 255, 99, 0}, false, 0, 3},
        {"a run inside the block", {0, 0, 64, 0}, {3, 4, 70, 16}, true, 1, 2},
        {"a run past the end", {0, 0, 64, 0}, {3, 4, 70, 16}, true, 2, 9},
        {"last below first", {0, 0, 64, 0}, {3, 4, 70, 16}, true, 3, 1},
        {"an index left alone", {0, 0, 64, 0}, {3, 4, 70, 16}, true, 0, 3, 1},
        {"update off", {0, 0, 64, 0}, {3, 4, 70, 16}, true, 0, 3, -1, false},
        {"reflect on", {0, 0, 64, 0}, {3, 4, 70, 16}, false, 0, 3, -1, true, true},
        {"a rule writes ahead",
         {0, 0, 64, 0},
         {3, 100, 70, 16},
         false,
         0,
         3,
         -1,
         true,
         false,
         true},
        {"a rule writes ahead, forced",
         {0, 0, 64, 0},
         {3, 100, 64, 16},
         true,
         0,
         3,
         -1,
         true,
         false,
         true},
        {"a rule switches update off",
         {0, 0, 64, 0},
         {3, 100, 70, 16},
         true,
         0,
         3,
         -1,
         true,
         false,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each side has a manager of its own, so the two trees share nothing. The updaters are
        // declared after root and are destroyed before it, so they have to be unsubscribed by hand
        // at the end of a case.
        struct Side {
            EvtSrv_vst_rack_qx::EventPortManager manager;
            Root root{&manager};
            CopyingRule rule;
            RecordingUpdater<unsigned char> heard;
            unsigned int result = 0;
        };
        Side single;
        Side run;
        for (Side* side : {&single, &run}) {
            ModelParams<unsigned char>& block = side->root.param8;
            for (unsigned int i = 0; i < 4; ++i)
                block.set(c.start[i], i, true);
            // Subscribing and switching come after the start values, so the recorder holds nothing
            // but the run under test.
            block.subscribe(&side->rule, false, ModelPartIndex_All);
            block.subscribe(&side->heard, false, ModelPartIndex_All);
            block.enableUpdate(c.update);
            block.enableReflect(c.reflect);
            side->rule.copy = c.copy;
            side->rule.stop = c.stop;
        }
        ModelParams<unsigned char>& one = single.root.param8;
        // What a run that writes nothing has to answer, as when last lies below first.
        single.result = ModelSrv_vst_rack_qx::ModelResult_NotSupported;
        // The reference: it stops at the last index of the block, and its result is that of the
        // last index it set. An index left alone does not touch the result.
        for (unsigned int i = c.first; i <= c.last && i < 4; ++i)
            if (static_cast<int>(i) != c.left)
                single.result = one.set(c.written[i], i, c.force);
        run.result = run.root.param8.setEach(c.first, c.last, c.force,
                                             [&](unsigned int i, unsigned char& value) {
                                                 // The callback supplies the value for an index and
                                                 // returns false to leave that index as it is. With
                                                 // left at -1 no index matches, so every value is
                                                 // written.
                                                 value = c.written[i];
                                                 return static_cast<int>(i) != c.left;
                                             });

        EXPECT_EQ(run.result, single.result);
        // Compares index and value pairs in the order heard, so the right values told in another
        // order fail too.
        EXPECT_EQ(run.heard.values, single.heard.values);
        EXPECT_EQ(run.root.param8.isUpdateEnabled(), one.isUpdateEnabled());
        // A case or its rule may have left update off; it is switched on again and both updaters
        // are removed before the final values are read.
        for (Side* side : {&single, &run}) {
            side->root.param8.enableUpdate(true);
            side->root.param8.unsubscribe(nullptr, false);
        }
        for (unsigned int i = 0; i < 4; ++i) {
            unsigned char a = 0;
            unsigned char b = 0;
            one.get(a, i, false);
            run.root.param8.get(b, i, false);
            EXPECT_EQ(b, a) << "index " << i;
        }
    }
}

// Rules read their block while they are told of a change of it (bit fields, dependent
// values): the value must be stored by then, on every way in.
class StoredValueReader : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    using ModelUpdater::update;
    void update(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned char& value,
                unsigned int index) override {
        unsigned char stored = 0;
        // Reads the same index from inside the callback; a block that announced first and stored
        // later would give the old value here.
        static_cast<ModelParams<unsigned char>*>(part)->get(stored, index, false);
        told.emplace_back(value, stored);
    }
    // Pairs of the value announced and the value found in the block at that moment.
    std::vector<std::pair<unsigned char, unsigned char>> told;
};

TEST_F(ModelParamsTest, AChangeIsStoredBeforeItIsAnnounced) {
    StoredValueReader reader;
    root.param8.subscribe(&reader, false, ModelPartIndex_All);
    root.param8.set(20, 1, false);
    const unsigned char image[4] = {3, 30, 70, 16};
    root.param8.deserialize(image, ModelPartIndex_All, &root, false);
    root.param8.setEach(0, 3, true, [](unsigned int i, unsigned char& v) {
        v = static_cast<unsigned char>(i + 40);
        return true;
    });
    // One call comes from set and four from the image, whose values all differ from the stored
    // ones. The forced run adds three: 40 clamped to 7 for Mode, then 41 and 42.
    ASSERT_EQ(reader.told.size(), 1u + 4u + 3u); // the last value, 43, is refused
    for (const auto& [told, stored] : reader.told)
        EXPECT_EQ(stored, told);
    // The reader is a local and is gone before TearDown clears the block, so it must be removed
    // here.
    root.param8.unsubscribe(&reader, false);
}

TEST(ModelParamsSetEach, ABlockOutsideAServedTreeFailsAsSetDoes) {
    Spec8 spec;
    ModelParams<unsigned char> detached(nullptr, "param8", &spec);
    // Without a parent there is no served tree to store into. The run ends at index 3, so its
    // result is compared with a single set of that index, and the code itself is checked as well.
    const unsigned int result = detached.setEach(0, 3, true, [](unsigned int, unsigned char& v) {
        v = 1;
        return true;
    });
    EXPECT_EQ(result, detached.set(1, 3, true));
    EXPECT_EQ(result, ModelSrv_vst_rack_qx::ModelResult_Failure);
}

} // namespace
