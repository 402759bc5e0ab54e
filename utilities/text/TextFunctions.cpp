#include "utilities/text/TextFunctions.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>

#include <algorithm>

namespace NS_Utilities_vst_rack_qx {

namespace {

// The low five bits of an alignment: its horizontal part.
constexpr int HorizontalPart = 0x1f;

QFontMetrics metricsFor(const QPaintDevice* device, const QFont& font) {
    return device ? QFontMetrics(font, device) : QFontMetrics(font);
}

// trimText: measuring only reads the device.
QString trimmedText(const QPaintDevice* device, const QFont& font, const QString& text, int width,
                    const QString& ellipsis, Qt::Alignment alignment) {
    const QFontMetrics metrics = metricsFor(device, font);
    const int whole = metrics.horizontalAdvance(text);
    if (whole <= width)
        return text;

    // What is left when characters leave one at a time until `kept` remain. From the middle,
    // each step takes the character at half the current length, so the text keeps its first
    // (kept + 1) / 2 characters and its last kept / 2.
    const int horizontal = static_cast<int>(alignment) & HorizontalPart;
    const auto candidate = [&](qsizetype kept) {
        switch (horizontal) {
        case Qt::AlignHCenter:
            return text.left((kept + 1) / 2) + ellipsis + text.right(kept / 2);
        case Qt::AlignLeft:
            return ellipsis + text.right(kept);
        default:
            return text.left(kept) + ellipsis;
        }
    };
    const auto fitting = [&](qsizetype kept) {
        return metrics.horizontalAdvance(candidate(kept)) <= width;
    };
    // The longest candidate that fits: a candidate is never narrower than one with fewer
    // characters, so a count that fits and the next one that does not mark it, whatever way
    // they are found. Each probe measures a whole candidate (a host may name a port with
    // thousands of characters), so the first probe is where the characters' average width
    // puts the cut, which is right or a character or two off for most texts; from there the
    // steps double until the cut lies between a count that fits and one that does not, and
    // halving finds it between them. Nothing fits: the ellipsis alone.
    qsizetype fits = 0;
    qsizetype tooWide = text.size();
    // A text that takes no width (empty, or nothing but marks) gives no average: halving alone.
    const qsizetype guess =
        whole > 0 ? std::clamp<qsizetype>(
                        static_cast<qsizetype>(static_cast<long long>(text.size()) * width / whole),
                        1, std::max<qsizetype>(1, text.size() - 1))
                  : tooWide;
    if (guess < tooWide) {
        if (fitting(guess)) {
            fits = guess;
            for (qsizetype step = 1; fits + step < tooWide; step *= 2) {
                if (!fitting(fits + step)) {
                    tooWide = fits + step;
                    break;
                }
                fits += step;
            }
        } else {
            tooWide = guess;
            for (qsizetype step = 1; tooWide - step > fits; step *= 2) {
                if (fitting(tooWide - step)) {
                    fits = tooWide - step;
                    break;
                }
                tooWide -= step;
            }
        }
    }
    while (tooWide - fits > 1) {
        const qsizetype middle = fits + (tooWide - fits) / 2;
        if (fitting(middle))
            fits = middle;
        else
            tooWide = middle;
    }
    return candidate(fits);
}

} // namespace

QString trimText(QPaintDevice* device, const QFont& font, const QString& text, int width,
                 const QString& ellipsis, Qt::Alignment alignment) {
    return trimmedText(device, font, text, width, ellipsis, alignment);
}

const QString& TrimmedText::trim(const QPaintDevice* device, const QFont& font, const QString& text,
                                 int width, const QString& ellipsis, Qt::Alignment alignment) {
    // The device's resolution is part of what a width in pixels means: a font takes its
    // vertical one for its sizes and advances.
    const int dpi = device ? device->logicalDpiY() : 0;
    if (valid && device == lastDevice && dpi == lastDpi && width == lastWidth &&
        alignment == lastAlignment && text == lastText && ellipsis == lastEllipsis &&
        font == lastFont)
        return result;
    result = trimmedText(device, font, text, width, ellipsis, alignment);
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
