#pragma once

// The contract between the plug-in and the bridge library, compiled by both. The plug-in compiles
// it without Qt: nothing here may include a Qt header. The interfaces are plain abstract classes
// with no reference counting and no virtual destructor; the order of the operations is the order
// of the virtual-table slots, which both sides rely on, so a new operation only ever goes at the
// end of its class.
//
// Calling order the bridge expects: getVSTEditorConnectObject, setVstControllerInterface,
// setVSTHostType, initialize; then one getVSTObserverObject and addObserver per host parameter,
// and connectSimpleNotifier once they all exist. The audio component sets itself with
// setVstEffectInterface when the controller's connection message reaches it. At the end the
// plug-in clears both interfaces, removes and releases its observers, and calls release (its own
// connect object) or disconnectEditor (one that goes on serving another instance).

#include "console/types/VSTHostType.h"
#include "console/types/VoiceBank.h"
#include "console/types/VstIVstConnect.h"
#include "platform/com/tagRECT.h"

#include <map>
#include <string>
#include <vector>

// The size of the buffer the plug-in hands to the name look-ups (category, sub-category and voice
// names). The bridge writes at most kVstNameCapacity - 1 bytes of the name and a terminating zero.
inline constexpr unsigned kVstNameCapacity = 30;

// One host parameter bound to one editor parameter. Made by getVSTObserverObject, owned by the
// caller, which removes it from the connect object before release.
class VstIObserver {
public:
    // In which device mode the host parameter may be written and reported.
    enum ParamModeType {
        kParamModeMulti = 0,
        kParamModeVoice = 1,
        kParamModeBoth = 2,
    };

    // Deletes the observer.
    virtual void release() = 0;
    virtual unsigned getParamID() const = 0;
    virtual int getElement() const = 0;
    virtual int getIndex() const = 0;
    virtual int getCh() const = 0;
    virtual ParamModeType modeAttribute() const = 0;
    // Ends an edit gesture that changes without the mouse opened, once two seconds have passed
    // since the last such change; the controller calls it on its timer.
    virtual void checkTimeOut() = 0;

protected:
    ~VstIObserver() = default;
};

// The plug-in's audio component as the bridge sees it.
class VstIEffectInterface {
public:
    // One MIDI message for the host's MIDI output; called from any thread.
    virtual void writeMidi(const void* data, int length) = 0;

protected:
    ~VstIEffectInterface() = default;
};

// The plug-in's edit controller as the bridge sees it.
class VstIControllerInterface {
public:
    virtual const std::vector<VSTiAudioPort::AudioPortInfo>* getAudioPortList() = 0;
    // Sixteen identifiers, left and right of output buses 1 to 8 in turn; "" or null: no port.
    virtual void setAudioPortList(const char** identifiers) = 0;
    virtual const std::vector<VSTiMidiPort::MidiOutPortInfo>* getMidiOutPortList() = 0;
    virtual void setMidiOutPort(const char* identifier) = 0;
    virtual void editorPartSyncMidiCh(unsigned channel) = 0;
    virtual void storeUserBank(VoiceBank::Bank bank, int index) = 0;
    // Sets the host-side parameter without reporting an edit.
    virtual void setVSTManageParameter(unsigned paramId, int value) = 0;
    virtual void setInitialStartFileLoad(bool flag) = 0;
    virtual bool isConnectAudioPort() = 0;
    // True when value now holds a new plain value for the normalised host value.
    virtual bool isSetVSTValue(unsigned paramId, double normalized, int& value) = 0;
    virtual void changeLatencyTrigger() = 0;
    virtual bool isConnectAudioPortHost() = 0;
    virtual bool isHostReadyForSetPort() = 0;

protected:
    ~VstIControllerInterface() = default;
};

// The editor as the plug-in drives it. Results are COM-style codes: 0 success, 0x80000008
// failure. Pointers returned stay valid until the next call of the same kind on the object.
class VstIEditorConnect {
public:
    // Ends the editor and destroys the object.
    virtual void release() = 0;
    virtual int initialize() = 0;
    virtual int connectEditor() = 0;
    virtual int disconnectEditor() = 0;
    virtual int readyCreateEditorWindow() = 0;
    virtual int getEditorWindowRect(tagRECT* rect) = 0;
    // parent: the host's native window (an X11 window id on Linux).
    virtual int createEditorWindow(void* parent, const tagRECT& rect) = 0;
    virtual int closeEditorWindow() = 0;
    virtual int showEditorWindow() = 0;
    virtual void addObserver(VstIObserver* observer) = 0;
    virtual void removeObserver(VstIObserver* observer) = 0;
    virtual void connectSimpleNotifier() = 0;
    virtual int getValueStepCount(unsigned paramId) = 0;
    // Host automation; called on the host's audio thread, never waits and never allocates.
    virtual void setVSTValue(unsigned paramId, double normalized) = 0;
    virtual int getVSTValue(unsigned paramId) = 0;
    virtual int getParamMin(unsigned paramId) = 0;
    virtual int getParamMax(unsigned paramId) = 0;
    virtual void getDisplayStringForValue(unsigned paramId, int value, std::string& text) = 0;
    virtual void setLoadData(const char* data, unsigned length) = 0;
    virtual const std::vector<char>* getSaveData() = 0;
    // Host notes; called on the host's audio thread.
    virtual int sendNoteData(unsigned char* data, unsigned length) = 0;
    virtual const std::map<unsigned, std::map<unsigned, std::string>>* getVoiceList() = 0;
    // The name look-ups write into a buffer of kVstNameCapacity bytes.
    virtual int getVoiceCategoryName(unsigned category, char* text) = 0;
    virtual int getVoiceSubCategoryName(unsigned category, unsigned subCategory, char* text) = 0;
    virtual int voiceChange(unsigned bank, unsigned number) = 0;
    virtual int getVoiceName(unsigned bank, unsigned number, char* text) = 0;
    // The host parameter of the editor control at (x, y) of the editor window.
    virtual int findParameter(int x, int y, unsigned& paramId) = 0;
    virtual void reflectionMidiAudioPortPreferences(bool flag) = 0;
    virtual void startAutoSync(bool flag) = 0;
    virtual void midiChSyncEditorPart(int channel) = 0;
    virtual const std::vector<char>* getVoiceData(VoiceBank::Bank bank, unsigned number) = 0;
    virtual void loadUserBankData(VoiceBank::Bank bank, unsigned number, const void* data,
                                  unsigned length) = 0;
    virtual void setVstEffectInterface(VstIEffectInterface* effect) = 0;
    virtual void setVstControllerInterface(VstIControllerInterface* controller) = 0;
    virtual void setEditorPosition(int x, int y) = 0;
    virtual int getConnectType() = 0;
    virtual int getInstanceCount() = 0;
    virtual bool isMyAudioPort(const char* portName) = 0;
    virtual void setStartMode(bool flag) = 0;
    // True when the regular expression matches the whole text.
    virtual bool regularExpComparison(const char* pattern, const char* text) = 0;
    virtual void setActiveEditor(bool active) = 0;
    // True when the editor used the key.
    virtual bool sendKeyDownEventToEditor(char character, short virtualKey, short modifiers) = 0;
    virtual bool sendKeyUpEventToEditor(char character, short virtualKey, short modifiers) = 0;
    virtual bool sendWheelEventToEditor(float distance) = 0;
    // A zero-terminated UTF-16 path; standalone host only.
    virtual int loadEditorFileFromPath(const void* utf16Path) = 0;
    virtual void setVSTHostType(VSTHostType::HostType type) = 0;
    virtual VSTHostType::HostType getVSTHostType() = 0;
    // One tick of a timer on the host's run loop, on the host's user-interface thread, once an
    // editor window was made: runs the editor's pending Qt events where the host's loop does not
    // (a host without a GLib main context). False once the host's loop is seen to run them
    // itself; the caller then stops its timer.
    virtual bool runEditorEvents() = 0;

protected:
    ~VstIEditorConnect() = default;
};

// The observer's callbacks into the controller, each with the caller's user data.
using VstValueChangedCallback = void (*)(void* userData, unsigned paramId, int value);
using VstEditCallback = void (*)(void* userData, unsigned paramId);

// The bridge library's two exports, found by name after the library is loaded.
extern "C" {
// A new connect object on every call; the caller ends it with release().
void getVSTEditorConnectObject(VstIEditorConnect** out);
// A new observer, known to no connect object until addObserver; the caller ends it with
// release() after removeObserver.
void getVSTObserverObject(VstIObserver** out, void* userData, unsigned paramId, int element,
                          int index, int channel, VstValueChangedCallback valueChanged,
                          VstIObserver::ParamModeType mode, VstEditCallback beginEdit,
                          VstEditCallback endEdit);
}

using GetVSTEditorConnectObjectFunction = void (*)(VstIEditorConnect**);
using GetVSTObserverObjectFunction = void (*)(VstIObserver**, void*, unsigned, int, int, int,
                                              VstValueChangedCallback, VstIObserver::ParamModeType,
                                              VstEditCallback, VstEditCallback);
inline constexpr const char* kGetVSTEditorConnectObjectSymbol = "getVSTEditorConnectObject";
inline constexpr const char* kGetVSTObserverObjectSymbol = "getVSTObserverObject";
