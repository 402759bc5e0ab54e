/*
 * Builds the main editor window, binds it to the device's memory API and takes it down again. The
 * constructor makes all views without data. EX_postInitialize then stores the API, hands it to
 * each view, sets the first selection, and only afterwards connects the signals and notifiers,
 * whose slots use those views. From then on device changes arrive as signals of the API's object
 * or as notifier calls to slots named by text. The destructor cuts the note callbacks first and
 * deletes the views while the window is still complete.
 */
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusL.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusS.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"
#include "addons/mainEditor/modebar/ModeSync.h"
#include "addons/mainEditor/shell/MainEditorShellConstants.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/timers/CTimerThread_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "utilities/text/FontFunctions.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmapCache>

MainEditorIEditorExtensions::MainEditorIEditorExtensions(QWidget* parent)
    : MainEditorIEditorExtensions(false, nullptr, nullptr, parent) {}

// The timer thread is only created here; showEvent starts it once an API is bound. It gets no
// parent, which is why the destructor deletes it.
MainEditorIEditorExtensions::MainEditorIEditorExtensions(bool lockedWindow,
                                                         IGenericEditorPluginInterface* owner,
                                                         IClientServices* clientServices,
                                                         QWidget* parent, const char*,
                                                         Qt::WindowFlags flags)
    : QFrame(parent, flags), services(clientServices), addOn(owner), locked(lockedWindow),
      timerThread(new CTimerThread(kSyncDialogTimeOutMs)) {
    setGeometry(QRect(QPoint(), kWindowSize));
    // The cache is process-wide: inside a host it must hold this window's images, not claim
    // the gigabytes a limit sized for a whole machine would let it.
    QPixmapCache::setCacheLimit(qMax(QPixmapCache::cacheLimit(), kPixmapCacheKilobytes));
    if (locked)
        setWindowTitle(QStringLiteral("%1 [Locked]").arg(windowTitle()));
    buildViews();
}

// Leaves the wide part mixer as the one visible mixer, in line with the initial currentTab
// (kPartTab) and editScreenShown (false). Views made later are stacked above earlier siblings, so
// the order of creation matters wherever they overlap.
void MainEditorIEditorExtensions::buildViews() {
    modeSync = new ModeSync(this, this);
    modeSync->move(kModeBarPosition);

    mixerPartS = new MixerPartS(this, this);
    mixerPartL = new MixerPartL(this, this);
    for (QWidget* mixer : {static_cast<QWidget*>(mixerPartS), static_cast<QWidget*>(mixerPartL)}) {
        mixer->move(kMixerPosition);
        // Buttons are found by object name, so one that is missing or renamed in a mixer is
        // skipped without a message and its click does nothing here.
        if (auto* muteAllButton =
                mixer->findChild<QAbstractButton*>(QStringLiteral("buttonMuteAll")))
            connect(muteAllButton, &QAbstractButton::clicked, this, [this] { muteAll(); });
    }
    mixerPartS->hide();

    mixerVoiceS = new MixerVoiceS(this, this);
    mixerVoiceL = new MixerVoiceL(this, this);
    mixerADhBusS = new MixerADhBusS(this, this);
    mixerADhBusL = new MixerADhBusL(this, this);
    // The part and voice mixers carry the tab that leads to the audio inputs, and the audio-input
    // mixers the tab that leads back, so each group is searched for the other's name.
    const QWidget* toADhBus[] = {mixerPartS, mixerPartL, mixerVoiceS, mixerVoiceL};
    for (const QWidget* mixer : toADhBus)
        if (auto* tab = mixer->findChild<QAbstractButton*>(QStringLiteral("selectADhBus")))
            connect(tab, &QAbstractButton::clicked, this, [this] { selectADhBusTab(); });
    for (QWidget* mixer :
         {static_cast<QWidget*>(mixerADhBusS), static_cast<QWidget*>(mixerADhBusL)})
        if (auto* tab = mixer->findChild<QAbstractButton*>(QStringLiteral("selectPart")))
            connect(tab, &QAbstractButton::clicked, this, [this] { selectPartTab(); });
    for (QWidget* mixer :
         {static_cast<QWidget*>(mixerVoiceS), static_cast<QWidget*>(mixerVoiceL),
          static_cast<QWidget*>(mixerADhBusS), static_cast<QWidget*>(mixerADhBusL)}) {
        mixer->move(kMixerPosition);
        mixer->hide();
    }

    editArea = new QFrame(this);
    // The frame starts at x 811, right of the wide mixer that ends at 805, and with its width of
    // 718 runs past the window's edge. At kEditScreenFrameX it fits exactly: 296 + 718 = 1014.
    editArea->setGeometry(kEditFrameGeometry);
    QPalette palette = editArea->palette();
    palette.setBrush(QPalette::All, QPalette::Window, kEditFrameColor);
    editArea->setPalette(palette);
    // A child widget paints its palette's Window brush only with this set; without it the colour
    // would not show.
    editArea->setAutoFillBackground(true);
    tree = new TreeAndInfo(editArea, this);
    tree->move(0, 0);

    keyboard = new Keyboard(this, this);
    keyboard->move(kKeyboardPosition);
    flashLabel = new QLabel(this);
    flashLabel->hide();

    NS_Utilities_vst_rack_qx::adjustFont(this);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { updateMenuEnable(); });
    installAreaFilters();
    registerSlideInfo(false);
}

MainEditorIEditorExtensions::~MainEditorIEditorExtensions() {
    // The memory API calls its note callbacks with this window as receiver.
    if (api) {
        api->MAPI_clearNoteOnCallback();
        api->MAPI_clearNoteOffCallback();
    }
    // The page of the edit frame belongs to whoever made it, not to this window.
    if (CEditor* page = current.data())
        page->setParent(nullptr);
    // The views go while this window is still whole: their controls tell the memory API that
    // they are going, and its answers reach this window's slots.
    while (QWidget* view = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete view;
    // Nothing else owns the thread object. Deleting it also removes its time-out connection.
    delete timerThread;
}

// Without an add-on, out is set to null and the call still reports E_FAIL, so callers can test
// either. A null out is refused before it is written.
HRESULT MainEditorIEditorExtensions::EX_module(IGenericEditorPluginInterface** out) {
    if (out == nullptr)
        return E_FAIL;
    *out = addOn;
    return addOn != nullptr ? S_OK : E_FAIL;
}

void MainEditorIEditorExtensions::EX_postInitialize(IMemAPI* memApi) {
    // The cast also yields null for a null argument or another implementation of IMemAPI; such a
    // call leaves the window unbound, without an error.
    auto* device = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(memApi);
    if (device == nullptr || device == api)
        return;
    api = device;
    api->MAPI_lockMenuBarReset();
    selectPart =
        api->MAPI_getIndParam(kInstrumentPartElement, kInstrumentCurrentPart, 0, false, nullptr);
    // Part numbers run from 0 to 15. A value outside that range, such as 16, becomes 0 before it
    // is written to the editor state and used to select a part.
    if (selectPart < 0 || selectPart >= kPartCount)
        selectPart = 0;
    writeEditorState(kEditorSelectPart, selectPart);

    modeSync->initialize(api);
    mixerPartS->initialize(api);
    mixerPartL->initialize(api);
    mixerADhBusS->initialize(api);
    mixerADhBusL->initialize(api);
    mixerVoiceS->initialize(api);
    mixerVoiceL->initialize(api);
    tree->initialize(api);
    keyboard->initialize(api);
    // Cleared only after every view has its API, and before the first selection is made, so code
    // that asks isInitializing() during selectMultiPart gets false.
    initializing = false;

    selectMultiPart(selectPart, false, false);
    mixerADhBusS->setPart(selectAudioInputPart);
    mixerADhBusL->setPart(selectAudioInputPart);

    for (const WindowShortcut& shortcut : kWindowShortcuts)
        installShortcut(QString::fromLatin1(shortcut.keys), shortcut.slot);
    if (QAbstractButton* slide = tree->slideButton())
        connect(slide, &QAbstractButton::toggled, this, [this](bool on) { screenSlide(on); });

    // Signals are connected after the views are initialised, because their slots reach into the
    // views.
    connectMemApiSignals();
    // The text is what Qt's SLOT() macro produces: "1" and the signature. The compiler does not
    // check it, so renaming the slot or changing its parameters means changing this string too.
    modeNotifier = CSimpleNotifier::Create(*api, this, QStringLiteral("00kEditorState/kMode"), 0,
                                           "1updateMode()");
    updateMode();
    createNotifiers();
    // Only the note-off callback is set here, while the destructor clears the note-on callback as
    // well.
    api->MAPI_setNoteOffCallback(noteOffCallBack, this);
}

// The action belongs to the window, and addAction is what makes its shortcut work there; being a
// child alone would not do that.
void MainEditorIEditorExtensions::installShortcut(const QString& keys,
                                                  void (MainEditorIEditorExtensions::*slot)()) {
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(keys));
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
}

void MainEditorIEditorExtensions::connectMemApiSignals() {
    // If the API's object is not a J5VQObject, none of the connections below are made, and the
    // standalone title notifier is not created either.
    auto* source = qobject_cast<J5VQObject*>(api->MAPI_qself());
    if (source == nullptr)
        return;
    using W = MainEditorIEditorExtensions;
    // The lambda drops the signal's arguments and calls the slot with its defaults. Passing this
    // as context ends the connection with the window.
    connect(source, &J5VQObject::disableMenuBar, this, [this] { updateMenuEnable(); });
    connect(source, &J5VQObject::enableMenuBar, this, [this] { updateMenuEnable(); });
    connect(source, &J5VQObject::selfCompare, this, &W::selfCompare);
    connect(source, &J5VQObject::selfAudition, this, &W::selfAudition);
    connect(source, &J5VQObject::selfJob, this, &W::selfJob);
    connect(source, &J5VQObject::cancelCompare, this, &W::cancelCompare);
    connect(source, &J5VQObject::cancelLibrary, this, &W::cancelLibrary);
    connect(source, &J5VQObject::editorClosing, this, &W::cancelOpenLibrary);
    connect(source, &J5VQObject::voiceChanged, this, [this] { abortVoiceCompare(); });
    // bulkEnd is connected twice. Qt calls the slots in the order of connection, so the wait is
    // ended here before refresh runs.
    connect(source, &J5VQObject::bulkEnd, this, [this] { waitBulk(); });
    connect(source, &J5VQObject::waitBulk, this, [this](bool on) { waitBulk(on); });
    connect(source, &J5VQObject::bulkEnd, this, &W::refresh);
    connect(source, &J5VQObject::showInformation, this, &W::showInfoParam);
    connect(source, qOverload<>(&J5VQObject::hideInformation), this, &W::hideInfo);
    connect(source, qOverload<TMemProxy*>(&J5VQObject::hideInformation), this, &W::hideInfo);
    connect(source, &J5VQObject::performedUndoRedo, this, &W::performUndoRedo);
    connect(source, &J5VQObject::updateUndoRedoStatus, this, [this] { updateMenuEnable(); });
    connect(source, &J5VQObject::modeChanging, this, &W::modeChanging);
    connect(source, &J5VQObject::noteAllOff, this, &W::allNoteOff);
    // The host type decides on the extra connections: a DAW can ask for the synchronisation
    // overlay, the standalone host gets a title with the document's name.
    switch (api->MAPI_getVSTHostType()) {
    case VSTHostType::kHostTypeDAW:
        connect(source, &J5VQObject::translucentScreenSync, this, &W::translucentScreenSync);
        break;
    case VSTHostType::kHostTypeStandalone:
        connect(source, &J5VQObject::setWindowTitleWithFileName, this, &W::updateWindowTitle);
        // The document's edit mark, which its save question reads, marks the title.
        documentEdits = new CSimpleNotifier(this);
        documentEdits->setNamedAddress(QStringLiteral("00kEditFlag/kVST"));
        api->MAPI_assignServer(documentEdits, 0);
        connect(documentEdits, &CSimpleNotifier::valueChanged, this, [this] { showWindowTitle(); });
        // A value delivered before the connection above would not reach the lambda, so the title
        // is drawn once by hand.
        showWindowTitle();
        break;
    case VSTHostType::kHostTypeNone:
        break;
    }
}

void MainEditorIEditorExtensions::createNotifiers() {
    if (api->MAPI_getVSTHostType() == VSTHostType::kHostTypeDAW) {
        if (auto* source = qobject_cast<J5VQObject*>(api->MAPI_qself()))
            connect(source, &J5VQObject::portReconfigured, this,
                    &MainEditorIEditorExtensions::initialErrorAbort);
        // A synchronisation may have begun before its signal was connected; this direct call picks
        // it up if it is still going on.
        translucentScreenSync();
        // The audio port is tested first and the editor port only when that one is connected, so
        // at most one message is shown.
        if (!api->MAPI_isAudioPortConnection())
            initialError(kInitialErrorMs, QString::fromLatin1(AudioPortError));
        else if (!api->MAPI_isEditorPortConnection())
            initialError(kInitialErrorMs, QString::fromLatin1(EditorPortError));
    }
    // The slot has a default argument, and Qt's moc also registers the form without it. That is
    // why the empty parameter list in this text finds updateMenuEnable(bool).
    CSimpleNotifier::Create(*api, this, QStringLiteral("00kEditFlag/kAll"), 0,
                            "1updateMenuEnable()");
    // Each of the 16 parts has a voice edit flag of its own, with the part as channel, so a change
    // in a part that is not selected also renews the menus.
    for (int part = 0; part < kPartCount; ++part)
        CSimpleNotifier::Create(*api, this, QStringLiteral("FEkEditFlag/kVoice"), part,
                                "1updateMenuEnable()");
    CSimpleNotifier::Create(*api, this, QStringLiteral("00kEditorState/kOnline"), 0,
                            "1updateOnline()");
    CSimpleNotifier::Create(*api, this, QStringLiteral("00kPartSoloParam8/kCurrentSelectPart"), 0,
                            "1updateSelectPart()");
    // These notifiers are kept, unlike those above, because they are tied to the part selected now
    // and have to be bound again when another part is chosen. kVoiceTypeAddresses needs an entry
    // for each slot of the array.
    for (std::size_t i = 0; i < voiceTypeNotifiers.size(); ++i)
        voiceTypeNotifiers[i] =
            CSimpleNotifier::Create(*api, this, QString::fromLatin1(kVoiceTypeAddresses[i]),
                                    selectPart, "1updateVoiceType()");
    updateVoiceType();
}

// current is a QPointer, so this gives null when there is no page, and also after the page has
// been deleted elsewhere. Callers have to test it.
CEditor* MainEditorIEditorExtensions::currentPage() const {
    return current.data();
}
