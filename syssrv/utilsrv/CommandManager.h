#pragma once

#include "syssrv/utilsrv/CommandContainer.h"

namespace UtilSrv_vst_rack_qx {

// A bounded history of commands with undo and redo. Results of undo/redo: 1 done, 3 redo's
// execute failed, 4 undo's unexecute failed, 5 nothing to undo or redo.
class CommandManager : public CommandContainer {
public:
    static constexpr unsigned int DefaultMaxUndoNum = 100;

    explicit CommandManager(unsigned int maxCommands = DefaultMaxUndoNum);

    // Drops the oldest command when the history is full, then the redo history, and appends.
    // The newest command is always kept, even with a limit of 0.
    void add(Command* command) override;
    bool canUndo() const;
    bool canRedo() const;
    unsigned int undo();
    unsigned int redo();

private:
    unsigned int maxCommands;
    unsigned int undoneCount = 0;
};

} // namespace UtilSrv_vst_rack_qx
