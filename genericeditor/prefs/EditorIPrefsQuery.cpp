#include "genericeditor/prefs/EditorIPrefsQuery.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/PreferenceIds.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/prefs/PreferenceMapStream.h"
#include "genericeditor/prefs/PrefsTables.h"
#include "memapi/IMemAPI.h"

#include <QDataStream>
#include <QSettings>

#include <algorithm>

using namespace PrefsTables;

EditorIPrefsQuery::EditorIPrefsQuery(CompIMPInitialise_vst_rack_qx* owner) : host(owner) {
    setDefaults();
}

IMemAPI* EditorIPrefsQuery::memApi() const {
    return host ? host->memapi() : nullptr;
}

bool EditorIPrefsQuery::standalone() const {
    const auto* device = dynamic_cast<const J5VIMemAPI_vst_rack_qx*>(memApi());
    return device && device->MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone;
}

QVariant EditorIPrefsQuery::getProperty(int id) const {
    if (IMemAPI* api = memApi(); api && liveChannel(id) >= 0)
        return QVariant(api->MAPI_getIndParam(kLiveElement, 0, liveChannel(id), false, nullptr));
    QMutexLocker lock(&mutex);
    if (const auto stored = current().constFind(id); stored != current().constEnd())
        return *stored;
    return defaults.value(id);
}

QUuid EditorIPrefsQuery::getGUID(bool output) const {
    const PortIds& ids = portIds(standalone());
    const int outputId = getProperty(ids.mode).toInt() == 2 ? ids.alternativeOutput : ids.output;
    return QUuid::fromString(getProperty(output ? outputId : ids.input).toString());
}

int EditorIPrefsQuery::setProperty(int id, const QVariant& value) {
    if (IMemAPI* api = memApi(); api && liveChannel(id) >= 0)
        return api->MAPI_setIndParam(kLiveElement, 0, liveChannel(id), value.toInt(),
                                     api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    QMutexLocker lock(&mutex);
    current().insert(id, value);
    return 0;
}

int EditorIPrefsQuery::getClientInfo(IMPClientInfo** out) {
    IUnknown* client = host ? host->connectedClient() : nullptr;
    if (!out || !client)
        return static_cast<int>(E_FAIL);
    return static_cast<int>(
        client->QueryInterface(HostIds::IMPClientInfo, reinterpret_cast<void**>(out)));
}

bool EditorIPrefsQuery::keptOutOfStream(int id, bool inStandalone) {
    const std::span<const int> kept = PrefsTables::keptOutOfStream();
    return std::ranges::find(kept, id) != kept.end() || (id == kPrefMidiThru && inStandalone);
}

int EditorIPrefsQuery::writeToStream(QDataStream& stream) {
    const bool inStandalone = standalone();
    QMap<int, QVariant> saved;
    {
        QMutexLocker lock(&mutex);
        saved = current();
    }
    saved.removeIf(
        [inStandalone](const auto& entry) { return keptOutOfStream(entry.key(), inStandalone); });
    writePreferenceMap(stream, saved);
    return 0;
}

int EditorIPrefsQuery::readFromStream(QDataStream& stream) {
    QMap<int, QVariant> read;
    // A damaged document must not take away the preferences the editor runs with.
    if (!readPreferenceMap(stream, read))
        return static_cast<int>(E_FAIL);
    // What the document does not keep stays as it is here. An id without a current value
    // stays without one, so that it still answers its default.
    const bool inStandalone = standalone();
    read.removeIf(
        [inStandalone](const auto& entry) { return keptOutOfStream(entry.key(), inStandalone); });
    {
        QMutexLocker lock(&mutex);
        for (auto it = current().cbegin(); it != current().cend(); ++it)
            if (keptOutOfStream(it.key(), inStandalone))
                read.insert(it.key(), it.value());
        // Readers copy a value under the lock, so the old map and its values may go here.
        current() = std::move(read);
    }
    setDefaults();
    return 0;
}

std::vector<int> EditorIPrefsQuery::settingsIds(bool strings) const {
    std::vector<int> ids;
    const bool inStandalone = standalone();
    if (!strings) {
        for (const IntDefault& entry : intDefaults())
            ids.push_back(entry.id);
        if (inStandalone)
            ids.push_back(kPrefMidiThru);
        return ids;
    }
    for (const StringDefault& entry : stringDefaults())
        ids.push_back(entry.id);
    for (const int id : PrefsTables::settingsStrings(inStandalone))
        ids.push_back(id);
    return ids;
}

int EditorIPrefsQuery::getDefaultPreferences(QSettings& settings) {
    for (const int id : settingsIds(false)) {
        const QVariant stored = settings.value(settingsKey(id));
        setProperty(id, QVariant(stored.isValid() ? stored.toInt() : getProperty(id).toInt()));
    }
    for (const int id : settingsIds(true)) {
        const QVariant stored = settings.value(settingsKey(id));
        setProperty(id,
                    QVariant(stored.isValid() ? stored.toString() : getProperty(id).toString()));
    }
    return 0;
}

int EditorIPrefsQuery::setDefaultPreferences(QSettings& settings) {
    for (const int id : settingsIds(false))
        settings.setValue(settingsKey(id), getProperty(id).toInt());
    for (const int id : settingsIds(true))
        settings.setValue(settingsKey(id), getProperty(id).toString());
    return 0;
}

int EditorIPrefsQuery::setClient(bool toClient) {
    QMutexLocker lock(&mutex);
    client = toClient ? 1 : 0;
    return 0;
}

void EditorIPrefsQuery::setDefaults() {
    if (!dynamic_cast<J5VIMemAPI_vst_rack_qx*>(memApi()))
        return;
    const bool inStandalone = standalone();
    QMutexLocker lock(&mutex);
    const auto missing = [this](int id) { return !current().contains(id); };
    for (const IntDefault& entry : intDefaults())
        if (missing(entry.id) && entry.value != kNoDefault)
            defaults.insert(entry.id, QVariant(entry.value));
    if (inStandalone && missing(kPrefMidiThru))
        defaults.insert(kPrefMidiThru, QVariant(0));
    for (const StringDefault& entry : stringDefaults())
        if (missing(entry.id))
            defaults.insert(entry.id, QVariant(QString(entry.value)));
    const PortIds& ports = portIds(inStandalone);
    for (const int id : {ports.input, ports.output})
        if (missing(id))
            defaults.insert(id, QVariant(QUuid().toString()));
}

QVariant EditorIPrefsQuery::getDefault(int id) const {
    QMutexLocker lock(&mutex);
    return defaults.value(id);
}

void EditorIPrefsQuery::setDefault(int id, const QVariant& value) {
    QMutexLocker lock(&mutex);
    defaults.insert(id, value);
}

bool EditorIPrefsQuery::propertyValueAvailable(int id, QVariant* out) const {
    QMutexLocker lock(&mutex);
    const auto stored = current().constFind(id);
    if (stored == current().constEnd())
        return false;
    if (out)
        *out = *stored;
    return true;
}
