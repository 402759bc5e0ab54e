#pragma once

#include "memapi/ApiMutex.h"
#include "memapi/IMemAPI.h"

#include <QHash>
#include <QMap>
#include <QMdiArea>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <atomic>

// The editor window that belongs to an address.
struct TEditorAssociation {
    QUuid editor;
    int kind = 0;
};

// What every memory API has whatever parameter model stands behind it: the API mutex, the
// observer objects by key, editor associations, the workspace, the editor host's MIDI proxy,
// preferences and client services, the blink timer, the online word, the closing-down flag and
// the notification suspension count. Operations it has no data for answer fixed results; the
// COM identity and the parameter operations are left to the derived classes.
//
// The API mutex is recursive and exists from initialize to terminate; operations that take it
// skip the locking while it does not exist. The closing mutex guards only the closing-down flag
// and is taken after the API mutex, never before it.
class StdIMemAPI : public IMemAPI {
public:
    StdIMemAPI();
    ~StdIMemAPI() override;
    StdIMemAPI(const StdIMemAPI&) = delete;
    StdIMemAPI& operator=(const StdIMemAPI&) = delete;

    HRESULT MAPI_stringList(int listId, QStringList* list) const override;
    // "error code:0x" and the code in lower-case hexadecimal.
    HRESULT MAPI_translateErrorCode(int code, QString* text) override;
    HRESULT MAPI_forceRecursiveUpdate(QWidget* root) override;
    HRESULT MAPI_associateEditor(short element, short param, short channel, int index,
                                 const QUuid& editor, int kind) override;
    // The null id and kind 0 for an address that has none.
    HRESULT MAPI_getAssociatedEditor(short element, short param, short channel, int index,
                                     QUuid& editor, int& kind) override;
    HRESULT MAPI_registerWindowControl(const char* name, const QUuid& editor, int kind) override;
    HRESULT MAPI_sendWindowControl(const char* name, unsigned short command) override;

    HRESULT MAPI_performUndoRedo(bool undo) override;
    HRESULT MAPI_save4undo(TMemProxy_vst_rack_qx* proxy) override;
    HRESULT MAPI_pushUndoObject(QBuffer* record) override;
    HRESULT MAPI_flushUndoBuffers() override;

    HRESULT MAPI_totalRecall(void* context, bool flag, unsigned int options,
                             IMPClientProgressHandler* progress, int* code) override;
    HRESULT MAPI_recallFeatureSet(unsigned int*, unsigned short**, unsigned int*, bool*,
                                  unsigned int*) override;
    void MAPI_cancelRecall() override;
    HRESULT MAPI_ignoreIntermediateChanges() const override;
    HRESULT MAPI_setIgnoreIntermediateChanges(bool ignore) const override;
    HRESULT MAPI_closingDown(bool set) const override;
    QObject* MAPI_qself() const override;
    std::uint32_t MAPI_online() const override;
    HRESULT MAPI_setOnline(unsigned int state) override;

    // Makes sure the key has an observer object (the one given, or a new one) and connects it
    // to the proxy's Qt object, directly within one thread and queued across threads. Several
    // proxies may share a key; a null proxy only makes the object. Nothing while closing down.
    HRESULT MAPI_registerObserver(TMemProxyBasic_vst_rack_qx* proxy, unsigned int key,
                                  TObserverProxy* observer) override;
    // Disconnects the proxy from the key's observer object. The object stays with the API,
    // except for kDetachObserverKey, whose object leaves the API and goes back to the caller.
    HRESULT MAPI_unregisterObserver(TMemProxyBasic_vst_rack_qx* proxy, unsigned int key) override;
    // The key's observer object or null; the code is S_OK either way.
    TObserverProxy* MAPI_findObserver(unsigned int key, int* code) const override;

    HRESULT MAPI_lock(bool lock) const override;
    HRESULT MAPI_tryLock() const override;
    HRESULT MAPI_suspendNotifications(bool suspend) const override;
    // MAPI_suspended, as the most derived class answers it.
    HRESULT MAPI_blocked() const override;

    // Port pair 0 only (E_INVALIDARG otherwise, nothing changed); keeps the low byte of
    // preference 0 when it is below 8.
    HRESULT MAPI_associate(TMIDIProxyInOut* proxy, IPrefsQuery* prefs, int index,
                           IClientServices* services) override;
    HRESULT MAPI_setWorkspace(QMdiArea* workspace) override;
    QMdiArea* MAPI_workspace(int* code) const override;
    TMIDIProxyInOut* MAPI_ioProxy(int index) const override;
    int MAPI_proxiesNeeded() const override;
    IClientServices* MAPI_cs() const override;
    IPrefsQuery* MAPI_prefs() const override;

    // The shared 512 ms blink timer, made by the first call as a child of the Qt object and
    // connected to its toggleBlinkOnOffState() slot when it has one.
    QTimer* MAPI_blinkingTimer(bool* blinkOn, int* code) const override;

    HRESULT MAPI_signalSlot(const char* signal, QObject* receiver, const char* slot,
                            bool connect) const override;
    HRESULT MAPI_slotSignal(const char* slot, QObject* sender, const char* signal,
                            bool connect) const override;
    HRESULT MAPI_serviceFrequentTasks() override;
    HRESULT MAPI_MPNotify(const tagMPMSG& message) override;
    HRESULT MAPI_saveViaStream(QDataStream& stream) override;
    HRESULT MAPI_loadViaStream(QDataStream& stream) override;
    HRESULT MAPI_getIndParamEditState(short element, short param, short channel, bool& visible,
                                      bool& enabled) override;
    HRESULT MAPI_saveIStream(IStream* stream) override;
    HRESULT MAPI_loadIStream(IStream* stream) override;
    // MAPI_readMIDI with the same bytes and flags; the port is not used.
    HRESULT MAPI_readMIDIFromPort(int port, const void* data, int length, bool, bool) override;
    HRESULT MAPI_setPortsFromPreferences() override;
    int MAPI_getKV731FromInpatch(short, short, short, bool*, IMemAPI::TSingleBaseAddress*,
                                 int* code) override;
    HRESULT MAPI_setKV731FromInpatch(short, short, short, int) override;
    HRESULT MAPI_reqMeterData(bool, TMemProxyBasic_vst_rack_qx* proxy, short, short,
                              short) const override;
    void* MAPI_meterTable(int, int&, int* code) const override;
    HRESULT MAPI_reqTimeCodeCounter(bool, TMemProxyBasic_vst_rack_qx* proxy) const override;
    void* MAPI_fsNotifier(int* code) const override;
    HRESULT MAPI_showInformation(TMemProxy_vst_rack_qx* proxy) override;
    HRESULT MAPI_hideInformation(TMemProxy_vst_rack_qx* proxy) override;
    bool MAPI_guideMode() const override;
    int MAPI_knobMode() const override;
    int MAPI_sliderMode() const override;

    // S_OK while at least one suspension is counted.
    HRESULT MAPI_suspended() const override;
    // Makes the API mutex and sets every field to its start value.
    HRESULT initialize() override;
    // Deletes the API mutex and the Qt object (with the blink timer).
    HRESULT terminate() override;

protected:
    // Locks the API mutex for a scope, when it exists.
    class ApiLocker {
    public:
        explicit ApiLocker(const StdIMemAPI& api);
        ~ApiLocker();
        ApiLocker(const ApiLocker&) = delete;
        ApiLocker& operator=(const ApiLocker&) = delete;

    private:
        ApiMutex* mutex;
    };

    // Lets go of every hold the calling thread has on the API mutex for a scope, and takes them
    // back at its end: for a wait on another thread that may need the mutex to finish.
    class ApiReleaser {
    public:
        explicit ApiReleaser(const StdIMemAPI& api);
        ~ApiReleaser();
        ApiReleaser(const ApiReleaser&) = delete;
        ApiReleaser& operator=(const ApiReleaser&) = delete;

    private:
        ApiMutex* mutex;
        int holds = 0;
    };

    ApiMutex* apiMutex = nullptr;
    QObject* qtObject = nullptr;
    mutable QPointer<QTimer> blinkTimer;
    mutable MemAPITask* task = nullptr;
    TMIDIProxyInOut* midiProxy = nullptr;
    // Read by the MIDI threads, replaced on the Qt thread.
    std::atomic<IPrefsQuery*> preferences{nullptr};
    IClientServices* clientServices = nullptr;
    QHash<unsigned int, TObserverProxy*> observers;
    bool ownsObservers = false;
    QPointer<QMdiArea> workspace;
    QMap<QString, TEditorAssociation> editorAssociations;
    unsigned char preferenceByte = 0;
    mutable bool closingDown = false;
    mutable QMutex closingMutex;
    mutable bool ignoreIntermediateChanges = false;
    std::uint32_t online = 1;
    mutable bool blinkState = false;
    mutable int suspensionCount = 0;

private:
    void clearObservers();
};
