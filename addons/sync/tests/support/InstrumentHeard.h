#pragma once

#include "console/tests/support/SimulatedInstrument.h"
#include "genericeditor/TMIDIProxyInOut.h"
#include "testsupport/QtTestApplication.h"

#include <algorithm>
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

// Everything the instrument heard before a marker written now through the editor's port pair:
// messages travel in order, so what was on its way has arrived once the marker has. Nothing
// when the marker could not be written or did not arrive.
inline std::optional<std::vector<Bytes>>
heardBeforeMarker(console_test::SimulatedInstrument& instrument, TMIDIProxyInOut& editorPair,
                  int deadlineMs = kJackWaitMs) {
    const Bytes marker{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    if (!editorPair.write(static_cast<int>(marker.size()), marker.data()))
        return std::nullopt;
    std::vector<Bytes> heard;
    const bool arrived = runEventsUntil(
        [&] {
            heard = instrument.messages();
            return std::find(heard.begin(), heard.end(), marker) != heard.end();
        },
        deadlineMs);
    if (!arrived)
        return std::nullopt;
    heard.erase(std::find(heard.begin(), heard.end(), marker), heard.end());
    return heard;
}

} // namespace sync_test
