/*
 * Checks that a message receiver is told new message ids while it is attached to a running server,
 * and can pass a driver restart on to it. A client on another port sends the alerts and device
 * changes; a recording receiver collects the ids and a counting server the restarts. Receivers are
 * created and called with the manager's mutex held.
 */
#include "contsrv/tests/support/ContentServerFixture.h"

#include "contsrv/clients/MessageReceiver.h"
#include "contsrv/content/ContentEventType.h"

using namespace ContSrv_vst_rack_qx;
using namespace ContSrvTest;

namespace {

class RecordingReceiver : public MessageReceiver {
public:
    using MessageReceiver::MessageReceiver;
    void updateMessageId(unsigned short id) override { ids.push_back(id); }
    std::vector<unsigned short> ids;
};

// A platform server that counts its driver restarts.
class RestartServer : public Server {
public:
    using Server::Server;
    // Runs while this class's override and counter still exist; the base destructor would come
    // after they are gone.
    ~RestartServer() override { stopSaveLoadThread(); }
    unsigned int restartUsbDriver() override {
        ++restarts;
        return 1;
    }
    int restarts = 0;
};

TEST(MessageReceiverTest, FollowsTheMessageIdThatAlertsAndDeviceChangesSet) {
    EventPortManager manager;
    auto server =
        makeServer<RestartServer>(manager, freshUserRoot("messages"), 2u, 0u, 0u, 1u, 0u, 0u, 0u);
    manager.lock();
    auto receiver = std::make_unique<RecordingReceiver>(&manager);
    manager.unlock();
    RecordingClient client(&manager, "Port_Alerts");

    auto text = [](std::initializer_list<char const*> texts) {
        auto holder = std::make_unique<MemoryHolder>(64);
        for (char const* t : texts) {
            EvtSrv_vst_rack_qx::Convertor::encode(*holder, t);
        }
        return holder;
    };
    client.request(EvtTyp_SystemAlert, text({"usb_overcurrent"}).get());
    client.request(EvtTyp_SystemAlert, text({"other_alert"}).get());
    client.request(EvtTyp_ChangedStorageDevice, text({"connect", ""}).get());
    client.request(EvtTyp_ChangedStorageDevice, text({"disconnect", ""}).get());
    client.request(EvtTyp_ChangedStorageDevice, text({"eject", ""}).get());
    // Five requests have to yield just three ids, in this order, so two of them pass without an
    // update.
    EXPECT_EQ(receiver->ids, (std::vector<unsigned short>{3, 1, 2}));

    manager.lock();
    EXPECT_EQ(receiver->requestRestartUsbDriver(), EvtSrv_vst_rack_qx::EvtResult_Success);
    manager.unlock();
    EXPECT_EQ(server->restarts, 1);

    // Once gone, the receiver hears nothing more and the server carries on.
    manager.lock();
    receiver.reset();
    manager.unlock();
    // No expectation follows: returning normally after the receiver has gone is the result.
    client.request(EvtTyp_SystemAlert, text({"usb_overcurrent"}).get());
}

TEST(MessageReceiverTest, WithoutAServiceThereIsNothingToFollow) {
    EventPortManager manager;
    manager.lock();
    RecordingReceiver receiver(&manager);
    EXPECT_EQ(receiver.getModel(), nullptr);
    // Without a server only a failure is required, not a particular code.
    EXPECT_NE(receiver.requestRestartUsbDriver(), EvtSrv_vst_rack_qx::EvtResult_Success);
    manager.unlock();
}

} // namespace
