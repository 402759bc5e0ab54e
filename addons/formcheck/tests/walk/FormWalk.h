#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace form_walk {

class FormWalkHost;

// One form as the walk shows it: its name (where it is and in which state), the widget, and
// the farthest its captions may lie from their controls.
struct Form {
    QString name;
    QWidget* widget;
    int captionDistance;
};

using Visit = std::function<void(const Form&)>;

// Opens every form of the editor as a musician reaches it, in the host's editor area, and
// calls visit for each while it is shown: the main window's pages through both trees in
// voice and multi mode with a normal and a drum voice, its mixers, tree pane, keyboard panel
// and library panels, every dialog of the add-ons, and the effect editors in each block that
// shows them. Returns the number of forms visited.
int walkForms(FormWalkHost& host, const Visit& visit);

// Opens every dialog of the add-ons (not the main window), as walkForms does; for a host of
// another kind, whose dialogs lay out some of their controls elsewhere.
int walkDialogs(FormWalkHost& host, const Visit& visit);

} // namespace form_walk
