#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class CAsyncOutputThread;
class CAsyncPortObserver;
class CBridgeToIMemAPI;
class IhBusAsyncDevice;
class IhBusAsyncLib;
class IhBusAsyncPort;
class ModelServiceIMemAPI_vst_rack_qx;

// The instrument's asynchronous port on the FireWire music network: lists the ports of the
// compatible devices, opens one at a time, gathers outgoing system-exclusive messages in one
// buffer sized from the port's packet limit and sends them from its own output thread, and
// passes received messages to the memory API's receive path. The network's asynchronous MIDI
// plug-in is reached through the process's plug-in service; a Linux system has none, so the
// manager lists "Not Assigned" alone, opens nothing and sends nothing.
class CAsyncManager {
public:
    // One selectable entry; equal and ordered by GUID, then port id.
    struct DevPort {
        unsigned long long devGuid = 0;
        unsigned int portId = 0;
        QString name;
        bool fwFlag = false;
        bool operator==(const DevPort& other) const {
            return devGuid == other.devGuid && portId == other.portId;
        }
        bool operator<(const DevPort& other) const {
            return devGuid != other.devGuid ? devGuid < other.devGuid : portId < other.portId;
        }
    };
    enum AsyncType { AsyncType_hBus = 0 };

    // Loads the plug-in and, when there is one, lists the ports once. Received messages go to
    // the memory API through a bridge of the observer's own.
    explicit CAsyncManager(ModelServiceIMemAPI_vst_rack_qx* api);
    // The same with the observer's bridge given.
    explicit CAsyncManager(std::unique_ptr<CBridgeToIMemAPI> bridge);
    // Flushes once, stops the output thread, then lets go of the plug-in.
    ~CAsyncManager();
    CAsyncManager(const CAsyncManager&) = delete;
    CAsyncManager& operator=(const CAsyncManager&) = delete;

    bool getAsyncLib(AsyncType type);
    // 0 when the plug-in was found; -18 when not or without a place for it.
    int GetPlugInRef(void** plugIn) const;
    // Starts the output thread.
    void initialize();

    // The names of the port table, "Not Assigned" first; ports that cannot be opened now start
    // with "! ", further ports of one device carry " (2)", " (3)" ...
    QStringList getDevPortNameList();
    int getPortIndex(const unsigned long long& guid, unsigned int portId) const;
    // False for an index outside the table.
    bool getDevGuidPortIdFromIndex(int index, unsigned long long& guid, unsigned int& portId) const;
    bool checkFWflag(const unsigned long long& guid) const;
    // The entry at position − 1.
    bool checkFWflag(int position) const;

    // GUID 0 is "Not Assigned": true with nothing open.
    bool openDevPort(unsigned long long& guid, unsigned int& portId);
    bool openDevPort(int position);
    void releaseDevPort();
    bool isOpenDevPort() const;

    // Sends one complete MIDI message, in order with the buffered ones; false when it cannot.
    bool output(const unsigned char* data, int length);
    void outputFlush();
    bool outputBuffer();
    void outputFlushRequest();

private:
    friend class CAsyncPortObserver;
    using Lock = std::unique_lock<std::recursive_mutex>;
    // The output thread flushes also when no plug-in was found, so the mutex always exists.
    Lock lockPort() const { return Lock(*m_portMutex); }
    // Sends the buffered bytes, after which messages are buffered again; false on a failed send.
    // Port mutex held.
    bool sendBuffered();
    QStringList notAssignedOnly() const;

    IhBusAsyncLib* m_pAsyncLib = nullptr;
    IhBusAsyncDevice* m_pAsyncDev = nullptr;
    IhBusAsyncPort* m_pAsyncPort = nullptr;
    std::unique_ptr<CAsyncPortObserver> m_observer;
    QList<DevPort> m_ports;
    unsigned long long m_openGuid = 0;
    unsigned int m_openPortId = 0;
    std::unique_ptr<std::recursive_mutex> m_portMutex;
    std::unique_ptr<CAsyncOutputThread> m_outputThread;
    bool m_sendDirectly = true;
    bool m_flushFailed = false;
    std::vector<unsigned char> m_buffer;
    std::int32_t m_capacity = 0;
    std::int32_t m_count = 0;
    bool m_plugInFound = false;
};
