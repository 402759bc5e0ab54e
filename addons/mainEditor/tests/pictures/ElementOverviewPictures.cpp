// Writes pictures of the element LFO and EQ page and the all-elements page for a person to look
// at: the LFO and EQ page of a normal voice with the low band in focus (its red mark under the
// curve), the same page of a drum voice (no LFO), and the all-elements page with the waveform
// library open for element 3 (row 2's mark).
#include "addons/mainEditor/editors/element/ElementAll.h"
#include "addons/mainEditor/editors/element/ElementLFOEQ.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/pictures/PagePicture.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "addons/mainEditor/tests/support/HoverEvents.h"

#include <cstdio>

int main(int argc, char** argv) {
    EditorSession session;
    if (pictureFolder(argc, argv, "element_overview_pictures").isEmpty())
        return 2;
    MainEditorIEditorExtensions_vst_rack_qx window;
    bool ok = true;
    for (const bool drum : {false, true}) {
        ElementLFOEQ page(&window);
        prepareAsTheTreesDo(page);
        page.initialize(session.api);
        page.setPartElement(0, 0);
        page.setVoiceType(drum);
        if (!drum)
            hoverEnter(page.textLowGain);
        ok = pagePicture(page, argv[1],
                         drum ? "page-element-lfo-eq-drum.png" : "page-element-lfo-eq.png") &&
             ok;
    }
    {
        ElementAll page(&window);
        prepareAsTheTreesDo(page);
        page.initialize(session.api);
        page.setPart(0);
        page.openWaveLibrary(2, true);
        ok = pagePicture(page, argv[1], "page-element-all.png") && ok;
    }
    return ok ? 0 : 1;
}
