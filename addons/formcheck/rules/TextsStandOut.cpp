// A text stands out of the ground it is drawn on: its letters and the ground right around them
// differ in luminance by at least the ratio small text needs to be read at a glance. Black
// letters on a dark panel, or orange values on the frame grey, are there and unreadable; the
// check reads the colours as the form shows them, so a caption lettered into a background's
// picture is judged as well as a widget's text. A disabled control's text is faint on purpose.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "addons/formcheck/rules/TextInk.h"

#include <QColor>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace form_check {

namespace {

// The ratio small text needs on its ground to read as readily as print.
constexpr double kLeastContrast = 4.5;

double luminance(QRgb p) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(p)) + 0.7152 * channel(qGreen(p)) + 0.0722 * channel(qBlue(p));
}

// The most frequent of the colours.
QRgb commonest(const std::map<QRgb, int>& counts) {
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

bool shownEnabled(QObject* source) {
    const QWidget* host = hostOf(source);
    return !host || host->isEnabled();
}

double contrastRatio(QRgb a, QRgb b) {
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

} // namespace

void textsStandOut(RuleContext& c) {
    const QImage& shot = c.shot();
    if (shot.devicePixelRatio() != 1.0)
        return;
    for (const FormText& t : c.texts) {
        if (!shownEnabled(t.source))
            continue;
        const TextInk ink = inkOf(t);
        const QRect around = ink.bounds.adjusted(-1, -1, 1, 1);
        if (ink.bounds.isEmpty() || !shot.rect().contains(around))
            continue;
        // The ground: the pixels right beside the letters (a plate under a title, a field under
        // its value), which the eye holds them against.
        std::map<QRgb, int> ground;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x) {
                if (ink.at({x, y}))
                    continue;
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = ink.at({x + dx, y + dy});
                if (near)
                    ++ground[shot.pixel(x, y)];
            }
        if (ground.empty())
            continue;
        const QRgb groundColour = commonest(ground);
        // The letters: the commonest colour of the ink that is not the ground's (a letter drawn in
        // the ground's own colour is not there at all).
        std::map<QRgb, int> letters;
        int inkPixels = 0;
        for (int y = ink.bounds.top(); y <= ink.bounds.bottom(); ++y)
            for (int x = ink.bounds.left(); x <= ink.bounds.right(); ++x)
                if (ink.at({x, y})) {
                    ++inkPixels;
                    if (const QRgb p = shot.pixel(x, y); p != groundColour)
                        ++letters[p];
                }
        // Ink mostly in the ground's colour is covered by what paints over it (the covered rule's
        // to find), or is not where the scan expects it: nothing to judge.
        int lettered = 0;
        for (const auto& [colour, count] : letters)
            lettered += count;
        if (4 * lettered < inkPixels)
            continue;
        const QRgb letterColour = commonest(letters);
        const double ratio = contrastRatio(letterColour, groundColour);
        if (ratio >= kLeastContrast)
            continue;
        // A widget's colours are its own, whatever words it shows: an allowance names it.
        c.find("contrast", t.background ? objectOf(t) : t.owner,
               QStringLiteral("%1 %2 is drawn in %3 on %4: %5:1, under the %6:1 small text needs")
                   .arg(where(t), describe(ink.bounds), QColor(letterColour).name(),
                        QColor(groundColour).name())
                   .arg(ratio, 0, 'f', 2)
                   .arg(kLeastContrast));
    }
}

} // namespace form_check
