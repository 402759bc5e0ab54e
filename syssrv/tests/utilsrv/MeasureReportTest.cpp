#include "syssrv/tests/support/ScopedEnvironment.h"
#include "syssrv/utilsrv/Measure.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using UtilSrv_vst_rack_qx::Measure;

namespace {

namespace fs = std::filesystem;

// Sets the measurement variables for one test and puts the environment back afterwards.
class MeasureReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("measure-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        report = (dir / "report.dat").string();
        environment.set("MEASURE_REPORT_FILE", report.c_str());
    }
    void TearDown() override { fs::remove_all(dir); }
    // Every test starts without the measurement variables; what it sets goes when it ends.
    EvtSrv_vst_rack_qx::testing::ScopedEnvironment environment{
        {"MEASURE_MEMORY_SIZE", nullptr},
        {"MEASURE_MEMORY_EXPAND_SIZE", nullptr},
        {"MEASURE_REPORT_FILE", nullptr},
        {"MEASURE_DEBUG", nullptr}};
    fs::path dir;
    std::string report;
};

struct Block {
    int64_t expansions;
    int64_t ticksPerSecond;
    std::vector<std::string> labels;
    std::vector<Measure::_MeasureInfo> records;
};

class Reader : public Measure {
public:
    explicit Reader(const std::string& file) : Measure(file.c_str()) {}
    std::vector<Block> blocks;

protected:
    void processMeasureData(int64_t& expansions, int64_t&, int64_t&, int64_t& ticks,
                            std::vector<std::string>& labels,
                            std::vector<_MeasureInfo>& records) override {
        blocks.push_back({expansions, ticks, labels, records});
    }
};

void writeBytes(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace

TEST_F(MeasureReportTest, WithoutMemorySizeNothingIsRecordedRemovedOrWritten) {
    writeBytes(report, "old");
    {
        Measure m;
        m.check(Measure::InfoType_Void, "label");
        EXPECT_EQ(m.getRecordCount(), 0u);
    }
    std::ifstream in(report);
    std::string content;
    in >> content;
    EXPECT_EQ(content, "old");
}

TEST_F(MeasureReportTest, DumpsAppendBlocksThatLoadBack) {
    writeBytes(report, "left from an earlier run");
    environment.set("MEASURE_MEMORY_SIZE", "4096");
    {
        Measure m;
        EXPECT_FALSE(fs::exists(report));
        m.check(static_cast<Measure::_InfoType>(1), "first");
        m.check(static_cast<Measure::_InfoType>(2), "second");
        m.dump();
        EXPECT_EQ(m.getRecordCount(), 0u);
        struct stat st {};
        ASSERT_EQ(stat(report.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u);
        m.check(static_cast<Measure::_InfoType>(3), "third");
    } // the destructor appends the second block

    Reader r(report);
    ASSERT_TRUE(r.loadMeasureData());
    ASSERT_EQ(r.blocks.size(), 2u);
    EXPECT_EQ(r.blocks[0].labels, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(r.blocks[0].records[1].type, 2);
    EXPECT_GT(r.blocks[0].records[0].seconds, 0);
    EXPECT_EQ(r.blocks[0].ticksPerSecond, sysconf(_SC_CLK_TCK));
    EXPECT_EQ(r.blocks[1].labels, std::vector<std::string>{"third"});
}

TEST_F(MeasureReportTest, BufferGrowsOnceByTheStepAndDropsWhatStillDoesNotFit) {
    environment.set("MEASURE_MEMORY_SIZE", "100");
    environment.set("MEASURE_MEMORY_EXPAND_SIZE", "100");
    Measure m;
    m.check(Measure::InfoType_Void, std::string(150, 'x').c_str()); // longer than the step
    EXPECT_EQ(m.getRecordCount(), 0u);
    EXPECT_EQ(m.getBufferSize(), 100u);
    m.check(Measure::InfoType_Void, std::string(50, 'y').c_str()); // needs 107 bytes
    EXPECT_EQ(m.getRecordCount(), 1u);
    EXPECT_EQ(m.getBufferSize(), 200u);
    EXPECT_EQ(m.getExpandCount(), 1u);
}

TEST_F(MeasureReportTest, SectionRecordsAreStoredInDebugMode) {
    environment.set("MEASURE_MEMORY_SIZE", "4096");
    environment.set("MEASURE_DEBUG", "ON");
    {
        Measure m;
        m.start();
        m.start();
        m.stop();
        m.stop();
        m.stop(); // unmatched: only a message
    }
    Reader r(report);
    ASSERT_TRUE(r.loadMeasureData());
    ASSERT_EQ(r.blocks.size(), 1u);
    std::vector<int64_t> types;
    for (const auto& rec : r.blocks[0].records) {
        types.push_back(rec.type);
        EXPECT_EQ(rec.processId, getpid());
    }
    EXPECT_EQ(types, (std::vector<int64_t>{4, 6, 7, 5}));
}

TEST_F(MeasureReportTest, MalformedFilesAreRefusedAfterTheGoodBlocks) {
    environment.set("MEASURE_MEMORY_SIZE", "4096");
    {
        Measure m;
        m.check(Measure::InfoType_Void, "good");
    }
    std::string good;
    {
        std::ifstream in(report, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string hugeCount(40, '\0');
    hugeCount[39] = '\x7f'; // record count far beyond the data
    const std::string cases[] = {
        good.substr(0, 20),                  // header cut short
        good.substr(0, good.size() - 10),    // record cut short
        good.substr(0, 40) + "no-nul-label", // label without terminator
        hugeCount,
        std::string("fatal error!\n") + '\0',
    };
    for (const std::string& tail : cases) {
        writeBytes(report, good + tail);
        Reader r(report);
        EXPECT_FALSE(r.loadMeasureData());
        ASSERT_EQ(r.blocks.size(), 1u);
        EXPECT_EQ(r.blocks[0].labels, std::vector<std::string>{"good"});
    }
    Reader missing((dir / "absent").string());
    EXPECT_FALSE(missing.loadMeasureData());
}
