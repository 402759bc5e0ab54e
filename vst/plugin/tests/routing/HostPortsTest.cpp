// The host's ports and the bus bindings, against a fake host of the family that offers them.
#include "vst/plugin/routing/HostPorts.h"
#include "vst/plugin/tests/routing/FakeRoutingHost.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace routing_test;

// Each test drives a HostPorts that is already connected to the fakes and then looks at what
// arrived in them: enabled states in the registry, bindings in the handler.
class HostPortsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shown name, such as "Input in1", differs from the id, so a test can tell which of
        // the two the code used.
        for (const char* id : {"in1", "in2", "in3"})
            registry()->add(make<FakePort>(id, "audio", true, std::string("Input ") + id));
        registry()->add(make<FakePort>("out1", "audio", false));
        ports.setUnicode(true);
        ports.setHost(host.get(), handler.get());
    }
    FakeRegistry* registry() { return host->registry.get(); }
    FakePort* port(const std::string& id) {
        // An id that was never added gives null, so tests dereference the result only for ports
        // they know.
        return static_cast<FakePort*>(registry()->getPortById(id.c_str()));
    }
    std::vector<std::string> listedIds() {
        std::vector<VSTiAudioPort::AudioPortInfo> list;
        ports.audioPortList(list);
        std::vector<std::string> ids;
        for (const auto& entry : list)
            ids.push_back(entry.identifier);
        return ids;
    }
    // Bus b's left and right, the rest empty.
    static std::vector<const char*> entries(std::initializer_list<const char*> first) {
        // setAudioPortList gets a bare pointer without a length, so the array must always have
        // kIdentifierCount entries. Entry 2b is the left channel of bus b and entry 2b + 1 the
        // right one.
        std::vector<const char*> all(HostPorts::kIdentifierCount, "");
        std::copy(first.begin(), first.end(), all.begin());
        return all;
    }

    IPtr<FakeRoutingHost> host = make<FakeRoutingHost>();
    IPtr<FakePortHandler> handler = make<FakePortHandler>();
    // Declared after the host and the handler, and so destroyed before them.
    HostPorts ports;
};

TEST_F(HostPortsTest, BindingTakesPortsAndTheListKeepsOnlyWhatThisPlugInHolds) {
    port("in3")->enabled = false; // taken by someone else
    EXPECT_EQ(listedIds(), (std::vector<std::string>{"in1", "in2"}));

    auto ids = entries({"in1", "in2", "in3", "nowhere", nullptr, "out1"});
    ports.setAudioPortList(ids.data());
    // Two entries make a bus, so all eight are handed over although only the first three have any
    // name in them.
    ASSERT_EQ(handler->buses.size(), 8u);
    // Zero also proves that the input array was null, since the fake adds 1000 otherwise.
    EXPECT_EQ(handler->inputCount, 0);
    // The arrangement is the same for all, including buses with no port bound.
    for (const auto& bus : handler->buses)
        EXPECT_EQ(bus.arrangement, 3u);
    EXPECT_EQ(handler->buses[0].channels, (std::pair<std::string, std::string>{"in1", "in2"}));
    // A port disabled by another, an unknown id, none, and an output: all left unbound.
    EXPECT_EQ(handler->buses[1].channels, (std::pair<std::string, std::string>{"", ""}));
    EXPECT_EQ(handler->buses[2].channels, (std::pair<std::string, std::string>{"", ""}));
    // Binding a port disables it, which is how others see that it is taken.
    EXPECT_FALSE(port("in1")->enabled);
    EXPECT_EQ(ports.heldIds(), (std::vector<std::string>{"in1", "in2"}));
    // Held ports stay listed though disabled; the other's disabled port does not.
    EXPECT_EQ(listedIds(), (std::vector<std::string>{"in1", "in2"}));

    // Bound again where held; what is no longer named goes back to the host.
    ids = entries({"in2", "", "in1"});
    // Both ports are disabled by now, but this plug-in holds them, so they may be bound again.
    // Entry 2 is the left channel of bus 1, where in1 moves.
    ports.setAudioPortList(ids.data());
    EXPECT_EQ(handler->buses[0].channels.first, "in2");
    EXPECT_EQ(handler->buses[1].channels.first, "in1");
    // The held ids follow the order of the new list, not the order in which the ports were first
    // taken.
    EXPECT_EQ(ports.heldIds(), (std::vector<std::string>{"in2", "in1"}));

    ports.releaseHeld();
    EXPECT_TRUE(port("in1")->enabled && port("in2")->enabled);
    EXPECT_TRUE(ports.heldIds().empty());
}

TEST_F(HostPortsTest, OneIdOnBothChannelsOfABusIsBoundTwiceOnlyWhenHeldBefore) {
    auto ids = entries({"in1", "in1"});
    ports.setAudioPortList(ids.data());
    // The second channel finds the port disabled by the first and not yet held.
    EXPECT_EQ(handler->buses[0].channels, (std::pair<std::string, std::string>{"in1", ""}));
    // The first call left in1 among the held ids, so this time both channels accept it although it
    // is disabled.
    ports.setAudioPortList(ids.data());
    EXPECT_EQ(handler->buses[0].channels, (std::pair<std::string, std::string>{"in1", "in1"}));
    EXPECT_FALSE(port("in1")->enabled);
}

TEST_F(HostPortsTest, SixteenEmptyEntriesReleaseEverything) {
    auto ids = entries({"in1", "in2", "in3"});
    ports.setAudioPortList(ids.data());
    ASSERT_EQ(ports.heldIds().size(), 3u);
    // Null pointers stand for empty entries here, just as "" does elsewhere.
    const std::vector<const char*> none(HostPorts::kIdentifierCount, nullptr);
    ports.setAudioPortList(none.data());
    // The handler is still called with all its buses, now with empty channels, so the former
    // bindings do not linger in the host.
    for (const auto& bus : handler->buses)
        EXPECT_EQ(bus.channels, (std::pair<std::string, std::string>{"", ""}));
    EXPECT_TRUE(ports.heldIds().empty());
    for (const char* id : {"in1", "in2", "in3"})
        EXPECT_TRUE(port(id)->enabled) << id;
}

TEST_F(HostPortsTest, MidiOutputsLeaveOutInputsVirtualProxyAndDisabledPorts) {
    registry()->add(make<FakePort>("m1", "midi", false, "Synth Out"));
    registry()->add(make<FakePort>("mv", "midi", false, "Virtual", "virtual"));
    registry()->add(make<FakePort>("mp", "midi", false, "Proxy", "proxy"));
    registry()->add(make<FakePort>("mi", "midi", true, "An Input"));
    registry()->add(make<FakePort>("md", "midi", false, "Disabled"))->enabled = false;
    // A port that refuses its id stays in the list with an empty identifier rather than being
    // dropped.
    registry()->add(make<FakePort>("mn", "midi", false, "No Id"))->hasId = false;

    std::vector<VSTiMidiPort::MidiOutPortInfo> list;
    ports.midiOutPortList(list);
    // Of the six MIDI ports only m1 and mn remain, and the audio ports of the fixture are left out
    // by their type.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Synth Out");
    EXPECT_EQ(list[0].identifier, "m1");
    EXPECT_EQ(list[1].name, "No Id");
    EXPECT_EQ(list[1].identifier, "");

    struct Case {
        const char* id;
        std::vector<std::string> bound;
    };
    // A proxy port may be chosen by its id; a virtual one, an input or an unknown id give none.
    for (const Case& c : {Case{"m1", {"m1"}}, Case{"mp", {"mp"}}, Case{"mv", {}}, Case{"mi", {}},
                          Case{"zz", {}}, Case{nullptr, {}}}) {
        ports.setMidiOutPort(c.id);
        EXPECT_EQ(handler->eventPorts, c.bound) << (c.id ? c.id : "null");
        // A choice that gives no port still reaches the handler, with zero inputs and outputs, and
        // so clears the port bound by the case before. After mp, for example, mv leaves the
        // recorded ports empty.
        const int32 count = c.bound.empty() ? 0 : 1;
        EXPECT_EQ(handler->eventCounts, (std::pair<int32, int32>{count, count}));
    }
}

TEST_F(HostPortsTest, OnlyTheInstrumentsFourthPortLeavesTheSetOfAllMidiInputs) {
    struct Case {
        const char* systemName;
        const char* flag;
        bool removed;
    };
    const Case cases[] = {
        {"ORVANE KORAL-R QX Port4", "", true},
        {"ORVANE KORAL-R QX 2 Port4", "", true},
        {"ORVANE KORAL-R QX ORVANE KORAL-R QX 2 Port4", "", true},
        {"ORVANE KORAL-R QX Port1", "", false},
        {"ORVANE KORAL-R QX Port5", "", false},
        {"Other Port4", "", false},
        {"ORVANE KORAL-R QX Port4", "virtual", false},
        {"ORVANE KORAL-R QX Port4", "proxy", false},
    };
    int index = 0;
    for (const Case& c : cases) {
        // The shown name is the same for all, so any difference in the outcome comes from the
        // system name or the flag.
        auto* p = registry()->add(
            make<FakePort>("p" + std::to_string(index++), "midi", true, "shown", c.flag));
        p->systemName = c.systemName;
    }
    // The pattern is found anywhere in the text, so "Other Port4" matches it as well; that this
    // port stays shows that the instrument's name is required too.
    ports.allMidiInputRemove("Port4", [](const char* pattern, const char* text) {
        return std::regex_search(text, std::regex(pattern));
    });
    // The expected ids are collected in registry order, so the comparison also proves that each
    // port is removed once and in that order: p0, p1, p2.
    std::vector<std::string> expected;
    for (int i = 0; i < index; ++i)
        if (cases[i].removed)
            expected.push_back("p" + std::to_string(i));
    EXPECT_EQ(registry()->removed, expected);
}

TEST_F(HostPortsTest, AudioInputsTheBridgeNamesAreEnabled) {
    for (const char* id : {"in1", "in2", "in3"})
        port(id)->enabled = false;
    // The question is put with the shown name, "Input in2", and not with the id. A port that is
    // refused keeps the state it had, here disabled.
    ports.enableAudioPorts([](const char* name) { return std::string(name) != "Input in2"; });
    EXPECT_TRUE(port("in1")->enabled);
    EXPECT_FALSE(port("in2")->enabled);
    EXPECT_TRUE(port("in3")->enabled);
}

TEST(HostPortsWithoutTheInterfacesTest, ListsAreEmptyAndNothingFails) {
    auto withoutPorts = make<FakeRoutingHost>();
    // With the pointer emptied, the host refuses the registry class.
    withoutPorts->registry = {};
    auto registryOnly = make<FakeRoutingHost>();
    registryOnly->registry->add(make<FakePort>("in1", "audio", true));
    registryOnly->registry->add(make<FakePort>("m1", "midi", false));
    // Shared by all cases, so its call count must still be 0 after the ones that do pass it on.
    auto plainHandler = make<FakePortHandler>();

    struct Case {
        const char* what;
        FUnknown* context;
        bool handler;
    };
    // No context (a host without the class service), no registry, and no port handler.
    for (const Case& c : {Case{"no class service", nullptr, true},
                          Case{"no registry", withoutPorts->unknown(), true},
                          Case{"no port handler", registryOnly->unknown(), false}}) {
        HostPorts ports;
        ports.setHost(c.context, c.handler ? plainHandler.get() : nullptr);
        // The stale entry shows that the list is cleared even when there is nothing to read from.
        std::vector<VSTiMidiPort::MidiOutPortInfo> midi{{"stale", "x"}};
        ports.midiOutPortList(midi);
        EXPECT_TRUE(midi.empty()) << c.what;
        const std::vector<const char*> ids(HostPorts::kIdentifierCount, "in1");
        ports.setAudioPortList(ids.data());
        ports.setMidiOutPort("m1");
        ports.allMidiInputRemove("Port4", [](const char*, const char*) { return true; });
        EXPECT_TRUE(ports.heldIds().empty()) << c.what;
        EXPECT_EQ(plainHandler->eventCalls, 0) << c.what;
        EXPECT_TRUE(plainHandler->buses.empty()) << c.what;
    }
    // This one never gets a host at all.
    HostPorts ports;
    std::vector<VSTiAudioPort::AudioPortInfo> audio{{"stale", "x"}};
    ports.audioPortList(audio);
    EXPECT_TRUE(audio.empty());
    // The matcher accepted everything, yet this registry holds only an audio input and a MIDI
    // output, and neither may be removed.
    EXPECT_TRUE(registryOnly->registry->removed.empty());
}

} // namespace
