// A background's captions stand in one font: the faces are near enough in size that a caption in
// one beside captions of its colour in another reads as a slip, not as a heading. The captions'
// grey is set in the 7- or the 8-pixel face; the white that panels set their controls' names in
// also in the 10-pixel one (an effect panel's switch named in the 7-pixel face beside knobs named
// in the 10-pixel one). Those in a face fewer of the captions of their colour use are found (on
// a tie, those in the smaller face). Titles and group headings, which name no control, are left
// out.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "tools/artwork/Palette.h"
#include "utilities/fonts/ProductFonts.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <utility>

namespace form_check {

void captionsInOneFont(RuleContext& c) {
    // Smallest first: a tie finds the smaller face.
    const std::array<QString, 3> faces = {ProductFonts::Font7Reg, ProductFonts::Font8,
                                          ProductFonts::Font10};
    // Each colour with the faces it is compared in.
    const struct {
        QColor colour;
        size_t faces;
    } kColours[] = {{Artwork::Palette::Caption, 2}, {Artwork::Palette::White, 3}};
    using Group = std::pair<QObject*, QRgb>;
    std::map<Group, std::array<std::vector<size_t>, 3>> groups;
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        const FormText& t = c.texts[ti];
        if (!t.background || !t.caption || t.heading || t.names.isEmpty())
            continue;
        const auto* kind = std::find_if(std::begin(kColours), std::end(kColours),
                                        [&](const auto& k) { return k.colour == t.colour; });
        if (kind == std::end(kColours))
            continue;
        for (size_t f = 0; f < kind->faces; ++f)
            if (t.font.family() == faces[f])
                groups[{t.source, t.colour.rgb()}][f].push_back(ti);
    }
    for (const auto& [group, byFace] : groups) {
        size_t most = 0;
        for (size_t f = 1; f < faces.size(); ++f)
            if (byFace[f].size() >= byFace[most].size())
                most = f;
        const FormText& other = c.texts[byFace[most].front()];
        for (size_t f = 0; f < faces.size(); ++f) {
            if (f == most)
                continue;
            for (size_t ti : byFace[f]) {
                const FormText& t = c.texts[ti];
                c.find("font", objectOf(t),
                       QStringLiteral("the caption %1 %2 is set in %3, beside the page's captions "
                                      "in %4 (%5): one page's captions stand in one font")
                           .arg(where(t), describe(t.rect), t.font.family(), other.font.family(),
                                where(other)));
            }
        }
    }
}

} // namespace form_check
