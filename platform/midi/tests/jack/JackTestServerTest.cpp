// The tests' own jackd: a server of many short periods passes every MIDI event once however late
// a client runs, and a test server killed outright leaves no place taken in JACK's table of
// servers once the next one starts.
#include "testsupport/JackTestServer.h"
#include "testsupport/JackServerRegistry.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

using namespace krqx::testsupport;

namespace {

constexpr int kFramesPerPeriod = 512;
constexpr int kEvents = 240;
// A client runs late by three periods every eighth cycle, as a busy machine runs one: the pause
// in its process callback is the lateness itself; the test waits only on the notes' arrival.
constexpr int kLateEvery = 8;
constexpr auto kLateBy = std::chrono::microseconds(3 * kFramesPerPeriod * 1000000 / 48000);
constexpr auto kDeadline = std::chrono::seconds(60);

jack_client_t* openClient(const JackTestServer& server, const char* name) {
    jack_status_t status{};
    return jack_client_open(name, static_cast<jack_options_t>(JackNoStartServer | JackServerName),
                            &status, server.name().c_str());
}

// A client that writes one numbered note per cycle, and one that reads them. A new connection is
// routed from a cycle the server chooses, so until the reader has heard it the writer sends a
// two-byte marker each cycle, and numbers its notes only after that.
enum class Late { Writer, Reader };
constexpr jack_midi_data_t kMarker[2] = {0xB0, 0x7F};

struct Numbered {
    Late late = Late::Writer;
    int cycles = 0;
    jack_port_t* out = nullptr;
    jack_port_t* in = nullptr;
    std::atomic<bool> connected{false};
    std::atomic<bool> routed{false};
    int written = 0;
    std::array<std::atomic<int>, kEvents> heard{};
    std::atomic<int> last{-1};
    std::mutex mutex;
    std::condition_variable arrived;

    static int write(jack_nframes_t frames, void* self) {
        auto& n = *static_cast<Numbered*>(self);
        void* buffer = jack_port_get_buffer(n.out, frames);
        jack_midi_clear_buffer(buffer);
        if (!n.connected || n.written >= kEvents)
            return 0;
        if (!n.routed) {
            jack_midi_event_write(buffer, 0, kMarker, sizeof kMarker);
            return 0;
        }
        const int number = n.written++;
        const jack_midi_data_t note[3] = {0x90, static_cast<jack_midi_data_t>(number & 0x7F),
                                          static_cast<jack_midi_data_t>(number >> 7)};
        jack_midi_event_write(buffer, 0, note, sizeof note);
        if (n.late == Late::Writer && number % kLateEvery == kLateEvery - 1)
            std::this_thread::sleep_for(kLateBy);
        return 0;
    }
    static int read(jack_nframes_t frames, void* self) {
        auto& n = *static_cast<Numbered*>(self);
        void* buffer = jack_port_get_buffer(n.in, frames);
        const jack_nframes_t count = jack_midi_get_event_count(buffer);
        for (jack_nframes_t i = 0; i < count; ++i) {
            jack_midi_event_t event{};
            if (jack_midi_event_get(&event, buffer, i) != 0)
                continue;
            if (event.size == sizeof kMarker) {
                n.routed = true;
                continue;
            }
            if (event.size != 3)
                continue;
            const int number = event.buffer[1] | (event.buffer[2] << 7);
            if (number < kEvents)
                ++n.heard[static_cast<std::size_t>(number)];
            n.last = std::max(n.last.load(), number);
        }
        if (count > 0)
            n.arrived.notify_all();
        if (n.late == Late::Reader && n.connected && ++n.cycles % kLateEvery == 0)
            std::this_thread::sleep_for(kLateBy);
        return 0;
    }
};

class LateClient : public ::testing::TestWithParam<Late> {};

TEST_P(LateClient, AServerOfShortPeriodsPassesEachEventOnce) {
    JackTestServer server(kFramesPerPeriod, JackTestServer::Cycles::Synchronous);
    ASSERT_TRUE(server.running());
    Numbered numbered;
    numbered.late = GetParam();
    jack_client_t* writer = openClient(server, "numbered-writer");
    jack_client_t* reader = openClient(server, "numbered-reader");
    ASSERT_TRUE(writer && reader);
    numbered.out = jack_port_register(writer, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    numbered.in = jack_port_register(reader, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    ASSERT_TRUE(numbered.out && numbered.in);
    jack_set_process_callback(reader, &Numbered::read, &numbered);
    jack_set_process_callback(writer, &Numbered::write, &numbered);
    ASSERT_EQ(jack_activate(reader), 0);
    ASSERT_EQ(jack_activate(writer), 0);
    // The writer numbers its notes once the connection is routed: its first note is heard too.
    ASSERT_EQ(jack_connect(writer, jack_port_name(numbered.out), jack_port_name(numbered.in)), 0);
    numbered.connected = true;
    {
        std::unique_lock<std::mutex> lock(numbered.mutex);
        EXPECT_TRUE(numbered.arrived.wait_for(lock, kDeadline,
                                              [&] { return numbered.last >= kEvents - 1; }));
    }
    jack_client_close(writer);
    jack_client_close(reader);
    std::map<int, int> wrong;
    for (int number = 0; number < kEvents; ++number)
        if (numbered.heard[static_cast<std::size_t>(number)] != 1)
            wrong[number] = numbered.heard[static_cast<std::size_t>(number)];
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " notes not heard once, the first "
                               << (wrong.empty() ? 0 : wrong.begin()->first) << " heard "
                               << (wrong.empty() ? 0 : wrong.begin()->second) << " times";
}

INSTANTIATE_TEST_SUITE_P(JackTestServer, LateClient, ::testing::Values(Late::Writer, Late::Reader),
                         [](const auto& info) {
                             return info.param == Late::Writer ? "Writer" : "Reader";
                         });

TEST(JackTestServer, APlaceLeftByAKilledTestServerIsFreedAndNoOtherIs) {
    JackTestServer running;
    ASSERT_TRUE(running.running());
    // A test server killed outright, as a test runner's time-out kills a test's process tree.
    const std::string name = "krqx-test-" + std::to_string(getpid()) + "-killed";
    const pid_t jackd = fork();
    ASSERT_GE(jackd, 0);
    if (jackd == 0) {
        execlp("jackd", "jackd", "--no-realtime", "--name", name.c_str(), "-d", "dummy", "-r",
               "48000", "-p", "2048", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Its place in the table tells it is up; no client of this process talks to it, since one
    // process's JACK clients keep to one server.
    const auto listed = [&] {
        const std::vector<std::string> names = registeredServers();
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (const auto deadline = std::chrono::steady_clock::now() + kDeadline;
         !listed() && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::yield();
    ASSERT_TRUE(listed()) << "the server to kill did not start";
    kill(jackd, SIGKILL);
    ASSERT_EQ(waitpid(jackd, nullptr, 0), jackd);
    ASSERT_TRUE(listed()) << "a killed jackd keeps its place";

    const std::vector<std::string> freed = reclaimDeadServers("krqx-test-");
    EXPECT_NE(std::find(freed.begin(), freed.end(), name), freed.end());
    EXPECT_EQ(std::find(freed.begin(), freed.end(), running.name()), freed.end());
    // Freed once; the running server still runs.
    const std::vector<std::string> again = reclaimDeadServers("krqx-test-");
    EXPECT_EQ(std::find(again.begin(), again.end(), name), again.end());
    jack_client_t* client = openClient(running, "still-there");
    EXPECT_NE(client, nullptr);
    if (client)
        jack_client_close(client);
}

} // namespace
