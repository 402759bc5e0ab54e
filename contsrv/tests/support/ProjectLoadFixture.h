#pragma once

#include "contsrv/files/Data.h"
#include "contsrv/project/ProjectFile.h"
#include "contsrv/tests/support/ProjectFileTestHost.h"
#include "contsrv/tests/support/ServerWorkAreaFixture.h"
#include "contsrv/tests/support/WaveMemoryServer.h"
#include "contsrv/waveform/WaveformData.h"
#include "testsupport/ThreadWait.h"

namespace ContSrvTest {

// Projects written with the container's own writer from a source area of the store, opened
// on the server, and loads followed to their final progress report.
class ProjectLoadFixture : public ServerWorkAreaFixture {
protected:
    std::unique_ptr<Server> makeServer() override {
        return std::make_unique<WaveMemoryServer>(manager.get(), 8, 2, 8, 8, 4, 8, 8,
                                                  (root + "/preset").c_str(), root.c_str(), true);
    }
    WaveMemoryServer& waveServer() { return static_cast<WaveMemoryServer&>(*server); }

    void SetUp() override {
        ServerWorkAreaFixture::SetUp();
        source = std::make_unique<ContSrv_vst_rack_qx::test::ProjectFileTestHost>(root + "/src/");
    }

    // A content of the project being built: its file in the source area, its record for saving.
    void addToProject(_ContType type, unsigned int number, std::string const& name,
                      std::string const& bytes, std::vector<std::string> related = {}) {
        const std::string file = name + "." + std::to_string(type);
        source->putFile(type, file, bytes);
        project[type].push_back(_ContentInfo{number, name, file, 0, std::move(related)});
    }

    // A waveform with one keybank whose single wave of waveSize bytes comes along.
    void addWaveformToProject(unsigned int number, std::string const& name, unsigned int waveSize) {
        WaveformData waveform;
        waveform.addKeybank(WaveformData::Keybank{});
        addToProject(ContType_Waveform, number, name,
                     std::string(reinterpret_cast<char const*>(waveform.getPayload()),
                                 waveform.getPayloadLength()));
        source->waveMemory[number] = std::vector<unsigned char>(waveSize, 0x5A);
        source->storedWaves = {{waveSize, number, number}};
        project[ContType_WaveImage].push_back(_ContentInfo{number, name, name + ".wim", 0, {}});
    }

    // Writes the project to a file and opens it on the server under the id.
    void openProject(unsigned int projectId, std::string const& fileName = "test.H4A") {
        const std::string path = root + "/" + fileName;
        {
            _ContSrvResult result{};
            ProjectFile file(path.c_str(), OpenMode_Write, source.get(), 1, result);
            for (auto const& [type, infos] : project) {
                ASSERT_EQ(file.saveContentData(type, infos), ContSrvResult_Success) << type;
            }
        }
        ASSERT_EQ(source->progressValues.back(), 1000u);
        if (projectId == 0) {
            return;
        }
        _ContSrvResult result{};
        ProjectFile* container =
            server->createProjectFile(path.c_str(), OpenMode_Read, projectId, result);
        ASSERT_NE(container, nullptr) << result;
        manager->lock();
        waveServer().addOpenProject(
            projectId, Server::OpenProject(container, [](ProjectFile* p) { delete p; }));
        manager->unlock();
    }

    // Loads from the open project and, when it was queued, waits for the final progress.
    std::uint32_t loadFromProject(unsigned int projectId, unsigned int loadType,
                                  unsigned int sourceNumber, unsigned int destination) {
        const std::uint32_t result =
            request(EvtTyp_LoadContent, projectId, loadType, sourceNumber, destination);
        if (result == 1) {
            waitForFinalProgress();
        }
        return result;
    }

    // Progress reports so far: {request id, progress, value, result} each.
    std::vector<std::vector<std::uint32_t>> progress() {
        return client->payloadsOf(EvtTyp_ProgressLoad);
    }

    void waitForFinalProgress() {
        ASSERT_TRUE(krqx::test::waitUntil([&] {
            const auto reports = progress();
            return !reports.empty() && reports.back().size() >= 2 &&
                   isFinalProgress(reports.back()[1]);
        })) << "the load never ended";
    }

    std::string bytesOf(std::string const& relativePath) {
        File file((work + relativePath).c_str(), OpenMode_Read);
        std::string bytes(file.getSize(), '\0');
        file.fread(bytes.data(), bytes.size(), ContSrvResult_BadFormat);
        return bytes;
    }

    std::unique_ptr<ContSrv_vst_rack_qx::test::ProjectFileTestHost> source;
    std::map<_ContType, std::vector<_ContentInfo>> project;
};

} // namespace ContSrvTest
