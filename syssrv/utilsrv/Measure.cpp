#include "syssrv/utilsrv/Measure.h"

#include <fcntl.h>
#include <sys/time.h>
#include <sys/times.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace UtilSrv_vst_rack_qx {

Measure measureObject;

namespace {

constexpr const char* kDefaultReportFile = "utilmeas.dat";
constexpr unsigned long kHeaderWords = 5;
constexpr unsigned long kReadStep = 8192;

// Failures inside dump and load travel as this exception and end there as one message.
struct MeasureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string fileErrorText(const char* where, const char* what, const std::string& file) {
    return std::string(where) + "can't " + what + " report file. [" + file + "/" +
           std::strerror(errno) + "]";
}

unsigned long envSize(const char* name, unsigned long fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr)
        return fallback;
    return std::strtoul(v, nullptr, 10);
}

void writeAll(int fd, const void* data, size_t n, const std::string& file) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            throw MeasureError(fileErrorText("Measure::~Measure:: ", "write", file));
        p += w;
        n -= static_cast<size_t>(w);
    }
}

int64_t microsecondsNow() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec;
}

} // namespace

Measure::Measure() {
    const char* size = std::getenv("MEASURE_MEMORY_SIZE");
    if (size == nullptr)
        return;
    bufferSize = std::strtoul(size, nullptr, 10);
    expandStep = envSize("MEASURE_MEMORY_EXPAND_SIZE", bufferSize);
    const char* file = std::getenv("MEASURE_REPORT_FILE");
    reportFile = file != nullptr ? file : kDefaultReportFile;
    const char* dbg = std::getenv("MEASURE_DEBUG");
    debug = dbg != nullptr && std::strcmp(dbg, "ON") == 0;
    if (bufferSize == 0)
        return;
    buffer = static_cast<unsigned char*>(std::malloc(bufferSize));
    if (buffer == nullptr)
        std::cerr << "Measure::Measure:: memory allocate error." << std::endl;
    if (std::remove(reportFile.c_str()) == 0) {
        removedOldReport = true;
    } else if (errno != ENOENT) {
        std::cerr << "Measure::Measure:: remove \"" << reportFile << "\" error ["
                  << std::strerror(errno) << "]" << std::endl;
    }
    errno = 0;
    if (debug) {
        std::cout << "Measure class uses ..." << std::endl
                  << "    memory size [ initial: " << bufferSize << " bytes "
                  << "/ expand: " << expandStep << " bytes ]" << std::endl
                  << "    report file [ " << reportFile << " ]" << std::endl;
    }
}

Measure::Measure(const char* file) {
    const char* env = std::getenv("MEASURE_REPORT_FILE");
    reportFile = file != nullptr ? file : (env != nullptr ? env : kDefaultReportFile);
}

Measure::~Measure() {
    dump();
    std::free(buffer);
}

bool Measure::getTime(_MeasureInfo& info) {
    timeval tv{};
    if (gettimeofday(&tv, nullptr) != 0) {
        std::cerr << "Measure::getTime:: gettimeofday error." << std::endl;
        return false;
    }
    tms t{};
    clock_t ticks = times(&t);
    if (ticks == static_cast<clock_t>(-1)) {
        std::cerr << "Measure::getTime:: times error." << std::endl;
        return false;
    }
    info.seconds = tv.tv_sec;
    info.microseconds = tv.tv_usec;
    info.ticks = ticks;
    info.userTicks = t.tms_utime;
    info.systemTicks = t.tms_stime;
    return true;
}

void Measure::check(_InfoType type, const char* label) {
    if (buffer == nullptr)
        return;
    _MeasureInfo info{};
    info.type = type;
    if (!getTime(info))
        return;
    info.processId = debug ? getpid() : 0;
    saveMeasureData(label, info);
}

void Measure::storeSectionRecord(_InfoType type) {
    if (!debug || buffer == nullptr)
        return;
    // Section records carry a time reading too, and the process id in its own field, so that
    // they read like every other record.
    _MeasureInfo info{};
    info.type = type;
    getTime(info);
    info.processId = getpid();
    saveMeasureData("", info);
}

void Measure::start() {
    _SchedInfo& info = schedInfo[getpid()];
    if (info.nesting++ == 0) {
        changePriorityHigh(getpid(), info);
        storeSectionRecord(InfoType_StartFirst);
    } else {
        storeSectionRecord(InfoType_StartNested);
    }
}

void Measure::stop() {
    auto it = schedInfo.find(getpid());
    if (it == schedInfo.end() || it->second.nesting == 0) {
        std::cerr << "Measure::stop:: can't find SchedInfo." << std::endl;
        return;
    }
    if (--it->second.nesting == 0) {
        storeSectionRecord(InfoType_StopOutermost);
        changePriorityOriginal(getpid(), it->second);
        schedInfo.erase(it);
    } else {
        storeSectionRecord(InfoType_StopNested);
    }
}

void Measure::changePriorityHigh(int, _SchedInfo&) {}

void Measure::changePriorityOriginal(int, _SchedInfo&) {}

void Measure::saveMeasureData(const char* label, _MeasureInfo& info) {
    if (buffer == nullptr)
        return;
    if (label == nullptr)
        label = "";
    const unsigned long labelLength = std::strlen(label);
    const unsigned long need = labelLength + 1 + sizeof(_MeasureInfo);
    if (usedLength + need >= bufferSize) {
        if (usedLength + need >= bufferSize + expandStep)
            return;
        auto* grown = static_cast<unsigned char*>(std::realloc(buffer, bufferSize + expandStep));
        if (grown == nullptr) {
            std::cerr << "Measure::saveMeasureData:: memory reallocate error." << std::endl;
            return;
        }
        buffer = grown;
        bufferSize += expandStep;
        ++expandCount;
    }
    std::memcpy(buffer + usedLength, label, labelLength + 1);
    std::memcpy(buffer + usedLength + labelLength + 1, &info, sizeof(info));
    usedLength += need;
    ++recordCount;
}

void Measure::writeReport() {
    int fd = ::open(reportFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        throw MeasureError(fileErrorText("Measure::~Measure:: ", "open", reportFile));
    try {
        if (buffer != nullptr) {
            _MeasureInfo scratch{};
            // The calibration pair must not add records to the block being written.
            const bool savedDebug = debug;
            debug = false;
            int64_t before = microsecondsNow();
            start();
            stop();
            int64_t startStopCost = microsecondsNow() - before;
            debug = savedDebug;
            before = microsecondsNow();
            getTime(scratch);
            int64_t readingCost = microsecondsNow() - before;
            const int64_t header[kHeaderWords] = {
                static_cast<int64_t>(expandCount), startStopCost, readingCost,
                static_cast<int64_t>(sysconf(_SC_CLK_TCK)), static_cast<int64_t>(recordCount)};
            writeAll(fd, header, sizeof(header), reportFile);
            writeAll(fd, buffer, usedLength, reportFile);
        } else {
            static const char fatal[] = "fatal error!\n";
            writeAll(fd, fatal, sizeof(fatal), reportFile);
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        throw MeasureError(fileErrorText("Measure::~Measure:: ", "close", reportFile));
}

void Measure::dump() {
    if (bufferSize == 0)
        return;
    try {
        writeReport();
        usedLength = 0;
        recordCount = 0;
        if (debug)
            std::cout << "Measure class generate a report file." << std::endl;
    } catch (const MeasureError& e) {
        std::cerr << e.what() << std::endl;
    }
}

void Measure::parseReport(const std::vector<unsigned char>& bytes) {
    size_t pos = 0;
    while (pos < bytes.size()) {
        int64_t header[kHeaderWords];
        if (bytes.size() - pos < sizeof(header))
            throw MeasureError("Measure::loadMeasureData:: data format error.");
        std::memcpy(header, bytes.data() + pos, sizeof(header));
        pos += sizeof(header);
        if (header[4] < 0)
            throw MeasureError("Measure::loadMeasureData:: data format error.");
        const auto count = static_cast<uint64_t>(header[4]);
        std::vector<std::string> labels;
        std::vector<_MeasureInfo> records;
        for (uint64_t i = 0; i < count; ++i) {
            const void* nul = std::memchr(bytes.data() + pos, 0, bytes.size() - pos);
            if (nul == nullptr)
                throw MeasureError("Measure::loadMeasureData:: data format error.");
            const size_t labelEnd = static_cast<const unsigned char*>(nul) - bytes.data();
            if (bytes.size() - (labelEnd + 1) < sizeof(_MeasureInfo))
                throw MeasureError("Measure::loadMeasureData:: data format error.");
            labels.emplace_back(reinterpret_cast<const char*>(bytes.data() + pos), labelEnd - pos);
            _MeasureInfo info;
            std::memcpy(&info, bytes.data() + labelEnd + 1, sizeof(info));
            records.push_back(info);
            pos = labelEnd + 1 + sizeof(info);
        }
        processMeasureData(header[0], header[1], header[2], header[3], labels, records);
    }
}

bool Measure::loadMeasureData() {
    try {
        int fd = ::open(reportFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            throw MeasureError(fileErrorText("Measure::loadMeasureData:: ", "open", reportFile));
        std::vector<unsigned char> bytes;
        for (;;) {
            const size_t old = bytes.size();
            try {
                bytes.resize(old + kReadStep);
            } catch (const std::bad_alloc&) {
                ::close(fd);
                throw MeasureError("Measure::loadMeasureData:: memory reallocate error.");
            }
            ssize_t r = ::read(fd, bytes.data() + old, kReadStep);
            if (r < 0 && errno == EINTR) {
                bytes.resize(old);
                continue;
            }
            if (r < 0) {
                ::close(fd);
                throw MeasureError("Measure::loadMeasureData:: read error.");
            }
            bytes.resize(old + static_cast<size_t>(r));
            if (r == 0)
                break;
        }
        if (::close(fd) != 0)
            throw MeasureError(fileErrorText("Measure::loadMeasureData:: ", "close", reportFile));
        parseReport(bytes);
        return true;
    } catch (const MeasureError& e) {
        std::cerr << e.what() << std::endl;
        return false;
    }
}

void Measure::processMeasureData(int64_t&, int64_t&, int64_t&, int64_t&, std::vector<std::string>&,
                                 std::vector<_MeasureInfo>&) {}

} // namespace UtilSrv_vst_rack_qx
