/*
 * Draws captions over a page and shows each one according to the visibility of the controls it
 * names. A page sets its background through setPageBackground, which retires the captions of the
 * previous image and builds those whose table row names the new one. Each caption then watches its
 * controls, its parent and its vetoes, and every relevant event ends in follow, which works out
 * the visibility afresh. The table is read on first use and shared by the pages.
 */
#include "addons/mainEditor/editors/base/FollowingCaption.h"

#include "utilities/fonts/ProductFonts.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"

#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QVariant>
#include <QWidget>

FollowingCaption::FollowingCaption(QWidget* parent, const QString& text, const QRect& at,
                                   std::vector<QWidget*> shown, const QFont& font,
                                   const QColor& colour, Qt::Alignment alignment)
    : QObject(parent), controls(shown.begin(), shown.end()), whileHidden(shown.size(), false) {
    caption = new CExpress(parent);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setGeometry(at);
    caption->setFont(font);
    caption->setAlignment(alignment);
    caption->setForegroundColor(colour);
    caption->setText(text);
    // A control's own show and hide, and the page's show (a control in a frame that was hidden
    // meanwhile gets no event of its own).
    for (QWidget* control : shown)
        control->installEventFilter(this);
    parent->installEventFilter(this);
    follow();
}

void FollowingCaption::followWhileHidden(QObject* other) {
    controls.emplace_back(other);
    whileHidden.push_back(true);
    // A CExpress reports its changes through its signal; for other objects the show and hide
    // events are filtered.
    if (auto* label = qobject_cast<CExpress*>(other))
        connect(label, &CExpress::shownChanged, this, &FollowingCaption::follow);
    else
        other->installEventFilter(this);
    follow();
}

void FollowingCaption::hideWhileShown(QWidget* other) {
    vetoes.emplace_back(other);
    other->installEventFilter(this);
    follow();
}

// Until the deferred deletion, an event can still reach follow. With the lists empty it computes
// false and leaves the caption hidden, and the null shownFor keeps showFollowingCaptions from
// retiring it a second time.
void FollowingCaption::retire() {
    controls.clear();
    whileHidden.clear();
    vetoes.clear();
    shownFor = nullptr;
    caption->hide();
    caption->deleteLater();
    deleteLater();
}

bool FollowingCaption::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        follow();
        break;
    default:
        break;
    }
    // The events are only observed; returning true would keep them from the watched widgets.
    return false;
}

void FollowingCaption::follow() {
    auto* page = static_cast<QWidget*>(parent());
    // Relative to the widget the caption is drawn on: its own visibility hides the caption too.
    bool shown = false;
    // The inequality flips the test for controls followed while hidden: a hidden one gives false
    // != true and shows the caption, a shown one gives true != true and doesn't. Deleted controls
    // have become null and count for nothing.
    for (size_t i = 0; i < controls.size(); ++i)
        shown = shown || (controls[i] && CExpress::shownWith(controls[i], page) != whileHidden[i]);
    // Vetoes come last, so a single shown one overrides whatever the controls gave.
    for (const QPointer<QWidget>& veto : vetoes)
        shown = shown && !(veto && CExpress::shownWith(veto, page));
    // isVisible is also false when just the page is off screen. The second test catches a caption
    // that must go but was never explicitly hidden, which would otherwise appear together with the
    // page.
    if (shown != caption->isVisible() || shown == caption->isHidden())
        caption->setVisible(shown);
}

namespace {

struct FollowingRow {
    QString image;
    QRect area;
    bool centred;
    QString family;
    QColor colour;
    QString text;
    QStringList follows;
};

// The table's rows, read once: the generator writes them one a line, fields between tabs.
const std::vector<FollowingRow>& followingRows() {
    // A failed open is remembered as an empty table, so no later call tries the file again.
    static const std::vector<FollowingRow> rows = [] {
        std::vector<FollowingRow> out;
        QFile file(QStringLiteral(":/captions/mainEditor.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return out;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            const QStringList f = line.split(QLatin1Char('\t'));
            // The fields are image, x, y, width, height, centred flag, font family, colour, text
            // and the names separated by "|". Lines with another field count, such as a blank last
            // one, are skipped.
            if (f.size() != 10)
                continue;
            out.push_back({f[0], QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()),
                           f[5] == QLatin1String("1"), f[6], QColor(f[7]), f[8],
                           f[9].split(QLatin1Char('|'), Qt::SkipEmptyParts)});
        }
        return out;
    }();
    return rows;
}

constexpr char kShownImage[] = "followingCaptionImage";

// The widget a control or a label lies on.
QWidget* parentOf(QObject* object) {
    if (auto* label = qobject_cast<CExpress*>(object))
        return label->parentWidget();
    return object->isWidgetType() ? static_cast<QWidget*>(object)->parentWidget() : nullptr;
}

} // namespace

void showFollowingCaptions(QWidget* page, const QString& image) {
    // A repeated call with the same image keeps the present captions; the image is remembered as a
    // dynamic property of the page.
    if (page->property(kShownImage).toString() == image)
        return;
    page->setProperty(kShownImage, image);
    for (FollowingCaption* old :
         page->findChildren<FollowingCaption*>(QStringLiteral("followingCaption"))) {
        // findChildren searches all levels, so it also returns captions of pages nested in this
        // one. Those belong to another shownFor and must stay.
        if (old->shownFor == page)
            old->retire();
    }
    for (const FollowingRow& row : followingRows()) {
        if (row.image != image)
            continue;
        const QFont font = ProductFonts::pixelFont(row.family);
        const QFontMetrics metrics(font);
        // A row that isn't centred uses only the top left corner of its area. Its size is measured
        // from the text, and this measured rectangle is what a holder must contain below.
        const QRect at = row.centred
                             ? row.area
                             : QRect(row.area.topLeft(),
                                     QSize(metrics.horizontalAdvance(row.text), metrics.height()));
        // Drawn on the nearest parent of the control that holds the caption's place, so that
        // nothing the parent draws over the page (a picture over a panel) covers it. Of the
        // controls of a name (a page may hold another page with controls of the same names),
        // those with the innermost such parent are the caption's.
        std::vector<std::pair<QObject*, bool>> controls; // with "shown while it is hidden"
        std::vector<QWidget*> vetoes;
        QWidget* holder = nullptr;
        int holderDepth = -1;
        for (const QString& follows : row.follows) {
            if (follows.startsWith(QLatin1Char('-'))) {
                for (QWidget* veto : page->findChildren<QWidget*>(follows.mid(1)))
                    vetoes.push_back(veto);
                continue;
            }
            const bool hidden = follows.startsWith(QLatin1Char('!'));
            const QString name = hidden ? follows.mid(1) : follows;
            for (QObject* control : page->findChildren<QObject*>(name)) {
                QWidget* place = parentOf(control);
                if (!place)
                    continue;
                // Climbs until a widget contains the caption, compared in page coordinates. For a
                // caption at (100, 50) sized 40 by 12, a 30 pixel wide frame is passed over, and a
                // 200 by 100 panel at (90, 40) is taken.
                while (place && place != page &&
                       !QRect(place->mapTo(page, QPoint()), place->size()).contains(at))
                    place = place->parentWidget();
                if (!place)
                    place = page;
                int depth = 0;
                for (QWidget* w = place; w && w != page; w = w->parentWidget())
                    ++depth;
                // Starting at -1 lets even the page itself, at depth 0, become the holder. A
                // deeper place discards what was collected so far: with depths 1, 3 and 2, only
                // the control at depth 3 remains. At equal depth the first holder stays, and
                // controls in a different one are left out.
                if (depth > holderDepth) {
                    controls.clear();
                    holder = place;
                    holderDepth = depth;
                }
                if (place == holder)
                    controls.emplace_back(control, hidden);
            }
        }
        // A row whose names match nothing on this page gets no caption.
        if (controls.empty())
            continue;
        // The label is positioned in its holder's coordinates: (100, 50) on the page becomes (10,
        // 10) in a holder at (90, 40).
        const QRect local = holder == page ? at : at.translated(-holder->mapTo(page, QPoint()));
        std::vector<QWidget*> shownWith;
        for (const auto& [control, hidden] : controls)
            if (auto* widget = qobject_cast<QWidget*>(control); widget && !hidden)
                shownWith.push_back(widget);
        auto* caption =
            new FollowingCaption(holder, row.text, local, shownWith, font, row.colour,
                                 row.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        for (const auto& [control, hidden] : controls)
            if (hidden)
                caption->followWhileHidden(control);
        for (QWidget* veto : vetoes)
            caption->hideWhileShown(veto);
        // The next background change finds the caption by this name and by shownFor, so both must
        // be set.
        caption->setObjectName(QStringLiteral("followingCaption"));
        caption->shownFor = page;
    }
}

void setPageBackground(CBgFrame_vst_rack_qx* page, const QString& image) {
    page->setBackgroundPixmap(QPixmap(image));
    showFollowingCaptions(page, image);
}
