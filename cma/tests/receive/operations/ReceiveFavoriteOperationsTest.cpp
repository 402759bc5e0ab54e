// Favourite marks of the instrument written into the content service's records of the voices,
// through a content server and the work client the assistant is given.
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/receive/SysExHigh.h"
#include "cma/receive/SystemExclusiveHolder.h"
#include "cma/receive/operations/ReceiveFvrtOperateNormalVoicePre1.h"
#include "cma/send/addresses/FavoriteTargetTable.h"
#include "cma/tests/support/TransmissionFixture.h"

#include "cma/receive/ReceiveResult.h"
#include "contsrv/tests/support/WorkFixture.h"

#include <utility>

namespace cma_test {
namespace {

using CMA_vst_rack_qx::MultiParameterModel;
using ContSrv_vst_rack_qx::_ContentInfo;
using ContSrv_vst_rack_qx::ContType_Voice;

// Packs the two bank select bytes of a table row and the program into one voice number: bytes 0x3F
// and 0x00 with program 1 give 0x3F0001. The program is or-ed in without a mask, so it has to stay
// below 0x100 or it would run into the second bank byte.
constexpr unsigned int voiceNumber(unsigned int row, unsigned int program) {
    return (static_cast<unsigned int>(MultiParameterModel::voiceBankSelTable[row][0]) << 16) |
           (static_cast<unsigned int>(MultiParameterModel::voiceBankSelTable[row][1]) << 8) |
           program;
}

class ReceiveFavoriteOperationsTest : public ContSrvTest::WorkTest {
protected:
    // The base set-up has to come first, because the assistant is built on its manager and handed
    // its work client. The holder follows, since it takes the state tool from the assistant.
    void SetUp() override {
        WorkTest::SetUp();
        assistant = std::make_unique<TestAssistant>(&manager);
        assistant->setWork(work.get());
        holder = std::make_unique<SystemExclusiveHolder>(assistant->getGeneralStateTool());
        auto* favorites = new SysExHigh;
        place(favorites, std::make_integer_sequence<std::uint32_t, 15>{});
        holder->add(0x71, favorites);
    }
    // Runs the set-up backwards: the holder was built on the assistant's state tool and the
    // assistant points at the work client, so each goes before what it refers to.
    void TearDown() override {
        holder.reset();
        assistant.reset();
        WorkTest::TearDown();
    }

    // The row is a template argument of the handler, so a run-time loop could not create them. The
    // fold expands to one add per row, each handler filed under the table entry of its own row.
    template <std::uint32_t... Rows>
    static void place(SysExHighBase* high, std::integer_sequence<std::uint32_t, Rows...>) {
        (high->add(kFavoriteTargetTable[Rows], new ReceiveFvrtOperateBank<Rows>), ...);
    }

    // Takes the bytes by value and drops spare capacity, so that a handler reading past the last
    // byte would leave the allocation instead of landing in unused room.
    int mark(std::vector<std::uint8_t> bytes) {
        bytes.shrink_to_fit();
        return holder->receivedParameterChange(assistant.get(), bytes.data(), bytes.size());
    }
    // Reads through the fixture's own work client, not the assistant's pointer to it, so it still
    // works after the assistant's client has been set to null.
    unsigned int flagOf(unsigned int number) {
        _ContentInfo info;
        work->getContentInformation(ContType_Voice, number, info);
        return info.favoriteFlag;
    }

    std::unique_ptr<TestAssistant> assistant;
    std::unique_ptr<SystemExclusiveHolder> holder;
};

TEST_F(ReceiveFavoriteOperationsTest, EveryBankHandlerMarksAVoiceOfItsBank) {
    for (unsigned int row = 0; row < 15; ++row) {
        add(ContType_Voice, voiceNumber(row, 0), "Voice");
    }
    for (unsigned int row = 0; row < 15; ++row) {
        SCOPED_TRACE(row);
        // Cycles through 1, 2 and 3 (row 0 gives 1, row 2 gives 3, row 3 gives 1 again) and never
        // gives 0, the value of an unmarked voice.
        const std::uint8_t flag = static_cast<std::uint8_t>(1 + row % 3);
        EXPECT_EQ(mark({0x71, kFavoriteTargetTable[row], 0x00, flag, 0xF7}), 1);
        EXPECT_EQ(flagOf(voiceNumber(row, 0)), flag);
    }
    // The service's table is rewritten for every mark.
    EXPECT_EQ(server->requests.size(), 15u);
}

TEST_F(ReceiveFavoriteOperationsTest, PresetVoiceMarkRewritesTheFavoriteFile) {
    EXPECT_EQ(mark({0x71, 0x00, 0x01, 0x02, 0xF7}), 1);
    EXPECT_EQ(flagOf(0x3F0001), 2u);
    EXPECT_EQ(types(),
              std::vector<unsigned int>{ContSrv_vst_rack_qx::EvtTyp_OverwriteFavoriteFile});
    // Flag 0 is a valid mark as well: it takes the earlier 2 away again.
    EXPECT_EQ(mark({0x71, 0x00, 0x01, 0x00, 0xF7}), 1);
    EXPECT_EQ(flagOf(0x3F0001), 0u);
}

TEST_F(ReceiveFavoriteOperationsTest, MarksBeyondTheBankOrTheFlagsAreIgnored) {
    add(ContType_Voice, 0x7F0000, "Drum Kit");
    add(ContType_Voice, 0x3F2000, "Drum Preset");
    add(ContType_Voice, 0x3F201F, "Drum Preset 32");
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The bytes after 0x71 are bank address, program and flag. Program 0x40 is the first one past
    // 0 to 63. 0x9F would become 0x1F if its top bit were masked off, and that record exists, so a
    // masked program would show up as a request.
    const Case ignored[] = {
        {"GM drum bank has one program", {0x71, 0x21, 0x05, 0x01, 0xF7}},
        {"flag above 3", {0x71, 0x21, 0x00, 0x04, 0xF7}},
        {"no flag byte", {0x71, 0x21, 0x00, 0xF7}},
        {"preset drum bank holds 64", {0x71, 0x20, 0x40, 0x01, 0xF7}},
        {"program byte above 127", {0x71, 0x20, 0x9F, 0x01, 0xF7}},
    };
    for (const Case& c : ignored) {
        SCOPED_TRACE(c.what);
        // An ignored mark returns 1 just like one that is carried out, so only the server's
        // requests and the stored flags can tell them apart.
        EXPECT_EQ(mark(c.bytes), 1);
    }
    EXPECT_TRUE(server->requests.empty());
    EXPECT_EQ(flagOf(0x7F0000), 0u);

    EXPECT_EQ(mark({0x71, 0x21, 0x00, 0x01, 0xF7}), 1);
    EXPECT_EQ(flagOf(0x7F0000), 1u);
    EXPECT_EQ(mark({0x71, 0x20, 0x1F, 0x03, 0xF7}), 1);
    EXPECT_EQ(flagOf(0x3F201F), 3u);
    // Requests answer without a trace; without a work client marks go nowhere.
    server->requests.clear();
    const std::vector<std::uint8_t> ask{0x71, 0x21, 0x00, 0xF7};
    EXPECT_EQ(holder->receivedRequest(assistant.get(), ask.data(), ask.size()),
              ReceiveResult_Handled);
    assistant->setWork(nullptr);
    EXPECT_EQ(mark({0x71, 0x21, 0x00, 0x02, 0xF7}), 1);
    EXPECT_TRUE(server->requests.empty());
    EXPECT_EQ(flagOf(0x7F0000), 1u);
}

} // namespace
} // namespace cma_test
