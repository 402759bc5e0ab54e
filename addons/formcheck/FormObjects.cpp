/*
 * Lists what can be seen of a form and answers where each object lies and what it paints. The list
 * is made in two passes: a walk down the visible children, then a removal of what another object
 * hides, judged by stacking order and by the pixels the upper object really paints. Labels are no
 * widgets, so most functions first try the cast to CExpress and work through the label's host; the
 * others then take the object for a widget without asking.
 */
#include "addons/formcheck/FormObjects.h"

#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"

#include <QFrame>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace form_check {

namespace {

bool isAncestor(const QObject* above, const QObject* object) {
    for (const QObject* o = object; o; o = o->parent())
        if (o == above)
            return true;
    return false;
}

bool visibleIn(QObject* object, QWidget* form) {
    if (auto* label = qobject_cast<CExpress*>(object))
        return label->isVisible() && label->parentWidget()->isVisibleTo(form);
    // A child that is a window of its own (an open dialog or menu) is no part of the form, though
    // it is its child by ownership.
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && !widget->isWindow() && (widget == form || widget->isVisibleTo(form)) &&
           form->isVisible();
}

void collect(QObject* object, QWidget* form, std::vector<QObject*>& out) {
    for (QObject* child : object->children()) {
        if (!qobject_cast<QWidget*>(child) && !qobject_cast<CExpress*>(child))
            continue;
        // Leaving here skips the whole subtree, so what lies in a hidden widget is never asked.
        // Parents go in before their children, and siblings in the order of children().
        if (!visibleIn(child, form))
            continue;
        out.push_back(child);
        if (qobject_cast<QWidget*>(child))
            collect(child, form, out);
    }
}

} // namespace

QString path(const QObject* object, const QWidget* form) {
    QStringList parts;
    // The form's own name is left out, so the form itself has an empty path. An unnamed label in a
    // widget "page" gives "page/CExpress", and so does a second one beside it: a path need not be
    // unique.
    for (const QObject* o = object; o && o != form; o = o->parent())
        parts.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    return parts.join(QLatin1Char('/'));
}

QWidget* hostOf(QObject* object) {
    if (auto* label = qobject_cast<CExpress*>(object))
        return label->parentWidget();
    return qobject_cast<QWidget*>(object);
}

QRect formRect(QObject* object, QWidget* form) {
    if (auto* label = qobject_cast<CExpress*>(object)) {
        QWidget* host = label->parentWidget();
        return QRect(host->mapTo(form, label->geometry().topLeft()), label->geometry().size());
    }
    auto* widget = static_cast<QWidget*>(object);
    return QRect(widget == form ? QPoint() : widget->mapTo(form, QPoint()), widget->size());
}

QRect ownRect(QObject* object) {
    if (auto* label = qobject_cast<CExpress*>(object))
        return label->geometry();
    return static_cast<QWidget*>(object)->geometry();
}

QPixmap backgroundOf(QObject* object) {
    if (auto* frame = qobject_cast<CBgFrame*>(object))
        return frame->backgroundPixmap();
    // A null pixmap means no background. The frame and the label answer for themselves, even with
    // a null picture; the brush is asked only of other widgets.
    if (auto* label = qobject_cast<CExpress*>(object))
        return label->backgroundPixmap();
    if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->autoFillBackground())
        return widget->palette().brush(widget->backgroundRole()).texture();
    return {};
}

namespace {

// Whether the picture is painted, without a clear pixel, over the whole rectangle.
bool opaqueOver(const QImage& image, const QRect& rect) {
    // A rectangle that reaches past the picture is not covered, and neither is a null one. The
    // check also keeps the reads below inside the scan lines, which are taken as 32-bit pixels.
    if (!image.rect().contains(rect))
        return false;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

std::vector<QObject*> formObjects(QWidget* form) {
    std::vector<QObject*> shown{form};
    collect(form, form, shown);
    // What lies wholly under a widget that paints over it (a page of a stack behind the one on
    // top) is not seen.
    std::vector<QRect> rects;
    for (QObject* object : shown)
        rects.push_back(formRect(object, form));
    std::vector<QImage> paintings(shown.size());
    std::vector<bool> painted(shown.size(), false);
    std::vector<QObject*> out;
    for (size_t i = 0; i < shown.size(); ++i) {
        bool covered = false;
        for (size_t j = 0; j < shown.size() && !covered; ++j) {
            // The cheap tests come first, so that only an object that could hide this one gets
            // rendered. The form is never dropped, and a parent never hides its child. One object
            // must cover the whole rectangle alone: two that hide a half each leave it in the
            // list.
            if (i == j || shown[i] == form || !rects[j].contains(rects[i]) ||
                isAncestor(shown[j], shown[i]) ||
                !paintsAbove(hostOf(shown[j]), hostOf(shown[i]), shown[j]))
                continue;
            // Each object is rendered at most once, however many it may cover.
            if (!painted[j]) {
                paintings[j] = ownPainting(shown[j]);
                painted[j] = true;
            }
            // The rectangle moves into the upper object's own picture: an object at (30,40) under
            // one at (10,10) is looked up at (20,30).
            covered = opaqueOver(paintings[j], rects[i].translated(-rects[j].topLeft()));
        }
        if (!covered)
            out.push_back(shown[i]);
    }
    return out;
}

QImage ownPainting(QObject* object) {
    if (auto* label = qobject_cast<CExpress*>(object)) {
        QImage image(label->geometry().size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        if (!image.isNull() && label->parentWidget()) {
            QPainter painter(&image);
            painter.setFont(label->font());
            label->draw(&painter);
        }
        return image;
    }
    auto* widget = static_cast<QWidget*>(object);
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The flags leave out DrawChildren, which render() would include by default. The window
    // background is asked for only where the widget fills it itself; otherwise the picture would
    // look opaque where the widget paints nothing. An object without a size gives a null image,
    // which no painter can open.
    if (!image.isNull())
        widget->render(&image, QPoint(), QRegion(),
                       widget->autoFillBackground() ? QWidget::DrawWindowBackground
                                                    : QWidget::RenderFlags());
    return image;
}

bool paintedIn(const QImage& image, const QRect& rect) {
    // Only the part inside the picture counts; with none, the loops do not run and the answer is
    // false. Here a half-clear pixel is enough, while opaqueOver wants full alpha.
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(line[x]) != 0)
                return true;
    }
    return false;
}

bool isContainer(QObject* object) {
    // The exact class name is compared because a cast would also accept derived classes, which may
    // draw something.
    const char* name = object->metaObject()->className();
    if (qstrcmp(name, "QWidget") != 0 && qstrcmp(name, "QFrame") != 0 &&
        qstrcmp(name, "QStackedWidget") != 0)
        return false;
    auto* widget = static_cast<QWidget*>(object);
    auto* frame = qobject_cast<QFrame*>(widget);
    return !widget->autoFillBackground() && (!frame || frame->frameShape() == QFrame::NoFrame);
}

bool paintsAbove(QWidget* host, QWidget* under, QObject* object) {
    if (!host || !under)
        return false;
    if (host == under)
        return qobject_cast<CExpress*>(object) != nullptr;
    // Finds the nearest common parent and compares the two children of it that lead to each
    // widget. For a button in page B over page A of one stack, the chain is button, B, stack; the
    // walk up from A meets the stack, and B lies above A if it comes later among the stack's
    // children.
    std::vector<QWidget*> hostChain;
    for (QWidget* w = host; w; w = w->parentWidget())
        hostChain.push_back(w);
    QWidget* underChild = nullptr;
    for (QWidget* w = under; w; w = w->parentWidget()) {
        auto found = std::find(hostChain.begin(), hostChain.end(), w);
        if (found == hostChain.end()) {
            underChild = w;
            continue;
        }
        // This must come before the step back to found - 1, which has no element when the host
        // itself is the common parent.
        if (found == hostChain.begin())
            return false; // the object's host holds the widget under: drawn first
        QWidget* hostChild = *(found - 1);
        if (w == under)
            return true; // drawn by a child of the widget under
        const QObjectList& siblings = w->children();
        return siblings.indexOf(hostChild) > siblings.indexOf(underChild);
    }
    return false;
}

} // namespace form_check
