#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/assistant/J5VRawData.h"
#include "console/maps/EditorValues.h"

#include <QByteArray>

using namespace EditorValues;

// The editor's file data: its payload of voices, model images, editor data and favourites.
// The initialisation of editor data and the files of other editors join later; until then they
// take nothing.

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_editorDataInit() {
    return E_NOTIMPL;
}

bool J5VIMemAPI_vst_rack_qx::getJ5VEditorFileData(QByteArray& data) {
    data.clear();
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant)
        return false;
    // The editor data: the mode the document was made in.
    const std::vector<char> editorData{
        static_cast<char>(MAPI_getIndParam(kEditorState, kMode, 0, false, nullptr))};
    J5VRawData out;
    const bool made = assistant->getJ5VEditorFileData(out, editorData);
    if (out.data && out.size > 0)
        data = QByteArray(reinterpret_cast<const char*>(out.data), out.size);
    return made;
}

bool J5VIMemAPI_vst_rack_qx::setJ5VEditorFileData(QByteArray& data) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant)
        return false;
    MAPI_setUpdatesEnabled(false);
    assistant->reloadConfiguration();
    const J5VRawData raw(data.data(), static_cast<int>(data.size()));
    std::vector<char> editorData;
    const bool loaded = assistant->setJ5VEditorFileData(raw, editorData);
    if (loaded && !editorData.empty())
        MAPI_setIndParam(kEditorState, kMode, 0, static_cast<unsigned char>(editorData.front()),
                         ~0u, IMemAPI::kPostNotify);
    MAPI_setUpdatesEnabled(true);
    return loaded;
}

bool J5VIMemAPI_vst_rack_qx::setOtherJ5VEditorFileData(QByteArray&, J5VFile::Type) {
    return false;
}
