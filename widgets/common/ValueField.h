#pragma once

#include <QColor>

// The ground under a value text. The design sets values in its orange and stands them on black
// fields (the effect grid's cells): there they read at 5.5:1, straight on the panel's grey at
// 3.3:1 and on a selected mixer strip's blue at 2.7:1. A value widget therefore fills its own
// field under its text wherever it stands, so that no page has to draw one under each value, and
// a form that gives the widget a ground of its own keeps it. Texts in other colours (captions
// of scales, the information pane, file names) are not values and keep the ground they lie on.
namespace ValueField {

inline const QColor kValueColour{204, 102, 0};
inline const QColor kFieldColour{0, 0, 0};

// The colour a value widget fills its text area with: the form's ground when it gives one, the
// field under a value when the text is a value, else none (an invalid colour).
inline QColor ground(const QColor& given, const QColor& foreground) {
    if (given.isValid())
        return given;
    return foreground.isValid() && foreground.rgb() == kValueColour.rgb() ? kFieldColour : QColor();
}

} // namespace ValueField
