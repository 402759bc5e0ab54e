#pragma once

#include "memapi/IMemAPI.h"
#include "tools/artwork/CaptionTable.h"
#include "widgets/curves/CEqCurve.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

// The frequency a mark ("100", "1.0k") or a readout ("101.1Hz", "1.02kHz") names; 0 for none.
inline double eqMarkFrequency(QString text) {
    text.remove(QStringLiteral("Hz"));
    double factor = 1.0;
    if (text.endsWith(QLatin1Char('k'))) {
        text.chop(1);
        factor = 1000.0;
    }
    bool ok = false;
    const double f = text.toDouble(&ok);
    return ok ? f * factor : 0.0;
}

// A mark stands centred on the handle's column x (in page coordinates) and a grid line of the
// plot runs through that column.
inline void expectMarkOnHandlesGridLine(QWidget* page, const Artwork::Caption* mark, int x,
                                        const QRect& plot) {
    const QRect ink = mark->textRect();
    EXPECT_LE(std::abs(ink.left() + ink.right() - 2 * x), 2)
        << "mark " << ink.left() << ".." << ink.right() << ", handle at " << x;
    const QImage shown = page->grab().toImage();
    const int y = plot.top() + 4;
    EXPECT_NE(shown.pixel(x, y), shown.pixel(x - 1, y)) << "no grid line at " << x;
    EXPECT_NE(shown.pixel(x, y), shown.pixel(x + 1, y)) << "no grid line at " << x;
}

// The marks under an EQ curve's plot in the page's background name frequencies: each stands
// centred on the column where the curve puts the handle of the band value nearest its frequency
// (within 3 %), and a grid line of the plot runs there. A plot with no marks, a mark between
// lines, or a line away from the handle's column reads the frequency wrong.
inline void expectEqMarksAtTheirFrequencies(QWidget* page, CEqCurve* curve, IMemAPI* api,
                                            const QString& background) {
    const QPoint origin = curve->mapTo(page, QPoint(0, 0));
    const QRect plot = curve->property("graphArea").toRect().translated(origin);
    std::vector<const Artwork::Caption*> marks;
    for (const Artwork::Caption* c : Artwork::captionsOf(background))
        if (c->textRect().top() > plot.bottom() && c->textRect().top() <= plot.bottom() + 8 &&
            c->textRect().left() >= plot.left() && c->textRect().right() <= plot.right())
            marks.push_back(c);
    ASSERT_FALSE(marks.empty()) << "no frequency marks under the curve of "
                                << background.toStdString();
    for (const Artwork::Caption* mark : marks) {
        SCOPED_TRACE(mark->text.toStdString());
        const double wanted = eqMarkFrequency(mark->text);
        ASSERT_GT(wanted, 0.0);
        int band = -1, value = 0;
        double best = 0.03;
        for (int b = 0; b < curve->property("bandCount").toInt(); ++b) {
            const CSimpleNotifier_vst_rack_qx* n = curve->getFreqIndex(b);
            ASSERT_NE(n, nullptr);
            for (int v = curve->getFreqMinParameter(b); v <= curve->getFreqMaxParameter(b); ++v) {
                QString text;
                api->MAPI_getDisplayStringForValue(n->address.channel, 0, &text, nullptr, v, 0,
                                                   n->address.element, n->address.param);
                const double off = std::abs(std::log(eqMarkFrequency(text) / wanted));
                if (off < best) {
                    best = off;
                    band = b;
                    value = v;
                }
            }
        }
        ASSERT_GE(band, 0) << "no band's frequency reads near the mark";
        curve->setFreqParameter(band, value);
        QCoreApplication::processEvents();
        expectMarkOnHandlesGridLine(page, mark, curve->handlePosition(band).x() + origin.x(), plot);
    }
}
