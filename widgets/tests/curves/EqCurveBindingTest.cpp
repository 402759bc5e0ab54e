// The equaliser curves bound through the device memory API: which part of the address list is
// which band parameter, what the instrument's own changes do, copy, paste and reset, and what
// the information panel is told.
#include "memapi/TParamInfo.h"
#include "widgets/tests/curves/support/EqCurveFixture.h"

#include <QDataStream>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QThread>

#include <thread>

#include <gtest/gtest.h>

namespace {

using namespace eq_test;
namespace SX = CMA_vst_rack_qx::SX;

// Keeps what follows the first slash of the address. A null notifier becomes "-", so the tables
// below can list a missing parameter like any other entry.
QString nameOf(const CSimpleNotifier_vst_rack_qx* n) {
    return n ? n->namedAddress().section(QLatin1Char('/'), 1) : QStringLiteral("-");
}

TEST_F(EqCurveFixture, EachVariantReadsItsAddressListIntoBands) {
    struct Band {
        const char *gain, *freq, *q, *shape;
    };
    CMasterEqCurve& m = master();
    const Band masterBands[] = {{"kEqGain1", "kEqFrequency1", "kEqQ1", "kEqShape1"},
                                {"kEqGain2", "kEqFrequency2", "kEqQ2", "-"},
                                {"kEqGain3", "kEqFrequency3", "kEqQ3", "-"},
                                {"kEqGain4", "kEqFrequency4", "kEqQ4", "-"},
                                {"kEqGain5", "kEqFrequency5", "kEqQ5", "kEqShape5"}};
    for (int b = 0; b < 5; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(nameOf(m.getGainIndex(b)), masterBands[b].gain);
        EXPECT_EQ(nameOf(m.getFreqIndex(b)), masterBands[b].freq);
        EXPECT_EQ(nameOf(m.getQIndex(b)), masterBands[b].q);
        EXPECT_EQ(nameOf(m.getShaIndex(b)), masterBands[b].shape) << "only bands 0 and 4";
    }
    // One past the last band gives null instead of reading beyond the list.
    EXPECT_EQ(m.getGainIndex(5), nullptr);
    EXPECT_EQ(m.getSimpleList().size(), 18) << "the two empty parts have no parameter";

    C3BandEqCurve& t = threeBand();
    const Band threeBands[] = {{"kEqLowGain", "kEqLowFrequency", "-", "-"},
                               {"kEqMidGain", "kEqMidFrequency", "kEqMidResonance", "-"},
                               {"kEqHighGain", "kEqHighFrequency", "-", "-"}};
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(nameOf(t.getGainIndex(b)), threeBands[b].gain);
        EXPECT_EQ(nameOf(t.getFreqIndex(b)), threeBands[b].freq);
        EXPECT_EQ(nameOf(t.getQIndex(b)), threeBands[b].q);
    }
    // One Q followed by frequency and gain of three bands: this order is also the one
    // copyParameters writes, as a later test shows.
    EXPECT_EQ(nameOf(t.getSimpleList().value(0)), "kEqMidResonance") << "the Q first";

    C2BandEqCurve& w = twoBand();
    EXPECT_EQ(nameOf(w.getQIndex(0)), "kEqResonance");
    EXPECT_EQ(nameOf(w.getQIndex(1)), "kEqResonance") << "one Q for both bands";
    EXPECT_EQ(nameOf(w.getGainIndex(1)), "kEq2Gain");
}

TEST_F(EqCurveFixture, AnIncompleteLastGroupIsNoBandAndReplacedNotifiersGo) {
    CMasterEqCurve& m = master();
    QPointer<CSimpleNotifier_vst_rack_qx> old = m.getGainIndex(0);
    // Sections 0 to 18 are 19 parts. At four parts a band they fill bands 0 to 3 (16 parts) and
    // leave three over, too few for band 4.
    m.setNamedAddress(kMasterAddresses.section(QLatin1Char(';'), 0, 18));
    // A QPointer turns null only once its object is destroyed. No events are processed in between,
    // so the old notifiers have to be deleted at once, not by deleteLater.
    EXPECT_TRUE(old.isNull()) << "the earlier list's notifiers are deleted";
    // Notifiers left over from the earlier list would still be children of the curve and raise
    // this count.
    EXPECT_EQ(m.findChildren<CSimpleNotifier_vst_rack_qx*>().size(), 19);
    EXPECT_NE(m.getGainIndex(3), nullptr);
    EXPECT_EQ(m.getGainIndex(4), nullptr) << "band 5 lacks its shape part";
}

TEST_F(EqCurveFixture, TheMasterGeometryPlacesIndex127AndPlus12dB) {
    C3BandEqCurve& t = threeBand();
    set(t, t.getFreqIndex(1), 127);
    set(t, t.getGainIndex(1), 64 + 12);
    // The same place EqCurveAxesTest computes: index 127 in column 184, and 12 of 24 dB half way
    // up the 39 rows above 49, rounded to row 30.
    EXPECT_EQ(t.handlePosition(1), QPoint(184, 30));
}

TEST_F(EqCurveFixture, TheInstrumentsChangeRedrawsTheCurveWithoutAnEcho) {
    CMasterEqCurve& m = master();
    const QPoint before = m.handlePosition(1);
    // The picture has to be up to date first, or the flag checked after the change would prove
    // nothing.
    ASSERT_FALSE(m.doubleBufferUpdate());
    // Plays the instrument's side. The list of writes is checked both before and after painting,
    // since neither taking the value over nor redrawing may send it back.
    receiveMaster(SX::MLT::ME_EQ_GAIN2, 70);
    EXPECT_EQ(m.getGainParameter(1), 70);
    EXPECT_TRUE(m.doubleBufferUpdate()) << "the picture is rebuilt at the next paint";
    EXPECT_TRUE(api->written.empty());
    const QImage shown = picture(m);
    // Rows count downwards, so the higher gain gives a smaller y.
    EXPECT_LT(m.handlePosition(1).y(), before.y());
    EXPECT_TRUE(m.handleRects()[1].contains(m.handlePosition(1) + QPoint(0, 1)))
        << "the handle moved with the value";
    EXPECT_TRUE(api->written.empty());
}

TEST_F(EqCurveFixture, ANoticeFromAnotherThreadIsAppliedOnTheQtThread) {
    CMasterEqCurve& m = master();
    std::vector<QThread*> threads;
    // Connected without a receiver object, the lambda runs directly in whichever thread emits the
    // signal, and that is the thread it records.
    QObject::connect(&m, &CEqCurve::requestUpdateRecalc,
                     [&] { threads.push_back(QThread::currentThread()); });
    std::thread other([&] { m.process(nullptr, TMemProxyBasic_vst_rack_qx::kChanged, 0); });
    // Joining first makes it certain that process() has returned, and lets the vector be read
    // without a race.
    other.join();
    EXPECT_TRUE(threads.empty()) << "nothing happens on the calling thread";
    // No event loop runs in the test, so the queued call is delivered by hand here.
    QApplication::sendPostedEvents();
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads[0], QApplication::instance()->thread());
}

TEST_F(EqCurveFixture, CopyWritesEveryParameterPasteNothingResetTheBandUnderThePointer) {
    C3BandEqCurve& t = threeBand();
    set(t, t.getGainIndex(0), 70);
    set(t, t.getGainIndex(1), 71);
    set(t, t.getQIndex(1), 9);
    QByteArray bytes;
    {
        // The inner block destroys the stream before the bytes are read.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        t.copyParameters(out, 0);
    }
    std::vector<int> values;
    {
        // Reading up to the end checks the number of records too: a surplus one would show up as
        // an eighth value.
        QDataStream in(bytes);
        while (!in.atEnd())
            values.push_back(static_cast<int>(TParamInfoReader(&in).value));
    }
    EXPECT_EQ(values, (std::vector<int>{9, 56, 70, 141, 71, 231, 64}))
        << "the Q, then frequency and gain of each band";

    // A fresh stream starts at the first record again. The gain is moved to 60, away from the
    // copied 70, so that a paste that did write would be noticed.
    QDataStream in(bytes);
    set(t, t.getGainIndex(0), 60);
    t.pasteParameters(in, 0);
    EXPECT_EQ(t.getGainParameter(0), 60);
    EXPECT_TRUE(api->written.empty());

    // Hovering without a button is enough to make a band active, and reset2defaults goes by the
    // active band.
    move(t, t.handlePosition(1), Qt::NoButton);
    ASSERT_EQ(t.activeBand(), 1);
    t.reset2defaults(0);
    EXPECT_EQ(t.getGainParameter(1), 64);
    const CSimpleNotifier_vst_rack_qx& q = *t.getQIndex(1);
    // The default is asked of the API for this very element and parameter, so the test does not
    // depend on its number.
    EXPECT_EQ(t.getQParameter(1),
              api->MAPI_getIndParamDefault(q.element(), q.param(), kPart, false, nullptr));
    EXPECT_EQ(t.getGainParameter(0), 60) << "only the band under the pointer";
    EXPECT_FALSE(sentValues().empty());

    // Left of and below the graph area, hence on no handle. Band 0, still at 60, now has to go
    // back to 64 as well.
    move(t, QPoint(5, 95), Qt::NoButton);
    ASSERT_EQ(t.activeBand(), -1);
    t.reset2defaults(0);
    EXPECT_EQ(t.getGainParameter(0), 64) << "away from the handles every band";
}

TEST_F(EqCurveFixture, HoveringAHandleTellsWhichBandAndNamesItsParameters) {
    C2BandEqCurve& w = twoBand();
    QSignalSpy onHandle(&w, &CEqCurve::mouseOnHandle);
    move(w, w.handlePosition(1), Qt::NoButton);
    ASSERT_EQ(w.activeBand(), 1);
    // takeLast also removes the signal from the spy. The isEmpty check further down therefore
    // passes only if this hover emitted exactly one.
    EXPECT_EQ(onHandle.takeLast().value(0).toInt(), 1);
    EXPECT_EQ(w.ownCursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w.getAddressList().size(), 2) << "shelving: frequency and gain";
    // The address list follows the type at once, with the pointer still resting on the same
    // handle.
    w.setTypeParameter(1);
    EXPECT_EQ(w.getAddressList().size(), 3) << "peaking: and the Q";
    w.setTypeParameter(2);
    EXPECT_TRUE(w.getAddressList().empty()) << "a fixed boost has no band parameters";

    w.setSpotlight(0);
    move(w, QPoint(5, 95), Qt::NoButton);
    EXPECT_TRUE(onHandle.isEmpty()) << "silent while a band is spotlit from outside";

    // Losing the focus in the middle of a drag ends it and tells that no band is under the mouse.
    w.setSpotlight(-1);
    // The spotlight had to be lifted before this, because the signal expected at the end is not
    // emitted while a band is spotlit.
    press(w, w.handlePosition(1));
    ASSERT_TRUE(w.isPressed());
    QFocusEvent out(QEvent::FocusOut);
    // sendEvent delivers the event before it returns and does not take ownership, so an event on
    // the stack will do.
    QApplication::sendEvent(&w, &out);
    EXPECT_FALSE(w.isPressed());
    EXPECT_EQ(w.activeBand(), -1);
    EXPECT_EQ(onHandle.takeLast().value(0).toInt(), -1);
    EXPECT_EQ(w.ownCursor().shape(), Qt::ArrowCursor);
}

} // namespace
