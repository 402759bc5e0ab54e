#pragma once

#include "vst/plugin/VstIEditorConnect.h"
#include "vst/vstserver/HostAutomationQueue.h"
#include "vst/vstserver/RefusedHostState.h"

#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QUuid>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CompIMPInitialise_vst_rack_qx;
class CompIPropertyPage_vst_rack_qx;
class CUserVoiceSendBulk;
class CVSTObserverManager;
class J5VIMemAPI_vst_rack_qx;
class QWidget;

// The bridge's connect object: one editor (editor host, add-ons and device memory API) as a
// plug-in drives it, and the plug-in side as the memory API reaches it. Made by
// getVSTEditorConnectObject and ended by release().
//
// Threads: setVSTValue and sendNoteData come on the host's audio thread and neither wait nor
// allocate; host values go through a queue to a thread of the object's own, which writes them
// to the memory API. Window, key and state operations come on the host's user-interface thread,
// which is the editor's Qt thread; no Qt application exists until the first createEditorWindow.
class CVSTEditorConnect final : public VstIEditorConnect, public VstIVstConnect {
public:
    // The main editor window, asked for to decide whether the editor is on the screen.
    static const QUuid kMainEditorId;
    static constexpr int kMainEditorSubId = 1;
    static constexpr int kWindowWidth = 1014;
    static constexpr int kWindowHeight = 679;
    // The longest wait of a state load for the instrument's answer to a mode change.
    static constexpr int kModeChangeWaitMs = 3000;

    CVSTEditorConnect();

    // ---- Lifecycle and window.
    void release() override;
    int initialize() override;
    int connectEditor() override;
    int disconnectEditor() override;
    int readyCreateEditorWindow() override;
    int getEditorWindowRect(tagRECT* rect) override;
    int createEditorWindow(void* parent, const tagRECT& rect) override;
    int closeEditorWindow() override;
    int showEditorWindow() override;
    void setEditorPosition(int x, int y) override;
    int getConnectType() override;
    int getInstanceCount() override;
    void setStartMode(bool flag) override;
    void setActiveEditor(bool active) override;
    void setVstEffectInterface(VstIEffectInterface* effect) override { effectInterface = effect; }
    void setVstControllerInterface(VstIControllerInterface* controller) override {
        controllerInterface = controller;
    }
    void setVSTHostType(VSTHostType::HostType type) override { hostType = type; }
    VSTHostType::HostType getVSTHostType() override { return hostType; }
    bool runEditorEvents() override;

    // ---- Parameters.
    void addObserver(VstIObserver* observer) override;
    void removeObserver(VstIObserver* observer) override;
    void connectSimpleNotifier() override;
    int getValueStepCount(unsigned paramId) override;
    void setVSTValue(unsigned paramId, double normalized) override;
    int getVSTValue(unsigned paramId) override;
    int getParamMin(unsigned paramId) override;
    int getParamMax(unsigned paramId) override;
    void getDisplayStringForValue(unsigned paramId, int value, std::string& text) override;
    int findParameter(int x, int y, unsigned& paramId) override;

    // ---- State, notes and voices.
    void setLoadData(const char* data, unsigned length) override;
    const std::vector<char>* getSaveData() override;
    int sendNoteData(unsigned char* data, unsigned length) override;
    const std::map<unsigned, std::map<unsigned, std::string>>* getVoiceList() override;
    int getVoiceCategoryName(unsigned category, char* text) override;
    int getVoiceSubCategoryName(unsigned category, unsigned subCategory, char* text) override;
    int voiceChange(unsigned bank, unsigned number) override;
    int getVoiceName(unsigned bank, unsigned number, char* text) override;
    const std::vector<char>* getVoiceData(VoiceBank::Bank bank, unsigned number) override;
    void loadUserBankData(VoiceBank::Bank bank, unsigned number, const void* data,
                          unsigned length) override;
    int loadEditorFileFromPath(const void* utf16Path) override;

    // ---- Ports, modes and preferences.
    void reflectionMidiAudioPortPreferences(bool flag) override;
    void startAutoSync(bool flag) override;
    void midiChSyncEditorPart(int channel) override;
    bool isMyAudioPort(const char* portName) override;
    bool regularExpComparison(const char* pattern, const char* text) override;

    // ---- Keys and wheel from the host's view.
    bool sendKeyDownEventToEditor(char character, short virtualKey, short modifiers) override;
    bool sendKeyUpEventToEditor(char character, short virtualKey, short modifiers) override;
    bool sendWheelEventToEditor(float distance) override;

    // ---- VstIVstConnect: the editor side's requests.
    void writeMidi(const void* data, int length) override;
    const std::vector<VSTiAudioPort::AudioPortInfo>* getAudioPortList() override;
    void setAudioPortList(const char** ids) override;
    const std::vector<VSTiMidiPort::MidiOutPortInfo>* getMidiOutPortList() override;
    void setMidiOutPort(const char* id) override;
    void editorPartSyncMidiCh(unsigned channel) override;
    void storeUserBank(VoiceBank::Bank bank, int index) override;
    void keyMouseEventNotification(int type, unsigned paramId) override;
    void valueChangedNotification(unsigned paramId) override;
    void changeLatencyTrigger() override;
    bool isAudioPortConnectNecessaryHost() override;

    // What the tests and the benchmark look at.
    CompIMPInitialise_vst_rack_qx* editorHost() const { return host; }
    J5VIMemAPI_vst_rack_qx* memoryApi() const { return memApi; }
    CVSTObserverManager* observerManager() const { return observers; }
    CUserVoiceSendBulk* bulkSender() const { return userVoiceSender; }
    CompIPropertyPage_vst_rack_qx* propertyPage() const { return page; }
    bool isConnected() const { return connected; }
    bool autoSyncAllowed() const { return autoSync; }
    // Returns once the host values received so far have reached the memory API.
    void flushHostAutomation();

private:
    ~CVSTEditorConnect();

    // Host automation off the audio thread.
    void applyHostValue(unsigned paramId, int value);
    bool memoryApiBusy() const;
    void resetEditorData();
    void releaseMidiPort();
    void load(const char* data, unsigned length);
    // Waits for the instrument to answer the mode changes sent; false when the object ended,
    // or its memory API went, meanwhile (lock is held again when it answers true).
    bool waitForModeChange(QMutexLocker<QRecursiveMutex>& lock);
    int resynchronise();
    int changeVoice(unsigned bank, unsigned number);
    bool mainEditorShown() const;
    // The editor's main window where a view holds it, and the title of its messages.
    QWidget* mainWindow() const;
    QString messageTitle() const;
    // The parent of the main widget, while the editor is in a host's view.
    QWidget* editorArea() const;
    bool sendKeyEvent(int type, char character, short virtualKey, short modifiers);
    // A name look-up of the memory API into the plug-in's buffer; E_FAIL without either.
    template <typename LookUp> int lookUpName(char* text, LookUp lookUp) const;
    // Every parameter write of the bridge: all dirty flags, and the views told.
    void writeEditorValue(short element, short param, int value);

    CompIMPInitialise_vst_rack_qx* host = nullptr;
    CompIPropertyPage_vst_rack_qx* page = nullptr;
    CVSTObserverManager* observers = nullptr;
    std::map<unsigned, std::map<unsigned, std::string>> voiceList;
    J5VIMemAPI_vst_rack_qx* memApi = nullptr;
    std::atomic<VstIEffectInterface*> effectInterface{nullptr};
    std::atomic<VstIControllerInterface*> controllerInterface{nullptr};
    std::vector<char> dataBuffer;
    QRecursiveMutex mutex;
    // Expires with the object: a wait that ran the event loop finds out whether it still exists.
    const std::shared_ptr<void> lifetime = std::make_shared<int>(0);
    CUserVoiceSendBulk* userVoiceSender = nullptr;
    std::atomic<bool> connected{true};
    bool autoSync = true;
    VSTHostType::HostType hostType = VSTHostType::kHostTypeNone;
    std::unique_ptr<HostAutomationQueue> automation;
    RefusedHostState refusedState;
};
