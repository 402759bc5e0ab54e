// The generator writes the same bytes on every run: a run of its own here gives exactly the files
// the build embedded.
#include "tools/contents/tests/EmbeddedContentsSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Runs the generator program into a fresh temporary folder, reads back what it wrote and compares
// that with the records embedded in the test binary. Each record must have a file with its path
// and its exact bytes, and the final count catches a file that no record stands for. The child
// process is polled against a deadline, so a generator that hangs fails the test instead of
// blocking it.
extern char** environ;

namespace factory_contents_test {
namespace {

namespace fs = std::filesystem;

// Runs the program to its end; its exit status, or -1 when it had to be killed at the deadline.
int run(std::vector<std::string> arguments, std::chrono::seconds deadline) {
    // The pointers refer to the strings of arguments, taken by value so that they are writable and
    // outlive the spawn call.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    const auto end = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            // Collects the killed child, which would otherwise stay behind as a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child ended by a signal has no exit status and gives -1 as well.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FactoryContentsDeterminismTest, ARunWritesExactlyTheEmbeddedFiles) {
    char folder[] = "/tmp/krqx-contents-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const fs::path out(folder);
    ASSERT_EQ(
        run({KRQX_FACTORY_CONTENTS_PROGRAM, "--contents", out.string()}, std::chrono::seconds(300)),
        0);

    std::map<std::string, std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (entry.is_regular_file()) {
            // Relative paths with forward slashes, the form record.path is looked up in.
            written[entry.path().lexically_relative(out).generic_string()] = readFile(entry.path());
        }
    }
    std::size_t embedded = 0;
    for (std::span<const MemContent> records : {presetRecords(), userTemplateRecords()}) {
        for (const MemContent& record : records) {
            ++embedded;
            auto it = written.find(record.path);
            ASSERT_NE(it, written.end()) << record.path;
            // The explicit size keeps zero bytes inside the data part of the comparison.
            EXPECT_EQ(it->second, std::string(record.data, record.size)) << record.path;
        }
    }
    EXPECT_EQ(written.size(), embedded);
    fs::remove_all(out);
}

} // namespace
} // namespace factory_contents_test
