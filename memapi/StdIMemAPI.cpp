#include "memapi/StdIMemAPI.h"

#include "genericeditor/IPrefsQuery.h"
#include "memapi/TMemProxyBasic_vst_rack_qx.h"
#include "memapi/TObserverProxy.h"

#include <QMetaMethod>

namespace {

QString associationKey(short element, short param, short channel, int index) {
    return QStringLiteral("%1;%2;%3;%4").arg(element).arg(param).arg(channel).arg(index);
}

void setCode(int* code, HRESULT value) {
    if (code)
        *code = value;
}

// Signals and slots named by their texts, as the API's callers name the ones of its Qt object.
HRESULT connectTexts(QObject* sender, const char* signal, QObject* receiver, const char* slot,
                     bool connect) {
    if (!sender || !receiver || !signal || !slot)
        return E_FAIL;
    const bool done = connect ? static_cast<bool>(QObject::connect(sender, signal, receiver, slot))
                              : QObject::disconnect(sender, signal, receiver, slot);
    return done ? S_OK : E_FAIL;
}

// Preference 0 keeps the editor's device byte; values of 8 and above are not devices.
constexpr int kPreferenceByteLimit = 8;
constexpr int kBlinkIntervalMs = 512;

} // namespace

StdIMemAPI::ApiLocker::ApiLocker(const StdIMemAPI& api) : mutex(api.apiMutex) {
    if (mutex)
        mutex->lock();
}

StdIMemAPI::ApiLocker::~ApiLocker() {
    if (mutex)
        mutex->unlock();
}

StdIMemAPI::ApiReleaser::ApiReleaser(const StdIMemAPI& api) : mutex(api.apiMutex) {
    if (mutex)
        holds = mutex->releaseAll();
}

StdIMemAPI::ApiReleaser::~ApiReleaser() {
    if (mutex)
        mutex->reacquire(holds);
}

StdIMemAPI::StdIMemAPI() {
    observers.reserve(17);
}

StdIMemAPI::~StdIMemAPI() {
    workspace.clear();
    clearObservers();
    // A blink timer made before there was a Qt object has no parent to delete it.
    if (blinkTimer && !blinkTimer->parent())
        delete blinkTimer.data();
}

void StdIMemAPI::clearObservers() {
    if (ownsObservers)
        qDeleteAll(observers);
    observers.clear();
}

HRESULT StdIMemAPI::initialize() {
    apiMutex = new ApiMutex;
    qtObject = nullptr;
    blinkTimer = nullptr;
    task = nullptr;
    midiProxy = nullptr;
    preferences = nullptr;
    clientServices = nullptr;
    ownsObservers = true;
    workspace.clear();
    preferenceByte = 0;
    closingDown = false;
    ignoreIntermediateChanges = false;
    online = 1;
    blinkState = false;
    suspensionCount = 0;
    return S_OK;
}

HRESULT StdIMemAPI::terminate() {
    delete apiMutex;
    apiMutex = nullptr;
    if (QObject* object = qtObject) {
        qtObject = nullptr;
        delete object;
    }
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_translateErrorCode(int code, QString* text) {
    if (!text)
        return E_FAIL;
    *text = QStringLiteral("error code:0x%1").arg(static_cast<std::uint32_t>(code), 0, 16);
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_associateEditor(short element, short param, short channel, int index,
                                         const QUuid& editor, int kind) {
    const QString key = associationKey(element, param, channel, index);
    MAPI_lock(true);
    editorAssociations.insert(key, TEditorAssociation{editor, kind});
    MAPI_lock(false);
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_getAssociatedEditor(short element, short param, short channel, int index,
                                             QUuid& editor, int& kind) {
    const QString key = associationKey(element, param, channel, index);
    MAPI_lock(true);
    const TEditorAssociation association = editorAssociations.value(key);
    MAPI_lock(false);
    editor = association.editor;
    kind = association.kind;
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_ignoreIntermediateChanges() const {
    return ignoreIntermediateChanges ? S_OK : E_FAIL;
}

HRESULT StdIMemAPI::MAPI_setIgnoreIntermediateChanges(bool ignore) const {
    ignoreIntermediateChanges = ignore;
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_closingDown(bool set) const {
    QMutexLocker lock(&closingMutex);
    if (set) {
        closingDown = true;
        return S_OK;
    }
    return closingDown ? S_OK : E_FAIL;
}

QObject* StdIMemAPI::MAPI_qself() const {
    return qtObject;
}

std::uint32_t StdIMemAPI::MAPI_online() const {
    return online;
}

HRESULT StdIMemAPI::MAPI_setOnline(unsigned int state) {
    online = state;
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_registerObserver(TMemProxyBasic_vst_rack_qx* proxy, unsigned int key,
                                          TObserverProxy* observer) {
    ApiLocker lock(*this);
    if (MAPI_closingDown(false) == S_OK)
        return S_OK;
    TObserverProxy* object = MAPI_findObserver(key, nullptr);
    if (!object) {
        object = observer ? observer : new TObserverProxy;
        observers.insert(key, object);
    }
    if (proxy)
        object->connectProxy(proxy);
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_unregisterObserver(TMemProxyBasic_vst_rack_qx* proxy, unsigned int key) {
    ApiLocker lock(*this);
    TObserverProxy* object = observers.value(key);
    if (!object)
        return S_OK;
    if (proxy)
        object->disconnectProxy(proxy);
    if (key == kDetachObserverKey)
        observers.remove(key); // the caller keeps the object
    return S_OK;
}

TObserverProxy* StdIMemAPI::MAPI_findObserver(unsigned int key, int* code) const {
    setCode(code, S_OK);
    MAPI_lock(true);
    TObserverProxy* object = observers.value(key);
    MAPI_lock(false);
    return object;
}

HRESULT StdIMemAPI::MAPI_lock(bool lock) const {
    if (apiMutex) {
        if (lock)
            apiMutex->lock();
        else
            apiMutex->unlock();
    }
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_tryLock() const {
    return apiMutex && apiMutex->tryLock() ? S_OK : E_FAIL;
}

HRESULT StdIMemAPI::MAPI_suspendNotifications(bool suspend) const {
    ApiLocker lock(*this);
    suspensionCount += suspend ? 1 : -1;
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_suspended() const {
    ApiLocker lock(*this);
    return suspensionCount >= 1 ? S_OK : E_FAIL;
}

HRESULT StdIMemAPI::MAPI_blocked() const {
    return MAPI_suspended();
}

HRESULT StdIMemAPI::MAPI_associate(TMIDIProxyInOut* proxy, IPrefsQuery* prefs, int index,
                                   IClientServices* services) {
    if (index != 0)
        return E_INVALIDARG;
    midiProxy = proxy;
    preferences = prefs;
    clientServices = services;
    preferenceByte = 0;
    if (prefs) {
        const auto value = static_cast<unsigned char>(prefs->getProperty(0).toInt() & 0xFF);
        if (value < kPreferenceByteLimit)
            preferenceByte = value;
    }
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_setWorkspace(QMdiArea* area) {
    if (workspace != area)
        workspace = area;
    return S_OK;
}

QMdiArea* StdIMemAPI::MAPI_workspace(int* code) const {
    setCode(code, workspace ? S_OK : E_FAIL);
    return workspace;
}

TMIDIProxyInOut* StdIMemAPI::MAPI_ioProxy(int index) const {
    return index == 0 ? midiProxy : nullptr;
}

int StdIMemAPI::MAPI_proxiesNeeded() const {
    return 1;
}

IClientServices* StdIMemAPI::MAPI_cs() const {
    return clientServices;
}

IPrefsQuery* StdIMemAPI::MAPI_prefs() const {
    return preferences;
}

QTimer* StdIMemAPI::MAPI_blinkingTimer(bool* blinkOn, int* code) const {
    setCode(code, S_OK);
    if (!blinkTimer) {
        blinkTimer = new QTimer(qtObject);
        blinkTimer->start(kBlinkIntervalMs);
        if (qtObject) {
            const QMetaObject* meta = qtObject->metaObject();
            const int slot = meta->indexOfSlot("toggleBlinkOnOffState()");
            if (slot >= 0)
                QObject::connect(blinkTimer, QMetaMethod::fromSignal(&QTimer::timeout), qtObject,
                                 meta->method(slot));
        }
    }
    if (blinkOn)
        *blinkOn = blinkState;
    return blinkTimer;
}

HRESULT StdIMemAPI::MAPI_signalSlot(const char* signal, QObject* receiver, const char* slot,
                                    bool connect) const {
    ApiLocker lock(*this);
    return connectTexts(qtObject, signal, receiver, slot, connect);
}

HRESULT StdIMemAPI::MAPI_slotSignal(const char* slot, QObject* sender, const char* signal,
                                    bool connect) const {
    ApiLocker lock(*this);
    return connectTexts(sender, signal, qtObject, slot, connect);
}

HRESULT StdIMemAPI::MAPI_readMIDIFromPort(int, const void* data, int length, bool first,
                                          bool second) {
    return MAPI_readMIDI(data, length, first, second);
}

HRESULT StdIMemAPI::MAPI_getIndParamEditState(short, short, short, bool& visible, bool& enabled) {
    visible = true;
    enabled = true;
    return E_FAIL;
}

int StdIMemAPI::MAPI_getKV731FromInpatch(short, short, short, bool*, IMemAPI::TSingleBaseAddress*,
                                         int* code) {
    setCode(code, E_NOTIMPL);
    return 0;
}

void* StdIMemAPI::MAPI_meterTable(int, int&, int* code) const {
    setCode(code, E_NOTIMPL);
    return nullptr;
}

void* StdIMemAPI::MAPI_fsNotifier(int* code) const {
    setCode(code, E_NOTIMPL);
    return nullptr;
}

// Fixed answers of operations this implementation has no data for.
HRESULT StdIMemAPI::MAPI_stringList(int, QStringList*) const {
    return E_NOTIMPL;
}
HRESULT StdIMemAPI::MAPI_forceRecursiveUpdate(QWidget*) {
    return E_NOTIMPL;
}
HRESULT StdIMemAPI::MAPI_registerWindowControl(const char*, const QUuid&, int) {
    return E_NOTIMPL;
}
HRESULT StdIMemAPI::MAPI_sendWindowControl(const char*, unsigned short) {
    return E_NOTIMPL;
}
HRESULT StdIMemAPI::MAPI_performUndoRedo(bool) {
    return E_NOTIMPL;
}
HRESULT StdIMemAPI::MAPI_save4undo(TMemProxy_vst_rack_qx*) {
    return E_NOTIMPL;
}
HRESULT StdIMemAPI::MAPI_pushUndoObject(QBuffer*) {
    return E_NOTIMPL;
}
HRESULT StdIMemAPI::MAPI_flushUndoBuffers() {
    return E_NOTIMPL;
}
HRESULT StdIMemAPI::MAPI_totalRecall(void*, bool, unsigned int, IMPClientProgressHandler*, int*) {
    return E_FAIL;
}
HRESULT StdIMemAPI::MAPI_recallFeatureSet(unsigned int*, unsigned short**, unsigned int*, bool*,
                                          unsigned int*) {
    return E_NOTIMPL;
}
void StdIMemAPI::MAPI_cancelRecall() {}
HRESULT StdIMemAPI::MAPI_serviceFrequentTasks() {
    return S_OK;
}
HRESULT StdIMemAPI::MAPI_MPNotify(const tagMPMSG&) {
    return S_FALSE;
}
HRESULT StdIMemAPI::MAPI_saveViaStream(QDataStream&) {
    return E_FAIL;
}
HRESULT StdIMemAPI::MAPI_loadViaStream(QDataStream&) {
    return E_FAIL;
}
HRESULT StdIMemAPI::MAPI_saveIStream(IStream*) {
    return E_NOTIMPL;
}
HRESULT StdIMemAPI::MAPI_loadIStream(IStream*) {
    return E_NOTIMPL;
}
HRESULT StdIMemAPI::MAPI_setPortsFromPreferences() {
    return S_OK;
}
HRESULT StdIMemAPI::MAPI_setKV731FromInpatch(short, short, short, int) {
    return E_NOTIMPL;
}
HRESULT StdIMemAPI::MAPI_reqMeterData(bool, TMemProxyBasic_vst_rack_qx*, short, short,
                                      short) const {
    return E_NOTIMPL;
}
HRESULT StdIMemAPI::MAPI_reqTimeCodeCounter(bool, TMemProxyBasic_vst_rack_qx*) const {
    return E_NOTIMPL;
}
HRESULT StdIMemAPI::MAPI_showInformation(TMemProxy_vst_rack_qx*) {
    return E_NOTIMPL;
}
HRESULT StdIMemAPI::MAPI_hideInformation(TMemProxy_vst_rack_qx*) {
    return E_NOTIMPL;
}
bool StdIMemAPI::MAPI_guideMode() const {
    return false;
}
int StdIMemAPI::MAPI_knobMode() const {
    return 0;
}
int StdIMemAPI::MAPI_sliderMode() const {
    return 1;
}
