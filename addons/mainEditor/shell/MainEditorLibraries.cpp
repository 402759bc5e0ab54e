// The library panels the window opens over its right side: each is made on first use, given the
// selected part and what it is to edit, and slid in; the window keeps its view kind between
// openings. The panels reach the window through a small host object.
#include "addons/mainEditor/libraries/LibraryArpeggio.h"
#include "addons/mainEditor/libraries/LibraryVoice.h"
#include "addons/mainEditor/libraries/LibraryWave.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "utilities/dialogs/NestedLoopRuns.h"

#include <QCoreApplication>
#include <QMessageBox>

using W = MainEditorIEditorExtensions;

namespace {

// A panel's run of writes, sent as one bulk when it ends.
class WindowWriteBatch final : public LibraryWriteBatch {
public:
    WindowWriteBatch(W* window, bool wait, int part) : sync(window, wait, part) {}

private:
    W::LateSynchronizer sync;
};

class WindowLibraryHost final : public LibraryPanelHost {
public:
    explicit WindowLibraryHost(W* window) : window(window) {}
    void slideLibraryPanel(bool open) override { window->screenSlide(open, W::AreaLibrary); }
    std::unique_ptr<LibraryWriteBatch> startWriteBatch(bool wait, int part) override {
        return std::make_unique<WindowWriteBatch>(window, wait, part);
    }
    void updateMenuEnable(bool immediately) override { window->updateMenuEnable(immediately); }
    void waitBulk(bool on) override { window->waitBulk(on, true); }

private:
    W* window;
};

} // namespace

LibraryPanelHost* W::libraryHost() {
    if (!panelHost)
        panelHost = std::make_unique<WindowLibraryHost>(this);
    return panelHost.get();
}

QWidget* W::openLibraryPanel() const {
    return openLibrary.data();
}

LibraryArpeggio* W::arpeggioLibraryPanel() const {
    return arpeggioPanel.data();
}

LibraryWave* W::waveLibraryPanel() const {
    return wavePanel.data();
}

void W::closeOpenLibrary() {
    LibraryProgram::KeepState kept;
    if (openLibrary == arpeggioPanel.data()) {
        arpeggioPanel->saveState(kept);
        arpeggioLibraryState = kept.viewKind;
    } else if (openLibrary == wavePanel.data()) {
        wavePanel->saveState(kept);
        waveLibraryState = kept.viewKind;
    } else if (openLibrary == voicePanel.data()) {
        voicePanel->saveState(kept);
        voiceLibraryState = kept.viewKind;
    }
    QPointer<LibrarySuperClass> closing = openLibrary;
    openLibrary = nullptr;
    if (closing)
        closing->close();
}

void W::cancel() {
    if (multiCompareActive)
        doMultiCompare();
    if (voiceCompareActive)
        doVoiceCompare();
    // The panel gives back what it changed while open, then slides out.
    cancelOpenLibrary();
}

void W::closeLibraryPanel(bool partBoundOnly, bool evenIfKept) {
    if (!openLibrary || (keepLibraryOpen && !evenIfKept))
        return;
    if (partBoundOnly && followPartInSmallLibrary())
        return;
    // The voice and phrase panels follow a newly selected part; the others edit the one part
    // they were opened for.
    if (partBoundOnly && !holdsEditScreen())
        return;
    openLibrary->externalClose();
}

template <typename LibraryPanel, typename Target>
void W::openLibraryPanel(QPointer<LibraryPanel>& panel, int keptView, Target&& target) {
    if (openLibrary || multiCompareActive || voiceCompareActive || selectKind != SelectPart)
        return;
    const bool made = !panel;
    if (made) {
        panel = new LibraryPanel(this, libraryHost());
        panel->move(width(), 3);
        panel->hide();
        eventFilterInstall(panel, makeLibraryFilter(panel.data()));
        if (api)
            panel->initialize(api);
        if (!panel) {
            QWidget* top = window();
            NS_Utilities_vst_rack_qx::showMessageBox(
                QMessageBox::Warning, top, top->windowTitle(),
                QCoreApplication::translate("mainEditorAddOn",
                                            "No more editor windows can be opened at this "
                                            "time.\nPlease try closing other windows, and try "
                                            "again."),
                QMessageBox::Ok);
            return;
        }
    }
    target(*panel, voiceModeOn ? 0 : selectPart);
    if (made)
        panel->loadState(LibraryProgram::KeepState{keptView});
    panel->raise();
    openLibrary = panel.data();
    markLibraryOwner(true);
    screenSlide(true, AreaLibrary);
}

void W::arpeggioLibrary(int sf) {
    openLibraryPanel(arpeggioPanel, arpeggioLibraryState,
                     [sf](LibraryArpeggio& panel, int part) { panel.setPartSF(part, sf); });
}

void W::waveLibrary(int element) {
    waveLibraryElement = element;
    openLibraryPanel(wavePanel, waveLibraryState, [element](LibraryWave& panel, int part) {
        panel.setPartElement(part, element);
    });
}

void W::voiceLibrary() {
    openLibraryPanel(voicePanel, voiceLibraryState,
                     [](LibraryVoice& panel, int part) { panel.setPart(part, false); });
}
