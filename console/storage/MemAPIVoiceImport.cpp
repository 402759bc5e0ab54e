#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/assistant/J5VRawData.h"
#include "console/memapi/MemAPIConstants.h"

#include <QFile>

// Voices of other editors' and the instrument's files, and all-song files.

namespace {

using namespace J5VMemAPIConstants;

// The whole file; false when it cannot be opened.
bool readWhole(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

} // namespace

J5VFile::Type J5VIMemAPI_vst_rack_qx::getFileType(const QString& path) {
    struct Kind {
        const QRegularExpression& pattern;
        J5VFile::Type type;
    };
    const Kind kinds[] = {{kKoralQxEditorFile(), J5VFile::KoralQxEditor},
                          {kKoralRackQxEditorFile(), J5VFile::KoralRackQxEditor},
                          {kKoralQxHardwareFile(), J5VFile::KoralQxHardware},
                          {kKoralVtVCEFile(), J5VFile::KoralVtVoiceEditor},
                          {kKoralVtMPEFile(), J5VFile::KoralVtMultiPart},
                          {kKoralRackVtVCEFile(), J5VFile::KoralRackVtVoice},
                          {kKoralRackVtMPEFile(), J5VFile::KoralRackVtMulti}};
    for (const Kind& kind : kinds)
        if (matchesWhole(kind.pattern, path))
            return kind.type;
    return J5VFile::Unknown;
}

HRESULT
J5VIMemAPI_vst_rack_qx::MAPI_getVoiceListFromFile(QString path,
                                                  std::map<unsigned int, std::string>& out) {
    out.clear();
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant)
        return S_OK;
    QByteArray bytes;
    if (!readWhole(path, bytes))
        return E_FAIL;
    const J5VRawData raw(bytes.data(), static_cast<int>(bytes.size()));
    return assistant->getVoiceListFromFile(getFileType(path), raw, out) ? S_OK : E_FAIL;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getVoiceDataFromFile(QString path, unsigned int number,
                                                          QByteArray& out) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant)
        return S_OK;
    QByteArray bytes;
    if (!readWhole(path, bytes))
        return E_FAIL;
    const J5VRawData raw(bytes.data(), static_cast<int>(bytes.size()));
    J5VRawData voice;
    if (!assistant->getVoiceDataFromFile(getFileType(path), raw, number, voice))
        return E_FAIL;
    out = QByteArray(reinterpret_cast<const char*>(voice.data), voice.size);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_loadAllSongFile(QByteArray& data, int song) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant)
        return S_OK;
    const J5VRawData raw(data.data(), static_cast<int>(data.size()));
    if (!assistant->loadAllSongFileData(raw))
        return E_FAIL;
    // The song to play is copied into the first place, which is the one made current.
    if (song != 0 && !assistant->copySong(song, 0))
        return E_FAIL;
    return assistant->reflectSongMulti(0) ? S_OK : E_FAIL;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getSongListFromFile(QByteArray& data, QStringList& out) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant)
        return S_OK;
    const J5VRawData raw(data.data(), static_cast<int>(data.size()));
    std::list<std::string> songs;
    if (!assistant->getSongListFromFileData(raw, songs))
        return E_FAIL;
    out.clear();
    for (const std::string& song : songs)
        out.append(QString::fromStdString(song));
    return S_OK;
}
