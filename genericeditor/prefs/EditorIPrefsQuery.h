#pragma once

#include "genericeditor/IPrefsQuery.h"

#include <QMap>
#include <QMutex>

#include <array>
#include <vector>

class CompIMPInitialise_vst_rack_qx;
class IMemAPI;

// The editor's preferences store: numbered values with built-in defaults, two value sets (host
// and client), the user's settings, the document stream, and four ids answered live from the
// instrument's model while a memory API exists. Every operation may be called from any thread:
// the MIDI threads read the preferences while the Qt thread loads a document or host state that
// replaces them, so each reader gets a copy taken under the lock every writer takes.
class EditorIPrefsQuery : public IPrefsQuery {
public:
    explicit EditorIPrefsQuery(CompIMPInitialise_vst_rack_qx* host);

    QVariant getProperty(int id) const override;
    QUuid getGUID(bool output) const override;
    int setProperty(int id, const QVariant& value) override;
    int getClientInfo(IMPClientInfo** out) override;
    int writeToStream(QDataStream& stream) override;
    // Makes a map read from the stream current; a map that does not read whole, or holds a
    // value that cannot be skipped safely, leaves the current values as they are and answers
    // E_FAIL.
    int readFromStream(QDataStream& stream) override;
    int getDefaultPreferences(QSettings& settings) override;
    int setDefaultPreferences(QSettings& settings) override;
    int setClient(bool client) override;

    // Fills the defaults of every id without a current value (device memory API only).
    void setDefaults();
    QVariant getDefault(int id) const;
    void setDefault(int id, const QVariant& value);
    bool propertyValueAvailable(int id, QVariant* out) const;
    // Whether the editor runs in the standalone host (else as a plug-in).
    bool standalone() const;

private:
    IMemAPI* memApi() const;
    // The value map in use; only under the mutex.
    const QMap<int, QVariant>& current() const { return values[client]; }
    QMap<int, QVariant>& current() { return values[client]; }
    // Whether the stream keeps this id (the host type's own exclusions included).
    static bool keptOutOfStream(int id, bool inStandalone);
    // The ids the settings hold as integers, or as strings, for the host type.
    std::vector<int> settingsIds(bool strings) const;

    std::array<QMap<int, QVariant>, 2> values;
    int client = 0;
    QMap<int, QVariant> defaults;
    CompIMPInitialise_vst_rack_qx* host;
    // Guards values, client and defaults, and is taken for nothing else: nothing is called while
    // it is held, so it comes after every other lock of the editor (the memory API's included).
    mutable QMutex mutex;
};
