#pragma once

namespace UtilSrv_vst_rack_qx {

// An undoable operation. Each step reports success; the base steps do nothing and succeed.
class Command {
public:
    virtual ~Command() = default;
    virtual bool execute() { return true; }
    virtual bool unexecute() { return true; }
    // Runs before execute so that the command can record what unexecute must restore.
    virtual bool prepareUnexecute() { return true; }
};

} // namespace UtilSrv_vst_rack_qx
