#pragma once

#include "console/tests/support/SimulatedInstrument.h"

#include <vector>

namespace console_test {

// The instrument's side of a synchronisation: its stored blocks, and the run of the current
// voice's edit buffer as the editor last sent it (a request at the header is answered with the
// whole run, header to footer).
struct InstrumentImage {
    static constexpr std::uint32_t kVoiceHeader = 0x0E0F00;
    static constexpr std::uint32_t kVoiceFooter = 0x0F0F00;

    static bool isBulkDump(const Bytes& m) {
        return m.size() >= 12 && m[1] == 0x43 && (m[2] & 0xF0) == 0x00;
    }
    static std::uint32_t addressOf(const Bytes& m) {
        return SimulatedInstrument::key(m[7], m[8], m[9]);
    }
    // How often the messages ask for the block (or run) at address.
    static bool isRequestFor(const Bytes& m, std::uint32_t address) {
        return m.size() == 9 && (m[2] & 0xF0) == 0x20 &&
               SimulatedInstrument::key(m[5], m[6], m[7]) == address;
    }
    static int requestsFor(const std::vector<Bytes>& messages, std::uint32_t address) {
        int count = 0;
        for (const Bytes& m : messages)
            count += isRequestFor(m, address);
        return count;
    }
    // The voice's run among the messages the instrument got, last run first found from the end.
    static std::vector<Bytes> voiceRun(const std::vector<Bytes>& messages) {
        std::vector<Bytes> run;
        for (const Bytes& m : messages) {
            if (!isBulkDump(m))
                continue;
            if (addressOf(m) == kVoiceHeader)
                run.clear();
            run.push_back(m);
        }
        while (!run.empty() && addressOf(run.back()) != kVoiceFooter)
            run.pop_back();
        return run;
    }
    // The run with the first byte of block index's data changed (its checksum made right).
    static std::vector<Bytes> changed(std::vector<Bytes> run, std::size_t index,
                                      unsigned char byte) {
        Bytes& block = run.at(index);
        block.at(10) = byte;
        unsigned char sum = 0;
        for (std::size_t i = 5; i + 2 < block.size(); ++i)
            sum = static_cast<unsigned char>(sum + block[i]);
        block[block.size() - 2] = static_cast<unsigned char>((0 - sum) & 0x7F);
        return run;
    }
};

} // namespace console_test
