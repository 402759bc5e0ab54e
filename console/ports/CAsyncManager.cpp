#include "console/ports/CAsyncManager.h"

#include "console/audiodriver/CPJDriverLib.h"
#include "console/hBusAsync/include/CrossPlatformCOM.h"
#include "console/hBusAsync/include/hBusAsyncInterfaces.h"
#include "console/midi/CBridgeToIMemAPI.h"
#include "console/ports/CAsyncOutputThread.h"
#include "console/ports/CAsyncPortObserver.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::uint32_t kVendorId = 0x00A0DE;
constexpr std::uint32_t kModelId = 0x110009;
constexpr std::uint32_t kObserverMask = 7;
constexpr std::uint32_t kSendKind = 2;
constexpr std::uint32_t kClose = 3;

template <typename Interface> void release(Interface*& object) {
    if (object)
        object->Release();
    object = nullptr;
}

// The records of a list the plug-in filled, freed with it.
template <typename Record> struct Listed {
    HBusAsyncList list{0, nullptr};
    ~Listed() { std::free(list.records); }
    const Record* begin() const { return static_cast<const Record*>(list.records); }
    const Record* end() const { return list.records ? begin() + list.count : begin(); }
};

const QString kNotAssigned = QStringLiteral("Not Assigned");

} // namespace

CAsyncManager::CAsyncManager(ModelServiceIMemAPI_vst_rack_qx* api)
    : CAsyncManager(std::make_unique<CBridgeToIMemAPI>(api)) {}

CAsyncManager::CAsyncManager(std::unique_ptr<CBridgeToIMemAPI> bridge)
    : m_observer(std::make_unique<CAsyncPortObserver>(std::move(bridge), *this)),
      m_portMutex(std::make_unique<std::recursive_mutex>()) {
    if (getAsyncLib(AsyncType_hBus))
        getDevPortNameList();
}

CAsyncManager::~CAsyncManager() {
    outputFlush();
    // The output thread reads its pointer under the port mutex as it flushes: it is taken from
    // there under that mutex, and stopped outside it, so that a flush under way can end.
    std::unique_ptr<CAsyncOutputThread> outputThread;
    {
        Lock hold = lockPort();
        outputThread = std::move(m_outputThread);
    }
    outputThread.reset();
    release(m_pAsyncLib);
    release(m_pAsyncDev);
    release(m_pAsyncPort);
    m_observer.reset();
    m_portMutex.reset();
}

bool CAsyncManager::getAsyncLib(AsyncType type) {
    if (type != AsyncType_hBus)
        return false;
    IUnknown* instance = CreateIUnknown(kHBusAsyncLibType, kHBusAsyncFactory);
    m_plugInFound = instance != nullptr;
    if (!instance)
        return false;
    void* lib = nullptr;
    const HRESULT queried = instance->QueryInterface(kHBusAsyncLibTypeID, &lib);
    instance->Release();
    if (queried < 0 || !lib)
        return false;
    m_pAsyncLib = static_cast<IhBusAsyncLib*>(lib);
    return true;
}

int CAsyncManager::GetPlugInRef(void** plugIn) const {
    if (!plugIn || !m_plugInFound)
        return -18;
    *plugIn = m_pAsyncLib;
    return 0;
}

void CAsyncManager::initialize() {
    Lock hold = lockPort();
    if (!m_outputThread)
        m_outputThread = std::make_unique<CAsyncOutputThread>(*this);
}

QStringList CAsyncManager::notAssignedOnly() const {
    return {kNotAssigned};
}

QStringList CAsyncManager::getDevPortNameList() {
    Steinberg::CPJDriverLib driver;
    _PJSYS_SYSTEM_INFO system{};
    const bool haveSystem = driver.GetDeviceInfo(&system);

    m_ports.clear();
    m_ports.append({0, 0, kNotAssigned, false});
    Listed<HBusAsyncDeviceRecord> devices;
    if (!m_pAsyncLib || m_pAsyncLib->GetDevList(&devices.list) < 0)
        return notAssignedOnly();
    for (const HBusAsyncDeviceRecord& device : devices) {
        if (device.vendorId != kVendorId || device.modelId != kModelId)
            continue;
        IhBusAsyncDevice* opened = nullptr;
        Listed<HBusAsyncPortRecord> ports;
        if (m_pAsyncLib->OpenDev(device.guid, &opened) < 0 || !opened ||
            opened->GetPortList(&ports.list) < 0) {
            release(opened);
            return notAssignedOnly();
        }
        for (const HBusAsyncPortRecord& port : ports) {
            DevPort entry{
                device.guid, port.portId,
                QString::fromUtf8(device.name, ::strnlen(device.name, sizeof device.name)), false};
            for (std::uint32_t d = 0; haveSystem && d < system.deviceCount; ++d) {
                if (system.devices[d].guid == device.guid) {
                    entry.name = QString::fromUtf8(system.devices[d].deviceName);
                    entry.fwFlag = true;
                }
            }
            if (entry.name.isEmpty())
                entry.name = QStringLiteral("unnamed");
            // The open port is not tried: it is ours.
            if (device.guid != m_openGuid || port.portId != m_openPortId) {
                IhBusAsyncPort* tried = nullptr;
                if (opened->OpenPort(port.portId, &tried) < 0 || !tried)
                    entry.name.prepend(QStringLiteral("! "));
                if (tried)
                    tried->Close(kClose);
                release(tried);
            }
            m_ports.append(entry);
        }
        release(opened);
    }
    std::sort(m_ports.begin() + 1, m_ports.end());
    static const QRegularExpression incomplete(QStringLiteral("^! .*"));
    for (qsizetype i = 0; i < m_ports.size(); ++i) {
        const QString name = QString(m_ports[i].name).remove(incomplete);
        int counter = 2;
        for (qsizetype j = i + 1; j < m_ports.size(); ++j)
            if (!name.isEmpty() && m_ports[j].name == name)
                m_ports[j].name = m_ports[i].name + QStringLiteral(" (%1)").arg(counter++);
    }
    QStringList names;
    for (const DevPort& entry : m_ports)
        names.append(entry.name);
    return names;
}

int CAsyncManager::getPortIndex(const unsigned long long& guid, unsigned int portId) const {
    for (qsizetype i = 0; i < m_ports.size(); ++i)
        if (m_ports[i].devGuid == guid && m_ports[i].portId == portId)
            return static_cast<int>(i);
    return -1;
}

bool CAsyncManager::getDevGuidPortIdFromIndex(int index, unsigned long long& guid,
                                              unsigned int& portId) const {
    if (index < 0 || index >= m_ports.size())
        return false;
    guid = m_ports[index].devGuid;
    portId = m_ports[index].portId;
    return true;
}

bool CAsyncManager::checkFWflag(const unsigned long long& guid) const {
    for (const DevPort& entry : m_ports)
        if (entry.devGuid == guid)
            return entry.fwFlag;
    return false;
}

bool CAsyncManager::checkFWflag(int position) const {
    return position >= 1 && position - 1 < m_ports.size() && m_ports[position - 1].fwFlag;
}

bool CAsyncManager::openDevPort(int position) {
    unsigned long long guid = 0;
    unsigned int portId = 0;
    if (!getDevGuidPortIdFromIndex(position - 1, guid, portId))
        return false;
    return openDevPort(guid, portId);
}

bool CAsyncManager::openDevPort(unsigned long long& guid, unsigned int& portId) {
    releaseDevPort();
    if (guid == 0)
        return true;
    if (!m_pAsyncLib)
        return false;
    if (m_pAsyncLib->OpenDev(guid, &m_pAsyncDev) < 0 || !m_pAsyncDev) {
        qDebug("OpenDev failed");
        return false;
    }
    if (m_pAsyncDev->OpenPort(portId, &m_pAsyncPort) < 0 || !m_pAsyncPort) {
        qDebug("m_pAsyncDev->OpenPort failed");
        return false;
    }
    if (m_pAsyncPort->SetObserver(kObserverMask, m_observer.get()) < 0)
        return false;
    m_openGuid = guid;
    m_openPortId = portId;

    Lock hold = lockPort();
    m_capacity = 0;
    m_count = 0;
    Listed<HBusAsyncPortRecord> ports;
    if (m_pAsyncDev->GetPortList(&ports.list) >= 0 && ports.begin() != ports.end()) {
        const std::uint32_t limit = ports.begin()->packetLimit;
        // Below 512 the packet carries its limit less a 16-byte header; the buffer holds 255
        // packets.
        m_capacity = limit < 512 ? 255 * (static_cast<std::int32_t>(limit) - 16) : 126480;
    }
    if (m_capacity <= 0) {
        m_capacity = 0;
        m_buffer.clear();
    } else {
        m_buffer.assign(static_cast<std::size_t>(m_capacity), 0);
    }
    return true;
}

void CAsyncManager::releaseDevPort() {
    Lock hold = lockPort();
    if (m_pAsyncPort)
        m_pAsyncPort->Close(kClose);
    release(m_pAsyncPort);
    release(m_pAsyncDev);
    m_openGuid = 0;
    m_openPortId = 0;
}

bool CAsyncManager::isOpenDevPort() const {
    return m_openGuid != 0;
}

bool CAsyncManager::sendBuffered() {
    // Nothing buffered: the next message goes out directly.
    if (m_count == 0)
        return true;
    if (!m_pAsyncPort ||
        m_pAsyncPort->Send(kSendKind, static_cast<std::uint32_t>(m_count), m_buffer.data(), 0) < 0)
        return false;
    m_sendDirectly = false;
    m_count = 0;
    return true;
}

bool CAsyncManager::output(const unsigned char* data, int length) {
    Lock hold = lockPort();
    if (!m_pAsyncPort || !data || length <= 0)
        return false;
    if (m_flushFailed) {
        m_flushFailed = false;
        return false;
    }
    if (m_capacity - m_count < length) {
        if (!m_outputThread)
            return false;
        m_sendDirectly = true;
        if (!sendBuffered())
            return false;
        // A message larger than the whole buffer goes out on its own.
        if (length > m_capacity)
            m_sendDirectly = true;
    }
    if (!m_outputThread)
        return false;
    if (m_sendDirectly) {
        if (m_pAsyncPort->Send(kSendKind, static_cast<std::uint32_t>(length), data, 0) < 0)
            return false;
        m_sendDirectly = false;
        return true;
    }
    std::memcpy(m_buffer.data() + m_count, data, static_cast<std::size_t>(length));
    m_count += length;
    return true;
}

void CAsyncManager::outputFlush() {
    Lock hold = lockPort();
    if (!m_outputThread) {
        m_flushFailed = true;
        return;
    }
    m_sendDirectly = true;
    if (!sendBuffered())
        m_flushFailed = true;
}

bool CAsyncManager::outputBuffer() {
    Lock hold = lockPort();
    if (!m_outputThread)
        return false;
    m_sendDirectly = true;
    return sendBuffered();
}

void CAsyncManager::outputFlushRequest() {
    if (m_outputThread && m_outputThread->isRunning())
        m_outputThread->wake();
}
