#pragma once

#include "widgets/graphs/CGraphEdit.h"

// A key-scaling curve: break points, each a key (across) with an offset (up), joined by lines and
// continued flat to both edges. All points share one key axis, from the first break point's
// lowest key to the last one's highest; a dragged point's key follows the pointer directly
// (within the point's own range), its offset the vertical movement. The address list names the
// points in pairs, key then offset. Qt class name "CScaleGraph".
class CScaleGraph : public CGraphEdit {
    Q_OBJECT

public:
    explicit CScaleGraph(QWidget* parent = nullptr, const char* name = nullptr);

    // Builds the points anew from the notifier pairs and reads them.
    void polish() override;
    void initGraph();
    // The key axis: the first point's key minimum to the last point's key maximum.
    int axisMin() const;
    int axisMax() const;

    int scaleXPos(const GraphPoint& point, int a, int b) const override;
    int scaleXVal(QPoint pos, const GraphPoint& point, int a, int b) const override;
    void calcPoint(GraphPoint& point, QPoint pos) override;
    int findPoint(int x, int y) const override;
    int getCrossCursorPixmapIndex() const override;
    // The key and offset addresses of the hovered point, else of the dragged one.
    QList<IMemAPI::TSingleAddress*> getAddressList() override;

public slots:
    // A copy writes the keys, then the offsets; the rest is the base's.
    void process(const quint8*, int operation, quint32 extra) override;
    void UpdatePoints(PointList&) override;
    void DrawLines(QPainter&, PointList&) override;
};

using CScaleGraph_vst_rack_qx = CScaleGraph;
