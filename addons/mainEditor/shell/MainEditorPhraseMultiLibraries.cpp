// The phrase and multi library panels: each made on first use with its menu, the phrase panel
// bound to the selected part at every opening, the multi panel opened from the multi name.
#include "addons/mainEditor/contextmenus/CLibraryEventFilter.h"
#include "addons/mainEditor/libraries/LibraryMulti.h"
#include "addons/mainEditor/libraries/LibraryPhrase.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

using W = MainEditorIEditorExtensions;

LibraryPhrase* W::phraseLibraryPanel() const {
    return phrasePanel.data();
}

LibraryMulti* W::multiLibraryPanel() const {
    return multiPanel.data();
}

template <typename LibraryPanel> bool W::makeSmallLibrary(QPointer<LibraryPanel>& panel) {
    if (openLibrary || multiCompareActive || voiceCompareActive)
        return false;
    if (!panel) {
        panel = new LibraryPanel(this, libraryHost());
        panel->move(width(), 3);
        panel->hide();
        eventFilterInstall(panel, new CSimpleLibraryEventFilter(api, panel, panel));
        if (api)
            panel->initialize(api);
    }
    return true;
}

void W::slideInLibrary(LibrarySuperClass* panel) {
    panel->raise();
    openLibrary = panel;
    markLibraryOwner(true);
    screenSlide(true, AreaLibrary);
}

// The keyboard plays the part chosen last, also while the mixing's common settings or the
// audio input are shown: its phrases are that part's.
void W::phraseLibrary() {
    if (!makeSmallLibrary(phrasePanel))
        return;
    phrasePanel->setPart(voiceModeOn ? 0 : selectPart);
    slideInLibrary(phrasePanel);
}

void W::multiLibrary() {
    if (!makeSmallLibrary(multiPanel))
        return;
    slideInLibrary(multiPanel);
}

bool W::followPartInSmallLibrary() {
    if (!openLibrary)
        return false;
    if (openLibrary == phrasePanel.data()) {
        // The previous part's picks become their undo step before the new part is bound.
        phrasePanel->setPart(voiceModeOn ? 0 : selectPart);
        return true;
    }
    if (openLibrary == multiPanel.data()) {
        multiPanel->externalClose();
        return true;
    }
    return false;
}
