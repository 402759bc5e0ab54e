#pragma once

#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/libraries/LibraryPanelHost.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusL.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusS.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"
#include "addons/mainEditor/modebar/ModeSync.h"
#include "addons/mainEditor/shell/MainEditorOverlays.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"
#include "addons/mainEditor/shell/NoteHandOver.h"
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
#include <functional>
#include <memory>
#include <vector>

class CEditor;
class CSimpleNotifier;
class CTimerThread;
class CVPopup;
class IClientServices;
class IGenericEditorPluginInterface;
class J5VIMemAPI_vst_rack_qx;
class LibraryArpeggio;
class LibraryMulti;
class LibraryPhrase;
class LibraryPanelHost;
class LibrarySuperClass;
class LibraryWave;
class LibraryVoice;
class QAction;
class QLabel;
class QMenu;
class QTimer;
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
    // Audio-input selections the mixers have a strip for: only index 0, the network input's
    // strip, which shows audio-input part 1 (the tree is given index + 1). The block's other
    // channel, part 0, has no strip, and an index 1 would name a part 2 the block lacks.
    static constexpr int kADhBusPartCount = 1;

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
    HRESULT EX_execute() override { return E_NOTIMPL; }
    // The add-on given to the constructor (null for none), without a reference.
    HRESULT EX_module(IGenericEditorPluginInterface** out) override;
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
    mutable Area lastArea = AreaNone;

    // Commands: what may be done now, the host menus kept in step with it, and the information
    // line that tells about parameters, undo steps and compares.
    bool canFile() const;
    bool canEdit() const;
    bool canBulk() const;
    bool canUndo() const;
    bool canRedo() const;
    // The paste and copy answers record in lastArea where the command will act.
    bool canCopy() const;
    bool canCopy(const QPoint& globalPos) const;
    bool canPaste() const;
    bool canPaste(const QPoint& globalPos) const;
    bool canMultiInitialize() const;
    bool canVoiceInitialize() const;
    bool canGlobalStore() const;
    bool canMultiStore() const;
    bool canVoiceStore() const;
    bool canMultiCompare() const;
    bool canVoiceCompare() const;
    // Whether the manual is installed: Help > Manual could only say that it is missing.
    bool canShowManual() const;
    // Enables or disables every action of the named host menu, submenus included.
    void menuEnableChange(const QString& menu, bool enable);
    // The action at index of the named host menu; enabling it also enables the menu's title.
    void menuEnableChange(const QString& menu, int index, bool enable);
    static void menuEnableChange(const QMenu* menu, bool enable);
    // The action at index of the named host menu (separators counted), or null.
    QAction* getMenuAction(const QString& menu, int index) const;
    bool isMultiCompareOn() const { return multiCompareActive; }
    bool isVoiceCompareOn() const { return voiceCompareActive; }
    void removeInfoMessageList(TMemProxy_vst_rack_qx* proxy);
    // The running report of an undo or redo step, which holds the information line; null
    // before the first report.
    const QTimer* infoReportTimer() const { return infoTimer; }
    static constexpr int kInfoReportMs = 3000;
    // The frame that marks the mixer row copied or pasted, and its timer.
    const QLabel* flashFrame() const { return flashLabel; }
    const QTimer* flashFrameTimer() const { return flashTimer; }
    static constexpr int kFlashMs = 500;

    // --- Screens and sliding panels, blocking overlays and edit batches, library panels ---
    // Moves of the edit frame or of a library panel run at 2 px per ms on a 10 ms timer.
    static constexpr int kSlideIntervalMs = 10;
    static constexpr int kLibraryPanelX = 499;
    // The edit screen is shown and no wave or arpeggio panel holds it there.
    bool canSlideMixer() const;
    bool canSlideEdit() const { return !editScreenShown; }
    bool isSliding() const { return slideTimer != 0; }
    int slideTimerId() const { return slideTimer; }
    // Milliseconds of a steady clock; a test steps its own.
    void setSlideClock(std::function<qint64()> clock);
    // The slide button's information text, renewed with each screen change.
    // Screen changes are refused while held (the tree's context menu holds them).
    bool screenSwitchHeld = false;
    QWidget* openLibraryPanel() const;
    LibraryArpeggio* arpeggioLibraryPanel() const;
    LibraryWave* waveLibraryPanel() const;
    // The panels reach the window through this.
    LibraryPanelHost* libraryHost();
    bool overlayOn(BlockingOverlay::Kind kind) const { return overlays.at(kind).on; }
    QLabel* overlayLabel(BlockingOverlay::Kind kind) const;
    // Another editor view may always be made.
    bool checkSystemResources() const { return true; }
    // While it lives, edits change the model and the views but send nothing; when it ends online
    // and was not aborted, the solo and mute settings and what the edits changed of the current
    // mode (in multi mode, the parts and common settings whose data differ, no mixing voice) go
    // out as one bulk transmission under the please-wait overlay, holding the synchronisation
    // token to its end (the memory API's late synchroniser does it). With wait, the overlay
    // shows from the start. A part named (0 to 15) is the command's target: its settings and
    // voice go in any case, since the instrument may have been given other data of it meanwhile.
    class LateSynchronizer {
    public:
        LateSynchronizer(MainEditorIEditorExtensions* window, bool wait, int part = -1);
        ~LateSynchronizer();
        LateSynchronizer(const LateSynchronizer&) = delete;
        LateSynchronizer& operator=(const LateSynchronizer&) = delete;
        void abort();

    private:
        // The memory API's late synchroniser.
        struct Transfer;
        MainEditorIEditorExtensions* window;
        std::unique_ptr<Transfer> late;
    };
    // Suspends the window's updates for its scope; nested ones count.
    class LateUpdater {
    public:
        explicit LateUpdater(MainEditorIEditorExtensions* window) : window(window) {
            window->incUpdatesEnabled();
        }
        ~LateUpdater() { window->decUpdatesEnabled(); }
        LateUpdater(const LateUpdater&) = delete;
        LateUpdater& operator=(const LateUpdater&) = delete;

    private:
        MainEditorIEditorExtensions* window;
    };

private:
    // The current tab's narrow and wide mixers.
    QWidget* currentSmallMixer() const;
    QWidget* currentLargeMixer() const;
    void placeCurrentPair();
    // Each mixer class has its own stretch; the window holds them as widgets.
    static void stretchMixer(QWidget* mixer, bool stretched);
    void slideTick();
    void finishSlide();
    // The slide button's hover text names the screen it last asked for and the key that
    // switches back.
    void registerSlideInfo(bool editScreen);
    // Keeps the panel's view kind and closes it; the window forgets it as the open one.
    void closeOpenLibrary();
    bool holdsEditScreen() const;
    // The selection leaves the open panel (its externalClose), unless keepLibraryOpen asks to
    // keep it; partBoundOnly: only the panels bound to one part and element (wave, arpeggio).
    void closeLibraryPanel(bool partBoundOnly, bool evenIfKept = false);
    // Opens panel (made on first use) for the selected part, unless something forbids it. (No
    // template parameter here is named Panel: in the definitions outside the class, the
    // inherited QFrame::Panel would hide it.)
    template <typename LibraryPanel, typename Target>
    void openLibraryPanel(QPointer<LibraryPanel>& panel, int keptView, Target&& target);
    void switchOverlay(BlockingOverlay::Kind kind, bool on, bool sync);
    // On hide: the lock and job overlays go too, and every label is deleted later.
    void dropOverlays();

    bool libraryIn = false;
    bool slideOpening = false;
    bool closeLibraryAfterSlide = false;
    Area slideArea = AreaEditor;
    int slideLeft = 0;
    int slideRight = 0;
    int slideTimer = 0;
    qint64 slideStart = 0;
    std::function<qint64()> slideClock;
    QPointer<QWidget> slidingMixer;
    QPointer<LibrarySuperClass> openLibrary;
    QPointer<LibraryArpeggio> arpeggioPanel;
    QPointer<LibraryWave> wavePanel;
    std::unique_ptr<LibraryPanelHost> panelHost;
    std::array<BlockingOverlay, BlockingOverlay::kKindCount> overlays{};
    // --- end of screens, overlays and library panels ---

    // --- Phrase and multi library panels ---
public:
    LibraryPhrase* phraseLibraryPanel() const;
    LibraryMulti* multiLibraryPanel() const;

private:
    // Makes the panel on first use with its menu and list, over the memory API.
    template <typename LibraryPanel> bool makeSmallLibrary(QPointer<LibraryPanel>& panel);
    void slideInLibrary(LibrarySuperClass* panel);
    // Another part selected: the open phrase panel binds it, the open multi panel closes
    // without loading. True when one of them was open.
    bool followPartInSmallLibrary();
    QPointer<LibraryPhrase> phrasePanel;
    QPointer<LibraryMulti> multiPanel;
    // --- end of phrase and multi library panels ---

public:
    // --- Voice library ---
    LibraryVoice* voiceLibraryPanel() const;

private:
    // The open voice panel follows a newly selected part (silently for a strip drop).
    void followPartInVoiceLibrary(int part, bool silent);
    QPointer<LibraryVoice> voicePanel;
    // --- end of voice library ---

    // --- Library owner marks, context-menu filters of panels and areas, locks given up ---
    // The control a panel was opened from shows a mark while the panel slides in; on takes the
    // open panel's owner, off takes back every mark that panel may have set.
    void markLibraryOwner(bool on);
    // The instrument's compare and audition locks are let go (offline, window hidden).
    void releaseInstrumentLocks();
    // The voice panel while it is the open one, else null: Copy and Paste then act on it.
    LibraryVoice* openVoicePanel() const;
    // The right-button menu each panel kind gets when it is made.
    QObject* makeLibraryFilter(LibraryVoice* panel);
    QObject* makeLibraryFilter(LibraryArpeggio* panel);
    QObject* makeLibraryFilter(LibraryWave* panel);
    // The menus of the areas that no view installs for itself: the window's own frame, the
    // keyboard panel, the voice and audio-input mixers.
    void installAreaFilters();
    int voiceLibraryPart = 0;
    int waveLibraryElement = -1;
    // --- end of library owner marks, filters and locks ---

public:
    // --- Part, mute, solo, element and keyboard commands ---
    // Switches element 1 to 8 of the current part's voice on or off; other numbers do nothing.
    void elementOnOff(int element);
    // Gives the focus to the select control of the current selection on the mixer shown.
    void setFocusBarSelect();
    // Drops a number, text or name entry in progress inside the window, before input is blocked.
    void abortEdit();
    // --- end of part commands ---

    // --- Instrument lock states and part following ---
    bool isSelfCompareOn() const { return selfCompareActive; }
    bool isSelfAuditionOn() const { return selfAuditionActive; }

private:
    // Another add-on's editor window is shown in the host's view.
    bool otherEditorShown() const;
    bool selfCompareActive = false;
    bool selfAuditionActive = false;
    // --- end of lock states ---

    // --- Note monitor ---
    // The channel of the last note-on that lit each part's lamp and the voice lamp; -1 for
    // none. Written and read on the window's thread only.
    std::array<int, kPartCount> partNoteChannels = filledChannels<kPartCount>();
    int voiceNoteChannel = -1;
    void voiceLamp(bool on);
    void partLamp(int part, bool on);
    template <std::size_t N> static std::array<int, N> filledChannels() {
        std::array<int, N> channels;
        channels.fill(-1);
        return channels;
    }
    // --- end of note monitor ---

public:
    // --- Note hand-over to the window's thread ---
    // From the receive thread: queues the note for noteOnReceive or noteOffReceive on the
    // window's thread, allocating nothing.
    void queueNote(bool on, int channel, int note, int velocity);
    const NoteHandOver& noteQueue() const { return noteHandOver; }

private:
    void deliverNote(const NoteHandOver::Note& note);
    NoteHandOver noteHandOver{[this](const NoteHandOver::Note& note) { deliverNote(note); }};
    // --- end of note hand-over ---

public:
    // --- Synchronisation overlay and initial-error overlay ---
    // The progress bar, both ends inclusive: x 220 to 790, y 426 to 460.
    static constexpr QRect kSyncBarRect{220, 426, 571, 35};
    QLabel* syncOverlay() const { return syncLabel; }
    QLabel* initialErrorOverlay() const { return initialErrorLabel; }
    const QTimer* syncEndTimerOf() const { return syncEndTimer; }
    const QTimer* initialErrorTimerOf() const { return initialErrorTimer; }

private:
    // Makes the label on first use (filtered like the window's own input), covering the window.
    QLabel* makeCoverLabel(QPointer<QLabel>& label);
    void forceViewUpdates();
    static void showCover(QLabel* label, const QPixmap& picture);
    // Ends the synchronisation overlay after ms; the manager no longer reaches the window.
    void endSyncLater(int ms);
    QPointer<QLabel> syncLabel;
    QPointer<QLabel> initialErrorLabel;
    QTimer* syncEndTimer = nullptr;
    QTimer* initialErrorTimer = nullptr;
    bool initialErrorLocked = false;
    // --- end of synchronisation overlays ---

private:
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
    // The standalone host's title: the document's file name, or the name its save question
    // gives an unnamed one ("Untitled 1"), marked "*" while it has unsaved changes.
    void showWindowTitle();
    QString titledPath;
    CSimpleNotifier* documentEdits = nullptr;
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
    bool libraryShown() const { return libraryIn; }
    // An open library ends as its Cancel button ends it (the editor closing).
    void cancelOpenLibrary();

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
    // While selectMultiPart writes the instrument's current part after setting every view to
    // it: the part whose echo (updateSelectPart, called back by the part's notifier) has
    // nothing left to set. -1 otherwise.
    int echoedPart = -1;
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
    // Commands and information line.
    bool menuLocked() const;
    bool partChosen() const;
    bool noCompare() const { return !multiCompareActive && !voiceCompareActive; }
    bool isOnline() const;
    int editFlag(short param, int channel) const;
    // The voice edit flag's part: 0 in voice mode, else the current part.
    int comparedVoicePart() const { return voiceModeOn ? 0 : selectPart; }
    void triggerEditItem(int index, bool allowed);
    void setCompareCheck(int index, bool on);
    void tellCompareViews(bool mixing, bool on);
    void setCompareIdle(const QString& text);
    void showInfoText(const QString& text);
    QString describeParam(short element, short param, short channel, QString& lastPath) const;
    QString targetLines() const;
    int assignableSource() const;
    void clearInfoNotifiers();
    int comparePart = 0;
    QString shownMessage;
    QString idleMessage;
    TMemProxy_vst_rack_qx* infoProxy = nullptr;
    QList<CSimpleNotifier*> valueNotifiers;
    QList<CSimpleNotifier*> controllerSetNotifiers;
    QTimer* infoTimer = nullptr;
    // The assignable controller's source value of the parameter shown, 0 for other parameters.
    int infoSource = 0;
    // Where a compare switch or a paste stops and resumes sending to the instrument: each
    // opening holds a batch until its closing, the latest first.
    void openEditBatch(bool wait, int part = -1);
    void closeEditBatch();
    std::vector<std::unique_ptr<LateSynchronizer>> editBatches;
    bool mixerPartChosen() const;
    void flashRow(int part);
    void copyMixerPart();
    // The editor's command for the editor area, the window's own for the part mixer.
    void actOnLastArea(void (CEditor::*editorCommand)(),
                       void (MainEditorIEditorExtensions::*mixerCommand)());
    void pasteMixerPart();
    QTimer* flashTimer = nullptr;
    bool switchCompare(bool mixing);
};

// The memory API's note callbacks: they hand a note for a main window to that window's thread.
void noteOnCallBack(QObject* receiver, int channel, int note, int velocity);
void noteOffCallBack(QObject* receiver, int channel, int note, int velocity);
