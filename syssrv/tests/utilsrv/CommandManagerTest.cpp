#include "syssrv/utilsrv/CommandManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using UtilSrv_vst_rack_qx::Command;
using UtilSrv_vst_rack_qx::CommandContainer;
using UtilSrv_vst_rack_qx::CommandManager;

namespace {

// Records every step it runs in a shared log, so that order and deletion are visible.
class LoggingCommand : public Command {
public:
    LoggingCommand(std::string name, std::vector<std::string>& log, bool ok = true)
        : name(std::move(name)), log(log), ok(ok) {}
    ~LoggingCommand() override { log.push_back("~" + name); }
    bool execute() override { return step("do"); }
    bool unexecute() override { return step("undo"); }
    bool prepareUnexecute() override { return step("prep"); }

private:
    bool step(const char* what) {
        log.push_back(std::string(what) + " " + name);
        return ok;
    }
    std::string name;
    std::vector<std::string>& log;
    bool ok;
};

using Log = std::vector<std::string>;

} // namespace

TEST(CommandManagerTest, KeepsOnlyTheNewestCommandsWithinItsLimit) {
    Log log;
    CommandManager m(2);
    for (const char* n : {"a", "b", "c"})
        m.add(new LoggingCommand(n, log));
    EXPECT_EQ(log, Log{"~a"});
    log.clear();
    EXPECT_EQ(m.undo(), 1u);
    EXPECT_EQ(m.undo(), 1u);
    EXPECT_EQ(m.undo(), 5u);
    EXPECT_EQ(log, (Log{"undo c", "undo b"}));
    log.clear();
    EXPECT_EQ(m.redo(), 1u);
    EXPECT_EQ(m.redo(), 1u);
    EXPECT_EQ(m.redo(), 5u);
    EXPECT_EQ(log, (Log{"do b", "do c"}));
}

TEST(CommandManagerTest, AddingAfterUndoDiscardsTheRedoHistoryButKeepsOlderCommands) {
    Log log;
    CommandManager m(2);
    m.add(new LoggingCommand("a", log));
    m.add(new LoggingCommand("b", log));
    ASSERT_EQ(m.undo(), 1u);
    m.add(new LoggingCommand("c", log));
    EXPECT_EQ(log, (Log{"undo b", "~b"}));
    EXPECT_FALSE(m.canRedo());
    EXPECT_EQ(m.redo(), 5u);
    log.clear();
    EXPECT_EQ(m.undo(), 1u);
    EXPECT_EQ(m.undo(), 1u); // "a" survived: the full history made room by dropping "b"
    EXPECT_EQ(log, (Log{"undo c", "undo a"}));
}

TEST(CommandManagerTest, FailedStepsAreReportedAndZeroLimitKeepsNothing) {
    Log log;
    CommandManager m(3);
    m.add(new LoggingCommand("bad", log, false));
    EXPECT_EQ(m.undo(), 4u);
    EXPECT_EQ(m.redo(), 3u);
    EXPECT_TRUE(m.canUndo());

    CommandManager none(0);
    none.add(new LoggingCommand("x", log));
    EXPECT_FALSE(none.canUndo());
    EXPECT_EQ(none.undo(), 5u);
}

TEST(CommandContainerTest, RunsAllCommandsInOrderAndOwnsThem) {
    Log log;
    {
        CommandContainer c;
        EXPECT_TRUE(c.executeToAdd(new LoggingCommand("a", log)));
        c.add(new LoggingCommand("b", log, false));
        c.add(new LoggingCommand("c", log));
        log.clear();
        EXPECT_FALSE(c.execute());
        EXPECT_FALSE(c.unexecute());
        EXPECT_EQ(log, (Log{"do a", "do b", "do c", "undo c", "undo b", "undo a"}));
        log.clear();
    }
    EXPECT_EQ(log, (Log{"~c", "~b", "~a"}));
}
