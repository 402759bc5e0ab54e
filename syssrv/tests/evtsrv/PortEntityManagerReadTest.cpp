/*
 * Drives readEvent of the port manager over a plain pipe and checks how a 28-byte header and the
 * payload it announces end up in a MemoryHolder. put writes a hand-made frame to one end, and
 * readEvent pulls it from the other through the readData of a small transport. The second test
 * reads several frames in turn and clears the holder between them.
 */
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/PortEntityManager.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace EvtSrv_vst_rack_qx;

namespace {

// A channel transport reduced to reading whole blocks from a pipe.
class PipeTransport : public PortEntityManager {
public:
    PipeTransport() : PortEntityManager(nullptr) {}
    _PortEntityKind getPortEntityKind() const override { return PortEntityKind_Fifo; }
    PortEntity* createPort(EventPort*, const char*) override { return nullptr; }
    bool canConnectPort(const char*) override { return false; }
    unsigned int execEvent(MemoryHolder&) override { return EvtResult_Success; }
    unsigned int readData(int fd, unsigned char* buffer, unsigned int length) override {
        const ssize_t got = read(fd, buffer, length);
        // End of file, a partial read and the -1 of an empty pipe all differ from length, so one
        // comparison covers them.
        return got == static_cast<ssize_t>(length) ? EvtResult_Success : EvtResult_FifoError;
    }
};

class PortEntityManagerRead : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(pipe(ends), 0);
        // The write end stays open in this process, so a blocking read for a payload that never
        // comes would hang the test.
        fcntl(ends[0], F_SETFL, O_NONBLOCK);
    }
    void TearDown() override {
        close(ends[0]);
        close(ends[1]);
    }
    void put(const std::vector<unsigned char>& bytes) {
        ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    static std::vector<unsigned char> header(std::uint32_t bigEndianLength) {
        std::vector<unsigned char> h(28, 0);
        h[0] = ByteOrder_BigEndian;
        h[7] = PortEntityManager::EvtTyp_Send;
        for (int i = 0; i < 4; ++i) {
            // Shifts of 24, 16, 8 and 0 put the high byte first: 8 becomes 0, 0, 0, 8.
            h[16 + i] = static_cast<unsigned char>(bigEndianLength >> (24 - 8 * i));
        }
        return h;
    }

    int ends[2] = {-1, -1};
    PipeTransport transport;
    MemoryHolder holder{996};
};

TEST_F(PortEntityManagerRead, ReadsHeaderThenTheAnnouncedPayload) {
    auto bytes = header(8);
    bytes.insert(bytes.end(), {0, 0, 0, 7, 'a', 'b', 'c', 'd'});
    put(bytes);
    ASSERT_EQ(transport.readEvent(ends[0], holder), EvtResult_Success);
    EXPECT_EQ(holder.getLength(), 36u);
    EXPECT_EQ(holder.peekU32(4), PortEntityManager::EvtTyp_Send);
    holder.seek(28, 0);
    std::uint32_t value = 0;
    ASSERT_TRUE(holder.readU32(value));
    EXPECT_EQ(value, 7u);
}

TEST_F(PortEntityManagerRead, EmptyPayloadAndShortReadsAndAbsurdLengths) {
    put(header(0));
    EXPECT_EQ(transport.readEvent(ends[0], holder), EvtResult_Success);
    EXPECT_EQ(holder.getLength(), 28u);

    holder.clear();
    // Eight bytes are announced and none follow, so the header is read but the payload is not.
    put(header(8));
    EXPECT_EQ(transport.readEvent(ends[0], holder), EvtResult_FifoError);

    holder.clear();
    put(header(0xFFFFFFF0u));
    EXPECT_EQ(transport.readEvent(ends[0], holder), EvtResult_NotConnected);
    // 28 + 996 gives the starting 1024, so no buffer was grown for the announced length of nearly
    // 4 GiB.
    EXPECT_EQ(holder.getCapacity(), 1024u);
}

} // namespace
