/*
 * Supplies the port names and counts of a Linux MIDI system to the accessor it derives from. The
 * factory function opens a client on the selected backend, hands it to the accessor and calls init
 * before returning it.
 */
#include "transport/LinuxIMIDIPortAccessor.h"

#include "platform/midi/BackendChoice.h"

using MidiSys_vst_rack_qx::EndpointName;
using MidiSys_vst_rack_qx::MidiClient;

QString systemPortName(const QString& device, const QString& endpoint, int index) {
    const QString prefix =
        (device.isEmpty() ? QStringLiteral("Unknown Device") : device) + QLatin1Char(' ');
    QString rest = endpoint.isEmpty() ? QStringLiteral("Port #%1").arg(index + 1) : endpoint;
    // Removes the prefix wherever it occurs, its trailing blank included. Device 'Synth' with
    // endpoint 'Synth' has no 'Synth ' to remove and gives 'Synth Synth'.
    rest.remove(prefix, Qt::CaseSensitive);
    return prefix + rest;
}

IMIDIPortAccessor_vst_rack_qx* MIDIPortAccessor(const QString& organisation,
                                                const QString& application) {
    using namespace MidiSys_vst_rack_qx;
    auto* accessor = new LinuxIMIDIPortAccessor(
        organisation, application, openMidiClient(selectedBackend(), "MIDI Port List"));
    // Called once the object is complete: during the base constructor a virtual call would not
    // reach the overrides of this class.
    accessor->init();
    return accessor;
}

LinuxIMIDIPortAccessor::LinuxIMIDIPortAccessor(const QString& organisation,
                                               const QString& application,
                                               std::unique_ptr<MidiClient> client)
    : UniIMIDIPortAccessor(organisation, application), m_client(std::move(client)) {}

LinuxIMIDIPortAccessor::~LinuxIMIDIPortAccessor() = default;

QString LinuxIMIDIPortAccessor::identifierForIndex(int index, bool output) const {
    EndpointName name;
    if (!m_client ||
        !(output ? m_client->destinationName(index, name) : m_client->sourceName(index, name)))
        return {};
    return systemPortName(QString::fromStdString(name.device),
                          QString::fromStdString(name.endpoint), index);
}

int LinuxIMIDIPortAccessor::getNumberOfPlugs(bool output) const {
    if (!m_client)
        return 0;
    return output ? m_client->destinationCount() : m_client->sourceCount();
}
