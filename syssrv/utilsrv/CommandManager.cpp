#include "syssrv/utilsrv/CommandManager.h"

namespace UtilSrv_vst_rack_qx {

CommandManager::CommandManager(unsigned int maxCommands) : maxCommands(maxCommands) {}

void CommandManager::add(Command* command) {
    // A full history first loses its oldest command, then the redo history goes; so with undone
    // commands the history may keep fewer than its limit. A limit of 0 still keeps the newest.
    if (!commands.empty() && commands.size() >= maxCommands) {
        delete commands.front();
        commands.pop_front();
    }
    while (undoneCount > 0 && !commands.empty()) {
        delete commands.back();
        commands.pop_back();
        --undoneCount;
    }
    undoneCount = 0;
    commands.push_back(command);
}

bool CommandManager::canUndo() const {
    return undoneCount < commands.size();
}

bool CommandManager::canRedo() const {
    return undoneCount > 0;
}

unsigned int CommandManager::undo() {
    if (!canUndo())
        return 5;
    ++undoneCount;
    return commands[commands.size() - undoneCount]->unexecute() ? 1 : 4;
}

unsigned int CommandManager::redo() {
    if (!canRedo())
        return 5;
    const bool ok = commands[commands.size() - undoneCount]->execute();
    --undoneCount;
    return ok ? 1 : 3;
}

} // namespace UtilSrv_vst_rack_qx
