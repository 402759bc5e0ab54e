/*
 * Damages a valid older project or its companion in one place and checks which result opening it
 * gives. The helpers read chunk offsets from the project's own directory, so a change can hit a
 * field wherever the builder placed its chunk. Where a refusal must leave no trace, the server's
 * stored names are compared before and after.
 */
#include "appcs/tests/support/ImportProjects.h"
#include "appcs/tests/support/StationServerFixture.h"

#include <functional>

namespace AppcsTest {
namespace {

using namespace ContSrv_vst_rack_qx;

// Where the test projects keep what the refusals change: the chunk directory (two records per
// content code, in the order NVC, DVC, WFM, PPT), and in each data chunk the first item header.
std::uint32_t u32At(const Bytes& b, std::size_t at) {
    // Reads big-endian: the bytes 00 00 01 2C give 300. The leading bytes are widened to unsigned
    // before the shift, so 0x80 and above cannot run into a sign bit.
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
           std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}
constexpr std::size_t directory = 128;
// A content code takes 16 bytes of the directory, with the entry chunk's offset at 4 and the data
// chunk's at 12. For wfm, code 2, these stand at 128 + 32 + 4 = 164 and at 172.
std::size_t entryChunk(const Bytes& b, unsigned int code) {
    return u32At(b, directory + 16 * code + 4);
}
std::size_t dataChunk(const Bytes& b, unsigned int code) {
    return u32At(b, directory + 16 * code + 12);
}
constexpr unsigned int nvc = 0, wfm = 2;

using Change = std::function<void(Bytes&)>;
// Fills the place of the file a case leaves intact. An empty std::function would throw when the
// loop calls it.
const Change unchanged = [](Bytes&) {};

class OlderProjectRefusalTest : public StationServerFixture {};

TEST_F(OlderProjectRefusalTest, MalformedFilesAreRefusedWhenOpenedAndLeaveNothingBehind) {
    // The results tell kinds of damage apart: a wrong value gives BadFormat, project data that
    // runs out ReadError, an offset past the end SeekError. A companion too short for its sample
    // block counts as BadFormat. The cut at 150 falls inside the directory, which takes 4 × 16
    // bytes from 128 on.
    const struct {
        const char* what;
        Change project;
        Change companion;
        bool withCompanion;
        unsigned int result;
    } cases[] = {
        {"wrong signature", [](Bytes& b) { putText(b, 48, "PKDX"); }, unchanged, true,
         ContSrvResult_BadFormat},
        {"unknown model code", [](Bytes& b) { b[0] = 'X'; }, unchanged, true,
         ContSrvResult_BadFormat},
        {"file cut inside its directory", [](Bytes& b) { b.resize(150); }, unchanged, true,
         ContSrvResult_ReadError},
        {"chunk offset beyond the end",
         [](Bytes& b) { putU32(b, directory + 4, static_cast<std::uint32_t>(b.size() + 100)); },
         unchanged, true, ContSrvResult_SeekError},
        {"entry chunk running past the end",
         [](Bytes& b) { putU32(b, entryChunk(b, nvc) + 4, 0x7FFFFFFF); }, unchanged, true,
         ContSrvResult_ReadError},
        {"entry chunk smaller than its header",
         [](Bytes& b) { putU32(b, entryChunk(b, nvc) + 4, 16); }, unchanged, true,
         ContSrvResult_BadFormat},
        {"data chunk of another code", [](Bytes& b) { putText(b, dataChunk(b, nvc), "DXXX"); },
         unchanged, true, ContSrvResult_BadFormat},
        {"item key that differs from its entry",
         [](Bytes& b) { putU32(b, dataChunk(b, nvc) + 32, NormalVoiceKey + 1); }, unchanged, true,
         ContSrvResult_BadFormat},
        {"item data beyond the end",
         [](Bytes& b) { putU32(b, dataChunk(b, nvc) + 40, 0x00FFFFFF); }, unchanged, true,
         ContSrvResult_ReadError},
        {"missing companion file", unchanged, unchanged, false, ContSrvResult_NoSuchFile},
        {"companion with a wrong signature", unchanged, [](Bytes& b) { putText(b, 48, "XKDM"); },
         true, ContSrvResult_BadFormat},
        {"waveform image index out of range",
         [](Bytes& b) { putU32(b, dataChunk(b, wfm) + 64, 1); }, unchanged, true,
         ContSrvResult_BadFormat},
        {"sample block beyond the companion's end", unchanged,
         [](Bytes& b) { b.resize(b.size() - 40); }, true, ContSrvResult_BadFormat},
    };
    const std::set<std::string> before = storeNames();
    unsigned int n = 0;
    for (const auto& c : cases) {
        // A name of its own keeps a case from finding files of an earlier one. The missing
        // companion is case 9, and REFUSED9.D3A must not exist for it.
        const std::string name = "REFUSED" + std::to_string(n++);
        Bytes project = vtProject().build();
        Bytes companion = vtCompanion();
        c.project(project);
        c.companion(companion);
        put(name + ".D2A", project);
        if (c.withCompanion) {
            put(name + ".D3A", companion);
        }
        EXPECT_EQ(open(name + ".D2A").first, c.result) << c.what;
        EXPECT_EQ(storeNames(), before) << c.what;
    }
}

TEST_F(OlderProjectRefusalTest, ACompanionLinkLeadingOutOfTheStorageAreaIsRefused) {
    put("LINKED.D2A", vtProject().build());
    writeFile((folders.outside / "LINKED.D3A").string(), vtCompanion());
    std::filesystem::create_symlink(folders.outside / "LINKED.D3A", folders.in("LINKED.D3A"));
    const std::set<std::string> before = storeNames();
    // The file behind the link is a valid companion, so the refusal comes from where the link
    // leads and not from its content.
    EXPECT_EQ(open("LINKED.D2A").first, ContSrvResult_IsDirectory);
    EXPECT_EQ(storeNames(), before);
    // Beside it in the storage area, the same companion is taken.
    std::filesystem::remove(folders.in("LINKED.D3A"));
    // The link is removed before this, since a write to its name could follow it to the file
    // outside.
    put("LINKED.D3A", vtCompanion());
    EXPECT_EQ(open("LINKED.D2A").first, ContSrvResult_Success);
}

TEST_F(OlderProjectRefusalTest, WaveformsWithoutTheirImagesAreRefused) {
    // An LX project has no companion, so waveforms in it never find their images.
    OlderProject project(" 7T16");
    project.waveforms({{"Orphan", 0, WaveformKey, 0}});
    put("ALL.B7A", project.build());
    // With ALL.D3A in place, BadFormat shows that an LX project does not take it up. A VT project
    // that lacks its companion gives NoSuchFile instead.
    put("ALL.D3A", vtCompanion());
    EXPECT_EQ(open("ALL.B7A").first, ContSrvResult_BadFormat);
}

} // namespace
} // namespace AppcsTest
