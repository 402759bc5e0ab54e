#pragma once

#include "platform/midi/MidiClient.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <string_view>

class QWidget;

namespace VSTW {

inline constexpr const char* kNoMidiSystemTitle = "KORAL-RACK QX Editor: offline";
inline constexpr const char* kNoMidiSystemText =
    "No MIDI system or instrument was found: there is no JACK server and no ALSA sequencer. "
    "The editor works offline. To reach the instrument, connect it, start a JACK server or load "
    "the ALSA sequencer (snd-seq), and start the editor again.";

// True when the process's MIDI choice fell back to the in-process endpoints although the user
// did not ask for them: nothing outside the program can be reached.
bool noMidiSystem(MidiSys_vst_rack_qx::BackendKind chosen, std::string_view setting);

// Where a notice of the given size stands beside the editor's window, inside the screen's
// available area: to the right of the window, else to its left (top-aligned with the window),
// else below it, else above it (left-aligned), else at the screen's top right over the window.
QPoint besideWindow(const QRect& editorFrame, const QSize& notice, const QRect& available);

// Says so beside the editor, in a window that neither blocks the editor nor keeps the program
// running once the editor's window is closed. Nothing is shown when a MIDI system answered.
void showMidiSystemNotice(QWidget* editorWindow);

} // namespace VSTW
