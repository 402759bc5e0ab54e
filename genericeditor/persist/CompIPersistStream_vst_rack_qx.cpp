/*
 * Saves and loads the editor's state through the memory API, which it reaches by way of the
 * aggregating root component. Both directions first offer the host's stream to the API itself;
 * only when that answers E_NOTIMPL does the state go through a byte array, which a QDataStream
 * fills or reads and StateBlock frames. A Load that comes before the API exists is handed to the
 * Qt thread.
 */
#include "genericeditor/persist/CompIPersistStream_vst_rack_qx.h"

#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/persist/IPersistStream_Load_params_vst_rack_qx.h"
#include "genericeditor/persist/StateBlock.h"
#include "memapi/IMemAPI.h"
#include "utilities/ThreadFunctions.h"

#include <QBuffer>
#include <QDataStream>

CompIPersistStream_vst_rack_qx::CompIPersistStream_vst_rack_qx(IUnknown* outer,
                                                               const Y_GUID& factoryId,
                                                               bool registerWithFactory)
    : HostComponent(outer, factoryId, registerWithFactory) {}

CompIMPInitialise_vst_rack_qx* CompIPersistStream_vst_rack_qx::host() const {
    // The outer object is the root component as its IMPInitialise interface.
    return dynamic_cast<CompIMPInitialise_vst_rack_qx*>(outerObject());
}

HRESULT CompIPersistStream_vst_rack_qx::GetClassID(Y_GUID* classId) {
    if (!host() || !classId)
        return E_FAIL;
    *classId = CompIMPInitialise_vst_rack_qx::guid;
    return S_OK;
}

HRESULT CompIPersistStream_vst_rack_qx::IsDirty() {
    CompIMPInitialise_vst_rack_qx* root = host();
    return root && root->documentDirty() ? S_OK : E_FAIL;
}

HRESULT CompIPersistStream_vst_rack_qx::GetSizeMax(ULARGE_INTEGER* size) {
    if (!size)
        return E_FAIL;
    *size = kSizeMax;
    return S_OK;
}

HRESULT CompIPersistStream_vst_rack_qx::Load(IStream* stream) {
    CompIMPInitialise_vst_rack_qx* root = host();
    if (!root || !root->userInterfaceServer() || !stream)
        return E_FAIL;
    IMemAPI* api = root->memapi();
    if (!api) {
        // The posted record calls Load again on the Qt thread; this test then ends the attempt if
        // the API is still absent, where it would otherwise post itself again and again.
        if (NS_Utilities_vst_rack_qx::mainThreadRunning())
            return E_FAIL;
        // The memory API may come with the connection that the Qt thread is making.
        IPersistStream_Load_params_vst_rack_qx::post(this, stream);
        // Says only that the Load was handed over; its own result is kept in the record's status.
        return S_OK;
    }
    // Any answer but E_NOTIMPL is final, so an error here does not fall back to the framed block.
    if (const HRESULT own = api->MAPI_loadIStream(stream); own != E_NOTIMPL)
        return own;
    QByteArray payload;
    if (const HRESULT read = StateBlock::read(*stream, kSizeMax, payload); read != S_OK)
        return read;
    QDataStream in(payload);
    // Fixes how Qt types are laid out in the block. Save sets the same version; changing one alone
    // could make stored states unreadable.
    in.setVersion(QDataStream::Qt_4_0);
    return api->MAPI_loadViaStream(in);
}

HRESULT CompIPersistStream_vst_rack_qx::Save(IStream* stream, bool clearDirty) {
    CompIMPInitialise_vst_rack_qx* root = host();
    if (!root || !stream || !root->userInterfaceServer() || !root->memapi())
        return E_FAIL;
    IMemAPI* api = root->memapi();
    if (const HRESULT own = api->MAPI_saveIStream(stream); own != E_NOTIMPL)
        return own;
    QByteArray payload;
    {
        // The payload is built in memory because its length is written ahead of it, and so that a
        // failed save ends before the block is begun in the host's stream.
        QBuffer buffer(&payload);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setVersion(QDataStream::Qt_4_0);
        if (const HRESULT saved = api->MAPI_saveViaStream(out); saved != S_OK)
            return saved;
    }
    // A block Load would refuse is not written: the host would keep a state it cannot restore.
    if (static_cast<std::uint64_t>(payload.size()) > kSizeMax)
        return E_FAIL;
    if (clearDirty)
        root->setDocumentDirty(false);
    return StateBlock::write(*stream, payload);
}
