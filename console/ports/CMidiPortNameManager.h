#pragma once

#include "console/ports/CPortData.h"
#include "transport/MIDIPortList.h"

#include <QList>
#include <QStringList>
#include <QUuid>

#include <memory>

class CPortNameHost;
class CPortNameStrategy;
class J5VIMemAPI_vst_rack_qx;

// What the port setup and the memory API ask about the MIDI ports. Other libraries call it
// through its table of virtual operations, so their order is binding. Positions count from 0 in
// the named list; position 0 is always "Not Assigned".
class IMidiPortNameManager {
public:
    virtual ~IMidiPortNameManager() = default;
    virtual void renew() = 0;
    virtual QStringList getMergedPortNameList() const = 0;
    virtual QStringList getPortNameList(bool isOutput) const = 0;
    virtual QStringList getRealPortNameList(bool isOutput) const = 0;
    virtual QStringList getUSBSortedPortNameList(bool isOutput) const = 0;
    virtual QStringList getUSBSortedRealPortNameList(bool isOutput) const = 0;
    virtual QStringList getHBUSSortedPortNameList(bool isOutput) const = 0;
    virtual QStringList getHBUSSortedRealPortNameList(bool isOutput) const = 0;
    virtual QStringList getVSTOutPortNameList() const = 0;
    virtual QStringList getVSTOutRealPortNameList() const = 0;
    virtual QStringList getUSBSortedVSTOutPortNameList() const = 0;
    virtual QStringList getUSBSortedVSTOutRealPortNameList() const = 0;
    virtual QStringList getHBUSSortedVSTOutPortNameList() const = 0;
    virtual QStringList getHBUSSortedVSTOutRealPortNameList() const = 0;
    virtual int getInputPort4FromMergedPort(int position) const = 0;
    virtual int getOutputPort1FromMergedPort(int position) const = 0;
    virtual int getOutputPort4FromMergedPort(int position) const = 0;
    virtual QString getPortShortName(const QString& name) const = 0;
    virtual QUuid getValidPortGUID(const QUuid& guid, const QString& name, bool isOutput) const = 0;
    virtual QString getValidVSTOutPortIdentifier(const QString& identifier,
                                                 const QString& name) const = 0;
    virtual QUuid getPortGUID(int position, bool isOutput) const = 0;
    virtual QUuid getPortGUIDFromUSBSortedList(int position, bool isOutput) const = 0;
    virtual QUuid getPortGUIDFromHBUSSortedList(int position, bool isOutput) const = 0;
    virtual QString getVSTOutPortIdentifier(int position) const = 0;
    virtual QString getVSTOutPortIdentifierFromUSBSortedList(int position) const = 0;
    virtual QString getVSTOutPortIdentifierFromHBUSSortedList(int position) const = 0;
    virtual int getPortIndex(const QUuid& guid, bool isOutput) const = 0;
    virtual int getPortIndexFromUSBSortedList(const QUuid& guid, bool isOutput) const = 0;
    virtual int getPortIndexFromHBUSSortedList(const QUuid& guid, bool isOutput) const = 0;
    virtual int getVSTOutPortIndex(const QString& identifier) const = 0;
    virtual int getVSTOutPortIndexFromUSBSortedList(const QString& identifier) const = 0;
    virtual int getVSTOutPortIndexFromHBUSSortedList(const QString& identifier) const = 0;
};

// The one place where the editor learns which MIDI ports exist and which belong to the
// instrument: the system's inputs and outputs and the host's outputs, each as delivered, USB-
// sorted and network-sorted, and the instrument's USB ports paired into one entry per device.
// Lists are empty until the first renew; a renew that finds no port list changes nothing. A
// position outside its list answers -1, a null identity or an empty identifier. No lock: the
// callers serialise renew against reads.
class CMidiPortNameManager : public IMidiPortNameManager {
public:
    // Over the device memory API's port pair and host kind.
    explicit CMidiPortNameManager(J5VIMemAPI_vst_rack_qx* api);
    // Over any host (not owned).
    explicit CMidiPortNameManager(const CPortNameHost& host);
    ~CMidiPortNameManager() override;
    CMidiPortNameManager(const CMidiPortNameManager&) = delete;
    CMidiPortNameManager& operator=(const CMidiPortNameManager&) = delete;

    void renew() override;
    QStringList getMergedPortNameList() const override;
    QStringList getPortNameList(bool isOutput) const override;
    QStringList getRealPortNameList(bool isOutput) const override;
    QStringList getUSBSortedPortNameList(bool isOutput) const override;
    QStringList getUSBSortedRealPortNameList(bool isOutput) const override;
    QStringList getHBUSSortedPortNameList(bool isOutput) const override;
    QStringList getHBUSSortedRealPortNameList(bool isOutput) const override;
    QStringList getVSTOutPortNameList() const override;
    QStringList getVSTOutRealPortNameList() const override;
    QStringList getUSBSortedVSTOutPortNameList() const override;
    QStringList getUSBSortedVSTOutRealPortNameList() const override;
    QStringList getHBUSSortedVSTOutPortNameList() const override;
    QStringList getHBUSSortedVSTOutRealPortNameList() const override;
    int getInputPort4FromMergedPort(int position) const override;
    int getOutputPort1FromMergedPort(int position) const override;
    int getOutputPort4FromMergedPort(int position) const override;
    // The name without the maker's name (and without the device name where it stands twice);
    // an instrument's port behind a Linux bridge as its device, direction and port.
    QString getPortShortName(const QString& name) const override;
    // The stored port's identity when it is present, else the present port that findPortByName
    // finds for its stored name; null when there is none.
    QUuid getValidPortGUID(const QUuid& guid, const QString& name, bool isOutput) const override;
    // The same for a host's output port.
    QString getValidVSTOutPortIdentifier(const QString& identifier,
                                         const QString& name) const override;
    QUuid getPortGUID(int position, bool isOutput) const override;
    QUuid getPortGUIDFromUSBSortedList(int position, bool isOutput) const override;
    QUuid getPortGUIDFromHBUSSortedList(int position, bool isOutput) const override;
    QString getVSTOutPortIdentifier(int position) const override;
    QString getVSTOutPortIdentifierFromUSBSortedList(int position) const override;
    QString getVSTOutPortIdentifierFromHBUSSortedList(int position) const override;
    int getPortIndex(const QUuid& guid, bool isOutput) const override;
    int getPortIndexFromUSBSortedList(const QUuid& guid, bool isOutput) const override;
    int getPortIndexFromHBUSSortedList(const QUuid& guid, bool isOutput) const override;
    int getVSTOutPortIndex(const QString& identifier) const override;
    int getVSTOutPortIndexFromUSBSortedList(const QString& identifier) const override;
    int getVSTOutPortIndexFromHBUSSortedList(const QString& identifier) const override;

    // The identity of the present port of that direction that a stored name names: the first
    // of that full name, else the first that the lists show so, else (an instrument's Linux
    // port) the only one that is the same port of the same device wherever the device is now.
    QUuid findPortByName(const QString& name, bool isOutput) const;

    void portRelease();
    CPortList createSortInputPortList(const CPortList& list,
                                      const QList<const CPortNameStrategy*>& strategies) const;
    CPortList createSortOutputPortList(const CPortList& list,
                                       const QList<const CPortNameStrategy*>& strategies) const;
    CMergedPortList
    createSortMergedPortList(const CMergedPortList& list,
                             const QList<const CPortNameStrategy*>& strategies) const;

private:
    const CPortList& ports(bool isOutput) const { return isOutput ? m_outputPorts : m_inputPorts; }
    const CPortList& usbSorted(bool isOutput) const {
        return isOutput ? m_usbSortedOutputPorts : m_usbSortedInputPorts;
    }
    const CPortList& hbusSorted(bool isOutput) const {
        return isOutput ? m_hbusSortedOutputPorts : m_hbusSortedInputPorts;
    }
    QStringList shortNames(const CPortList& list) const;
    int indexOfStoredName(const CPortList& list, const QString& name) const;
    static void readTable(const TMIDIPortList& table, const QString& marker, CPortList& out);

    std::unique_ptr<CPortNameHost> m_ownHost;
    const CPortNameHost& m_host;
    TMIDIPortList m_inputTable{0, nullptr};
    TMIDIPortList m_outputTable{0, nullptr};
    QList<const CPortNameStrategy*> m_usbStrategies;
    QList<const CPortNameStrategy*> m_networkStrategies;
    CPortList m_inputPorts, m_outputPorts, m_vstOutPorts;
    CPortList m_usbSortedInputPorts, m_usbSortedOutputPorts, m_usbSortedVstOutPorts;
    CPortList m_hbusSortedInputPorts, m_hbusSortedOutputPorts, m_hbusSortedVstOutPorts;
    CMergedPortList m_mergedPorts;
};
