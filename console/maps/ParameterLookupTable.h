#pragma once

#include <string>

class ModelServiceAssistant_vst_rack_qx;
namespace CMA_vst_rack_qx {
class Assistant;
}

// The editor's address vocabulary, registered once per memory API when its device assistant
// starts, before any view binds: the names the device's assistant shows the model's nodes under,
// every parameter block of the instrument's models with its
// list-position, forced-write, host and voice-mode entries, then the editor-side values that
// have no model leaf (meters, edit flags, the editor state) with their ranges, defaults, value
// names and parameter names. Without a model set only the editor-side values are registered.
void assistantLUT(ModelServiceAssistant_vst_rack_qx* assistant,
                  CMA_vst_rack_qx::Assistant* modelAssistant);

// "C  0" to "C  6" for the 73 drum keys (note name of key mod 12, natural notes padded with a
// blank, then the octave key / 12); empty for any other value.
std::string getDrumKeyName(int key);
// "1" to "8" for the eight micro-tuning tables 0 to 7; empty for any other value.
std::string getMicroTuningNumberName(int number);
