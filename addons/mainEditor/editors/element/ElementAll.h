#pragma once

#include "addons/mainEditor/editors/base/CPartEditor.h"
#include "ui_ElementAll.h"

#include <array>

class CSimpleNotifier;
class ElementAllParam;

// The page of all eight elements of the current part's voice: a column of element switches
// and beside it one row per element with its main parameters and waveform. It follows the
// part; each row carries its own element. The pan controls of every row show in voice mode, and
// in multi mode only while the part's voice pan switch is on.
class ElementAll : public CPartEditor_vst_rack_qx, public Ui::ElementAll {
    Q_OBJECT

public:
    explicit ElementAll(MainEditorIEditorExtensions_vst_rack_qx* mainWindow);

    // Follows the part's voice pan switch and initialises the rows.
    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    // Shows every row's waveform again.
    void refresh() override;
    // Binds the switches, the voice pan switch and every row to part.
    void setPart(int part) override;
    // The part's voice pan switch, which the page only watches: a copy of the page carries the
    // elements, not the part's setting.
    QStringList excludeCopyParameterList() const override;
    // Shows or hides the waveform library's mark on the row of element (0 to 7).
    void openWaveLibrary(int element, bool open);
    ElementAllParam* row(int element) const { return rows.at(element); }

protected slots:
    void widgetShowHide() override;
    void updateMode() override;

private:
    std::array<ElementAllParam*, 8> rows{};
    CSimpleNotifier* voicePan = nullptr;
};
