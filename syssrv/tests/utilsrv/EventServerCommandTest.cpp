#include "syssrv/utilsrv/EventServerCommand.h"
#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/utilsrv/CommandManager.h"

#include <gtest/gtest.h>

#include <vector>

using EvtSrv_vst_rack_qx::EventPort;
using EvtSrv_vst_rack_qx::EventPortManager;
using EvtSrv_vst_rack_qx::MemoryHolder;
using UtilSrv_vst_rack_qx::CommandManager;
using UtilSrv_vst_rack_qx::EventServerCommand;

namespace {

// Keeps a value: event 1 adds the payload's u32, event 2 subtracts it; other events fail.
class Counter : public EventPort {
public:
    using EventPort::EventPort;
    unsigned int receiveMain(const char*, unsigned int type, MemoryHolder* data,
                             MemoryHolder* reply) override {
        std::uint32_t amount = 0;
        if (data == nullptr || !data->readU32(amount) || (type != 1 && type != 2))
            return 15;
        value += type == 1 ? static_cast<int>(amount) : -static_cast<int>(amount);
        if (reply != nullptr)
            reply->writeU32(static_cast<std::uint32_t>(value));
        return 1;
    }
    int value = 0;
};

MemoryHolder* amount(std::uint32_t v) {
    auto* h = new MemoryHolder(996);
    h->writeU32(v);
    return h;
}

} // namespace

TEST(EventServerCommandTest, SendsItsEventsToDoAndUndo) {
    EventPortManager ports;
    Counter server(&ports);
    EventPort client(&ports);
    ASSERT_EQ(server.makePublic("Port_Counter"), 1u);
    ASSERT_EQ(client.connect("Port_Counter", "c"), 1u);

    CommandManager history(10);
    auto* reply = new MemoryHolder(996);
    EXPECT_TRUE(
        history.executeToAdd(new EventServerCommand(&client, 1, amount(5), 2, amount(5), reply)));
    EXPECT_EQ(server.value, 5);
    std::uint32_t answered = 0;
    ASSERT_TRUE(reply->readU32(answered));
    EXPECT_EQ(answered, 5u);
    EXPECT_EQ(history.undo(), 1u);
    EXPECT_EQ(server.value, 0);
    EXPECT_EQ(history.redo(), 1u);
    EXPECT_EQ(server.value, 5);

    // A refused event fails the step; an unconnected port fails too.
    EventServerCommand refused(&client, 9, amount(1), 2, amount(1), nullptr);
    EXPECT_FALSE(refused.execute());
    EventPort lonely(&ports);
    EventServerCommand unconnected(&lonely, 1, amount(1), 2, amount(1), nullptr);
    EXPECT_FALSE(unconnected.execute());
    EXPECT_EQ(server.value, 5);
}
