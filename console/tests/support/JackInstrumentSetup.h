#pragma once

#include "console/tests/support/JackUsbInstrument.h"
#include "console/tests/support/PortSetup.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/JackTestServer.h"
#include "testsupport/QtTestApplication.h"

namespace console_test {

// What a test of the editor on a real JACK server stands on: the Qt application and its
// server, a private jackd, fresh port settings and the simulated instrument as a USB
// instrument behind JACK's ALSA bridge.
struct JackInstrumentSetup {
    JackInstrumentSetup() = default;
    // A server with periods of that many frames: short ones for tests of many round trips, which
    // a busy machine runs late now and then; the server waits for those cycles.
    explicit JackInstrumentSetup(int framesPerPeriod)
        : jack(framesPerPeriod, krqx::testsupport::JackTestServer::Cycles::Synchronous) {}
    JackInstrumentSetup(const JackInstrumentSetup&) = delete;
    JackInstrumentSetup& operator=(const JackInstrumentSetup&) = delete;
    ~JackInstrumentSetup() { server->release(); }

    // First: it sets the JACK variables of the process environment, which must not change once
    // other threads may read the environment.
    krqx::testsupport::JackTestServer jack;
    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    FreshPortEnvironment environment;
    SimulatedInstrument instrument;
    JackUsbInstrument usb{instrument};
};

} // namespace console_test
