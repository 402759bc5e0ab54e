#pragma once

#include "widgets/curves/CEqCurve.h"

// The three-band equaliser of a part: a low shelf, a peaking mid band with its Q, a high shelf.
// Its address list is the mid band's Q, then frequency and gain of each band. Qt class name
// "C3BandEqCurve".
class C3BandEqCurve : public CEqCurve {
    Q_OBJECT

public:
    // A band's notifiers: the base's band table serves every form.
    using SINMPE_NOTIFIER = BandNotifiers;

    explicit C3BandEqCurve(QWidget* parent = nullptr, const char* name = nullptr)
        : CEqCurve(parent, name) {}

    void polish() override;
    void setQ(uchar value, EQBand band) override;
    void setLinesColor() override;
    QList<IMemAPI::TSingleAddress*> getAddressList() override;

public slots:
    void setNamedAddress(const QString&) override;
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;

protected:
    void readAddressList(const PluralNotifiers& parts) override;
};

inline void C3BandEqCurve::setNamedAddress(const QString& str) {
    CEqCurve::setNamedAddress(str);
}
inline void C3BandEqCurve::setUndoEnable(bool enable) {
    CEqCurve::setUndoEnable(enable);
}
inline void C3BandEqCurve::setNumDefaultKind(int kinds) {
    CEqCurve::setNumDefaultKind(kinds);
}

using C3BandEqCurve_vst_rack_qx = C3BandEqCurve;
