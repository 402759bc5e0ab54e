// Voice selection received in the voice state: bank select bytes wait until the program number
// comes and select the voice of multi part 1.
#include "cma/tests/support/OperationHandlerFixture.h"

namespace cma_test {
namespace {

// Drives multi part 1 in the voice state: select puts the model in a known voice, send delivers
// one message, and selection and pending show what was taken over and what still waits.
class ReceiveVoiceChangeTest : public OperationHandlerTest {
protected:
    ReceiveVoiceChangeTest() { setState(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice); }

    ModelParams<unsigned char>& voice() { return models.multi()->part(0)->voice; }
    void select(unsigned char msb, unsigned char lsb, unsigned char program) {
        voice().set(msb, 0, true);
        voice().set(lsb, 1, true);
        voice().set(program, 2, true);
    }
    std::vector<unsigned char> selection() {
        return {valueOf(voice(), 0), valueOf(voice(), 1), valueOf(voice(), 2)};
    }
    // low picks the element: 0 for the bank MSB, 1 for the LSB, 2 for the program number.
    int send(std::uint8_t low, std::uint8_t value) {
        return change({0x65, 0x00, low, value, 0xF7});
    }
    BankSelectManagementTool& pending() { return *assistant.getSysExBankSelectTools(0); }
};

TEST_F(ReceiveVoiceChangeTest, ProgramNumberSelectsTheWaitingBank) {
    select(0x3F, 0x00, 0x00);
    EXPECT_EQ(send(0x00, 0x3F), 1);
    EXPECT_EQ(send(0x01, 0x08), 1);
    // Both bank bytes were accepted, yet the part keeps its old voice until the program number
    // completes the selection.
    EXPECT_EQ(selection(), (std::vector<unsigned char>{0x3F, 0x00, 0x00}));
    EXPECT_EQ(send(0x02, 0x05), 1);
    EXPECT_EQ(selection(), (std::vector<unsigned char>{0x3F, 0x08, 0x05}));
    // The program number uses up the waiting bytes; left behind, they would be applied again to
    // the next program number.
    EXPECT_FALSE(pending().isMsbEffective());
    EXPECT_FALSE(pending().isLsbEffective());
}

TEST_F(ReceiveVoiceChangeTest, WithoutAVoiceBankTheProgramStaysInThePartsBank) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::uint8_t, std::uint8_t>> banks; // low byte, value
        std::uint8_t program;
        std::vector<unsigned char> after;
    };
    // Each row starts in bank 3F 20, and that bank stays. 0x70 is 112, past the last of 64
    // programs, and ends at 0x3F, which is 63.
    const Case cases[] = {
        {"no bank select, program beyond the bank", {}, 0x70, {0x3F, 0x20, 0x3F}},
        {"only the MSB", {{0x00, 0x3F}}, 0x05, {0x3F, 0x20, 0x05}},
        {"not a voice bank", {{0x00, 0x3F}, {0x01, 0x30}}, 0x06, {0x3F, 0x20, 0x06}},
        {"the mixing-voice bank", {{0x00, 0x3F}, {0x01, 0x3C}}, 0x07, {0x3F, 0x20, 0x07}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        select(0x3F, 0x20, 0x00); // the preset drum bank, 64 programs
        for (const auto& [low, value] : c.banks) {
            EXPECT_EQ(send(low, value), 1);
        }
        EXPECT_EQ(send(0x02, c.program), 1);
        EXPECT_EQ(selection(), c.after);
        // Waiting bytes are dropped even when they named no usable bank, so the next row starts
        // with none.
        EXPECT_FALSE(pending().isEffective());
    }
}

TEST_F(ReceiveVoiceChangeTest, AMessageWithoutItsDataByteChangesNothing) {
    select(0x3F, 0x01, 0x09);
    EXPECT_EQ(send(0x00, 0x3F), 1);
    EXPECT_EQ(send(0x01, 0xF7), 24);
    EXPECT_EQ(change({0x65, 0x00, 0x02, 0xF7}), ReceiveResult_RefusedContent);
    EXPECT_EQ(selection(), (std::vector<unsigned char>{0x3F, 0x01, 0x09}));
    // The MSB from the complete message goes on waiting; the refused messages neither clear it nor
    // add an LSB.
    EXPECT_TRUE(pending().isMsbEffective());
    EXPECT_FALSE(pending().isLsbEffective());
}

TEST_F(ReceiveVoiceChangeTest, RequestResendsTheAddressedElement) {
    // Three different values, so an answer from the wrong element would be noticed.
    select(0x3F, 0x09, 0x11);
    watch(voice(), recorder);
    for (std::uint8_t low = 0; low < 3; ++low) {
        EXPECT_EQ(request({0x65, 0x00, low, 0xF7}), ReceiveResult_Handled);
    }
    ASSERT_EQ(recorder.calls.size(), 3u);
    EXPECT_EQ(recorder.calls[0].value, 0x3F);
    EXPECT_EQ(recorder.calls[1].value, 0x09);
    EXPECT_EQ(recorder.calls[2].index, 2u);
    EXPECT_EQ(recorder.calls[2].value, 0x11);
}

} // namespace
} // namespace cma_test
