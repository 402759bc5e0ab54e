/*
 * Builds and runs the shared logic of a part mixer. A mixer constructs the core, fills in its
 * form, calls build, then initialize with the memory API, then initializeStripsAndNotifiers. User
 * clicks arrive through the mixer's partSelect slot and go to the window, while setMultiCommon and
 * setPart only update the display. The checked state of the select buttons is the one record of
 * the selection: highlights, strips and compare twins are derived from it.
 */
#pragma once

#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/mixers/part/CMixerPartSelect.h"
#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "addons/mainEditor/mixers/part/MixerWindowCalls.h"
#include "addons/mainEditor/mixers/part/PartMixerMenus.h"
#include "addons/mainEditor/shell/CompareColors.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/text/CLabelDisplay.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

#include <array>

// What the small and the large part mixer do alike: the seventeen select buttons and their
// compare twins, the selection highlights, the compare masks, the note and edit-flag lamps, the
// solo display, the multi name and the click areas beside the mute buttons. Mixer is the
// mixer's class (its slots receive the buttons' signals), Strip its part strip's.
template <class Mixer, class Strip> class PartMixerCore {
public:
    static constexpr int kParts = 16;
    // Strip i lies at y 70 + 27 * i, so the last one (i = 15) starts at 475 and, 27 pixels high in
    // the small mixer, ends at 502, inside the 507 rows of the multi compare mask.
    static constexpr int kStripPitch = 27;
    static constexpr int kFirstStripY = 70;
    // Leaves the bottom 15 rows of the 522-pixel mixer uncovered; the voice compare mask covers
    // them too. Both start at 0, 0, which the placing of the twins relies on.
    static constexpr QRect MultiCompareMaskRect{0, 0, 805, 507};
    static constexpr QRect VoiceCompareMaskRect{0, 0, 805, 522};

    // The solo parameters of the multi (element, parameter; channel 0).
    static constexpr short kPartSoloElement = 15;
    static constexpr short kCurrentSelectPart = 1;
    static constexpr short kSoloSwitch = 2;

    // The widgets the core needs from a mixer's form. The core neither creates nor deletes them
    // and uses them without null checks, so all must exist before build is called.
    struct Form {
        QFrame* group;
        QFrame* frameMultiCommon;
        CExpress* wideHighlight;
        CExpress* narrowHighlight;
        CExpress* labelMultiName;
        CLabelDisplay* labelMultiLibrary;
        CPluralButtons* buttonsMute;
        // Rows of the click area below each mute button (within the select's height).
        int rowsBelowMute;
    };

    // Mixer's QFrame base is already constructed when a member of the mixer is, so it can serve as
    // the label's parent here.
    PartMixerCore(Mixer* mixer_, MainEditorIEditorExtensions_vst_rack_qx* window_, bool wide)
        : mixer(mixer_), window(window_), stretched(wide), mask(new QLabel(mixer_)) {
        // Without this the label would appear together with the mixer when that is first shown.
        mask->hide();
    }

    // Must run once, before any method that touches the selects, twins or strips, since those
    // pointers are null until then.
    void build(const Form& form_) {
        form = form_;
        const QString image = QStringLiteral(":/img/mixer/kolq_nsw_mixr_select_s.png");
        // The select sits 1 right of and 6 below its strip's corner. With the small form's strip
        // at 2, 18 that gives 3, 24. The twin gets the same point within the mask, so it covers
        // its select as long as group and mask share an origin.
        const QPoint at = form.frameMultiCommon->pos() + QPoint(1, 6);
        common = makeSelect(form.group, form.frameMultiCommon, QStringLiteral("G"), image, at,
                            CMixerPartSelect::FileEditFlag);
        commonTwin = makeTwin(QStringLiteral("G"), image, at, CMixerPartSelect::FileEditFlag);
        // Direct connections run in the order they were made: the click first selects the multi,
        // and only then does the next connection ask for the library.
        QObject::connect(form.labelMultiLibrary, &CLabelDisplay::clicked, common,
                         &QAbstractButton::click);
        QObject::connect(form.labelMultiLibrary, &CLabelDisplay::clicked, mixer,
                         [this] { mixer_window::multiLibrary(window); });
        for (int i = 0; i < kParts; ++i) {
            Strip* strip = new Strip(form.group, window, 2, kFirstStripY + kStripPitch * i);
            strips[i] = strip;
            QObject::connect(strip, &Strip::editFlagChanged, mixer, &Mixer::updateVoiceEditFlag);
            const QString caption = QString::number(i + 1);
            // For part 3 (i = 2) the strip is at 2, 124 and its select at 3, 130.
            const QPoint place = strip->pos() + QPoint(1, 6);
            selects[i] = makeSelect(form.group, strip, caption, image, place,
                                    CMixerPartSelect::VoiceEditFlag);
            // As with the multi name, the part is selected before the voice library is requested,
            // so the library opens with this part as the current one.
            QObject::connect(strip->labelVoiceLibrary, &CLabelDisplay::clicked, selects[i],
                             &QAbstractButton::click);
            QObject::connect(strip->labelVoiceLibrary, &CLabelDisplay::clicked, mixer,
                             [this] { mixer_window::voiceLibrary(window); });
            // A part's twin gets no edit flag type; updateVoiceEditFlag sets the flag on the
            // select alone.
            twins[i] = makeTwin(caption, image, place, -1);
            // Stays hidden until voiceLibraryOpen shows it for this part.
            strip->openVoiceLibrary->setVisible(false);
        }
        // Needs every strip, select and twin to exist already.
        installMenus();
        // Lifts the mute column above its siblings. The click areas are created afterwards and so
        // lie above it in turn.
        form.buttonsMute->raise();
        // The height of the first mute button within its strip. The 6 subtracted below converts
        // from the strip's top to the select's, which lies 6 lower.
        const int start = form.buttonsMute->property("startButtonPoint").toPoint().y();
        const int cell = 15;
        for (int i = 0; i < kParts; ++i) {
            const int top = selects[i]->y();
            // Example for part 1 with start 8: the select is at y 76, so the upper area takes rows
            // 76 and 77, the button 78 to 92, and the lower area begins at 76 + 8 + 15 - 6 = 93.
            muteGap(i, top, start - 6);
            const int below = top + start + cell - 6;
            muteGap(i, below, form.rowsBelowMute);
        }
    }

    // A null API is accepted and leaves the mixer unregistered; most methods that read parameters
    // then return early.
    void initialize(J5VIMemAPI_vst_rack_qx* memapi) {
        api = memapi;
        if (api)
            api->MAPI_assignServer(mixer, 0, -1, -1);
    }

    // Call after build and initialize. Without an API nothing is set up.
    void initializeStripsAndNotifiers() {
        if (!api)
            return;
        for (int i = 0; i < kParts; ++i) {
            // The strip receives the API before it is told its part.
            strips[i]->initialize(api);
            strips[i]->setPart(i);
        }
        // The leading 1 is what Qt's SLOT macro puts before a signature. The text is matched at
        // run time, so renaming the slot in the mixer means changing it here as well.
        editFlagNotifier = CSimpleNotifier::Create(*api, mixer, QStringLiteral("00kEditFlag/kAll"),
                                                   0, "1updateEditFlag()");
        if (editFlagNotifier) {
            // Sets both lamps from the current value now, rather than waiting for the first
            // notification.
            const bool flag = editFlagNotifier->getValue() != 0;
            common->setEditFlag(flag);
            commonTwin->setEditFlag(flag);
        }
        nameNotifier = CSimpleNotifier::Create(
            *api, mixer, QStringLiteral("00kMultiCommonName/kName"), 0, "1updateMultiName()");
        if (nameNotifier)
            nameNotifier->setAlwaysUpdate(true);
        // Fills the label at once; if the notifier could not be created it shows the dashes.
        updateMultiName();
        // Both notifiers lead to the same slot, because the lit button depends on the part and the
        // switch together. They are not kept, since soloChanged reads the values from the API.
        CSimpleNotifier::Create(*api, mixer, QStringLiteral("00kPartSoloParam8/kCurrentSelectPart"),
                                0, "1soloChanged()");
        CSimpleNotifier::Create(*api, mixer, QStringLiteral("00kPartSoloParam8/kSoloSwitch"), 0,
                                "1soloChanged()");
    }

    void refresh() {
        for (Strip* strip : strips)
            strip->refresh();
    }

    // Shows a selection decided elsewhere. setChecked emits neither pressed nor clicked, so
    // partSelect does not run and nothing is reported back to the window.
    void setMultiCommon() {
        if (!common->isChecked())
            common->setChecked(true);
        // isHidden tells whether the twin itself was hidden, even while the whole mixer is off
        // screen, so it stands for whether multi compare is on.
        if (!commonTwin->isHidden())
            commonTwin->setChecked(true);
        updateSelect();
    }

    void setPart(int part) {
        // A part outside 0 to 15 is ignored and the selection stays as it was.
        if (part < 0 || part >= kParts)
            return;
        if (!selects[part]->isChecked())
            selects[part]->setChecked(true);
        if (!twins[part]->isHidden())
            twins[part]->setChecked(true);
        updateSelect();
    }

    // The highlights follow the checked select; only what changed is repainted.
    void updateSelect() {
        const bool multi = common->isChecked();
        // Either width counts as shown. A change of width while the multi stays selected is
        // therefore not handled here but in swapCommonHighlight.
        const bool shown = !form.wideHighlight->isHidden() || !form.narrowHighlight->isHidden();
        if (multi && !shown) {
            (stretched ? form.wideHighlight : form.narrowHighlight)->setVisible(true);
            form.frameMultiCommon->repaint();
        } else if (!multi && shown) {
            form.wideHighlight->setVisible(false);
            form.narrowHighlight->setVisible(false);
            form.frameMultiCommon->repaint();
        }
        // While the multi is selected every strip is deselected, whatever its own button says.
        for (int i = 0; i < kParts; ++i)
            strips[i]->select(!multi && selects[i]->isChecked());
    }

    // The selection is reported to the window and drawn at once; no pending events are run in
    // the middle of the click, so queued deletions and a second selection wait their turn.
    void partSelect() {
        // Connected to both pressed and clicked, so one full click comes here twice, each time
        // reading the buttons checked at that moment. The window has to accept the same selection
        // repeated.
        if (common->isChecked()) {
            mixer_window::selectMultiCommon(window);
        } else {
            for (int i = 0; i < kParts; ++i)
                if (selects[i]->isChecked())
                    mixer_window::selectMultiPart(window, i);
        }
        updateSelect();
    }

    // Copies the choice made on the twins to the selects beneath. Checking a select emits no
    // click, so the closing partSelect call is what informs the window.
    void multiComparePartChange() {
        if (commonTwin->isChecked()) {
            common->setChecked(true);
        } else {
            for (int i = 0; i < kParts; ++i)
                if (twins[i]->isChecked())
                    selects[i]->setChecked(true);
        }
        partSelect();
    }

    void multiCompareMode(bool on) {
        // Hidden first, so that the new geometry, colour and twins are prepared unseen and appear
        // together.
        mask->hide();
        if (on) {
            mask->setGeometry(MultiCompareMaskRect);
            mask->raise();
            forEachPair([](CMixerPartSelect* select, CMixerPartSelect* twin) {
                select->compareMode(true);
                twin->show();
            });
            // Has to follow setGeometry, because the fill is made in the mask's current size.
            fillMask(MultiCompareColor);
            // The twins take over the current selection, so the mask shows the same choice as the
            // buttons it covers.
            if (common->isChecked()) {
                commonTwin->setChecked(true);
            } else {
                for (int i = 0; i < kParts; ++i)
                    if (selects[i]->isChecked()) {
                        twins[i]->setChecked(true);
                        break;
                    }
            }
            mask->show();
        } else {
            forEachPair([](CMixerPartSelect* select, CMixerPartSelect* twin) {
                select->compareMode(false);
                twin->hide();
            });
        }
        // The mixer's own request goes first; then each select and twin gets a separate one with
        // off and an empty rectangle, in both modes.
        mixer_window::disableKeyEvent(window, mixer, on, MultiCompareMaskRect);
        forEachPair([this](CMixerPartSelect* select, CMixerPartSelect* twin) {
            mixer_window::disableKeyEvent(window, select, false, QRect());
            mixer_window::disableKeyEvent(window, twin, false, QRect());
        });
    }

    // Uses the same mask label as multiCompareMode, so a call to either one first hides whatever
    // the other had shown. The twins' own state is left alone.
    void voiceCompareMode(bool on) {
        mask->hide();
        if (on) {
            mask->setGeometry(VoiceCompareMaskRect);
            mask->raise();
            fillMask(VoiceCompareColor);
            mask->show();
        }
        mixer_window::disableKeyEvent(window, mixer, on, VoiceCompareMaskRect);
    }

    void voiceLibraryOpen(int part, bool on) {
        if (part < 0 || part >= kParts)
            return;
        strips[part]->openVoiceLibrary->setVisible(on);
        // Opening is drawn at once, without waiting for the event loop; closing is left to the
        // normal update.
        if (on)
            strips[part]->repaint();
    }

    void multiLibraryOpen(CExpress* openMultiLibrary, bool on) {
        openMultiLibrary->setVisible(on);
        if (on)
            form.frameMultiCommon->repaint();
    }

    void updateEditFlag() {
        if (!api || !editFlagNotifier)
            return;
        const bool flag = editFlagNotifier->getValue() != 0;
        // Select and twin both get the flag, so the lamp is right whichever of them is on view.
        common->setEditFlag(flag);
        commonTwin->setEditFlag(flag);
    }

    // There are three outcomes: without API or notifier the label shows dashes, a successful
    // conversion sets the new name, and a failed one leaves the previous text standing. The
    // information text is built afterwards in each case, from what the label then holds.
    void updateMultiName() {
        QString text;
        if (!api || !nameNotifier)
            form.labelMultiName->setText(QStringLiteral("---"));
        else if (api->MAPI_getDisplayStringForValue(0, 0, &text, nullptr, nameNotifier->getValue(),
                                                    0, nameNotifier->element(),
                                                    nameNotifier->param()) == S_OK)
            form.labelMultiName->setText(text);
        mixer_window::appendInfoMessageList(window, form.labelMultiLibrary,
                                            QStringLiteral("Multi Name\n  ") +
                                                form.labelMultiName->text());
        form.labelMultiLibrary->update();
    }

    void updateVoiceEditFlag(int part, bool flag) {
        if (api && part >= 0 && part < kParts)
            selects[part]->setEditFlag(flag);
    }

    // May run on the MIDI receive thread: reads only whether the twin is hidden.
    void updateNoteOn(int part, bool on) {
        if (!api || part < 0 || part >= kParts)
            return;
        (twins[part]->isHidden() ? selects[part] : twins[part])->setNoteOn(on);
    }

    void noteStatusClear(int part) {
        if (!api || part < 0 || part >= kParts)
            return;
        // Both are cleared, because updateNoteOn marks whichever button is on view at the time and
        // compare mode may have changed since.
        selects[part]->noteStatusClear();
        twins[part]->noteStatusClear();
    }

    void setFocusSelect() {
        if (common->isChecked()) {
            common->setFocus(Qt::OtherFocusReason);
            if (!commonTwin->isHidden()) {
                // Focus goes to the twin last, so it ends up with the keyboard while compare mode
                // covers the select.
                commonTwin->setFocus(Qt::OtherFocusReason);
                commonTwin->setChecked(true);
            }
            return;
        }
        for (int i = 0; i < kParts; ++i) {
            if (!selects[i]->isChecked())
                continue;
            selects[i]->setFocus(Qt::OtherFocusReason);
            if (!twins[i]->isHidden()) {
                twins[i]->setChecked(true);
                twins[i]->setFocus(Qt::OtherFocusReason);
            }
        }
    }

    // At most one solo button is lit: the current part's, while the solo switch is on.
    void soloChanged() {
        if (!api)
            return;
        // Counts from 0 like the strip index: with current 4 and the switch on, strips[4] is lit
        // and its text reads Part5.
        const int current =
            api->MAPI_getIndParam(kPartSoloElement, kCurrentSelectPart, 0, false, nullptr);
        const bool solo = api->MAPI_getIndParam(kPartSoloElement, kSoloSwitch, 0, false, nullptr);
        for (int i = 0; i < kParts; ++i) {
            const bool on = solo && i == current;
            COnOffButton* button = strips[i]->buttonSolo;
            // Buttons already in the right state are not redrawn, but the information text below
            // is sent for all sixteen each time. setChecked emits no clicked signal.
            if (button->isChecked() != on) {
                button->setChecked(on);
                button->updateErasePixmap();
                button->update();
            }
            mixer_window::appendInfoMessageList(
                window, button,
                QStringLiteral("Part%1\nSolo Switch\n  %2")
                    .arg(i + 1)
                    .arg(on ? QStringLiteral("on") : QStringLiteral("off")));
        }
    }

    // The large mixer's layouts switch the common highlight with the rest of the view.
    void swapCommonHighlight() {
        // With a part selected both common highlights are hidden and must stay so.
        if (!common->isChecked())
            return;
        // Reads stretched, so the caller has to set the new value first. Exactly one of the two
        // remains visible.
        form.wideHighlight->setVisible(stretched);
        form.narrowHighlight->setVisible(!stretched);
    }

    Mixer* mixer;
    MainEditorIEditorExtensions_vst_rack_qx* window;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    bool stretched;
    // All pointers are null until build copies the mixer's form in.
    Form form{};
    std::array<Strip*, kParts> strips{};
    CMixerPartSelect* common = nullptr;
    CMixerPartSelect* commonTwin = nullptr;
    std::array<CMixerPartSelect*, kParts> selects{};
    std::array<CMixerPartSelect*, kParts> twins{};
    // Parent of every twin, so the twins can be seen only while the mask is.
    QLabel* mask;
    // Null until initializeStripsAndNotifiers, and afterwards if creation failed, so users of
    // either pointer check it.
    CSimpleNotifier* editFlagNotifier = nullptr;
    CSimpleNotifier* nameNotifier = nullptr;

private:
    CMixerPartSelect* makeSelect(QWidget* parent, QWidget* strip, const QString& caption,
                                 const QString& image, const QPoint& at, int editFlagType) {
        auto* select = new CMixerPartSelect(parent, strip, caption, image, at.x(), at.y());
        select->setEditFlagType(editFlagType);
        QObject::connect(select, &QAbstractButton::pressed, mixer, &Mixer::partSelect);
        QObject::connect(select, &QAbstractButton::clicked, mixer, &Mixer::partSelect);
        return select;
    }

    // The twins lie on the mask, drawn over its colour, and show their two-state image.
    void installMenus() {
        QList<QWidget*> stripWidgets;
        // The common pair comes first, then select and twin of each part: part index 3 has its
        // select at position 8 and its twin at 9.
        QList<QWidget*> buttons{common, commonTwin};
        for (int i = 0; i < kParts; ++i) {
            stripWidgets << strips[i];
            buttons << selects[i] << twins[i];
        }
        part_mixer_menus::install(mixer, window, form.frameMultiCommon, stripWidgets, buttons);
    }

    CMixerPartSelect* makeTwin(const QString& caption, const QString& image, const QPoint& at,
                               int editFlagType) {
        // A twin has the mask as parent and no strip of its own.
        auto* twin = new CMixerPartSelect(mask, nullptr, caption, image, at.x(), at.y());
        twin->setEditFlagType(editFlagType);
        QObject::connect(twin, &QAbstractButton::pressed, mixer, &Mixer::multiComparePartChange);
        QObject::connect(twin, &QAbstractButton::clicked, mixer, &Mixer::multiComparePartChange);
        twin->compareMode(true);
        // An explicit hide, because the isHidden tests elsewhere take it to mean that compare mode
        // is off.
        twin->hide();
        return twin;
    }

    // A click in the mute column just above or below part i's mute button selects the part.
    void muteGap(int part, int y, int rows) {
        COnOffButton* area = mixer_form::pressSwitch(
            mixer, "", QRect(form.buttonsMute->x(), y, form.buttonsMute->width(), rows));
        area->setObjectName(QString());
        // Works as a plain push area that keeps no state of its own.
        area->setCheckable(false);
        area->setOffStateTrigger(COnOffButton::buttonRelease);
        CMixerPartSelect* select = selects[part];
        // The select is the connection's context, so the connection ends when the select is
        // destroyed. click() does not move the keyboard focus the way a mouse click can, hence the
        // separate setFocus.
        QObject::connect(area, &QAbstractButton::clicked, select, [select] {
            select->click();
            select->setFocus();
        });
    }

    void fillMask(const QColor& colour) {
        QPixmap fill(mask->size());
        fill.fill(colour);
        mask->setPixmap(fill);
    }

    // Calls f for all seventeen pairs, the common one first and then parts 0 to 15. The pairs must
    // have been built, since f receives the pointers unchecked.
    template <class F> void forEachPair(F f) {
        f(common, commonTwin);
        for (int i = 0; i < kParts; ++i)
            f(selects[i], twins[i]);
    }
};
