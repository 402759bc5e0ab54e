// Port identities kept across runs, port names, and the port list for the console.
#include "platform/midi/virtual/VirtualClient.h"
#include "platform/midi/virtual/VirtualEndpoints.h"
#include "transport/LinuxIMIDIPortAccessor.h"
#include "transport/LinuxMIDI.h"
#include "transport/MIDIPortList.h"
#include "utilities/Y_GUID.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <list>

using namespace MidiSys_vst_rack_qx;

namespace {

// Organisation and application name together choose the settings file. The accessor under test and
// the helper that reads it back must use the same pair.
const QString kOrganisation = QStringLiteral("KrqxTest");
const QString kApplication = QStringLiteral("Ports");

// No length is passed, so fromUtf16 reads up to the first 0 unit and the text must be
// zero-terminated.
QString utf16(const unsigned short* text) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text));
}

class PortIdentityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // a settings folder of its own.
        ASSERT_TRUE(folder.isValid());
        // The user settings of the test live in its own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    }

    // Each call stands for one run of the program: a new accessor over the same stored settings
    // and the sources present at that moment. The caller ends the run with Release.
    static LinuxIMIDIPortAccessor* makeAccessor() {
        auto* accessor = new LinuxIMIDIPortAccessor(kOrganisation, kApplication,
                                                    std::make_unique<VirtualClient>());
        accessor->init();
        return accessor;
    }
    // Opens the settings anew for each question, and a key that was never written gives an empty
    // list.
    static QStringList stored(const char* key) {
        return QSettings(QSettings::UserScope, kOrganisation, kApplication)
            .value(key)
            .toStringList();
    }

    // GoogleTest builds a new fixture for each test, so identities stored by one test are unknown
    // to the next.
    QTemporaryDir folder;
    // A list builds each source in place and never moves it when another is added.
    std::list<VirtualSource> sources;
};

TEST(PortNameTest, DeviceNameLeadsAndMissingNamesAreFilledIn) {
    struct Case {
        const char* device;
        const char* endpoint;
        // Counted from 0, while the name made from it counts from 1: index 2 gives "Port #3".
        int index;
        const char* expected;
    };
    // The third and fifth cases belong together: a device name already leading the endpoint name
    // is not repeated, but the comparison minds case, so "synth Port 3" still gets "Synth" in
    // front.
    const Case cases[] = {
        {"", "Port 1", 0, "Unknown Device Port 1"},         {"Synth", "", 2, "Synth Port #3"},
        {"Synth", "Synth Port 1", 0, "Synth Port 1"},       {"Synth", "Port 2", 1, "Synth Port 2"},
        {"Synth", "synth Port 3", 2, "Synth synth Port 3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(systemPortName(c.device, c.endpoint, c.index), c.expected) << c.expected;
}

TEST_F(PortIdentityTest, TwelveInputsAreListedInTextOrderWithNumbersNamesAndIdentities) {
    // Twelve ports are needed because text order and number order part only once there are
    // two-digit numbers.
    for (int i = 1; i <= 12; ++i)
        sources.emplace_back("Synth", QStringLiteral("Port %1").arg(i).toStdString());
    auto* accessor = makeAccessor();
    TMIDIPortList list{0, nullptr};
    // The flag false asks for inputs, true for outputs; the virtual sources count as inputs.
    TMIDITransport::MIDIPorts(accessor, false, &list);
    ASSERT_EQ(list.count, 12);
    // This is the order of texts such as "10;Synth Port 10" and "1;Synth Port 1": after the shared
    // "1" the character 0 sorts before the semicolon, so 10, 11 and 12 come ahead of 1.
    const int order[] = {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 12; ++i) {
        const TMIDIPortEntry& entry = list.entries[i];
        EXPECT_EQ(entry.number, order[i]);
        EXPECT_EQ(utf16(entry.name), QStringLiteral("Synth Port %1").arg(order[i]));
        const QUuid identity = NS_Utilities_vst_rack_qx::uuidFromTextOrder(entry.identity);
        EXPECT_EQ(accessor->portName(identity), QStringLiteral("%1;Synth Port %1").arg(order[i]));
    }
    // A list that already has entries is left as it is.
    TMIDIPortEntry* entries = list.entries;
    // Asks for the other direction, which has no ports here; a list that was refilled would lose
    // its twelve entries.
    TMIDITransport::MIDIPorts(accessor, true, &list);
    EXPECT_EQ(list.entries, entries);
    EXPECT_EQ(list.count, 12);
    // The names are separate allocations reached through the entries, so they are freed before the
    // array.
    for (int i = 0; i < list.count; ++i)
        std::free(list.entries[i].name);
    std::free(list.entries);
    accessor->Release();
}

TEST_F(PortIdentityTest, NamesAndNumbersOfAnIdentityAsTheTransportShowsThem) {
    sources.emplace_back("Synth", "Synth Port 1");
    sources.emplace_back("Pad", "In<[Inp]>");
    // Shows under the same name as the first input, which makes the lookups by name below
    // ambiguous on purpose.
    VirtualDestination output("Synth", "Port 1", nullptr);
    auto* accessor = makeAccessor();
    auto* transport = new TLinuxMIDI(accessor, std::make_unique<VirtualClient>());
    const QUuid first = transport->getInpPortDescriptor(1);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(accessor->portName(first), "1;Synth Port 1");
    EXPECT_EQ(transport->friendlyName(first), "Synth Port 1");
    // The device name is put in front and the bracketed ending of the endpoint name is not shown.
    EXPECT_EQ(transport->friendlyName(transport->getInpPortDescriptor(2)), "Pad In");
    EXPECT_EQ(transport->getInpDescriptorPort(first), 1);
    // Port numbers start at 1, so 0 says that the identity belongs to no output.
    EXPECT_EQ(transport->getOutDescriptorPort(first), 0);
    EXPECT_EQ(transport->numberOfInputs(), 2);
    EXPECT_EQ(transport->numberOfOutputs(), 1);
    // Port names are found among inputs and outputs alike.
    EXPECT_EQ(accessor->portIdentity("Synth Port 1", true), first);
    // With the flag turned round the answer is still the input's identity, although an output has
    // the same name.
    EXPECT_EQ(accessor->portIdentity("Synth Port 1", false), first);
    const QUuid output1 = transport->getOutPortDescriptor(1);
    // Inputs and outputs are numbered separately, so both directions have a "1;Synth Port 1", told
    // apart by identity alone.
    EXPECT_EQ(accessor->portName(output1), "1;Synth Port 1");
    // A fresh random identity matches no port: the accessor answers a fixed text, the transport
    // the identity itself in braces.
    const QUuid unknown = QUuid::createUuid();
    EXPECT_EQ(accessor->portName(unknown), "<unknown port name>");
    EXPECT_EQ(transport->friendlyName(unknown), unknown.toString(QUuid::WithBraces));
    EXPECT_TRUE(accessor->portIdentity("No Such Port", false).isNull());
    transport->Release();
    accessor->Release();
}

TEST_F(PortIdentityTest, ANameHoldingTheSeparatorsIsListedFoundAndShownWhole) {
    // The names hold the semicolon that parts number from name, and angle brackets. All begin with
    // the device name, so nothing is put in front and they must come back unchanged.
    const QStringList names{QStringLiteral("Synth keys;left"), QStringLiteral("Synth a<;>b;"),
                            QStringLiteral("Synth ;;")};
    for (const QString& name : names)
        sources.emplace_back("Synth", name.toStdString());
    auto* accessor = makeAccessor();
    TMIDIPortList list{0, nullptr};
    TMIDITransport::MIDIPorts(accessor, false, &list);
    ASSERT_EQ(list.count, names.size());
    for (int i = 0; i < list.count; ++i) {
        const TMIDIPortEntry& entry = list.entries[i];
        const QString name = utf16(entry.name);
        SCOPED_TRACE(name.toStdString());
        // Must stop the test here, since indexOf would answer -1 for a foreign name and the number
        // check below would compare with 0.
        ASSERT_TRUE(names.contains(name));
        // Entries are matched by name, so the check does not depend on the order of the list.
        EXPECT_EQ(entry.number, names.indexOf(name) + 1);
        EXPECT_EQ(NS_Utilities_vst_rack_qx::uuidFromTextOrder(entry.identity),
                  accessor->portIdentity(name, false));
        std::free(list.entries[i].name);
    }
    std::free(list.entries);
    auto* transport = new TLinuxMIDI(accessor, std::make_unique<VirtualClient>());
    EXPECT_EQ(transport->friendlyName(transport->getInpPortDescriptor(1)), names.at(0));
    transport->Release();
    accessor->Release();
}

TEST_F(PortIdentityTest, APortKeepsItsIdentityWhileItsNumberAndNameStayTheSame) {
    sources.emplace_back("Synth", "Port 1");
    sources.emplace_back("Pad", "Port 1");
    auto* accessor = makeAccessor();
    // Kept as a copy, because it is compared with later runs after this accessor has been
    // released.
    const TMIDIPortMap firstRun = accessor->plugs(false);
    accessor->Release();
    EXPECT_EQ(stored("/preferences/SystemPorts/Input/portNames").size(), 2);

    accessor = makeAccessor();
    // Compares identities and texts together, so a new identity under an unchanged name would fail
    // too.
    EXPECT_EQ(accessor->plugs(false), firstRun);
    accessor->Release();
    EXPECT_EQ(stored("/preferences/SystemPorts/Input/portIds").size(), 2);

    // Swapped: both ports turn up under another number and get new identities.
    sources.clear();
    // The stored texts are "1;Synth Port 1" and "2;Pad Port 1"; now the ports are "1;Pad Port 1"
    // and "2;Synth Port 1", and neither matches.
    sources.emplace_back("Pad", "Port 1");
    sources.emplace_back("Synth", "Port 1");
    accessor = makeAccessor();
    for (const QUuid& identity : accessor->plugs(false).keys())
        EXPECT_FALSE(firstRun.contains(identity));
    accessor->Release();
    // The two earlier entries stay stored beside the two new ones, and the lists of names and
    // identities grow in step.
    EXPECT_EQ(stored("/preferences/SystemPorts/Input/portNames").size(), 4);
    EXPECT_EQ(stored("/preferences/SystemPorts/Input/portIds").size(), 4);
}

TEST_F(PortIdentityTest, StoredNamesWithoutIdentitiesBesideThemCountAsNew) {
    sources.emplace_back("Synth", "Port 1");
    sources.emplace_back("Synth", "Port 2");
    const QUuid kept = QUuid::createUuid();
    {
        // The inner block ends this object before the accessor is made, and its destructor writes
        // the values out.
        QSettings settings(QSettings::UserScope, kOrganisation, kApplication);
        settings.setValue("/preferences/SystemPorts/Input/portNames",
                          QStringList{"1;Synth Port 1", "2;Synth Port 2"});
        // Names and identities belong together by position: one identity for two names leaves the
        // second name without any.
        settings.setValue("/preferences/SystemPorts/Input/portIds",
                          QStringList{kept.toString(QUuid::WithBraces)});
    }
    auto* accessor = makeAccessor();
    const TMIDIPortMap& inputs = accessor->plugs(false);
    // The second port is still listed, under an identity made for it, while the first keeps the
    // stored one.
    ASSERT_EQ(inputs.size(), 2);
    EXPECT_EQ(inputs.value(kept), "1;Synth Port 1");
    accessor->Release();
}

} // namespace
