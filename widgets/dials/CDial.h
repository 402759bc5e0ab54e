#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/common/CUndoNotifierList.h"
#include "widgets/common/ParkedCursor.h"
#include "widgets/common/TBufferedWidget.h"
#include "widgets/dials/DialGeometry.h"

#include <QAbstractSlider>
#include <QPixmap>
#include <QPointer>

#include <optional>

#include "widgets/dials/CDialTip.h"

// The rotary knob of the editor views, bound to one parameter whose range it takes from the
// memory API. It draws one frame of a strip (one row per value step, one column per colour
// variant) and is turned by dragging in the knob mode of the editor's preferences: 0 follows the
// pointer's angle, 1 turns by the change of angle, 2 drags linearly with the cursor hidden and
// pinned to the knob's centre. Shift turns four times slower (magnification); arrow and page
// keys and the wheel step the value. Its Qt class name is "CDial".
class CDial : public TBufferedWidget<QAbstractSlider>, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(int disabledImageIndex READ disabledImageIndex WRITE setDisabledImageIndex)
    Q_PROPERTY(bool inverted READ inverted WRITE setInverted)
    Q_PROPERTY(bool numberToolTip READ numberToolTip WRITE setNumberToolTip)
    Q_PROPERTY(double minimumDegree READ minimumDegree WRITE setMinimumDegree)
    Q_PROPERTY(double maximumDegree READ maximumDegree WRITE setMaximumDegree)
    Q_PROPERTY(int linearSpeed READ linearSpeed WRITE setLinearSpeed)
    Q_PROPERTY(bool highPrecision READ highPrecision WRITE setHighPrecision)
    Q_PROPERTY(double magnification READ magnification WRITE setMagnification)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(QString undoNamedAddressList READ undoNamedAddressList WRITE setUndoNamedAddressList)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

public:
    enum KnobMode { kAbsolute = 0, kRelative = 1, kLinear = 2 };

    explicit CDial(QWidget* parent = nullptr);
    ~CDial() override;

    // Registers the dial under its address when bound and complete (connected or not).
    void connectMemAPI() override;

    QPixmap combinedImage() const { return strip; }
    void setCombinedImage(const QPixmap& image);
    int nSubImages() const { return subImages; }
    void setnSubImages(int rows);
    int nImageCategories() const { return categories; }
    void setnImageCategories(int columns);
    int disabledImageIndex() const { return disabledFrame; }
    void setDisabledImageIndex(int row);
    bool inverted() const { return invertedFrames; }
    void setInverted(bool on);
    // Whether the value tip exists.
    bool numberToolTip() const;
    // On makes the tip (with the current value's text when bound); off deletes it.
    void setNumberToolTip(bool on);
    double minimumDegree() const { return geometry.minimumDegree; }
    // Stored reduced to (-180, 180].
    void setMinimumDegree(double degree);
    double maximumDegree() const { return geometry.maximumDegree; }
    void setMaximumDegree(double degree);
    int linearSpeed() const { return speed; }
    void setLinearSpeed(int factor) { speed = factor; }
    bool highPrecision() const { return precise; }
    void setHighPrecision(bool on) { precise = on; }
    double magnification() const { return fineFactor; }
    void setMagnification(double factor) { fineFactor = factor; }
    int tableId() const { return table; }
    void setTableId(int id) { table = id; }
    QString undoNamedAddressList() const { return undoList.text(); }
    void setUndoNamedAddressList(const QString& list);
    const CUndoNotifierList& undoNotifiers() const { return undoList; }
    // The column of the strip in use.
    int currentImage() const { return column; }
    CDialTip* tip() const { return valueTip.data(); }

    // The value at the end of the knob's arc, where fewer values than the range holds have a
    // meaning to show (a table of names that ends before the range does). Only the pointer
    // follows it: the range, the values it holds and the keys' steps stay, and a value beyond
    // it stands at the end of the arc. Outside the range it is the range's maximum, as it is
    // until set.
    int travelMaximum() const;
    void setTravelMaximum(int value);
    void clearTravelMaximum() { setTravelMaximum(maximum()); }

    // The strip row that shows the current value.
    int currentIndex() const;
    double degreeFromPosition(const QPoint& point) const;
    double degreeFromValue(int value) const;
    int valueFromDegree(double degree) const;
    static double degreeModulate(double degree) { return DialGeometry::degreeModulate(degree); }

    void repaintScreenPrimitive(QPainter& painter) override;

    // A left-button drag is under way.
    bool isDragging() const { return dragging; }
    // The cursor is hidden and pinned by a linear drag.
    bool isCursorParked() const { return parkedCursor.parked(); }
    // Ends a parked cursor without a mouse event (the focus went elsewhere).
    void releaseParkedCursor() { parkedCursor.release(); }

public slots:
    void process(const quint8*, int operation, quint32 extra) override;
    // The proxy's own, as slots that forms connect by name.
    void setNamedAddress(const QString&) override;
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;
    // Accepted for an existing column only.
    void setCurrentImage(int id);
    // Writes a changed value to the memory API (not while silent) and redraws.
    virtual void valueChange(int val);
    virtual void updateDial();

signals:
    void memoryAPIValueChange(int);
    void textualValueChange(const QString&);

protected:
    // Starts a drag at the point as a left press does.
    void beginDrag(const QPoint& pos) {
        mousePress(pos);
        dragging = true;
    }
    virtual void mousePress(const QPoint& pos);
    virtual void mouseMove(const QPoint& pos);
    virtual void mouseRelease();

    void changeEvent(QEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent*) override {}

private:
    // Follows Shift into and out of the fine mode.
    void followShift(bool shift);
    DialGeometry rangeGeometry() const;
    void showValueText(int value);

    QPixmap strip;
    int subImages = 1;
    int categories = 1;
    int column = 0;
    int disabledFrame = -1;
    bool invertedFrames = false;
    DialGeometry geometry;
    std::optional<int> travel;
    int speed = 1;
    bool precise = true;
    double fineFactor = 0.25;
    int table = 0;
    CUndoNotifierList undoList;
    int knobMode = kAbsolute;
    bool dragging = false;
    double dragOffset = 0.0;
    double lastAngle = 0.0;
    QPoint lastPos;
    double linearAccumulator = 0.0;
    int startValue = 0;
    bool fineActive = false;
    bool fineChanged = false;
    double fineAngle = 0.0;
    ParkedCursor parkedCursor;
    QPointer<CDialTip> valueTip;
};

inline void CDial::setNamedAddress(const QString& name) {
    TMemProxy_vst_rack_qx::setNamedAddress(name);
}
inline void CDial::setUndoEnable(bool enable) {
    TMemProxy_vst_rack_qx::setUndoEnable(enable);
}
inline void CDial::setNumDefaultKind(int kinds) {
    TMemProxy_vst_rack_qx::setNumDefaultKind(kinds);
}

using CDial_vst_rack_qx = CDial;
