#pragma once

#include "widgets/graphs/CGraphEdit.h"
#include "widgets/graphs/FilterResponse.h"

#include <QPolygon>

#include <memory>

// The magnitude response of a voice element's filter, for each of the instrument's filter
// types, with handles for the cutoff and resonance and, for the dual types, the distance
// between the two cutoffs. The address list names the resonance, the cutoff and the distance,
// in that order; setType chooses the filter type and so the handles. 0 dB lies on the middle
// row and the graph's height spans 120 dB. Qt class name "CFilterEdit".
class CFilterEdit : public CGraphEdit {
    Q_OBJECT
    Q_PROPERTY(QString graphCalculateAddress MEMBER graphCalculateAddress)

public:
    enum CALCULATE_VALUE { kResonance = 0, kCutoff = 1, kDistance = 2 };

    explicit CFilterEdit(QWidget* parent = nullptr, const char* name = nullptr);
    ~CFilterEdit() override;

    static bool Calc_EQGain_J5V(T_GAINGRAPH_AREA_J5V* area, EFilterType type, unsigned short cutoff,
                                unsigned char resonance, unsigned char distance);
    // The row of a column value (dB times 512) on a graph of height h.
    static int rowOf(int value, int h);
    // The row at the screen's pixel ratio: a fraction of a row where a pixel is smaller.
    static qreal rowOf(int value, int h, qreal ratio);

    int filterType() const { return type; }
    unsigned short cutoff() const { return cutoffValue; }
    unsigned char resonance() const { return resonanceValue; }
    unsigned char distance() const { return distanceValue; }
    // Null before the first polish.
    const T_GAINGRAPH_AREA_J5V* response() const { return area.get(); }

    // Re-reads the handle coordinate of that value and repaints.
    void getCalcValue(CALCULATE_VALUE which);
    void draw(QPainter& painter);
    // Makes the response buffer for the current width.
    void polish() override;
    // The cutoff and resonance of the hovered (else the dragged) handle, or the distance.
    QList<IMemAPI::TSingleAddress*> getAddressList() override;
    // The response falls at any slope: drawn at the screen's pixels.
    bool drawsAtScreenResolution() const override { return true; }

    QString graphCalculateAddress;

public slots:
    // Stores the type and makes its handles.
    void setType(int type);
    void setFreq(int);
    void setReso(int);
    void setDistance(int);
    // The resonance, cutoff and distance notifiers each also feed their value slot.
    void setNamedAddress(const QString&) override;
    void UpdatePoints(PointList&) override;
    void DrawLines(QPainter&, PointList&) override;

private:
    bool isDual() const { return type >= kDualLpf && type <= kLpf12Bpf6; }

    int type = 0;
    unsigned short cutoffValue = 0;
    unsigned char resonanceValue = 0;
    unsigned char distanceValue = 0;
    std::unique_ptr<T_GAINGRAPH_AREA_J5V> area;
    // The curve's points, kept so that a repaint allocates nothing.
    QPolygonF curve;
};

using CFilterEdit_vst_rack_qx = CFilterEdit;
