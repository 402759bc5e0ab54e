#pragma once

#include <string>
#include <vector>

namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

namespace FactoryContents {

// The two trees of the factory contents, relative to an editor instance's root: the preset
// contents (read-only) and the user template (writable).
inline constexpr char PresetFolder[] = "Preset";
inline constexpr char UserTemplateFolder[] = "UserTemplate";

// Makes every factory content file in the content service's in-memory file store under root,
// the way the content service itself writes them: the content tables with its table writer,
// the voice and multi template data files through its data files.
//   <root>/Preset/contents/ arpeggio.cfg, inittemplate.cfg, template.cfg, voice.cfg,
//       waveform.cfg, inittemplate/NNN-Template.mlt, template/NNN-Template.mlt,
//       voice/<voice name>.vce
//   <root>/UserTemplate/contents/current/ voice.cfg, voice/MMLLPP-Voice.vce
// files receives the store name of every file made, in the order they were made. False, with the
// reason in error, when the store refuses a file.
bool buildFactoryContents(EvtSrv_vst_rack_qx::EventPortManager* manager, const std::string& root,
                          std::vector<std::string>& files, std::string& error);

} // namespace FactoryContents
