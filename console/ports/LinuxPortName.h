#pragma once

#include <QString>

#include <optional>

// One of the instrument's USB MIDI ports as a Linux MIDI system names it, taken apart. The USB
// audio driver names the ports "KORAL-R QX MIDI 1" to "MIDI 4"; the ALSA sequencer lists them so,
// and the bridges that carry them to JACK put the device and the direction in front (the
// transport joins a JACK client's name and its port's with a blank):
//   KORAL-R QX MIDI 4                                      the ALSA sequencer
//   a2j KORAL-R QX [24] (capture): KORAL-R QX MIDI 4       JACK's bridge: the sequencer client
//   Midi-Bridge Orvane KORAL-R QX at usb-0000:00:14-0-2- high speed:(capture_3) KORAL-R QX MIDI 4
//                                                          PipeWire's bridge: the card's long name
//   Midi-Bridge KORAL-R QX:(capture_3) KORAL-R QX MIDI 4   with api.alsa.disable-longname
//   Midi-Bridge KORAL-R QX 1:(capture_3) KORAL-R QX MIDI 4 a long name it could not read: the card
// "capture" is what the instrument sends (an input of the computer), "playback" what it receives.
struct LinuxPortName {
    enum class Direction { Unnamed, In, Out };

    // How the system names the device that owns the port, as it stands in the name: two ports
    // of one instrument have the same, two instruments never do.
    QString owner;
    // The part of that name that tells where the device is (sequencer client, card number, USB
    // socket): "[24]", "1", "usb-0000:00:14-0-2"; empty when the name tells none.
    QString place;
    Direction direction = Direction::Unnamed;
    int port = 0; // 1 to 4

    // A name as a MIDI system gives it; nothing for any other name.
    static std::optional<LinuxPortName> parse(const QString& name);
    // The same, or a name in the form the port lists show (what the automatic port setting
    // stores): "KORAL-R QX [24] In 4".
    static std::optional<LinuxPortName> parseStored(const QString& name);

    // The instrument's entry in the list of devices: "KORAL-R QX [24]", "KORAL-R QX".
    QString deviceName() const;
    // What the port lists show: the device, the direction and the port, short enough for a
    // port popup ("KORAL-R QX [24] In 4"); a sequencer port keeps its own name.
    QString shown() const;
    // The port with its device's place left out ("KORAL-R QX MIDI 4"): the same for the port in
    // another USB socket, under another sequencer client number or through another bridge.
    QString placeFree() const;
    // The number in the place ("[24]", "1"); 1 when it holds none.
    int placeNumber() const;

    // A device entry's name as settings of the editor's earlier versions hold it, with the
    // port's device name after the place ("KORAL-R QX [24] KORAL-R QX"): the entry's name now;
    // any other name as it is.
    static QString currentDeviceName(const QString& stored);
};
