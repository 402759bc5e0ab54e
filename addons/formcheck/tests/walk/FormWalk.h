#pragma once

#include <QString>
#include <QStringList>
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

// What a walk did: the names of the forms it showed, in order, and of those it went to show
// that did not show.
struct Walked {
    QStringList shown;
    QStringList missing;
    // The effect pages' generic cells it went to show, one form for each effect type of each
    // block that no effect editor shows: named "<block>/grid/<type name>".
    QStringList grids;
    // Where a form showed something other than the program shows (a port list the MIDI system
    // never filled): the walk must show what a musician meets.
    QStringList unlike;
};

// Opens every form of the editor as a musician reaches it, in the host's editor area, and
// calls visit for each while it is shown: the start-up picture, the main window's pages
// through both trees in voice and multi mode with a normal and a drum voice (a page also in
// each state a switch on it shows, the amplitude page with its half damper on), its mode bar,
// mixers (beside the edit screen, alone, beside a library panel and while the screens slide),
// tree pane, keyboard panel and library panels, the effect editors in each block that shows
// them in both modes, and every dialog of the add-ons in each of its states.
Walked walkForms(FormWalkHost& host, const Visit& visit);

// Opens every dialog of the add-ons (not the main window) in each of its states, as walkForms
// does; for a host of another kind, whose dialogs lay out some of their controls elsewhere.
Walked walkDialogs(FormWalkHost& host, const Visit& visit);

} // namespace form_walk
