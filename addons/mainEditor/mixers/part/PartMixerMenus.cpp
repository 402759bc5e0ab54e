#include "addons/mainEditor/mixers/part/PartMixerMenus.h"

#include "addons/mainEditor/contextmenus/CBarEventFilter.h"
#include "addons/mainEditor/contextmenus/CMixerRadioEventFilter.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

#include <QFrame>

namespace part_mixer_menus {

void install(QObject* mixer, MainEditorIEditorExtensions_vst_rack_qx* window, QFrame* multiCommon,
             const QList<QWidget*>& strips, const QList<QWidget*>& selectButtons) {
    auto* radio = new CMixerRadioEventFilter(window, mixer);
    for (QWidget* button : selectButtons)
        button->installEventFilter(radio);
    auto* parts = new CPartBarEventFilter(window, mixer);
    for (QWidget* strip : strips)
        MainEditorIEditorExtensions::eventFilterInstall(strip, parts);
    auto* common = new CMultiBarEventFilter(window, mixer);
    common->barFrame = multiCommon;
    MainEditorIEditorExtensions::eventFilterInstall(multiCommon, common);
}

} // namespace part_mixer_menus
