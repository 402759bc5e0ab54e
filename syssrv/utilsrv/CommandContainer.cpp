#include "syssrv/utilsrv/CommandContainer.h"

namespace UtilSrv_vst_rack_qx {

CommandContainer::~CommandContainer() {
    while (!commands.empty()) {
        delete commands.back();
        commands.pop_back();
    }
}

bool CommandContainer::execute() {
    bool ok = true;
    for (Command* c : commands)
        ok = c->execute() && ok;
    return ok;
}

bool CommandContainer::unexecute() {
    bool ok = true;
    for (auto it = commands.rbegin(); it != commands.rend(); ++it)
        ok = (*it)->unexecute() && ok;
    return ok;
}

bool CommandContainer::prepareUnexecute() {
    bool ok = true;
    for (Command* c : commands)
        ok = c->prepareUnexecute() && ok;
    return ok;
}

void CommandContainer::add(Command* command) {
    commands.push_back(command);
}

bool CommandContainer::executeToAdd(Command* command) {
    const bool prepared = command->prepareUnexecute();
    const bool executed = command->execute();
    add(command);
    return prepared && executed;
}

} // namespace UtilSrv_vst_rack_qx
