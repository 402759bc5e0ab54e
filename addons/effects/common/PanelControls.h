#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YPoint.h"
#include "addons/effects/toolkit/common/YRect.h"

class YAnimDial;
class YBitmap;
class YDrawTextEdit;
class YOldGuiEditor;

// Where a knob and its value field lie.
struct PanelKnobPlace {
    std::int64_t tag;
    YRect rect;
    YRect field;
};

// The controls every effect panel makes alike, added to the editor's main page over the
// panel's own pixels.

// A knob of a 31-frame strip turned from 30 to 330 degrees around its origin; with no panel it
// draws over nothing of its own.
YAnimDial* AddPanelKnob(YOldGuiEditor& editor, const YRect& rect, std::int64_t tag, YBitmap* strip,
                        std::int64_t frameHeight, const YRect& mouse, YBitmap* panel,
                        YPoint origin = {11, 11});
// A value field in white, centred, changed by dragging on its text.
YDrawTextEdit* AddValueField(YOldGuiEditor& editor, const YRect& rect, std::int64_t tag,
                             YBitmap* panel);
