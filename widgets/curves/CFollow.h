#pragma once

#include "widgets/common/TBufferedWidget.h"

#include <QColor>
#include <QWidget>

// The picture of a key-follow setting: a straight line that pivots about the centre key and
// is steeper for a stronger sensitivity, with a marker below the centre. It binds nothing; the
// editors feed it the centre and the sensitivity in pixels (a fader's changePos, for example).
// Its Qt class name is "CFollow".
class CFollow : public TBufferedWidget<QWidget> {
    Q_OBJECT
    Q_PROPERTY(bool isDrawCenterline READ drawsCenterline WRITE setIsDrawCenterline)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(QColor centerLineColor READ centerLineColor WRITE setCenterLineColor)
    Q_PROPERTY(int centerPosition READ centerPosition WRITE setCenterPosition)

public:
    explicit CFollow(QWidget* parent = nullptr, const char* name = nullptr);

    bool drawsCenterline() const { return drawCenterline_; }
    void setIsDrawCenterline(bool on);
    QColor lineColor() const { return lineColor_; }
    void setLineColor(const QColor& colour);
    QColor centerLineColor() const { return centerLineColor_; }
    void setCenterLineColor(const QColor& colour);
    int centerPosition() const { return centerPosition_; }
    // A form's write: stores the centre only; centerNotePos also redraws.
    void setCenterPosition(int pos) { centerPosition_ = pos; }
    int sensitivity() const { return sensitivity_; }

    void repaintScreenPrimitive(QPainter& painter) override;
    bool drawsAtScreenResolution() const override { return true; }

    // The y at x of the line through (ax, ay) and (bx, by); 0 for an upright line.
    static float calculationPoint(float ax, float ay, float bx, float by, float x);

public slots:
    void centerNotePos(int pos);
    void sensitivityParam(int param);

private:
    void rebuild();

    int centerPosition_ = 0;
    int sensitivity_ = 0;
    bool drawCenterline_ = true;
    QColor lineColor_{0, 0, 0};
    QColor centerLineColor_{255, 128, 0};
};

using CFollow_vst_rack_qx = CFollow;
