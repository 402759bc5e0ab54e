#include "utilities/text/TextFunctions.h"

#include <QFont>
#include <QFontMetrics>

namespace NS_Utilities_vst_rack_qx {

namespace {

// The low five bits of an alignment: its horizontal part.
constexpr int HorizontalPart = 0x1f;

QFontMetrics metricsFor(QPaintDevice* device, const QFont& font) {
    return device ? QFontMetrics(font, device) : QFontMetrics(font);
}

} // namespace

QString trimText(QPaintDevice* device, const QFont& font, const QString& text, int width,
                 const QString& ellipsis, Qt::Alignment alignment) {
    const QFontMetrics metrics = metricsFor(device, font);
    const auto fits = [&](const QString& candidate) {
        return metrics.horizontalAdvance(candidate) <= width;
    };
    if (fits(text))
        return text;

    QString rest = text;
    switch (static_cast<int>(alignment) & HorizontalPart) {
    case Qt::AlignHCenter: {
        qsizetype middle = 0;
        do {
            middle = rest.size() / 2;
            rest.remove(middle, 1);
        } while (!rest.isEmpty() && !fits(rest.left(middle) + ellipsis + rest.mid(middle)));
        return rest.left(middle) + ellipsis + rest.mid(middle);
    }
    case Qt::AlignLeft:
        do {
            rest.remove(0, 1);
        } while (!rest.isEmpty() && !fits(ellipsis + rest));
        return ellipsis + rest;
    default:
        do {
            rest.chop(1);
        } while (!rest.isEmpty() && !fits(rest + ellipsis));
        return rest + ellipsis;
    }
}

} // namespace NS_Utilities_vst_rack_qx
