#pragma once

#include <cstdint>
#include <vector>

namespace ContSrv_vst_rack_qx {

class OlderInput;

// The tempo and meter changes of a song's conductor track, kept in time order, at most one
// entry per time.
class TempoMeterList {
public:
    struct Entry {
        std::uint32_t time;
        std::uint16_t tempo; // tenths of beats per minute; 0 for none
        std::uint8_t meter;  // older meter code; 0 for none
    };

    void add(Entry entry) { entries_.push_back(entry); }
    // Sets the tempo (meter) of the entry at time, or inserts one with no meter (tempo).
    void setTempo(std::uint32_t time, std::uint16_t tempo);
    void setMeter(std::uint32_t time, std::uint8_t meter);

    const std::vector<Entry>& entries() const { return entries_; }

    // The older tempo and meter tracks into the list; each reads to its end code. 1; 35 for a
    // code the track may not hold or a meter without a measure length; 42 when the track ends
    // before its end code.
    unsigned int readTempoTrack(OlderInput& input);
    unsigned int readMeterTrack(OlderInput& input);

private:
    Entry& at(std::uint32_t time);

    std::vector<Entry> entries_;
};

} // namespace ContSrv_vst_rack_qx
