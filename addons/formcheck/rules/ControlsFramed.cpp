// Controls stand in frames as the page's others do: on a background whose controls stand in the
// frames of its groups, one standing outside every frame, on bare page colour, reads as left over
// or as belonging to none of the groups around it.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>
#include <set>

namespace form_check {

void controlsFramed(RuleContext& c) {
    for (const FormBackground& b : c.scan.backgrounds) {
        std::vector<const FormControl*> on;
        for (const FormControl& control : c.scan.controls)
            if (control.background == b.image && b.rect.contains(control.rect))
                on.push_back(&control);
        // The frames of groups: those holding three controls or more, of two settings or more.
        // A cell framing a knob and its value is that control's box, not a group's frame.
        std::vector<QRect> frames;
        std::vector<QRect> groups;
        for (const Artwork::PanelOutline& o : b.outlines) {
            if (o.kind != Artwork::PanelOutline::Frame)
                continue;
            frames.push_back(o.edge);
            std::set<QString> keys;
            int held = 0;
            for (const FormControl* control : on)
                if (o.edge.contains(control->rect)) {
                    keys.insert(control->key);
                    ++held;
                }
            if (keys.size() >= 2 && held >= 3)
                groups.push_back(o.edge);
        }
        if (groups.empty())
            continue;
        std::vector<const FormControl*> framed;
        std::vector<const FormControl*> outside;
        for (const FormControl* control : on) {
            const QRect& r = control->rect;
            if (std::any_of(groups.begin(), groups.end(),
                            [&](const QRect& f) { return f.contains(r); }))
                framed.push_back(control);
            // One lying across a frame's line is the "across" rule's.
            else if (std::none_of(frames.begin(), frames.end(),
                                  [&](const QRect& f) { return f.intersects(r); }))
                outside.push_back(control);
        }
        // The page frames its controls when most of them, two or more, stand in frames.
        if (framed.size() < 2 || framed.size() < outside.size())
            continue;
        for (const FormControl* control : outside)
            c.find("framed", objectOf(*control),
                   QStringLiteral("the control %1 %2 stands outside every frame of %3, whose "
                                  "other %4 controls stand in frames: a control stands in the "
                                  "frame of its group")
                       .arg(control->owner, describe(control->rect), b.image)
                       .arg(framed.size()));
    }
}

} // namespace form_check
