#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

class QObject;
class QWidget;

// The check a form must pass to read as a finished editor: every control has a caption near it,
// no texts overlap, no text is cut off by the control that draws it, every child lies inside its
// parent and no caption is drawn twice. A form is a shown widget (a page, a mixer, a dialog);
// its texts are the captions of its backgrounds (the artwork's caption table), the texts its
// labels draw and the values its controls draw, each measured as it is drawn.
namespace form_check {

// A place where a form departs from a rule on purpose: the form and object it concerns, the
// rule ("caption", "outside", "overlap", "twice" or "wide") and the reason, in the words of
// the design that places it so.
struct Allowance {
    const char* form;
    const char* object;
    const char* rule;
    const char* reason;
};

struct FormRules {
    QString form;        // the form's name in findings and allowances
    int captionDistance; // the farthest a caption may lie from its control, in pixels
    std::span<const Allowance> allowances = {};
};

// One text of a form, in the form's coordinates.
struct FormText {
    QString text;
    QRect rect;      // the line box as drawn
    QRect area;      // what the text must fit in: the drawer's clip, or a caption's box
    QString owner;   // object path, or the background image of a caption row
    QObject* source; // the object that draws it (for a caption row: the background's widget)
    bool caption;    // a background caption or a label's text
    bool background; // a row of a background's caption table
    bool heading;    // a background's title or group heading, not a control's caption
};

// A control that needs a caption: a visible widget bound to a parameter, or a popup.
struct FormControl {
    QWidget* widget;
    QRect rect;    // in the form's coordinates
    QString key;   // its parameters without channel codes: controls of one key share a caption
    QString owner; // object path
    // The picture under it that carries captions (the nearest one of its parents whose
    // background the caption table knows), and where that picture lies in the form.
    QString background;
    QPoint backgroundOrigin;
};

struct FormScan {
    std::vector<FormText> texts;
    std::vector<FormControl> controls;
    QStringList findings; // what the scan itself could not read (an unknown background)
};

// Collects the texts and controls of the shown form.
FormScan scanForm(QWidget* form);

// The findings of every rule, one line each; empty when the form passes.
QStringList checkForm(QWidget* form, const FormRules& rules);

// The rules on a scan, for tests that build a scan by hand.
QStringList checkScan(const FormScan& scan, QWidget* form, const FormRules& rules);

} // namespace form_check
