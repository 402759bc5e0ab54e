#pragma once

#include "widgets/curves/C2BandEqCurve.h"
#include "widgets/curves/C3BandEqCurve.h"
#include "widgets/curves/CMasterEqCurve.h"
#include "widgets/tests/curves/support/EqAddresses.h"
#include "widgets/tests/support/DeviceFormFixture.h"
#include "widgets/tests/support/Pictures.h"

#include <QMouseEvent>
#include <QTest>

#include <vector>

// The three equaliser curves as the editors bind them: the master curve on the master EQ, the
// three-band curve on part 3's EQ, the two-band curve on an element's EQ, each on its editor's
// geometry and with its handle images.
namespace eq_test {

inline const QString& kMasterAddresses = eq_addresses::kMaster;
inline const QString& kThreeBandAddresses = eq_addresses::kThreeBand;
inline const QString& kTwoBandAddresses = eq_addresses::kTwoBand;

// The master form's graph: area (18, 10)-(352, 88), axis -24..+24 dB, drags within +-12 dB.
inline const QRect kMasterArea(QPoint(18, 10), QPoint(352, 88));

class EqCurveFixture : public DeviceFormFixture {
public:
    template <class Curve>
    Curve& curve(const QString& addresses, int bands, const char* handles, int realGain = 12) {
        auto* c = new Curve(form.get());
        c->setGeometry(10, 10, 370, 100);
        c->bandCount = bands;
        c->graphArea = kMasterArea;
        c->gainMin = -24;
        c->gainMax = 24;
        c->realgainMin = -realGain;
        c->realgainMax = realGain;
        c->setHandleImage(pictures::artwork(handles));
        c->nHandleImages = bands;
        c->setCrossCursorPixmap(pictures::artwork(":/img/editor/kolq_cur_crs_scale.png"));
        c->crossCursorPixmapCount = 16;
        c->setCrossLrCursorPixmap(pictures::artwork(":/img/editor/kolq_cur_crs_x.png"));
        c->crossLrCursorPixmapCount = 3;
        c->setCrossUpDownCursorPixmap(pictures::artwork(":/img/editor/kolq_cur_crs_y.png"));
        c->crossUpDownCursorPixmapCount = 3;
        c->setUpDownCursorPixmap(pictures::artwork(":/img/editor/kolq_cur_up_dow.png"));
        c->upDownCursorPixmapCount = 3;
        c->setNamedAddress(addresses);
        c->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        bindToPart();
        // The first paint places the handles at the bound values.
        picture(*c);
        return *c;
    }
    // The master frequencies 4..58 spread over the axis's indexes.
    static constexpr double kMasterRatio = 4.0;
    CMasterEqCurve& master() {
        auto& c = curve<CMasterEqCurve>(kMasterAddresses, 5, ":/img/editor/kolq_mkr_eq_5.png");
        c.ratioValue = kMasterRatio;
        picture(c);
        return c;
    }
    C3BandEqCurve& threeBand() {
        return curve<C3BandEqCurve>(kThreeBandAddresses, 3, ":/img/editor/kolq_mkr_eq_3.png");
    }
    C2BandEqCurve& twoBand() {
        return curve<C2BandEqCurve>(kTwoBandAddresses, 2, ":/img/editor/kolq_mkr_eq_2.png");
    }

    // The pointer (after its correction of one left, three up) at p: the event at p + (1, 3).
    static QPoint at(QPoint p) { return p + QPoint(1, 3); }
    static void press(CEqCurve& c, QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mousePress(&c, Qt::LeftButton, m, at(p));
    }
    static void move(CEqCurve& c, QPoint p, Qt::MouseButtons held = Qt::LeftButton) {
        QMouseEvent e(QEvent::MouseMove, at(p), c.mapToGlobal(at(p)), Qt::NoButton, held,
                      QGuiApplication::keyboardModifiers());
        QApplication::sendEvent(&c, &e);
    }
    static void release(CEqCurve& c, QPoint p) {
        QTest::mouseRelease(&c, Qt::LeftButton, QGuiApplication::keyboardModifiers(), at(p));
    }
    static QImage picture(CEqCurve& c) {
        c.updateErasePixmap();
        c.flushErasePixmap(true);
        return c.doubleBufferPixmap().toImage();
    }
    // Sets a band parameter as the editor does, repaints, and forgets what was sent.
    void set(CEqCurve& c, CSimpleNotifier_vst_rack_qx* n, int v) {
        ASSERT_NE(n, nullptr);
        setValue(*n, v);
        picture(c);
    }
    // The x of a frequency value's handle on the master geometry, the y of a gain 64 + dB.
    static int columnOf(int freq, double ratio) {
        return EqCurveAxes(kMasterArea, -24, 24, -24, 24)
            .FreqMemToXPos(static_cast<int>(freq * ratio));
    }
    static int rowOf(int dB) {
        return EqCurveAxes(kMasterArea, -24, 24, -24, 24).GainMemToYPos(64 + dB, 64);
    }
    // The data bytes the instrument was sent, one per message, part selections left out.
    std::vector<int> sentValues() const {
        std::vector<int> values;
        for (const auto& w : api->written)
            if (!isPartSelection(w))
                values.push_back(w[w.size() - 2]);
        return values;
    }
    static bool isPartSelection(const console_test::RecordingMemAPI::Bytes& w) {
        return w.size() == 10 && w[5] == 0x0D;
    }
    // A change the instrument sends for the master EQ at its address bytes.
    void receiveMaster(const unsigned char* address, int v) {
        receive(krqx::test::makerMessage(
            0x10, {address[0], address[1], address[2], static_cast<unsigned char>(v)}));
    }
};

} // namespace eq_test
