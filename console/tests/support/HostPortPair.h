#pragma once

#include "console/memapi/MemAPIConstants.h"
#include "console/tests/support/TransportPortPair.h"
#include "platform/midi/MidiClient.h"
#include "transport/LinuxIMIDIPortAccessor.h"
#include "transport/LinuxMIDI.h"
#include "transport/MIDIPortNumbers.h"
#include "transport/SharedMidiClient.h"

#include <QSettings>
#include <QStringList>

#include <atomic>
#include <memory>

namespace console_test {

using ::SharedMidiClient;

// A port pair of the editor host as the tests give one to the memory API (the host is not part
// of these tests): it lists the MIDI system's ports as its own client sees them, opens ports by
// identity through the real transport over that client, and hands what arrives to
// MAPI_readMIDIFromPort under its index. A port's identity belongs to its name and is kept in
// the editor's settings at once, so every pair of the process and every later one knows a port
// by the same identity, also after it went and came back. updatePortInformation reads the
// system's ports again, as the host does when they change.
class HostPortPair : public TransportPortPair, public IMIDIPortAccessor_vst_rack_qx {
public:
    HostPortPair(MidiSys_vst_rack_qx::BackendKind kind, const char* name, int index)
        : HostPortPair(std::shared_ptr<MidiSys_vst_rack_qx::MidiClient>(
                           MidiSys_vst_rack_qx::openMidiClient(kind, name)),
                       index) {}
    ~HostPortPair() override { releaseTransport(); }
    HostPortPair(const HostPortPair&) = delete;
    HostPortPair& operator=(const HostPortPair&) = delete;

    bool ready() const { return client != nullptr; }
    void updatePortInformation() {
        if (!client)
            return;
        for (bool output : {false, true}) {
            TMIDIPortMap& map = maps[output ? 1 : 0];
            map.clear();
            const int count = output ? client->destinationCount() : client->sourceCount();
            for (int i = 0; i < count; ++i) {
                MidiSys_vst_rack_qx::EndpointName endpoint;
                if (!(output ? client->destinationName(i, endpoint)
                             : client->sourceName(i, endpoint)))
                    continue;
                const QString name = systemPortName(QString::fromStdString(endpoint.device),
                                                    QString::fromStdString(endpoint.endpoint), i);
                map.insert(identityOf(name, output), QStringLiteral("%1;%2").arg(i + 1).arg(name));
            }
        }
    }

    // TMIDIProxyInOut, beyond what every test pair does.
    bool write(int length, const void* data) override {
        return counted(opened[1] && transport->outputData(length, data));
    }
    QUuid portIdentity(int direction) const override {
        return (direction == 0 || direction == 1) && opened[direction] ? selected[direction]
                                                                       : QUuid();
    }
    // A port that went and came back is a new connection, so a port is always opened anew.
    int selectPorts(const QUuid pair[2], int) override {
        select(pair[1], true);
        select(pair[0], false);
        return 0;
    }

    // IMIDIPortAccessor_vst_rack_qx; the test owns the pair.
    void Release() override {}
    QUuid portIdentity(const QString& name, bool) const override {
        for (const TMIDIPortMap& map : maps)
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                if (portNameOfMapText(it.value()) == name)
                    return it.key();
        return {};
    }
    QString portName(const QUuid& identity) const override {
        for (const TMIDIPortMap& map : maps)
            if (map.contains(identity))
                return map.value(identity);
        return QLatin1String(J5VMemAPIConstants::kUnknownPortName);
    }
    int numberOfPlugs(bool output) const override { return static_cast<int>(plugs(output).size()); }
    const TMIDIPortMap& plugs(bool output) const override { return maps[output ? 1 : 0]; }

private:
    // The transport lists and opens through the same client as the pair.
    HostPortPair(std::shared_ptr<MidiSys_vst_rack_qx::MidiClient> client, int index)
        : HostPortPair(client, new TLinuxMIDI(nullptr, sharing(client)), index) {}
    static std::unique_ptr<MidiSys_vst_rack_qx::MidiClient>
    sharing(const std::shared_ptr<MidiSys_vst_rack_qx::MidiClient>& client) {
        if (!client)
            return nullptr;
        return std::make_unique<SharedMidiClient>(client);
    }
    HostPortPair(std::shared_ptr<MidiSys_vst_rack_qx::MidiClient> client, TLinuxMIDI* transport,
                 int index)
        : TransportPortPair(transport, index), client(std::move(client)), transport(transport) {
        updatePortInformation();
    }

    static QUuid identityOf(const QString& name, bool output) {
        QSettings settings(QSettings::UserScope,
                           QLatin1String(J5VMemAPIConstants::kSettingsOrganisation),
                           QLatin1String(J5VMemAPIConstants::kSettingsApplication));
        const QString group = output ? QStringLiteral("/preferences/SystemPorts/Output/")
                                     : QStringLiteral("/preferences/SystemPorts/Input/");
        QStringList names = settings.value(group + QStringLiteral("portNames")).toStringList();
        QStringList ids = settings.value(group + QStringLiteral("portIds")).toStringList();
        const qsizetype known = names.indexOf(name);
        if (known >= 0 && known < ids.size())
            return QUuid::fromString(ids.at(known));
        const QUuid identity = QUuid::createUuid();
        names.append(name);
        ids.append(identity.toString(QUuid::WithBraces));
        settings.setValue(group + QStringLiteral("portNames"), names);
        settings.setValue(group + QStringLiteral("portIds"), ids);
        return identity;
    }
    void select(const QUuid& identity, bool output) {
        const int direction = output ? 1 : 0;
        if (opened[direction])
            output ? transport->closeOutput() : transport->closeInput();
        selected[direction] = identity;
        const QString text = identity.isNull() ? QString() : plugs(output).value(identity);
        const int number = text.isEmpty() ? 0 : portNumberOfMapText(text);
        opened[direction] =
            number > 0 && (output ? transport->openOutput(number) : transport->openInput(number));
    }

    std::shared_ptr<MidiSys_vst_rack_qx::MidiClient> client;
    TLinuxMIDI* transport; // the base owns it
    TMIDIPortMap maps[2];
    QUuid selected[2];
    std::atomic<bool> opened[2] = {false, false};
};

} // namespace console_test
