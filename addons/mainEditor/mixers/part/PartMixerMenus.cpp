/*
 * Attaches three sorts of event filters to a mixer's widgets. The shorter install forwards to the
 * longer one as StripKind::Part. That one shares one radio filter among the select buttons and one
 * kind-dependent filter among the strips, and gives the multi common frame a filter of its own.
 */
#include "addons/mainEditor/mixers/part/PartMixerMenus.h"

#include "addons/mainEditor/contextmenus/CBarEventFilter.h"
#include "addons/mainEditor/contextmenus/CMixerRadioEventFilter.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

#include <QFrame>

namespace part_mixer_menus {

void install(QObject* mixer, MainEditorIEditorExtensions_vst_rack_qx* window, QFrame* multiCommon,
             const QList<QWidget*>& strips, const QList<QWidget*>& selectButtons) {
    install(mixer, window, multiCommon, StripKind::Part, strips, selectButtons);
}

namespace {

CBarEventFilter* stripFilter(StripKind kind, QWidget* window, QObject* mixer, QWidget* row) {
    switch (kind) {
    case StripKind::Part:
        return new CPartBarEventFilter(window, mixer);
    case StripKind::AudioInput:
        return new CADhBusBarEventFilter(window, mixer);
    case StripKind::Voice: {
        auto* voice = new CVoiceBarEventFilter(window, mixer);
        // The voice filter needs its frame set by hand, and row is the first strip.
        voice->barFrame = row;
        return voice;
    }
    }
    // Reached only by a value with no case above. A new StripKind without a case would hand a null
    // filter to eventFilterInstall.
    return nullptr;
}

} // namespace

void install(QObject* mixer, MainEditorIEditorExtensions_vst_rack_qx* window, QFrame* multiCommon,
             StripKind kind, const QList<QWidget*>& strips, const QList<QWidget*>& selectButtons) {
    auto* radio = new CMixerRadioEventFilter(window, mixer);
    for (QWidget* button : selectButtons)
        button->installEventFilter(radio);
    // value(0) gives null for an empty list, where at(0) would assert.
    CBarEventFilter* filter = stripFilter(kind, window, mixer, strips.value(0));
    for (QWidget* strip : strips)
        MainEditorIEditorExtensions::eventFilterInstall(strip, filter);
    auto* common = new CMultiBarEventFilter(window, mixer);
    common->barFrame = multiCommon;
    MainEditorIEditorExtensions::eventFilterInstall(multiCommon, common);
}

} // namespace part_mixer_menus
