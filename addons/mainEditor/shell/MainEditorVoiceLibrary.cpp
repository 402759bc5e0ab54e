// The window's side of the voice library: the open panel follows the selected part, and a voice
// dropped on a part strip is chosen through the panel, so that Cancel gives the part's voice
// back as it does for a pick.
#include "addons/mainEditor/libraries/LibraryVoice.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

using W = MainEditorIEditorExtensions;

LibraryVoice* W::voiceLibraryPanel() const {
    return voicePanel.data();
}

void W::followPartInVoiceLibrary(int part, bool silent) {
    if (voicePanel && openLibrary == voicePanel.data())
        voicePanel->setPart(part, silent);
}

void W::selectVoice(int part, int bank, int number) {
    // Without the voice panel open a drop on a strip changes nothing.
    if (!voicePanel || openLibrary != voicePanel.data())
        return;
    selectMultiPart(part, false, true);
    voicePanel->voiceChange(bank, number);
    voicePanel->updateListView();
}
