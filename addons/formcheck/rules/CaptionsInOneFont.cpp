// A background's captions stand in one font: the 7- and 8-pixel faces are near enough in size that
// a caption in one beside captions in the other reads as a slip, not as a heading. The captions
// in the face fewer of them use are found (on a tie, the 7-pixel ones); only the rows in the
// captions' own colour count: titles and group headings, set larger or white, are left out.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "tools/artwork/Palette.h"
#include "utilities/fonts/ProductFonts.h"

#include <map>

namespace form_check {

void captionsInOneFont(RuleContext& c) {
    const QString faces[] = {ProductFonts::Font7Reg, ProductFonts::Font8};
    std::map<QObject*, std::vector<size_t>> byFace[2];
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        const FormText& t = c.texts[ti];
        if (!t.background || !t.caption || t.heading || t.names.isEmpty() ||
            t.colour != Artwork::Palette::Caption)
            continue;
        for (int f = 0; f < 2; ++f)
            if (t.font.family() == faces[f])
                byFace[f][t.source].push_back(ti);
    }
    for (const auto& [source, sevens] : byFace[0]) {
        const auto eights = byFace[1].find(source);
        if (eights == byFace[1].end())
            continue;
        const bool fewerSevens = sevens.size() <= eights->second.size();
        const std::vector<size_t>& odd = fewerSevens ? sevens : eights->second;
        const FormText& other = c.texts[(fewerSevens ? eights->second : sevens).front()];
        for (size_t ti : odd) {
            const FormText& t = c.texts[ti];
            c.find("font", objectOf(t),
                   QStringLiteral("the caption %1 %2 is set in %3, beside the page's captions in "
                                  "%4 (%5): one page's captions stand in one font")
                       .arg(where(t), describe(t.rect), t.font.family(), other.font.family(),
                            where(other)));
        }
    }
}

} // namespace form_check
