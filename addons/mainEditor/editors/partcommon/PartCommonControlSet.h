#pragma once

#include "addons/mainEditor/editors/base/CPartEditor.h"
#include "addons/mainEditor/trees/PartTreeMime.h"
#include "ui_PartCommonControlSet.h"

// PartCommonControlSetMimeSignature (PartTreeMime.h) is the MIME type under which the part tree
// copies and pastes this page's parameters.

// The controller-set page of a part: the six controller sets of the part's voice (source,
// destination, depth with its graph and scale, and for per-element destinations a row of eight
// element switches) and the part's MIDI receive switches. The page shows what the mode, the voice
// type and the control-change switch leave useful, draws each set's scale from its source, and
// has the source and destination popups read their texts again when the controller assignments
// or the insertion types those texts name change. Qt class name "PartCommonControlSet".
class PartCommonControlSet : public CPartEditor_vst_rack_qx, public Ui::PartCommonControlSet {
    Q_OBJECT

public:
    // The graph type of a bipolar source (drawn through the centre) and of one that starts at
    // zero; any other source value gets kGraphUnknown, drawn like the unipolar one.
    enum GraphType : int { kGraphBipolar = 0, kGraphUnipolar = 1, kGraphUnknown = 2 };

    explicit PartCommonControlSet(MainEditorIEditorExtensions_vst_rack_qx* window);

    // Follows the mode, the system's nine controller assignments and the part's two insertion
    // types; the controls are bound by setPart.
    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    // Binds the page to part, draws the six scales for the sources it now shows (a source that
    // was already 0 reports no change) and applies the visibility rules.
    void setPart(int part) override;
    // The eighteen receive switches, which belong to the multi's part and not to the voice.
    QStringList excludeDiffModeCopyParameterList() const override;

    static int searchGraphType(int source);
    // Sets the graph type and the three scale texts of one set for source.
    static void drawScale(CDepth_vst_rack_qx* graph, CLabelDisplay_vst_rack_qx* left,
                          CLabelDisplay_vst_rack_qx* centre, CLabelDisplay_vst_rack_qx* right,
                          int source);

protected slots:
    void widgetShowHide() override;
    void updateMode() override;
    void updateVoiceType() override;
    void updateControlNumber();
    void updateInsertionParam();
    void changedControlSource1(int source);
    void changedControlSource2(int source);
    void changedControlSource3(int source);
    void changedControlSource4(int source);
    void changedControlSource5(int source);
    void changedControlSource6(int source);

private:
    static constexpr int kSets = 6;
    struct Set {
        CVPopup_vst_rack_qx* source;
        CVPopup_vst_rack_qx* destination;
        CPluralButtons_vst_rack_qx* elementSwitches;
        CDepth_vst_rack_qx* graph;
        CFader_vst_rack_qx* fader;
        CLabelDisplay_vst_rack_qx* left;
        CLabelDisplay_vst_rack_qx* centre;
        CLabelDisplay_vst_rack_qx* right;
    };
    Set set(int index) const;
    void drawScale(int index, int source);
};
