// The component's record in a host's project comes back as the host kept it, or damaged, or as
// something else entirely: what does not hold together is refused before anything is allocated.
#include "vst/plugin/component/VstJ5vComponentState.h"

#include "platform/vst3/base/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace Steinberg;
using VstJ5vComponentState::Outcome;

// Builds records by hand and feeds them to VstJ5vComponentState through a MemoryStream or through
// a stream that offers neither size nor seeking. A record is an int32 version, an int32 length,
// both in the machine's byte order, and then the data. The helper stores the length it is given
// without comparing it with the data, which is how the damaged cases are made. A read starts at
// the stream's current position, so a test that has just written must seek back first.
std::vector<unsigned char> record(int32 version, int32 length, std::vector<unsigned char> data) {
    std::vector<unsigned char> bytes(8);
    std::memcpy(bytes.data(), &version, 4);
    std::memcpy(bytes.data() + 4, &length, 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

// A stream that cannot tell its size (a pipe): no ISizeableStream and no seeking.
class UnsizedStream : public FObject<IBStream> {
public:
    explicit UnsizedStream(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
    tresult read(void* buffer, int32 n, int32* done) override {
        // With 11 bytes left, a request for 4096 yields 11. At the end it yields 0 and still
        // kResultOk, so a reader learns of the end from the count alone.
        const auto count = std::min<std::size_t>(static_cast<std::size_t>(n), bytes_.size() - at_);
        std::memcpy(buffer, bytes_.data() + at_, count);
        at_ += count;
        if (done)
            *done = static_cast<int32>(count);
        return kResultOk;
    }
    tresult write(void*, int32, int32*) override { return kResultFalse; }
    tresult seek(int64, int32, int64*) override { return kNotImplemented; }
    tresult tell(int64*) override { return kNotImplemented; }

private:
    std::vector<unsigned char> bytes_;
    std::size_t at_ = 0;
};

TEST(ComponentStateTest, RecordsAsHostsHandThemBack) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        Outcome outcome;
    };
    // The version is judged before the length. With fewer than four bytes there is no version to
    // compare, hence OtherVersion; once version 0 has been read, a missing, zero, negative or
    // oversized length is Refused.
    const Case cases[] = {
        {"editor data", record(0, 3, {1, 2, 3}), Outcome::Loaded},
        {"empty editor data", record(0, 0, {}), Outcome::Refused},
        {"negative length", record(0, -5, {1, 2, 3}), Outcome::Refused},
        {"length beyond the stream", record(0, 100, {1, 2, 3}), Outcome::Refused},
        {"length above 16 MiB", record(0, 16 * 1024 * 1024 + 1, {1}), Outcome::Refused},
        {"another version", record(1, 3, {1, 2, 3}), Outcome::OtherVersion},
        {"no bytes at all", {}, Outcome::OtherVersion},
        {"half a version", {0, 0}, Outcome::OtherVersion},
        {"version without length", {0, 0, 0, 0, 3, 0}, Outcome::Refused},
    };
    for (const Case& c : cases) {
        MemoryStream stream(c.bytes.data(), c.bytes.size());
        const auto result = VstJ5vComponentState::read(stream);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        if (c.outcome == Outcome::Loaded)
            EXPECT_EQ(result.data, (std::vector<char>{1, 2, 3})) << c.what;
        else
            EXPECT_TRUE(result.data.empty()) << c.what;
    }
}

TEST(ComponentStateTest, AStreamWithoutASizeIsReadOnlyAsFarAsItsBytesGo) {
    // The header promises 16777216 bytes, one less than the oversized case in the table, and three
    // follow. No size can be asked for, so the shortage shows only when a read comes back short.
    UnsizedStream cut(record(0, 16 * 1024 * 1024, {1, 2, 3}));
    EXPECT_EQ(VstJ5vComponentState::read(cut).outcome, Outcome::Refused);
    std::vector<unsigned char> whole(200000, 7);
    UnsizedStream complete(record(0, 200000, whole));
    const auto result = VstJ5vComponentState::read(complete);
    ASSERT_EQ(result.outcome, Outcome::Loaded);
    EXPECT_EQ(result.data, std::vector<char>(200000, 7));
}

TEST(ComponentStateTest, WrittenRecordsReadBack) {
    MemoryStream stream;
    // The zero in the middle shows that the stored length ends the data, not a terminator.
    const std::vector<char> data{'e', 'd', 0, 'i'};
    ASSERT_TRUE(VstJ5vComponentState::write(stream, data));
    EXPECT_EQ(stream.bytes(), record(0, 4, {'e', 'd', 0, 'i'}));
    // Writing leaves the position behind the last byte, where a read would find no version.
    stream.seek(0, IBStream::kIBSeekSet, nullptr);
    EXPECT_EQ(VstJ5vComponentState::read(stream).data, data);

    // An empty editor block is written as it is, and refused back.
    MemoryStream empty;
    ASSERT_TRUE(VstJ5vComponentState::write(empty, {}));
    EXPECT_EQ(empty.bytes(), record(0, 0, {}));
    empty.seek(0, IBStream::kIBSeekSet, nullptr);
    EXPECT_EQ(VstJ5vComponentState::read(empty).outcome, Outcome::Refused);
}

TEST(ComponentStateTest, TheStandaloneHostsPathIsTerminatedUtf16) {
    // Ten characters and no terminator, as the standalone host writes them.
    const char16_t path[] = u"/tmp/ab.x5";
    MemoryStream twenty(path, 20);
    const auto units = VstJ5vComponentState::readStandalonePath(twenty);
    // The buffer has one unit per byte of the stream: 20 bytes fill units 0 to 9, and units 10 to
    // 19 stay zero. Those zeros are the terminator that building a string from the bare pointer
    // relies on.
    ASSERT_EQ(units.size(), 20u);
    EXPECT_EQ(std::u16string(units.data()), u"/tmp/ab.x5");
    for (std::size_t i = 10; i < units.size(); ++i)
        EXPECT_EQ(units[i], 0) << i;

    // An empty stream gives no units at all, not a lone terminator, so a caller checks for empty
    // before using the pointer as text.
    MemoryStream none;
    EXPECT_TRUE(VstJ5vComponentState::readStandalonePath(none).empty());
}

} // namespace
