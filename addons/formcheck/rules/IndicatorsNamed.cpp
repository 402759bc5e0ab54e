// An indicator tells what it shows: a lamp has a caption beside it (above, below, left or right,
// within the caption distance), carries its own letter, or stands in a row of like lamps that a
// caption beside the row names. A dot that lights with no word by it reads as decoration, or as
// any of its neighbours.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/KnownImages.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "tools/artwork/ArtworkTable.h"

#include <QPixmap>

#include <algorithm>
#include <map>

namespace form_check {

namespace {

struct Lamp {
    QObject* object;
    QString image;
    QRect rect;
    bool lettered; // its picture carries a letter of its own
};

// The lamp images of the table, and whether each carries a letter (a one-letter word among its
// painter's arguments, after the colour).
const std::map<QString, bool>& lampImages() {
    static const std::map<QString, bool> lamps = [] {
        std::map<QString, bool> out;
        for (const Artwork::ImageSpec& spec : Artwork::imageTable()) {
            if (spec.look != Artwork::Look::Led)
                continue;
            const QStringList args =
                QString::fromLatin1(spec.args).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            out[QLatin1String(spec.path)] =
                std::any_of(args.begin() + std::min<qsizetype>(1, args.size()), args.end(),
                            [](const QString& a) { return a.size() == 1 && a[0].isLetter(); });
        }
        return out;
    }();
    return lamps;
}

} // namespace

void indicatorsNamed(RuleContext& c) {
    std::vector<Lamp> lamps;
    for (QObject* object : c.objects) {
        const QPixmap picture = backgroundOf(object);
        if (picture.isNull())
            continue;
        // One frame of a strip is known as the strip's path with its frame number after "#".
        const QString image = imagePathOf(picture).section(QLatin1Char('#'), 0, 0);
        const auto found = lampImages().find(image);
        if (found != lampImages().end())
            lamps.push_back({object, image, c.rectOf(object), found->second});
    }
    auto captionBeside = [&](const QRect& r) {
        return std::any_of(c.texts.begin(), c.texts.end(), [&](const FormText& t) {
            return t.caption && distanceBetween(t.rect, r) <= c.d;
        });
    };
    for (size_t i = 0; i < lamps.size(); ++i) {
        const Lamp& lamp = lamps[i];
        if (lamp.lettered)
            continue;
        // Its row: the like lamps on its line, each within the caption distance of the next.
        QRect row = lamp.rect;
        for (bool grew = true; grew;) {
            grew = false;
            for (const Lamp& other : lamps)
                if (other.image == lamp.image && other.rect.top() == lamp.rect.top() &&
                    !row.contains(other.rect) && distanceBetween(other.rect, row) <= c.d) {
                    row |= other.rect;
                    grew = true;
                }
        }
        if (captionBeside(lamp.rect) || captionBeside(row))
            continue;
        c.find("named", path(lamp.object, c.form),
               QStringLiteral("the lamp %1 %2 (%3) has no caption beside it, no letter of its "
                              "own and no caption naming its row %4: it tells nothing of what "
                              "it shows")
                   .arg(path(lamp.object, c.form), describe(lamp.rect), lamp.image, describe(row)));
    }
}

} // namespace form_check
