#pragma once

#include <memory>

// A batch of parameter writes that the window runs for a panel: while it lives, nothing is sent
// to the instrument; when it ends online, the edited state goes out as one bulk transmission.
class LibraryWriteBatch {
public:
    virtual ~LibraryWriteBatch() = default;
};

// What a library panel needs of the main editor window: sliding it out of view (at the end of
// which the window saves the panel's keep-state and closes it), batching writes, its please-wait
// state, and following the shown list's cursor and selection in the menus.
class LibraryPanelHost {
public:
    virtual ~LibraryPanelHost() = default;
    // Slides the open library panel in (open) or out over the right of the window.
    virtual void slideLibraryPanel(bool open) = 0;
    // Starts a write batch; with wait, a running bulk transfer ends first. part is the part the
    // panel writes back (0 to 15), whose settings and voice go out whatever the instrument was
    // given meanwhile (a pick it auditioned); -1 when the batch writes the multi as a whole.
    virtual std::unique_ptr<LibraryWriteBatch> startWriteBatch(bool wait, int part) = 0;
    // The menu entries' enabled state is to be evaluated again (soon, unless immediately).
    virtual void updateMenuEnable(bool immediately) = 0;
    // Switches the window's please-wait state, with the memory API's sync-ready flag; the end of
    // a bulk transmission switches it off as well.
    virtual void waitBulk(bool on) = 0;
};
