#include "addons/formcheck/rules/CaptionPlacement.h"

#include <algorithm>

namespace form_check {

bool isWordCaption(const FormText& t) {
    return t.caption && !t.heading &&
           std::any_of(t.text.begin(), t.text.end(), [](QChar ch) { return ch.isLetter(); });
}

std::optional<QRect> controlsUnder(const RuleContext& c, size_t ti, const QRect& ink) {
    constexpr int kRowSlack = 2;
    const auto gapTo = [&](const QRect& r) -> std::optional<int> {
        if (ink.bottom() >= r.top())
            return std::nullopt;
        const int gap = r.top() - ink.bottom() - 1;
        return gap > c.d ? std::nullopt : std::optional<int>(gap);
    };
    const auto across = [&](const QRect& r) {
        return ink.left() <= r.right() && ink.right() >= r.left();
    };
    int nearest = kFar;
    for (size_t i : c.named[ti])
        if (const QRect& r = c.scan.controls[i].rect; across(r))
            if (const std::optional<int> gap = gapTo(r))
                nearest = std::min(nearest, *gap);
    QRect out;
    for (size_t i : c.named[ti])
        if (const QRect& r = c.scan.controls[i].rect; across(r) && gapTo(r) == nearest)
            out |= r;
    if (out.isNull())
        return std::nullopt;
    for (size_t i : c.named[ti]) {
        const QRect& r = c.scan.controls[i].rect;
        const std::optional<int> gap = gapTo(r);
        if (gap && *gap <= nearest + kRowSlack &&
            (r.right() + 1 == out.left() || r.left() == out.right() + 1))
            out |= r;
    }
    return out;
}

} // namespace form_check
