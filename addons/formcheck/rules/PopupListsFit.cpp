// A popup's list window holds as many rows as it has names: a list of more rows opens as a tall
// box around its few names, over what lies above and below it. Each list is opened and closed
// again to see it.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/popups/CVPopupPrivatePopup.h"

#include <QPointer>

namespace form_check {

void popupListsFit(RuleContext& c) {
    // Held by guards: what a list does when it opens and closes may drop widgets.
    std::vector<std::pair<QPointer<CVPopup>, QString>> popups;
    for (const FormControl& control : c.scan.controls)
        if (auto* popup = control.identity == control.widget
                              ? qobject_cast<CVPopup*>(control.widget)
                              : nullptr)
            popups.emplace_back(popup, control.owner);
    for (const auto& [popup, owner] : popups) {
        if (!popup || !popup->isVisible() || !popup->isEnabled() || popup->isOpen())
            continue;
        popup->popupOpen(false, true);
        const CVPopupPrivatePopup_vst_rack_qx* list = popup ? popup->listWindow() : nullptr;
        const int rows = list ? list->rowsAbove() + list->rowsBelow() + 1 : 0;
        const int names = list ? int(list->itemTexts().size()) : 0;
        if (popup)
            popup->popupClose();
        if (names >= 1 && rows > names)
            c.find("list", owner,
                   QStringLiteral("%1 opens a list of %2 rows for its %3 names")
                       .arg(owner)
                       .arg(rows)
                       .arg(names));
    }
}

} // namespace form_check
