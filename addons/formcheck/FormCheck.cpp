#include "addons/formcheck/FormCheck.h"

#include "addons/formcheck/DrawnText.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "tools/artwork/CaptionTable.h"
#include "utilities/fonts/ProductFonts.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <map>

namespace form_check {

namespace {

// The object's name, or its class when it has none, under its parents up to the form.
QString path(const QObject* object, const QWidget* form) {
    QStringList parts;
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

// The rectangle an object covers, in the form's coordinates.
QRect formRect(QObject* object, QWidget* form) {
    if (auto* label = qobject_cast<CExpress*>(object)) {
        QWidget* host = label->parentWidget();
        return QRect(host->mapTo(form, label->geometry().topLeft()), label->geometry().size());
    }
    auto* widget = static_cast<QWidget*>(object);
    return QRect(widget == form ? QPoint() : widget->mapTo(form, QPoint()), widget->size());
}

// "FEkMultiPartParam8/kVolume;01FEkMultiPartParam8/kPan": the parameters without the index
// codes (and counts) in front of each block name, so the copies of one control in every strip
// and the dial and value text of one parameter share a key.
QString parameterKey(const QString& address) {
    static const QRegularExpression code(QStringLiteral("^[0-9A-Fa-f]{2,4}(?=k)"));
    QStringList entries = address.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& entry : entries)
        entry.remove(code);
    return entries.join(QLatin1Char(';'));
}

// The background pictures the caption table knows, by the pixels they load with; a picture
// matches the row whose image is the same, pixel for pixel.
class Backgrounds {
public:
    QString imageOf(const QPixmap& pixmap) {
        if (pixmap.isNull())
            return {};
        const auto known = byKey.constFind(pixmap.cacheKey());
        if (known != byKey.constEnd())
            return *known;
        QString found;
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        for (const auto& [path, candidate] : images())
            if (candidate.size() == image.size() && candidate == image) {
                found = path;
                break;
            }
        byKey.insert(pixmap.cacheKey(), found);
        return found;
    }

private:
    static const std::map<QString, QImage>& images() {
        static const std::map<QString, QImage> all = [] {
            std::map<QString, QImage> out;
            for (const Artwork::Caption& c : Artwork::captionTable())
                if (!out.count(c.image))
                    out[c.image] = QImage(c.image).convertToFormat(QImage::Format_ARGB32);
            return out;
        }();
        return all;
    }
    QHash<qint64, QString> byKey;
};

// The background picture an object draws under its children: a frame's or a label's picture,
// or the textured window brush of a widget that fills its background.
QPixmap backgroundOf(QObject* object) {
    if (auto* frame = qobject_cast<CBgFrame*>(object))
        return frame->backgroundPixmap();
    if (auto* label = qobject_cast<CExpress*>(object))
        return label->backgroundPixmap();
    if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->autoFillBackground())
        return widget->palette().brush(widget->backgroundRole()).texture();
    return {};
}

bool visibleIn(QObject* object, QWidget* form) {
    if (auto* label = qobject_cast<CExpress*>(object))
        return label->isVisible() && label->parentWidget()->isVisibleTo(form);
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && !widget->isWindow() && (widget == form || widget->isVisibleTo(form)) &&
           form->isVisible();
}

// Whether a widget paints over what lies under it (a caption under it cannot be read).
// What an object paints by itself (no children), on a clear picture of its size: where it is
// not clear, whatever lies under it is covered.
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
    if (!image.isNull())
        widget->render(&image, QPoint(), QRegion(),
                       widget->autoFillBackground() ? QWidget::DrawWindowBackground
                                                    : QWidget::RenderFlags());
    return image;
}

// Whether the picture is painted anywhere inside the rectangle (the picture's coordinates).
bool paintedIn(const QImage& image, const QRect& rect) {
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(line[x]) != 0)
                return true;
    }
    return false;
}

// A widget that only holds others and draws nothing of its own.
bool isContainer(QObject* object) {
    const char* name = object->metaObject()->className();
    if (qstrcmp(name, "QWidget") != 0 && qstrcmp(name, "QFrame") != 0 &&
        qstrcmp(name, "QStackedWidget") != 0)
        return false;
    auto* widget = static_cast<QWidget*>(object);
    auto* frame = qobject_cast<QFrame*>(widget);
    return !widget->autoFillBackground() && (!frame || frame->frameShape() == QFrame::NoFrame);
}

// Whether what an object draws lies above what the widget under draws: it is drawn by that
// widget's child (or deeper), or by a widget stacked after it under a common parent. A label's
// host draws it, so a label counts as drawn by its host after the host's own picture.
bool paintsAbove(QWidget* host, QWidget* under, QObject* object) {
    if (!host || !under)
        return false;
    if (host == under)
        return qobject_cast<CExpress*>(object) != nullptr;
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

struct Objects {
    std::vector<QObject*> all; // visible widgets and labels of the form, parents first
};

void collect(QObject* object, QWidget* form, Objects& out) {
    for (QObject* child : object->children()) {
        if (!qobject_cast<QWidget*>(child) && !qobject_cast<CExpress*>(child))
            continue;
        if (!visibleIn(child, form))
            continue;
        out.all.push_back(child);
        if (qobject_cast<QWidget*>(child))
            collect(child, form, out);
    }
}

// Labels that show a value (a voice's name and number, a category, a direction) rather than
// name a control: their texts are checked as texts but caption nothing. So are the lines of
// the library lists and texts without a letter ("--", "001").
bool showsValue(QObject* object, const QString& owner, const QString& text) {
    static const QStringList names = {
        QStringLiteral("labelCategory"),
        QStringLiteral("labelSubCategory"),
        QStringLiteral("labelVoiceName"),
        QStringLiteral("labelBank"),
        QStringLiteral("labelProgramNumber"),
        QStringLiteral("labelNumber"),
        QStringLiteral("labelName"),
        QStringLiteral("labelWaveName"),
        QStringLiteral("labelWaveNumber"),
        QStringLiteral("labelWaveBank"),
        QStringLiteral("labelPhraseNumber"),
        QStringLiteral("labelPhraseName"),
        QStringLiteral("labelPhraseCategory"),
        QStringLiteral("labelMultiName"),
        QStringLiteral("labelMicroTuningName"),
        QStringLiteral("labelDrumKey"),
        QStringLiteral("labelPart"),
        QStringLiteral("labelTuneFreq"),
        QStringLiteral("txtVelocity"),
        QStringLiteral("textMasterDirection"),
        QStringLiteral("textCurrentDirection"),
        QStringLiteral("textVoiceDirection"),
    };
    const QString name = object->objectName();
    // The captions a page shows with their controls, numbers among them.
    if (name == QLatin1String("caption"))
        return false;
    if (names.contains(name) || name.startsWith(QLatin1String("depthLabel")) ||
        owner.contains(QLatin1String("CLibraryList")))
        return true;
    return !std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

bool isControl(QObject* object, QString* key) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return false;
    auto* proxy = qobject_cast<TMemProxy_vst_rack_qx*>(widget);
    const QString address = proxy ? proxy->namedAddress() : QString();
    if (!address.isEmpty()) {
        *key = parameterKey(address);
        return true;
    }
    // A popup shows only a value: whatever it stands for needs a caption.
    if (qobject_cast<CVPopup*>(widget)) {
        *key = QStringLiteral("popup:") + widget->objectName();
        return true;
    }
    return false;
}

// How far a caption lies from a control when it lies above it (overlapping it across) or left
// of it (overlapping it in height), as captions are placed; none when it lies elsewhere.
int gapBetween(const QRect& caption, const QRect& control) {
    if (caption.intersects(control))
        return 0;
    const bool across = caption.left() <= control.right() && caption.right() >= control.left();
    const bool along = caption.top() <= control.bottom() && caption.bottom() >= control.top();
    if (across && caption.bottom() < control.top())
        return control.top() - caption.bottom() - 1;
    if (along && caption.right() < control.left())
        return control.left() - caption.right() - 1;
    return std::numeric_limits<int>::max();
}

// A control in a grid of controls reads its meaning from its row's caption on the left and its
// column's caption above, with only controls of the row or column between: the nearest caption
// along the line, reached from control to control with no gap wider than the reach.
bool captionAlong(const FormControl& control, const FormScan& scan, bool upward, int reach) {
    QRect current = control.rect;
    for (;;) {
        const QRect* nearest = nullptr;
        bool nearestIsCaption = false;
        int nearestGap = std::numeric_limits<int>::max();
        auto consider = [&](const QRect& r, bool caption) {
            const bool inLine = upward ? r.left() <= current.right() && r.right() >= current.left()
                                       : r.top() <= current.bottom() && r.bottom() >= current.top();
            // Items that overlap the current one a little (a value text over its dial's edge)
            // are next to it, as long as they lie further along the line.
            const bool further = upward ? r.top() < current.top() : r.left() < current.left();
            const int gap = std::max(0, upward ? current.top() - r.bottom() - 1
                                               : current.left() - r.right() - 1);
            if (!inLine || !further || gap >= nearestGap)
                return;
            nearest = &r;
            nearestGap = gap;
            nearestIsCaption = caption;
        };
        for (const FormText& t : scan.texts)
            if (t.caption)
                consider(t.rect, true);
        for (const FormControl& c : scan.controls)
            if (c.widget != control.widget)
                consider(c.rect, false);
        if (!nearest || nearestGap > reach)
            return false;
        if (nearestIsCaption)
            return true;
        current = *nearest;
    }
}

QString normalised(const QString& text) {
    return text.simplified().toCaseFolded();
}

QString describe(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool allowed(const FormRules& rules, const QString& object, const char* rule) {
    for (const Allowance& a : rules.allowances)
        if (rules.form.contains(QLatin1String(a.form)) && object == QLatin1String(a.object) &&
            qstrcmp(a.rule, rule) == 0)
            return true;
    return false;
}

} // namespace

FormScan scanForm(QWidget* form) {
    static Backgrounds backgrounds;
    FormScan scan;
    Objects objects;
    objects.all.push_back(form);
    collect(form, form, objects);
    for (QObject* object : objects.all) {
        const QString owner = path(object, form);
        const QRect at = formRect(object, form);
        QString key;
        const bool control = isControl(object, &key);
        if (control) {
            FormControl c{static_cast<QWidget*>(object), at, key, owner, {}, {}};
            for (QObject* up = object->parent(); up; up = up->parent()) {
                const QPixmap under = backgroundOf(up);
                const QString image = under.isNull() ? QString() : backgrounds.imageOf(under);
                if (!image.isEmpty()) {
                    c.background = image;
                    c.backgroundOrigin = formRect(up, form).topLeft();
                    break;
                }
                if (up == form)
                    break;
            }
            scan.controls.push_back(c);
        }
        // Its background's captions.
        const QString image =
            backgroundOf(object).isNull() ? QString() : backgrounds.imageOf(backgroundOf(object));
        for (const Artwork::Caption* c : Artwork::captionsOf(image)) {
            const QRect text = c->textRect().translated(at.topLeft());
            const QRect box = c->centred ? c->area.translated(at.topLeft()) : at;
            const bool heading = c->family != ProductFonts::Font7Reg;
            scan.texts.push_back({c->text, text, box, image, object, true, true, heading});
        }
        // What it draws itself.
        for (const DrawnText& drawn : drawnTexts(object)) {
            if (drawn.text.trimmed().isEmpty())
                continue;
            const bool caption = !control && !showsValue(object, owner, drawn.text);
            scan.texts.push_back({drawn.text, drawn.rect.translated(at.topLeft()),
                                  drawn.clip.translated(at.topLeft()), owner, object, caption,
                                  false, false});
        }
    }
    return scan;
}

QStringList checkScan(const FormScan& scan, QWidget* form, const FormRules& rules) {
    QStringList findings = scan.findings;
    const QString& f = rules.form;

    // Every control has a caption within the distance; controls of one key share one.
    std::map<QString, std::vector<const FormControl*>> groups;
    for (const FormControl& c : scan.controls)
        groups[c.key].push_back(&c);
    for (const auto& [key, members] : groups) {
        std::vector<const FormText*> near;
        for (const FormText& t : scan.texts) {
            if (!t.caption)
                continue;
            for (const FormControl* c : members)
                if (t.source != c->widget && gapBetween(t.rect, c->rect) <= rules.captionDistance) {
                    near.push_back(&t);
                    break;
                }
        }
        const FormControl* first = members.front();
        if (near.empty()) {
            bool excused = false;
            const int reach = 4 * rules.captionDistance;
            for (const FormControl* c : members)
                excused =
                    excused || allowed(rules, c->owner, "caption") ||
                    (captionAlong(*c, scan, true, reach) && captionAlong(*c, scan, false, reach));
            if (!excused)
                findings << QStringLiteral("%1: %2 %3 [%4] has no caption within %5 px")
                                .arg(f, first->owner, describe(first->rect), key)
                                .arg(rules.captionDistance);
            continue;
        }
        // A caption drawn twice: at one control, a background's caption and another caption
        // with the same words.
        for (const FormControl* c : members) {
            std::vector<const FormText*> at;
            for (const FormText* t : near)
                if (gapBetween(t->rect, c->rect) <= rules.captionDistance)
                    at.push_back(t);
            bool reported = false;
            for (size_t i = 0; i < at.size() && !reported; ++i)
                for (size_t j = i + 1; j < at.size() && !reported; ++j)
                    if ((at[i]->background || at[j]->background) &&
                        normalised(at[i]->text) == normalised(at[j]->text) &&
                        !allowed(rules, c->owner, "twice")) {
                        findings
                            << QStringLiteral(
                                   "%1: the caption \"%2\" of %3 is drawn twice, by %4 and by %5")
                                   .arg(f, at[i]->text, c->owner, at[i]->owner, at[j]->owner);
                        reported = true;
                    }
        }
    }

    for (size_t i = 0; i < scan.texts.size(); ++i) {
        const FormText& a = scan.texts[i];
        // Cut off: the text runs past what draws it.
        const bool wide = a.rect.left() < a.area.left() || a.rect.right() > a.area.right();
        if (wide && !allowed(rules, a.owner, "wide"))
            findings << QStringLiteral("%1: \"%2\" of %3 is %4 wide in %5 %6")
                            .arg(f, a.text, a.owner)
                            .arg(a.rect.width())
                            .arg(a.area.width())
                            .arg(describe(a.area));
        for (size_t j = i + 1; j < scan.texts.size(); ++j) {
            const FormText& b = scan.texts[j];
            if (a.source == b.source && a.background == b.background)
                continue;
            if (!a.rect.intersects(b.rect))
                continue;
            if (a.caption && b.caption && normalised(a.text) == normalised(b.text)) {
                if (!allowed(rules, a.owner, "twice") && !allowed(rules, b.owner, "twice"))
                    findings << QStringLiteral("%1: \"%2\" is drawn twice, by %3 and by %4")
                                    .arg(f, a.text, a.owner, b.owner);
                continue;
            }
            if (!allowed(rules, a.owner, "overlap") && !allowed(rules, b.owner, "overlap"))
                findings << QStringLiteral("%1: \"%2\" of %3 %4 overlaps \"%5\" of %6 %7")
                                .arg(f, a.text, a.owner, describe(a.rect), b.text, b.owner,
                                     describe(b.rect));
        }
    }

    // No caption lies under a control, or under anything else that paints over it: a
    // background's caption is covered by what lies above the background, a label's by the
    // controls.
    Objects objects;
    collect(form, form, objects);
    std::map<QObject*, QImage> paintings;
    for (const FormText& t : scan.texts) {
        if (!t.caption)
            continue;
        for (QObject* object : objects.all) {
            if (object == t.source || object == form)
                continue;
            if (!t.background && !qobject_cast<TMemProxy_vst_rack_qx*>(object))
                continue; // a label may lie on a picture
            if (!paintsAbove(hostOf(object), hostOf(t.source), object))
                continue;
            const QRect r = formRect(object, form);
            if (!r.intersects(t.rect))
                continue;
            auto painting = paintings.find(object);
            if (painting == paintings.end())
                painting = paintings.emplace(object, ownPainting(object)).first;
            if (!paintedIn(painting->second, t.rect.translated(-r.topLeft())))
                continue;
            const QString owner = path(object, form);
            if (!allowed(rules, owner, "overlap") && !allowed(rules, t.owner, "overlap"))
                findings << QStringLiteral("%1: the caption \"%2\" of %3 %4 lies under %5 %6")
                                .arg(f, t.text, t.owner, describe(t.rect), owner, describe(r));
        }
    }

    // Every caption of a background names something the form shows beside it: a caption with
    // nothing beside it names a control that is not there.
    for (const FormText& t : scan.texts) {
        if (!t.background || t.heading)
            continue;
        bool names = false;
        for (QObject* object : objects.all) {
            if (object == form || object == t.source || isContainer(object))
                continue;
            if (gapBetween(t.rect, formRect(object, form)) <= rules.captionDistance) {
                names = true;
                break;
            }
        }
        if (!names && !allowed(rules, t.text, "alone"))
            findings << QStringLiteral("%1: the caption \"%2\" of %3 %4 names nothing beside it")
                            .arg(f, t.text, t.owner, describe(t.rect));
    }

    // Every child inside its parent.
    for (QObject* object : objects.all) {
        if (object == form)
            continue;
        QWidget* parent = qobject_cast<CExpress*>(object)
                              ? hostOf(object)
                              : static_cast<QWidget*>(object)->parentWidget();
        if (!parent)
            continue;
        const QRect own = qobject_cast<CExpress*>(object)
                              ? static_cast<CExpress*>(object)->geometry()
                              : static_cast<QWidget*>(object)->geometry();
        const QString owner = path(object, form);
        if (!QRect(QPoint(), parent->size()).contains(own) && !allowed(rules, owner, "outside"))
            findings << QStringLiteral("%1: %2 %3 lies outside its parent %4")
                            .arg(f, owner, describe(own),
                                 describe(QRect(QPoint(), parent->size())));
    }
    return findings;
}

QStringList checkForm(QWidget* form, const FormRules& rules) {
    const FormScan scan = scanForm(form);
    if (qEnvironmentVariableIsSet("FORM_CHECK_DEBUG"))
        for (const FormText& t : scan.texts)
            qWarning("%s text %s (%d,%d %dx%d) %s%s", qPrintable(rules.form), qPrintable(t.owner),
                     t.rect.x(), t.rect.y(), t.rect.width(), t.rect.height(),
                     t.background ? "caption "
                     : t.caption  ? "label "
                                  : "value ",
                     qPrintable(t.text));
    if (qEnvironmentVariableIsSet("FORM_CHECK_DEBUG"))
        for (const FormControl& c : scan.controls)
            qWarning("%s control %s (%d,%d %dx%d) %s %s %d %d", qPrintable(rules.form),
                     qPrintable(c.owner), c.rect.x(), c.rect.y(), c.rect.width(), c.rect.height(),
                     qPrintable(c.key), qPrintable(c.background), c.backgroundOrigin.x(),
                     c.backgroundOrigin.y());
    return checkScan(scan, form, rules);
}

} // namespace form_check
