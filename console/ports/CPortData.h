#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

// One MIDI port: a system port carries its identity, a host output port its identifier.
struct CPortData {
    QString name;
    QUuid guid;
    QString identifier;
};

// A list of named entries that can give its names in order.
template <typename Entry> class CNamedList : public QList<Entry> {
public:
    QStringList getNameList() const {
        QStringList names;
        for (const Entry& entry : *this)
            names.append(entry.name);
        return names;
    }
};

using CPortList = CNamedList<CPortData>;

// One instrument's USB ports paired: positions in the lists as delivered, -1 when absent. The
// name begins with "! " when the device is incomplete.
struct CMergedPortData {
    QString name;
    qint32 inputPort4 = -1;
    qint32 outputPort1 = -1;
    qint32 outputPort4 = -1;
};

using CMergedPortList = CNamedList<CMergedPortData>;

// The entry that begins every list.
inline const QString kNotAssignedPortName = QStringLiteral("Not Assigned");
