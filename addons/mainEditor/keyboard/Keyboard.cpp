// The keyboard panel: construction, binding, and following part, mode, voice type, online and
// compare state.
#include "addons/mainEditor/keyboard/Keyboard.h"

#include "addons/mainEditor/contextmenus/CKeyboardEventFilter.h"
#include "addons/mainEditor/contextmenus/CMixerOtherEventFilter.h"
#include "addons/mainEditor/editors/base/FollowingCaption.h"
#include "addons/mainEditor/keyboard/KeyboardConstants.h"
#include "addons/mainEditor/shell/CompareColors.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/IPrefsQuery.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QLabel>
#include <QPixmap>
#include <QShowEvent>

using namespace KeyboardConstants;

namespace {

// Joins a title and a detail into one information text. The heads end in a line break, so
// HBUSAudio with "With PC" gives the title line and, below it, the indented detail.
QString tr2(const char* head, const char* tail) {
    return QLatin1String(head) + QLatin1String(TwoHalfSpace) + QLatin1String(tail);
}

// The mask belongs to its parent, which deletes it. It starts hidden and stays so until
// compareMode shows it.
QLabel* makeMask(QWidget* parent) {
    auto* mask = new QLabel(parent);
    mask->hide();
    return mask;
}

} // namespace

// Builds the panel without the memory API: the notifiers stay null until initialize, so slots that
// can run earlier test for them. A null mainEditor is accepted and leaves out the information
// texts, the phrase library link and both event filters.
Keyboard::Keyboard(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainEditor)
    : CBgFrame_vst_rack_qx(parent), mainWindow(mainEditor) {
    setupUi(this);
    // The audition switch shows only online: its caption shows with it.
    showFollowingCaptions(this, QStringLiteral(":/img/lower/kolq_bak_key.png"));
    // The selected drum key while it is on; the form has no property for it.
    keyboardInstrument->setElementSelectOnKeyColor(QColor(255, 180, 80));
    // The array starts as zeros, and zero is a real channel: without this fill a note-off on
    // channel 0 would match keys that never sounded.
    keyChannels.fill(-1);
    mask1 = makeMask(this);
    mask2 = makeMask(this);
    // Set before toggled is connected below, so the slot does not run here; initialize calls it
    // once to apply the state.
    midiMonitorSw->setChecked(true);
    ledImage = QPixmap(QLatin1String(LedImage));
    for (int i = 0; i < kQuickSetupCount; ++i)
        quickSetupNumbered.at(i) = QPixmap(QLatin1String(QuickSetupImages.at(i)));
    quickSetupPlain = QPixmap(QLatin1String(QuickSetupPlainImage));

    connect(keyboardInstrument, &CKeyboard::keyOn, this, &Keyboard::keyboardOn);
    connect(keyboardInstrument, &CKeyboard::keyOff, this, &Keyboard::keyboardOff);
    connect(btnQuickSetup1, &QAbstractButton::clicked, this, &Keyboard::quickSetup1);
    connect(btnQuickSetup2, &QAbstractButton::clicked, this, &Keyboard::quickSetup2);
    connect(btnQuickSetup3, &QAbstractButton::clicked, this, &Keyboard::quickSetup3);
    connect(btnAudioSetup1, &QAbstractButton::clicked, this, &Keyboard::audioSetup1);
    connect(btnAudioSetup2, &QAbstractButton::clicked, this, &Keyboard::audioSetup2);
    connect(btnAudioSetup3, &QAbstractButton::clicked, this, &Keyboard::audioSetup3);
    if (mainWindow) {
        mainWindow->appendInfoMessageList(btnAudioSetup1, tr2(HBUSAudio, "Stand Alone"));
        mainWindow->appendInfoMessageList(btnAudioSetup2, tr2(HBUSAudio, "With PC"));
        mainWindow->appendInfoMessageList(btnAudioSetup3,
                                          tr2(HBUSAudio, "With PC (Direct Monitor)\n") +
                                              QLatin1String(TwoHalfSpace) +
                                              QLatin1String("*Turn DAW Rec Monitor Off"));
    }
    connect(midiMonitorSw, &QAbstractButton::toggled, this, &Keyboard::changeMidiMoniterSwitch);
    openPhraseLibrary->hide();
    if (mainWindow) {
        connect(labelPhraseLibrary, &CLabelDisplay::clicked, mainWindow,
                &MainEditorIEditorExtensions::phraseLibrary);
        MainEditorIEditorExtensions::eventFilterInstall(
            this, new CMixerOtherEventFilter(mainWindow, this));
        // The drum-key menu is put on the keys while a drum voice shows (updateVoiceChange).
        keyMenu = new CKeyboardEventFilter(mainWindow, this);
    }
}

// A note still held would go on sounding after the panel is gone, so its note-off is sent first.
Keyboard::~Keyboard() {
    if (noteHeld)
        keyboardOff(heldNote, 0);
}

// Dereferences api, so it may be called only once initialize has stored it. The slot comes as
// SLOT() text, which the compiler does not check against the slots declared in the header.
CSimpleNotifier* Keyboard::notifier(const char* address, int channel, const char* slot) {
    return CSimpleNotifier::Create(*api, this, QLatin1String(address), channel, slot);
}

// Stores the API, creates the notifiers and then pushes the first state through the same methods
// that later changes use. The order matters: setPart reads the values of the notifiers created
// above it.
void Keyboard::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
    if (!api)
        return;
    functionNotifier =
        notifier("00kMultiCommonParam8/kKnobFunctionSelect", part, SLOT(selectFunction(int)));
    static const std::array<const char*, kSetCount> sourceSlots = {
        SLOT(ctrlSet1SourceChanged(int)), SLOT(ctrlSet2SourceChanged(int)),
        SLOT(ctrlSet3SourceChanged(int)), SLOT(ctrlSet4SourceChanged(int)),
        SLOT(ctrlSet5SourceChanged(int)), SLOT(ctrlSet6SourceChanged(int))};
    static const std::array<const char*, kSetCount> destinationSlots = {
        SLOT(ctrlSet1DestinationChanged(int)), SLOT(ctrlSet2DestinationChanged(int)),
        SLOT(ctrlSet3DestinationChanged(int)), SLOT(ctrlSet4DestinationChanged(int)),
        SLOT(ctrlSet5DestinationChanged(int)), SLOT(ctrlSet6DestinationChanged(int))};
    // Array index 0 stands for the parameter named Set1, so set 0 is bound to
    // "kControllerSet1Source" and to ctrlSet1SourceChanged, which passes 0 on again.
    for (int set = 0; set < kSetCount; ++set) {
        const QByteArray source =
            "FEkVoiceCommonParam8/kControllerSet" + QByteArray::number(set + 1) + "Source";
        sourceNotifiers.at(set) = notifier(source.constData(), part, sourceSlots.at(set));
    }
    for (int set = 0; set < kSetCount; ++set) {
        const QByteArray destination =
            "FEkVoiceCommonParam8/kControllerSet" + QByteArray::number(set + 1) + "Destination";
        destinationNotifiers.at(set) =
            notifier(destination.constData(), part, destinationSlots.at(set));
    }
    notifier("00kEditorState/kSelectQuickSetup", 0, SLOT(updateSelectQuickSetup(int)));
    notifier("00kEditorState/kSelectAudioSetup", 0, SLOT(updateSelectAudioSetup(int)));
    notifier("00kEditorState/kOnline", 0, SLOT(onlineChanged(int)));
    outputSelectNotifier =
        notifier("FEkMultiPartParam8/kOutputSelect", part, SLOT(updateOutputSelect(int)));
    voiceChangeNotifier = notifier("FEkEditorState/kVoiceChange", part, SLOT(updateVoiceChange()));
    voiceChangeNotifier->setAlwaysUpdate(true);
    updateVoiceChange(false);
    api->MAPI_assignServer(keyboardInstrument, -1, -1, -1);
    api->MAPI_assignServer(midiMonitorSw, -1, -1, -1);
    // The part does not change here; the call reuses the part-change path to draw the label, the
    // controller sets and the voice type for the first time.
    setPart(part);
    // The switch was checked before its signal was connected, so the window is told the monitor
    // state directly.
    changeMidiMoniterSwitch(midiMonitorSw->isChecked());
    if (api->MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone) {
        api->MAPI_assignServer(midiThruSw, -1, -1, -1);
        // The unique connection keeps a repeated initialize from running the slot twice per
        // toggle.
        connect(midiThruSw, &QAbstractButton::toggled, this, &Keyboard::changeMidiThruSwitch,
                Qt::UniqueConnection);
        if (IPrefsQuery* prefs = api->MAPI_prefs()) {
            // With the signal blocked, setChecked does not run the slot. The direct call below
            // runs it exactly once, also when the stored value equals the switch's present state
            // and no signal would come. The slot writes the preference back as 0 or 1.
            const QSignalBlocker quiet(midiThruSw);
            midiThruSw->setChecked(prefs->getProperty(kPrefMidiThru).toInt() != 0);
            changeMidiThruSwitch(midiThruSw->isChecked());
        }
    } else {
        labelMidiThru->hide();
        midiThruSw->hide();
    }
    static constexpr std::array<const char*, 5> quickSetupAddresses = {
        "FDkSystemQuickSetup/kName", "FDkSystemQuickSetupParam8/kLocalSwitch",
        "FDkSystemQuickSetupParam8/kMidiSync", "FDkSystemQuickSetupParam8/kMidiClockOut",
        "FDkSystemQuickSetupParam8/kArpMidiOutSwitch"};
    // Creates 15 notifiers, five for each of the three setups. The addresses are the same for each
    // setup, and the block assigned below tells them apart. They share one slot, which refreshes
    // all three buttons. Index 0 must stay the name, because quickSetupSettings lists the entries
    // from index 1 on.
    for (int block = 0; block < kQuickSetupCount; ++block)
        for (std::size_t k = 0; k < quickSetupAddresses.size(); ++k) {
            CSimpleNotifier* setting =
                notifier(quickSetupAddresses.at(k), -1, SLOT(updateQuickSetupSetting()));
            if (k == 0)
                setting->setAlwaysUpdate(true);
            api->MAPI_assignServerBlock(setting, block);
            quickSetupNotifiers.at(block).at(k) = setting;
        }
    notifier("FEkVoiceAuditionParam16/kPhraseNumber", part, SLOT(updateAuditionPhrase(int)));
    tempoSourceNotifier = notifier("00kEditorState/kTempoInternalExternal", 0, SLOT(updateTempo()));
    midiSyncNotifier = notifier("00kSystemSeqParam8/kMidiSync", 0, SLOT(updateTempo()));
    // The tempo display depends on both values, so it is worked out only when both notifiers
    // exist.
    if (tempoSourceNotifier && midiSyncNotifier) {
        recomputeTempo();
        widgetShowHide();
    }
}

// Moves the panel to another part, counted from 0. Painting is off while labels, indicators and
// visibility change one after another, so no mixture of two parts is drawn. updateVoiceChange
// turns it on again at the end, or later if a voice change is still being signalled; showEvent
// also restores it.
void Keyboard::setPart(int newPart) {
    part = newPart;
    // While this is set, updateVoiceChange returns at once, so a notification that arrives during
    // the reassignment cannot turn painting back on or act on a half-changed panel.
    partChangeRunning = true;
    setUpdatesEnabled(false);
    if (api) {
        api->MAPI_assignServerPart(this, part);
        for (CSimpleNotifier* source : sourceNotifiers)
            if (source)
                api->MAPI_assignServerPart(source, part);
        for (CSimpleNotifier* destination : destinationNotifiers)
            if (destination)
                api->MAPI_assignServerPart(destination, part);
    }
    keyboardInstrument->setPart(part);
    btnAudition->setVisible(online);
    if (outputSelectNotifier)
        updateOutputSelect(outputSelectNotifier->getValue());
    // Parts count from 0 inside and from 1 on the panel: part 0 shows as "1".
    labelPart->setText(QString::asprintf("%d", part + 1));
    // The sets of the new part are drawn whether or not their values differ from the last
    // part's: a set whose source is the one last shown would otherwise keep a stale or
    // empty label.
    for (int set = 0; set < kSetCount; ++set) {
        if (CSimpleNotifier* source = sourceNotifiers.at(set)) {
            // No list position is -1, so the "same source" test in ctrlSetSourceChanged cannot
            // skip the redraw.
            lastSource.at(set) = -1;
            ctrlSetSourceChanged(set, source->getValue());
        }
        if (CSimpleNotifier* destination = destinationNotifiers.at(set)) {
            // ctrlSetDestinationChanged returns early for an indicator that is already lit;
            // clearing the flag makes it draw.
            lit.at(set) = false;
            ctrlSetDestinationChanged(set, destination->getValue());
        }
    }
    // Must be cleared before the next call, which would otherwise return without doing anything.
    partChangeRunning = false;
    updateVoiceChange(true);
    // updateVoiceChange may return before it reaches its own call of this, so the visibility is
    // brought up to date here in either case.
    widgetShowHide();
}

// The sends show for the values 0 and 25 and are hidden for others, such as 1.
void Keyboard::updateOutputSelect(int value) {
    const bool sends = value == kOutputLR || value == kOutputLRAlt;
    dialChorus->setVisible(sends);
    textChorus->setVisible(sends);
    dialReverb->setVisible(sends);
    textReverb->setVisible(sends);
}

// Follows the voice-change state in two steps. A non-zero value stops painting and nothing else;
// the return to zero reads the voice type, adapts the panel and paints it in one go. With force
// the adaptation is done even if the type is the same as before, which a part change needs.
void Keyboard::updateVoiceChange(bool force) {
    if (!voiceChangeNotifier || partChangeRunning)
        return;
    if (voiceChangeNotifier->getValue() != 0) {
        setUpdatesEnabled(false);
        return;
    }
    if (api) {
        const bool drum = api->MAPI_getIndParam(kVoiceCommon, kVoiceType, static_cast<short>(part),
                                                false, nullptr) != 0;
        if (force || drum != drumVoice) {
            drumVoice = drum;
            if (mainWindow) {
                if (drumVoice)
                    mainWindow->appendInfoMessageList(keyboardInstrument,
                                                      QLatin1String(KeyboardInfo));
                else
                    mainWindow->removeInfoMessageList(keyboardInstrument);
            }
            // Repeating this under force does no harm: Qt does not install the same filter twice
            // on an object, and removing one that is not installed is ignored.
            if (keyMenu) {
                if (drumVoice)
                    keyboardInstrument->installEventFilter(keyMenu);
                else
                    keyboardInstrument->removeEventFilter(keyMenu);
            }
            widgetShowHide();
        }
    }
    setUpdatesEnabled(true);
    // Paints at once instead of waiting for the event loop, so the new state replaces the frozen
    // picture immediately.
    repaint();
}

// Derives visibility from voiceModeOn, drumVoice and tempoExternal and changes none of them. It
// can therefore be called again at any time, but the flags must be set before the call.
void Keyboard::widgetShowHide() {
    frmLayer4Parts->setVisible(!voiceModeOn);
    const bool normal = !drumVoice;
    // The controls have different classes; the casts give the list one element type, which the
    // loop needs.
    for (QWidget* control :
         {static_cast<QWidget*>(dialDepth), static_cast<QWidget*>(textDepth),
          static_cast<QWidget*>(dialPortamento), static_cast<QWidget*>(textPortamento),
          static_cast<QWidget*>(btnPortamento), static_cast<QWidget*>(dialSustain),
          static_cast<QWidget*>(textSustain), static_cast<QWidget*>(dialRelease),
          static_cast<QWidget*>(textRelease)})
        control->setVisible(normal);
    keyboardInstrument->setDrumMode(drumVoice);
    dialTempo->setVisible(!tempoExternal);
    textTempo->setVisible(!tempoExternal);
    labelTempoExternal->setVisible(tempoExternal);
}

// The flag also decides the channel of the next key played (noteChannel). A note already held is
// still released on the channel it started on.
void Keyboard::voiceMode(bool on) {
    voiceModeOn = on;
    widgetShowHide();
}

// Shows one of four pages and hides the other three: function 2 shows eqBackground. A number
// outside 0 to 3 leaves the present page alone, so the panel never ends up with no page.
void Keyboard::selectFunction(int function) {
    const std::array<QFrame*, 4> pages = {tone1Background, tone2Background, eqBackground,
                                          asgnBackground};
    if (function < 0 || function >= static_cast<int>(pages.size()))
        return;
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages.at(i)->setVisible(static_cast<int>(i) == function);
}

void Keyboard::phraseLibraryOpen(bool on) {
    if (on) {
        openPhraseLibrary->show();
        // Draws the picture now rather than at the next pass of the event loop.
        openPhraseLibrary->repaint();
    } else {
        openPhraseLibrary->hide();
    }
}

// Covers two areas of the panel with coloured masks. Both are hidden first, so a second call with
// on set starts afresh and takes the colour of the present compare kind; without a window the
// multi colour is used.
void Keyboard::compareMode(bool on) {
    mask1->hide();
    mask2->hide();
    if (on) {
        const QColor colour =
            mainWindow && mainWindow->compareKind == 1 ? VoiceCompareColor : MultiCompareColor;
        for (auto [mask, rect] :
             {std::pair{mask1, CompareMaskRect1}, std::pair{mask2, CompareMaskRect2}}) {
            // The rectangles are given by their corner points, which QRect counts as inside: x
            // from 312 to 1065 is 754 wide, y from 0 to 46 is 47 high.
            mask->setGeometry(rect);
            QPixmap fill(rect.size());
            fill.fill(colour);
            mask->setPixmap(fill);
            mask->show();
            // The mask has to lie above the panel's other children to cover them.
            mask->raise();
        }
    }
    keyboardInstrument->compareFlag = on;
    if (mainWindow) {
        // The window gets the same two rectangles as the masks, so a change to one of them changes
        // both the covered area and this one.
        mainWindow->disableKeyEvent(this, on, CompareMaskRect1);
        mainWindow->disableKeyEvent(this, on, CompareMaskRect2);
    }
}

// Sync value 1 means external tempo, 2 means external only while the tempo source is 1, and other
// values mean internal. Offline the tempo is never external. For example, online with sync 2 and
// source 0 keeps the tempo dial visible.
void Keyboard::recomputeTempo() {
    if (!tempoSourceNotifier || !midiSyncNotifier)
        return;
    const int sync = midiSyncNotifier->getValue();
    tempoExternal = online && (sync == 1 || (sync == 2 && tempoSourceNotifier->getValue() == 1));
}

void Keyboard::updateTempo() {
    if (!tempoSourceNotifier || !midiSyncNotifier)
        return;
    recomputeTempo();
    widgetShowHide();
}

// Only state 2 counts as online. The flag is set first because the setup columns, the setup texts
// and recomputeTempo below read it.
void Keyboard::onlineChanged(int state) {
    online = state == 2;
    showSetupColumns();
    updateQuickSetupSetting();
    btnAudition->setVisible(online);
    // The online notifier is created before the two tempo notifiers, so this slot may run without
    // them; initialize then does this step itself.
    if (tempoSourceNotifier && midiSyncNotifier) {
        recomputeTempo();
        widgetShowHide();
    }
}

void Keyboard::saveState(KeepState& state) const {
    state = KeepState(1, midiMonitorSw->isChecked() ? '\1' : '\0');
}

// A byte other than 1 turns the monitor off. If the switch changes, its toggled signal passes the
// new state on to the window.
void Keyboard::loadState(const KeepState& state) {
    if (!state.isEmpty())
        midiMonitorSw->setChecked(state.at(0) == 1);
}

// setPart or updateVoiceChange may have left painting off; without this the panel could appear
// undrawn.
void Keyboard::showEvent(QShowEvent* event) {
    setUpdatesEnabled(true);
    CBgFrame_vst_rack_qx::showEvent(event);
}
