#pragma once

#include "addons/formcheck/FormCheck.h"

#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <limits>
#include <map>
#include <set>
#include <vector>

// What every rule of the form check reads: the scan, the form, what each caption names and
// reaches, and the pictures of what the form's objects paint. Each rule is one function of its
// own file (FormRuleList.h) that adds its findings here.
namespace form_check {

inline constexpr int kFar = std::numeric_limits<int>::max();

// How far a caption lies from a control when it lies above it (overlapping it across) or left
// of it (overlapping it in height), as captions are placed; kFar when it lies elsewhere.
int gapBetween(const QRect& caption, const QRect& control);

// How far apart two rectangles lie, whichever side.
int distanceBetween(const QRect& a, const QRect& b);

QString normalised(const QString& text);
QString describe(const QRect& r);

// A text as findings show it: its words, its row's line in the caption table, and its drawer.
QString where(const FormText& t);

// A text as an allowance names it: "<words>" of <drawer or background>.
QString objectOf(const FormText& t);

// A control as an allowance names it: its path; for a button of a row of buttons, the row's.
QString objectOf(const FormControl& c);

const char* kindName(Artwork::PanelOutline::Kind kind);

bool isAncestor(const QObject* above, const QObject* object);

// A graph or a curve: a picture of several parameters with handles to drag.
bool isGraph(const QObject* widget);

class RuleContext {
public:
    RuleContext(const FormScan& scan, QWidget* form, const FormRules& rules);

    // Whether an allowance names this form, this object and this rule; the allowance is
    // counted as used when it does.
    bool allowed(const QString& object, const char* rule) const;
    // Whether an allowance names this form, this rule and the object followed by rectangles
    // ("<object> (x,y wxh), (x,y wxh)"), one of which holds the area: an allowance of a part of
    // a picture excuses that part, not what appears beside it later.
    bool allowedWithin(const QString& object, const QRect& area, const char* rule) const;
    // Adds a finding, unless an allowance excuses it for the object.
    void find(const char* rule, const QString& object, const QString& finding);
    // Adds a finding no allowance can excuse.
    void report(const QString& finding);

    // Where the object lies in the form, read once.
    QRect rectOf(QObject* object) const;
    // What the object paints by itself, drawn once.
    const QImage& paintingOf(QObject* object);
    // The form as it shows, grabbed once.
    const QImage& shot();
    // A background's picture, loaded once for every form.
    const QImage& pictureOf(const QString& image);

    // A background's row names the controls of that name that lie on the background; a row of a
    // panel inside a page may name a control of the page around it.
    bool namesControl(const FormText& t, const FormControl& c) const;
    // What lies on a background: its own captions, and what the widgets on it draw.
    bool liesOn(QObject* object, const FormBackground& b) const;
    // Whether the object is, holds or lies in a control the caption names.
    bool isOwnControl(size_t ti, QObject* object) const;
    // Of the members, those that stand in line after the first one, as the cells of a table: of
    // its size, down its column or along its row, at the same step each time.
    std::vector<size_t> lineOfCopies(size_t first, const std::vector<size_t>& members) const;

    const FormScan& scan;
    QWidget* const form;
    const FormRules& rules;
    const int d; // the caption distance
    const std::vector<QObject*> objects;
    std::map<QString, std::vector<size_t>> groups; // the controls of each key
    std::vector<FormText> texts;                   // left captions narrowed to their rows
    std::vector<std::set<size_t>> named;           // the controls each caption names
    std::vector<std::set<size_t>> reach;           // of those, the ones it reaches
    QStringList findings;

private:
    void narrowLeftBox(FormText& t) const;
    std::set<size_t> namedBy(const FormText& t) const;
    std::set<size_t> reached(size_t ti) const;

    std::map<QObject*, QImage> paintings;
    QHash<QObject*, QRect> rects;
    QImage grabbed;
};

} // namespace form_check
