#pragma once

#include "syssrv/utilsrv/Command.h"

#include <cstddef>
#include <deque>

namespace UtilSrv_vst_rack_qx {

// Runs an owned sequence of commands as one command. Every command is run even when an earlier
// one fails; the result is true only when all succeeded.
class CommandContainer : public Command {
public:
    CommandContainer() = default;
    // Deletes the commands, last first.
    ~CommandContainer() override;
    CommandContainer(const CommandContainer&) = delete;
    CommandContainer& operator=(const CommandContainer&) = delete;

    // First to last.
    bool execute() override;
    // Last to first.
    bool unexecute() override;
    // First to last.
    bool prepareUnexecute() override;

    // Takes ownership and appends.
    virtual void add(Command* command);
    // prepareUnexecute and execute on the command, then add; true when both steps succeeded.
    bool executeToAdd(Command* command);

    std::size_t size() const { return commands.size(); }

protected:
    std::deque<Command*> commands;
};

} // namespace UtilSrv_vst_rack_qx
