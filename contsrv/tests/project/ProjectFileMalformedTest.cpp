// Container files that lie about their own layout are refused without reading past their end.
#include "contsrv/files/Data.h"
#include "contsrv/files/File.h"
#include "contsrv/project/ProjectFile.h"
#include "contsrv/tests/support/ProjectFileTestHost.h"
#include "contsrv/tests/support/ProjectFileTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace ContSrv_vst_rack_qx;
using namespace ContSrv_vst_rack_qx::test;

namespace {

class ProjectFileMalformedTest : public ::testing::Test {
protected:
    void TearDown() override { File::remove("/pf/*"); }

    ProjectFileTestHost host{"/pf/target/"};
};

// One arpeggio container: the record body is everything after "Entr" and its size field.
std::string arpeggioContainer(const std::string& name = std::string("A\0a.arp\0", 8)) {
    const std::string body =
        std::string(4, '\0') + be32(2) + be32(0) + be32(12) + be32(1) + '\x00' + name;
    const std::string entryChunk = "EARP" + be32(static_cast<std::uint32_t>(4 + 8 + body.size())) +
                                   be32(1) + "Entr" +
                                   be32(static_cast<std::uint32_t>(body.size())) + body;
    const std::string dataChunk = "DARP" + be32(4 + 8 + 2) + be32(1) + "Data" + be32(2) + "xy";
    return header(16) + "EARP" + be32(80) + "DARP" +
           be32(static_cast<std::uint32_t>(80 + entryChunk.size())) + entryChunk + dataChunk;
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    bytes.replace(at, 4, be32(value));
}

unsigned int readResult(const std::string& bytes, ProjectFileTestHost& host) {
    std::unique_ptr<Data> buffer(bufferOf(bytes));
    _ContSrvResult result{};
    ProjectFile reader(buffer.get(), OpenMode_Read, &host, 0, result);
    return result;
}

TEST_F(ProjectFileMalformedTest, RefusesEachBrokenField) {
    // Offsets in the fixture: directory 64, entry chunk 80 (size 84, count 88), record tag 92,
    // record size 96, data chunk 129.
    struct Case {
        const char* what;
        std::function<void(std::string&)> change;
        unsigned int result;
    };
    const Case cases[] = {
        {"intact", [](std::string&) {}, ContSrvResult_Success},
        {"short header", [](std::string& b) { b.resize(63); }, ContSrvResult_ReadError},
        {"signature", [](std::string& b) { b[0] = 'X'; }, ContSrvResult_BadFormat},
        {"signature without its NUL", [](std::string& b) { b[11] = 'X'; }, ContSrvResult_BadFormat},
        {"unknown version", [](std::string& b) { b[16] = '3'; }, ContSrvResult_BadFormat},
        {"directory past the end", [](std::string& b) { put32(b, 32, 0x7FFFFFF8); },
         ContSrvResult_BadFormat},
        {"partial directory record", [](std::string& b) { put32(b, 32, 12); },
         ContSrvResult_ReadError},
        {"entry chunk outside the file", [](std::string& b) { put32(b, 68, 5000); },
         ContSrvResult_SeekError},
        {"entry chunk id", [](std::string& b) { b[80] = 'D'; }, ContSrvResult_BadFormat},
        {"entry chunk past the end", [](std::string& b) { put32(b, 84, 0xFFFFFFF0); },
         ContSrvResult_BadFormat},
        {"entry count beyond its records", [](std::string& b) { put32(b, 88, 2); },
         ContSrvResult_ReadError},
        {"huge entry count", [](std::string& b) { put32(b, 88, 0xFFFFFFFF); },
         ContSrvResult_ReadError},
        {"record tag", [](std::string& b) { b[95] = 'x'; }, ContSrvResult_BadFormat},
        {"record past its chunk", [](std::string& b) { put32(b, 96, 1000); },
         ContSrvResult_BadFormat},
        {"record one byte past its chunk", [](std::string& b) { put32(b, 96, 30); },
         ContSrvResult_BadFormat},
        {"record filling its chunk", [](std::string& b) { put32(b, 96, 29); },
         ContSrvResult_Success},
        // The fixed fields take 21 bytes; the texts may be missing.
        {"record of its fixed fields only", [](std::string& b) { put32(b, 96, 21); },
         ContSrvResult_Success},
        {"record one byte shorter than its fields", [](std::string& b) { put32(b, 96, 20); },
         ContSrvResult_ReadError},
    };
    for (const Case& c : cases) {
        std::string bytes = arpeggioContainer();
        c.change(bytes);
        EXPECT_EQ(readResult(bytes, host), c.result) << c.what;
    }
}

TEST_F(ProjectFileMalformedTest, OlderVersionsAndUnknownChunksStillRead) {
    for (const auto& [version, expected] : {std::pair{"1.0.1", ProjectFile::FormatVersion_101},
                                            std::pair{"1.0.0", ProjectFile::FormatVersion_100}}) {
        std::string bytes = arpeggioContainer();
        bytes.replace(16, 5, version);
        std::unique_ptr<Data> buffer(bufferOf(bytes));
        _ContSrvResult result{};
        ProjectFile reader(buffer.get(), OpenMode_Read, &host, 0, result);
        EXPECT_EQ(result, 1u);
        EXPECT_EQ(reader.getFormatVersion(), expected);
        EXPECT_EQ(reader.getTypes().size(), 1u);
    }
    // An unknown id is skipped; the type then lacks its data chunk and is not listed.
    std::string bytes = arpeggioContainer();
    bytes[72] = 'X';
    std::unique_ptr<Data> buffer(bufferOf(bytes));
    _ContSrvResult result{};
    ProjectFile reader(buffer.get(), OpenMode_Read, &host, 0, result);
    EXPECT_EQ(result, 1u);
    EXPECT_TRUE(reader.getTypes().empty());
}

TEST_F(ProjectFileMalformedTest, TextsStopAtTheirRecord) {
    struct Case {
        std::string tail;
        std::string name;
        std::string file;
        std::vector<std::string> related;
    };
    const Case cases[] = {
        {std::string("A\0a.arp\0w1\0\0w2\0", 15), "A", "a.arp", {"w1", "w2"}},
        // The last text runs to the record's end without its NUL.
        {std::string("A\0a.arp\0w1", 10), "A", "a.arp", {"w1"}},
        {std::string("Name", 4), "Name", "", {}},
        {std::string(), "", "", {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Data> buffer(bufferOf(arpeggioContainer(c.tail)));
        _ContSrvResult result{};
        ProjectFile reader(buffer.get(), OpenMode_Read, &host, 0, result);
        ASSERT_EQ(result, 1u);
        const auto& entry = reader.getTypes().at(ContType_Arpeggio).entries.at(0);
        EXPECT_EQ(entry.name, c.name);
        EXPECT_EQ(entry.dataFileName, c.file);
        EXPECT_EQ(entry.relatedFileNames, c.related);
    }
}

TEST_F(ProjectFileMalformedTest, ItemsAreCheckedWhenExtracted) {
    // Data item of the fixture at 141: "Data", size, two bytes.
    struct Case {
        const char* what;
        std::function<void(std::string&)> change;
        unsigned int result;
    };
    const Case cases[] = {
        {"data tag", [](std::string& b) { b[141] = 'd'; }, 35},
        {"data size", [](std::string& b) { put32(b, 145, 3); }, 35},
        {"item past the end", [](std::string& b) { b.resize(146); }, 42},
        {"item offset outside", [](std::string& b) { put32(b, 112, 0x7FFFFFFF); }, 43},
        {"bytes missing", [](std::string& b) { b.resize(150); }, 42},
    };
    for (const Case& c : cases) {
        std::string bytes = arpeggioContainer();
        c.change(bytes);
        std::unique_ptr<Data> buffer(bufferOf(bytes));
        _ContSrvResult result{};
        ProjectFile reader(buffer.get(), OpenMode_Read, &host, 0, result);
        ASSERT_EQ(result, 1u) << c.what;
        std::vector<ProjectFile::EntryElement> list;
        reader.getEntryList(list, ContType_Arpeggio, ContentNumber_All);
        EXPECT_EQ(reader.loadContentData(ContType_Arpeggio, list), c.result) << c.what;
    }
}

TEST_F(ProjectFileMalformedTest, DataFileNamesNeverLeaveTheirFolder) {
    for (const char* name : {"../t7/evil", "..", ".", "a/b"}) {
        host.renameTo = name;
        std::unique_ptr<Data> buffer(bufferOf(arpeggioContainer()));
        _ContSrvResult result{};
        ProjectFile reader(buffer.get(), OpenMode_Read, &host, 0, result);
        std::vector<ProjectFile::EntryElement> list;
        reader.getEntryList(list, ContType_Arpeggio, ContentNumber_All);
        EXPECT_EQ(reader.loadContentData(ContType_Arpeggio, list), ContSrvResult_BadArgument)
            << name;
    }
    for (const auto& file : File::virtualFiles()) {
        EXPECT_NE(file.first.rfind("/pf/", 0), 0u) << file.first;
    }
    // A name from the file itself is held to the same rule.
    host.renameTo.clear();
    std::unique_ptr<Data> buffer(bufferOf(arpeggioContainer(std::string("A\0..\0", 5))));
    _ContSrvResult result{};
    ProjectFile reader(buffer.get(), OpenMode_Read, &host, 0, result);
    std::vector<ProjectFile::EntryElement> list;
    reader.getEntryList(list, ContType_Arpeggio, ContentNumber_All);
    EXPECT_EQ(reader.loadContentData(ContType_Arpeggio, list), ContSrvResult_BadArgument);
    // The host's refusal is passed on.
    host.registerResult = 40;
    EXPECT_EQ(reader.loadContentData(ContType_Arpeggio, list), ContSrvResult_NoFreeContentNumber);
}

TEST_F(ProjectFileMalformedTest, WaveformAndWaveImageCountsMustAgree) {
    ProjectFileTestHost source{"/pf/source/"};
    source.storedWaves = {{3, 1, 1}};
    source.waveMemory[1] = {1, 2, 3};
    std::vector<_ContentInfo> waveforms;
    for (unsigned int n = 1; n <= 3; ++n) {
        const std::string name = "w" + std::to_string(n);
        source.putFile(ContType_Waveform, name, "WF");
        waveforms.push_back({n, name, name, 0, {}});
    }
    auto write = [&](std::size_t images) {
        Data buffer;
        {
            _ContSrvResult result{};
            ProjectFile file(&buffer, OpenMode_Write, &source, 0, result);
            file.saveContentData(ContType_Waveform, waveforms);
            file.saveContentData(
                ContType_WaveImage,
                std::vector<_ContentInfo>(waveforms.begin(), waveforms.begin() + images));
        }
        return payload(buffer);
    };
    EXPECT_EQ(readResult(write(2), host), 35u);
    std::string bytes = write(3);
    EXPECT_EQ(readResult(bytes, host), 1u);

    // A wave that claims more bytes than its item holds.
    std::unique_ptr<Data> buffer(bufferOf(bytes));
    _ContSrvResult result{};
    ProjectFile reader(buffer.get(), OpenMode_Read, &host, 0, result);
    const std::uint32_t item = reader.getTypes().at(ContType_WaveImage).entries[0].dataOffset;
    put32(bytes, item + 12, 4);
    EXPECT_EQ(readResult(bytes, host), 43u);
    put32(bytes, item + 12, 3);
    put32(bytes, item + 8, 2);
    EXPECT_EQ(readResult(bytes, host), 42u);
}

} // namespace
