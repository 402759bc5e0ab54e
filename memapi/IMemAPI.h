#pragma once

#include "platform/com/IUnknown.h"

#include <QtContainerFwd>

#include <cstdint>

class IClientServices;
class IMPClientProgressHandler;
class IPrefsQuery;
class IStream;
class MemAPITask;
class QBuffer;
class QDataStream;
class QMdiArea;
class QObject;
class QPixmap;
class QString;
class QTimer;
class QUuid;
class QWidget;
class TMemProxyBasic_vst_rack_qx;
class TMemProxy_vst_rack_qx;
class TMIDIProxyInOut;
class TObserverProxy;
class TResponseHandler;
struct tagMPMSG;

inline constexpr CFUUIDBytes kIMemAPIInterfaceID =
    uuidFromText("276D36C7-A738-442A-A2E4-A54D6C41E304");

// The memory API: how every view, add-on, notifier and the plug-in bridge reads and writes the
// instrument's parameters, registers observers and reaches undo, libraries, the online state,
// the MIDI proxies and the preferences. The order of the virtual operations is the calling
// contract between the libraries and the add-ons: new operations go behind the last one, in a
// derived interface, never in between.
//
// A parameter is addressed by element (a memory block), param (its index in the block) and
// channel (the block's instance); operations take them in that order, the records store them
// as element, channel, param. A negative part means an address that is not bound. Operations
// answer result codes (S_OK is also yes, E_FAIL also no and a missing parameter); those that
// answer a value report their code through a trailing int*, which may always be null, and
// answer 0 on failure. initialize comes first and terminate last.
class IMemAPI : public IUnknown {
public:
    struct TSingleBaseAddress {
        short element;
        short channel;
        short param;
    };
    // One entry of a parsed named address: channel and param may hold placeholder codes;
    // offset is the first channel the entry covers and count how many.
    struct TSingleAddress {
        short element;
        short channel;
        short param;
        short offset;
        short count;
    };
    // A parsed named address; MAPI_parse allocates the entries with new[], their owner frees
    // them with delete[].
    struct TCompleteAddress {
        int count;
        TSingleAddress* entries;
    };
    enum EPostAction {
        kPostNothing = 0,
        // What every caller asks for: the model, the instrument and the views follow.
        kPostNotify = 1,
    };
    struct TLibData;
    struct TSymbolQuery;

    // The key under which observers of an address are registered. The parts are not masked:
    // keys are distinct for element below 1024, param and channel below 2048.
    static constexpr unsigned int observerKey(int element, int param, int channel) {
        return (static_cast<unsigned int>(element) << 22) |
               (static_cast<unsigned int>(param) << 11) | static_cast<unsigned int>(channel);
    }
    // Unregistering this key removes its observer object from the API without destroying it.
    static constexpr unsigned int kDetachObserverKey = 0xBEAFDEAD;

    // Information, editor associations and window control.
    virtual HRESULT MAPI_stringList(int listId, QStringList* list) const = 0;
    virtual HRESULT MAPI_translateErrorCode(int code, QString* text) = 0;
    virtual HRESULT MAPI_forceRecursiveUpdate(QWidget* root) = 0;
    virtual HRESULT MAPI_associateEditor(short element, short param, short channel, int index,
                                         const QUuid& editor, int kind) = 0;
    virtual HRESULT MAPI_getAssociatedEditor(short element, short param, short channel, int index,
                                             QUuid& editor, int& kind) = 0;
    virtual HRESULT MAPI_registerWindowControl(const char* name, const QUuid& editor, int kind) = 0;
    virtual HRESULT MAPI_sendWindowControl(const char* name, unsigned short command) = 0;

    // Undo.
    virtual HRESULT MAPI_performUndoRedo(bool undo) = 0;
    virtual HRESULT MAPI_save4undo(TMemProxy_vst_rack_qx* proxy) = 0;
    // The record passes to the memory API.
    virtual HRESULT MAPI_pushUndoObject(QBuffer* record) = 0;
    virtual HRESULT MAPI_flushUndoBuffers() = 0;

    // Total recall and state flags.
    virtual HRESULT MAPI_totalRecall(void* context, bool flag, unsigned int options,
                                     IMPClientProgressHandler* progress, int* code) = 0;
    virtual HRESULT MAPI_recallFeatureSet(unsigned int*, unsigned short**, unsigned int*, bool*,
                                          unsigned int*) = 0;
    virtual void MAPI_cancelRecall() = 0;
    virtual HRESULT MAPI_ignoreIntermediateChanges() const = 0;
    virtual HRESULT MAPI_setIgnoreIntermediateChanges(bool ignore) const = 0;
    // With true marks the API as closing down (for good); with false asks whether it is.
    virtual HRESULT MAPI_closingDown(bool set) const = 0;
    virtual QObject* MAPI_qself() const = 0;
    virtual std::uint32_t MAPI_online() const = 0;
    virtual HRESULT MAPI_setOnline(unsigned int state) = 0;

    // Elements, libraries and counts.
    virtual HRESULT MAPI_pairCopy(short element, int, int, bool) = 0;
    virtual HRESULT MAPI_pairBreak(short element, int, int) = 0;
    virtual int MAPI_getNumElements(int* code) const = 0;
    virtual int MAPI_getNumParams(short element, int* code) const = 0;
    virtual int MAPI_getNumChannels(short element, int* code) const = 0;
    virtual HRESULT MAPI_getLibData(bool, int, short, short, unsigned char* buffer, int length,
                                    int* code) const = 0;
    virtual HRESULT MAPI_setLibData(int, short, short, const unsigned char* data, int length,
                                    bool) = 0;
    virtual HRESULT MAPI_getLibInfo(int, short, QObject**, IMemAPI::TLibData*, bool,
                                    unsigned char) const = 0;

    // Observers.
    virtual HRESULT MAPI_registerObserver(TMemProxyBasic_vst_rack_qx* proxy, unsigned int key,
                                          TObserverProxy* observer) = 0;
    virtual HRESULT MAPI_unregisterObserver(TMemProxyBasic_vst_rack_qx* proxy,
                                            unsigned int key) = 0;
    virtual TObserverProxy* MAPI_findObserver(unsigned int key, int* code) const = 0;

    // Parameter values.
    virtual int MAPI_getIndParamDefault(short element, short param, short channel, bool,
                                        int* code) const = 0;
    virtual int MAPI_getIndParamMin(short element, short param, short channel, int* code) const = 0;
    virtual int MAPI_getIndParamMax(short element, short param, short channel, int* code) const = 0;
    virtual int MAPI_getIndParam(short element, short param, short channel, bool,
                                 int* code) const = 0;
    virtual HRESULT MAPI_setIndParam(short element, short param, short channel, int value,
                                     unsigned int flags, IMemAPI::EPostAction post) = 0;
    virtual std::uint32_t MAPI_dirtyAllFlags(int* code) const = 0;
    virtual std::uint32_t MAPI_lcdFlags(int* code) const = 0;
    virtual std::uint32_t MAPI_smFlags(int* code) const = 0;

    // Binding views.
    virtual HRESULT MAPI_parse(IMemAPI::TCompleteAddress& address, const QString* name) const = 0;
    virtual HRESULT MAPI_assignServerChannel(TMemProxy_vst_rack_qx* proxy, int channel) const = 0;
    virtual HRESULT MAPI_assignServer(QObject* root, int channel) const = 0;

    // Locking, suspension, task and MIDI.
    virtual HRESULT MAPI_lock(bool lock) const = 0;
    virtual HRESULT MAPI_tryLock() const = 0;
    virtual HRESULT MAPI_suspendNotifications(bool suspend) const = 0;
    virtual HRESULT MAPI_setIncomingMidiMsgParamChangeHandle(TResponseHandler* handler) const = 0;
    virtual MemAPITask* MAPI_memApiTaskObject(int* code) const = 0;
    virtual HRESULT MAPI_blocked() const = 0;
    virtual HRESULT MAPI_writeMIDI(const void* data, int length) const = 0;
    virtual HRESULT MAPI_readMIDI(const void* data, int length, bool, bool) = 0;

    // Host objects.
    virtual HRESULT MAPI_associate(TMIDIProxyInOut* proxy, IPrefsQuery* prefs, int index,
                                   IClientServices* services) = 0;
    virtual HRESULT MAPI_setWorkspace(QMdiArea* workspace) = 0;
    virtual QMdiArea* MAPI_workspace(int* code) const = 0;
    virtual TMIDIProxyInOut* MAPI_ioProxy(int index) const = 0;
    virtual int MAPI_proxiesNeeded() const = 0;
    virtual IClientServices* MAPI_cs() const = 0;
    virtual IPrefsQuery* MAPI_prefs() const = 0;

    // Dirty state, display and miscellaneous parameter services.
    virtual HRESULT MAPI_getIndParamDirectMemAPI(int& value, short element, short param,
                                                 short channel) const = 0;
    virtual HRESULT MAPI_getElementDirty(short element, unsigned int mask) = 0;
    virtual HRESULT MAPI_getIndParamDirty(short element, short param, short channel,
                                          unsigned int mask, bool) = 0;
    virtual int MAPI_getIndFloatParam(int, float, int) = 0;
    virtual HRESULT MAPI_getDisplayStringForValue(short, int, QString* text, QPixmap* picture, int,
                                                  int, short, short) const = 0;
    virtual int MAPI_frequency(int* code) const = 0;
    virtual HRESULT MAPI_faderConvertLinearToNonLinear(int& value, short, short, int) = 0;
    virtual HRESULT MAPI_faderConvertNonLinearToLinear(int& value, short, short, int) = 0;
    virtual void* MAPI_xtndInterface(int* code) = 0;
    virtual HRESULT MAPI_translateSymbolicNames(IMemAPI::TSymbolQuery* query) const = 0;
    virtual int MAPI_maxAllChannels(int* code) const = 0;
    virtual QTimer* MAPI_blinkingTimer(bool* blinkOn, int* code) const = 0;
    virtual HRESULT MAPI_postParamChangeMIDImsg(short element, short param, short channel,
                                                int value) const = 0;
    virtual int MAPI_identicalElements(short element, short param, short, int* code) const = 0;

    // Qt connections and host hooks. Signals and slots are written as SIGNAL() and SLOT()
    // write them, with their type prefix.
    virtual HRESULT MAPI_signalSlot(const char* signal, QObject* receiver, const char* slot,
                                    bool connect) const = 0;
    virtual HRESULT MAPI_slotSignal(const char* slot, QObject* sender, const char* signal,
                                    bool connect) const = 0;
    virtual HRESULT MAPI_serviceFrequentTasks() = 0;
    virtual HRESULT MAPI_MPNotify(const tagMPMSG& message) = 0;
    virtual HRESULT MAPI_saveViaStream(QDataStream& stream) = 0;
    virtual HRESULT MAPI_loadViaStream(QDataStream& stream) = 0;
    virtual HRESULT MAPI_getIndParamEditState(short element, short param, short channel,
                                              bool& visible, bool& enabled) = 0;
    virtual HRESULT MAPI_saveIStream(IStream* stream) = 0;
    virtual HRESULT MAPI_loadIStream(IStream* stream) = 0;
    virtual HRESULT MAPI_readMIDIFromPort(int port, const void* data, int length, bool, bool) = 0;
    virtual HRESULT MAPI_setPortsFromPreferences() = 0;
    virtual int MAPI_getKV731FromInpatch(short, short, short, bool*, IMemAPI::TSingleBaseAddress*,
                                         int* code) = 0;
    virtual HRESULT MAPI_setKV731FromInpatch(short, short, short, int) = 0;
    virtual HRESULT MAPI_reqMeterData(bool, TMemProxyBasic_vst_rack_qx* proxy, short, short,
                                      short) const = 0;
    virtual void* MAPI_meterTable(int, int&, int* code) const = 0;
    virtual HRESULT MAPI_reqTimeCodeCounter(bool, TMemProxyBasic_vst_rack_qx* proxy) const = 0;
    virtual void* MAPI_fsNotifier(int* code) const = 0;
    virtual HRESULT MAPI_showInformation(TMemProxy_vst_rack_qx* proxy) = 0;
    virtual HRESULT MAPI_hideInformation(TMemProxy_vst_rack_qx* proxy) = 0;
    virtual bool MAPI_guideMode() const = 0;
    virtual int MAPI_knobMode() const = 0;
    virtual int MAPI_sliderMode() const = 0;
    virtual int MAPI_incDecMode() const = 0;

    // Lifecycle; the destructor's two entries stand here in the table of operations.
    virtual ~IMemAPI() = default;
    virtual HRESULT MAPI_suspended() const = 0;
    virtual HRESULT initialize() = 0;
    virtual HRESULT terminate() = 0;
};
