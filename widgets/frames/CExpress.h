#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>

#include <utility>

class QPainter;
class QWidget;

// A light label that is no widget: a child object of the widget it paints on, drawing a
// rectangle of colour, picture and text over its parent from a filter on the parent's paint
// events, so views carry many small texts without native child widgets. Labels of one parent
// paint in the parent's child order; raise and lower change that order.
class CExpress : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor)
    Q_PROPERTY(QPixmap backgroundPixmap READ backgroundPixmap WRITE setBackgroundPixmap)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool trim READ trim WRITE setTrim)
    Q_PROPERTY(QString trimLabel READ trimLabel WRITE setTrimLabel)

public:
    explicit CExpress(QWidget* parent);

    virtual QSize sizeHint() const { return QSize(200, 50); }
    virtual QSize minimumSizeHint() const { return QSize(0, 0); }
    // Sets the visible flag, rebuilds the picture and asks the parent to repaint.
    virtual void setVisible(bool on);
    // Draws the label in its own coordinates: background colour, picture, then the text when
    // the foreground colour is valid (shortened to the width with the trim label when trim is
    // on).
    virtual void draw(QPainter* painter);

    QColor backgroundColor() const { return background; }
    void setBackgroundColor(const QColor& colour);
    QColor foregroundColor() const { return foreground; }
    void setForegroundColor(const QColor& colour);
    QPixmap backgroundPixmap() const { return picture; }
    void setBackgroundPixmap(const QPixmap& pixmap);
    // Hands the picture over and keeps none, without drawing: a caller that paints the next
    // picture into it and sets it again allocates nothing.
    QPixmap takeBackgroundPixmap() { return std::exchange(picture, QPixmap()); }
    QString text() const { return content; }
    void setText(const QString& text);
    Qt::Alignment alignment() const { return placement; }
    void setAlignment(Qt::Alignment alignment);
    bool trim() const { return trimmed; }
    void setTrim(bool on);
    QString trimLabel() const { return ellipsis; }
    void setTrimLabel(const QString& label);
    QRect geometry() const { return area; }
    void setGeometry(const QRect& rect);
    // The label's own font from now on, instead of the parent's.
    void setFont(const QFont& font);
    // The own font when set, else the parent's, else the stored one.
    QFont font() const;
    // Moves the label to another widget (none: it paints nowhere).
    void setParent(QWidget* parent);
    QWidget* parentWidget() const { return host.data(); }
    bool isHidden() const { return !shown; }
    // A parent exists, the parent is visible and the label is not hidden.
    bool isVisible() const;
    // Whether a widget, or a label, would show when page shows: for a label, it is not hidden
    // and lies on page or on a widget of page that would show with it.
    static bool shownWith(QObject* object, QWidget* page);
    QPixmap doubleBuffer() const { return buffer; }
    // Paints the labels of the parent over it when a paint event of the parent reaches them.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The label's own visible flag changed (setVisible, show, hide).
    void shownChanged(bool shown);

public slots:
    // Asks the parent to repaint the label's rectangle later.
    void update();
    // Repaints the label's rectangle at once.
    void repaint();
    void show();
    void hide();
    // Paints the label after every other label of its parent.
    void raise();
    // Paints the label before every other label of its parent.
    void lower();

private:
    // Makes the picture again, when the label can be seen; else marks it out of date.
    void updateDoubleBuffer();
    // Makes the picture from the label's state and clears the out-of-date flag.
    void drawBuffer();
    // The pattern of every setter: rebuild, then ask for a repaint.
    void changed();
    // The labels of the parent in child order. Kept between paints and built again after the
    // parent's children changed (a label added, removed, raised or lowered).
    const QList<CExpress*>& siblings() const;
    // Detaches every label of the parent and attaches them again in the given order.
    void reorder(bool onTop);

    QPointer<QWidget> host;
    mutable QList<CExpress*> labelsOfHost;
    mutable bool labelsKnown = false;
    bool marked = false;
    bool outOfDate = true;
    bool shown = true;
    QRect area;
    QFont storedFont;
    bool ownFont = false;
    QPixmap buffer;
    QColor background;
    QColor foreground;
    QPixmap picture;
    QString content;
    Qt::Alignment placement = Qt::AlignCenter;
    bool trimmed = false;
    QString ellipsis;
};
