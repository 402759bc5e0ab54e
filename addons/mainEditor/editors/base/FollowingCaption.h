#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <vector>

class CBgFrame;
using CBgFrame_vst_rack_qx = CBgFrame;
class CExpress;
class QWidget;

// A caption that a page shows only while a control it names shows: a label drawn over the page,
// at a place of the page, visible exactly while at least one of the controls would show with
// the page. Backgrounds carry the captions of the controls a page always shows; a control
// that a page shows for some settings only gets its caption from here, so the page never names
// a control it does not show.
class FollowingCaption : public QObject {
    Q_OBJECT

public:
    // The caption's text, place, font and colour come from its row of the caption table.
    FollowingCaption(QWidget* parent, const QString& text, const QRect& at,
                     std::vector<QWidget*> controls, const QFont& font, const QColor& colour,
                     Qt::Alignment alignment);

    CExpress* label() const { return caption; }

    // Shows the caption also while other (a widget or a label) is hidden: a caption that gives
    // way to another one.
    void followWhileHidden(QObject* other);

    // Hides the caption while other shows, whatever the controls do: of captions that head one
    // group from different places, the one over the first shown part of it shows.
    void hideWhileShown(QWidget* other);

    // Hides the caption for good and deletes it and its label once control returns to the event
    // loop: the page may be walking its children (binding them) when it swaps its background.
    void retire();

    // The page whose background's table row made the caption (showFollowingCaptions); the
    // caption lies inside that page and goes with it.
    QWidget* shownFor = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    std::vector<QPointer<QObject>> controls;
    std::vector<bool> whileHidden;         // per control: the caption shows while it is hidden
    std::vector<QPointer<QWidget>> vetoes; // while one of these shows, the caption does not
    CExpress* caption;
};

// Shows the captions of the background image that follow their controls (the artwork's caption
// table, read from the resource ":/captions/mainEditor.txt") over the page that shows that
// background, each following the controls of the page it names (a name written "!name" shows
// the caption while that widget is hidden, one written "-name" hides it while that widget
// shows). The captions shown before for another background of the page go; a page that swaps
// its background calls this again.
void showFollowingCaptions(QWidget* page, const QString& image);

// Gives the page its background picture and the captions that picture's controls carry.
void setPageBackground(CBgFrame_vst_rack_qx* page, const QString& image);
