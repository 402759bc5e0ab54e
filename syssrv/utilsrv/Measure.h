#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace UtilSrv_vst_rack_qx {

// Records labelled time stamps into a growable memory buffer and appends them, with calibration
// values, to a report file; a reader object loads such files block by block. Records nothing
// unless MEASURE_MEMORY_SIZE is set. Never throws to its callers.
class Measure {
public:
    enum _InfoType : int64_t {
        InfoType_Void = 0,
        InfoType_StartFirst = 4,
        InfoType_StopOutermost = 5,
        InfoType_StartNested = 6,
        InfoType_StopNested = 7,
    };

    // One record, 56 bytes in the buffer and in the report file.
    struct _MeasureInfo {
        int64_t type;
        int64_t seconds;
        int64_t microseconds;
        int64_t ticks;
        int64_t userTicks;
        int64_t systemTicks;
        int64_t processId;
    };
    static_assert(sizeof(_MeasureInfo) == 56, "the record layout is part of the report format");

    // Nesting of start/stop sections of one process.
    struct _SchedInfo {
        unsigned int nesting = 0;
        int policy = 0;
        int priority = 0;
    };

    // Recording object: reads MEASURE_MEMORY_SIZE, MEASURE_MEMORY_EXPAND_SIZE,
    // MEASURE_REPORT_FILE and MEASURE_DEBUG; with a non-zero size it allocates the buffer and
    // removes a report file left from an earlier run.
    Measure();
    // Loading object: no buffer; the report file is the argument, else MEASURE_REPORT_FILE, else
    // "utilmeas.dat".
    explicit Measure(const char* file);
    // Writes the report (dump) and frees the buffer.
    virtual ~Measure();

    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    // Takes a time reading and stores a record of the given type and label.
    void check(_InfoType type, const char* label);
    // Nested measurement sections per process id; with MEASURE_DEBUG=ON they store records of
    // types 4/6 and 5/7 with an empty label.
    void start();
    void stop();
    void changePriorityHigh(int pid, _SchedInfo& info);
    void changePriorityOriginal(int pid, _SchedInfo& info);

    // Fills the time fields; false (and a line on the error stream) when a clock fails.
    bool getTime(_MeasureInfo& info);
    // Appends label (with its NUL) and record to the buffer, growing it once by the expansion
    // step when needed; a record that does not fit even then is dropped.
    void saveMeasureData(const char* label, _MeasureInfo& info);
    // Appends one report block to the report file (created 0644) and empties the buffer; does
    // nothing when MEASURE_MEMORY_SIZE was not set.
    void dump();
    // Reads the report file and hands each block to processMeasureData. False when the file
    // cannot be read or a block is malformed (blocks before it have been handed over).
    bool loadMeasureData();

    unsigned long getBufferSize() const { return bufferSize; }
    unsigned long getUsedLength() const { return usedLength; }
    unsigned long getRecordCount() const { return recordCount; }
    unsigned long getExpandCount() const { return expandCount; }
    const std::string& getReportFile() const { return reportFile; }

protected:
    // Receives one loaded block; the base does nothing.
    virtual void processMeasureData(int64_t& expandCount, int64_t& startStopCost,
                                    int64_t& readingCost, int64_t& ticksPerSecond,
                                    std::vector<std::string>& labels,
                                    std::vector<_MeasureInfo>& records);

private:
    void writeReport();
    void parseReport(const std::vector<unsigned char>& bytes);
    void storeSectionRecord(_InfoType type);

    unsigned long bufferSize = 0;
    unsigned long expandStep = 0;
    unsigned char* buffer = nullptr;
    unsigned long usedLength = 0;
    unsigned long recordCount = 0;
    std::string reportFile;
    std::map<pid_t, _SchedInfo> schedInfo;
    unsigned long expandCount = 0;
    bool debug = false;
    bool removedOldReport = false;
};

// The process-wide recorder, constructed when the library is loaded.
extern Measure measureObject;

} // namespace UtilSrv_vst_rack_qx
