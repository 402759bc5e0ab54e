#pragma once

#include <QUuid>
#include <QVariant>

class IMPClientInfo;
class QDataStream;
class QSettings;

// The editor host's numbered preferences, as the memory API and the editors reach them.
// Operations answer 0 on success.
class IPrefsQuery {
public:
    // The current value of a preference: the stored value, else its default.
    virtual QVariant getProperty(int id) const = 0;
    // The stored identity of the MIDI port pair's output (true) or input (false).
    virtual QUuid getGUID(bool output) const = 0;
    // Stores and persists a value.
    virtual int setProperty(int id, const QVariant& value) = 0;
    // The client information interface of the connected client.
    virtual int getClientInfo(IMPClientInfo** out) = 0;
    // Writes all preferences into the stream; readFromStream makes such a copy current.
    virtual int writeToStream(QDataStream& stream) = 0;
    virtual int readFromStream(QDataStream& stream) = 0;
    // Loads the preferences from the settings, or writes them all into them.
    virtual int getDefaultPreferences(QSettings& settings) = 0;
    virtual int setDefaultPreferences(QSettings& settings) = 0;
    // Selects the value set of the client (true) or of the host (false).
    virtual int setClient(bool client) = 0;
    virtual ~IPrefsQuery() = default;
};
