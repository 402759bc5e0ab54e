#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/common/TBufferedWidget.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class CVPopup;
class CVPopupPrivateSpin;

// The list window of a value popup: a pop-up whose current row lies exactly over the popup's
// select rectangle, with rows of names above and below, an optional category column on the
// left, scroll arrows, and the popup's spin part at its old screen position. A click on a row,
// the wheel, hovering over an arrow (auto-scroll: after 300 ms, then every 100 ms) and the spin
// part's keys choose; the value is always changed through the owner. The window is bound to
// the owner's parameter only so that the memory API's event filter takes undo snapshots of its
// clicks and wheel steps; it never observes the parameter.
class CVPopupPrivatePopup_vst_rack_qx : public TBufferedWidget<QWidget>,
                                        public TMemProxy_vst_rack_qx {
public:
    // Targets of the pointer: a row number 0 or more, or one of these; -6 - r is category
    // row r.
    enum Target {
        kNothing = -1,
        kItemUp = -2,
        kItemDown = -3,
        kCategoryUp = -4,
        kCategoryDown = -5,
        kCategoryRow0 = -6
    };
    // Which way the list last moved.
    enum Direction { kNone = 0, kLater = 1, kEarlier = 2 };
    static constexpr int kScrollDelayMs = 300;
    static constexpr int kScrollMs = 100;
    static constexpr int kWheelHoldMs = 100;

    explicit CVPopupPrivatePopup_vst_rack_qx(CVPopup* owner);
    ~CVPopupPrivatePopup_vst_rack_qx() override;

    // Lays the window out over the owner for the names and the current index and repaints.
    void initialize(const QStringList& names, int current, CVPopupPrivateSpin* spin,
                    bool openFromSpin, bool containsSelectRect);
    void assignServer(const TMemProxy_vst_rack_qx& owner, int channel);
    void connectMemAPI() override {}
    // Only the copy: the parameter's value and the owner's undo notifiers.
    void process(const quint8* data, int operation, quint32 extra) override;

    void select(int index);
    void categoryChange(int category);
    void stepUp();
    void stepDown();
    void stepUpCategory();
    void stepDownCategory();
    void stopScroll();
    void clickOperation();
    void focusRemove();
    void setDirection(int d) { direction = d; }

    // What a test or a picture needs to see of the layout.
    int currentItem() const { return current; }
    int rowsAbove() const { return above; }
    int rowsBelow() const { return below; }
    int firstDrawnRow() const;
    int lastDrawnRow() const;
    int firstCategory() const { return firstCat; }
    bool stripePhase() const { return phase; }
    QRect listRect() const { return listArea; }
    QRect rowRect(int row) const;
    QRect itemUpRect() const { return itemUp; }
    QRect itemDownRect() const { return itemDown; }
    QRect categoryRect() const { return categoryArea; }
    QRect spinRect() const { return spinArea; }
    int hoverTarget() const { return hover; }
    // Moves with the left button held go on to the spin part (opened from it).
    bool forwardsToSpin() const { return openedFromSpin; }
    int scrollTarget() const { return scroll; }
    const QStringList& itemTexts() const { return items; }
    const QStringList& categoryTexts() const { return categories; }
    // The stripe of an item row: odd (true) or even.
    bool oddStripe(int row) const;
    // The target under a point in window coordinates.
    int hitTest(const QPoint& point) const;

    void repaintScreenPrimitive(QPainter& painter) override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void paintEvent(QPaintEvent*) override {}

private:
    int itemCount() const { return static_cast<int>(items.size()); }
    bool canScroll(int target) const;
    // Moves the owner to the next (later) or previous item; false at an end without wrap.
    bool stepItem(bool later, bool wrap);
    bool moveCategory(bool down);
    void setOwnerIndex(int index);
    void updateHover(const QPoint& point);
    void forwardToSpin(QMouseEvent* e);
    void scrollStep();
    void wheelTimeout();
    bool ownerBound() const;
    void redraw();
    void drawCategories(QPainter& painter);
    void drawItems(QPainter& painter);
    void drawArrow(QPainter& painter, const QRect& area, const QPixmap& image, bool enabled,
                   int target);
    void drawRow(QPainter& painter, const QRect& row, const QString& text, bool hovered,
                 bool current, bool pressedKind, bool odd, const QPoint& offset,
                 Qt::Alignment alignment);

    QPointer<CVPopup> owner;
    QPointer<CVPopupPrivateSpin> spin;
    QStringList items;
    QStringList categories;
    QList<int> categoryOf;
    QRect listArea;
    QRect itemUp;
    QRect itemDown;
    QRect categoryArea;
    QRect categoryUp;
    QRect categoryDown;
    QRect spinArea;
    bool loop = false;
    bool firstStep = false;
    bool openedFromSpin = false;
    bool phase = false;
    bool itemUpEnabled = false;
    bool itemDownEnabled = false;
    bool categoryUpEnabled = false;
    bool categoryDownEnabled = false;
    int rows = 1;
    int categoryRows = 0;
    int above = 0;
    int below = 0;
    int firstCat = 0;
    int categoryOffset = 0;
    int spacer = 1;
    int rowHeight = 0;
    int current = 0;
    int hover = kNothing;
    int pressed = kNothing;
    int scroll = kNothing;
    QTimer wheelTimer;
    QTimer scrollTimer;
    int direction = kNone;
};
