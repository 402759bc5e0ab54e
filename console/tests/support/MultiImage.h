#pragma once

#include "console/tests/support/InstrumentImage.h"
#include "console/tests/support/SimulatedInstrument.h"

#include <array>
#include <cstdint>
#include <vector>

namespace console_test {

// The current multi as the instrument answers a request for it: the multi's run, the run of each
// part's voice (header to footer), and an empty file dump for each part's mixing voice. Made from
// the runs the editor sent for its own multi, so that the instrument can answer with that image
// or with a changed one.
struct MultiImage {
    static constexpr int kParts = 16;
    static constexpr std::uint32_t kMultiHeader = 0x0E5F00;

    std::vector<Bytes> multi;
    std::array<std::vector<Bytes>, kParts> parts;

    static std::uint32_t partHeader(int part) {
        return SimulatedInstrument::key(0x0E, 0x30, static_cast<unsigned char>(part));
    }
    static std::uint32_t mixingVoice(int part) {
        return SimulatedInstrument::key(0x0C, 0x31, static_cast<unsigned char>(part));
    }
    // How often the messages ask for a mixing voice, of any part.
    static int mixingVoiceRequests(const std::vector<Bytes>& messages) {
        int count = 0;
        for (int part = 0; part < kParts; ++part)
            count += InstrumentImage::requestsFor(messages, mixingVoice(part));
        return count;
    }
    // The empty content, as the instrument dumps a mixing voice it does not hold.
    static Bytes emptyMixingVoice(int part) {
        return SimulatedInstrument::bulkDump(0x0C, 0x31, static_cast<unsigned char>(part),
                                             {0x00, 0x00, 0x00, 0x00});
    }

    // The runs among the messages the editor sent (the last of each header counts).
    static MultiImage from(const std::vector<Bytes>& messages) {
        MultiImage image;
        std::vector<Bytes> run;
        for (const Bytes& m : messages) {
            if (!InstrumentImage::isBulkDump(m))
                continue;
            if (m[7] == 0x0E)
                run.clear();
            run.push_back(m);
            if (m[7] != 0x0F || run.front()[7] != 0x0E)
                continue;
            const std::uint32_t header = InstrumentImage::addressOf(run.front());
            if (header == kMultiHeader)
                image.multi = run;
            else if (m[8] == 0x30 && m[9] < kParts)
                image.parts[m[9]] = run;
            run.clear();
        }
        return image;
    }
    bool whole() const {
        if (multi.size() != 41)
            return false;
        for (const std::vector<Bytes>& part : parts)
            if (part.size() < 3)
                return false;
        return true;
    }
    // The same image with the first data byte of every run's first block set to byte (a name's
    // first letter), so that each run carries news for an editor that holds another.
    MultiImage changed(unsigned char byte) const {
        MultiImage out = *this;
        out.multi = InstrumentImage::changed(out.multi, 1, byte);
        for (std::vector<Bytes>& part : out.parts)
            part = InstrumentImage::changed(part, 1, byte);
        return out;
    }
    // The instrument answers the requests of a synchronisation of the multi with this image.
    void answerWith(SimulatedInstrument& instrument) const {
        instrument.setRun(kMultiHeader, multi);
        for (int part = 0; part < kParts; ++part) {
            instrument.setRun(partHeader(part), parts[part]);
            instrument.setRun(mixingVoice(part), {emptyMixingVoice(part)});
        }
    }
};

} // namespace console_test
