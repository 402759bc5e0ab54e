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

class CPortList : public QList<CPortData> {
public:
    QStringList getNameList() const {
        QStringList names;
        for (const CPortData& port : *this)
            names.append(port.name);
        return names;
    }
};

// One instrument's USB ports paired: positions in the lists as delivered, -1 when absent. The
// name begins with "! " when the device is incomplete.
struct CMergedPortData {
    QString name;
    qint32 inputPort4 = -1;
    qint32 outputPort1 = -1;
    qint32 outputPort4 = -1;
};

class CMergedPortList : public QList<CMergedPortData> {
public:
    QStringList getNameList() const {
        QStringList names;
        for (const CMergedPortData& port : *this)
            names.append(port.name);
        return names;
    }
};

// The entry that begins every list.
inline const QString kNotAssignedPortName = QStringLiteral("Not Assigned");
