#pragma once

#include "console/tests/support/SimulatedInstrument.h"
#include "genericeditor/TMIDIProxyInOut.h"
#include "testsupport/QtTestApplication.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

namespace sync_test {

using console_test::Bytes;

// How long a test over JACK lets a wait for an event run before it calls the event missing: a
// watchdog only, far beyond what a machine busy with many tests takes, so that no wait fails
// for being slow.
constexpr int kJackWaitMs = 120000;

// What the instrument heard of the editor, by kind.
inline bool isBulkDump(const Bytes& m) {
    return m.size() >= 12 && m[0] == 0xF0 && m[1] == 0x43 && (m[2] & 0xF0) == 0x00 &&
           m[3] == 0x7F && m[4] == 0x03;
}
inline bool isIdentityRequest(const Bytes& m) {
    return m.size() == 6 && m[1] == 0x7E && m[3] == 0x06 && m[4] == 0x01;
}
// A bulk dump or a parameter change: the editor's data.
inline bool sendsData(const Bytes& m) {
    return m.size() >= 9 && m[1] == 0x43 && ((m[2] & 0xF0) == 0x00 || (m[2] & 0xF0) == 0x10);
}

// Whether the instrument heard a synchronisation start (the identity check) or a bulk dump.
inline bool heardASync(console_test::SimulatedInstrument& instrument) {
    const std::vector<Bytes> heard = instrument.messages();
    return std::any_of(heard.begin(), heard.end(),
                       [](const Bytes& m) { return isIdentityRequest(m) || isBulkDump(m); });
}

// A marker of the test's own: a system-exclusive message under the non-commercial identity,
// which neither side answers, numbered so that each is told from every other.
inline Bytes marker(unsigned number) {
    return {0xF0,
            0x7D,
            0x4B,
            static_cast<unsigned char>((number >> 7) & 0x7F),
            static_cast<unsigned char>(number & 0x7F),
            0xF7};
}
inline bool isMarker(const Bytes& m) {
    return m.size() == 6 && m[0] == 0xF0 && m[1] == 0x7D && m[2] == 0x4B;
}

// Everything the instrument heard before a marker written now through the editor's port pair:
// messages travel in order, so what was on its way has arrived once the marker has. Each marker
// is its own: one written by an earlier call, which a loaded machine may deliver only after the
// test forgot what the instrument heard, is neither waited for nor part of what is returned.
// Nothing when the marker could not be written or did not arrive.
inline std::optional<std::vector<Bytes>>
heardBeforeMarker(console_test::SimulatedInstrument& instrument, TMIDIProxyInOut& editorPair,
                  int deadlineMs = kJackWaitMs) {
    static std::atomic<unsigned> written{0};
    const Bytes mark = marker(written++);
    if (!editorPair.write(static_cast<int>(mark.size()), mark.data()))
        return std::nullopt;
    std::vector<Bytes> heard;
    const bool arrived = runEventsUntil(
        [&] {
            heard = instrument.messages();
            return std::find(heard.begin(), heard.end(), mark) != heard.end();
        },
        deadlineMs);
    if (!arrived)
        return std::nullopt;
    heard.erase(std::find(heard.begin(), heard.end(), mark), heard.end());
    heard.erase(std::remove_if(heard.begin(), heard.end(), isMarker), heard.end());
    return heard;
}

} // namespace sync_test
