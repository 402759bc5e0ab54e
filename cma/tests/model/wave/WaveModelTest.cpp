/*
 * Builds wave models of small shapes and checks the tree they form, the names and widths of their
 * values, the clamping of writes and the switches that pass from the model down to the keybanks. A
 * helper owns the event port manager and the model and starts the server in its constructor, so a
 * test begins with a running model. Nodes are reached by walking the children or directly by
 * index, and both ways have to end at the same objects. Values are read back from the blocks, or
 * caught by a subscribed recorder when changes are only to be reported.
 */
#include "cma/model/wave/WaveParameterModel.h"
#include "cma/tests/support/ParamBlockFixture.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CMA_vst_rack_qx;
using cma_test::RecordingUpdater;
using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;
using Names = std::vector<std::string>;
using Keybank = WaveParameterModel::PartNode::ElementNode::KeybankNode;

namespace {

using cma_test::childNames;
using cma_test::elementNames;

// get fills value through a reference; the braces start it at zero, so it is never read
// uninitialised.
template <typename T> T read(ModelParams<T>& block, unsigned int i) {
    T value{};
    block.get(value, i, false);
    return value;
}

// A wave model of the given shape, served in this process.
class WaveModel {
public:
    explicit WaveModel(WaveformModelSpec spec) : model(&manager, spec) {
        model.startAsLocalServer("", false);
    }
    // Must stay declared before model, whose constructor takes its address. Members are built in
    // order of declaration and destroyed in reverse, so the manager also outlives the model.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    WaveParameterModel model;
};

TEST(WaveModelTest, TreeTakesItsShapeFromTheCounts) {
    // Three different counts, so that two swapped levels would show up in the sums and child lists
    // below.
    WaveModel w({2, 3, 4});
    WaveParameterModel& model = w.model;
    EXPECT_EQ(model.getPartSum(), 2u);
    EXPECT_EQ(model.getElementSum(), 3u);
    EXPECT_EQ(model.getKeybankSum(), 4u);
    EXPECT_EQ(childNames(model),
              (Names{"parts", "currentPart", "currentElement", "currentKeybank"}));

    // Child 0 is the container of the parts, not a part, so a part lies two steps below the model.
    // Elements and keybanks have such a container too.
    ModelPart* parts = model.getChildPart(0);
    EXPECT_EQ(childNames(*parts), (Names{"", ""}));
    for (unsigned int p = 0; p < 2; ++p) {
        ModelPart* part = parts->getChildPart(p);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getId(), p);
        EXPECT_EQ(childNames(*part), (Names{"elements"}));
        ModelPart* elements = part->getChildPart(0);
        EXPECT_EQ(childNames(*elements), (Names{"", "", ""}));
        for (unsigned int e = 0; e < 3; ++e) {
            ModelPart* element = elements->getChildPart(e);
            EXPECT_EQ(element, model.element(p, e));
            EXPECT_EQ(childNames(*element), (Names{"common", "keybanks"}));
            // Child 0 of an element is its common block, so the keybanks are child 1.
            ModelPart* keybanks = element->getChildPart(1);
            EXPECT_EQ(childNames(*keybanks), (Names{"", "", "", ""}));
            for (unsigned int k = 0; k < 4; ++k) {
                ModelPart* keybank = keybanks->getChildPart(k);
                EXPECT_EQ(keybank, model.keybank(p, e, k));
                EXPECT_EQ(keybank->getId(), k);
                EXPECT_EQ(childNames(*keybank), (Names{"param8", "param16", "param32"}));
            }
        }
    }
    // An index equal to its count is the first one outside, and the answer is null instead of a
    // node.
    EXPECT_EQ(model.element(2, 0), nullptr);
    EXPECT_EQ(model.element(0, 3), nullptr);
    EXPECT_EQ(model.keybank(1, 2, 4), nullptr);

    // The last keybank of the last element of the last part. Memory sizes are in bytes: six 16-bit
    // values take 12 and nine 32-bit values take 36, whereas getElementSum counts values.
    Keybank& bank = *model.keybank(1, 2, 3);
    EXPECT_EQ(bank.param8.getElementSum(), 19u);
    EXPECT_EQ(bank.param16.getMemorySize(ModelPartIndex_All), 12u);
    EXPECT_EQ(bank.param32.getMemorySize(ModelPartIndex_All), 36u);
    EXPECT_EQ(model.element(1, 2)->common.param16.getElementSum(), 2u);
}

TEST(WaveModelTest, OneKeybankModelNamesEveryParameter) {
    WaveModel w({1, 1, 1});
    ASSERT_NE(w.model.keybank(0, 0, 0), nullptr);
    EXPECT_EQ(w.model.keybank(0, 0, 1), nullptr);
    Keybank& bank = *w.model.keybank(0, 0, 0);
    EXPECT_EQ(elementNames(bank.param32),
              (Names{"SAMPLE RATE", "START SAMPLE POINT", "LOOP START SAMPLE POINT",
                     "LOOP END SAMPLE POINT", "SAMPLE LENGTH", "WAVE START ADDRESS MONO/STEREO L",
                     "WAVE START ADDRESS STEREO R", "WMD ID START ADDRESS MONO/STEREO L",
                     "WMD ID START ADDRESS STEREO R"}));
    const Names names8 = elementNames(bank.param8);
    ASSERT_EQ(names8.size(), 19u);
    // The space at the end belongs to the expected name; trimming it breaks the comparison.
    EXPECT_EQ(names8[9], "TUNE COARSE ");
    EXPECT_EQ(names8[18], "WXC WAVE LOOP");
    EXPECT_EQ(elementNames(bank.param16).back(), "WXC COEF3");
    EXPECT_EQ(elementNames(w.model.element(0, 0)->common.param16),
              (Names{"KEYBANK TOTAL COUNT", "NOTE -> PITCH OFFSET TABLE NUMBER"}));
}

TEST(WaveModelTest, SelectionIsStoredInTheLeavesWidth) {
    WaveModel w({1, 1, 1});
    WaveParameterModel& model = w.model;
    EXPECT_EQ(model.getCurrentPart(), 0u);
    model.setCurrentKeybank(300);
    EXPECT_EQ(model.getCurrentKeybank(), 300u);
    // The keybank selection keeps the low 16 bits, so 300 fits and 0x10105 loses its top bit. Part
    // and element keep only 8: 300 - 256 = 44 and 257 - 256 = 1.
    model.setCurrentKeybank(0x10105);
    EXPECT_EQ(model.getCurrentKeybank(), 0x0105u);
    model.setCurrentPart(300);
    EXPECT_EQ(model.getCurrentPart(), 44u);
    model.setCurrentElement(257);
    EXPECT_EQ(model.getCurrentElement(), 1u);
    model.initialize(); // has no values of its own to reset
    EXPECT_EQ(model.getCurrentPart(), 44u);
}

TEST(WaveModelTest, ValuesAreClampedIntoTheirRows) {
    WaveModel w({1, 1, 1});
    Keybank& bank = *w.model.keybank(0, 0, 0);
    struct Case {
        unsigned int index;
        unsigned char written;
        unsigned char stored;
    };
    // Each entry is row, written, stored. Row 11 holds 1 to 2, so 3 comes down to 2 and 0 goes up
    // to 1, while row 4 takes the full byte.
    const Case cases[] = {{2, 0, 1}, {11, 3, 2}, {11, 0, 1}, {13, 11, 10}, {4, 255, 255}};
    for (const Case& c : cases) {
        bank.param8.set(c.written, c.index, false);
        EXPECT_EQ(read(bank.param8, c.index), c.stored) << elementNames(bank.param8)[c.index];
    }
    ModelParams<unsigned short>& common = w.model.element(0, 0)->common.param16;
    common.set(20000, 1, false);
    // Row 1 ends at 16383, the largest 14-bit number, whereas row 0 takes all 16 bits.
    EXPECT_EQ(read(common, 1), 16383);
    common.set(65535, 0, false);
    EXPECT_EQ(read(common, 0), 65535);
    bank.param32.set(4294967295u, 8, false);
    EXPECT_EQ(read(bank.param32, 8), 4294967295u);
}

TEST(WaveModelTest, SwitchesReachEveryBlockOfEveryKeybank) {
    WaveModel w({2, 2, 2});
    WaveParameterModel& model = w.model;
    auto expectAll = [&](bool update, bool reflect) {
        for (unsigned int p = 0; p < 2; ++p)
            for (unsigned int e = 0; e < 2; ++e) {
                auto& common = model.element(p, e)->common.param16;
                EXPECT_EQ(common.isUpdateEnabled(), update);
                EXPECT_EQ(common.isReflectEnabled(), reflect);
                for (unsigned int k = 0; k < 2; ++k) {
                    Keybank& bank = *model.keybank(p, e, k);
                    EXPECT_EQ(bank.param8.isUpdateEnabled(), update);
                    EXPECT_EQ(bank.param16.isUpdateEnabled(), update);
                    EXPECT_EQ(bank.param32.isUpdateEnabled(), update);
                    EXPECT_EQ(bank.param8.isReflectEnabled(), reflect);
                    EXPECT_EQ(bank.param16.isReflectEnabled(), reflect);
                    EXPECT_EQ(bank.param32.isReflectEnabled(), reflect);
                }
            }
    };
    // A new model starts with update on and reflect off.
    expectAll(true, false);

    Keybank& bank = *model.keybank(1, 1, 1);
    const unsigned short image[6] = {1, 2, 3, 4, 5, 6};
    model.enableUpdate(false);
    expectAll(false, false);
    // With update off the image is still consumed, six values of two bytes making 12, but nothing
    // is stored. The return value therefore does not tell whether the values arrived.
    EXPECT_EQ(bank.param16.deserialize(image, ModelPartIndex_All, &model, false), 12u);
    for (unsigned int i = 0; i < 6; ++i)
        EXPECT_EQ(read(bank.param16, i), 0);

    model.enableUpdate(true);
    model.enableReflect(true);
    expectAll(true, true);
    RecordingUpdater<unsigned short> first;
    bank.param16.subscribe(&first, false, ModelPartIndex_All);
    // With reflect on, the six values go to the subscriber while the stored ones stay as they
    // were, so row 5 still reads 0 although update is on.
    EXPECT_EQ(bank.param16.deserialize(image, ModelPartIndex_All, &model, false), 12u);
    EXPECT_EQ(first.values.size(), 6u);
    EXPECT_EQ(read(bank.param16, 5), 0);
    // The block was given the address of a local object, so the subscription has to end before
    // first goes out of scope.
    bank.param16.unsubscribe(&first, false);

    model.enableReflect(false);
    expectAll(true, false);
    // The same image is stored once reflect is off and update on, so row 5 now holds the image's
    // last value.
    bank.param16.deserialize(image, ModelPartIndex_All, &model, false);
    EXPECT_EQ(read(bank.param16, 5), 6);
}

} // namespace
