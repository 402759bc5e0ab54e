#include "cma/jobs/JobPayload.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobResult.h"

#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using EvtSrv_vst_rack_qx::MemoryHolder;
using ::testing::ElementsAre;

std::vector<std::uint32_t> valuesOf(const JobPayloadFields& fields) {
    return {fields.values.begin(), fields.values.begin() + fields.count};
}

TEST(JobPayloadTest, ARequestIsReadInItsWritersByteOrder) {
    // A big-endian writer's waveform reflect: part, element, u16 waveform number, kind.
    MemoryHolder bigEndian(EvtSrv_vst_rack_qx::ByteOrder_BigEndian, JobEventPayloadSize);
    const unsigned char bytes[] = {0, 0, 0, 3, 0, 0, 0, 1, 0x12, 0x34, 0, 0, 1, 0, 0, 0};
    bigEndian.writeBytes(bytes, sizeof bytes);
    JobPayloadFields fields;
    EXPECT_EQ(readJobPayload(EvtTyp_ReflectOfWaveform, &bigEndian, fields), JOB::Result_Done);
    EXPECT_THAT(valuesOf(fields), ElementsAre(3u, 1u, 0x1234u, 1u));

    // The same request written here reads back alike.
    MemoryHolder native(JobEventPayloadSize);
    ASSERT_TRUE(writeJobPayload(EvtTyp_ReflectOfWaveform, native, {3, 1, 0x1234, 1}));
    EXPECT_EQ(native.getLength(), EvtSrv_vst_rack_qx::EventHeaderSize + 16);
    EXPECT_EQ(readJobPayload(EvtTyp_ReflectOfWaveform, &native, fields), JOB::Result_Done);
    EXPECT_THAT(valuesOf(fields), ElementsAre(3u, 1u, 0x1234u, 1u));
}

TEST(JobPayloadTest, MissingShortAndUnknownRequestsAreRefused) {
    JobPayloadFields fields;
    MemoryHolder cut(JobEventPayloadSize);
    cut.writeU8(1);
    EXPECT_EQ(readJobPayload(EvtTyp_RecallCompareOfVoice, &cut, fields), JOB::Result_NoHolder);
    EXPECT_EQ(fields.count, 0u);
    EXPECT_EQ(readJobPayload(EvtTyp_ReflectOfMulti, nullptr, fields), JOB::Result_NoHolder);
    // An event without fields needs no holder.
    EXPECT_EQ(readJobPayload(EvtTyp_JobAllBulk, nullptr, fields), JOB::Result_Done);
    EXPECT_EQ(readJobPayload(EvtTyp_StopAll, &cut, fields), JOB::Result_OutOfRange);

    MemoryHolder out(JobEventPayloadSize);
    EXPECT_FALSE(writeJobPayload(EvtTyp_StoreOfVoice, out, {63, 8}));
    EXPECT_FALSE(writeJobPayload(EvtTyp_StopAll, out, {}));
    EXPECT_EQ(out.getLength(), EvtSrv_vst_rack_qx::EventHeaderSize);
}

} // namespace
} // namespace cma_test
