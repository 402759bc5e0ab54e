#pragma once

#include "widgets/curves/CEqCurve.h"

// The two-band equaliser of a voice element. Its type switches the picture: 0 a low and a high
// shelf, 1 one peaking band with a Q, 2 to 4 a fixed boost of 16, 32 or 48 steps drawn as a line,
// 5 a flat response, anything else nothing. Its address list is the Q (shared by both bands),
// then frequency and gain of each band. A custom range can narrow band 0's frequency drags. Qt
// class name "C2BandEqCurve".
class C2BandEqCurve : public CEqCurve {
    Q_OBJECT

public:
    // A band's notifiers: the base's band table serves every form.
    using SINMPE_NOTIFIER = BandNotifiers;

    explicit C2BandEqCurve(QWidget* parent = nullptr, const char* name = nullptr)
        : CEqCurve(parent, name) {}

    int getTypeParameter() const { return type; }
    void setType(uchar value);
    void setCustomMinMax(bool use, int minimum, int maximum);

    void polish() override;
    void setQ(uchar value, EQBand band) override;
    void setLinesColor() override;
    int getFreqMaxParameter(int band) const override;
    int getFreqMinParameter(int band) const override;
    void drawBoostLine(QPainter& painter) override;
    bool isDrawEqLine() const override;
    bool isDrawHandle(int band) const override;
    bool isSetTypeParameter() override;
    bool isSetQParameter(const QPoint& p) override;
    bool isQCursor() override;
    QList<IMemAPI::TSingleAddress*> getAddressList() override;

public slots:
    void setNamedAddress(const QString&) override;
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;
    void setTypeParameter(int);

protected:
    void readAddressList(const PluralNotifiers& parts) override;

private:
    bool qOpen() const { return activeBand() == 0 && (type & 0xFF) == kPeakingType; }
    static constexpr int kShelvingType = 0;
    static constexpr int kPeakingType = 1;

    int type = 0;
    bool customRange = false;
    int customMax = 0;
    int customMin = 0;
};

inline void C2BandEqCurve::setNamedAddress(const QString& str) {
    CEqCurve::setNamedAddress(str);
}
inline void C2BandEqCurve::setUndoEnable(bool enable) {
    CEqCurve::setUndoEnable(enable);
}
inline void C2BandEqCurve::setNumDefaultKind(int kinds) {
    CEqCurve::setNumDefaultKind(kinds);
}

using C2BandEqCurve_vst_rack_qx = C2BandEqCurve;
