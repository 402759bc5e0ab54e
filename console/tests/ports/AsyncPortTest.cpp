#include "console/midi/CBridgeToIMemAPI.h"
#include "console/ports/CAsyncManager.h"
#include "console/tests/support/FakeAudioDriver.h"
#include "console/tests/support/FakeHBusNetwork.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>

namespace {

using console_test::FakeAudioDriver;
using console_test::FakeHBusNetwork;
using Bytes = std::vector<std::uint8_t>;

// The memory API's receive path, recording what reaches it.
class RecordingBridge : public CBridgeToIMemAPI {
public:
    explicit RecordingBridge(std::vector<Bytes>& received)
        : CBridgeToIMemAPI(nullptr), log(received) {}
    bool MAPI_readMIDIFromPort(int port, const void* data, int length, bool withoutF0,
                               bool shortMessage) const override {
        EXPECT_EQ(port, 1);
        EXPECT_FALSE(withoutF0);
        EXPECT_FALSE(shortMessage);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        log.emplace_back(bytes, bytes + length);
        return accept;
    }
    std::vector<Bytes>& log;
    bool accept = true;
};

std::unique_ptr<CAsyncManager> managerOver(std::vector<Bytes>& received) {
    return std::make_unique<CAsyncManager>(std::make_unique<RecordingBridge>(received));
}

Bytes message(std::size_t size, std::uint8_t fill) {
    Bytes bytes(size, fill);
    bytes.front() = 0xF0;
    bytes.back() = 0xF7;
    return bytes;
}

TEST(AsyncPortTest, WithoutThePlugInNothingIsListedOpenedOrSent) {
    std::vector<Bytes> received;
    auto manager = managerOver(received);
    EXPECT_EQ(manager->getDevPortNameList(), QStringList({"Not Assigned"}));
    EXPECT_FALSE(manager->isOpenDevPort());
    void* plugIn = nullptr;
    EXPECT_EQ(manager->GetPlugInRef(&plugIn), -18);
    unsigned long long none = 0, some = 0x10;
    unsigned int port = 1;
    EXPECT_TRUE(manager->openDevPort(none, port));
    EXPECT_FALSE(manager->openDevPort(some, port));
    manager->initialize();
    const Bytes bytes = message(4, 0);
    EXPECT_FALSE(manager->output(bytes.data(), 4));
}

TEST(AsyncPortTest, PortsAreListedSortedNumberedAndTried) {
    FakeHBusNetwork network;
    network.addDevice(0x20, "Rack", {100, 100, 100});
    network.addDevice(0x30, "Other vendor", {100}, 0x1234);
    network.addDevice(0x40, "Other model", {100}, FakeHBusNetwork::kVendor, 0x110008);
    auto& busy = network.addDevice(0x10, "", {100, 100});
    busy.ports[0]->heldElsewhere = true;
    std::vector<Bytes> received;
    auto manager = managerOver(received);
    EXPECT_EQ(manager->getDevPortNameList(), QStringList({"Not Assigned", "! unnamed", "unnamed",
                                                          "Rack", "Rack (2)", "Rack (3)"}));
    EXPECT_EQ(manager->getPortIndex(0x20, 2), 4);
    EXPECT_EQ(manager->getPortIndex(0x30, 1), -1);

    // The port this manager holds is not tried, and keeps its plain name.
    ASSERT_TRUE(manager->openDevPort(5));
    EXPECT_TRUE(manager->isOpenDevPort());
    EXPECT_EQ(manager->getDevPortNameList().value(4), "Rack (2)");
    manager->releaseDevPort();
    EXPECT_FALSE(manager->isOpenDevPort());
}

TEST(AsyncPortTest, TheAudioDriverNamesTheDevicesItKnows) {
    FakeHBusNetwork network;
    network.addDevice(0x20, "Rack", {100});
    network.addDevice(0x21, "Second", {100});
    FakeAudioDriver driver(true);
    driver.devices.push_back({0x20, "QD520V", "Studio rack", {}, {}, {}, 0});
    std::vector<Bytes> received;
    auto manager = managerOver(received);
    EXPECT_EQ(manager->getDevPortNameList(),
              QStringList({"Not Assigned", "Studio rack", "Second"}));
    EXPECT_TRUE(manager->checkFWflag(0x20ull));
    EXPECT_FALSE(manager->checkFWflag(0x21ull));
}

TEST(AsyncPortTest, MessagesLeaveWholeAndInOrder) {
    FakeHBusNetwork network;
    network.addDevice(0x20, "Rack", {17}); // room for 255 bytes
    std::vector<Bytes> received;
    auto manager = managerOver(received);
    unsigned long long guid = 0x20;
    unsigned int port = 1;
    ASSERT_TRUE(manager->openDevPort(guid, port));
    const Bytes small = message(100, 1), large = message(300, 2);
    EXPECT_FALSE(manager->output(small.data(), 100)); // before initialize
    manager->initialize();
    Bytes all;
    for (const Bytes* m : {&small, &small, &large, &small}) {
        ASSERT_TRUE(manager->output(m->data(), static_cast<int>(m->size())));
        all.insert(all.end(), m->begin(), m->end());
    }
    manager->outputFlush();
    Bytes sent;
    for (const Bytes& piece : network.sentMessages()) {
        // Only the message larger than the buffer leaves in a piece above its size.
        EXPECT_TRUE(piece.size() <= 255 || piece == large);
        sent.insert(sent.end(), piece.begin(), piece.end());
    }
    EXPECT_EQ(sent, all);
}

TEST(AsyncPortTest, WithoutRoomEveryMessageGoesAtOnceAndFailuresAreReported) {
    FakeHBusNetwork network;
    network.addDevice(0x20, "Rack", {16}); // no room
    std::vector<Bytes> received;
    auto manager = managerOver(received);
    ASSERT_TRUE(manager->openDevPort(2)); // position 2: the first port
    manager->initialize();
    const Bytes m = message(8, 3);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(manager->output(m.data(), 8));
    EXPECT_EQ(network.sentMessages(), std::vector<Bytes>(3, m));
    network.failSends = true;
    EXPECT_FALSE(manager->output(m.data(), 8));
}

TEST(AsyncPortTest, AFailedFlushIsReportedByTheNextOutput) {
    FakeHBusNetwork network;
    network.addDevice(0x20, "Rack", {17});
    std::vector<Bytes> received;
    auto manager = managerOver(received);
    ASSERT_TRUE(manager->openDevPort(2)); // position 2: the first port
    manager->initialize();
    const Bytes m = message(8, 4);
    ASSERT_TRUE(manager->output(m.data(), 8)); // directly
    ASSERT_TRUE(manager->output(m.data(), 8)); // buffered
    network.failSends = true;
    manager->outputFlush();
    network.failSends = false;
    EXPECT_FALSE(manager->output(m.data(), 8));
    EXPECT_TRUE(manager->output(m.data(), 8));
    manager->outputFlush();
    // The bytes of the failed flush went out with the next one.
    const auto sent = network.sentMessages();
    std::size_t total = 0;
    for (const Bytes& piece : sent)
        total += piece.size();
    EXPECT_EQ(total, 24u);
}

TEST(AsyncPortTest, ReceivedBlocksReachTheMemoryApiMessageByMessage) {
    FakeHBusNetwork network;
    auto& device = network.addDevice(0x20, "Rack", {100});
    std::vector<Bytes> received;
    auto bridge = std::make_unique<RecordingBridge>(received);
    RecordingBridge* recording = bridge.get();
    CAsyncManager manager(std::move(bridge));
    ASSERT_TRUE(manager.openDevPort(2));
    IhBusAsyncPortObserver* observer = device.ports[0]->observer;
    ASSERT_NE(observer, nullptr);
    EXPECT_EQ(device.ports[0]->mask, 7u);

    const Bytes a = message(5, 1), b = message(7, 2);
    auto deliver = [&](const Bytes& bytes) {
        HBusAsyncDataBlock block{static_cast<std::uint32_t>(bytes.size()), bytes.data()};
        return observer->Event(nullptr, HBusAsyncPortEvent_Received,
                               reinterpret_cast<unsigned long>(&block), 0);
    };
    Bytes both = a;
    both.insert(both.end(), b.begin(), b.end());
    EXPECT_EQ(deliver(both), 1);
    EXPECT_EQ(received, (std::vector<Bytes>{a, b}));

    received.clear();
    Bytes cut = both;
    cut.pop_back();
    EXPECT_EQ(deliver(cut), static_cast<std::int32_t>(0x80000008u));
    EXPECT_EQ(received, std::vector<Bytes>{a});

    received.clear();
    EXPECT_EQ(deliver(Bytes{0x90, 0x40, 0x7F}), static_cast<std::int32_t>(0x80000008u));
    recording->accept = false;
    EXPECT_EQ(deliver(a), 0);
    EXPECT_EQ(observer->Event(nullptr, HBusAsyncPortEvent_Received, 0, 0),
              static_cast<std::int32_t>(0x80000008u));
    EXPECT_EQ(observer->Event(nullptr, static_cast<_HBUSASYNCPORT_EVENT>(2), 0, 0),
              static_cast<std::int32_t>(0x80000008u));
    EXPECT_EQ(observer->Event(nullptr, HBusAsyncPortEvent_OutputRequest, 0, 0), 0);
}

} // namespace
