#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/midi/CMidiReceive.h"
#include "console/midi/CMidiReceiveThread.h"
#include "console/midi/CSynchronousBulkSender.h"
#include "console/ports/CAsyncManager.h"
#include "console/ports/CMidiPortNameManager.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/sync/CDataSyncManager.h"
#include "console/sync/CIdentityRequest.h"
#include "console/sync/CTotalRecall.h"
#include "utilities/ComFunctions.h"

#include <QCoreApplication>
#include <QTranslator>

J5VIMemAPI_vst_rack_qx::J5VIMemAPI_vst_rack_qx(IUnknown* outer) : m_outer(outer) {
    Init_J5VIMemAPI();
}

J5VIMemAPI_vst_rack_qx::~J5VIMemAPI_vst_rack_qx() = default;

HRESULT J5VIMemAPI_vst_rack_qx::Init_J5VIMemAPI() {
    // The object is usable as far as initialize got; construction reports no failure.
    initialize();
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::QueryInterface(CFUUIDBytes iid, void** object) {
    if (m_outer)
        return m_outer->QueryInterface(iid, object);
    return NonDelegatingQueryInterface(nullptr, iid, object);
}

HRESULT J5VIMemAPI_vst_rack_qx::NonDelegatingQueryInterface(IUnknown*, CFUUIDBytes iid,
                                                            void** object) {
    if (!object)
        return E_POINTER;
    if (iid != kIUnknownInterfaceID && iid != kIMemAPIInterfaceID) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    *object = static_cast<IMemAPI*>(this);
    return S_OK;
}

std::uint32_t J5VIMemAPI_vst_rack_qx::AddRef() {
    if (m_outer)
        return m_outer->AddRef();
    return static_cast<std::uint32_t>(InterlockedExchangeAdd(&m_references, 1) + 1);
}

std::uint32_t J5VIMemAPI_vst_rack_qx::Release() {
    if (m_outer)
        return m_outer->Release();
    return NonDelegatingRelease();
}

std::uint32_t J5VIMemAPI_vst_rack_qx::NonDelegatingRelease() {
    const int left = InterlockedExchangeAdd(&m_references, -1) - 1;
    if (left == 0)
        Destroy_J5VIMemAPI();
    return static_cast<std::uint32_t>(left);
}

void J5VIMemAPI_vst_rack_qx::Destroy_J5VIMemAPI() {
    MAPI_releaseMidiPort();
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    MAPI_flushUndoBuffers();
    delete m_undo.pendingSnapshot;
    // Nothing may be on its way into a reception thread when it goes: the way in closes first,
    // once a message that a transport's thread is still queuing is in.
    {
        QWriteLocker gate(&m_inputGate);
        m_inputClosed = true;
    }
    // The reception threads go first, outside the mutex: they may be waiting for it.
    if (m_qself)
        m_qself->stopActiveSense();
    delete m_receiveThread;
    m_receiveThread = nullptr;
    delete m_preReceiveThread;
    m_preReceiveThread = nullptr;
    // So does the bulk sender's thread, which takes the mutex for every step.
    delete m_bulkSender;
    m_bulkSender = nullptr;
    {
        // No parameter access of another thread sees a half-deleted manager.
        ApiLocker lock(*this);
        delete m_totalRecall;
        m_totalRecall = nullptr;
        delete m_autoSyncManager;
        m_autoSyncManager = nullptr;
        delete m_dataSyncManager;
        m_dataSyncManager = nullptr;
        delete m_midiReceive;
        m_midiReceive = nullptr;
        delete m_asyncManager;
        m_asyncManager = nullptr;
        delete m_identityRequest;
        m_identityRequest = nullptr;
    }
    J5VAssistant_vst_rack_qx::removeContents((m_basePath + QStringLiteral("/*")).toLocal8Bit());
    delete m_portNameManager;
    m_portNameManager = nullptr;
    // terminate stops the delivery task, unsubscribes the updaters, deletes the device assistant
    // (which stops the service libraries) and the Qt side.
    terminate();
    delete this;
}
