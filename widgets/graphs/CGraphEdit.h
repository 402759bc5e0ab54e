#pragma once

#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/common/TBufferedWidget.h"
#include "widgets/plural/PluralNotifiers.h"

#include <QColor>
#include <QCursor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

// The base of the editors that show several parameters as points joined by lines (the LFO
// picture, the envelope and scaling graphs). A point carries up to one parameter per axis; the
// user drags its handle and the parameters follow, one value unit per pixel unless a subclass
// maps otherwise. The base owns the points, their binding (one notifier per part of the
// ";"-separated address list), hit testing, dragging within each axis's range, handles, the
// value text and the drag cursors; subclasses place the points (UpdatePoints) and draw the lines
// (DrawLines). Qt class name "CGraphEdit".
class CGraphEdit : public TBufferedWidget<QWidget>, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
    Q_PROPERTY(bool isAntialiasing MEMBER isAntialiasing WRITE setIsAntialiasing)
    Q_PROPERTY(bool isShowHideHandle READ isShowHideHandleMode WRITE setIsShowHideHandle)
    Q_PROPERTY(QColor handleColor MEMBER handleColor WRITE setHandleColor)
    Q_PROPERTY(QColor lineColor READ lineColour WRITE setLineColor)
    Q_PROPERTY(QColor textColor MEMBER textColor WRITE setTextColor)
    Q_PROPERTY(QPixmap backgroundPixmap READ getBackgroundPixmap WRITE setBackgroundPixmap)
    Q_PROPERTY(QPixmap lrCursorPixmap READ getLrCursorPixmap WRITE setLrCursorPixmap)
    Q_PROPERTY(QPixmap upDownCursorPixmap READ getUpDownCursorPixmap WRITE setUpDownCursorPixmap)
    Q_PROPERTY(QPixmap crossCursorPixmap READ getCrossCursorPixmap WRITE setCrossCursorPixmap)
    Q_PROPERTY(int lrCursorPixmapCount MEMBER lrCursorPixmapCount WRITE setLrCursorPixmapCount)
    Q_PROPERTY(
        int upDownCursorPixmapCount MEMBER upDownCursorPixmapCount WRITE setUpDownCursorPixmapCount)
    Q_PROPERTY(
        int crossCursorPixmapCount MEMBER crossCursorPixmapCount WRITE setCrossCursorPixmapCount)
    Q_PROPERTY(bool showHideHandle READ handlesShown WRITE setShowHideHandle)
    Q_PROPERTY(QRect graphRect MEMBER graphRect WRITE setGraphRect)

public:
    // The forms set these by their setters, which store the value and draw nothing.
    void setIsAntialiasing(bool value) { isAntialiasing = value; }
    void setHandleColor(const QColor& value) { handleColor = value; }
    void setTextColor(const QColor& value) { textColor = value; }
    void setLrCursorPixmapCount(int value) { lrCursorPixmapCount = value; }
    void setUpDownCursorPixmapCount(int value) { upDownCursorPixmapCount = value; }
    void setCrossCursorPixmapCount(int value) { crossCursorPixmapCount = value; }
    void setGraphRect(const QRect& value) { graphRect = value; }

    struct GraphPoint {
        QString xName, yName;
        int xTableId = 0, yTableId = 0;
        // Not owned: entries of the graph's notifier list, or null where the axis is not bound.
        CSimpleNotifier_vst_rack_qx* xNotifier = nullptr;
        CSimpleNotifier_vst_rack_qx* yNotifier = nullptr;
        // An axis whose minimum equals its maximum cannot be dragged.
        int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        int xPos = 0, yPos = 0;
        int xValue = 0, yValue = 0;
        // -1: moving right lowers xValue; it also swaps which end of a range counts as which.
        int xDirection = 1;
    };
    using PointList = std::vector<GraphPoint>;
    enum DragModes { kDragCross = 1, kDragLeftRight = 2, kDragUpDown = 3 };

    explicit CGraphEdit(QWidget* parent = nullptr, const char* name = nullptr);
    ~CGraphEdit() override;

    QList<CSimpleNotifier_vst_rack_qx*> getSimpleNotifireList() const;
    void AddPoint(const GraphPoint& point);
    // Unregisters the observers and empties the points; the notifiers stay.
    void ClearPoints();
    void registerObservers();
    void unregisterObservers();
    // Reads every bound axis's value and range from its notifier, then refreshes the picture.
    void getValues();

    void setSpotlight(int index);
    QColor lineColour() const { return lineColor; }
    // While handles show only on demand, the lines are drawn half transparent (alpha 150).
    void setLineColor(const QColor& colour);
    bool isShowHideHandleMode() const { return isShowHideHandle; }
    // Off means the handles are always drawn.
    void setIsShowHideHandle(bool onDemand);
    bool handlesShown() const { return showHideHandle; }
    void setShowHideHandle(bool show);
    int graphHeight() const;
    int graphWidth() const;
    // False while disabled or while the memory API reports a point's parameter not editable.
    bool isEditable() const;
    void setMouseCursor();
    static void setGoodPart(QPoint& point, int value, bool horizontal);
    static int goodPart(QPoint point, bool horizontal);
    int getCursorPixmapIndex(DragModes mode) const;
    int getLRCursorPixmapIndex() const;
    int getUpDownCursorPixmapIndex() const;

    const PointList& points() const { return pointList; }
    int grabbedIndex() const { return grabbed; }
    int hoverIndex() const { return hover; }
    int spotlightIndex() const { return spotlight; }
    int currentCursorCell() const { return cursorCell; }
    const QCursor& ownCursor() const { return cursor; }

    void connectMemAPI() override;
    QString namedAddress() const override { return TMemProxy_vst_rack_qx::namedAddress(); }
    bool isUndoEnable() const override { return TMemProxy_vst_rack_qx::isUndoEnable(); }
    int numDefaultKind() const override { return TMemProxy_vst_rack_qx::numDefaultKind(); }

    virtual void UpdatePoints(PointList& list);
    virtual void DrawLines(QPainter& painter, PointList& list);
    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;
    // A subclass's rules between points, after every move and every refresh of the values.
    virtual void checkHandleValue() {}
    virtual void calcPoint(GraphPoint& point, QPoint pos);
    virtual int findPoint(int x, int y) const;
    virtual int getCrossCursorPixmapIndex() const;
    virtual int scaleXPos(const GraphPoint& point, int a, int b) const;
    virtual int scaleXVal(QPoint pos, const GraphPoint& point, int a, int b) const;
    virtual DragModes GetAllowedDragModes(GraphPoint& point, int, int) const;

    // QPixmap has no comparison, so the pictures' properties have accessors.
    QPixmap getBackgroundPixmap() const { return backgroundPixmap; }
    void setBackgroundPixmap(const QPixmap& p) { backgroundPixmap = p; }
    QPixmap getLrCursorPixmap() const { return lrCursorPixmap; }
    void setLrCursorPixmap(const QPixmap& p) { lrCursorPixmap = p; }
    QPixmap getUpDownCursorPixmap() const { return upDownCursorPixmap; }
    void setUpDownCursorPixmap(const QPixmap& p) { upDownCursorPixmap = p; }
    QPixmap getCrossCursorPixmap() const { return crossCursorPixmap; }
    void setCrossCursorPixmap(const QPixmap& p) { crossCursorPixmap = p; }

    bool isAntialiasing = false;
    QColor handleColor{0, 0, 0, 255};
    QColor textColor{0, 0, 0, 255};
    QPixmap backgroundPixmap;
    QPixmap lrCursorPixmap;
    QPixmap upDownCursorPixmap;
    QPixmap crossCursorPixmap;
    int lrCursorPixmapCount = 0;
    int upDownCursorPixmapCount = 0;
    int crossCursorPixmapCount = 0;
    // Only its size counts: the height and width the points are placed in.
    QRect graphRect;

public slots:
    // Operations 3 (copy every point's parameters) and 1 (every parameter to its default), on
    // the Qt thread only; paste and the alternative default leave the graph as it is.
    void process(const quint8*, int operation, quint32 extra) override;
    // One notifier per part, empty parts kept; notifiers of an earlier list are deleted.
    void setNamedAddress(const QString& str) override;
    void reloadMemoryAPIValues() {}
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;

    void applyConnection(int ch) override;

    // The event handlers and drawing hooks are slots too, so that forms and scripts reach them.
protected slots:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    virtual void memapiChangeEvent(int);
    virtual void createValueText(const GraphPoint& graphPoint, QString& textString);
    virtual void drawHandle(QPainter& p);
    void leaveEvent(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

protected:
    bool event(QEvent* e) override;

    // The handles in index order, the topmost last, and the value text of the hovered and the
    // grabbed point: beside the handle, or in the graph's top or bottom margin.
    void drawHandleSquares(QPainter& painter, bool textBeside);
    // Draws the value text of a point in the text rectangle the subclass chose.
    void drawValueText(QPainter& painter, const GraphPoint& point, bool besideHandle);
    // The point drawn last, on top: the grabbed one while dragging, else the spotlit one.
    int topmostPoint() const;
    void redraw();

    PointList pointList;
    int grabbed = -1;
    int hover = -1;
    int spotlight = -1;
    bool dragging = false;

private:
    void movePointOffset(GraphPoint& point, QPoint pos, bool horizontal);
    void writeDraggedValues(GraphPoint& point);
    void mouseCursorKind();
    void setMouseStatus(const QPixmap& pixmap, int count, DragModes mode);
    void refreshDragCursor();
    void showOwnCursor();
    // Every bound notifier of the points, x axes first, then y axes.
    template <class Visit> void forEachAxisNotifier(Visit visit) const;

    QColor lineColor{0, 0, 0, 255};
    QPoint overshoot{0, 0};
    QPoint pressPos;
    bool showHideHandle = false;
    bool isShowHideHandle = false;
    PluralNotifiers notifiers;
    QStringList addressTexts;
    QPoint lastPos;
    QCursor cursor{Qt::ArrowCursor};
    int lastChannel = -1;
    int cursorCell = -1;
    // Set by the first polish: a new address list then rebuilds the points at once.
    bool polished = false;
};

inline void CGraphEdit::setUndoEnable(bool enable) {
    TMemProxy_vst_rack_qx::setUndoEnable(enable);
}
inline void CGraphEdit::setNumDefaultKind(int kinds) {
    TMemProxy_vst_rack_qx::setNumDefaultKind(kinds);
}
inline void CGraphEdit::paintEvent(QPaintEvent*) {}

using CGraphEdit_vst_rack_qx = CGraphEdit;
