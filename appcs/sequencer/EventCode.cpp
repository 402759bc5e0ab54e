/*
 * Decodes a track of one-byte codes, each followed by its own operands, into timed events.
 * convertEseq loops over the codes and keeps a running tick count that the step codes alone move;
 * the other codes hand that absolute time to the output, which turns it into distances. A read
 * that fails clears a flag tested at the foot of the loop, so a half-read event is not written.
 * Events written before an error stay in the output.
 */
#include "appcs/sequencer/EventCode.h"

#include "appcs/sequencer/OlderInput.h"
#include "appcs/sequencer/SequencerOutput.h"
#include "contsrv/content/ContSrvResult.h"

#include <vector>

namespace ContSrv_vst_rack_qx {

namespace {

constexpr std::uint8_t EndOfExclusive = 0xF7;
constexpr std::uint8_t BlockMark = 0xFF;
constexpr unsigned int noTempo = 120;

// The two parameter-number statuses, and the data bytes a flag leaves out.
void writeRpn(SequencerOutput& out, std::uint32_t time, const std::uint8_t (&p)[5]) {
    // The event keeps five bytes whatever the flags say, with 0xFF in place of a data byte left
    // out. Flags 0x41 give 0xB1, p[1], p[2], p[3], 0xFF: bit 0 picks the status, 0x40 keeps p[3],
    // and 0x20 is clear.
    const std::uint8_t flags = p[0];
    out.event(time, {static_cast<std::uint8_t>((flags & 0x1F) != 0 ? 0xB1 : 0xB2), p[1], p[2],
                     static_cast<std::uint8_t>((flags & 0x40) != 0 ? p[3] : 0xFF),
                     static_cast<std::uint8_t>((flags & 0x20) != 0 ? p[4] : 0xFF)});
}

// The last operand comes first in the event; q[1] and q[2] follow it only when q[0] is not zero.
void writeProgram(SequencerOutput& out, std::uint32_t time, const std::uint8_t (&q)[4]) {
    if (q[0] == 0) {
        out.event(time, {0xC0, q[3]});
    } else {
        out.event(time, {0xC1, q[3], q[1], q[2]});
    }
}

} // namespace

unsigned int convertEseq(OlderInput& in, SequencerOutput& out, std::uint32_t* length) {
    std::uint32_t time = 0;
    for (;;) {
        std::uint8_t code = 0;
        if (!in.u8(code)) {
            return ContSrvResult_ReadError;
        }
        const unsigned int low = code & 0x0Fu;
        // Starts true so that codes without operands pass the test at the end of the loop.
        bool read = true;
        if (code >= 0x80 && code <= 0x9F) {
            time += code & 0x1Fu;
        } else if (code >= 0xA0 && code <= 0xBF) {
            std::uint8_t b = 0;
            read = in.u8(b);
            // Seven low bits come from the second byte: 0xA3 0x10 steps 3 * 128 + 16 = 400 ticks.
            // The largest long step is 4095, so longer waits take several codes.
            time += (code & 0x1Fu) * 128 + (b & 0x7Fu);
        } else if (code >= 0xC0 && code <= 0xEF) {
            // Notes: the gate in the code's low nibble and 0, 1 or 3 more 7-bit bytes.
            const unsigned int more = code < 0xD0 ? 0 : code < 0xE0 ? 1 : 3;
            // The nibble ends up as the top digit: 0xD2 0x05 gives 2 * 128 + 5 = 261 ticks. With
            // three more bytes the gate stays below 2^25.
            std::uint32_t gate = low;
            std::uint8_t b = 0;
            for (unsigned int i = 0; i < more && read; ++i) {
                read = in.u8(b);
                gate = gate * 128 + (b & 0x7Fu);
            }
            std::uint8_t key = 0;
            std::uint8_t velocity = 0;
            read = read && in.u8(key) && in.u8(velocity);
            if (read) {
                // The gate does not move time, so notes with no step between them sound together.
                out.note(time, key, velocity, gate);
            }
        } else {
            std::uint8_t b[5] = {};
            switch (code) {
            case 0xF0:
            case 0xF4:
                read = in.skip(1);
                break;
            case 0xF1:
            case 0xF2:
                // Steps after the last event count towards the end and the length. The length is
                // set on this path alone, so after an error the caller's value is unchanged.
                out.endOfTrack(time);
                if (length != nullptr) {
                    *length = time;
                }
                return ContSrvResult_Success;
            case 0xF3: {
                std::uint8_t p[5];
                read = in.bytes(p, 5);
                if (read) {
                    writeRpn(out, time, p);
                }
                break;
            }
            case 0xF5:
                read = in.bytes(b, 2);
                if (read) {
                    // The low seven bits come first: 0x30 0x09 is 9 * 128 + 48 = 1200, or 120.0
                    // beats per minute.
                    const unsigned int tempo = b[1] * 128u + b[0];
                    out.tempo(time, tempo == 0 ? noTempo : tempo);
                }
                break;
            case 0xF6: {
                std::vector<std::uint8_t> message;
                // The closing 0xF7 is kept in the message and counts in its size. If the input
                // ends first, the collected bytes are dropped.
                do {
                    read = in.u8(b[0]);
                    message.push_back(b[0]);
                } while (read && b[0] != EndOfExclusive);
                if (read) {
                    out.systemExclusive(time, message.data(), message.size());
                }
                break;
            }
            case 0xF9:
                read = in.skip(2);
                break;
            case 0xFA:
            case 0xFB:
            case 0xFE:
                read = in.bytes(b, 2);
                if (read) {
                    const std::uint8_t status = code == 0xFA ? 0xA0 : code == 0xFB ? 0xB0 : 0xE0;
                    out.event(time, {status, b[0], b[1]});
                }
                break;
            case 0xFC: {
                std::uint8_t q[4];
                read = in.bytes(q, 4);
                if (read) {
                    writeProgram(out, time, q);
                }
                break;
            }
            case 0xFD:
                read = in.u8(b[0]);
                if (read) {
                    out.event(time, {0xD0, b[0]});
                }
                break;
            case BlockMark:
                // FF FF 01 02 FF is skipped whole, and FF FF FF is an empty block. An input that
                // ends here is a read error, not a bad argument.
                read = in.u8(b[0]);
                if (read && b[0] != BlockMark) {
                    return ContSrvResult_BadArgument;
                }
                // The block's bytes up to its closing mark.
                while (read && (read = in.u8(b[0])) && b[0] != BlockMark) {
                }
                break;
            default:
                // Codes the current series has no event for.
                break;
            }
        }
        if (!read) {
            return ContSrvResult_ReadError;
        }
    }
}

} // namespace ContSrv_vst_rack_qx
