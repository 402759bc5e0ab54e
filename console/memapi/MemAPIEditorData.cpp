#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include <QByteArray>

// The editor's file data (its payload of voices, model images, editor data and favourites)
// and the initialisation of editor data join with the editor file data; until then no data are
// produced or taken, and the document operations fail.

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_editorDataInit() {
    return E_NOTIMPL;
}

bool J5VIMemAPI_vst_rack_qx::getJ5VEditorFileData(QByteArray& data) {
    data.clear();
    return false;
}

bool J5VIMemAPI_vst_rack_qx::setJ5VEditorFileData(QByteArray&) {
    return false;
}

bool J5VIMemAPI_vst_rack_qx::setOtherJ5VEditorFileData(QByteArray&, J5VFile::Type) {
    return false;
}
