#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QList>

class QFrame;
class QObject;
class QWidget;

// The right-button menus of a part mixer: its select buttons click first and show the strips'
// entries, each strip selects its part, the multi common strip the multi common. The filters
// belong to the mixer.
namespace part_mixer_menus {

void install(QObject* mixer, MainEditorIEditorExtensions_vst_rack_qx* window, QFrame* multiCommon,
             const QList<QWidget*>& strips, const QList<QWidget*>& selectButtons);

// The same for any mixer, its strips selecting as their kind does: a part, the audio input, or
// the voice part (strips then holds the voice row alone).
enum class StripKind { Part, AudioInput, Voice };
void install(QObject* mixer, MainEditorIEditorExtensions_vst_rack_qx* window, QFrame* multiCommon,
             StripKind kind, const QList<QWidget*>& strips, const QList<QWidget*>& selectButtons);

} // namespace part_mixer_menus
