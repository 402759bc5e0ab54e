#include "addons/formcheck/BackgroundCaptions.h"
#include "addons/formcheck/DrawnText.h"
#include "addons/formcheck/EffectEditorScan.h"
#include "addons/formcheck/FormCheck.h"
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/KnownImages.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "tools/artwork/CaptionTable.h"
#include "widgets/frames/CExpress.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/popups/CVPopup.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>

namespace form_check {

namespace {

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

// The labels that show the parts of a library's choice (a voice's or a wave's bank, number,
// category and name) over the field that opens the library: a musician reads each by its
// caption (a column's heading in a mixer) as a control's value by its caption.
bool isValueField(QObject* object) {
    auto* label = qobject_cast<CExpress*>(object);
    if (!label || !label->parentWidget())
        return false;
    for (QObject* sibling : label->parentWidget()->children())
        if (auto* field = qobject_cast<QWidget*>(sibling);
            field && field->inherits("CLabelDisplay") && field->isVisible() &&
            field->geometry().contains(label->geometry()))
            return true;
    return false;
}

bool isControl(QObject* object, QString* key) {
    if (isValueField(object)) {
        *key = QStringLiteral("value:") + object->objectName();
        return true;
    }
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

// Where the page shows a caption row that follows its controls (FollowingCaption): a centred
// row in its box, a left one at the width of its words.
QRect followingPlace(const Artwork::Caption& c) {
    if (c.centred)
        return c.area;
    const QFontMetrics metrics(c.font());
    return QRect(c.area.topLeft(), QSize(metrics.horizontalAdvance(c.text), metrics.height()));
}

// Whether the page shows a row that follows its controls now: one of them shows (or, for a
// name written "!name", is hidden) with the page, and none written "-name" shows, as
// FollowingCaption decides.
bool rowShows(const Artwork::Caption& c, QWidget* page) {
    if (!page)
        return true;
    bool shows = false;
    for (const QString& follows : c.follows) {
        const bool veto = follows.startsWith(QLatin1Char('-'));
        const bool whileHidden = follows.startsWith(QLatin1Char('!'));
        const QString name = veto || whileHidden ? follows.mid(1) : follows;
        for (QObject* object : page->findChildren<QObject*>(name)) {
            const bool shown = CExpress::shownWith(object, page);
            if (veto && shown)
                return false;
            shows = shows || (!veto && shown != whileHidden);
        }
    }
    return shows;
}

// The labels that show the following captions of each background take their rows' names; a
// row that follows a name the page has no object of never shows. Of two rows with the same
// words at one place (a caption that names a control while it shows and heads its group while
// it is hidden), a label shows the one whose controls show it now.
void readFollowingCaptions(FormScan& scan, QWidget* form) {
    for (const FormBackground& b : scan.backgrounds) {
        for (const Artwork::Caption* c : Artwork::captionsOf(b.image, true)) {
            for (const QString& follows : c->follows) {
                const QString name =
                    follows.startsWith(QLatin1Char('!')) || follows.startsWith(QLatin1Char('-'))
                        ? follows.mid(1)
                        : follows;
                if (b.host && b.host->findChildren<QObject*>(name).isEmpty())
                    scan.findings << QStringLiteral(
                                         "captions.csv:%1: the caption \"%2\" of %3 follows "
                                         "\"%4\", which is no object of %5: it never shows")
                                         .arg(c->line)
                                         .arg(c->text, b.image, name, b.host->objectName());
            }
            if (!rowShows(*c, b.host))
                continue;
            const QRect place = followingPlace(*c).translated(b.rect.topLeft());
            for (FormText& t : scan.texts) {
                auto* label = qobject_cast<CExpress*>(t.source);
                if (!label || t.background || t.text != c->text ||
                    label->objectName() != QLatin1String("caption") ||
                    formRect(label, form) != place)
                    continue;
                t.names = c->controls;
                t.heading = c->controls.isEmpty();
                t.line = c->line;
                t.left = !c->centred;
            }
        }
    }
}

// A control, or each button of a row of buttons (a column of lamps, one per element) as a
// control of its own: a musician reads each button by its row's caption.
void addControl(FormScan& scan, const FormControl& c) {
    auto* buttons = qobject_cast<CPluralButtons*>(c.widget);
    if (!buttons || buttons->buttonCount < 2) {
        scan.controls.push_back(c);
        return;
    }
    const QStringList entries = buttons->namedAddress().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int i = 0; i < buttons->buttonCount; ++i) {
        FormControl button = c;
        button.rect = buttons->buttonRect(i).translated(c.rect.topLeft());
        button.owner = QStringLiteral("%1[%2]").arg(c.owner).arg(i + 1);
        if (entries.size() == buttons->buttonCount)
            button.key = parameterKey(entries[i]);
        if (!button.rect.isEmpty())
            scan.controls.push_back(button);
    }
}

} // namespace

FormScan scanForm(QWidget* form) {
    FormScan scan;
    scan.objects = formObjects(form);
    for (QObject* object : scan.objects) {
        const QString owner = path(object, form);
        const QRect at = formRect(object, form);
        QString key;
        if (isControl(object, &key)) {
            FormControl c{object, object, at, key, owner, object->objectName(), {}, {}};
            for (QObject* up = object->parent(); up; up = up->parent()) {
                const QString image = imagePathOf(backgroundOf(up));
                if (!image.isEmpty() && !Artwork::captionsOf(image).empty()) {
                    c.background = image;
                    c.backgroundOrigin = formRect(up, form).topLeft();
                    break;
                }
                if (up == form)
                    break;
            }
            addControl(scan, c);
        }
        // Its background and the background's captions.
        if (const QPixmap under = backgroundOf(object); !under.isNull() && !isLayer(under)) {
            const QString image = imagePathOf(under);
            if (image.isEmpty())
                scan.findings << QStringLiteral("%1 shows a background of %2x%3 that no image of "
                                                "the table has: its captions are unknown")
                                     .arg(owner)
                                     .arg(under.width())
                                     .arg(under.height());
            else
                addBackground(scan, image, at, object, hostOf(object));
            // The pictures it draws over its background (a panel's cells) lie where it draws
            // them.
            for (const DrawnPicture& p : drawnPictures(object)) {
                const QString drawn =
                    p.rect.size() == p.pixmap.size() ? imagePathOf(p.pixmap) : QString();
                if (!drawn.isEmpty() && drawn != image && !outlinesOf(drawn).empty())
                    addBackground(scan, drawn, p.rect.translated(at.topLeft()), object,
                                  hostOf(object));
            }
        }
        // What it draws itself.
        const bool control = !key.isEmpty();
        // A popup shortens a name that does not fit with its trim mark.
        auto* popup = qobject_cast<CVPopup*>(object);
        const QString trim = popup ? popup->property("trimLabel").toString() : QString();
        for (const DrawnText& drawn : drawnTexts(object)) {
            if (drawn.text.trimmed().isEmpty())
                continue;
            const bool caption = !control && !showsValue(object, owner, drawn.text);
            FormText t{drawn.text,
                       drawn.rect.translated(at.topLeft()),
                       drawn.clip.translated(at.topLeft()),
                       owner,
                       object,
                       caption,
                       false,
                       false,
                       {}};
            t.elided = drawn.text.endsWith(QChar(0x2026)) ||
                       (!trim.isEmpty() && drawn.text.endsWith(trim));
            t.font = drawn.font;
            t.origin = drawn.origin + at.topLeft();
            scan.texts.push_back(std::move(t));
        }
        if (auto* widget = qobject_cast<QWidget*>(object))
            scanEffectEditor(widget, form, scan);
    }
    readFollowingCaptions(scan, form);
    return scan;
}

} // namespace form_check
