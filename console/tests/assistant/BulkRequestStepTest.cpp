// The requests of a transfer from the instrument that are out: what ends each answer, how often
// it is asked for, and the error the transfer gives up with; requests that went out together
// are settled together, the failed ones asked for again after the others, and a run the next
// run's header shows broken is asked for again at once, and so is whatever has not ended once the
// instrument answered a question asked after the requests.
#include "console/assistant/CBulkRequestStep.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using J5VEditorMidi_vst_rack_qx::Address;
using J5VEditorMidi_vst_rack_qx::AddressHasBulktype;
using Next = CBulkRequestStep::Next;

constexpr Address kPartHeader{0x0E, 0x30, 0x03};
constexpr Address kPartFooter{0x0F, 0x30, 0x03};
constexpr Address kMixingVoice{0x0C, 0x31, 0x03};

// What happens to the requests, in turn.
struct Event {
    // Replied: the instrument answered a question asked after the requests.
    enum Kind { Whole, Incomplete, TimeOut, AskedAgain, Header, Replied } kind;
    Address at{};
};

// What the step says to each event (Nothing where it is asked again).
std::vector<Next> play(CBulkRequestStep& step, const std::vector<Event>& events) {
    std::vector<Next> next;
    for (const Event& e : events) {
        switch (e.kind) {
        case Event::Whole:
        case Event::Incomplete:
            next.push_back(step.answered(e.at, e.kind == Event::Whole));
            break;
        case Event::TimeOut:
            next.push_back(step.timedOut());
            break;
        case Event::AskedAgain:
            step.reopen();
            next.push_back(Next::Nothing);
            break;
        case Event::Header:
            next.push_back(step.runStarted(e.at));
            break;
        case Event::Replied:
            next.push_back(step.allAnswered());
            break;
        }
    }
    return next;
}

TEST(BulkRequestStepTest, AFailedAnswerIsAskedForOnceMoreThenTheTransferGivesUp) {
    struct Case {
        const char* what;
        Address asked;
        std::vector<Event> events;
        std::vector<Next> next;
        Bulk::Error error;
    };
    const Case cases[] = {
        {"a run that ends whole",
         kPartHeader,
         {{Event::Whole, kPartFooter}},
         {Next::Advance},
         Bulk::NoError},
        {"a block that is its own end",
         kMixingVoice,
         {{Event::Whole, kMixingVoice}},
         {Next::Advance},
         Bulk::NoError},
        {"another run's footer, then its own",
         kPartHeader,
         {{Event::Whole, {0x0F, 0x30, 0x04}}, {Event::Whole, kPartFooter}},
         {Next::Nothing, Next::Advance},
         Bulk::NoError},
        {"incomplete once, then whole",
         kPartHeader,
         {{Event::Incomplete, kPartFooter}, {Event::AskedAgain}, {Event::Whole, kPartFooter}},
         {Next::AskAgain, Next::Nothing, Next::Advance},
         Bulk::SyncError},
        {"incomplete twice",
         kPartHeader,
         {{Event::Incomplete, kPartFooter},
          {Event::AskedAgain},
          {Event::Incomplete, kPartFooter},
          {Event::Whole, kPartFooter}},
         {Next::AskAgain, Next::Nothing, Next::GiveUp, Next::Nothing},
         Bulk::SyncError},
        {"unanswered twice",
         kMixingVoice,
         {{Event::TimeOut}, {Event::AskedAgain}, {Event::TimeOut}, {Event::TimeOut}},
         {Next::AskAgain, Next::Nothing, Next::GiveUp, Next::Nothing},
         Bulk::TimeOut},
        {"incomplete, then unanswered",
         kPartHeader,
         {{Event::Incomplete, kPartFooter}, {Event::AskedAgain}, {Event::TimeOut}},
         {Next::AskAgain, Next::Nothing, Next::GiveUp},
         Bulk::TimeOut},
        {"an end before it was asked for again counts for nothing",
         kPartHeader,
         {{Event::TimeOut},
          {Event::Whole, kPartFooter},
          {Event::AskedAgain},
          {Event::Whole, kPartFooter}},
         {Next::AskAgain, Next::Nothing, Next::Nothing, Next::Advance},
         Bulk::TimeOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBulkRequestStep step;
        step.open(AddressHasBulktype(c.asked, Bulk::CurrentMulti));
        const std::vector<Next> next = play(step, c.events);
        EXPECT_EQ(next, c.next);
        if (c.error != Bulk::NoError)
            EXPECT_EQ(step.error(), c.error);
        // Given up, or advanced: nothing is out any more.
        EXPECT_FALSE(step.isOpen());
    }
}

Address footerOf(unsigned char part) {
    return {0x0F, 0x30, part};
}

TEST(BulkRequestStepTest, RequestsOutTogetherSettleWhenTheLastEndsAndOnlyTheFailedAreAskedAgain) {
    struct Case {
        const char* what;
        std::vector<Event> events;
        std::vector<Next> next;
        Bulk::Error error;
        std::vector<bool> arrived;
    };
    const Case cases[] = {
        {"every run whole, in order",
         {{Event::Whole, footerOf(0)}, {Event::Whole, footerOf(1)}, {Event::Whole, footerOf(2)}},
         {Next::Counted, Next::Counted, Next::Advance},
         Bulk::NoError,
         {}},
        {"the middle run incomplete, then whole",
         {{Event::Whole, footerOf(0)},
          {Event::Incomplete, footerOf(1)},
          {Event::Whole, footerOf(2)},
          {Event::AskedAgain},
          {Event::Whole, footerOf(0)},
          {Event::Whole, footerOf(1)}},
         {Next::Counted, Next::Counted, Next::AskAgain, Next::Nothing, Next::Nothing,
          Next::Advance},
         Bulk::SyncError,
         {}},
        {"a footer lost twice",
         {{Event::Whole, footerOf(0)},
          {Event::Whole, footerOf(2)},
          {Event::TimeOut},
          {Event::AskedAgain},
          {Event::TimeOut}},
         {Next::Counted, Next::Counted, Next::AskAgain, Next::Nothing, Next::GiveUp},
         Bulk::TimeOut,
         {}},
        {"two runs failed: both asked again, the first one's failure given up with",
         {{Event::Incomplete, footerOf(0)},
          {Event::Whole, footerOf(1)},
          {Event::Incomplete, footerOf(2)},
          {Event::AskedAgain},
          {Event::Whole, footerOf(2)}},
         {Next::Counted, Next::Counted, Next::AskAgain, Next::Nothing, Next::Counted},
         Bulk::SyncError,
         {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBulkRequestStep step;
        step.open(AddressHasBulktype({0x0E, 0x30, 0x00}, Bulk::CurrentMulti));
        for (unsigned char part = 1; part < 3; ++part)
            ASSERT_TRUE(step.add(AddressHasBulktype({0x0E, 0x30, part}, Bulk::CurrentMulti)));
        const std::vector<Next> next = play(step, c.events);
        EXPECT_EQ(next, c.next);
        if (c.error != Bulk::NoError)
            EXPECT_EQ(step.error(), c.error);
        for (std::size_t i = 0; i < c.arrived.size(); ++i)
            EXPECT_EQ(step.arrived(static_cast<int>(i)), c.arrived[i]) << "request " << i;
    }
}

Address headerOf(unsigned char part) {
    return {0x0E, 0x30, part};
}

TEST(BulkRequestStepTest, ARunWhoseNextHeaderComesBeforeItsFooterIsAskedForAgainAtOnce) {
    struct Case {
        const char* what;
        std::vector<Event> events;
        std::vector<Next> next;
        Bulk::Error error;
        // The run asked for again at once, where one is.
        int askedNow;
    };
    const Case cases[] = {
        {"every footer in place: no run is broken",
         {{Event::Header, headerOf(0)},
          {Event::Whole, footerOf(0)},
          {Event::Header, headerOf(1)},
          {Event::Whole, footerOf(1)},
          {Event::Header, headerOf(2)},
          {Event::Whole, footerOf(2)}},
         {Next::Nothing, Next::Counted, Next::Nothing, Next::Counted, Next::Nothing, Next::Advance},
         Bulk::NoError,
         -1},
        {"the middle footer lost once: asked again at the next header, then whole",
         {{Event::Header, headerOf(0)},
          {Event::Whole, footerOf(0)},
          {Event::Header, headerOf(1)},
          {Event::Header, headerOf(2)},
          {Event::Whole, footerOf(2)},
          {Event::Header, headerOf(1)},
          {Event::Whole, footerOf(1)}},
         {Next::Nothing, Next::Counted, Next::Nothing, Next::AskNow, Next::Counted, Next::Nothing,
          Next::Advance},
         Bulk::NoError,
         1},
        {"lost again with no run after it: the watchdog ends it",
         {{Event::Header, headerOf(0)},
          {Event::Header, headerOf(1)},
          {Event::Whole, footerOf(1)},
          {Event::Header, headerOf(2)},
          {Event::Whole, footerOf(2)},
          {Event::Header, headerOf(0)},
          {Event::TimeOut}},
         {Next::Nothing, Next::AskNow, Next::Counted, Next::Nothing, Next::Counted, Next::Nothing,
          Next::GiveUp},
         Bulk::TimeOut,
         0},
        {"broken on its last attempt: given up once the others ended",
         {{Event::Incomplete, footerOf(0)},
          {Event::Incomplete, footerOf(1)},
          {Event::Whole, footerOf(2)},
          {Event::AskedAgain},
          {Event::Header, headerOf(0)},
          {Event::Header, headerOf(1)},
          {Event::Whole, footerOf(1)}},
         {Next::Counted, Next::Counted, Next::AskAgain, Next::Nothing, Next::Nothing, Next::Counted,
          Next::GiveUp},
         Bulk::SyncError,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBulkRequestStep step;
        step.open(AddressHasBulktype(headerOf(0), Bulk::CurrentMulti));
        for (unsigned char part = 1; part < 3; ++part)
            ASSERT_TRUE(step.add(AddressHasBulktype(headerOf(part), Bulk::CurrentMulti)));
        std::vector<Next> next;
        for (const Event& e : c.events) {
            next.push_back(play(step, {e}).front());
            if (next.back() == Next::AskNow) {
                EXPECT_EQ(step.askNow().getAddress(),
                          headerOf(static_cast<unsigned char>(c.askedNow)));
            }
        }
        EXPECT_EQ(next, c.next);
        if (c.error != Bulk::NoError) {
            EXPECT_EQ(step.error(), c.error);
        }
        EXPECT_FALSE(step.isOpen());
    }
}

TEST(BulkRequestStepTest, WhatHasNotEndedWhenTheQuestionAfterTheRequestsIsAnsweredHasFailed) {
    struct Case {
        const char* what;
        std::vector<Event> events;
        std::vector<Next> next;
        Bulk::Error error;
    };
    const Case cases[] = {
        {"every run ended before the reply: it changes nothing",
         {{Event::Header, headerOf(0)},
          {Event::Whole, footerOf(0)},
          {Event::Header, headerOf(1)},
          {Event::Whole, footerOf(1)},
          {Event::Replied}},
         {Next::Nothing, Next::Counted, Next::Nothing, Next::Advance, Next::Nothing},
         Bulk::NoError},
        {"the last run's footer lost once: asked again at the reply, then whole",
         {{Event::Header, headerOf(0)},
          {Event::Whole, footerOf(0)},
          {Event::Header, headerOf(1)},
          {Event::Replied},
          {Event::AskedAgain},
          {Event::Header, headerOf(1)},
          {Event::Whole, footerOf(1)}},
         {Next::Nothing, Next::Counted, Next::Nothing, Next::AskAgain, Next::Nothing, Next::Nothing,
          Next::Advance},
         Bulk::SyncError},
        {"the last run's footer lost twice: the run ended broken",
         {{Event::Header, headerOf(0)},
          {Event::Whole, footerOf(0)},
          {Event::Header, headerOf(1)},
          {Event::Replied},
          {Event::AskedAgain},
          {Event::Header, headerOf(1)},
          {Event::Replied}},
         {Next::Nothing, Next::Counted, Next::Nothing, Next::AskAgain, Next::Nothing, Next::Nothing,
          Next::GiveUp},
         Bulk::SyncError},
        {"a request whose run never began, twice: unanswered",
         {{Event::Header, headerOf(0)},
          {Event::Whole, footerOf(0)},
          {Event::Replied},
          {Event::AskedAgain},
          {Event::Replied}},
         {Next::Nothing, Next::Counted, Next::AskAgain, Next::Nothing, Next::GiveUp},
         Bulk::TimeOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBulkRequestStep step;
        step.open(AddressHasBulktype(headerOf(0), Bulk::CurrentMulti));
        ASSERT_TRUE(step.add(AddressHasBulktype(headerOf(1), Bulk::CurrentMulti)));
        EXPECT_EQ(play(step, c.events), c.next);
        if (c.error != Bulk::NoError) {
            EXPECT_EQ(step.error(), c.error);
        }
        EXPECT_FALSE(step.isOpen());
    }
}

TEST(BulkRequestStepTest, HoldsAtMostSixteenRequests) {
    CBulkRequestStep step;
    EXPECT_FALSE(step.add(AddressHasBulktype({0x0E, 0x30, 0x00}, Bulk::CurrentMulti)));
    step.open(AddressHasBulktype({0x0E, 0x30, 0x00}, Bulk::CurrentMulti));
    for (unsigned char part = 1; part < CBulkRequestStep::kMostOut; ++part)
        EXPECT_TRUE(step.add(AddressHasBulktype({0x0E, 0x30, part}, Bulk::CurrentMulti)));
    EXPECT_FALSE(step.add(AddressHasBulktype({0x0C, 0x31, 0x00}, Bulk::CurrentMulti)));
    EXPECT_EQ(step.size(), CBulkRequestStep::kMostOut);
}

} // namespace
