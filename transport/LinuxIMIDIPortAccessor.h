#pragma once

#include "platform/midi/MidiClient.h"
#include "transport/UniIMIDIPortAccessor.h"

#include <memory>

// The port accessor over a Linux MIDI system: ports are the system's sources (inputs) and
// destinations (outputs), named by their device and endpoint names.
class LinuxIMIDIPortAccessor : public UniIMIDIPortAccessor {
public:
    // Lists through client, which may be null (no ports then).
    LinuxIMIDIPortAccessor(const QString& organisation, const QString& application,
                           std::unique_ptr<MidiSys_vst_rack_qx::MidiClient> client);
    ~LinuxIMIDIPortAccessor() override;

    // The port's name as the editor shows it; empty when there is no port at index.
    QString identifierForIndex(int index, bool output) const override;
    int getNumberOfPlugs(bool output) const override;

private:
    std::unique_ptr<MidiSys_vst_rack_qx::MidiClient> m_client;
};

// The display name of port index (0-based) from its device and endpoint names, either of which
// may be empty: a missing device is "Unknown Device", a missing endpoint "Port #<index + 1>",
// and the device name leads, removed where the endpoint repeats it ('Synth' with 'Synth Port 1'
// and with 'Port 2' gives 'Synth Port 1' and 'Synth Port 2').
QString systemPortName(const QString& device, const QString& endpoint, int index);

// Creates a LinuxIMIDIPortAccessor over the MIDI system the settings choose, with its maps built.
IMIDIPortAccessor_vst_rack_qx* MIDIPortAccessor(const QString& organisation,
                                                const QString& application);
