// Each row of controls lies in its background's band: where a background draws the rows of a
// table or a mixer as bands, a control over the bands that is no taller than a band lies within
// one of them, above the band's bottom line. Rows of controls stepping further than the bands
// (or less) slip out of them row by row.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>

namespace form_check {

void rowsInBands(RuleContext& c) {
    for (const FormBackground& b : c.scan.backgrounds) {
        std::vector<QRect> bands;
        for (const Artwork::PanelOutline& o : b.outlines)
            if (o.kind == Artwork::PanelOutline::Band)
                bands.push_back(o.area);
        if (bands.empty())
            continue;
        for (const FormControl& control : c.scan.controls) {
            const QRect& r = control.rect;
            if (!c.liesOn(control.widget, b) || control.widget == b.object)
                continue;
            // The bands it lies over, across and in height.
            std::vector<QRect> over;
            for (const QRect& band : bands)
                if (band.intersects(r))
                    over.push_back(band);
            if (over.empty() || std::any_of(bands.begin(), bands.end(), [&](const QRect& band) {
                    return r.height() > band.height();
                }))
                continue;
            // Inside a band: above its bottom line.
            if (std::any_of(over.begin(), over.end(), [&](const QRect& band) {
                    return band.top() <= r.top() && r.bottom() < band.bottom();
                }))
                continue;
            // How far it stands out of the band it lies most in.
            const QRect* most = &over.front();
            for (const QRect& band : over)
                if (band.intersected(r).height() > most->intersected(r).height())
                    most = &band;
            const int out = std::max(most->top() - r.top(), r.bottom() - (most->bottom() - 1));
            c.find("band", objectOf(control),
                   QStringLiteral("%1 %2 stands %3 px out of the band %4 of %5 it lies in: its "
                                  "row is not the background's row")
                       .arg(control.owner, describe(r))
                       .arg(out)
                       .arg(describe(*most), b.image));
        }
    }
}

} // namespace form_check
