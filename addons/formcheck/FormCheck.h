#pragma once

#include "tools/artwork/PanelScript.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <span>
#include <vector>

class QObject;
class QWidget;

// The check a form must pass to read as a finished editor: every control has its own caption
// beside it, no caption stands beside a control it does not name, no texts overlap, no text is
// cut off by what draws it or runs into the next control, no text or widget lies across a
// border its background draws, every child lies inside its parent and no caption is drawn
// twice. A form is a shown widget (a page, a mixer, a dialog); its texts are the captions of
// its backgrounds (the artwork's caption table), the texts its labels draw and the values its
// controls draw, each measured as it is drawn. An effect editor's own controls, values and
// background are read from its toolkit's panes.
namespace form_check {

// A place where a form departs from a rule on purpose: the forms it concerns (their exact names,
// as the walk gives them), the one object (its path, a text as "<words>" of <its drawer or
// background>, or a box as <image> (x,y wxh)), the one rule it departs from (a rule's key, see
// formRules()) and the reason: the design that draws it so, and why a musician is not misled.
struct Allowance {
    std::vector<const char*> forms;
    const char* object;
    const char* rule;
    const char* reason;
};

struct FormRules {
    QString form;        // the form's name in findings and allowances
    int captionDistance; // the farthest a caption may lie from its control, in pixels
    std::span<const Allowance> allowances = {};
    // Where given, the allowances that excused a finding are added to it.
    std::set<const Allowance*>* used = nullptr;
};

// One text of a form, in the form's coordinates.
struct FormText {
    QString text;
    QRect rect;      // the line box as drawn
    QRect area;      // what the text must fit in: the drawer's clip, or a caption's box
    QString owner;   // object path, or the background image of a caption row
    QObject* source; // the object that draws it (for a caption row: the background's object)
    bool caption;    // a background caption or a label's text
    bool background; // a row of a background's caption table
    bool heading;    // a background's title or group heading: it names no control
    // The object names of the controls the caption names (from its table row); a label's text
    // with none names the control nearest to it.
    QStringList names;
    int line = 0;         // its row's line in the caption table
    bool left = false;    // a caption row set from its left edge (its box reaches to the next item)
    bool elided = false;  // a value shortened to fit its field (it ends in the field's trim mark)
    QFont font = QFont(); // the font it is drawn in
    QColor colour = QColor(); // for a caption row, the colour it is drawn in
    // Where its baseline starts, as drawn, for a text a widget draws (a run centred in its label
    // may fall between pixels); none for a caption row, drawn as its row says.
    std::optional<QPointF> origin = std::nullopt;
};

// A control that needs a caption: a visible widget bound to a parameter, a popup, one button of
// a row of buttons, or a control of an effect editor.
struct FormControl {
    QObject* widget; // the widget (or drawn label), or the effect editor that draws the control
    const void* identity; // the widget, or the effect editor's pane
    QRect rect;           // in the form's coordinates
    QString key;   // its parameters without channel codes: controls of one key share a caption
    QString owner; // object path, with "[n]" after it for the n-th button of a row of buttons
    QString name;  // what a caption row names it by: its object or parameter name
    // The picture under it that carries captions (the nearest one of its parents whose
    // background the caption table knows), and where that picture lies in the form.
    QString background;
    QPoint backgroundOrigin;
};

// A background picture the form shows, and the boxes its panel script outlines.
struct FormBackground {
    QString image;                               // its resource path
    QRect rect;                                  // where it lies in the form
    QObject* object;                             // what draws it
    QWidget* host;                               // the widget whose children lie on it
    std::vector<Artwork::PanelOutline> outlines; // in the form's coordinates
    // For an effect editor's picture, the names its controls go by (its parameters' names);
    // a widget's controls are its children, found by their object names.
    QStringList controlNames;
};

struct FormScan {
    // The form's shown objects, as formObjects() lists them (read again by the check when empty).
    std::vector<QObject*> objects;
    std::vector<FormText> texts;
    std::vector<FormControl> controls;
    std::vector<FormBackground> backgrounds;
    QStringList findings; // what the scan itself could not read (an unknown background)
};

// Collects the texts, controls and backgrounds of the shown form.
FormScan scanForm(QWidget* form);

// The findings of every rule, one line each; empty when the form passes.
QStringList checkForm(QWidget* form, const FormRules& rules);

// The rules on a scan, for tests that build a scan by hand.
QStringList checkScan(const FormScan& scan, QWidget* form, const FormRules& rules);

// One rule on a scan, by its key.
QStringList checkRule(const char* key, const FormScan& scan, QWidget* form, const FormRules& rules);

} // namespace form_check
