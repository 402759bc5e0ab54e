#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/ports/HostAudioPorts.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CTotalRecall.h"
#include "genericeditor/IPrefsQuery.h"
#include "utilities/ComFunctions.h"

#include <QDataStream>

namespace {

// The one recall feature: what the editor's synchronisation preferences select.
constexpr const char* kRecallFeatures = "According to Editor Setting";

} // namespace

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_totalRecall(void*, bool, unsigned int,
                                                 IMPClientProgressHandler* progress, int*) {
    if (!m_totalRecall)
        return E_FAIL;
    m_totalRecall->start(progress);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_recallFeatureSet(unsigned int* first, unsigned short** names,
                                                      unsigned int* third, bool* fourth,
                                                      unsigned int* fifth) {
    if (names)
        *names = CreateOLEString(QString::fromLatin1(kRecallFeatures));
    if (third)
        *third = 0;
    if (first)
        *first = 0xFFFFFFFF;
    if (fourth)
        *fourth = false;
    if (fifth)
        *fifth = 0;
    return S_OK;
}

void J5VIMemAPI_vst_rack_qx::MAPI_cancelRecall() {
    if (m_totalRecall)
        m_totalRecall->cancel();
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_saveViaStream(QDataStream& stream) {
    IPrefsQuery* prefs = MAPI_prefs();
    if (!prefs || !m_qself)
        return E_FAIL;
    if (const int written = prefs->writeToStream(stream); written != 0)
        return written;
    if (const HRESULT saved = m_qself->DSL_saveViaStream(stream, J5VQObject::kKindEditorFile);
        saved != S_OK)
        return saved;
    // What was saved is the unedited state from now on.
    m_qself->clearAllEditFlags();
    m_qself->initialAllCompareData();
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_loadViaStream(QDataStream& stream) {
    IPrefsQuery* prefs = MAPI_prefs();
    if (!prefs || !m_qself)
        return E_FAIL;
    // A project the host restores does not ask to synchronise by itself.
    MAPI_preventOpenSyncDialog(true);
    // A transfer under way ends first: the restored preferences set the ports it runs on (its
    // answers would be lost and it would fail part-way), and the restored document must not be
    // what the rest of it sends. An editor that ends during the wait restores nothing, nor does
    // one whose transfer stopped moving without ending (the wait's failure is the answer).
    if (const HRESULT waited = waitBulkBeforeReplacing(); waited != S_OK)
        return waited;
    const int read = prefs->readFromStream(stream);
    // Whatever preferences were read take effect, even when the rest of them was not there.
    MAPI_setPortsFromPreferences();
    // A window left open through the restore would otherwise start with, and store back, what
    // it read before; a refused state changed nothing.
    if (read == 0)
        emit m_qself->preferencesRestored();
    // Without a plug-in side there is no host's project to restore: the preferences alone.
    if (!m_vstConnect)
        return read;
    // A plug-in side that offers no audio ports yet (a host restoring its project before the
    // plug-in's controller is connected) keeps its outputs; the document is restored all the
    // same, or the project would come back as the editor's initial data with no word of it.
    if (const std::vector<VSTiAudioPort::AudioPortInfo>* list = MAPI_getAudioPortList()) {
        const HostAudioPorts::OutputIdentifiers outputs =
            HostAudioPorts::outputsFromPreferences(*list, *prefs);
        std::array<const char*, HostAudioPorts::kOutputCount> texts =
            HostAudioPorts::identifierTexts(outputs);
        MAPI_setAudioPort(texts.data());
    }
    if (read != 0)
        return read;
    setVstGuard(UpdatePathState::StreamLoad, true);
    const HRESULT loaded = m_qself->DSL_loadViaStream(stream, J5VQObject::kKindEditorFile);
    setVstGuard(UpdatePathState::StreamLoad, false);
    // The restored document has no name, nothing to save and no history; a refused one leaves
    // the open document as it was.
    if (loaded == S_OK)
        m_qself->DSL_eraseCurrentDocument(J5VQObject::kKindEditorFile);
    return loaded;
}
