/*
 * Finds out what a control draws by letting it paint onto a device that has no pixels and whose
 * engine notes text runs and pixmaps. Both public functions go through record(), which picks one
 * of three ways to paint: a CExpress label draws itself, a buffered control repaints its
 * primitive, and another widget goes through QWidget::render. The painter works on a
 * RecordingDevice, whose engine fills its lists while painting, and the lists are then moved out
 * to the caller. Each call paints the object afresh on a new device, so nothing is kept between
 * calls.
 */
#include "addons/formcheck/DrawnText.h"

#include "widgets/common/TBufferedWidget.h"
#include "widgets/frames/CExpress.h"

#include <QAbstractSlider>
#include <QFrame>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextItem>

#include <memory>

namespace form_check {

namespace {

// A paint engine that draws nothing and keeps every text run it is given.
class RecordingEngine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating transforms or breaking calls into
    // simpler ones, so positions arrive untransformed and the engine maps them itself.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & (QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipPath |
                             QPaintEngine::DirtyClipEnabled))
            clipChanged = true;
    }
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
        const QPainter* painter = this->painter();
        const QTransform transform = painter ? painter->transform() : QTransform();
        // Fractional source edges are widened to whole pixels. The pixmap is kept as it is when
        // the whole of it is drawn; otherwise the drawn part is cut out.
        const QRect part = source.toAlignedRect();
        pictures.push_back({part == pixmap.rect() ? pixmap : pixmap.copy(part),
                            transform.mapRect(r).toAlignedRect()});
    }
    // The empty overrides matter: the base class turns tiled pixmaps and images into drawPixmap
    // calls, which would then be kept as pictures.
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QPainter* painter = this->painter();
        const QTransform transform = painter ? painter->transform() : QTransform();
        // The point given is the start of the baseline, so the box begins one ascent above it: a
        // baseline at y 20 with ascent 7 and descent 2 gives a box from 13 with height 9.
        const QRectF line(p.x(), p.y() - item.ascent(), item.width(),
                          item.ascent() + item.descent());
        DrawnText text;
        text.text = item.text();
        text.font = item.font();
        text.rect = transform.mapRect(line).toAlignedRect();
        text.origin = transform.map(p);
        // Without clipping the run's clip is the whole device.
        text.clip = area;
        if (painter && painter->hasClipping())
            text.clip = painter->clipBoundingRect().toAlignedRect().intersected(area);
        texts.push_back(text);
    }
    Type type() const override { return QPaintEngine::User; }

    QRect area;
    bool clipChanged = false;
    std::vector<DrawnText> texts;
    std::vector<DrawnPicture> pictures;
};

// A device of a given size that paints through the recording engine, at the dots per inch of
// the screen the drawer shows on, so that fonts lay out as they do there.
class RecordingDevice : public QPaintDevice {
public:
    // The device to copy the resolution from may be null, in which case 96 dots per inch are used;
    // otherwise it must outlive this one.
    RecordingDevice(const QSize& size, const QPaintDevice* like) : size(size), like(like) {
        engine.area = QRect(QPoint(0, 0), size);
    }
    QPaintEngine* paintEngine() const override { return &engine; }
    // Moves the list out, so it can be taken once per recording.
    std::vector<DrawnText> takeTexts() { return std::move(engine.texts); }
    std::vector<DrawnPicture> takePictures() { return std::move(engine.pictures); }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return like ? like->logicalDpiX() : 96;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return like ? like->logicalDpiY() : 96;
        case PdmWidthMM:
            // Millimetres at 96 dots per inch in whole numbers: 96 pixels give 96 * 254 / 960 =
            // 25.
            return size.width() * 254 / 960;
        case PdmHeightMM:
            return size.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            // A ratio of 1 keeps the recorded rectangles in the widget's own pixels, also on a
            // scaled screen.
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize size;
    const QPaintDevice* like;
    mutable RecordingEngine engine;
};

// Draws a buffered control as it draws its buffer (TBufferedWidget::drawInto).
template <class Base> bool drawBuffered(QWidget* widget, QPainter& painter) {
    // Each TBufferedWidget<Base> is a type of its own, so the caller has to try one base after the
    // other. A failed cast leaves the painter untouched.
    auto* control = dynamic_cast<TBufferedWidget<Base>*>(widget);
    if (!control)
        return false;
    // A painter on a foreign device does not start with the widget's font and colour, so they are
    // set here.
    painter.setFont(widget->font());
    painter.setPen(widget->palette().color(widget->foregroundRole()));
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    control->repaintScreenPrimitive(painter);
    return true;
}

// Draws the object on the recording device; false when it draws nothing.
bool record(QObject* object, std::unique_ptr<RecordingDevice>& device) {
    if (auto* label = qobject_cast<CExpress*>(object)) {
        QWidget* host = label->parentWidget();
        if (!host || label->geometry().isEmpty())
            return false;
        device = std::make_unique<RecordingDevice>(label->geometry().size(), host);
        {
            // The label has no font or palette of its own here; both come from the widget it lies
            // on, and a label without one is refused above.
            QPainter painter(device.get());
            painter.setFont(host->font());
            painter.setPen(host->palette().color(host->foregroundRole()));
            label->draw(&painter);
        }
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->size().isEmpty())
        return false;
    device = std::make_unique<RecordingDevice>(widget->size(), widget);
    bool buffered = false;
    {
        // This painter has to end before render() below opens its own, as a paint device takes one
        // painter at a time. The chain stops at the first base that matches, so no control is
        // drawn twice.
        QPainter painter(device.get());
        buffered =
            drawBuffered<QWidget>(widget, painter) || drawBuffered<QFrame>(widget, painter) ||
            drawBuffered<QAbstractSlider>(widget, painter) ||
            drawBuffered<QLabel>(widget, painter) || drawBuffered<QRadioButton>(widget, painter) ||
            drawBuffered<QPushButton>(widget, painter);
    }
    // Empty flags leave out the children and the window background, which render() would include
    // by default, so the recording holds the widget's own painting.
    if (!buffered)
        widget->render(device.get(), QPoint(), QRegion(), QWidget::RenderFlags());
    return true;
}

} // namespace

std::vector<DrawnText> drawnTexts(QObject* object) {
    std::unique_ptr<RecordingDevice> device;
    // The device is set whenever record() returns true; on false the result is an empty list.
    return record(object, device) ? device->takeTexts() : std::vector<DrawnText>{};
}

std::vector<DrawnPicture> drawnPictures(QObject* object) {
    std::unique_ptr<RecordingDevice> device;
    return record(object, device) ? device->takePictures() : std::vector<DrawnPicture>{};
}

} // namespace form_check
