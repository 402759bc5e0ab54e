/*
 * Checks how views with a named address are bound to a part, a block and an element. A test makes
 * a view, passes it or the root of a widget tree to one of the MAPI_assignServer calls, and reads
 * back the element, channel and parameter it ended up with. Values set in the editor afterwards
 * show through the view's recorded calls whether its observer follows the right address. Part
 * numbers count from zero and become the channel, and -1 stands for an index that is not given.
 */
#include "console/tests/support/ConsoleFixture.h"

#include "memapi/tests/support/TestView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using console_test::ConsoleFixture;

class BindingTest : public ConsoleFixture {
protected:
    // A view with a named address; a parent owns it, else the test does.
    TestView& view(const char* name, QWidget* parent = nullptr) {
        auto* made = new TestView(nullptr, -1, -1, -1);
        // Exactly one owner deletes each view: its parent widget, or the vector when it has none.
        if (parent)
            made->setParent(parent);
        else
            views.emplace_back(made);
        TestView& v = *made;
        v.setNamedAddress(QString::fromLatin1(name));
        // Has to come after setParent, which hides a widget. Starting out shown also means that a
        // hidden view was hidden by the binding.
        v.show();
        return v;
    }
    // The struct takes the channel before the parameter, whereas TestView's constructor takes the
    // parameter before the channel.
    static IMemAPI::TSingleBaseAddress bound(const TestView& v) {
        return {v.element(), v.channel(), v.param()};
    }

    QWidget root;
    std::vector<std::unique_ptr<TestView>> views;
};

TEST_F(BindingTest, PlaceholdersResolveToPartBlockAndElement) {
    struct Case {
        const char* name;
        int part, index;
        IMemAPI::TSingleBaseAddress expected; // element, channel, param
    };
    // With FE the part becomes the channel, so part 7 gives channel 7. With FC the index also
    // picks the element: index 3 on the voice elements, which start at 63, gives 66 on channel 2.
    // With FD the index picks the element but the part is ignored, so part 9 still gives channel
    // 0. Of several pieces separated by semicolons, the first that serves the part is bound.
    for (const Case& c : {
             Case{"FEkMultiPartParam8/kVolume", 7, -1, {47, 7, 12}},
             Case{"FCkVoiceElementParam8/kReverbSendLevel", 2, 3, {66, 2, 19}},
             Case{"FCkVoiceElementParam16/kWaveNumber", 15, 72, {208, 15, 1}},
             Case{"FDkSystemQuickSetupParam8/kMidiSync", 9, 2, {10, 0, 2}},
             Case{"FEkMultiAudioInputPartParam8/kPan", 1, -1, {48, 1, 3}},
             // A sub-index after FE names that element of the current part, whatever the
             // index given.
             Case{"FE03kVoiceElementParam8/kReverbSendLevel", 2, -1, {66, 2, 19}},
             Case{"fe00kVoiceElementParam8/kReverbSendLevel", 4, 5, {63, 4, 19}},
             Case{"FEkMultiPartParam8/kPan;01FE02kVoiceElementParam8/kReverbSendLevel",
                  5,
                  -1,
                  {47, 5, 13}},
             // An explicit channel stays whatever the part.
             Case{"05kMultiPartParam8/kPan", 9, -1, {47, 5, 13}},
         }) {
        SCOPED_TRACE(c.name);
        TestView& v = view(c.name);
        EXPECT_EQ(api->MAPI_assignServer(&v, c.part, c.index, -1), S_OK);
        EXPECT_TRUE(v.connected);
        EXPECT_FALSE(v.isHidden());
        const IMemAPI::TSingleBaseAddress got = bound(v);
        EXPECT_EQ(got.element, c.expected.element);
        EXPECT_EQ(got.channel, c.expected.channel);
        EXPECT_EQ(got.param, c.expected.param);
    }
}

TEST_F(BindingTest, ASubIndexReachesEveryPieceAndOneOutOfRangeRefusesTheAddress) {
    IMemAPI::TCompleteAddress parsed{};
    // The empty piece between the two semicolons adds no entry, hence a count of 2.
    const QString two =
        QStringLiteral("FE07kVoiceElementParam8/kPan;;01FE01kVoiceElementParam8/kPan");
    ASSERT_EQ(api->MAPI_parse(parsed, &two), S_OK);
    ASSERT_EQ(parsed.count, 2);
    EXPECT_EQ(parsed.entries[0].element, 63 + 7);
    EXPECT_EQ(parsed.entries[1].element, 63 + 1);
    EXPECT_EQ(parsed.entries[1].channel, -2); // still the current part
    delete[] parsed.entries;

    // The voice elements end at sub-index 07, so 08 is the first one refused. One bad piece
    // refuses the whole address, even when the piece before it is valid.
    for (const char* refused :
         {"FE08kVoiceElementParam8/kPan", "FEFFkVoiceElementParam8/kPan",
          "FEkMultiPartParam8/kPan;01FE10kVoiceElementParam8/kPan", "FE03kNoSuchBlock/kPan"}) {
        SCOPED_TRACE(refused);
        const QString text = QString::fromLatin1(refused);
        EXPECT_EQ(api->MAPI_parse(parsed, &text), E_FAIL);
        // The struct still carries the count and pointer of the successful parse above, so a
        // refusal has to reset both rather than leave them as they were.
        EXPECT_EQ(parsed.count, 0);
        EXPECT_EQ(parsed.entries, nullptr);
    }
}

TEST_F(BindingTest, ATreeIsBoundChildrenFirstAndRefreshed) {
    TestView& volume = view("FEkMultiPartParam8/kVolume", &root);
    TestView& element = view("FCkVoiceElementParam8/kPan", &volume);
    // Set before the binding, so the 33 expected below can reach the view only through the refresh
    // that binding performs.
    setEditorValue(47, 12, 33, 4);
    EXPECT_EQ(api->MAPI_assignServerPartElement(&root, 4, 5), S_OK);
    EXPECT_EQ(bound(volume).channel, 4);
    // Element 5 of the part: 63 + 5. The view lies two levels below the root, so the whole tree is
    // walked.
    EXPECT_EQ(bound(element).element, 68);
    EXPECT_EQ(bound(element).channel, 4);
    ASSERT_FALSE(volume.calls.empty());
    EXPECT_EQ(volume.calls.back().value, 33);
    EXPECT_EQ(volume.silentCount, 0);

    // With every index -1 each view keeps its part and element.
    EXPECT_EQ(api->MAPI_assignServer(&root, -1, -1, -1), S_OK);
    EXPECT_EQ(bound(volume).channel, 4);
    EXPECT_EQ(bound(element).element, 68);
    // Another part and element move every view and its observer.
    EXPECT_EQ(api->MAPI_assignServerPartElement(&root, 6, 1), S_OK);
    EXPECT_EQ(bound(element).element, 64);
    EXPECT_EQ(bound(element).channel, 6);
    // The old part is tried first: a view still observing part 4 would record the 34.
    volume.calls.clear();
    setEditorValue(47, 12, 34, 4);
    EXPECT_TRUE(volume.calls.empty());
    setEditorValue(47, 12, 35, 6);
    ASSERT_FALSE(volume.calls.empty());
    EXPECT_EQ(volume.calls.back().value, 35);
}

TEST_F(BindingTest, AViewNeverBoundGoesToPartZeroAndABlockAlwaysBindsPartZero) {
    TestView& fresh = view("FEkMultiPartParam8/kPan");
    EXPECT_EQ(api->MAPI_assignServer(&fresh, -1, -1, -1), S_OK);
    // Here -1 has no earlier part to keep, unlike in the tree above, so the channel falls back to
    // 0.
    EXPECT_EQ(bound(fresh).channel, 0);

    TestView& block = view("FEkMultiPartParam8/kVolume");
    EXPECT_EQ(api->MAPI_assignServerBlock(&block, 3), S_OK);
    // The 3 is a block number and must not turn up as the channel.
    EXPECT_EQ(bound(block).channel, 0);
}

TEST_F(BindingTest, APartOutsideEveryWindowHidesTheView) {
    TestView& v = view("FEkMultiPartParam8/kVolume");
    // Parts 0 to 15 fit the sixteen channels of this address, so 16 is the first one outside.
    api->MAPI_assignServerPart(&v, 16);
    EXPECT_FALSE(v.connected);
    EXPECT_TRUE(v.isHidden());

    // A later window (channels 16 to 17 of the audio inputs) serves parts beyond the sixteen.
    TestView& both = view("FEkMultiPartParam8/kVolume;02FEkMultiAudioInputPartParam8/kVolume");
    api->MAPI_assignServerPart(&both, 17);
    EXPECT_TRUE(both.connected);
    EXPECT_EQ(bound(both).element, 48);
    // The channel counts from the start of the window: part 17 less 16 gives 1.
    EXPECT_EQ(bound(both).channel, 1);
}

TEST_F(BindingTest, ANegativePartFailsForOneProxy) {
    TestView& v = view("FEkMultiPartParam8/kVolume");
    api->MAPI_assignServerPart(&v, 2);
    // The failed call must leave the earlier binding alone: the view stays connected to part 2.
    EXPECT_EQ(api->MAPI_assignServerAddress(&v, -1, -1, -2), E_FAIL);
    EXPECT_TRUE(v.connected);
    EXPECT_EQ(bound(v).channel, 2);
}

TEST_F(BindingTest, AViewBoundByNumberCoversEveryChannelOfItsElement) {
    // Element 47, parameter 13, channel 5, with no name. It is added to the vector directly
    // because view() makes only named views.
    views.push_back(std::make_unique<TestView>(nullptr, 47, 13, 5));
    TestView& v = *views.back();
    EXPECT_EQ(api->MAPI_assignServerPart(&v, 9), S_OK);
    EXPECT_TRUE(v.connected);
    ASSERT_EQ(v.parsedAddress.count, 1);
    EXPECT_EQ(v.parsedAddress.entries[0].count, 16);
    // Asking for part 9 succeeds but does not move the view: an address given by number has no
    // placeholder for the part to fill, so channel 5 stays, although the entry spans all 16
    // channels.
    EXPECT_EQ(bound(v).channel, 5);
}

} // namespace
