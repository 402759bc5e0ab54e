#include "console/maps/EditorValues.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "genericeditor/tests/support/DeviceHost.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include <QThread>

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

// The host's window manager, noting the thread each question about its open editors comes on.
class ThreadNotingUi : public CUserInterfaceServer {
public:
    ThreadNotingUi() : CUserInterfaceServer(nullptr) {}
    HRESULT CS_isEditorOpened(const QUuid& addOn, int subId, QWidget** widget) override {
        {
            std::lock_guard hold(mutex);
            threads.push_back(QThread::currentThread());
        }
        return CUserInterfaceServer::CS_isEditorOpened(addOn, subId, widget);
    }
    std::vector<QThread*> asked() {
        std::lock_guard hold(mutex);
        return threads;
    }

private:
    std::mutex mutex;
    std::vector<QThread*> threads;
};

// The instrument's first answer arrives on the receive thread, which asks for the synchronisation
// dialog; the window manager's editor list is the Qt thread's, so it is read there and nowhere
// else (reading it on the receive thread raced the Qt thread's changes to it).
TEST(SyncDialogRequest, MadeOnTheReceiveThreadAsksAfterTheOpenEditorsOnTheQtThread) {
    using namespace EditorValues;
    QApplication& application = testApplication();
    ThreadNotingUi ui;
    host_test::DeviceHost host;
    J5VIMemAPI_vst_rack_qx* device = host.device();
    ASSERT_TRUE(device);
    ASSERT_EQ(device->MAPI_associate(nullptr, host.store(), 0, &ui), S_OK);
    device->MAPI_preventOpenSyncDialog(false);

    const console_test::Bytes heartbeat =
        console_test::SimulatedInstrument::parameterChange(0x70, 0x01, 0x00, {0});
    ASSERT_EQ(device->MAPI_readMIDIFromPort(1, heartbeat.data(), static_cast<int>(heartbeat.size()),
                                            false, false),
              S_OK);
    ASSERT_TRUE(runEventsUntil([&] { return !ui.asked().empty(); }));
    EXPECT_EQ(device->MAPI_getIndParam(kEditorState, kOnline, 0, false, nullptr), kOnlineAnswers);
    for (QThread* thread : ui.asked())
        EXPECT_EQ(thread, application.thread());
}

} // namespace
