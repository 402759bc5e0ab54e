#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "genericeditor/IPrefsQuery.h"

namespace {

using namespace EditorValues;

// The view preferences.
constexpr int kPrefKnobMode = 517;
constexpr int kPrefSliderMode = 518;
constexpr int kPrefGuideMode = 520;
constexpr int kPrefIncDecMode = 540;

} // namespace

int J5VIMemAPI_vst_rack_qx::preference(int id, int fallback) const {
    ApiLocker lock(*this);
    IPrefsQuery* prefs = MAPI_prefs();
    return prefs ? prefs->getProperty(id).toInt() : fallback;
}

bool J5VIMemAPI_vst_rack_qx::MAPI_guideMode() const {
    return preference(kPrefGuideMode, 0) != 0;
}

int J5VIMemAPI_vst_rack_qx::MAPI_knobMode() const {
    return preference(kPrefKnobMode, 0);
}

int J5VIMemAPI_vst_rack_qx::MAPI_sliderMode() const {
    return preference(kPrefSliderMode, 0);
}

int J5VIMemAPI_vst_rack_qx::MAPI_incDecMode() const {
    return preference(kPrefIncDecMode, 0);
}

J5VAssistant_vst_rack_qx* J5VIMemAPI_vst_rack_qx::MAPI_getJ5VAssistant() {
    // The only assistant this API is given is the device's own (made at start-up); every
    // received leaf asks for it, so no run-time cast.
    return static_cast<J5VAssistant_vst_rack_qx*>(assistant());
}

CMidiPortNameManager* J5VIMemAPI_vst_rack_qx::MAPI_getMidiPortNameManager() {
    return m_portNameManager;
}

CAutoSyncManager* J5VIMemAPI_vst_rack_qx::MAPI_getAutoSyncManager() {
    return m_autoSyncManager;
}

CDataSyncManager* J5VIMemAPI_vst_rack_qx::MAPI_getDataSyncManager() {
    return m_dataSyncManager;
}

CIdentityRequest* J5VIMemAPI_vst_rack_qx::MAPI_getIdentityRequest() {
    return m_identityRequest;
}

void J5VIMemAPI_vst_rack_qx::MAPI_setVSTConnectInterface(VstIVstConnect* connect) {
    // The MIDI threads ask the plug-in side under the API mutex as they write: once this returns,
    // none of them still uses the side being let go.
    ApiLocker lock(*this);
    m_vstConnect = connect;
}

int J5VIMemAPI_vst_rack_qx::onlineState() const {
    return MAPI_getIndParam(kEditorState, kOnline, 0, false, nullptr);
}

void J5VIMemAPI_vst_rack_qx::clearSavedEditFlags() {
    for (unsigned int& flag : m_savedMultiEditFlags)
        flag = 0;
    m_savedVoiceEditFlag = 0;
}

bool J5VIMemAPI_vst_rack_qx::setDocumentUpdateHandling(bool on) {
    const bool before = m_documentUpdateHandling;
    m_documentUpdateHandling = on;
    return before;
}
