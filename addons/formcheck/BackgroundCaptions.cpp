#include "addons/formcheck/BackgroundCaptions.h"

#include "addons/formcheck/KnownImages.h"
#include "tools/artwork/CaptionTable.h"

namespace form_check {

void addBackground(FormScan& scan, const QString& image, const QRect& at, QObject* object,
                   QWidget* host) {
    FormBackground background{image, at, object, host, {}, {}};
    for (Artwork::PanelOutline o : outlinesOf(image)) {
        o.area.translate(at.topLeft());
        o.edge.translate(at.topLeft());
        background.outlines.push_back(o);
    }
    scan.backgrounds.push_back(std::move(background));
    for (const Artwork::Caption* c : Artwork::captionsOf(image)) {
        const QRect text = c->textRect().translated(at.topLeft());
        // A centred row fits its box; a left row with a width fits that width, one without
        // reaches to the next caption or control on its row (the check narrows it so).
        QRect box = at;
        if (c->centred)
            box = c->area.translated(at.topLeft());
        else if (c->area.width() > 0)
            box = QRect(text.left(), at.top(), c->area.width(), at.height());
        FormText t{c->text,
                   text,
                   box,
                   image,
                   object,
                   true,
                   true,
                   c->controls.isEmpty(),
                   c->controls,
                   c->line,
                   !c->centred && c->area.width() <= 0};
        t.font = c->font();
        t.colour = c->colour;
        scan.texts.push_back(std::move(t));
    }
}

} // namespace form_check
