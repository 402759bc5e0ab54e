#pragma once

class CMidiReceive;

namespace ModeChangeWait {

// Waits until the instrument has answered every mode change the editor sent, at most timeoutMs.
// On the Qt thread the wait runs a local event loop, so that windows keep painting; elsewhere
// (or in a host without a Qt application) the calling thread blocks until the answer or the
// time-out. True when the answer came.
bool untilAnswered(CMidiReceive& receiver, int timeoutMs);

} // namespace ModeChangeWait
