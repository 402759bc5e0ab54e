#include "widgets/frames/CExpress.h"

#include "utilities/text/TextFunctions.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>
#include <QWidget>

namespace {

// A pixel font cuts the last glyph of a text that runs a few pixels past its label: such a text
// narrows its spaces, by at most this much each, and keeps every glyph whole.
constexpr int kMostNarrowerSpace = 2;

QFont fittedToWidth(QFont font, const QString& text, int width) {
    const int spaces = static_cast<int>(text.count(QLatin1Char(' ')));
    if (spaces == 0)
        return font;
    const int excess = QFontMetrics(font).horizontalAdvance(text) - width;
    if (excess <= 0)
        return font;
    const int narrower = (excess + spaces - 1) / spaces;
    if (narrower > kMostNarrowerSpace)
        return font;
    font.setWordSpacing(font.wordSpacing() - narrower);
    return font;
}

} // namespace

CExpress::CExpress(QWidget* parent) : QObject(parent), host(parent) {
    if (parent)
        parent->installEventFilter(this);
}

void CExpress::changed() {
    updateDoubleBuffer();
    update();
}

void CExpress::setBackgroundColor(const QColor& colour) {
    background = colour;
    changed();
}
void CExpress::setForegroundColor(const QColor& colour) {
    foreground = colour;
    changed();
}
void CExpress::setBackgroundPixmap(const QPixmap& pixmap) {
    picture = pixmap;
    changed();
}
void CExpress::setText(const QString& text) {
    content = text;
    changed();
}
void CExpress::setAlignment(Qt::Alignment alignment) {
    placement = alignment;
    changed();
}
void CExpress::setTrim(bool on) {
    trimmed = on;
    changed();
}
void CExpress::setTrimLabel(const QString& label) {
    ellipsis = label;
    changed();
}

void CExpress::setGeometry(const QRect& rect) {
    // The old rectangle is repainted too, so nothing of the label stays behind.
    if (host)
        host->update(area);
    area = rect;
    changed();
}

void CExpress::setFont(const QFont& font) {
    storedFont = font;
    ownFont = true;
    changed();
}

QFont CExpress::font() const {
    if (ownFont || !host)
        return storedFont;
    return host->font();
}

void CExpress::setVisible(bool on) {
    const bool was = shown;
    shown = on;
    changed();
    if (was != on)
        emit shownChanged(on);
}

bool CExpress::isVisible() const {
    return host && host->isVisible() && shown;
}

bool CExpress::shownWith(QObject* object, QWidget* page) {
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->isVisibleTo(page);
    auto* label = qobject_cast<CExpress*>(object);
    QWidget* on = label ? label->parentWidget() : nullptr;
    return on && !label->isHidden() && (on == page || on->isVisibleTo(page));
}

void CExpress::update() {
    if (host)
        host->update(area);
}

void CExpress::repaint() {
    if (host)
        host->repaint(area);
}

void CExpress::show() {
    const bool was = shown;
    shown = true;
    update();
    if (!was)
        emit shownChanged(true);
}

void CExpress::hide() {
    const bool was = shown;
    shown = false;
    update();
    if (was)
        emit shownChanged(false);
}

void CExpress::updateDoubleBuffer() {
    // A label that cannot be seen (hidden, or on a page not shown) is drawn when a paint of
    // its parent reaches it: a bound control of a page in the background takes every value
    // of a part change without drawing its texts each time.
    if (!isVisible()) {
        outOfDate = true;
        return;
    }
    drawBuffer();
}

void CExpress::drawBuffer() {
    QPixmap pixmap(area.size());
    if (!pixmap.isNull()) {
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setFont(host->font());
        painter.setPen(host->palette().color(host->foregroundRole()));
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        draw(&painter);
    }
    buffer = pixmap;
    outOfDate = false;
}

void CExpress::draw(QPainter* painter) {
    const QRect whole(QPoint(0, 0), area.size());
    if (background.isValid())
        painter->fillRect(whole, background);
    if (!picture.isNull())
        painter->drawPixmap(0, 0, picture);
    if (content.isEmpty() || !foreground.isValid())
        return;
    painter->setPen(foreground);
    QFont used = ownFont || !host ? storedFont : host->font();
    QString shownText = content;
    if (trimmed)
        shownText = NS_Utilities_vst_rack_qx::trimText(painter->device(), used, content,
                                                       whole.width(), ellipsis, Qt::AlignRight);
    else
        used = fittedToWidth(used, content, whole.width());
    painter->setFont(used);
    painter->drawText(whole, static_cast<int>(placement), shownText);
}

const QList<CExpress*>& CExpress::siblings() const {
    if (labelsKnown)
        return labelsOfHost;
    labelsOfHost.clear();
    if (host)
        for (QObject* child : host->children())
            if (auto* label = qobject_cast<CExpress*>(child))
                labelsOfHost.append(label);
    labelsKnown = true;
    return labelsOfHost;
}

bool CExpress::eventFilter(QObject* watched, QEvent* event) {
    if (watched != host)
        return false;
    // Every change of the parent's children reaches the parent as one of these, labels
    // included: the kept list of labels is out of date from here.
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
        labelsKnown = false;
        return false;
    }
    if (marked || !shown || event->type() != QEvent::Paint)
        return false;
    const QRegion& region = static_cast<QPaintEvent*>(event)->region();
    if (!region.intersects(area))
        return false;
    QVarLengthArray<CExpress*, 16> painted;
    for (CExpress* label : siblings())
        if (label->shown && region.intersects(label->area)) {
            label->marked = true;
            painted.append(label);
        }
    // The parent paints itself first; the marked labels let this nested event pass.
    QCoreApplication::sendEvent(host, event);
    bool anything = false;
    for (CExpress* label : painted) {
        if (!label->ownFont && label->storedFont != host->font()) {
            label->storedFont = host->font();
            label->outOfDate = true;
        }
        // A paint reaches a label of a parent not yet shown too (a parent rendered into an
        // image): it is drawn for it.
        if (label->outOfDate)
            label->drawBuffer();
        anything = anything || !label->buffer.isNull();
    }
    if (anything) {
        QPainter painter(host);
        for (CExpress* label : painted)
            if (!label->buffer.isNull())
                painter.drawPixmap(label->area.topLeft(), label->buffer);
    }
    for (CExpress* label : painted)
        label->marked = false;
    return true;
}

void CExpress::setParent(QWidget* parent) {
    QObject::setParent(parent);
    if (host) {
        host->removeEventFilter(this);
        host->update(area);
    }
    host = parent;
    labelsKnown = false;
    if (host) {
        host->installEventFilter(this);
        host->update(area);
    }
}

void CExpress::reorder(bool onTop) {
    QWidget* parent = host;
    if (!parent)
        return;
    QList<CExpress*> labels = siblings();
    labels.removeOne(this);
    if (onTop)
        labels.append(this);
    else
        labels.prepend(this);
    for (CExpress* label : labels)
        label->setParent(nullptr);
    for (CExpress* label : labels)
        label->setParent(parent);
}

void CExpress::raise() {
    reorder(true);
}

void CExpress::lower() {
    reorder(false);
}
