#pragma once

// Helpers for the sample-file tests: building chunked files byte by byte, putting them into the
// in-memory store, and running outside tools (sox) in a private temporary folder.

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/File.h"
#include "contsrv/samples/GenericWaveFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace SampleFileTestSupport {

using Bytes = std::vector<std::uint8_t>;

// Appends numbers and ids in a chosen byte order.
class ByteWriter {
public:
    explicit ByteWriter(bool littleEndian) : mLittle(littleEndian) {}

    ByteWriter& id(char const (&text)[5]) {
        mBytes.insert(mBytes.end(), text, text + 4);
        return *this;
    }
    ByteWriter& u8(std::uint32_t value) { return number(value, 1); }
    ByteWriter& u16(std::uint32_t value) { return number(value, 2); }
    ByteWriter& u32(std::uint32_t value) { return number(value, 4); }
    ByteWriter& raw(Bytes const& bytes) {
        mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    ByteWriter& zeros(std::size_t count) {
        mBytes.insert(mBytes.end(), count, 0);
        return *this;
    }
    Bytes const& bytes() const { return mBytes; }

private:
    ByteWriter& number(std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            int const shift = mLittle ? 8 * i : 8 * (size - 1 - i);
            mBytes.push_back(static_cast<std::uint8_t>(value >> shift));
        }
        return *this;
    }

    bool mLittle;
    Bytes mBytes;
};

// A whole file: header id, size (body length + 4), type, then the chunk bytes.
inline Bytes container(bool littleEndian, char const (&headerId)[5], char const (&type)[5],
                       Bytes const& chunks) {
    ByteWriter out(littleEndian);
    out.id(headerId).u32(static_cast<std::uint32_t>(chunks.size() + 4)).id(type).raw(chunks);
    return out.bytes();
}

// Rewrites the 32-bit size at offset 4 after chunks were appended.
inline void fixContainerSize(Bytes& file, bool littleEndian) {
    std::uint32_t const size = static_cast<std::uint32_t>(file.size() - 8);
    for (int i = 0; i < 4; ++i) {
        int const shift = littleEndian ? 8 * i : 8 * (3 - i);
        file[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> shift);
    }
}

inline void putInStore(std::string const& name, Bytes const& bytes) {
    ContSrv_vst_rack_qx::File::remove(name.c_str());
    ContSrv_vst_rack_qx::File::setFile(name.c_str(), bytes.data(), bytes.size());
}

inline Bytes storeBytes(std::string const& name) {
    auto const& files = ContSrv_vst_rack_qx::File::virtualFiles();
    auto it = files.find(name);
    return it == files.end() ? Bytes{} : Bytes(it->second.begin(), it->second.end());
}

inline Bytes readDiskFile(std::filesystem::path const& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeDiskFile(std::filesystem::path const& path, Bytes const& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<char const*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Runs a shell command; its standard output, or fails the test.
inline std::string run(std::string const& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    char buffer[256];
    std::size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, n);
    }
    int const status = pclose(pipe);
    EXPECT_EQ(status, 0) << command << "\n" << output;
    return output;
}

// The whole image of a sample file, read in pieces of a size that is no multiple of any frame
// size (1, 2, 3, 4 or 6 bytes), so that every piece ends inside a frame.
inline Bytes readWholeImage(ContSrv_vst_rack_qx::GenericWaveFile& file) {
    Bytes image;
    file.initImageReadWrite();
    for (;;) {
        std::uint8_t piece[1001];
        std::uint32_t bytes = sizeof piece;
        EXPECT_EQ(file.readImage(piece, bytes), ContSrv_vst_rack_qx::ContSrvResult_Success);
        if (bytes == 0) {
            return image;
        }
        image.insert(image.end(), piece, piece + bytes);
    }
}

// What Debian's own Python readers (wave, aifc) find in a sample file: its format, its frames as
// the raw bytes they return, and for AIFF its markers as "id:position" texts.
struct PythonReading {
    int channels = 0;
    int sampleBytes = 0;
    int rate = 0;
    int frames = 0;
    std::vector<std::string> markers;
    Bytes image;
};

inline PythonReading readWithPython(std::filesystem::path const& file,
                                    std::filesystem::path const& folder) {
    static char const script[] = R"(import sys, warnings
warnings.simplefilter("ignore")
path, out = sys.argv[1], sys.argv[2]
if path.endswith(".wav"):
    import wave
    f = wave.open(path, "rb")
    marks = []
else:
    import aifc
    f = aifc.open(path, "rb")
    marks = f.getmarkers() or []
open(out, "wb").write(f.readframes(f.getnframes()))
print(f.getnchannels(), f.getsampwidth(), f.getframerate(), f.getnframes(),
      *["%d:%d" % (m[0], m[1]) for m in marks])
)";
    std::filesystem::path const scriptPath = folder / "read_sample.py";
    std::filesystem::path const framesPath = folder / "python_frames.raw";
    {
        std::ofstream out(scriptPath);
        out << script;
    }
    std::istringstream fields(run("/usr/bin/python3 " + scriptPath.string() + " " + file.string() +
                                  " " + framesPath.string()));
    PythonReading reading;
    fields >> reading.channels >> reading.sampleBytes >> reading.rate >> reading.frames;
    for (std::string marker; fields >> marker;) {
        reading.markers.push_back(marker);
    }
    reading.image = readDiskFile(framesPath);
    return reading;
}

// A private folder removed with the fixture. The tests fail, not skip, when a tool is missing:
// sox and soxi, libsndfile's sndfile-convert and sndfile-info, and Debian's own Python with its
// wave and aifc readers.
class ToolFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(std::system("{ command -v sox && command -v soxi && command -v sndfile-convert "
                              "&& command -v sndfile-info && /usr/bin/python3 -W ignore -c "
                              "'import aifc, wave'; } >/dev/null 2>&1"),
                  0)
            << "sox, sndfile-programs and /usr/bin/python3 are required (scripts/setup.sh "
               "installs them)";
        std::string pattern = (std::filesystem::temp_directory_path() / "krqx-wave-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
    }
    void TearDown() override {
        if (!mFolder.empty()) {
            std::filesystem::remove_all(mFolder);
        }
    }
    std::filesystem::path const& folder() const { return mFolder; }

private:
    std::filesystem::path mFolder;
};

} // namespace SampleFileTestSupport
