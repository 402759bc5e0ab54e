/*
 * Checks MIDI messages from tests against an outside decoder, so that an encoding mistake shared
 * by code and tests still shows up. Messages are queued while tests run and decoded in one batch
 * after the last test. Each batch goes to a Python process through temporary files, and its output
 * becomes the failure report.
 */
#include "cma/tests/support/MidiDecoderCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace krqx::test {

namespace {

// The decoder must be the system's own interpreter with Debian's mido: another python3 may come
// first on PATH.
constexpr const char* kPython = "/usr/bin/python3";

// Each line is tried on its own, so one bad message doesn't hide later ones. Numbering starts at
// 1, and any refusal makes the exit code 1.
constexpr const char* kScript = R"PY(
import sys
import mido
bad = 0
for number, line in enumerate(open(sys.argv[1]), 1):
    data = bytes.fromhex(line.strip())
    try:
        message = mido.Message.from_bytes(list(data))
        if message.type != 'sysex':
            raise ValueError('decoded as ' + message.type)
    except Exception as error:
        bad += 1
        print('message %d (%s): %s' % (number, data.hex(' '), error))
sys.exit(1 if bad else 0)
)PY";

// Created on first use, so it is ready however early a message is recorded.
std::vector<Bytes>& queued() {
    static std::vector<Bytes> messages;
    return messages;
}

class DecoderEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        // A program that queued nothing passes without needing Python.
        if (queued().empty()) {
            return;
        }
        std::string report;
        EXPECT_TRUE(decodeWithMido(queued(), report)) << report;
    }
};

// Registered before main during static initialisation; googletest owns and deletes the object.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new DecoderEnvironment);

} // namespace

void recordForDecoder(const unsigned char* bytes, std::size_t length) {
    queued().emplace_back(bytes, bytes + length);
}

bool decodeWithMido(const std::vector<Bytes>& messages, std::string& report) {
    char path[] = "/tmp/krqx-midi-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        report = "cannot create the message file";
        return false;
    }
    close(fd);
    {
        // The inner scope closes the stream, so the whole file is on disk before the decoder opens
        // it.
        std::ofstream out(path);
        for (const Bytes& message : messages) {
            for (unsigned char b : message) {
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02x", b);
                out << hex;
            }
            out << '\n';
        }
    }
    char scriptPath[] = "/tmp/krqx-mido-XXXXXX";
    const int sfd = mkstemp(scriptPath);
    if (sfd < 0) {
        std::remove(path);
        report = "cannot create the decoder script";
        return false;
    }
    close(sfd);
    {
        std::ofstream script(scriptPath);
        script << kScript;
    }
    const std::string command = std::string(kPython) + " " + scriptPath + " " + path + " 2>&1";
    report.clear();
    FILE* pipe = popen(command.c_str(), "r");
    int status = -1;
    if (pipe != nullptr) {
        char line[512];
        while (std::fgets(line, sizeof line, pipe) != nullptr) {
            report += line;
        }
        // This is a wait status, not the exit code: exit code 1 arrives as 256, so only zero is
        // tested. If popen failed, the initial -1 counts as failure.
        status = pclose(pipe);
    }
    std::remove(path);
    std::remove(scriptPath);
    if (status != 0 && report.empty()) {
        report = "the decoder (" + std::string(kPython) + " with mido) could not run";
    }
    return status == 0;
}

} // namespace krqx::test
