#pragma once

#include "widgets/curves/CEqCurve.h"

// The five-band master equaliser: every band with gain, frequency and Q, the outer bands also
// with a shape (0 a shelf, 1 peaking). Its address list holds four parts per band, gain,
// frequency, Q and shape, an empty part where a band has no such parameter. Qt class name
// "CMasterEqCurve".
class CMasterEqCurve : public CEqCurve {
    Q_OBJECT

public:
    // A band's notifiers: the base's band table serves every form.
    using SINMPE_NOTIFIER = BandNotifiers;

    explicit CMasterEqCurve(QWidget* parent = nullptr, const char* name = nullptr)
        : CEqCurve(parent, name) {}

    CSimpleNotifier_vst_rack_qx* getShaIndex(int band) const override;
    int getShaParameter(int band) const { return valueOf(getShaIndex(band)); }
    void setShape(uchar shape, EQBand band);

    void polish() override;
    void setQ(uchar value, EQBand band) override;
    void setLinesColor() override;
    bool isSetShaParameter(int band) override;
    bool isSetQParameter(const QPoint& p) override;
    bool isQCursor() override;
    QList<IMemAPI::TSingleAddress*> getAddressList() override;

public slots:
    void setNamedAddress(const QString&) override;
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;

protected:
    void readAddressList(const PluralNotifiers& parts) override;

private:
    // The outer bands 0 and 4 drag and show their Q only while peaking (a nonzero shape).
    bool qOpen(int band) const;
};

inline void CMasterEqCurve::setNamedAddress(const QString& str) {
    CEqCurve::setNamedAddress(str);
}
inline void CMasterEqCurve::setUndoEnable(bool enable) {
    CEqCurve::setUndoEnable(enable);
}
inline void CMasterEqCurve::setNumDefaultKind(int kinds) {
    CEqCurve::setNumDefaultKind(kinds);
}

using CMasterEqCurve_vst_rack_qx = CMasterEqCurve;
