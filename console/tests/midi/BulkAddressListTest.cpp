// The bulk assistant's address lists, weights and progress.
#include "console/assistant/CJ5VBulkAssistant.h"
#include "console/tests/support/WireFixture.h"

#include <QSignalSpy>

#include <algorithm>

using namespace console_test;
using J5VEditorMidi_vst_rack_qx::Address;
using J5VEditorMidi_vst_rack_qx::AddressHasBulktype;

namespace {

class BulkAddressListTest : public WireFixture {
protected:
    CJ5VBulkAssistant& bulk() { return *assistant().bulkAssistant(); }
    std::vector<AddressHasBulktype> entries() {
        return {bulk().addressList().begin(), bulk().addressList().end()};
    }
};

const AddressHasBulktype kStore{0x11, 0x00, 0x00, Bulk::NoType};

} // namespace

TEST_F(BulkAddressListTest, TheCurrentMultiIsItsCommonPartHeadersMixingVoicesAndAStore) {
    ASSERT_TRUE(bulk().makeAddressList(Bulk::CurrentMulti));
    const auto list = entries();
    ASSERT_EQ(list.size(), 34u);
    EXPECT_EQ(list[0], AddressHasBulktype(0x0E, 0x5F, 0x00, Bulk::CurrentMulti));
    EXPECT_EQ(list[1], AddressHasBulktype(0x0E, 0x30, 0x00, Bulk::CurrentMulti));
    EXPECT_EQ(list[16], AddressHasBulktype(0x0E, 0x30, 0x0F, Bulk::CurrentMulti));
    EXPECT_EQ(list[17], AddressHasBulktype(0x0C, 0x31, 0x00, Bulk::CurrentMulti));
    EXPECT_EQ(list[33], kStore);
    // Part headers weigh 1, everything else 10.
    EXPECT_EQ(bulk().getTotalWeight(), 196);
    EXPECT_EQ(bulk().getPercent(), 0);
}

TEST_F(BulkAddressListTest, ListsByKind) {
    struct Case {
        Bulk::BulkType type;
        std::size_t entries;
        bool store;
    };
    const Case cases[] = {{Bulk::QuickSetups, 3, false},     {Bulk::System, 4, true},
                          {Bulk::MicroTunings, 17, true},    {Bulk::CurrentVoice, 2, true},
                          {Bulk::NormalUser1, 130, true},    {Bulk::DrumUser, 34, true},
                          {Bulk::PresetFavorites, 12, true}, {Bulk::AllFavorites, 15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        bulk().clearAddressList();
        ASSERT_TRUE(bulk().makeAddressList(c.type));
        const auto list = entries();
        EXPECT_EQ(list.size(), c.entries);
        EXPECT_EQ(list.back() == kStore, c.store);
    }
    bulk().clearAddressList();
    for (Bulk::BulkType refused : {Bulk::MixingVoice, Bulk::CurrentMode, Bulk::NoType})
        EXPECT_FALSE(bulk().makeAddressList(refused));
    EXPECT_TRUE(entries().empty());
}

TEST_F(BulkAddressListTest, VoicesOfABankShareOneStoreAtTheEnd) {
    ASSERT_TRUE(bulk().makeAddressList(VoiceBank::kUS1, 5));
    ASSERT_TRUE(bulk().makeAddressList(VoiceBank::kUS1, 5));
    EXPECT_EQ(entries(), (std::vector<AddressHasBulktype>{{0x0C, 0x0A, 0x05, Bulk::NormalUser1},
                                                          {0x0C, 0x0A, 0x05, Bulk::NormalUser1},
                                                          kStore}));
    EXPECT_FALSE(bulk().makeAddressList(VoiceBank::kGM, 1));
}

TEST_F(BulkAddressListTest, ThePartHeadersGoOutTogetherAndARunThatFailedIsAskedForAfterTheOthers) {
    using Next = CBulkRequestStep::Next;
    // The test tells the answers; the instrument's own would race with them.
    instrument.setUnanswered([](std::uint32_t) { return true; });
    ASSERT_TRUE(bulk().makeAddressList(Bulk::CurrentMulti));
    ASSERT_TRUE(bulk().requestNextBulk());
    // The common run is out: it counts as done once its footer closed it whole.
    EXPECT_EQ(bulk().getRemainingWeight(), 196);
    EXPECT_EQ(bulk().getPercent(), 0);
    api->MAPI_lock(true);
    EXPECT_EQ(bulk().requestAnswered({0x0F, 0x30, 0x00}, true), Next::Nothing);
    EXPECT_EQ(bulk().requestAnswered({0x0F, 0x5F, 0x00}, true), Next::Advance);
    api->MAPI_lock(false);
    EXPECT_EQ(bulk().getRemainingWeight(), 186);
    EXPECT_EQ(bulk().getPercent(), 5);
    // The sixteen part headers go out back to back; the mixing voices wait.
    ASSERT_TRUE(bulk().requestNextBulk());
    EXPECT_EQ(entries().size(), 17u);
    ASSERT_TRUE(instrument.waitForMessages(17));
    EXPECT_TRUE(bulk().isReceiving());
    // Each run is counted as it ends; part 3's ends incomplete, and once every run has ended it
    // alone is asked for again.
    api->MAPI_lock(true);
    for (unsigned char part = 0; part < 16; ++part)
        EXPECT_EQ(bulk().requestAnswered({0x0F, 0x30, part}, part != 3),
                  part < 15 ? Next::Counted : Next::AskAgain)
            << int(part);
    api->MAPI_lock(false);
    EXPECT_EQ(bulk().getRemainingWeight(), 171);
    // Part 3's request goes out once more, followed, as every run's request is, by an identity
    // request whose reply tells a run that never ended.
    const Bytes partThree{0xF0, 0x43, 0x20, 0x7F, 0x03, 0x0E, 0x30, 0x03, 0xF7};
    const Bytes identityRequest{0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7};
    const auto requestsOfPartThree = [&] {
        const std::vector<Bytes> all = instrument.messages();
        return std::count(all.begin(), all.end(), partThree);
    };
    ASSERT_EQ(requestsOfPartThree(), 1);
    ASSERT_TRUE(bulk().requestNextBulk());
    while (requestsOfPartThree() < 2 &&
           instrument.waitForMessages(instrument.messages().size() + 1)) {
    }
    std::vector<Bytes> sent = instrument.messages();
    const auto again =
        std::find(std::find(sent.begin(), sent.end(), partThree) + 1, sent.end(), partThree);
    ASSERT_NE(again, sent.end());
    const auto at = static_cast<std::size_t>(again - sent.begin());
    // Nothing but the follow-up comes after it.
    ASSERT_TRUE(instrument.waitForMessages(at + 2));
    sent = instrument.messages();
    EXPECT_EQ(sent.size(), at + 2);
    EXPECT_EQ(sent.back(), identityRequest);
    api->MAPI_lock(true);
    EXPECT_EQ(bulk().requestAnswered({0x0F, 0x30, 0x03}, true), Next::Advance);
    api->MAPI_lock(false);
    EXPECT_EQ(bulk().getRemainingWeight(), 170);

    // A list that holds only the store: nothing is asked for and the list is emptied.
    bulk().clearAddressList();
    ASSERT_TRUE(bulk().makeAddressList(VoiceBank::kUS2, 3));
    ASSERT_TRUE(bulk().requestNextBulk());
    EXPECT_FALSE(bulk().requestNextBulk());
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(bulk().currentBulkType(), Bulk::NoType);
    EXPECT_EQ(bulk().getPercent(), 100);
}

TEST_F(BulkAddressListTest, MixingVoicesChangeTheKindWithoutTellingTheViews) {
    QSignalSpy kinds(&qself(), &J5VQObject::bulkTypeChange);
    ASSERT_TRUE(bulk().makeAddressList(VoiceBank::kMV, 2));
    ASSERT_TRUE(bulk().requestNextBulk());
    EXPECT_EQ(bulk().currentBulkType(), Bulk::MixingVoice);
    ASSERT_TRUE(bulk().makeAddressList(VoiceBank::kUS3, 1));
    ASSERT_TRUE(bulk().requestNextBulk());
    ASSERT_TRUE(runEventsUntil([&] { return kinds.count() == 1; }));
    EXPECT_EQ(kinds.at(0).at(0).value<Bulk::BulkType>(), Bulk::NormalUser3);
    // The edit buffer of multi mode is the current multi.
    EXPECT_EQ(api->bulkTypeChecker(Bulk::CurrentMode), Bulk::CurrentMulti);
}
