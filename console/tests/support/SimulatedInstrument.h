#pragma once

#include "testsupport/MidiText.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace console_test {

using krqx::testsupport::Bytes;

// The instrument on the other end of the MIDI connection, written for the tests from the
// message formats (it is never shipped): it answers the universal identity request, keeps the
// values of parameter changes and the data of bulk dumps in its own store, answers parameter
// requests and bulk requests from that store (a voice slot it holds nothing in with the empty
// content), and acknowledges every bulk block it accepts. Parameter changes of the 4n form are
// answered with the 1n change, as the instrument answers a selection. It sends heartbeats while
// told to. Faults are switched on by the tests. Every message it got is recorded, except the
// active-sensing requests that the editor sends twice a second whatever the test does: those
// are only counted, and answered only when a test says so (an answer brings a disconnected
// editor online, which most tests of other things must not meet at a random moment).
//
// It also watches the editor's bulk requests round by round: a request for an address it has
// answered whole in the round (or is still answering) is a request sent again without a cause,
// and is kept for the tests to see. An answer lost or damaged on the cable, held back, not given
// or not sent while silent is a cause. A round begins with an identity request that follows no
// bulk request (the identity check before a synchronisation; one right after requests is the
// editor's question of whether they were all answered), or when a test says so.
//
// Bytes arrive in packets (a long message in pieces). It answers from a thread of its own, as a
// device does, through the sender that the link to a MIDI system starts it with.
class SimulatedInstrument {
public:
    static constexpr unsigned char kDevice = 0;

    SimulatedInstrument() = default;
    ~SimulatedInstrument() {
        stopHeartbeats();
        stopAnswering();
    }
    SimulatedInstrument(const SimulatedInstrument&) = delete;
    SimulatedInstrument& operator=(const SimulatedInstrument&) = delete;

    // The sender tells whether a message reached the other end of the cable.
    void startAnswering(std::function<bool(const Bytes&)> sender) {
        send = std::move(sender);
        answering = std::thread([this] { answerLoop(); });
    }
    // Answers still queued go out first.
    void stopAnswering() {
        {
            std::lock_guard lock(answerMutex);
            stopping = true;
        }
        answerReady.notify_all();
        if (answering.joinable())
            answering.join();
    }
    // Sends a message of the instrument's own (a heartbeat, a panel change).
    void transmit(const Bytes& message) { answer(message); }

    // Sends a heartbeat every period until stopHeartbeats (or the end).
    void startHeartbeats(std::chrono::milliseconds period) {
        stopHeartbeats();
        std::lock_guard lock(heartbeatMutex);
        beating = true;
        heartbeats = std::thread([this, period] {
            std::unique_lock beatLock(heartbeatMutex);
            while (!heartbeatStop.wait_for(beatLock, period, [&] { return !beating; }))
                answer(parameterChange(0x70, 0x01, 0x00, {0}));
        });
    }
    void stopHeartbeats() {
        {
            std::lock_guard lock(heartbeatMutex);
            beating = false;
        }
        heartbeatStop.notify_all();
        if (heartbeats.joinable())
            heartbeats.join();
    }
    // The editor's requests for the active-sense parameter so far.
    int activeSenseRequests() const { return activeSenseCount; }

    // The CPU time the instrument has spent so far on its own work (taking messages apart,
    // keeping and answering them), without the time its sender spends in the editor's side of
    // the link: what a measurement of the editor's processing takes away from the process's.
    double ownCpuSeconds() const { return static_cast<double>(ownCpuNs.load()) * 1e-9; }

    // One packet from the editor; whole messages are handled as they complete.
    void receive(const unsigned char* bytes, int length) {
        const std::int64_t start = threadCpuNs();
        receivePacket(bytes, length);
        ownCpuNs += threadCpuNs() - start;
    }

    // The editor's request for the active-sense parameter, which it sends twice a second
    // whatever a test does.
    // The file-dump slots of the voices: the user banks and the mixing voices.
    static bool isVoiceSlot(unsigned char high, unsigned char middle) {
        return high == 0x0C && (middle == 0x0A || middle == 0x0B || middle == 0x0C ||
                                middle == 0x28 || middle == 0x31);
    }
    // The content of a system block a request asks for and no test set, as long as the message
    // formats give the block: the master EQ (00 20 00), the master effect (00 21 00), the eight
    // micro tunings (00 30 00 to 00 37 00: every key at its centre, 01 00) and their names
    // (00 50 00 to 00 57 00, blank), the audio-input part (00 41 00) and the three quick setups
    // (00 60 00 to 00 62 00); empty for any other address.
    static Bytes systemBlock(unsigned char high, unsigned char middle, unsigned char low) {
        if (high != 0x00 || low != 0x00)
            return {};
        if (middle == 0x20)
            return Bytes(20, 0x00);
        if (middle == 0x21)
            return Bytes(36, 0x00);
        if (middle >= 0x30 && middle <= 0x37) {
            Bytes tuning;
            for (int key = 0; key < 12; ++key)
                tuning.insert(tuning.end(), {0x01, 0x00});
            return tuning;
        }
        if (middle == 0x41)
            return Bytes(8, 0x00);
        if (middle >= 0x50 && middle <= 0x57)
            return Bytes(20, 0x20);
        if (middle >= 0x60 && middle <= 0x62)
            return Bytes(12, 0x00);
        return {};
    }
    static bool isActiveSenseRequest(const Bytes& m) {
        return m.size() == 9 && m[1] == 0x43 && (m[2] & 0xF0) == 0x30 && m[5] == 0x70 &&
               m[6] == 0x00 && m[7] == 0x06;
    }

private:
    void receivePacket(const unsigned char* bytes, int length) {
        for (int i = 0; i < length; ++i) {
            const unsigned char b = bytes[i];
            if (b == 0xF0)
                assembling = {b};
            else if (!assembling.empty())
                assembling.push_back(b);
            else
                channelBytes.push_back(b);
            if (b == 0xF7 && !assembling.empty()) {
                handle(assembling);
                assembling.clear();
            } else if (assembling.empty() && channelBytes.size() == 3) {
                record(channelBytes);
                channelBytes.clear();
            }
        }
    }

public:
    // Waits until count messages have arrived in all; false when the deadline passed.
    bool waitForMessages(std::size_t count,
                         std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, deadline, [&] { return received.size() >= count; });
    }
    std::vector<Bytes> messages() {
        std::lock_guard lock(mutex);
        return received;
    }
    void forget() {
        std::lock_guard lock(mutex);
        received.clear();
    }

    // The store: one value per parameter address, the data of one block per bulk address.
    static std::uint32_t key(unsigned char h, unsigned char m, unsigned char l) {
        return (std::uint32_t{h} << 16) | (std::uint32_t{m} << 8) | l;
    }
    void setValue(std::uint32_t address, unsigned char value) {
        std::lock_guard lock(mutex);
        values[address] = value;
    }
    unsigned char value(std::uint32_t address) {
        std::lock_guard lock(mutex);
        return values[address];
    }
    void setBlock(std::uint32_t address, const Bytes& data) {
        std::lock_guard lock(mutex);
        blocks[address] = data;
    }
    std::map<std::uint32_t, Bytes> storedBlocks() {
        std::lock_guard lock(mutex);
        return blocks;
    }
    std::map<std::uint32_t, unsigned char> storedValues() {
        std::lock_guard lock(mutex);
        return values;
    }

    // A bulk request at an address in the map is answered by these blocks (a run: header,
    // blocks, footer) instead of the one stored block.
    void setRun(std::uint32_t address, const std::vector<Bytes>& run) {
        std::lock_guard lock(mutex);
        runs[address] = run;
    }

    // A parameter request at an address in the map is answered by these parameter changes
    // instead of the one stored value: the operations that the instrument answers with one
    // change for each part (mute, solo, the assignable switches).
    void setParameterAnswers(std::uint32_t address, const std::vector<Bytes>& changes) {
        std::lock_guard lock(mutex);
        parameterAnswers[address] = changes;
    }

    // Mutes, solo and the assignable switches of its own, unlike the editor's initial data,
    // answered part by part: parts 2, 5, 8... muted, part 5 solo, the switches 3 and 1 in turn.
    void answerOwnPartSwitches(int parts) {
        std::vector<Bytes> mutes;
        std::vector<Bytes> switches;
        for (int part = 0; part < parts; ++part) {
            const auto p = static_cast<unsigned char>(part);
            mutes.push_back(
                parameterChange(0x64, 0x00, 0x00, {static_cast<unsigned char>(part % 3 == 1), p}));
            switches.push_back(parameterChange(
                0x70, 0x05, 0x00, {static_cast<unsigned char>(part % 2 == 0 ? 3 : 1), p}));
        }
        setParameterAnswers(0x640000, mutes);
        setParameterAnswers(0x700500, switches);
        setParameterAnswers(0x640100, {parameterChange(0x64, 0x01, 0x00, {1, 4})});
    }

    // Faults.
    std::atomic<bool> dropAcknowledges{false};
    // The next this many acknowledges are not sent (blocks are still stored).
    std::atomic<int> acknowledgesToDrop{0};
    // Answers the editor's active-sensing requests.
    std::atomic<bool> answersActiveSense{false};
    // Nothing is answered or sent at all (heartbeats neither).
    std::atomic<bool> silent{false};
    // Every answer goes out this late (a slow instrument).
    std::atomic<int> answerDelayMs{0};
    // What the identity reply says: the family member (bytes 8 and 9; another model's differs)
    // and the firmware's machine version (byte 10).
    std::atomic<int> familyMember{0x3906};
    std::atomic<int> machineVersion{0};
    // What every effect meter shows when asked (d1 + 256 * d2, so the low byte stays below 128).
    std::atomic<int> meterLevel{0};

    // A flaky cable between the instrument and the editor: every message the instrument sends
    // passes it, in order, on the answering thread, and it may lose it or damage it. A damaged
    // bulk dump arrives with a wrong checksum; other messages pass a damage unharmed.
    enum class Cable { Pass, Drop, Damage };
    void setCable(std::function<Cable(const Bytes&)> cable) {
        std::lock_guard lock(answerMutex);
        cableFilter = std::move(cable);
    }
    // Once it has sent a message that hold names, the instrument sends nothing more until it
    // hears a message that release names: each answer it owes waits (once; a hold set anew
    // starts again).
    void holdAfter(std::function<bool(const Bytes& sent)> hold,
                   std::function<bool(const Bytes& heard)> release) {
        std::lock_guard lock(answerMutex);
        holdFilter = std::move(hold);
        releaseFilter = std::move(release);
        holding = false;
    }
    // Bulk requests at the addresses it names go unanswered (they are still recorded).
    void setUnanswered(std::function<bool(std::uint32_t address)> unanswered) {
        std::lock_guard lock(mutex);
        unansweredRequests = std::move(unanswered);
    }
    // Every message the editor sent that arrived so far, active-sense requests included
    // (forget does not reset it).
    std::size_t heardCount() const { return heard.load(); }
    // The messages that went out on the cable and reached its other end so far (those lost on
    // it, or sent with nothing there to read them, not counted).
    std::size_t sentCount() const { return sent.load(); }
    // Nothing is waiting to go out, and nothing is going out.
    bool isIdle() {
        std::lock_guard lock(answerMutex);
        return answers.empty() && !sending;
    }

    // The bulk requests sent again without a cause since the last forgetRepeats, by address.
    std::vector<std::uint32_t> repeatedRequests() {
        std::lock_guard lock(answerMutex);
        return repeats;
    }
    void forgetRepeats() {
        std::lock_guard lock(answerMutex);
        repeats.clear();
    }
    // The addresses of those requests, in the order they came ("0E 30 00, 0E 30 01"); empty for
    // none.
    std::string repeatedRequestsText() {
        std::string text;
        for (const std::uint32_t address : repeatedRequests()) {
            char one[16];
            std::snprintf(one, sizeof one, "%02X %02X %02X", (address >> 16) & 0xFFu,
                          (address >> 8) & 0xFFu, address & 0xFFu);
            text += (text.empty() ? "" : ", ") + std::string(one);
        }
        return text;
    }
    // A new round: what the editor asks for next may ask again for what it had.
    void beginRound() {
        std::lock_guard lock(answerMutex);
        watches.clear();
    }

    // A bulk dump of data at the address, with byte count and checksum.
    static Bytes bulkDump(unsigned char h, unsigned char m, unsigned char l, const Bytes& data) {
        const auto count = static_cast<int>(data.size());
        Bytes out{0xF0,
                  0x43,
                  kDevice,
                  0x7F,
                  0x03,
                  static_cast<unsigned char>((count >> 7) & 0x7F),
                  static_cast<unsigned char>(count & 0x7F),
                  h,
                  m,
                  l};
        out.insert(out.end(), data.begin(), data.end());
        unsigned char sum = 0;
        for (std::size_t i = 5; i < out.size(); ++i)
            sum = static_cast<unsigned char>(sum + out[i]);
        out.push_back(static_cast<unsigned char>((0 - sum) & 0x7F));
        out.push_back(0xF7);
        return out;
    }
    static Bytes parameterChange(unsigned char h, unsigned char m, unsigned char l,
                                 std::initializer_list<unsigned char> data) {
        Bytes out{0xF0, 0x43, static_cast<unsigned char>(0x10 | kDevice), 0x7F, 0x03, h, m, l};
        out.insert(out.end(), data.begin(), data.end());
        out.push_back(0xF7);
        return out;
    }

private:
    void record(const Bytes& message) {
        std::lock_guard lock(mutex);
        received.push_back(message);
        ++heard;
        changed.notify_all();
    }
    void answer(const Bytes& message) {
        if (silent)
            return;
        std::lock_guard lock(answerMutex);
        answers.push_back({message, 0, 0});
        answerReady.notify_all();
    }
    // The answer to a bulk request at address (nothing when it goes unanswered), watched.
    void answerRequest(std::uint32_t address, const std::vector<Bytes>& run) {
        std::lock_guard lock(answerMutex);
        if (const auto was = watches.find(address); was != watches.end()) {
            const bool held = holding && was->second.queued > 0;
            if (!was->second.impaired && !held)
                repeats.push_back(address);
        }
        RequestWatch& watch = watches[address];
        watch = {0, false, ++requestSerial};
        if (run.empty() || silent) {
            watch.impaired = true;
            return;
        }
        for (const Bytes& message : run)
            answers.push_back({message, address, watch.serial});
        watch.queued = static_cast<int>(run.size());
        answerReady.notify_all();
    }
    static std::int64_t threadCpuNs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
    }
    // The answering thread's time is the instrument's, except the time inside the sender.
    void answerLoop() {
        std::int64_t mark = threadCpuNs();
        std::unique_lock lock(answerMutex);
        for (;;) {
            answerReady.wait(lock, [&] { return stopping || (!holding && !answers.empty()); });
            if (answers.empty() || (holding && stopping))
                break;
            Bytes message = std::move(answers.front().message);
            const std::uint32_t request = answers.front().request;
            const std::uint64_t serial = answers.front().serial;
            answers.pop_front();
            const Cable fate = cableFilter ? cableFilter(message) : Cable::Pass;
            if (serial != 0) {
                // Only the answer to the address's latest request is watched.
                if (const auto watch = watches.find(request);
                    watch != watches.end() && watch->second.serial == serial) {
                    --watch->second.queued;
                    if (fate != Cable::Pass)
                        watch->second.impaired = true;
                }
            }
            sending = fate != Cable::Drop;
            lock.unlock();
            if (fate == Cable::Damage && message.size() >= 12 && (message[2] & 0xF0) == 0x00)
                message[message.size() - 2] ^= 0x01;
            if (const int delay = answerDelayMs.load(); delay > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            ownCpuNs += threadCpuNs() - mark;
            if (fate != Cable::Drop && send(message))
                ++sent;
            mark = threadCpuNs();
            lock.lock();
            sending = false;
            if (fate != Cable::Drop && holdFilter && holdFilter(message)) {
                holdFilter = nullptr;
                holding = true;
            }
        }
        ownCpuNs += threadCpuNs() - mark;
    }

    void handle(const Bytes& m) {
        if (isActiveSenseRequest(m)) {
            ++activeSenseCount;
            ++heard;
            if (!answersActiveSense)
                return;
        } else {
            record(m);
            release(m);
        }
        const bool bulkRequest =
            m.size() >= 9 && m[1] == 0x43 && m[3] == 0x7F && m[4] == 0x03 && (m[2] >> 4) == 2;
        const bool identityRequest = m.size() == 6 && m[1] == 0x7E && m[3] == 0x06 && m[4] == 0x01;
        if (!isActiveSenseRequest(m)) {
            if (identityRequest && !lastHeardBulkRequest)
                beginRound();
            lastHeardBulkRequest = bulkRequest;
        }
        if (identityRequest) {
            // Identity reply: maker, family, member, machine version.
            const int member = familyMember;
            answer({0xF0, 0x7E, kDevice, 0x06, 0x02, 0x43, 0x00, 0x00,
                    static_cast<unsigned char>((member >> 8) & 0x7F),
                    static_cast<unsigned char>(member & 0x7F),
                    static_cast<unsigned char>(machineVersion & 0x7F), 0x00, 0x00, 0x00, 0xF7});
            return;
        }
        if (m.size() < 9 || m[1] != 0x43 || m[3] != 0x7F || m[4] != 0x03)
            return;
        const int type = m[2] >> 4;
        if (type == 0) {
            receiveBulk(m);
            return;
        }
        const std::uint32_t address = key(m[5], m[6], m[7]);
        if (type == 1 || type == 4) {
            if (m.size() > 9)
                setValue(address, m[8]);
            if (type == 4)
                answer(parameterChange(m[5], m[6], m[7], {value(address)}));
        } else if (type == 3 && m[5] >= 0x61 && m[5] <= 0x63) {
            // An effect meter: two data bytes, d1 + 256 * d2.
            const int level = meterLevel;
            answer(parameterChange(m[5], m[6], m[7],
                                   {static_cast<unsigned char>(level & 0x7F),
                                    static_cast<unsigned char>((level >> 8) & 0x7F)}));
        } else if (type == 3) {
            std::vector<Bytes> changes;
            {
                std::lock_guard lock(mutex);
                if (const auto found = parameterAnswers.find(address);
                    found != parameterAnswers.end())
                    changes = found->second;
            }
            if (changes.empty())
                changes = {parameterChange(m[5], m[6], m[7], {value(address)})};
            for (const Bytes& change : changes)
                answer(change);
        } else if (type == 2) {
            std::vector<Bytes> run;
            {
                std::lock_guard lock(mutex);
                if (unansweredRequests && unansweredRequests(address)) {
                    run.clear();
                } else if (runs.count(address))
                    run = runs[address];
                else if (!blocks.count(address) && isVoiceSlot(m[5], m[6]))
                    // A mixing voice or a user voice it does not hold: the empty content.
                    run = {bulkDump(m[5], m[6], m[7], {0x00, 0x00, 0x00, 0x00})};
                else if (!blocks.count(address) && !systemBlock(m[5], m[6], m[7]).empty())
                    // A system block no test set: the instrument holds every one, whole.
                    run = {bulkDump(m[5], m[6], m[7], systemBlock(m[5], m[6], m[7]))};
                else
                    run = {bulkDump(m[5], m[6], m[7], blocks[address])};
            }
            answerRequest(address, run);
        }
    }

    void release(const Bytes& m) {
        std::lock_guard lock(answerMutex);
        if (!holding || !releaseFilter || !releaseFilter(m))
            return;
        holding = false;
        releaseFilter = nullptr;
        answerReady.notify_all();
    }

    void receiveBulk(const Bytes& m) {
        if (m.size() < 12)
            return;
        unsigned char sum = 0;
        for (std::size_t i = 5; i + 2 < m.size(); ++i)
            sum = static_cast<unsigned char>(sum + m[i]);
        if (static_cast<unsigned char>((0 - sum) & 0x7F) != m[m.size() - 2])
            return;
        setBlock(key(m[7], m[8], m[9]), Bytes(m.begin() + 10, m.end() - 2));
        if (acknowledgesToDrop.load() > 0) {
            --acknowledgesToDrop;
            return;
        }
        if (!dropAcknowledges)
            answer({0xF0, 0x43, static_cast<unsigned char>(0x60 | kDevice), 0x02, 0xF7});
    }

    Bytes assembling;
    Bytes channelBytes;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Bytes> received;
    std::map<std::uint32_t, unsigned char> values;
    std::map<std::uint32_t, Bytes> blocks;
    std::map<std::uint32_t, std::vector<Bytes>> runs;
    std::map<std::uint32_t, std::vector<Bytes>> parameterAnswers;
    std::function<bool(const Bytes&)> send;
    std::mutex answerMutex;
    std::condition_variable answerReady;
    // An answer waiting to go out; watched (serial not 0) when it answers the bulk request at
    // request.
    struct Answer {
        Bytes message;
        std::uint32_t request = 0;
        std::uint64_t serial = 0;
    };
    std::deque<Answer> answers;
    // What the round knows of the answer to each address's latest request: its messages still
    // to go out, and whether anything kept it from arriving whole.
    struct RequestWatch {
        int queued = 0;
        bool impaired = false;
        std::uint64_t serial = 0;
    };
    std::uint64_t requestSerial = 0;
    std::map<std::uint32_t, RequestWatch> watches;
    std::vector<std::uint32_t> repeats;
    bool lastHeardBulkRequest = false;
    bool stopping = false;
    std::thread answering;
    std::atomic<int> activeSenseCount{0};
    std::atomic<std::size_t> heard{0};
    std::atomic<std::size_t> sent{0};
    bool sending = false;
    std::function<Cable(const Bytes&)> cableFilter;
    std::function<bool(const Bytes&)> holdFilter;
    std::function<bool(const Bytes&)> releaseFilter;
    bool holding = false;
    std::function<bool(std::uint32_t)> unansweredRequests;
    std::atomic<std::int64_t> ownCpuNs{0};
    std::mutex heartbeatMutex;
    std::condition_variable heartbeatStop;
    bool beating = false;
    std::thread heartbeats;
};

} // namespace console_test
