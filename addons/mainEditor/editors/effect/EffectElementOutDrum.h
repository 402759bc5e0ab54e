#pragma once

#include "addons/mainEditor/editors/effect/ElementOutArrows.h"
#include "ui_EffectElementOutDrum.h"
#include "widgets/frames/CBgFrame.h"

// The output routing of the drum key selected in the editor: its switch, three radios that send
// it to insertion A, insertion B or through, its name (typed as a note name) and its chorus and
// reverb sends. The page that holds the block binds it. Its Qt class name is
// "EffectElementOutDrum".
class EffectElementOutDrum : public CBgFrame_vst_rack_qx, public Ui::EffectElementOutDrum {
    Q_OBJECT

public:
    // parent is null for a block made for a stack.
    explicit EffectElementOutDrum(QWidget* parent = nullptr);

    // Draws the key's arrows bright when on, dim otherwise; the same state again changes nothing.
    void setElementSw(bool on);
    bool elementSw() const { return switchedOn; }
    // Shows or hides the key's send dials and their value texts.
    void setEffectSendVisible(bool visible);
    const ElementOutArrows& arrows() const { return arrowImages; }

private:
    bool switchedOn = false;
    ElementOutArrows arrowImages;
};
