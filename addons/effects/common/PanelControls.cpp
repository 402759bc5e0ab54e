/*
 * Makes the knobs and value fields that effect panels share. Each function creates a control under
 * a parameter tag, sets its mouse handling and backdrop, and only then adds it to the editor and
 * returns it. A knob and a field given the same tag stand for the same parameter.
 */
#include "addons/effects/common/PanelControls.h"

#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/layouts/YOldGuiEditor.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"

namespace {

constexpr YColor kWhite{255, 255, 255};
// Centred both ways.
constexpr std::int64_t kCentred = 18;

} // namespace

YAnimDial* AddPanelKnob(YOldGuiEditor& editor, const YRect& rect, std::int64_t tag, YBitmap* strip,
                        std::int64_t frameHeight, const YRect& mouse, YBitmap* panel,
                        YPoint origin) {
    YAnimDial* dial = YAnimDial::Create(&editor, rect, tag, strip, 31, frameHeight, {0, 0}, 4, 30,
                                        330, origin.x, origin.y);
    dial->SetMouseEnableRect(mouse);
    // The backdrop offset is the control's own corner, so a knob at left 42, top 52 is backed by
    // the panel's pixels from (42, 52).
    if (panel != nullptr)
        dial->SetBackBitmap(panel, {rect.left, rect.top});
    editor.AddEditorControl(dial);
    return dial;
}

YDrawTextEdit* AddValueField(YOldGuiEditor& editor, const YRect& rect, std::int64_t tag,
                             YBitmap* panel) {
    YDrawTextEdit* field =
        YDrawTextEdit::Create(&editor, rect, tag, kWhite, kCentred, 4, 0, YTextEdit::kEditDrag);
    field->SetMouseEnabled(true);
    field->SetBackBitmap(panel, {rect.left, rect.top});
    editor.AddEditorControl(field);
    return field;
}
