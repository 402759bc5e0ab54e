#pragma once

#include "console/compare/ImageSets.h"
#include "console/midi/J5VEditorMidiAddress.h"
#include "console/sync/SyncConsent.h"
#include "console/sync/SyncWindowWait.h"
#include "console/types/Bulk.h"
#include "console/types/J5VFile.h"
#include "console/types/Mode.h"
#include "console/types/VSTHostType.h"
#include "console/types/VoiceBank.h"
#include "console/types/VstIVstConnect.h"
#include "console/undo/UndoState.h"
#include "console/vocabulary/DeviceAddressMaps.h"
#include "console/vocabulary/UpdatePathState.h"
#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QReadWriteLock>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QWaitCondition>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SharedModelImages;

class ActiveSenseRequest;
namespace J5VEditorMidi_vst_rack_qx {
class MessageSuperClass;
}
class CAsyncManager;
class CAutoSyncManager;
class CDataSyncManager;
class CIdentityRequest;
class CMidiPortNameManager;
class CMidiReceive;
class CMidiReceiveThread;
class CPreMidiReceiveThread;
class CSyncManager;
class CSynchronousBulkSender;
class CTotalRecall;
class J5VAssistant_vst_rack_qx;
class J5VQObject;
class QObject;
class QTranslator;
class VstIVstConnect;
namespace VSTiAudioPort {
struct AudioPortInfo;
}

// The editor's complete memory API: one object per editor instance, through which every view,
// add-on, synchronisation class and the plug-in bridge reaches the instrument's parameters, its
// contents and its MIDI. It is the model service's memory API with the instrument's vocabulary,
// the instance's files in the content service's in-memory store (under its base path,
// "/KORAL-RACK QX VST" and the instance number), the device assistant that runs the service
// libraries, a Qt side for its signals, timers and documents, and the objects of device
// communication.
//
// It is made complete: the constructor runs initialize. It lives until its last Release, which
// tears everything down in a fixed order and deletes it. The operations are kept in files by
// concern (identity, start-up, accessors, modes, synchronisation state, MIDI, bulk, ports, host,
// images, editor data).
class J5VIMemAPI_vst_rack_qx : public ModelServiceIMemAPI_vst_rack_qx {
public:
    // The base path of every instance, followed directly by its number.
    static constexpr const char* kBasePathPrefix = "/KORAL-RACK QX VST";

    // Builds the object and initialises it. outer is the aggregating object, or null; with one,
    // the IUnknown operations go to it.
    explicit J5VIMemAPI_vst_rack_qx(IUnknown* outer = nullptr);

    // ---- COM identity.
    // IUnknown and IMemAPI: this object, one reference more; any other id E_NOINTERFACE and null.
    HRESULT QueryInterface(CFUUIDBytes iid, void** object) override;
    std::uint32_t AddRef() override;
    // The last release tears the object down (Destroy_J5VIMemAPI) and deletes it.
    std::uint32_t Release() override;
    // The identity of the object itself, whatever outer object there is.
    HRESULT NonDelegatingQueryInterface(IUnknown* unused, CFUUIDBytes iid, void** object);
    // What an aggregating outer object calls to release this object when it goes.
    std::uint32_t NonDelegatingRelease();

    // ---- Start-up.
    // Numbers the instance, fills the store with the embedded contents, makes the managers,
    // the device assistant, the Qt side (the translation and synchronisation objects on the Qt
    // thread, posted there from another thread) and the reception objects. Answers what the
    // model service's initialize answered.
    HRESULT initialize() override;
    // Loads the translation for the current locale from the installation folder and makes the
    // identity request and the synchronisation objects. Qt thread.
    void installTranslator();
    static void installTranslator_bridge(QObject* object);
    // Brings the user template back to its factory state: every file under the user template
    // folder goes, the embedded ones come back, and the station server reads the tables again.
    // False without the device assistant.
    bool initUserDataDir();
    // "/KORAL-RACK QX VST" and the instance number.
    const QString& basePath() const { return m_basePath; }
    QString presetFolder() const;
    QString userTemplateFolder() const;
    // The number the last initialize gave (0 before the first).
    static int lastInstanceNumber();

    // Holds MIDI back while a large initialisation or a command changes the model; when it ends
    // online and was not aborted, the solo and mute settings and the current mode's data go to
    // the instrument in one bulk transfer. The transfer holds the synchronisation token until its
    // end, so that nothing changes the model under it (File > New and Open wait for it). The main
    // editor's commands end theirs through this one too.
    class LateSynchronizer {
    public:
        explicit LateSynchronizer(J5VIMemAPI_vst_rack_qx* api);
        ~LateSynchronizer() { end(); }
        LateSynchronizer(const LateSynchronizer&) = delete;
        LateSynchronizer& operator=(const LateSynchronizer&) = delete;
        // The initialisation failed: nothing is to be sent.
        void abort() { pending = false; }
        // In multi mode, only these pieces of the current multi changed: the transfer carries
        // them alone (the multi's run when common, the voices of these parts; no other voice,
        // no mixing voice).
        void onlyMultiPieces(bool common, SyncConsent::Parts parts) {
            pieces = {true, common, parts};
        }
        // In multi mode, the transfer carries the pieces of the current multi whose data the
        // changes from now on leave different (no mixing voice; nothing when none changed), and
        // the settings and voice of the part named (0 to 15; -1: none) in any case.
        void onlyWhatChanges(int part = -1);
        // Lets MIDI go and sends, once; true when a transfer went out (its end gives the token
        // back and takes the please-wait state away).
        bool end();

    private:
        struct Pieces {
            bool chosen = false;
            bool common = false;
            SyncConsent::Parts parts;
        };
        J5VIMemAPI_vst_rack_qx* memApi;
        bool pending = true;
        bool ended = false;
        Pieces pieces;
        // The multi's pieces as they were when onlyWhatChanges was called, and its part.
        std::optional<SyncConsent::MultiImages> before;
        int target = -1;
    };

    // A parameter written as the model service does; the musician's write of a part's voice
    // select also gives the part the origin of the slot it then plays.
    HRESULT MAPI_setIndParam(short element, short param, short channel, int value,
                             unsigned int flags, IMemAPI::EPostAction post) override;

    // ---- View preferences (preferences 520, 517, 518, 540; false or 0 without preferences).
    bool MAPI_guideMode() const override;
    int MAPI_knobMode() const override;
    int MAPI_sliderMode() const override;
    int MAPI_incDecMode() const override;

    // ---- Accessors; null before the objects are made.
    virtual J5VAssistant_vst_rack_qx* MAPI_getJ5VAssistant();
    virtual CMidiPortNameManager* MAPI_getMidiPortNameManager();
    virtual CAutoSyncManager* MAPI_getAutoSyncManager();
    virtual CDataSyncManager* MAPI_getDataSyncManager();
    virtual CIdentityRequest* MAPI_getIdentityRequest();
    // The plug-in side; null detaches it.
    virtual void MAPI_setVSTConnectInterface(VstIVstConnect* connect);
    J5VQObject* qself() const { return m_qself; }
    CAsyncManager* asyncManager() const { return m_asyncManager; }
    CSynchronousBulkSender* synchronousBulkSender() const { return m_bulkSender; }
    QTranslator* translator() const { return m_translator; }

    // ---- Instances waiting for an editor port (guarded by the process's port mutex).
    void addToGlMemAPIList();
    void removeFromGlMemAPIList();
    // Leaves the list with an editor port connection, joins it without one.
    void updateGlMemAPIList();
    // The waiting instances, in order.
    static QList<J5VIMemAPI_vst_rack_qx*> waitingMemAPIs();

    // ---- Modes.
    // The host kind: the plug-in's answer, VSTHostType::kHostTypeNone without a plug-in.
    virtual VSTHostType::HostType MAPI_getVSTHostType() const;
    // The mode preference 567 (multi when not 0) as the editor's mode: S_OK when it is already
    // or the change succeeds; E_FAIL without preferences or when the change fails (the mode
    // written stays).
    virtual HRESULT MAPI_setModeFromPreferences();
    // Switches the whole editor between voice and multi mode under the API mutex, sending
    // nothing meanwhile: the data of the mode that is left are kept, those kept for the mode
    // that is entered come back (or its defaults and compare base are taken), the document's
    // edit flags stay and the undo steps go. False without the device assistant or when the
    // model assistant refuses the mode (the data are switched all the same).
    bool changeMode(Mode::Mode mode);
    // The defaults of the current mode entered without kept data; false when the assistant
    // refuses or (multi mode) without preferences.
    bool initializeModeParam();
    // Drops the data kept for the inactive mode.
    void clearAllModeParamBuffer();
    // Whether a part plays the voice voice mode starts on (the first preset voice).
    bool playsVoiceModesStartVoice(int part) const;
    bool isModeChanging() const { return m_modeChanging; }

    // ---- Synchronisation token, dialog and online state.
    // Takes the token that one bulk transfer or synchronisation holds at a time.
    virtual bool MAPI_trySetSyncReadyFlag();
    // Gives it back; a dialog request that waited for it runs now.
    virtual void MAPI_resetSyncReadyFlag();
    // The token comes back when the running bulk transfer ends.
    virtual void MAPI_resetSyncReadyFlagByBulkEnd();
    // Asks for the synchronisation dialog (editor 7 of the synchronisation add-on) or, with
    // every group off, starts the automatic synchronisation without it. S_FALSE while opening
    // is prevented or the dialog is open during a transfer; S_OK when the request waits for the
    // token (it runs when the token comes back) or was carried out; E_FAIL without preferences.
    virtual HRESULT MAPI_openSyncDialog(bool automatic, bool evenIfNotEdited, bool ignorePrevent);
    // Ends a running synchronisation by the user's wish; false when none runs.
    virtual bool MAPI_syncForcedEnd() const;

    void emitSelfCompare(bool on);
    void emitSelfAudition(bool on);
    void emitSelfJob(bool on);
    virtual void MAPI_preventOpenSyncDialog(bool prevent);
    bool isPreventOpenSyncDialog() const { return m_preventOpenSyncDialog; }
    bool isSyncDialogPending() const { return m_syncDialogPending; }
    // The first argument of the request that waits.
    bool pendingSyncDialogArgument() const { return m_pendingDialogArgument; }
    // What the editor holds of the musician's (Qt thread).
    SyncConsent& syncConsent() { return m_consent; }
    // One part of the multi as the editor holds it, and the same put back into the model with
    // nothing sent to the instrument (a receive that failed leaves the part as it was). Any
    // thread; under the API mutex.
    HRESULT readPartSet(int part, ImageSets::PartSet& set) const;
    HRESULT writePartSet(int part, const ImageSets::PartSet& set);
    // What the manager's switches would send to the instrument and where the editor's data of
    // it came from, in the editor's mode (see SyncConsent), with the names of the musician's
    // edits; and of it, the groups the musician must allow first.
    SyncConsent::Report consentReport(const CSyncManager& manager) const;
    SyncConsent::Groups groupsToConfirm(const CSyncManager& manager) const {
        return consentReport(manager).toConfirm;
    }
    // The consent's fingerprints of what the editor holds now, in its mode (or the mode given,
    // with or without the bank slots').
    SyncConsent::Images consentImages() { return consentImages(m_voiceMode, true); }
    SyncConsent::Images consentImages(bool voiceMode, bool withSlots);
    // Whether an automatic synchronisation waits for the editor's window, to ask there.
    bool isSyncWaitingForWindow() const;
    // Whether the editor's main window is shown now (Qt thread).
    bool mainWindowShown();
    // From online (2) to "instrument answers" (1), with selfCompare(false) and
    // selfAudition(false). S_OK.
    virtual HRESULT MAPI_changeOffline();
    virtual void MAPI_stopRecieveNoteOn(bool stop);
    virtual void MAPI_emitWaitBulk(bool on) const;
    // Any thread, without waiting on the API mutex (the plug-in bridge asks on the host's
    // audio thread).
    bool isSyncReady() const { return m_syncReady.load(); }
    // While the editor compares (multi or voice), or runs a self compare, self audition or self
    // job: host automation, state loads and voice changes wait for the end. Any thread, without
    // waiting.
    bool isBusy() const { return m_busyFlags.load() != 0; }
    // A note for the installed callback, unless note reception is stopped.
    void receiveNoteOn(int channel, int key, int velocity);
    void receiveNoteOff(int channel, int key, int velocity);
    // The online state in kEditorState/kOnline: 0 no instrument, 1 one answers, 2 in step.
    int onlineState() const;

    // ---- MIDI.
    // The one way out to the instrument. While closing down only a store-to-flash bulk dump
    // passes. Channel messages go to the plug-in's MIDI output in a DAW host, else to the MIDI
    // port pair; system-exclusive messages to the asynchronous port when the port type is 2,
    // else to the editor port pair. S_OK when written, S_FALSE when sending is stopped, E_FAIL
    // when refused or the destination is missing or failed.
    HRESULT MAPI_writeMIDI(const void* data, int length) const override;
    // The one way in: notes of port 0 go to the receive queue; system-exclusive messages of
    // port 1 to the pre-receive queue, then the receive queue (with F0 put in front when the
    // transport delivered them without). E_FAIL for anything else, while closing down and once
    // the teardown has begun.
    HRESULT MAPI_readMIDIFromPort(int port, const void* data, int length, bool withoutStatus,
                                  bool channelMessage) override;
    // Index 0 the MIDI port pair (channel messages), 1 the editor port pair (the traffic with
    // the instrument); both set the preferences. Other indexes E_INVALIDARG, only the services
    // are kept.
    HRESULT MAPI_associate(TMIDIProxyInOut* proxy, IPrefsQuery* prefs, int index,
                           IClientServices* services) override;
    TMIDIProxyInOut* MAPI_ioProxy(int index) const override;
    int MAPI_proxiesNeeded() const override { return 2; }
    // A bulk dump for the model, through the bulk assistant; E_FAIL without it or when refused.
    virtual HRESULT MAPI_receiveBulk(int length, const void* data);
    // Preference 573 in the standalone host, 521 in the others; 2 is the asynchronous port.
    int portType() const;
    CMidiReceive* midiReceiver() const { return m_midiReceive; }
    CMidiReceiveThread* receiveThread() const { return m_receiveThread; }
    CPreMidiReceiveThread* preReceiveThread() const { return m_preReceiveThread; }
    // While set, nothing is written to the instrument.
    virtual void MAPI_setStopSendMidi(bool stop);
    bool isStopSendMidi() const { return m_stopSendMidi; }
    // Makes the model send its current value at the address, by handing the model a parameter
    // request as if the instrument asked. E_FAIL unless online and with preferences.
    virtual HRESULT MAPI_parameterChangeSend(const J5VEditorMidi_vst_rack_qx::Address& address);
    // A system-exclusive message for the model; E_FAIL without the assistant or when refused.
    virtual HRESULT MAPI_receiveMIDI(int length, const void* data);
    // ---- Program and mode messages. Online, selections go to the instrument; offline into
    // the model. E_FAIL without preferences where a message is built.
    // Selects the part's voice; with wait, waits up to 5000 ms for the instrument's answer (on
    // the Qt thread with its events running, other than user input).
    virtual HRESULT MAPI_voiceChange(int part, unsigned msb, unsigned lsb, unsigned number,
                                     bool wait, bool force);
    // A preset (type 0), user (1) or initial (2) multi into the model.
    virtual HRESULT MAPI_multiChange(unsigned type, unsigned number);
    virtual HRESULT MAPI_arpeggioChange(int part, int slot, unsigned value);
    virtual HRESULT MAPI_getArpeggioAssignTypeParam(unsigned slot, short* element, short* param);
    // The mode of kEditorState/kMode, whatever the online state.
    virtual HRESULT MAPI_sendModeChange();
    virtual HRESULT MAPI_sendCompareAuditionRequest();
    // S_FALSE when not online.
    virtual HRESULT MAPI_sendQuickSetup(int value);
    virtual HRESULT MAPI_sendAudioSetup(int value);
    // All sound off and reset all controllers on the channel; standalone host only.
    virtual HRESULT MAPI_sendMIDIReset(int channel);
    // False for the first echo, within 5000 ms, of the editor's own voice change of the part.
    bool isExecuteVoiceChange(int part);
    // The instrument's program number of a multi part's voice select (a parameter change of
    // the part's voice block) for the model. When it makes the editor's part play a voice of its
    // library while no transfer runs, the part's voice holds that slot's origin, as the
    // musician's own choice does: a placeholder the instrument chose is the editor's initial
    // data. S_OK when the model took it.
    HRESULT receivePartVoiceSelect(int part, int length, const unsigned char* bytes);
    // The same for voice mode's voice select (its program number): the current voice holds the
    // origin of the slot it then plays.
    HRESULT receiveVoiceModeVoiceSelect(int length, const unsigned char* bytes);
    // The update path: the part's automatic voice change starts now; the part's voice arrived.
    void restartVoiceChangeTimer(int part);
    void voiceChangeArrived(int part);

    // ---- Bulk transmission through the device assistant's bulk assistant (E_FAIL without
    // it). A caller prepares one or more lists and makes the first step; the receiver makes the
    // next each time the instrument answered; the Qt side's bulk timer reports a silence.
    // Appends the kind's list (the current mode's edit buffer resolved); E_FAIL without
    // preferences or for a kind outside 0 to 10.
    virtual HRESULT MAPI_prepareBulk(Bulk::BulkType type);
    virtual HRESULT MAPI_prepareBulk(VoiceBank::Bank bank, int number);
    // One step: S_OK when a block went out (or was asked for), S_FALSE when nothing is left.
    virtual HRESULT MAPI_sendNextBulk();
    virtual HRESULT MAPI_requestNextBulk();
    // Stops the transfer; after sending, the instrument is still told to store what it got.
    virtual HRESULT MAPI_abortBulk();
    // Waits on the Qt thread, events running, until the token is free, for as long as the
    // transfer that holds it moves (a block goes out, an answer comes): S_OK once it is free,
    // E_FAIL when nothing moved for kWaitBulkStallMs (the token still held), E_ABORT when the
    // editor ended meanwhile.
    virtual HRESULT MAPI_waitBulk();
    // MAPI_waitBulk before a document or host state replaces the editor's data: its failure, or
    // E_ABORT when the editor is ending once the transfer is over.
    HRESULT waitBulkBeforeReplacing();
    static constexpr int kWaitBulkStallMs = 30000;
    // The clock a stall is measured on, in milliseconds (null: a monotonic clock); a test steps
    // one of its own.
    using WaitClock = qint64 (*)();
    void setWaitBulkClock(WaitClock clock) { m_waitBulkClock = clock; }
    // Returns once the receive thread has processed everything it queued.
    virtual void MAPI_allReceivedBulkProcess();
    virtual void MAPI_synchronousBulkSendStart();
    Bulk::BulkType bulkTypeChecker(Bulk::BulkType type) const;

    // ---- Ports and the host.
    // Gives this instance's registry entries back (the ports stay open), stops it waiting for
    // a port and asks the first waiting instance to rescan.
    virtual void MAPI_releaseMidiPort();
    // Whether the instrument's editor port is open: with port type 2 the asynchronous device
    // port, otherwise both ports of the editor port pair have an identity. False without
    // preferences.
    virtual bool MAPI_isEditorPortConnection();
    // Reads the port lists and the preferences again and applies them (Qt thread); when that
    // connects the editor ports, tells the views and asks for the synchronisation. S_OK, or
    // E_FAIL while closing down or without preferences.
    virtual HRESULT MAPI_doPortRescan();
    // Asks the host to follow the part's channel; nothing without the plug-in side.
    virtual void MAPI_editorPartSyncMidiCh(unsigned int channel);

    // ---- Port preferences and the process's port registry (console/ports/PortRegistry.h).
    // Standalone host: the MIDI port pair by identity; other hosts: the host's MIDI output by
    // identifier. The editor port pair, or with port type 2 the network's asynchronous port.
    // A stored port is found again by identity or by its stored name; with check, a port that
    // another instance uses or has reserved is not taken, and its preference is cleared.
    // Applies every port preference and the device number; E_FAIL without preferences.
    virtual HRESULT MAPI_setPortsFromPreferences(bool check);
    HRESULT MAPI_setPortsFromPreferences() override { return MAPI_setPortsFromPreferences(false); }
    // E_FAIL without preferences or (standalone) without the MIDI port pair.
    HRESULT setMIDIPortsFromPref(bool check);
    // E_FAIL without preferences or the editor pair, or when the stored asynchronous port
    // opens neither by its numbers nor by its name.
    HRESULT setEditorPortsFromPref(bool check);
    // The registry follows what this instance hands to its pairs (index 0 or 1), to the host
    // and to the asynchronous port; what is taken into use stops being reserved.
    void portChange(const QUuid pair[2], int index);
    void vstPortChange(const QString& identifier);
    void asyncChange(std::uint64_t deviceGuid, std::uint32_t portId);
    // The asynchronous port this instance has taken, as asyncChange recorded it (device GUID 0
    // when it holds none).
    void currentAsyncPort(std::uint64_t& deviceGuid, std::uint32_t& portId) const;
    virtual void MAPI_releaseAsync();
    // Asks for MAPI_doPortRescan on the Qt thread, kPortRescanDelayMs from now (from another
    // thread, from when the posted call arrives there).
    virtual void MAPI_portRescan();
    static void portRescan_bridge(QObject* object);
    // The host's notices. That the system's ports changed (after the port objects selected
    // their ports again): when the editor's ports of the settings were not open and now are,
    // the instrument came back, and its ports are set up again as the setup does, followed by
    // the automatic synchronisation (MAPI_doPortRescan). Other notices as the base answers them.
    HRESULT MAPI_MPNotify(const tagMPMSG& message) override;
    static constexpr int kPortRescanDelayMs = 5000;
    // With autoSet, the automatic port setting first; then every port preference is applied
    // (taken ports skipped only when an automatic setting chose nothing) and the host's audio
    // outputs follow the preferences.
    virtual void MAPI_reflectionMidiAudioPortPreferences(bool autoSet);
    // The position of the host audio port the identifier names (exactly, or once both sides
    // are normalised: the part after the last '|', " - N" at the end read as " N"); -1.
    int getAudioInputPortFromIdentifier(const std::vector<VSTiAudioPort::AudioPortInfo>* list,
                                        const QString& identifier) const;
    // The asynchronous port manager's list ("Not Assigned" first) and lookups. S_OK; the last
    // E_FAIL for an index that names no port.
    virtual HRESULT MAPI_getAsyncPortNameList(QStringList& list);
    virtual HRESULT MAPI_getAsyncPortIndex(int& index, std::uint64_t& deviceGuid,
                                           std::uint32_t portId);
    virtual HRESULT MAPI_getAsyncDevGuidPortIdFromIndex(int index, std::uint64_t& deviceGuid,
                                                        std::uint32_t& portId);
    // The identities last handed to pair index (0 or 1), direction 0 input or 1 output.
    QUuid currentPort(int index, int direction) const { return m_currentPorts[index][direction]; }

    // ---- Automatic port setting: an instrument on the network (its asynchronous port and
    // first MIDI output) before one on USB, one no other instance of the process uses or has
    // reserved. The choice is written into the port preferences and reserved.
    // True when ports were chosen; only when some instance holds or reserved a port, when no
    // ports are set, or for a fresh unedited document whose stored ports are missing.
    virtual bool MAPI_portPrefsAutoSettting();
    // The preferences name ports of the current port type.
    bool portPrefsAlreadySet();
    // The ports the preferences name are present now.
    bool isUserPrefsPort();
    bool portPrefsAutoSettting_HBUS();
    bool portPrefsAutoSettting_USB();
    // True when none of the candidate's ports is in use or reserved.
    bool isUsingReservedPort(const QUuid& editorInput, const QUuid& midiOutput,
                             const QUuid& editorOutput, const QString& hostOutput);
    // The first port of that name in the manager's list, or host MIDI output; null or empty.
    QUuid findPortGUID(const QString& name, bool output) const;
    QString findVSTOutPortIdentifier(const QString& name) const;

    // ---- Audio ports and the host. The plug-in side's lists and settings pass through; without
    // a connect interface the lists are null and the rest does nothing.
    virtual void MAPI_changeLatencyTrigger();
    // Writes the mode to kEditorState/kMode and changes to it, unless it is the current one.
    virtual void MAPI_doModeChange(Mode::Mode mode);
    // The host's list; the plug-in side keeps it, valid until the next call.
    virtual const std::vector<VSTiAudioPort::AudioPortInfo>* MAPI_getAudioPortList() const;
    // "Not Assigned" first, then the own ports by instance and output, then the host's.
    virtual QList<VSTiAudioPort::AudioPortInfo>
    MAPI_getSortedAudioPortList(const std::vector<VSTiAudioPort::AudioPortInfo>* list) const;
    // Fills the sixteen outputs from a sorted list with the ports of one instance (the first own
    // port's, or in FireWire mode the asynchronous port's): 0 when one was assigned, 1 when none
    // was (every output "Not Assigned"); E_FAIL for fewer than two records or without
    // preferences, the table untouched.
    virtual int MAPI_getAudioPortAutoSetList(QList<VSTiAudioPort::AudioPortInfo> list,
                                             VSTiAudioPort::AudioPortInfo (*table)[16]) const;
    // Sixteen identifiers, one per output.
    virtual void MAPI_setAudioPort(const char** identifiers);
    virtual const std::vector<VSTiMidiPort::MidiOutPortInfo>* MAPI_getMidiOutPortList();
    virtual void MAPI_setMidiOutPort(const char* identifier);
    // The synchronisation that runs without an editor window, when the audio outputs are
    // connected and preference 566 asks for it; posted to the Qt thread from others. E_FAIL
    // without preferences.
    virtual HRESULT MAPI_VSTNoScreenSync();
    static void MAPI_VSTNoScreenSync_bridge(QObject* object);
    virtual void MAPI_writeUserBankToVST(VoiceBank::Bank bank, int number);
    // A user-bank voice that the plug-in side read from a host preset into the selected part;
    // with wait, blocks at most 5000 ms for the part's voice change. E_FAIL for a bank without
    // bank selects, without the device assistant, or when the voice cannot be written or taken.
    virtual HRESULT MAPI_loadUserBankData(VoiceBank::Bank bank, unsigned int number,
                                          const void* data, unsigned int length, bool wait);
    // True in a host that needs no port connection, else whether one output preference names
    // a port the host offers.
    virtual bool MAPI_isAudioPortConnection();
    virtual bool MAPI_isMyAudioPort(const char* name);

    // ---- Recall, stream and note callbacks.
    // Total recall: an automatic synchronisation for an outside caller, reported to its
    // progress handler; returns when it ended (S_OK), E_FAIL before start-up made the
    // controller. Cancel ends a running one.
    HRESULT MAPI_totalRecall(void* context, bool flag, unsigned int options,
                             IMPClientProgressHandler* progress, int* code) override;
    // One feature, "According to Editor Setting"; each output written only where given.
    HRESULT MAPI_recallFeatureSet(unsigned int* first, unsigned short** names, unsigned int* third,
                                  bool* fourth, unsigned int* fifth) override;
    void MAPI_cancelRecall() override;
    // The preferences, then the editor file data to the end of the stream's device. E_FAIL
    // without preferences; otherwise the failing step's code.
    HRESULT MAPI_saveViaStream(QDataStream& stream) override;
    // Reads what MAPI_saveViaStream wrote: the preferences (their ports and audio outputs take
    // effect even when the rest fails), then the document, which becomes untitled and clean.
    HRESULT MAPI_loadViaStream(QDataStream& stream) override;
    using NoteCallback = void (*)(QObject* receiver, int channel, int key, int velocity);
    // One registration each, replaced by the next; E_FAIL for a null callback or receiver, the
    // registration kept. A receiver that is destroyed is no longer called; once a clear has
    // returned, the callback is not running and is not called again.
    virtual HRESULT MAPI_setNoteOnCallback(NoteCallback callback, QObject* receiver);
    virtual HRESULT MAPI_setNoteOffCallback(NoteCallback callback, QObject* receiver);
    virtual HRESULT MAPI_clearNoteOnCallback();
    virtual HRESULT MAPI_clearNoteOffCallback();

    // ---- Images of model parts: the byte images the parameter model serialises, of the sizes
    // the device assistant reports. E_FAIL without the assistant, for a part outside 0-15, for
    // an image of another size (nothing is written) or when the assistant refuses.
    virtual HRESULT MAPI_getMultiParam(QByteArray& image) const;
    virtual HRESULT MAPI_setMultiParam(const QByteArray& image);
    virtual HRESULT MAPI_getMultiPartParam(QByteArray& image, int part) const;
    virtual HRESULT MAPI_setMultiPartParam(const QByteArray& image, int part);
    virtual HRESULT MAPI_getArpeggioParam(QByteArray& image) const;
    // Arpeggio images select no voice of their own.
    virtual HRESULT MAPI_setArpeggioParam(const QByteArray& image);
    virtual HRESULT MAPI_getArpeggioPartParam(QByteArray& image, int part) const;
    virtual HRESULT MAPI_setArpeggioPartParam(const QByteArray& image, int part);
    virtual HRESULT MAPI_getArpeggioPartFlag(QByteArray& image, int part) const;
    virtual HRESULT MAPI_setArpeggioPartFlag(const QByteArray& image, int part);
    virtual HRESULT MAPI_getVoiceParam(QByteArray& image, int part) const;
    // Under the API mutex, with no warning before an effect type changes.
    virtual HRESULT MAPI_setVoiceParam(const QByteArray& image, int part);
    // The part settings that go with a part's voice: eighteen values of kMultiPartParam8 as
    // 32-bit integers in the machine's order (72 bytes). E_FAIL for another size or part.
    virtual HRESULT MAPI_getMultiWithVoiceParam(QByteArray& record, int part) const;
    virtual HRESULT MAPI_setMultiWithVoiceParam(const QByteArray& record, int part);
    virtual bool MAPI_isVoiceMode() const;
    // The raw voice data of a bank slot as the contents hold it; E_FAIL without the device
    // assistant or when it cannot read the slot.
    virtual HRESULT MAPI_getBankVoiceParam(QByteArray& voice, VoiceBank::Bank bank, int number);
    // Writes raw voice data with its name into a bank slot; in step with the instrument the slot
    // is queued for the synchronous bulk sender. E_FAIL without a name, without the device
    // assistant or when it refuses (nothing is queued then).
    virtual HRESULT MAPI_setBankVoiceParam(const char* name, QByteArray& voice,
                                           VoiceBank::Bank bank, int number);
    // As MAPI_setBankVoiceParam, for a voice copied from a slot of this editor's user banks: the
    // slot holds what the source held (origin), and a copy of the editor's initial data is not
    // queued for the instrument, whose own voice in the slot it would replace.
    HRESULT copyBankVoice(const char* name, QByteArray& voice, VoiceBank::Bank bank, int number,
                          SyncConsent::Holding origin);
    // Asks the library views to end their audition; E_FAIL without the Qt side.
    virtual HRESULT MAPI_cancelLibrary();

    // ---- Compare: the current state becomes the unedited base (the initial images); compare
    // on puts the base in place and the edited state aside, compare off brings the edited
    // state back unless the editor's mode changed meanwhile. Multi and voice compare exclude
    // each other (E_FAIL); switching to the current state is S_OK and changes nothing.
    virtual HRESULT MAPI_initialMultiParam();
    virtual HRESULT MAPI_initialVoiceParam(int part);
    virtual HRESULT MAPI_compareMultiParam(bool on);
    virtual HRESULT MAPI_compareVoiceParam(int part, bool on);
    // Ends a voice compare keeping the base in place; S_FALSE when none runs.
    virtual HRESULT MAPI_compareVoiceAbort(int part);
    virtual HRESULT MAPI_getInitialVoiceParam(int part, QByteArray& image) const;
    virtual HRESULT MAPI_setInitialVoiceParam(int part, const QByteArray& image);
    // The compare base of voice mode's multi and arpeggio; E_FAIL in multi mode.
    virtual HRESULT MAPI_getInitialMultiParam(QByteArray& image) const;
    virtual HRESULT MAPI_setInitialMultiParam(const QByteArray& image);
    virtual HRESULT MAPI_getInitialArpeggioParam(QByteArray& image) const;
    virtual HRESULT MAPI_setInitialArpeggioParam(const QByteArray& image);
    // Asks the compare views to end compare; E_FAIL without the Qt side.
    virtual HRESULT MAPI_cancelCompare();
    // A count of locks: the first disables the menu bar, the last unlock enables it.
    virtual void MAPI_lockMenuBar(bool lock);
    virtual void MAPI_lockMenuBarReset();
    virtual bool MAPI_isLockMenuBar() const;
    // The part's voice element's corrections of exceptional values on or off; E_FAIL without
    // the device assistant or for a part or element that does not exist.
    virtual HRESULT MAPI_changeCorrectType(int part, int element, bool on);

    // ---- Images kept for the inactive mode (voice mode keeps multi mode's and the reverse),
    // as the mode change leaves them and the project file stores them. The set counts as kept
    // when each of its images has its kind's size.
    virtual bool MAPI_isSavedParam() const;
    // E_FAIL when no set is kept.
    virtual HRESULT MAPI_getSavedMultiParam(QByteArray& image) const;
    virtual HRESULT MAPI_getSavedArpeggioParam(QByteArray& image) const;
    // Voice mode: the multi mode's voice of part 0-15 (E_FAIL for another part); multi mode:
    // voice mode's voice for part 0 and no bytes for other parts.
    virtual HRESULT MAPI_getSavedVoiceParam(QByteArray& image, int part) const;
    // Stores into the inactive mode's set (voices of other parts are ignored) and decides
    // anew whether the set is kept; S_OK.
    virtual HRESULT MAPI_setSavedMultiParam(const QByteArray& image);
    virtual HRESULT MAPI_setSavedArpeggioParam(const QByteArray& image);
    virtual HRESULT MAPI_setSavedVoiceParam(const QByteArray& image, int part);
    void checkParamSaved();
    // The inactive mode keeps no images: returning to it starts it from the initial data.
    void dropInactiveModeImages();

    // ---- Libraries: constant bank, category and phrase names, and the names and favourite
    // flags of the contents the device assistant reads. Names out of range or a null text:
    // E_FAIL, nothing written (voice category and sub-category names write "No Assign").
    // Without the device assistant, single content names fail and lists are empty.
    virtual int MAPI_getCategoryFromType(short element, short param, short channel,
                                         short type) const;
    virtual HRESULT MAPI_getVoiceBankFromMSBLSB(unsigned int msb, unsigned int lsb,
                                                unsigned int* bank) const;
    virtual HRESULT MAPI_getVoiceMSBLSBFromBank(unsigned int bank, unsigned int* msb,
                                                unsigned int* lsb) const;
    virtual HRESULT MAPI_getVoiceBankName(unsigned int bank, QString* text) const;
    virtual HRESULT MAPI_getVoiceBankShortName(unsigned int bank, QString* text) const;
    virtual HRESULT MAPI_getVoiceName(unsigned int bank, unsigned int number, QString* text) const;
    // The current voice of a part 0 to 15, as its name parameter shows it.
    virtual HRESULT MAPI_getVoiceName(unsigned int part, QString* text) const;
    // bank -> (number -> name); in voice mode without the mixing voices.
    virtual HRESULT MAPI_getVoiceList(QMap<unsigned int, QMap<unsigned int, QString>>& list) const;
    virtual HRESULT MAPI_getVoiceFavoritesFlag(unsigned int bank, unsigned int number, bool* first,
                                               bool* second) const;
    // Setting or clearing favourites marks the document edited.
    virtual HRESULT MAPI_setVoiceFavoritesFlag(unsigned int bank, unsigned int number, bool first,
                                               bool second);
    virtual HRESULT MAPI_clearAllVoiceFavoritesFlag();
    virtual HRESULT MAPI_getVoiceCategoryName(unsigned int index, QString* text) const;
    virtual HRESULT MAPI_getVoiceSubCategoryName(unsigned int main, unsigned int index,
                                                 QString* text) const;
    virtual HRESULT MAPI_getVoiceCategoryMediumName(unsigned int index, QString* text) const;
    virtual HRESULT MAPI_getVoiceCategoryShortName(unsigned int index, QString* text) const;
    virtual HRESULT MAPI_getArpeggioBankName(unsigned int index, QString* text) const;
    virtual HRESULT MAPI_getArpeggioName(unsigned int number, QString* text) const;
    virtual HRESULT MAPI_getArpeggioList(QMap<unsigned int, QString>& list) const;
    virtual HRESULT MAPI_getArpeggioCategoryName(unsigned int index, QString* text) const;
    virtual HRESULT MAPI_getArpeggioSubCategoryName(unsigned int index, QString* text) const;
    virtual HRESULT MAPI_getWaveBankName(unsigned int index, QString* text) const;
    virtual HRESULT MAPI_getWaveName(unsigned int bank, unsigned int number, QString* text) const;
    // bank (0 preset, 1 user) -> (number -> name).
    virtual HRESULT MAPI_getWaveList(QMap<unsigned int, QMap<unsigned int, QString>>& list) const;
    virtual HRESULT MAPI_getWaveCategoryName(unsigned int index, QString* text) const;
    virtual HRESULT MAPI_getMultiBankName(unsigned int index, QString* text) const;
    // bank 0 to 2 -> (number 0 to 127 -> name).
    virtual HRESULT MAPI_getMultiList(QMap<unsigned int, QMap<unsigned int, QString>>& list) const;
    // Phrase 1 to 285, exactly as stored.
    virtual HRESULT MAPI_getPhraseName(unsigned int number, QString* text) const;
    virtual HRESULT MAPI_getPhraseList(QMap<unsigned int, QString>& list) const;
    virtual HRESULT MAPI_getPhraseCategoryName(unsigned int index, QString* text) const;
    virtual HRESULT MAPI_getInitializeList(QMap<unsigned int, QString>& list) const;
    // 1 for the drum banks, 0 otherwise.
    virtual int MAPI_getVoiceBankType(VoiceBank::Bank bank);
    virtual bool MAPI_canStoreVoiceBank(VoiceBank::Bank bank);

    // ---- Parameter groups to their fixed values, each written as the editor writes (so the
    // update path and the instrument follow).
    // The parameter's default; the write's result.
    virtual HRESULT MAPI_initializeIndParam(short element, short param, short channel);
    virtual HRESULT MAPI_initializeMicroTuning();
    virtual HRESULT MAPI_initializeMicroTuning(int table);
    // The thirteen controller assignments of the system.
    virtual HRESULT MAPI_initializeControllerAssign();
    // Reverb, chorus and insertion bypass off.
    virtual HRESULT MAPI_initializeEffectBypass();
    // With the instrument on the network interface (port type 2), parts 2 to 8 to their own
    // output pairs, the others to the main outputs, the audio inputs to "asL&R"; the compare
    // data are taken anew in any case but without preferences.
    virtual HRESULT MAPI_initializeOutputSelect();
    void setOutputSelectHBUSAll();
    // One output select to its preset: part 0 to 15, or audio input 0 to 1.
    void setOutputSelectHBUS(int index, bool part);

    // ---- Store and initialise.
    // Commands to the instrument while online (S_OK and nothing sent offline); the edit flag
    // of what was stored is cleared.
    virtual HRESULT MAPI_storeSystem();
    virtual HRESULT MAPI_storeCurrentMulti();
    // Stores the part's voice (the edited voice) into a user bank slot and selects the slot.
    virtual HRESULT MAPI_storeMixVoice(int part, VoiceBank::Bank bank, int number);
    virtual HRESULT MAPI_storeVoice(VoiceBank::Bank bank, int number);
    // Gives the voice of a user bank slot another name, as the library's name editor does: the
    // part (in voice mode the voice) plays the slot, takes the name and is stored back into it.
    // A rename is an edit of the slot's voice: the slot keeps where its data came from.
    virtual HRESULT MAPI_renameUserVoice(int part, VoiceBank::Bank bank, int number,
                                         const QString& name);
    // Initialises the mixing (from a template, or the selected parts and audio inputs; parts
    // holds 16 flags, audioInputs 2).
    virtual HRESULT MAPI_mixInit(bool all, bool gm, bool common, bool* parts, bool* audioInputs,
                                 bool setOutputSelect, bool fromTemplate, int templateNumber);
    // elements holds 8 flags; keys 73.
    virtual HRESULT MAPI_voiceInitNormal(int part, bool all, bool withWave, bool common,
                                         bool* elements);
    virtual HRESULT MAPI_voiceInitDrum(int part, bool all, bool withWave, bool common, bool* keys);
    virtual HRESULT MAPI_editorDataInit();
    // The favourites file of the user template as it stands; no bytes when there is none.
    // Always true.
    bool getFavoriteData(std::vector<char>& out) const;
    // Replaces the favourites file (no bytes remove it) and has the content service read it
    // again. Always true.
    bool setFavoriteData(const std::vector<char>& data);
    bool getJ5VEditorFileData(QByteArray& data);
    bool setJ5VEditorFileData(QByteArray& data);
    bool setOtherJ5VEditorFileData(QByteArray& data, J5VFile::Type type);
    // Whether a document of that kind (this editor's or the instrument editor's) would load as
    // far as its bytes decide it; the loads above check so before they change anything.
    bool checkJ5VEditorFileData(const QByteArray& data, J5VFile::Type type);

    // ---- Editor files, voice import and song files (console/storage/).
    // Every part whose bank-select pair names no voice bank (part 0 alone in voice mode) gets
    // the first preset voice.
    void checkSelectedBank();
    // The kind of a file by its name's extension, all upper or all lower case.
    static J5VFile::Type getFileType(const QString& path);
    // The voices of a file (voice number -> name); S_OK with none without the device assistant.
    virtual HRESULT MAPI_getVoiceListFromFile(QString path,
                                              std::map<unsigned int, std::string>& out);
    // One voice of a file in the current voice format.
    virtual HRESULT MAPI_getVoiceDataFromFile(QString path, unsigned int number, QByteArray& out);
    // Loads an all-song file and makes its song current (song 0 without a copy).
    virtual HRESULT MAPI_loadAllSongFile(QByteArray& data, int song);
    // The multis of an all-song file as "number : name", numbered from 1.
    virtual HRESULT MAPI_getSongListFromFile(QByteArray& data, QStringList& out);

    // ---- Undo and redo of parameter values. A step holds the values a set of parameters had
    // before an edit; each stack keeps the newest UndoState::kMaxRecords steps.
    // One step back (true) or forward; E_FAIL when there is none. The inverse step goes on the
    // other stack; performedUndoRedo tells the named parameters that changed.
    HRESULT MAPI_performUndoRedo(bool undo) override;
    // Records the proxy's current values as a step; E_FAIL for a null proxy.
    HRESULT MAPI_save4undo(TMemProxy_vst_rack_qx* proxy) override;
    // Takes the closed record over as a step (an empty one is dropped); always S_OK.
    HRESULT MAPI_pushUndoObject(QBuffer* record) override;
    HRESULT MAPI_flushUndoBuffers() override;
    // S_OK when the undo (true) or redo stack holds a step.
    virtual HRESULT MAPI_canUndoRedo(bool undo) const;
    // Connect the Qt side's signals; E_FAIL without it or when Qt refuses.
    virtual HRESULT MAPI_connectPerformedUndoRedo(const QObject* receiver, const char* slot);
    virtual HRESULT MAPI_connectUpdateUndoRedoStatus(const QObject* receiver, const char* slot);
    // Stores the record (owned from now on) on the undo or redo stack; a record equal to the
    // undo stack's top replaces it and answers false, as does an empty record (dropped).
    virtual bool pushUndoObject(QBuffer* record, bool toUndo, bool clearRedo, bool unused);
    // Refreshes the availability flags; true when either changed. No signal.
    virtual bool updateUndoRedoStatus();
    // The next key press or wheel turn starts a new step (the Qt side's undo timer).
    virtual void newUndoAction();
    // The events of bound views: one undo step per edit gesture, control-click resets and the
    // host's touch notifications. True when the event is consumed.
    bool eventFilter(QObject* watched, QEvent* event);

    // The edit flags kept for the modes (16 multi-mode voice flags, one voice-mode flag).
    void clearSavedEditFlags();
    // Whether the model update path does its extra handling while an arpeggio image is written
    // or a document is loaded (off meanwhile); answers the previous setting.
    bool setDocumentUpdateHandling(bool on);
    // A loaded document's shared images, written back over the reset of the next mode change
    // when it changes to the document's mode (the change its load set off); any mode change
    // drops them.
    void keepThroughModeChange(std::shared_ptr<const SharedModelImages> images, Mode::Mode mode);

    // ---- The instrument's vocabulary (console/vocabulary/).
    // Registration, on the starting thread before views bind. A leaf that holds an effect
    // block's type, registered as addAssistantMap does and remembered as the block's type leaf.
    void addAssistantTypeMap(const QString& blockName, const QString& paramName, short element,
                             short param, short channel, void* part, int index);
    // In voice mode the leaf (part, index) stands for (voicePart, voiceIndex), whose changes
    // show on it; a type leaf's counterpart becomes a type leaf too.
    void addVoiceModeParamMap(void* part, int index, void* voicePart, int voiceIndex);
    // The parameters exposed to the plug-in host, by address.
    void addVSTAssistantMap(short element, short param, short channel, void* part, int index);
    void addVSTIndexUsedMap(short element, short param, short channel);
    void addVSTForceUpdateMap(short element, short param, short channel);
    void addVSTInsideValMap(short element, short param, short channel);
    const DeviceAddressMaps& deviceMaps() const { return m_maps; }
    // The model service's leaf, or in voice mode its counterpart where it has one.
    TMemLeaf leafFromAddress(short element, short param, short channel) const override;
    // The leaf of a host parameter id (null part and index -1 for none), in the current mode.
    virtual TMemLeaf leafFromParamID(unsigned int id) const;
    // Switches the voice-mode redirection (what a mode change does to the maps); the cached
    // host parameter is resolved again afterwards.
    void setVoiceModeMaps(bool voiceMode);
    bool isVoiceMode() const { return m_voiceMode; }

    // The model service's parse, which also reads a sub-index after "FE" ("FE03kVoiceElement
    // Param8/kElementAssign": element 3 of the current part; 00 to 07): the sub-index is added
    // to the entry's element, the channel stays the current part. A sub-index above 07 refuses
    // the address with E_FAIL and no entries.
    HRESULT MAPI_parse(IMemAPI::TCompleteAddress& address, const QString* name) const override;

    // ---- Binding views to part, block or element and parameter offset; -1 keeps what a view
    // had. Placeholders: FE the part, FD the block, FC the part's element, FB element and
    // parameter offset. Always S_OK, except for one proxy: E_FAIL for a part below -1 (the
    // proxy is untouched) or one still negative after -1 was replaced.
    using ModelServiceIMemAPI_vst_rack_qx::MAPI_assignServer;
    virtual HRESULT MAPI_assignServerAddress(TMemProxy_vst_rack_qx* proxy, short index,
                                             short paramIndex, short part) const;
    virtual HRESULT MAPI_assignServer(QObject* root, int part, int index, int paramIndex) const;
    virtual HRESULT MAPI_assignServerBlock(QObject* root, int block) const;
    virtual HRESULT MAPI_assignServerPart(QObject* root, int part) const;
    virtual HRESULT MAPI_assignServerPartBlock(QObject* root, int part, int block) const;
    virtual HRESULT MAPI_assignServerPartElement(QObject* root, int part, int element) const;
    // Binds every proxy under object, children before their parent.
    void assignServerAddress(QObject* object, int index, int paramIndex, int part) const;

    // ---- The model update path: voice-mode redirection, type-change warnings, observers, the
    // instrument's follow-up rules, edit flags and the host's value-change notification.
    void updateLeaf(void* part, int index) override;
    void updateInside(short element, short param, short channel) override;
    void initializeLeaves(void* part) override;
    // The host's value-change notification alone.
    void vstParameterValueChange(short element, short param, short channel);
    // Slots called before the effect type a connected proxy shows changes. E_FAIL without the
    // Qt side (connect) or without registrations (disconnect).
    HRESULT MAPI_connectBeforeTypeChange(TMemProxy_vst_rack_qx* proxy, const QObject* receiver,
                                         const char* slot);
    HRESULT MAPI_disconnectBeforeTypeChange(TMemProxy_vst_rack_qx* proxy);
    // Answers the previous setting.
    bool setTypeChangeWarning(bool on);
    void setVstGuard(UpdatePathState::VstGuard guard, bool on);
    void setCompareRunning(bool multi, bool voice);
    bool isVoiceChangePending(int part) const;
    // Waits at most timeoutMs for the part's pending voice change; true when none is pending.
    // The Qt thread waits in a local event loop (user input held back), so windows keep painting
    // and what is reported through events arrives; other threads block.
    bool waitVoiceChange(int part, int timeoutMs);

    // ---- Host parameters by id (element * 1000000 + param % 1000 * 1000 + channel % 1000).
    // Code S_OK for a registered id; values are list positions for index-used ids.
    virtual unsigned int MAPI_getVSTParamID(short element, short param, short channel,
                                            int* code) const;
    virtual IMemAPI::TSingleBaseAddress MAPI_getVSTAddress(unsigned int id, int* code) const;
    virtual int MAPI_getVSTParamDefault(unsigned int id, int* code) const;
    virtual int MAPI_getVSTParamMin(unsigned int id, int* code) const;
    virtual int MAPI_getVSTParamMax(unsigned int id, int* code) const;
    virtual int MAPI_getVSTParam(unsigned int id, int* code) const;
    // The host's value; not reported back to the host. E_FAIL for an unknown id.
    virtual HRESULT MAPI_setVSTParam(unsigned int id, int value);
    virtual HRESULT MAPI_getVSTDisplayStringForValue(unsigned int id, QString* text,
                                                     int value) const;

    // ---- Display strings: the model service's, with what only the instrument knows (voice
    // categories, controller sources and destinations, master tune in cents, effect types,
    // the drum output select, the symbol font's marks).
    HRESULT MAPI_getDisplayStringForValue(short channel, int, QString* text, QPixmap* picture,
                                          int value, int, short element,
                                          short param) const override;

    // The preference as an integer; fallback without preferences. Read under the API mutex,
    // so that the editor host cannot take the preferences away meanwhile (any thread).
    int preference(int id, int fallback) const;

protected:
    // Only Release deletes the object.
    ~J5VIMemAPI_vst_rack_qx() override;

private:
    // One bit of the busy state: 1 multi compare, 2 voice compare, 4 self compare, 8 self
    // audition, 16 self job.
    void setBusyFlag(unsigned flag, bool on);
    HRESULT Init_J5VIMemAPI();
    void Destroy_J5VIMemAPI();
    // The start-up steps, in order.
    void registerEmbeddedContents(bool presets);
    void makeDeviceAssistant();
    void makeQtSide();
    void makeReception();
    void resetState();
    // The model update path's steps.
    void warnBeforeTypeChange(const IMemAPI::TSingleBaseAddress& address);
    void applyFollowUpRules(const IMemAPI::TSingleBaseAddress& address);
    bool arpeggioToVoiceApplies() const;
    // The suggested voice of each part's selected arpeggio type (one part, or -1 for all).
    void selectArpeggioVoices(int onlyPart);
    void raiseEditFlags(const IMemAPI::TSingleBaseAddress& address, const TMemLeaf& incoming,
                        bool redirected);
    // Whether a change now is the musician's: no transfer holds the token and none of the memory
    // API's own operations writes.
    bool isMusiciansEdit() const;
    // Writes 1 to one edit flag (a part's voice flag, or a document-wide one with part 0)
    // unless it was found raised with no inside value changed since.
    void raiseEditFlag(short flag, short part);
    void notifyHost(short element, short param, short channel);
    void writeEditorValue(short element, short param, short channel, int value);
    int readValue(short element, short param, short channel) const;
    // Mode change helpers.
    bool switchMode(Mode::Mode mode, J5VAssistant_vst_rack_qx& assistant);
    void refreshVoiceModeLeaves();
    // Image and compare helpers.
    enum ImageKind {
        ImageMulti,
        ImageMultiPart,
        ImageArpeggio,
        ImageArpeggioPart,
        ImageArpeggioPartFlag,
        ImageVoice
    };
    int imageSize(ImageKind kind) const;
    HRESULT readImage(ImageKind kind, QByteArray& image, int part) const;
    HRESULT writeImage(ImageKind kind, const QByteArray& image, int part);
    HRESULT readMultiSet(ImageSets::MultiSet& set) const;
    // consume empties the set once written.
    HRESULT writeMultiSet(ImageSets::MultiSet& set, bool consume);
    HRESULT readVoiceModeSet(ImageSets::VoiceModeSet& set) const;
    HRESULT writeVoiceModeSet(ImageSets::VoiceModeSet& set, bool consume);
    // Runs swap(current mode) with the views' updates held back.
    template <typename Swap> HRESULT swapCompare(Swap swap);
    void markCompare(bool multi, bool voice);
    // Undo helpers.
    QBuffer* takeUndoRecord(bool undo);
    void reportUndoStatus();
    void beginUndoGesture(TMemProxy_vst_rack_qx* proxy);
    void recordUndoGesture(TMemProxy_vst_rack_qx* proxy);
    void tellHostGesture(TMemProxy_vst_rack_qx& proxy, int gesture);
    bool deliverGestureEnd(QObject* watched, QEvent* event, TMemProxy_vst_rack_qx& proxy,
                           int gesture);

    int m_references = 1;
    IUnknown* m_outer = nullptr;
    J5VQObject* m_qself = nullptr;
    QTranslator* m_translator = nullptr;
    CAsyncManager* m_asyncManager = nullptr;
    VstIVstConnect* m_vstConnect = nullptr;
    bool m_voiceMode = false;
    bool m_modeChanging = false;
    std::shared_ptr<const SharedModelImages> m_keptThroughModeChange;
    Mode::Mode m_keptForMode = Mode::Multi;
    // The update path's extra handling, off while an arpeggio image is written or a document is
    // loaded.
    bool m_documentUpdateHandling = true;
    bool m_busyEffectBypass = false;
    CMidiReceive* m_midiReceive = nullptr;
    CAutoSyncManager* m_autoSyncManager = nullptr;
    CDataSyncManager* m_dataSyncManager = nullptr;
    CTotalRecall* m_totalRecall = nullptr;
    CMidiReceiveThread* m_receiveThread = nullptr;
    CPreMidiReceiveThread* m_preReceiveThread = nullptr;
    // The transports' threads hand messages to the receive threads through this gate. Teardown
    // closes it, waiting for a message still being queued, before the threads go; the API mutex
    // is not taken, so a delivery thread never waits for a long operation of the Qt thread.
    QReadWriteLock m_inputGate;
    bool m_inputClosed = false;
    CSynchronousBulkSender* m_bulkSender = nullptr;
    WaitClock m_waitBulkClock = nullptr;
    CMidiPortNameManager* m_portNameManager = nullptr;
    CIdentityRequest* m_identityRequest = nullptr;
    // Read without the API mutex by the plug-in bridge on the host's audio thread.
    std::atomic<bool> m_syncReady{true};
    std::atomic<unsigned> m_busyFlags{0};
    std::atomic<bool> m_stopSendMidi{false};
    // The synchronisation dialog's request: asked for on the receive thread, opened on the Qt
    // thread.
    std::atomic<bool> m_preventOpenSyncDialog{true};
    std::atomic<bool> m_syncDialogPending{false};
    std::atomic<bool> m_pendingDialogArgument{false};
    QString m_basePath;
    std::atomic<bool> m_stopReceiveNoteOn{false};
    int m_menuBarLockCount = 0;
    TMIDIProxyInOut* m_editorProxy = nullptr;
    SyncConsent m_consent;
    // Made on first use, a child of the Qt side.
    QPointer<SyncWindowWait> m_syncWindowWait;
    // Whether the editor port pair has the USB ports of the settings open (those the memory API
    // handed it), and whether it had when the ports were last set or changed.
    bool editorPortsOfSettingsOpen() const;
    bool m_editorPortConnected = false;
    // A voice that a send would empty on the instrument, because the editor holds none there (a
    // mixing voice of the current multi whose content it never learnt, an empty user slot), is
    // not sent but asked for from the instrument once the rest was sent.
    void askForWhatTheEditorLacks(J5VAssistant_vst_rack_qx& assistant);
    // A send of the current multi's common settings (when common) and these parts alone.
    HRESULT prepareMultiPieces(bool common, SyncConsent::Parts parts);
    // Whether the editor holds a voice in the slot of a user bank (any other bank: true).
    bool holdsBankVoice(VoiceBank::Bank bank, int number) const;
    // What follows a voice initialisation the assistant did.
    HRESULT afterVoiceInit(int part);
    // One send or request step under the API mutex.
    HRESULT bulkStep(bool request);
    // Writes the message with the device number and the address to the instrument; the
    // write's result, E_FAIL without preferences.
    HRESULT writeToInstrument(J5VEditorMidi_vst_rack_qx::MessageSuperClass& message,
                              const J5VEditorMidi_vst_rack_qx::Address& address);
    QString favoritesPath() const;
    // An instrument's voice select of a part (0 in voice mode) for the model: once the part plays
    // the voice it names while no transfer runs, the part holds that slot's origin.
    HRESULT receiveVoiceSelect(int part, int length, const unsigned char* bytes);
    // The part (voice mode's voice: part 0) plays the slot its voice select names, as the
    // editor's library holds it: the part takes that slot's origin.
    void partPlaysItsSelectedSlot(int part);
    // A parameter change with request (4n) at address with the data bytes.
    HRESULT writeParameterChangeRequest(const J5VEditorMidi_vst_rack_qx::Address& address,
                                        std::initializer_list<unsigned char> data);
    // A store command to the instrument while online; the edit flag of what was stored is
    // cleared.
    HRESULT storeCommand(const J5VEditorMidi_vst_rack_qx::Address& address, short editFlag);
    // The musician stored a part's voice (in voice mode the current voice) into a slot of a bank.
    void userVoiceStored(int part, VoiceBank::Bank bank, int number);
    // The note callbacks: each with its receiver, guarded by noteMutex, which a call holds so
    // that a clear waits for a running callback.
    struct NoteRegistration {
        NoteCallback callback = nullptr;
        QPointer<QObject> receiver;
    };
    HRESULT setNoteCallback(NoteRegistration& registration, NoteCallback callback,
                            QObject* receiver);
    HRESULT clearNoteCallback(NoteRegistration& registration);
    void callNote(const NoteRegistration& registration, int channel, int key, int velocity);
    NoteRegistration m_noteOn;
    NoteRegistration m_noteOff;
    mutable QRecursiveMutex m_noteMutex;
    unsigned int m_savedMultiEditFlags[16] = {};
    unsigned int m_savedVoiceEditFlag = 0;
    DeviceAddressMaps m_maps;
    mutable UpdatePathState m_update;
    UndoState m_undo;
    ImageSets m_images;
    // The port registry's view of this instance: what it last handed to its pairs
    // ([pair index][0 input, 1 output]), to the asynchronous port and to the host's MIDI output.
    QUuid m_currentPorts[2][2];
    std::uint64_t m_currentAsyncGuid = 0;
    std::uint32_t m_currentAsyncPortId = 0;
    QString m_vstMidiPortName;
    bool isStandalone() const { return MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone; }
};
