#pragma once

#include "genericeditor/events/CompIMPEventFilter.h"
#include "transport/IMIDIPortAccessor.h"

#include <QObject>
#include <QUuid>

#include <atomic>
#include <memory>
#include <vector>

class CompIMPInitialise_vst_rack_qx;
class IMemAPI;
class IMPAsyncOutput;
class TMIDITransport;
namespace MidiSys_vst_rack_qx {
class MidiClient;
}

// One MIDI port pair of the editor host: its own transport, on which it opens at most one input
// and one output, the system's ports under identities that the editor's settings keep across
// sessions (a port keeps its identity when its place among the ports changes), and the memory
// API's view of received and sent MIDI. When the system's ports change (a device plugged in or
// out), it tells the root component's notification sink on the Qt thread, which refreshes every
// port object and selects its ports again.
class TInputOutput : public QObject, public IHostPortObject, public IMIDIPortAccessor_vst_rack_qx {
public:
    struct TIOPORTINFO {
        std::int64_t number = 0; // table number of the selected port, 0 for none
        QUuid identity;
        bool open = false;
    };
    struct PortEntry {
        std::int64_t number; // 1-based place among the system's ports
        QUuid identity;
        QString name;
    };

    TInputOutput(CompIMPInitialise_vst_rack_qx* owner, IMPAsyncOutput*, int portIndex);
    ~TInputOutput() override;

    // TMIDIProxyInOut
    int read(int length, const void* data, bool framed, bool isChannelMessage) override;
    bool write(int length, const void* data) override;
    QUuid portIdentity(int direction) const override;
    int selectPorts(const QUuid* ids, int) override;
    void setReceiveChannelMessages(bool receive) override { channelMessages = receive; }
    bool receiveChannelMessages() const override { return channelMessages; }
    // IHostPortObject
    std::int64_t inputPortNumber() const override { return ports[0].number; }
    QUuid selectedIdentity(int direction) const override {
        return direction == 0 || direction == 1 ? ports[direction].identity : QUuid();
    }
    // Reads the system's ports again, at once: the Linux back ends list them without delay.
    void updatePortInformation() override;
    // IMIDIPortAccessor_vst_rack_qx
    void Release() override { delete this; }
    QUuid portIdentity(const QString& name, bool output) const override;
    QString portName(const QUuid& identity) const override;
    int numberOfPlugs(bool output) const override;
    const TMIDIPortMap& plugs(bool output) const override;

    void updatePortsList();
    void MPGetPorts(int direction, std::vector<PortEntry>& table) const;
    bool referPort(const QUuid& identity, int direction, unsigned long* number) const;
    // Opens the port of that identity. The port already open stays open when it is still where
    // it was before the last refresh and its connection stands; a port that went away, moved
    // or lost its connection is opened anew; another identity closes the open one first.
    void selectPort(const QUuid& identity, int direction);
    QString identifierForIndex(int direction, int index) const;
    int getNumPorts(int direction) const;
    void connect(IMemAPI& api) { memApi = &api; }
    int midiThru(int length, const void* data, bool framed, bool isChannelMessage);
    // Tells the root component's notification sink that the system's ports changed (Qt thread).
    void portsChanged();

    IMemAPI* memApi = nullptr;

private:
    // The client's notice of changed endpoints, on the MIDI system's thread: one refresh is
    // posted to the Qt thread until it ran.
    static void endpointsChanged(void* context);
    static void portsChanged_bridge(QObject* object);
    bool connectionStands(int direction) const;

    std::shared_ptr<MidiSys_vst_rack_qx::MidiClient> client;
    TMIDITransport* transport = nullptr;
    CompIMPInitialise_vst_rack_qx* owner;
    std::vector<PortEntry> tables[2];
    TIOPORTINFO ports[2];
    // The numbers of the selected ports before the last refresh cleared them.
    std::int64_t numbersBeforeRefresh[2] = {0, 0};
    std::atomic<bool> changePosted{false};
    TMIDIPortMap identities[2];
    int portIndex;
    bool channelMessages = false;
    TMIDIPortMap plugMaps[2];
};
