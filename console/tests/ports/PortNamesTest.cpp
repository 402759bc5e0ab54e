#include "console/ports/CMidiPortNameManager.h"
#include "console/ports/CPortNameHost.h"
#include "transport/IMIDIPortAccessor.h"
#include "transport/LinuxIMIDIPortAccessor.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The editor host's port pair as the manager reads it: ports numbered in list order.
class ListedPorts : public IMIDIPortAccessor_vst_rack_qx {
public:
    QUuid add(bool output, const QString& name) {
        TMIDIPortMap& map = output ? outputs : inputs;
        const QUuid id = QUuid::createUuid();
        map.insert(id, QStringLiteral("%1;%2").arg(map.size() + 1).arg(name));
        return id;
    }
    void Release() override {}
    QUuid portIdentity(const QString&, bool) const override { return {}; }
    QString portName(const QUuid&) const override { return {}; }
    int numberOfPlugs(bool output) const override { return plugs(output).size(); }
    const TMIDIPortMap& plugs(bool output) const override { return output ? outputs : inputs; }

    TMIDIPortMap inputs, outputs;
};

class TestHost : public CPortNameHost {
public:
    IMIDIPortAccessor_vst_rack_qx* portAccessor() const override { return accessor; }
    VSTHostType::HostType hostType() const override { return kind; }
    bool hostOutputPorts(QList<HostOutputPort>& out) const override {
        out = hostPorts;
        return offersPorts;
    }

    IMIDIPortAccessor_vst_rack_qx* accessor = nullptr;
    VSTHostType::HostType kind = VSTHostType::kHostTypeStandalone;
    QList<HostOutputPort> hostPorts;
    bool offersPorts = false;
};

class PortNamesTest : public ::testing::Test {
protected:
    PortNamesTest() { host.accessor = &ports; }
    // One instrument's input port 4 and output ports 1 and 4.
    void addDevice(const QString& in4, const QString& out1, const QString& out4) {
        ports.add(false, in4);
        ports.add(true, out1);
        ports.add(true, out4);
    }

    ListedPorts ports;
    TestHost host;
    CMidiPortNameManager manager{host};
};

const QString kNotAssigned = QStringLiteral("Not Assigned");

// The names a Linux MIDI system gives a port, as the transport composes them from the system's
// device (client) and endpoint names.
QString alsa(const QString& port) {
    return systemPortName(QStringLiteral("KORAL-R QX"), port, 0);
}
QString a2j(const QString& direction, const QString& port) {
    return systemPortName(QStringLiteral("a2j"),
                          QStringLiteral("KORAL-R QX [24] (%1): %2").arg(direction, port), 0);
}
// PipeWire's bridge names the device by the card's long name (with its USB path), by the
// sequencer client's name alone (api.alsa.disable-longname), or by that name and the card's
// number when it could not read the long name.
QString pipewire(const QString& device, const QString& channel, const QString& port) {
    return systemPortName(QStringLiteral("Midi-Bridge"),
                          QStringLiteral("%1:(%2) %3").arg(device, channel, port), 0);
}
QString pipewire(const QString& channel, const QString& port) {
    return pipewire(QStringLiteral("KORAL-R QX 1"), channel, port);
}
QString longName(const QString& usbPath) {
    return QStringLiteral("Orvane KORAL-R QX at %1- high speed").arg(usbPath);
}

TEST_F(PortNamesTest, EveryNamingPairsOneInstrument) {
    struct Naming {
        const char* what;
        QString in4, out1, out4, device;
    };
    const Naming namings[] = {
        {"macOS", "ORVANE KORAL-R QX Port4", "ORVANE KORAL-R QX Port1", "ORVANE KORAL-R QX Port4",
         "KORAL-R QX"},
        {"macOS, second device", "ORVANE KORAL-R QX 2 Port4", "ORVANE KORAL-R QX 2 Port1",
         "ORVANE KORAL-R QX 2 Port4", "KORAL-R QX 2"},
        {"Tarsel DAW", "ORVANE KORAL-R QX 2 ORVANE KORAL-R QX 2 Port4",
         "ORVANE KORAL-R QX 2 ORVANE KORAL-R QX 2 Port1",
         "ORVANE KORAL-R QX 2 ORVANE KORAL-R QX 2 Port4", "KORAL-R QX 2"},
        {"WDM", "Orvane KORAL-R QX-4", "Orvane KORAL-R QX-1", "Orvane KORAL-R QX-4", "KORAL-R QX"},
        {"WDM, second device", "2- Orvane KORAL-R QX-4", "2- Orvane KORAL-R QX-1",
         "2- Orvane KORAL-R QX-4", "2- KORAL-R QX"},
        {"older Windows driver", "ORVANE USB IN 0-4", "ORVANE USB OUT 0-1", "ORVANE USB OUT 0-4",
         "ORVANE USB 0"},
        {"ALSA sequencer", alsa("KORAL-R QX MIDI 4"), alsa("KORAL-R QX MIDI 1"),
         alsa("KORAL-R QX MIDI 4"), "KORAL-R QX"},
        {"JACK over the ALSA bridge", a2j("capture", "KORAL-R QX MIDI 4"),
         a2j("playback", "KORAL-R QX MIDI 1"), a2j("playback", "KORAL-R QX MIDI 4"),
         "KORAL-R QX [24]"},
        {"PipeWire's JACK, the card's number", pipewire("capture_3", "KORAL-R QX MIDI 4"),
         pipewire("playback_0", "KORAL-R QX MIDI 1"), pipewire("playback_3", "KORAL-R QX MIDI 4"),
         "KORAL-R QX 1"},
        {"PipeWire's JACK, the card's long name",
         pipewire(longName("usb-0000:00:14-0-2"), "capture_3", "KORAL-R QX MIDI 4"),
         pipewire(longName("usb-0000:00:14-0-2"), "playback_0", "KORAL-R QX MIDI 1"),
         pipewire(longName("usb-0000:00:14-0-2"), "playback_3", "KORAL-R QX MIDI 4"),
         "KORAL-R QX usb-0000:00:14-0-2"},
        {"PipeWire's JACK, short names", pipewire("KORAL-R QX", "capture_3", "KORAL-R QX MIDI 4"),
         pipewire("KORAL-R QX", "playback_0", "KORAL-R QX MIDI 1"),
         pipewire("KORAL-R QX", "playback_3", "KORAL-R QX MIDI 4"), "KORAL-R QX"},
    };
    for (const Naming& naming : namings) {
        ListedPorts listed;
        TestHost standalone;
        standalone.accessor = &listed;
        listed.add(false, "Midi Through Port-0");
        listed.add(false, naming.in4);
        listed.add(true, naming.out1);
        listed.add(true, naming.out4);
        CMidiPortNameManager names(standalone);
        names.renew();
        ASSERT_EQ(names.getMergedPortNameList(), QStringList({kNotAssigned, naming.device}))
            << naming.what;
        const QStringList inputs = names.getRealPortNameList(false);
        const QStringList outputs = names.getRealPortNameList(true);
        EXPECT_EQ(inputs.value(names.getInputPort4FromMergedPort(1)), naming.in4) << naming.what;
        EXPECT_EQ(outputs.value(names.getOutputPort1FromMergedPort(1)), naming.out1) << naming.what;
        EXPECT_EQ(outputs.value(names.getOutputPort4FromMergedPort(1)), naming.out4) << naming.what;
        // The instrument's port comes first in the USB order.
        EXPECT_EQ(names.getUSBSortedRealPortNameList(false).value(1), naming.in4) << naming.what;
    }
}

TEST_F(PortNamesTest, ShortNamesDropTheMakersName) {
    const std::pair<QString, QString> cases[] = {
        {"ORVANE KORAL-R QX 2 ORVANE KORAL-R QX 2 Port1", "KORAL-R QX 2 Port1"},
        {"ORVANE KORAL-R QX Port1", "KORAL-R QX Port1"},
        {"2- Orvane KORAL-R QX-1", "2- KORAL-R QX-1"},
        {"Orvane KORAL-R QX-4", "KORAL-R QX-4"},
        {"ORVANE USB OUT 0-4", "ORVANE USB OUT 0-4"},
        {"Not Assigned", "Not Assigned"},
        {"KORAL-R QX MIDI 1", "KORAL-R QX MIDI 1"},
        // The maker's name in any case after its capital, and what is not it.
        {"OrVaNe KORAL-R QX-4", "KORAL-R QX-4"},
        {"oRVANE KORAL-R QX-4", "oRVANE KORAL-R QX-4"},
        {"ORVANEKORAL-R QX-4", "ORVANEKORAL-R QX-4"},
    };
    for (const auto& [name, shortName] : cases)
        EXPECT_EQ(manager.getPortShortName(name), shortName);
}

TEST_F(PortNamesTest, LinuxBridgeNamesAreShownAsDeviceDirectionAndPort) {
    const std::pair<QString, QString> cases[] = {
        {a2j("capture", "KORAL-R QX MIDI 4"), "KORAL-R QX [24] In 4"},
        {a2j("playback", "KORAL-R QX MIDI 1"), "KORAL-R QX [24] Out 1"},
        {pipewire("capture_3", "KORAL-R QX MIDI 4"), "KORAL-R QX 1 In 4"},
        {pipewire(longName("usb-0000:00:14-0-2"), "capture_3", "KORAL-R QX MIDI 4"),
         "KORAL-R QX usb-0000:00:14-0-2 In 4"},
        {pipewire(longName("usb-0000:00:14-0-3-1"), "playback_1", "KORAL-R QX MIDI 2"),
         "KORAL-R QX usb-0000:00:14-0-3-1 Out 2"},
        // A long name without the maker's name, of a full-speed port.
        {pipewire("KORAL-R QX at usb-0000:00:1a-0-1- full speed", "playback_0",
                  "KORAL-R QX MIDI 1"),
         "KORAL-R QX usb-0000:00:1a-0-1 Out 1"},
        {pipewire("KORAL-R QX", "playback_3", "KORAL-R QX MIDI 4"), "KORAL-R QX Out 4"},
        // The sequencer's own name already is short; other devices' ports stay as they are.
        {alsa("KORAL-R QX MIDI 4"), "KORAL-R QX MIDI 4"},
        {pipewire("Midi Through", "capture_0", "Midi Through Port-0"),
         "Midi-Bridge Midi Through:(capture_0) Midi Through Port-0"},
        {pipewire("KORAL-R QX", "capture_4", "KORAL-R QX MIDI 5"),
         "Midi-Bridge KORAL-R QX:(capture_4) KORAL-R QX MIDI 5"},
        {pipewire("Other Synth", "capture_3", "KORAL-R QX MIDI 4"),
         "Midi-Bridge Other Synth:(capture_3) KORAL-R QX MIDI 4"},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(manager.getPortShortName(name), shown);
}

TEST_F(PortNamesTest, TwoInstrumentsBehindPipeWireStayApartInEveryList) {
    for (const char* path : {"usb-0000:00:14-0-3", "usb-0000:00:14-0-2"})
        addDevice(pipewire(longName(path), "capture_3", "KORAL-R QX MIDI 4"),
                  pipewire(longName(path), "playback_0", "KORAL-R QX MIDI 1"),
                  pipewire(longName(path), "playback_3", "KORAL-R QX MIDI 4"));
    manager.renew();
    EXPECT_EQ(manager.getMergedPortNameList(),
              QStringList({kNotAssigned, "KORAL-R QX usb-0000:00:14-0-3",
                           "KORAL-R QX usb-0000:00:14-0-2"}));
    EXPECT_EQ(manager.getRealPortNameList(false).value(manager.getInputPort4FromMergedPort(2)),
              pipewire(longName("usb-0000:00:14-0-2"), "capture_3", "KORAL-R QX MIDI 4"));
    EXPECT_EQ(
        manager.getUSBSortedPortNameList(true),
        QStringList({kNotAssigned, "KORAL-R QX usb-0000:00:14-0-2 Out 1",
                     "KORAL-R QX usb-0000:00:14-0-2 Out 4", "KORAL-R QX usb-0000:00:14-0-3 Out 1",
                     "KORAL-R QX usb-0000:00:14-0-3 Out 4"}));
}

TEST_F(PortNamesTest, AStoredInstrumentPortIsFoundWhereverTheInstrumentIsNowUnlessTwoAreAlike) {
    const QString socket2 =
        pipewire(longName("usb-0000:00:14-0-2"), "capture_3", "KORAL-R QX MIDI 4");
    const QString socket3 =
        pipewire(longName("usb-0000:00:14-0-3"), "capture_3", "KORAL-R QX MIDI 4");
    struct Case {
        const char* what;
        QStringList present;
        QString stored;
        int found; // position among the present ports, -1 for none
    };
    const Case cases[] = {
        {"the same socket", {socket2, socket3}, socket2, 0},
        {"another socket", {pipewire("playback_3", "KORAL-R QX MIDI 4"), socket3}, socket2, 1},
        {"another socket, two instruments there",
         {socket3, QString(socket3).replace("0-3", "0-4")},
         socket2,
         -1},
        {"a2j's name, now PipeWire's", {socket3}, a2j("capture", "KORAL-R QX MIDI 4"), 0},
        {"another sequencer client",
         {a2j("capture", "KORAL-R QX MIDI 4")},
         systemPortName("a2j", "KORAL-R QX [28] (capture): KORAL-R QX MIDI 4", 0),
         0},
        {"as the lists show it", {socket2, socket3}, "KORAL-R QX usb-0000:00:14-0-3 In 4", 1},
        {"as the lists show it, another socket",
         {socket3},
         "KORAL-R QX usb-0000:00:14-0-2 In 4",
         0},
        {"another port of it", {socket3}, socket2.chopped(1) + "3", -1},
        {"the other direction", {socket3}, "KORAL-R QX usb-0000:00:14-0-2 Out 4", -1},
        {"another device's port",
         {pipewire("Other Synth", "capture_3", "KORAL-R QX MIDI 4")},
         socket2,
         -1},
    };
    for (const Case& c : cases) {
        ListedPorts listed;
        TestHost standalone;
        standalone.accessor = &listed;
        standalone.offersPorts = true;
        QList<QUuid> identities;
        for (const QString& name : c.present) {
            identities.append(listed.add(false, name));
            standalone.hostPorts.append({name, QStringLiteral("id-%1").arg(identities.size())});
        }
        CMidiPortNameManager names(standalone);
        names.renew();
        const QUuid expected = c.found >= 0 ? identities.at(c.found) : QUuid();
        EXPECT_EQ(names.getValidPortGUID(QUuid::createUuid(), c.stored, false), expected) << c.what;
        EXPECT_EQ(names.findPortByName(c.stored, false), expected) << c.what;
        EXPECT_EQ(names.getValidVSTOutPortIdentifier("gone", c.stored),
                  c.found >= 0 ? QStringLiteral("id-%1").arg(c.found + 1) : QString())
            << c.what;
    }
}

TEST_F(PortNamesTest, ListsAreEmptyUntilRenewedAndHoldNotAssignedWithoutPorts) {
    EXPECT_TRUE(manager.getMergedPortNameList().isEmpty());
    EXPECT_TRUE(manager.getRealPortNameList(false).isEmpty());
    EXPECT_EQ(manager.getPortIndex(QUuid(), false), -1);
    EXPECT_EQ(manager.getVSTOutPortIndex(QString()), -1);
    EXPECT_EQ(manager.getInputPort4FromMergedPort(0), -1);

    manager.renew();
    const QStringList onlyNotAssigned = {kNotAssigned};
    EXPECT_EQ(manager.getMergedPortNameList(), onlyNotAssigned);
    for (bool output : {false, true}) {
        EXPECT_EQ(manager.getPortNameList(output), onlyNotAssigned);
        EXPECT_EQ(manager.getUSBSortedRealPortNameList(output), onlyNotAssigned);
        EXPECT_EQ(manager.getHBUSSortedRealPortNameList(output), onlyNotAssigned);
    }
    EXPECT_EQ(manager.getVSTOutPortNameList(), onlyNotAssigned);
    EXPECT_EQ(manager.getInputPort4FromMergedPort(0), 0);
    EXPECT_EQ(manager.getPortIndex(QUuid(), false), 0);
    EXPECT_EQ(manager.getVSTOutPortIndex(QString()), 0);

    // Without a port list a renew changes nothing.
    host.accessor = nullptr;
    ports.add(false, "Other");
    manager.renew();
    EXPECT_EQ(manager.getRealPortNameList(false), onlyNotAssigned);
}

TEST_F(PortNamesTest, StandaloneDevicesSortByNumberAndIncompleteOnesFollow) {
    ports.add(false, "ORVANE KORAL-R QX 3 Port4"); // only its input port 4
    addDevice("ORVANE KORAL-R QX 2 Port4", "ORVANE KORAL-R QX 2 Port1",
              "ORVANE KORAL-R QX 2 Port4");
    addDevice("ORVANE KORAL-R QX Port4", "ORVANE KORAL-R QX Port1", "ORVANE KORAL-R QX Port4");
    manager.renew();
    EXPECT_EQ(manager.getMergedPortNameList(),
              QStringList({kNotAssigned, "KORAL-R QX", "KORAL-R QX 2", "! KORAL-R QX 3"}));
    EXPECT_EQ(manager.getOutputPort1FromMergedPort(3), -1);
    EXPECT_EQ(manager.getOutputPort4FromMergedPort(3), -1);
    EXPECT_EQ(manager.getUSBSortedRealPortNameList(false),
              QStringList({kNotAssigned, "ORVANE KORAL-R QX Port4", "ORVANE KORAL-R QX 2 Port4",
                           "ORVANE KORAL-R QX 3 Port4"}));
    EXPECT_EQ(manager.getPortNameList(false).size(), manager.getRealPortNameList(false).size());
}

TEST_F(PortNamesTest, InADawPortOneComesFromTheHostsOutputs) {
    host.kind = VSTHostType::kHostTypeDAW;
    addDevice("ORVANE KORAL-R QX Port4", "ORVANE KORAL-R QX Port1", "ORVANE KORAL-R QX Port4");
    manager.renew();
    EXPECT_EQ(manager.getMergedPortNameList(), QStringList({kNotAssigned, "! KORAL-R QX"}));

    host.offersPorts = true;
    host.hostPorts = {{"Synth", "id-0"}, {"ORVANE KORAL-R QX Port1", "id-1"}};
    manager.renew();
    EXPECT_EQ(manager.getMergedPortNameList(), QStringList({kNotAssigned, "KORAL-R QX"}));
    EXPECT_EQ(manager.getOutputPort1FromMergedPort(1), 2);
    EXPECT_EQ(manager.getVSTOutPortIdentifier(2), "id-1");
    EXPECT_EQ(manager.getUSBSortedVSTOutRealPortNameList(),
              QStringList({kNotAssigned, "ORVANE KORAL-R QX Port1", "Synth"}));
    EXPECT_EQ(manager.getVSTOutPortIndexFromUSBSortedList("id-1"), 1);
    EXPECT_EQ(manager.getValidVSTOutPortIdentifier("gone", "Synth"), "id-0");
    EXPECT_EQ(manager.getValidVSTOutPortIdentifier("gone", "missing"), QString());
}

TEST_F(PortNamesTest, StoredPortsAreFoundAgainByName) {
    const QUuid first = ports.add(true, "Keyboard");
    ports.add(true, "Keyboard");
    manager.renew();
    EXPECT_EQ(manager.getValidPortGUID(first, "Anything", true), first);
    EXPECT_EQ(manager.getValidPortGUID(QUuid::createUuid(), "Keyboard", true), first);
    EXPECT_EQ(manager.getValidPortGUID(QUuid::createUuid(), kNotAssigned, true), QUuid());
    EXPECT_EQ(manager.getValidPortGUID(QUuid::createUuid(), "Missing", true), QUuid());
    EXPECT_EQ(manager.getPortIndex(first, true), 1);
    EXPECT_EQ(manager.getPortGUID(1, true), first);
    EXPECT_EQ(manager.getPortGUID(7, true), QUuid());
}

TEST_F(PortNamesTest, DirectionMarkersAreRemovedAndABareMarkerEndsTheList) {
    ports.add(false, "Keyboard<[Inp]>");
    ports.add(false, "<[Inp]>");
    ports.add(false, "Hidden");
    manager.renew();
    EXPECT_EQ(manager.getRealPortNameList(false), QStringList({kNotAssigned, "Keyboard"}));
}

TEST_F(PortNamesTest, StrategiesOrderTheirOwnNamesFirst) {
    for (const char* name : {"Synth", "Orvane KORAL-R QX-1", "ORVANE USB IN 12-4",
                             "ORVANE KORAL-R QX Port1", "ORVANE USB IN 2-4", "KORAL-RACK QX 2",
                             "Drums", "KORAL-RACK QX(2) Main", "KORAL-RACK QX"})
        ports.add(false, name);
    manager.renew();
    EXPECT_EQ(manager.getUSBSortedRealPortNameList(false),
              QStringList({kNotAssigned, "ORVANE KORAL-R QX Port1", "Orvane KORAL-R QX-1",
                           "ORVANE USB IN 2-4", "ORVANE USB IN 12-4", "Synth", "KORAL-RACK QX 2",
                           "Drums", "KORAL-RACK QX(2) Main", "KORAL-RACK QX"}));
    EXPECT_EQ(
        manager.getHBUSSortedRealPortNameList(false),
        QStringList({kNotAssigned, "KORAL-RACK QX", "KORAL-RACK QX 2", "KORAL-RACK QX(2) Main",
                     "Synth", "Orvane KORAL-R QX-1", "ORVANE USB IN 12-4",
                     "ORVANE KORAL-R QX Port1", "ORVANE USB IN 2-4", "Drums"}));
}

} // namespace
