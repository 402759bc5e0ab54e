// The connect object's traffic: host parameters, the host's saved state, voices, notes and the
// editor side's requests to the plug-in.
#include "vst/vstserver/CVSTEditorConnect.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/midi/CMidiReceive.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "genericeditor/IPrefsQuery.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/components/HostIdentifiers.h"
#include "genericeditor/page/CompIPropertyPage_vst_rack_qx.h"
#include "genericeditor/persist/ClientIStream.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "platform/com/IStream.h"
#include "utilities/ComFunctions.h"
#include "utilities/widgets/WidgetFunctions.h"
#include "vst/vstserver/BoundedNameCopy.h"
#include "vst/vstserver/BridgeAddresses.h"
#include "vst/vstserver/CUserVoiceSendBulk.h"
#include "vst/vstserver/CVSTObserverManager.h"
#include "vst/vstserver/ModeChangeWait.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMenu>
#include <QMutexLocker>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

using namespace EditorValues;

namespace {

// The editor host's persistence; null without one.
IPersistStream* persistStream(CompIMPInitialise_vst_rack_qx* host) {
    // The reference that QueryInterface adds passes to the caller, so whoever gets a non-null
    // answer owes one Release; getSaveData and load both pay it on every path that follows.
    void* out = nullptr;
    if (!host || host->QueryInterface(HostIds::IPersistStream, &out) != S_OK || !out)
        return nullptr;
    return static_cast<IPersistStream*>(out);
}

} // namespace

// ---- Parameters.

void CVSTEditorConnect::addObserver(VstIObserver* observer) {
    // Only a CVSTObserver can be attached; an observer of another class, or null, fails the cast
    // and is ignored without a word to the caller.
    auto* own = dynamic_cast<CVSTObserver*>(observer);
    if (own && observers)
        observers->attach(own);
}

void CVSTEditorConnect::removeObserver(VstIObserver* observer) {
    auto* own = dynamic_cast<CVSTObserver*>(observer);
    if (own && observers)
        observers->detach(own);
}

void CVSTEditorConnect::connectSimpleNotifier() {
    if (observers)
        observers->connectSimpleNotifier();
}

bool CVSTEditorConnect::memoryApiBusy() const {
    // Reads memApi without a test, so each caller checks the pointer first, and in their
    // conditions that check must stay to the left of this call.
    return memApi->isBusy();
}

void CVSTEditorConnect::setVSTValue(unsigned paramId, double normalized) {
    // The host's audio thread: lock-free reads, the controller's conversion and a slot of the
    // queue, nothing that waits or allocates.
    VstIControllerInterface* controller = controllerInterface.load();
    // A value that comes while the memory API is busy or not ready for synchronisation is dropped,
    // not kept for later. The null test of memApi has to precede memoryApiBusy, which dereferences
    // it.
    if (!memApi || !controller || memoryApiBusy() || !memApi->isSyncReady())
        return;
    int plain = 0;
    // The controller both decides whether the value goes on and converts it: plain is its output,
    // and a false answer means that nothing is queued.
    if (controller->isSetVSTValue(paramId, normalized, plain) && automation)
        automation->push(paramId, plain);
}

// This is the callback the constructor gives to the automation queue. The queue is built before
// memApi and observers are set, so both may still be null here.
void CVSTEditorConnect::applyHostValue(unsigned paramId, int value) {
    // Checked again: the editor may have begun a compare or a synchronisation meanwhile.
    if (!memApi || !observers || memoryApiBusy() || !memApi->isSyncReady())
        return;
    observers->setVSTValue(paramId, value);
}

void CVSTEditorConnect::flushHostAutomation() {
    if (automation)
        automation->flush();
}

int CVSTEditorConnect::getVSTValue(unsigned paramId) {
    return observers ? observers->getVSTValue(paramId) : 0;
}

int CVSTEditorConnect::getParamMin(unsigned paramId) {
    return observers ? observers->getParamMin(paramId) : 0;
}

int CVSTEditorConnect::getParamMax(unsigned paramId) {
    return observers ? observers->getParamMax(paramId) : 0;
}

int CVSTEditorConnect::getValueStepCount(unsigned paramId) {
    // Counts steps, not values: a parameter from 0 to 127 has 127 steps between its 128 values,
    // and one whose minimum equals its maximum has 0.
    return observers ? observers->getParamMax(paramId) - observers->getParamMin(paramId) : 0;
}

void CVSTEditorConnect::getDisplayStringForValue(unsigned paramId, int value, std::string& text) {
    if (observers)
        observers->getDisplayStringForValue(paramId, value, text);
}

QWidget* CVSTEditorConnect::editorArea() const {
    // The main widget's parent is the area the host's view provides. A main widget without a
    // parent yields null, which findParameter treats as nothing found.
    QWidget* main = nullptr;
    if (!page || !page->ui() || page->ui()->CS_mainWidget(&main) != S_OK || !main)
        return nullptr;
    return main->parentWidget();
}

int CVSTEditorConnect::findParameter(int x, int y, unsigned& paramId) {
    // The point is taken in the coordinates of the editor area, not of the screen or of the main
    // widget.
    QWidget* area = editorArea();
    QWidget* child = area ? area->childAt(x, y) : nullptr;
    // The look-up goes by interface name, so any kind of control that answers to it can be found.
    // A widget that does not gives null, and the search ends in E_FAIL with paramId untouched.
    auto* proxy =
        child ? static_cast<TMemProxy_vst_rack_qx*>(child->qt_metacast("TMemProxy")) : nullptr;
    CVSTObserver* observer =
        proxy && observers
            ? observers->searchObserver(proxy->element(), proxy->param(), proxy->channel())
            : nullptr;
    if (!observer)
        return E_FAIL;
    paramId = observer->getParamID();
    return S_OK;
}

// ---- State.

const std::vector<char>* CVSTEditorConnect::getSaveData() {
    // dataBuffer is shared with getVoiceData: the pointer returned stays good, but the next call
    // of either method replaces the bytes behind it. While disconnected, or without a persistence,
    // the caller gets an empty buffer, never null.
    dataBuffer.clear();
    if (!connected)
        return &dataBuffer;
    // The edit flag is cleared before Save runs, so the saved state is taken from a memory API
    // that already counts as unedited.
    if (memApi)
        writeEditorValue(kEditFlag, kEditFlagVst, 0);
    VstIControllerInterface* controller = controllerInterface.load();
    // The controller knows parameters by id, so the flag's address is turned into one through its
    // observer; if none watches that address, the controller is not told.
    if (observers && controller)
        if (CVSTObserver* flag = observers->searchObserver(kEditFlag, kEditFlagVst, 0))
            controller->setVSTManageParameter(flag->getParamID(), 0);
    IPersistStream* persist = persistStream(host);
    if (!persist)
        return &dataBuffer;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    auto* stream = new ClientIStream(nullptr, kIUnknownGuid, false);
    stream->setIODevice(buffer);
    persist->Save(stream, true);
    buffer.close();
    stream->Release();
    persist->Release();
    // A QBuffer keeps its bytes after close. They belong to this local buffer, so they are copied
    // into the member before the function returns.
    const QByteArray& bytes = buffer.data();
    dataBuffer.assign(bytes.cbegin(), bytes.cend());
    return &dataBuffer;
}

void CVSTEditorConnect::setLoadData(const char* data, unsigned length) {
    // The controller hears of the load even when the checks below then turn it away.
    VstIControllerInterface* controller = controllerInterface.load();
    if (controller)
        controller->setInitialStartFileLoad(true);
    if (!host || !memApi || memoryApiBusy())
        return;
    // Decides who synchronises after the load. If the host is ready for its port, resynchronise
    // can do it at the end of load, and autoSync goes false so that startAutoSync does not repeat
    // it. If it is not ready, resynchronise gives E_FAIL and autoSync stays true for startAutoSync
    // to do it later.
    autoSync = controller ? !controller->isHostReadyForSetPort() : true;
    load(data, length);
}

void CVSTEditorConnect::load(const char* data, unsigned length) {
    if (!connected)
        return;
    IPersistStream* persist = persistStream(host);
    if (!persist)
        return;
    // memApi is tested again under the lock because release() sets it to null while holding the
    // same mutex.
    QMutexLocker lock(&mutex);
    if (!memApi) {
        persist->Release();
        return;
    }
    // Whatever is still running on the current data, be it a synchronisation, a compare or a
    // library, is ended before that data is replaced.
    memApi->MAPI_syncForcedEnd();
    memApi->MAPI_cancelCompare();
    memApi->MAPI_cancelLibrary();
    // The persistence holds the editor host: it goes back whatever became of this object.
    if (!waitForModeChange(lock)) {
        // The object may be gone by now, so this path touches only locals. In that case the lock
        // is already open, and its destructor leaves the destroyed mutex alone.
        persist->Release();
        return;
    }
    auto* stream = new ClientIStream(nullptr, kIUnknownGuid, false);
    // The mark is remembered before it is cleared, for the refused case below: with 1 read here
    // and a failed Load, 1 is written back.
    const int edited = memApi->MAPI_getIndParam(kEditFlag, kEditFlagVst, 0, false, nullptr);
    writeEditorValue(kEditFlag, kEditFlagVst, 0);
    // Null data becomes an empty array whatever length says, so Load sees an empty stream.
    QByteArray bytes(data, data ? static_cast<qsizetype>(length) : 0);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    stream->setIODevice(buffer);
    // Sending is stopped just for the time Load writes, and must be on again whether it succeeds
    // or not; hence no return between the two calls.
    memApi->MAPI_setStopSendMidi(true);
    // Failure means a negative HRESULT; any code from 0 up counts as loaded. A failure that
    // aborted() recognises is not reported to the user, but the edit mark is still put back.
    const HRESULT loaded = persist->Load(stream);
    memApi->MAPI_setStopSendMidi(false);
    // A refused state changed nothing; the musician hears of it in the editor's window, now or
    // once a view shows it.
    if (loaded < 0 && !NS_Utilities_vst_rack_qx::aborted(loaded))
        refusedState.refused(mainEditorShown() ? mainWindow() : nullptr, messageTitle());
    buffer.close();
    // The stream refers to the local buffer, which in turn refers to bytes, so it is released
    // before either goes out of scope.
    stream->Release();
    persist->Release();
    // Lifted before resynchronise, which may be about to ask for that very dialog.
    memApi->MAPI_preventOpenSyncDialog(false);
    // A state that did not load changed nothing: the open document keeps its edit mark.
    if (loaded < 0)
        writeEditorValue(kEditFlag, kEditFlagVst, edited);
    resynchronise();
}

bool CVSTEditorConnect::waitForModeChange(QMutexLocker<QRecursiveMutex>& lock) {
    // A QPointer, since the event loop below may destroy the receiver; it then reads null instead
    // of dangling.
    const QPointer<CMidiReceive> receiver = memApi->midiReceiver();
    if (!receiver || receiver->getModeChangeCount() == 0)
        return true;
    // A wait in a local event loop runs the musician's input and, in a DAW, the host's own
    // events: no other thread waits on the mutex that long, and a release within the loop ends
    // this object. A blocking wait elsewhere keeps the mutex; its time-out bounds it.
    const bool local = ModeChangeWait::runsLocalLoop();
    // Copied to the stack because no member may be read after the loop until this has shown that
    // the object still exists.
    const std::weak_ptr<void> alive = lifetime;
    if (local)
        lock.unlock();
    ModeChangeWait::untilAnswered(*receiver, kModeChangeWaitMs, memApi->MAPI_qself());
    // Must come before relock: an expired lifetime means that the mutex was destroyed with the
    // object.
    if (alive.expired())
        return false;
    if (local)
        lock.relock();
    // While the lock was open the memory API may have been taken away even though the object still
    // stands.
    if (!memApi)
        return false;
    // Reached after a time-out as well as after an answer, so an instrument that stays silent
    // delays a load once and the old count does not make the next one wait again.
    if (receiver)
        receiver->clearModeChageCount();
    return true;
}

int CVSTEditorConnect::resynchronise() {
    // E_FAIL here only means that no synchronisation was started; load, changeVoice and
    // loadUserBankData ignore it.
    VstIControllerInterface* controller = controllerInterface.load();
    if (!memApi || !controller || !controller->isHostReadyForSetPort())
        return E_FAIL;
    // With the main editor on the screen the dialog is used, and the preference becomes its first
    // argument; otherwise the synchronisation runs without a window.
    if (mainEditorShown() && memApi->MAPI_prefs())
        return memApi->MAPI_openSyncDialog(
            memApi->MAPI_prefs()->getProperty(kPrefSyncWhenConnected).toInt() != 0, false, false);
    return memApi->MAPI_VSTNoScreenSync();
}

int CVSTEditorConnect::loadEditorFileFromPath(const void* utf16Path) {
    if (getVSTHostType() != VSTHostType::kHostTypeStandalone || !utf16Path ||
        NS_Utilities_vst_rack_qx::isActiveModalWidget() || !memApi)
        return E_FAIL;
    auto* qself = qobject_cast<J5VQObject_vst_rack_qx*>(memApi->MAPI_qself());
    QWidget* main = nullptr;
    if (!qself || !page || !page->ui() || page->ui()->CS_mainWidget(&main) != S_OK || !main)
        return E_FAIL;
    QMenu* file = nullptr;
    // The menu is looked up by its translated title, so the text and context must match those the
    // editor built it with. A disabled File menu or a locked menu bar refuses the host's request
    // too.
    if (page->ui()->CS_menuObject(QCoreApplication::translate("mainEditorAddOn", "&File"), &file) !=
            S_OK ||
        !file || !file->menuAction()->isEnabled() || memApi->MAPI_isLockMenuBar())
        return E_FAIL;
    // No length is passed, so the path must end in a zero code unit.
    QString path = QString::fromUtf16(static_cast<const char16_t*>(utf16Path));
    return qself->postLoadEditorFileFromPath(path);
}

// ---- Notes and voices.

int CVSTEditorConnect::sendNoteData(unsigned char* data, unsigned length) {
    if (!memApi)
        return E_FAIL;
    return memApi->MAPI_readMIDIFromPort(0, data, static_cast<int>(length), false, true);
}

const std::map<unsigned, std::map<unsigned, std::string>>* CVSTEditorConnect::getVoiceList() {
    voiceList.clear();
    QMap<unsigned, QMap<unsigned, QString>> banks;
    if (memApi && memApi->MAPI_getVoiceList(banks) == S_OK) {
        // Banks and voices numbered densely from 0, as the plug-in reads them.
        for (unsigned bank = 0; bank < static_cast<unsigned>(banks.size()); ++bank) {
            // Keys are expected to run from 0 to size minus 1: three banks are read as 0, 1 and 2.
            // A missing key gives an empty map, and a bank without voices gets no entry in
            // voiceList.
            const QMap<unsigned, QString> voices = banks.value(bank);
            for (unsigned voice = 0; voice < static_cast<unsigned>(voices.size()); ++voice)
                voiceList[bank][voice] = voices.value(voice).toLocal8Bit().toStdString();
        }
    }
    return &voiceList;
}

template <typename LookUp> int CVSTEditorConnect::lookUpName(char* text, LookUp lookUp) const {
    // The look-ups passed in use memApi unchecked and rely on this test.
    if (!memApi || !text)
        return E_FAIL;
    QString name;
    const HRESULT answer = lookUp(&name);
    // The plug-in's buffer is written only on S_OK; after any other answer it holds what it held
    // before.
    if (answer == S_OK)
        copyNameToHostBuffer(name, text);
    return answer;
}

int CVSTEditorConnect::getVoiceCategoryName(unsigned category, char* text) {
    return lookUpName(
        text, [&](QString* name) { return memApi->MAPI_getVoiceCategoryName(category, name); });
}

int CVSTEditorConnect::getVoiceSubCategoryName(unsigned category, unsigned subCategory,
                                               char* text) {
    return lookUpName(text, [&](QString* name) {
        return memApi->MAPI_getVoiceSubCategoryName(category, subCategory, name);
    });
}

int CVSTEditorConnect::getVoiceName(unsigned bank, unsigned number, char* text) {
    return lookUpName(text,
                      [&](QString* name) { return memApi->MAPI_getVoiceName(bank, number, name); });
}

int CVSTEditorConnect::voiceChange(unsigned bank, unsigned number) {
    if (!memApi || memoryApiBusy())
        return E_FAIL;
    return changeVoice(bank, number);
}

int CVSTEditorConnect::changeVoice(unsigned bank, unsigned number) {
    if (!connected || !memApi)
        return E_FAIL;
    QMutexLocker lock(&mutex);
    // A running synchronisation and library are ended first, then sending is stopped around the
    // mode and voice change. It is on again before resynchronise, which brings the instrument into
    // line.
    memApi->MAPI_syncForcedEnd();
    memApi->MAPI_cancelLibrary();
    memApi->MAPI_setStopSendMidi(true);
    memApi->MAPI_doModeChange(Mode::Voice);
    unsigned msb = 0;
    unsigned lsb = 0;
    // Stands when the bank has no MSB and LSB pair. The mode has been switched to voice by then,
    // and the steps after it run all the same.
    HRESULT result = E_FAIL;
    if (memApi->MAPI_getVoiceMSBLSBFromBank(bank, &msb, &lsb) == S_OK)
        result = memApi->MAPI_voiceChange(
            memApi->MAPI_getIndParam(kEditorState, kSelectPart, 0, false, nullptr), msb, lsb,
            number, false, false);
    memApi->MAPI_setStopSendMidi(false);
    memApi->MAPI_preventOpenSyncDialog(false);
    resynchronise();
    // Reports the voice change alone, not whether the synchronisation after it began.
    return result;
}

const std::vector<char>* CVSTEditorConnect::getVoiceData(VoiceBank::Bank bank, unsigned number) {
    dataBuffer.clear();
    QByteArray voice;
    if (memApi && memApi->MAPI_getBankVoiceParam(voice, bank, static_cast<int>(number)) == S_OK &&
        !voice.isEmpty())
        dataBuffer.assign(voice.cbegin(), voice.cend());
    return &dataBuffer;
}

void CVSTEditorConnect::loadUserBankData(VoiceBank::Bank bank, unsigned number, const void* data,
                                         unsigned length) {
    if (!memApi || memoryApiBusy() || !connected || !userVoiceSender)
        return;
    // The same sequence as in changeVoice, with the bulk sender's load in place of the voice
    // change.
    QMutexLocker lock(&mutex);
    memApi->MAPI_syncForcedEnd();
    memApi->MAPI_cancelLibrary();
    memApi->MAPI_setStopSendMidi(true);
    memApi->MAPI_doModeChange(Mode::Voice);
    userVoiceSender->loadUserVoiceData(bank, number, data, length, false);
    memApi->MAPI_setStopSendMidi(false);
    memApi->MAPI_preventOpenSyncDialog(false);
    resynchronise();
}

// ---- Ports, modes and preferences.

void CVSTEditorConnect::reflectionMidiAudioPortPreferences(bool flag) {
    if (memApi)
        memApi->MAPI_reflectionMidiAudioPortPreferences(flag);
}

void CVSTEditorConnect::startAutoSync(bool) {
    // The argument is not used: the host type, autoSync as setLoadData left it, and the stored
    // preference decide.
    if (hostType == VSTHostType::kHostTypeDAW && autoSync && memApi && memApi->MAPI_prefs() &&
        memApi->MAPI_prefs()->getProperty(kPrefSyncWhenConnected).toInt() != 0)
        memApi->MAPI_VSTNoScreenSync();
}

void CVSTEditorConnect::midiChSyncEditorPart(int channel) {
    // Channels count from 0, so 15 is the last one taken and 16 is ignored. In mode 0 there is no
    // part to follow the channel.
    if (!memApi || channel < 0 || channel > 15 ||
        memApi->MAPI_getIndParam(kEditorState, kMode, 0, false, nullptr) == 0)
        return;
    writeEditorValue(BridgeAddresses::kPartSoloParam8, BridgeAddresses::kCurrentSelectPart,
                     channel);
}

bool CVSTEditorConnect::isMyAudioPort(const char* portName) {
    return portName && memApi && memApi->MAPI_isMyAudioPort(portName);
}

bool CVSTEditorConnect::regularExpComparison(const char* pattern, const char* text) {
    if (!pattern || !text)
        return false;
    // Anchored, so the pattern has to cover the whole text: "Port" does not match "Port 1", while
    // "Port.*" does.
    const QRegularExpression expression(
        QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)));
    // A pattern that does not compile counts as no match.
    return expression.isValid() && expression.match(QString::fromLatin1(text)).hasMatch();
}

// ---- The editor side's requests.

void CVSTEditorConnect::writeMidi(const void* data, int length) {
    // Each pointer is loaded once and used from the local copy, so a setter on another thread
    // cannot turn it null between test and call.
    VstIEffectInterface* effect = effectInterface.load();
    VstIControllerInterface* controller = controllerInterface.load();
    if (!effect || !controller)
        return;
    // A host that routes the plug-in's MIDI by its audio ports gets nothing before one is set.
    if (controller->isConnectAudioPortHost() && !controller->isConnectAudioPort())
        return;
    effect->writeMidi(data, length);
}

const std::vector<VSTiAudioPort::AudioPortInfo>* CVSTEditorConnect::getAudioPortList() {
    VstIControllerInterface* controller = controllerInterface.load();
    // Null without a controller, unlike getSaveData and getVoiceList, so the caller has to test
    // it; getMidiOutPortList does the same.
    return controller ? controller->getAudioPortList() : nullptr;
}

void CVSTEditorConnect::setAudioPortList(const char** ids) {
    if (VstIControllerInterface* controller = controllerInterface.load())
        controller->setAudioPortList(ids);
}

const std::vector<VSTiMidiPort::MidiOutPortInfo>* CVSTEditorConnect::getMidiOutPortList() {
    VstIControllerInterface* controller = controllerInterface.load();
    return controller ? controller->getMidiOutPortList() : nullptr;
}

void CVSTEditorConnect::setMidiOutPort(const char* id) {
    if (VstIControllerInterface* controller = controllerInterface.load())
        controller->setMidiOutPort(id);
}

void CVSTEditorConnect::editorPartSyncMidiCh(unsigned channel) {
    if (VstIControllerInterface* controller = controllerInterface.load())
        controller->editorPartSyncMidiCh(channel);
}

void CVSTEditorConnect::storeUserBank(VoiceBank::Bank bank, int index) {
    if (VstIControllerInterface* controller = controllerInterface.load())
        controller->storeUserBank(bank, index);
}

void CVSTEditorConnect::changeLatencyTrigger() {
    if (VstIControllerInterface* controller = controllerInterface.load())
        controller->changeLatencyTrigger();
}

bool CVSTEditorConnect::isAudioPortConnectNecessaryHost() {
    VstIControllerInterface* controller = controllerInterface.load();
    // Until a controller is set, the host is taken to be one that needs an audio port connected.
    return controller ? controller->isConnectAudioPortHost() : true;
}

void CVSTEditorConnect::keyMouseEventNotification(int type, unsigned paramId) {
    // Notifications from the editor are dropped while disconnected and are not made up for on
    // reconnecting.
    if (observers && connected)
        observers->keyMouseEventFromEditor(type, paramId);
}

void CVSTEditorConnect::valueChangedNotification(unsigned paramId) {
    if (observers && connected)
        observers->valueChangedNotification(paramId);
}
