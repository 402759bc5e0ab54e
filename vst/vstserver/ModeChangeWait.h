#pragma once

class CMidiReceive;
class QObject;

namespace ModeChangeWait {

// Waits until the instrument has answered every mode change the editor sent, at most timeoutMs.
// On the Qt thread the wait runs a local event loop, so that windows keep painting; elsewhere
// (or in a host without a Qt application) the calling thread blocks until the answer or the
// time-out. True when the answer came; false too when the receiver went during the loop, or when
// the host ended the editor that context belongs to meanwhile.
bool untilAnswered(CMidiReceive& receiver, int timeoutMs, const QObject* context);
// Whether a wait from this thread runs a local event loop (the Qt thread of an application).
bool runsLocalLoop();

} // namespace ModeChangeWait
