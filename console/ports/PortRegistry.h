#pragma once

#include <QList>
#include <QString>
#include <QUuid>

#include <cstdint>

// One port of the network's asynchronous port manager.
struct AsyncPortKey {
    std::uint64_t deviceGuid = 0;
    std::uint32_t portId = 0;
    bool operator==(const AsyncPortKey& other) const = default;
};

// Which MIDI ports the editor instances of this process use, and which an automatic port
// setting has chosen for an instance that has not taken them yet, so that two instances never
// take the same instrument. A list may hold an entry more than once (two instances on one port)
// and the reserved lists may hold null entries (a setting reserves what it found). Every
// removal takes the first equal entry only.
//
// One registry per process, guarded by the port mutex (J5VMemAPIConstants::portMutex): hold it
// while reading or changing the lists.
struct PortRegistry {
    QList<QUuid> usingMIDI;
    QList<QUuid> reservedMIDI;
    QList<AsyncPortKey> usingASync;
    QList<AsyncPortKey> reservedASync;
    QList<QString> usingVSTMIDI;
    QList<QString> reservedVSTMIDI;

    // The process's registry; the caller holds the port mutex.
    static PortRegistry& process();
    // A copy taken under the port mutex.
    static PortRegistry snapshot();

    bool isTaken(const QUuid& port) const {
        return usingMIDI.contains(port) || reservedMIDI.contains(port);
    }
    bool isTaken(const QString& hostOutput) const {
        return usingVSTMIDI.contains(hostOutput) || reservedVSTMIDI.contains(hostOutput);
    }
    bool isTaken(const AsyncPortKey& port) const {
        return usingASync.contains(port) || reservedASync.contains(port);
    }
    // Whether any instance uses or has reserved any port.
    bool anyTakenOrReserved() const {
        return !usingMIDI.isEmpty() || !usingASync.isEmpty() || !reservedMIDI.isEmpty() ||
               !reservedASync.isEmpty();
    }

    template <typename T> static void removeFirst(QList<T>& list, const T& entry) {
        const qsizetype at = list.indexOf(entry);
        if (at >= 0)
            list.removeAt(at);
    }
};
