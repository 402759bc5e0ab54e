// The whole instrument through the bulk dump: every request of the all-bulk list answered from one
// content store, and every answer received into a second, fresh one up to the store command,
// leave both stores with the same data files, names and favourite flags.
#include "bda/jobs/JobBulkBDA.h"
#include "bda/tests/support/InstrumentWorld.h"

#include "contsrv/clients/Work.h"

#include <gtest/gtest.h>

namespace {

using namespace BDA_vst_rack_qx;
using bda_test::InstrumentWorld;
using ContSrv_vst_rack_qx::_ContType;

// The content a file-dump address names, as the instrument's store numbers it.
struct Named {
    _ContType type;
    unsigned int number;
};
Named contentAt(InstrumentWorld& world, std::uint8_t mid, std::uint8_t low) {
    using namespace ContSrv_vst_rack_qx;
    if (mid >= 0x0A && mid <= 0x0C) {
        return {ContType_Voice, 0x3F0800u + ((mid - 0x0Au) << 8) + low};
    }
    if (mid == 0x28) {
        return {ContType_Voice, 0x3F2800u + low};
    }
    if (mid >= 0x10 && mid <= 0x1F) {
        return {ContType_Voice,
                world.work().getMixingVoiceNumber(ContType_MultiTemplate, low, mid & 0x0Fu)};
    }
    if (mid == 0x50) {
        return {ContType_MultiTemplate, low};
    }
    return {ContType_System, 0};
}

// The voices of the banks whose favourites travel, by first content number and count.
struct FavoriteBank {
    unsigned int first;
    unsigned int voices;
};
constexpr FavoriteBank favoriteBanks[] = {
    {0x3F0000, 128}, {0x3F0100, 128}, {0x3F0200, 128}, {0x3F0300, 128}, {0x3F0400, 128},
    {0x3F0500, 128}, {0x3F0600, 128}, {0x3F0700, 128}, {0x3F0800, 128}, {0x3F0900, 128},
    {0x3F0A00, 128}, {0x000000, 128}, {0x3F2000, 64},  {0x3F2800, 32},  {0x7F0000, 1},
};

TEST(WholeInstrumentBulkTest, TheAllBulkListCarriesOneStoreIntoAnother) {
    InstrumentWorld from;
    InstrumentWorld to;
    from.fillContents(3);

    const std::vector<JobAllBulkBDA::Request>& requests = from.bda->getAllBulkJob()->getRequests();
    ASSERT_EQ(requests.size(), 2609u);
    for (JobAllBulkBDA::Request request : requests) {
        request[2] = 0x20;
        ASSERT_EQ(from.receive({request.begin(), request.end()}), BulkMsgType_BulkRequest)
            << int(request[5]) << " " << int(request[6]) << " " << int(request[7]);
    }
    const std::vector<InstrumentWorld::Message> sent = from.bridge->kept;
    ASSERT_EQ(sent.size(), requests.size());

    // Before: the filled contents are not the fresh store's.
    unsigned int differing = 0;
    for (const JobAllBulkBDA::Request& request : requests) {
        if (request[5] == 0x0C) {
            const Named c = contentAt(from, request[6], request[7]);
            differing += from.content(c.type, c.number) == to.content(c.type, c.number) ? 0 : 1;
        }
    }
    EXPECT_GE(differing, 17u);

    for (const InstrumentWorld::Message& message : sent) {
        ASSERT_EQ(to.receive(message), BulkMsgType_BulkDump)
            << int(message[7]) << " " << int(message[8]) << " " << int(message[9]);
    }
    EXPECT_EQ(to.bda->getCurrentTemporaryModel(), nullptr);

    for (const JobAllBulkBDA::Request& request : requests) {
        if (request[5] != 0x0C) {
            continue;
        }
        const Named c = contentAt(from, request[6], request[7]);
        EXPECT_TRUE(from.content(c.type, c.number) == to.content(c.type, c.number))
            << c.type << " " << std::hex << c.number;
    }
    for (const FavoriteBank& bank : favoriteBanks) {
        for (unsigned int v = 0; v < bank.voices; ++v) {
            const unsigned int number = bank.first + v;
            EXPECT_EQ(from.content(ContSrv_vst_rack_qx::ContType_Voice, number).favorite,
                      to.content(ContSrv_vst_rack_qx::ContType_Voice, number).favorite)
                << std::hex << number;
        }
    }
}

} // namespace
