#include "utilities/text/TextFunctions.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>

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

const QString& TrimmedText::trim(QPaintDevice* device, const QFont& font, const QString& text,
                                 int width, const QString& ellipsis, Qt::Alignment alignment) {
    // The device's resolution is part of what a width in pixels means: a font takes its
    // vertical one for its sizes and advances.
    const int dpi = device ? device->logicalDpiY() : 0;
    if (valid && device == lastDevice && dpi == lastDpi && width == lastWidth &&
        alignment == lastAlignment && text == lastText && ellipsis == lastEllipsis &&
        font == lastFont)
        return result;
    result = trimText(device, font, text, width, ellipsis, alignment);
    lastDevice = device;
    lastDpi = dpi;
    lastFont = font;
    lastText = text;
    lastWidth = width;
    lastEllipsis = ellipsis;
    lastAlignment = alignment;
    valid = true;
    return result;
}

} // namespace NS_Utilities_vst_rack_qx
