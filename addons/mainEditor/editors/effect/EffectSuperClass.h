#pragma once

#include "addons/mainEditor/editors/base/CPartEditor.h"
#include "addons/mainEditor/editors/effect/EffectConnection.h"
#include "ui_EffectSuperClass.h"

#include <QList>
#include <QPoint>

class COnOffButton;

// The common base of the effect pages: the form every one of them shows (the sixteen insertion
// switches, the multi's chorus and reverb panel, the effect selector tabs and the two stacks the
// pages fill), the routing diagram kept in step with the panel's dials, and a compare mode that
// leaves the selector tabs usable above the compare overlay. Its Qt class name is
// "EffectSuperClass".
class EffectSuperClass : public CPartEditor_vst_rack_qx, public Ui::EffectSuperClass {
    Q_OBJECT

public:
    // The effect whose parameter page is shown.
    enum EffectSelect : int {
        EffectInsertionA = 0,
        EffectInsertionB = 1,
        EffectChorus = 2,
        EffectReverb = 3
    };
    // The selection of a new page: none of the four, so the first effectSelect always acts (the
    // fixed underlying type makes it a value of the type).
    static constexpr EffectSelect kNoSelection = static_cast<EffectSelect>(4);
    // Where the routing diagram stands: three pixels of ground under the panels above it (they
    // end at 237), as the panels keep between them, so that its field's line and theirs read
    // as two lines; the parameter stack under it keeps the same ground.
    static constexpr QPoint kEffectConnectionPoint{7, 242};

    explicit EffectSuperClass(MainEditorIEditorExtensions_vst_rack_qx* shell);
    ~EffectSuperClass() override;

    // Follows the editor-state mode and binds the chorus and reverb panel, whose addresses name
    // fixed channels; the rest of the page is bound by the pages.
    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    // Under one LateUpdater: binds the page to part, shows the current effect for it again and
    // moves the diagram to the part.
    void setPart(int part) override;
    // As the base, but the registered selector tabs stay above the overlay and keep their input.
    void compareMode(bool on) override;

    // Moves button onto the page at the place it has on screen (when it lies inside the page)
    // and lists it as a selector tab; a button listed twice is handled twice.
    void appendEffectSelector(COnOffButton_vst_rack_qx* button);
    // Gives button the new parent at the same coordinates, keeping it shown or hidden. Nothing
    // happens for a null pointer, a button without a parent, or the parent it already has.
    static void selectButtonParentChange(COnOffButton_vst_rack_qx* button, QWidget* parent);

    EffectSelect selection() const { return selected; }
    int insertionBlock() const { return shownInsertionBlock; }
    EffectConnection* effectConnection() const { return diagram; }
    const QList<COnOffButton_vst_rack_qx*>& effectSelectors() const { return selectors; }

public slots:
    // Shows the parameter page of the given effect. A page returns at once when the argument
    // equals the selection; else it stores it, hides stackEffectParam under a LateUpdater, sets
    // the tabs' images and the stack's page, and refreshes a shown compare overlay.
    virtual void effectSelect(EffectSelect which) = 0;

protected slots:
    // Shows stackEffectParam again, which the pages hide while they switch.
    void restartUpdate() override;
    void effectSelectA();
    void effectSelectB();
    void effectSelectChorus();
    void effectSelectReverb();

protected:
    // Deletes a widget of the form that a page does without, and forgets it.
    template <class Widget> static void drop(Widget*& widget) {
        delete widget;
        widget = nullptr;
    }
    // Drops what only a voice part's page uses: the drum-key background and the four
    // insertion-send controls.
    void dropVoicePartSends();
    // A click on the category label opens the type list beside it.
    static void openTypeOnCategoryClick(CLabelDisplay_vst_rack_qx* label,
                                        CVPopup_vst_rack_qx* popup);
    void setSelection(EffectSelect which) { selected = which; }
    // The effectSelect of a page that shows only the chorus and the reverb page: any other
    // selection is stored but changes neither the tabs nor the page shown.
    void selectChorusOrReverb(EffectSelect which, QWidget* chorusPage, QWidget* reverbPage);
    void setInsertionBlock(int block) { shownInsertionBlock = block; }

private:
    EffectSelect selected = kNoSelection;
    int shownInsertionBlock = 0;
    EffectConnection* diagram = nullptr;
    QList<COnOffButton_vst_rack_qx*> selectors;
};
