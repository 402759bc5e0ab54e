#pragma once

#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusL.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusS.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"
#include "addons/mainEditor/modebar/ModeSync.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"
#include "console/types/Bulk.h"
#include "genericeditor/IEditorExtensions_vst_rack_qx.h"
#include "memapi/IMemAPI.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

class CEditor;
class CSimpleNotifier;
class CTimerThread;
class CVPopup;
class IClientServices;
class IGenericEditorPluginInterface;
class J5VIMemAPI_vst_rack_qx;
class QAction;
class QLabel;
class QMenu;
class TMemProxy_vst_rack_qx;
using TMemProxy = TMemProxy_vst_rack_qx;
// The editor-extension interface under the name the window's meta-object casts to.
using IEditorExtensions = IEditorExtensions_vst_rack_qx;

// The main editor window, 1014 by 655: the mode bar, the part, voice and audio-input mixers in
// a narrow and a wide form, the edit frame with the tree panel and the current parameter page,
// and the keyboard panel. It keeps one selection of mixer tab, part and mode for all of them
// and for the instrument. Its meta-object reports "MainEditorIEditorExtensions" and casts to
// "IEditorExtensions"; other add-ons connect its slots by their signature texts.
class MainEditorIEditorExtensions : public QFrame, public IEditorExtensions {
    Q_OBJECT

public:
    enum Area {
        AreaLibrary = 0,
        AreaMixer = 1,
        AreaTree = 2,
        // Also names the switch between the edit and the mixer screen.
        AreaEditor = 3,
        AreaKeyboard = 4,
        AreaNone = 5,
    };

    // What is selected: the multi-common settings, a part, an audio-input part, nothing yet.
    enum SelectKind {
        SelectMultiCommon = 0,
        SelectPart = 1,
        SelectADhBusPart = 2,
        SelectNothing = 3
    };

    // The mixer tabs.
    static constexpr int kPartTab = 1;
    static constexpr int kADhBusTab = 2;
    static constexpr int kPartCount = 16;
    static constexpr int kADhBusPartCount = 2;

    static constexpr QSize kWindowSize{1014, 655};
    static constexpr QPoint kModeBarPosition{0, 3};
    static constexpr QPoint kMixerPosition{0, 21};
    static constexpr QRect kEditFrameGeometry{811, 3, 718, 540};
    // The edit frame's x on the edit screen.
    static constexpr int kEditScreenFrameX = 296;
    static constexpr QPoint kKeyboardPosition{0, 546};
    // Where a page sits in the edit frame.
    static constexpr QPoint kEditPagePosition{203, 0};
    // Mixer places: the narrow form beside the edit screen, the wide one on the mixer screen
    // (narrower while a library panel is in).
    static constexpr QRect kSmallMixerGeometry{0, 21, 290, 522};
    static constexpr QRect kLargeMixerGeometry{0, 21, 805, 522};
    static constexpr QRect kLargeMixerBesideLibraryGeometry{0, 21, 493, 522};
    static constexpr int kMenuTimerMs = 10;
    static constexpr int kSyncDialogTimeOutMs = 15000;

    // A window with no add-on and no client services (pages and tests).
    explicit MainEditorIEditorExtensions(QWidget* parent = nullptr);
    // The window that the add-on makes; name is not used. A locked window shows its title
    // through "%1 [Locked]".
    MainEditorIEditorExtensions(bool locked, IGenericEditorPluginInterface* addOn,
                                IClientServices* services, QWidget* parent = nullptr,
                                const char* name = nullptr, Qt::WindowFlags flags = {});
    ~MainEditorIEditorExtensions() override;

    // The saved state block: exactly kStateSize bytes. A block of another size, or one whose
    // values lie outside the ranges of the fields they restore, is ignored.
    static constexpr int kStateSize = 92;
    void ppd_save(QVariant* state) override;
    void ppd_load(const QVariant* state) override;
    // Binds the window and its views once per memory API; the same API again does nothing.
    void EX_postInitialize(IMemAPI* api) override;
    // Nothing to execute: the window is no command.
    void EX_execute() override {}
    // The add-on given to the constructor (null for none), without a reference.
    void EX_module(IGenericEditorPluginInterface** out) override;
    // The device memory API; null before EX_postInitialize.
    virtual J5VIMemAPI_vst_rack_qx* memapi() const { return api; }

    CEditor* currentPage() const;
    // Installs (disable) or removes this window as event filter of root and every widget below
    // it that lies inside rect, given in root's coordinates (every one when rect is invalid).
    void disableKeyEvent(QWidget* root, bool disable, const QRect& rect);
    // Installs filter on widget and every widget below it, the deepest first.
    static void eventFilterInstall(QWidget* widget, QObject* filter);
    // Registers (or replaces) the fixed information text of a control without a parameter.
    void appendInfoMessageList(TMemProxy_vst_rack_qx* proxy, const QString& text);
    QString infoMessage(TMemProxy_vst_rack_qx* proxy) const { return infoMessages.value(proxy); }
    // Multi-common pages: forgets the fixed information text of a control (a page that re-labels
    // its button, or goes away).
    void removeInfoMessageList(TMemProxy_vst_rack_qx* proxy);
    // Another editor may always be made.
    bool checkCreateEditor() const { return true; }
    // The area that holds the point (global coordinates).
    Area getArea(const QPoint& globalPos) const;
    // The native handle of the host window that embeds the editor, or 0.
    long getForeignWindowWrapperID() const;
    // Gives an effect-type popup its labels, "category:type" for every type of the popup's
    // parameter at channel index, joined by ";"; the long category names are abbreviated.
    // Nothing for a null popup or API.
    static void setEffectCategoryTypeList(CVPopup* popup, J5VIMemAPI_vst_rack_qx* api, int index);

    QFrame* editFrame() const { return editArea; }
    bool isEditScreen() const { return editScreenShown; }
    // Shows the edit screen (the edit frame moved left beside the narrow mixer, the current page
    // shown) or the mixer screen, at once.
    void setEditScreenVisible(bool on);
    bool isVoiceMode() const { return voiceModeOn; }
    bool isDrumVoice() const { return drumVoice; }
    bool isInitializing() const { return initializing; }
    int selectedKind() const { return selectKind; }
    int selectedPart() const { return selectPart; }
    int selectedADhBusPart() const { return selectAudioInputPart; }
    int shownTab() const { return currentTab; }
    IClientServices* clientServices() const { return services; }
    // Re-armed on every show: when it runs out, the synchronisation dialog may open again.
    CTimerThread* syncDialogTimer() const { return timerThread; }

    ModeSync* modeBar() const { return modeSync; }
    MixerPartS* smallPartMixer() const { return mixerPartS; }
    MixerPartL* largePartMixer() const { return mixerPartL; }
    MixerVoiceS* smallVoiceMixer() const { return mixerVoiceS; }
    MixerVoiceL* largeVoiceMixer() const { return mixerVoiceL; }
    MixerADhBusS* smallADhBusMixer() const { return mixerADhBusS; }
    MixerADhBusL* largeADhBusMixer() const { return mixerADhBusL; }
    TreeAndInfo* treeAndInfo() const { return tree; }
    Keyboard* keyboardPanel() const { return keyboard; }

    // 2 until a compare starts; 0 once a mixing compare, 1 once a voice compare was started.
    int compareKind = 2;
    // While set, selection changes leave an open library panel open.
    bool keepLibraryOpen = false;
    Area lastArea = AreaNone;

public slots:
    void refresh();
    void edit(CEditor*);
    void voiceLibrary();
    void arpeggioLibrary(int sf);
    void waveLibrary(int element);
    void phraseLibrary();
    void multiLibrary();
    void screenShift(bool open = true, Area target = AreaEditor);
    void screenSlide(bool open = true, Area target = AreaEditor);
    void showInfoMessage(const QString& message);
    void showInfoParam(TMemProxy*);
    void hideInfo();
    void updateInfo(bool updateParam = false);
    void setInfoHideMessage(const QString& message);
    void performUndoRedo(bool, QList<IMemAPI::TSingleBaseAddress>);
    void updateMode();
    void updateOnline();
    void updateSelectPart(bool checkSubWindow = true);
    void updateVoiceType();
    void updateMenuEnable(bool immed = false);
    void muteAll();
    void selectPartTab(bool force = false);
    void selectADhBusTab(bool force = false);
    void selectMultiCommon(bool force = false);
    void selectMultiPart(int part, bool force = false, bool silent = false);
    void selectVoicePart(bool force = false);
    void selectADhBus(int part, bool force = false);
    void selectVoice(int part, int bank, int number);
    void soloChange(int part, bool on);
    void selfCompare(bool on);
    void selfAudition(bool on);
    void selfLock(bool on);
    void selfJob(bool on);
    void cancelCompare();
    void cancelLibrary();
    void abortVoiceCompare();
    void waitBulk(bool on = false, bool changeSyncReadyFlag = true);
    void translucentScreenSync();
    void waitSync(bool on = false);
    void progressSync(int percent);
    void errorSync(Bulk::Error error);
    void completeSync(int percent);
    void initialError(int msec = 0, const QString& message = QString());
    void initialErrorAbort();
    void modeChanging(bool);
    void setNoteMonitor(bool enable);
    void noteOnReceive(int ch, int note, int velocity);
    void noteOffReceive(int ch, int note, int velocity);
    void allNoteOff();
    void doUndo();
    void doRedo();
    void doCopy();
    void doPaste();
    void doMultiInitialize();
    void doVoiceInitialize();
    void doGlobalStore();
    void doMultiStore();
    void doVoiceStore();
    void doMultiCompare();
    void doVoiceCompare();
    void editMode();
    void mixerMode();
    void doMIDIReset();
    void partUp();
    void partDown();
    void element1OnOff();
    void element2OnOff();
    void element3OnOff();
    void element4OnOff();
    void element5OnOff();
    void element6OnOff();
    void element7OnOff();
    void element8OnOff();
    void cancel();
    void doDrumInitializekey();
    void doDrumInitializeKeyWithWav();
    bool canDrumInitialize(const QPoint& pos);
    void updateWindowTitle(const QString& filePath);

protected:
    // Key presses and releases of a filtered widget go no further; nor do context menus over
    // the synchronisation and initial-error overlays.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildViews();
    void installShortcut(const QString& keys, void (MainEditorIEditorExtensions::*slot)());
    void connectMemApiSignals();
    void createNotifiers();
    // Writes the editor-state parameter of kEditorState, telling the instrument and every view.
    void writeEditorState(short param, int value);
    void writeCurrentPart(int part);
    // The part tab's pair: the voice mixers in voice mode, the part mixers otherwise.
    void placePartPair();
    void placeADhBusPair();
    void placePair(QWidget* small, QWidget* large);
    void hidePartMixers();
    void hideVoiceMixers();
    void hideADhBusMixers();
    void rebindVoiceTypeNotifiers(int part);
    void restartMenuTimer();
    void incUpdatesEnabled();
    void decUpdatesEnabled();
    // The host's Edit menu, or null.
    QMenu* editMenu() const;
    // The menu items that follow the mode: the mixing commands shown in multi mode only, the
    // voice initialise item renamed for the mode.
    void updateModeMenuItems();
    void filterKeys(QWidget* top, QWidget* widget, bool disable, const QRect& rect);
    bool libraryShown() const { return false; }

    IClientServices* services = nullptr;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    IGenericEditorPluginInterface* addOn = nullptr;
    bool locked = false;
    bool initializing = true;
    int selectKind = SelectNothing;
    int partTabKind = SelectPart;
    int audioInputTabKind = SelectADhBusPart;
    int currentTab = kPartTab;
    int selectPart = 0;
    int selectAudioInputPart = 0;
    int updatesDisabledDepth = 0;
    CSimpleNotifier* modeNotifier = nullptr;
    bool voiceModeOn = false;
    std::array<CSimpleNotifier*, 3> voiceTypeNotifiers{};
    bool drumVoice = false;
    bool editScreenShown = false;
    int menuTimer = 0;
    int voiceLibraryState = 0;
    int arpeggioLibraryState = 0;
    int waveLibraryState = 0;
    bool multiCompareActive = false;
    bool voiceCompareActive = false;
    bool syncWaiting = false;

    QPointer<ModeSync> modeSync;
    QPointer<MixerPartS> mixerPartS;
    QPointer<MixerPartL> mixerPartL;
    QPointer<MixerVoiceS> mixerVoiceS;
    QPointer<MixerVoiceL> mixerVoiceL;
    QPointer<MixerADhBusS> mixerADhBusS;
    QPointer<MixerADhBusL> mixerADhBusL;
    QFrame* editArea = nullptr;
    QPointer<TreeAndInfo> tree;
    QPointer<Keyboard> keyboard;
    QLabel* flashLabel = nullptr;
    QPointer<CEditor> current;
    CTimerThread* timerThread = nullptr;
    bool timerThreadStarted = false;
    QHash<TMemProxy_vst_rack_qx*, QString> infoMessages;
};
