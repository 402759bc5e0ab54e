/*
 * Computes one set of rectangles for a vertical scroll bar and uses it for painting, hit-testing
 * and sub-control queries, so what the user sees and what reacts to the pointer agree. Each of
 * those three overrides first passes through ours(), which decides between this style and
 * QCommonStyle, and then calls layout() with the widget's size. Nothing is cached between calls:
 * the images and the option determine the result. A horizontal bar gets an empty layout and is not
 * painted.
 */
#include "widgets/scroll/CScrollBarStyle.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QWidget>

#include <algorithm>

const QStyleOptionSlider* CScrollBarStyle::ours(ComplexControl control,
                                                const QStyleOptionComplex* option,
                                                const QWidget* widget) const {
    // The widget is required because the callers size the layout from widget->size(), not from the
    // option's rectangle.
    if (control != CC_ScrollBar || !widget)
        return nullptr;
    // The cast gives null when the option is not a slider option, and the callers then take the
    // common style's path.
    return qstyleoption_cast<const QStyleOptionSlider*>(option);
}

CScrollBarStyle::Layout CScrollBarStyle::layout(const QStyleOptionSlider& option,
                                                const QSize& size) const {
    Layout l;
    // Widened before the subtraction, since a range from a large negative to a large positive int
    // would overflow in int.
    const long long range = static_cast<long long>(option.maximum) - option.minimum;
    // Both sums are divisors further down, so neither may be zero. The early return leaves every
    // rectangle null.
    if (range <= 0 || range + option.pageStep <= 0 || option.orientation != Qt::Vertical)
        return l;
    const int w = size.width();
    const int h = size.height();
    const QPixmap& up = images[kUp];
    const QPixmap& down = images[kDown];
    int buttonHeight = 0;
    if (up.isNull() || down.isNull()) {
        // With either button image unset there are no buttons at all, and the groove takes the
        // full height.
        l.groove = QRect(0, 0, w, h);
    } else {
        buttonHeight = up.height() / 2;
        // Built from two corner points, and QRect counts the bottom right one as inside, hence the
        // -1 on each edge.
        l.subLine = QRect(QPoint(0, 0), QPoint(w - 1, up.height() / 2 - 1));
        l.addLine = QRect(QPoint(0, h - down.height() / 2), QPoint(w - 1, h - 1));
        // The groove exists only if the buttons leave at least one row between them. Otherwise its
        // length is 0, which also forces the handle length to 0.
        if (up.height() / 2 + down.height() / 2 < h)
            l.groove = QRect(QPoint(0, up.height() / 2), QPoint(w - 1, h - 1 - down.height() / 2));
    }
    const int grooveLength = l.groove.isEmpty() ? 0 : l.groove.height();
    const int handleParts = images[kHandleUpper].height() + images[kHandleCenter].height() +
                            images[kHandleLower].height();
    // The handle's share of the groove is the page's share of the whole content. With a groove of
    // 200, a range of 300 and a page step of 100, that is 200 * 100 / 400 = 50.
    long long length =
        grooveLength * static_cast<long long>(option.pageStep) / (range + option.pageStep);
    // At least the caps and the grip, but never taller than the groove it travels in.
    length = std::min<long long>(std::max<long long>(length, handleParts), grooveLength);
    // The handle's top can move only this far. In the example above it is 200 - 50 = 150, so
    // position 150 of 300 puts the top 75 below the groove's start.
    const long long travel = grooveLength - length;
    // A slider position outside the range is held at its ends, which keeps the handle inside the
    // groove.
    const long long position = std::clamp<long long>(
        static_cast<long long>(option.sliderPosition) - option.minimum, 0, range);
    const int top = buttonHeight + static_cast<int>(position * travel / range);
    if (length > 0)
        l.slider = QRect(0, top, l.groove.width(), static_cast<int>(length));
    if (!l.groove.isEmpty()) {
        // With the handle at the very top this ends one row above its start, giving height 0, so
        // no point hits it. The page below likewise vanishes when the handle is at the bottom.
        l.subPage =
            QRect(QPoint(l.groove.left(), l.groove.top()), QPoint(l.groove.right(), top - 1));
        l.addPage = QRect(QPoint(l.groove.left(), top + static_cast<int>(length)),
                          QPoint(l.groove.right(), l.groove.bottom()));
    }
    return l;
}

void CScrollBarStyle::drawButton(QPainter* painter, const QRect& target, const QPixmap& image,
                                 bool pressed) const {
    if (target.isEmpty() || image.isNull())
        return;
    // One image holds both states. For a height of 32, the normal state reads rows 0 to 15 and the
    // pressed state rows 16 to 31, scaled to the target.
    const int half = image.height() / 2;
    painter->drawPixmap(target, image, QRect(0, pressed ? half : 0, image.width(), half));
}

void CScrollBarStyle::drawHandle(QPainter* painter, const QRect& handle) const {
    if (handle.isEmpty())
        return;
    const QPixmap& upper = images[kHandleUpper];
    const QPixmap& lower = images[kHandleLower];
    const QPixmap& centre = images[kHandleCenter];
    const QPixmap& gap = images[kHandleGap];
    const int t = handle.top();
    const int x = handle.left();
    const int w = handle.width();
    // Negative when the groove is too short for both caps. The caps then overlap and the filler is
    // skipped.
    const int middle = handle.height() - upper.height() - lower.height();
    auto draw = [&](int y, int height, const QPixmap& image) {
        if (!image.isNull() && height > 0)
            painter->drawPixmap(QRect(x, y, w, height), image);
    };
    draw(t, upper.height(), upper);
    draw(t + upper.height() + middle, lower.height(), lower);
    // For a handle at 10 of height 60, caps of 5 and a grip of 10, the middle is 50 and the grip
    // starts at 10 + 5 + 20 = 35.
    const int c = t + upper.height() + (middle - centre.height()) / 2;
    draw(c, centre.height(), centre);
    if (middle <= 0 || gap.isNull())
        return;
    if (centre.isNull()) {
        draw(t + upper.height(), middle, gap);
        return;
    }
    draw(t + upper.height(), c - t - upper.height(), gap);
    const int below = c + centre.height();
    // bottom() is the last row inside the handle, so the count needs the +1. In the example above
    // it is 69 - 5 - 45 + 1 = 20, equal to the upper filler. An odd remainder leaves the lower
    // filler one row longer.
    draw(below, handle.bottom() - lower.height() - below + 1, gap);
}

void CScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
    const QStyleOptionSlider* opt = ours(control, option, widget);
    if (!opt) {
        QCommonStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    if (opt->orientation != Qt::Vertical)
        return;
    const Layout l = layout(*opt, widget->size());
    // Only a press shows a button pressed, not the pointer hovering over it.
    const bool sunken = opt->state & State_Sunken;
    drawButton(painter, l.subLine, images[kUp],
               sunken && (opt->activeSubControls & SC_ScrollBarSubLine));
    drawButton(painter, l.addLine, images[kDown],
               sunken && (opt->activeSubControls & SC_ScrollBarAddLine));
    drawHandle(painter, l.slider);
}

QStyle::SubControl CScrollBarStyle::hitTestComplexControl(ComplexControl control,
                                                          const QStyleOptionComplex* option,
                                                          const QPoint& point,
                                                          const QWidget* widget) const {
    const QStyleOptionSlider* opt = ours(control, option, widget);
    if (!opt)
        return QCommonStyle::hitTestComplexControl(control, option, point, widget);
    const Layout l = layout(*opt, widget->size());
    if (l.subLine.contains(point))
        return SC_ScrollBarSubLine;
    if (l.addLine.contains(point))
        return SC_ScrollBarAddLine;
    if (l.subPage.contains(point))
        return SC_ScrollBarSubPage;
    if (l.addPage.contains(point))
        return SC_ScrollBarAddPage;
    // Whatever no other part claims counts as the handle, including every point when the layout is
    // empty.
    return SC_ScrollBarSlider;
}

QRect CScrollBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl subControl, const QWidget* widget) const {
    const QStyleOptionSlider* opt = ours(control, option, widget);
    if (!opt)
        return QCommonStyle::subControlRect(control, option, subControl, widget);
    const Layout l = layout(*opt, widget->size());
    switch (subControl) {
    case SC_ScrollBarAddLine:
        return l.addLine;
    case SC_ScrollBarSubLine:
        return l.subLine;
    case SC_ScrollBarAddPage:
        return l.addPage;
    case SC_ScrollBarSubPage:
        return l.subPage;
    case SC_ScrollBarSlider:
        return l.slider;
    case SC_ScrollBarGroove:
        return l.groove;
    default:
        return QCommonStyle::subControlRect(control, option, subControl, widget);
    }
}

int CScrollBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                               QStyleHintReturn* returnData) const {
    // Holding the mouse in the track pages only until the handle reaches the pointer.
    if (hint == SH_Slider_StopMouseOverSlider)
        return 1;
    return QCommonStyle::styleHint(hint, option, widget, returnData);
}
