#include "addons/effects/toolkit/qt/YJ5VCanvasImp.h"

#include "addons/effects/toolkit/qt/YJ5VBitmapImp.h"
#include "utilities/fonts/ProductFonts.h"

#include <QTextOption>

namespace {

QRect ToQRect(const YRect& r) {
    return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.width()),
            static_cast<int>(r.height())};
}

Qt::Alignment AlignmentOf(std::int64_t flags) {
    static constexpr struct {
        std::int64_t bit;
        Qt::AlignmentFlag align;
    } kFlags[] = {{0x01, Qt::AlignLeft}, {0x02, Qt::AlignHCenter}, {0x04, Qt::AlignRight},
                  {0x08, Qt::AlignTop},  {0x10, Qt::AlignVCenter}, {0x20, Qt::AlignBottom}};
    Qt::Alignment alignment;
    for (const auto& f : kFlags) {
        if ((flags & f.bit) != 0) {
            alignment |= f.align;
        }
    }
    return alignment;
}

// A pixmap's size cannot be negative; an upside-down rectangle makes an empty surface.
QSize SurfaceSize(const YRect& rect) {
    return {static_cast<int>(std::max<std::int64_t>(rect.width(), 0)),
            static_cast<int>(std::max<std::int64_t>(rect.height(), 0))};
}

// Black one-pixel solid lines, black solid fill, the 7-pixel screen font without antialiasing.
struct DrawingStart {
    DrawingStart() {
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setStyle(Qt::SolidLine);
        pen.setWidth(1);
        pen.setColor(QColor(0, 0, 0, 255));
        brush.setColor(QColor(0, 0, 0, 255));
        brush.setStyle(Qt::SolidPattern);
        font.setFamily(ProductFonts::Screen7);
        font.setPixelSize(7);
        font.setStyleStrategy(QFont::NoAntialias);
    }
    QPen pen;
    QBrush brush;
    QFont font;
};

const DrawingStart& drawingStart() {
    static const DrawingStart start;
    return start;
}

} // namespace

YJ5VCanvasImp::YJ5VCanvasImp(const YRect& rect) : surface_(SurfaceSize(rect)) {}

YJ5VCanvasImp::~YJ5VCanvasImp() {
    EndDrawing();
    if (painter_.isActive()) {
        painter_.end();
    }
}

YCanvasImp* YJ5VCanvasImp::CreateOffscreenCanvasImp(const YRect& rect) {
    return new YJ5VOffscreenCanvasImp(rect);
}

void YJ5VCanvasImp::BeginDrawing() {
    if (surface_.isNull()) {
        return;
    }
    // The pass starts at its first drawing call: a layout begins a pass for every pane it
    // walks, and most of them draw nothing.
    open_ = true;
    fresh_ = true;
}

void YJ5VCanvasImp::EndDrawing() {
    // The painter stays open on the surface: each QPainter::begin makes Qt's painter state
    // anew, and a raster surface can be read while its painter is open.
    open_ = false;
}

bool YJ5VCanvasImp::ready() {
    if (!open_) {
        return false;
    }
    if (fresh_) {
        fresh_ = false;
        if (!painter_.isActive()) {
            painter_.begin(&surface_);
            painter_.setRenderHint(QPainter::Antialiasing, false);
            painter_.setRenderHint(QPainter::TextAntialiasing, false);
            painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        }
        // Every pass starts from the same state. The starting pen, brush and font are made
        // once and shared, so setting them again allocates nothing.
        const DrawingStart& start = drawingStart();
        clipOn_ = false;
        dropQtClip();
        painter_.setPen(start.pen);
        painter_.setBrush(start.brush);
        // Setting a font resolves it anew, which allocates, even when it is the one in use.
        if (!(painter_.font() == start.font)) {
            painter_.setFont(start.font);
        }
    }
    return painter_.isActive();
}

// Copies are clipped by hand and fills inside the clip need none: Qt's painter makes new clip
// data at every clip it replaces, and every pane sets its own. Qt's clip serves the rest
// (text, lines, fills reaching past the clip), set when they are drawn.
void YJ5VCanvasImp::SetClipRect(const YRect& rect) {
    if (!ready()) {
        return;
    }
    clip_ = ToQRect(rect);
    clipOn_ = true;
    if (qtClipOn_ && qtClip_ != clip_) {
        dropQtClip();
    }
}

void YJ5VCanvasImp::ResetClip() {
    if (ready()) {
        clipOn_ = false;
        dropQtClip();
    }
}

void YJ5VCanvasImp::useQtClip() {
    if (clipOn_ && !qtClipOn_) {
        painter_.setClipRect(clip_);
        qtClip_ = clip_;
        qtClipOn_ = true;
    }
}

void YJ5VCanvasImp::dropQtClip() {
    if (qtClipOn_) {
        painter_.setClipping(false);
        qtClipOn_ = false;
    }
}

QRect YJ5VCanvasImp::clipped(const QRect& r) const {
    return clipOn_ ? r & clip_ : r;
}

void YJ5VCanvasImp::SetColor(const YColor& color) {
    if (!ready()) {
        return;
    }
    const QColor c(color.red, color.green, color.blue, 255);
    QPen pen = painter_.pen();
    pen.setColor(c);
    painter_.setPen(pen);
    QBrush brush = painter_.brush();
    brush.setColor(c);
    painter_.setBrush(brush);
}

void YJ5VCanvasImp::MoveTo(const YPoint& point) {
    x_ = static_cast<int>(point.x);
    y_ = static_cast<int>(point.y);
}

void YJ5VCanvasImp::LineTo(const YPoint& point) {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    if (ready()) {
        useQtClip();
        painter_.drawLine(x_, y_, x, y);
    }
    x_ = x;
    y_ = y;
}

void YJ5VCanvasImp::FillRect(const YRect& rect) {
    if (!ready()) {
        return;
    }
    QBrush brush = painter_.brush();
    brush.setStyle(Qt::SolidPattern);
    painter_.setBrush(brush);
    // The outline covers one pixel past the right and bottom edges: a fill reaching past the
    // clip leaves the cut to Qt.
    const QRect r = ToQRect(rect);
    if (clipOn_ && !clip_.contains(r.adjusted(0, 0, 1, 1))) {
        useQtClip();
    }
    painter_.drawRects(&r, 1);
}

void YJ5VCanvasImp::DrawText(const char* text, const YRect& rect, std::int64_t flags) {
    if (text == nullptr || !ready()) {
        return;
    }
    QTextOption option;
    if (flags != 0) {
        option.setAlignment(AlignmentOf(flags));
    }
    useQtClip();
    painter_.drawText(QRectF(ToQRect(rect)), QString::fromLatin1(text), option);
}

void YJ5VCanvasImp::drawPixmap(const QPixmap* source, const YRect& target,
                               const YPoint& sourcePoint) {
    if (source == nullptr || source->isNull()) {
        return;
    }
    // Outside a pass the copy makes one of its own.
    const bool inPass = open_;
    if (!inPass) {
        BeginDrawing();
    }
    if (!ready()) {
        if (!inPass) {
            EndDrawing();
        }
        return;
    }
    // One to one: clipping the target moves the source's corner with it.
    const QRect whole = ToQRect(target);
    const QRect to = clipped(whole);
    if (!to.isEmpty()) {
        painter_.drawPixmap(to, *source,
                            QRect(static_cast<int>(sourcePoint.x) + to.left() - whole.left(),
                                  static_cast<int>(sourcePoint.y) + to.top() - whole.top(),
                                  to.width(), to.height()));
    }
    if (!inPass) {
        EndDrawing();
    }
}

void YJ5VCanvasImp::DrawCanvasCopy(YCanvasImp* source, const YRect& target,
                                   const YPoint& sourcePoint) {
    // Only surfaces of this layer are ever handed in; another kind draws nothing.
    auto* canvas = dynamic_cast<YJ5VCanvasImp*>(source);
    if (canvas == this) {
        // A painter must not read the pixmap it paints on: copy the area out first.
        const QPixmap area =
            surface_.copy(static_cast<int>(sourcePoint.x), static_cast<int>(sourcePoint.y),
                          static_cast<int>(target.width()), static_cast<int>(target.height()));
        drawPixmap(&area, target, {0, 0});
        return;
    }
    drawPixmap(canvas == nullptr ? nullptr : &canvas->surface_, target, sourcePoint);
}

void YJ5VCanvasImp::DrawBitmapCopy(YBitmapImp* source, const YRect& target,
                                   const YPoint& sourcePoint) {
    auto* bitmap = dynamic_cast<YJ5VBitmapImp*>(source);
    drawPixmap(bitmap == nullptr ? nullptr : &bitmap->pixmap(), target, sourcePoint);
}
