// Active sensing stopped while the editor holds the memory API's lock, as the editor's teardown
// may: the thread was due to write a request under that lock.
#include "console/midi/ActiveSenseRequest.h"
#include "console/tests/support/ConsoleFixture.h"

#include <QDeadlineTimer>
#include <QThread>

using namespace console_test;

namespace {

class ActiveSenseStop : public ConsoleFixture {};

} // namespace

TEST_F(ActiveSenseStop, EndsWhileTheEditorHoldsTheMemoryApisLock) {
    auto* request = new ActiveSenseRequest(api);
    api->MAPI_lock(true);
    // No event tells that the thread has reached its request: a whole period and more passes
    // with the lock held, so that it has.
    QThread::msleep(ActiveSenseRequest::kPeriodMs * 3 / 2);
    delete request; // hangs when the thread keeps its mutex while it waits for the lock
    api->MAPI_lock(false);
    SUCCEED();
}
