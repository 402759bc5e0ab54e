#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"

// A new document: the user template, the mode's defaults and the system's parameter groups as
// they come from the factory, no kept data of the other mode, no undo steps.

namespace {

constexpr short kSystemParam8 = 1;
constexpr short kMasterVolume = 1;
constexpr short kLayer1to4PartsSwitch = 7;

} // namespace

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_editorDataInit() {
    // The host is not told of these writes as edits, whichever way the operation ends.
    setVstGuard(UpdatePathState::EditorDataInit, true);
    struct GuardOff {
        J5VIMemAPI_vst_rack_qx* api;
        ~GuardOff() { api->setVstGuard(UpdatePathState::EditorDataInit, false); }
    } guardOff{this};

    if (!initUserDataDir() || !initializeModeParam())
        return E_FAIL;
    {
        // The model is rewritten under the API mutex, as every writer of the model rewrites it:
        // the reception threads may be handling what the instrument sent a moment before.
        ApiLocker lock(*this);
        // Every system setting the global group carries goes back to the initial data, not the
        // few the factory reset names alone: a new document holding some of the instrument's
        // settings among the initial ones would count, whole, as the editor's initial data, and
        // a document of the initial data opened afterwards as the musician's.
        if (J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant())
            assistant->initializeSystemSettings();
        MAPI_initializeMicroTuning();
        MAPI_initializeControllerAssign();
        MAPI_initializeEffectBypass();
        MAPI_initializeIndParam(kSystemParam8, kMasterVolume, 0);
        MAPI_initializeIndParam(kSystemParam8, kLayer1to4PartsSwitch, 0);
        clearAllModeParamBuffer();
    }
    if (m_qself)
        m_qself->DSL_eraseCurrentDocument(0);
    MAPI_flushUndoBuffers();
    // What the editor holds now is its own start again, nothing of the musician's; its
    // fingerprints tell a document's pieces that are this initial data.
    m_consent.forget(consentImages());
    return S_OK;
}
