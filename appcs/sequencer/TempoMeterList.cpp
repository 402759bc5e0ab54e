/*
 * Reads two byte-coded tracks, one of tempo changes and one of meter changes, into a single list
 * sorted by time. Each reader keeps a running time that starts at 0, adds the delta codes to it
 * and stores a change at the time reached so far. Both store through at(), so a tempo and a meter
 * at the same time share one entry whichever track is read first. Changes stored before a read
 * fails stay in the list.
 */
#include "appcs/sequencer/TempoMeterList.h"

#include "appcs/sequencer/Meter.h"
#include "appcs/sequencer/OlderInput.h"
#include "contsrv/content/ContSrvResult.h"

#include <algorithm>

namespace ContSrv_vst_rack_qx {

namespace {
constexpr std::uint8_t SkipOne = 0xF0;
constexpr std::uint8_t TempoCode = 0xF5;
constexpr std::uint8_t MeterCode = 0xF7;
constexpr std::uint8_t EndCode = 0xF2;
} // namespace

// Binary search, so the entries must already be sorted; add() appends without checking, and its
// callers have to keep time order. The reference holds only until the next insertion.
TempoMeterList::Entry& TempoMeterList::at(std::uint32_t time) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), time,
                               [](const Entry& e, std::uint32_t t) { return e.time < t; });
    if (it == entries_.end() || it->time != time) {
        it = entries_.insert(it, Entry{time, 0, 0});
    }
    return *it;
}

void TempoMeterList::setTempo(std::uint32_t time, std::uint16_t tempo) {
    at(time).tempo = tempo;
}

void TempoMeterList::setMeter(std::uint32_t time, std::uint8_t meter) {
    at(time).meter = meter;
}

unsigned int TempoMeterList::readTempoTrack(OlderInput& in) {
    std::uint32_t time = 0;
    for (;;) {
        std::uint8_t code = 0;
        std::uint8_t b[2] = {};
        if (!in.u8(code)) {
            return ContSrvResult_ReadError;
        }
        bool read = true;
        if (code >= 0x80 && code <= 0x9F) {
            time += code & 0x1Fu;
        } else if (code >= 0xA0 && code <= 0xBF) {
            // Long delta: five high bits here, seven low bits in the next byte, so 0xA1 0x05 adds
            // 1 * 128 + 5 = 133.
            read = in.u8(b[0]);
            time += (code & 0x1Fu) * 128 + (b[0] & 0x7Fu);
        } else if (code == SkipOne) {
            read = in.skip(1);
        } else if (code == TempoCode) {
            read = in.bytes(b, 2);
            // Stored only when both bytes arrived, low part first: 0x30 0x09 gives 9 * 128 + 48 =
            // 1200, or 120.0 beats per minute.
            if (read) {
                setTempo(time, static_cast<std::uint16_t>(b[1] * 128u + b[0]));
            }
        } else if (code == EndCode) {
            return ContSrvResult_Success;
        } else {
            return ContSrvResult_BadFormat;
        }
        if (!read) {
            return ContSrvResult_ReadError;
        }
    }
}

unsigned int TempoMeterList::readMeterTrack(OlderInput& in) {
    std::uint32_t time = 0;
    std::uint32_t measure = Meter::WholeNote;
    for (;;) {
        std::uint8_t code = 0;
        std::uint8_t b = 0;
        if (!in.u8(code)) {
            return ContSrvResult_ReadError;
        }
        bool read = true;
        if (code >= 0xC0 && code <= 0xCF) {
            read = in.u8(b);
            // Deltas count whole measures of the meter in force: 0xC2 0x03 moves on by 2 * 128 + 3
            // = 259 measures. Until a meter code comes, a measure is one whole note.
            time += measure * ((code & 0x0Fu) * 128 + (b & 0x7Fu));
        } else if (code == MeterCode) {
            if (!in.u8(b)) {
                return ContSrvResult_ReadError;
            }
            measure = Meter::getOneMeasure(b);
            // Refused before it is stored, since a zero length would stop time from advancing.
            if (measure == 0) {
                return ContSrvResult_BadFormat;
            }
            setMeter(time, b);
        } else if (code == SkipOne) {
            read = in.skip(1);
        } else if (code == EndCode) {
            return ContSrvResult_Success;
        } else {
            return ContSrvResult_BadFormat;
        }
        if (!read) {
            return ContSrvResult_ReadError;
        }
    }
}

} // namespace ContSrv_vst_rack_qx
