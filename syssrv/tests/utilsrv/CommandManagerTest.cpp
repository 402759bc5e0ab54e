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

TEST(CommandManagerTest, AddingAfterUndoDropsTheOldestOfAFullHistoryThenTheRedoHistory) {
    Log log;
    CommandManager m(2);
    m.add(new LoggingCommand("a", log));
    m.add(new LoggingCommand("b", log));
    ASSERT_EQ(m.undo(), 1u);
    m.add(new LoggingCommand("c", log));
    // The history was full, so "a" goes although "b" leaves room afterwards.
    EXPECT_EQ(log, (Log{"undo b", "~a", "~b"}));
    EXPECT_FALSE(m.canRedo());
    EXPECT_EQ(m.redo(), 5u);
    log.clear();
    EXPECT_EQ(m.undo(), 1u);
    EXPECT_EQ(m.undo(), 5u);
    EXPECT_EQ(log, (Log{"undo c"}));

    // Below the limit only the redo history goes.
    CommandManager roomy(3);
    roomy.add(new LoggingCommand("x", log));
    roomy.add(new LoggingCommand("y", log));
    ASSERT_EQ(roomy.undo(), 1u);
    roomy.add(new LoggingCommand("z", log));
    log.clear();
    EXPECT_EQ(roomy.undo(), 1u);
    EXPECT_EQ(roomy.undo(), 1u);
    EXPECT_EQ(log, (Log{"undo z", "undo x"}));
}

TEST(CommandManagerTest, FailedStepsAreReportedAndZeroLimitKeepsTheNewest) {
    Log log;
    CommandManager m(3);
    m.add(new LoggingCommand("bad", log, false));
    EXPECT_EQ(m.undo(), 4u);
    EXPECT_EQ(m.redo(), 3u);
    EXPECT_TRUE(m.canUndo());

    CommandManager none(0);
    none.add(new LoggingCommand("x", log));
    none.add(new LoggingCommand("y", log));
    log.clear();
    EXPECT_TRUE(none.canUndo());
    EXPECT_EQ(none.undo(), 1u);
    EXPECT_EQ(none.undo(), 5u);
    EXPECT_EQ(log, (Log{"undo y"}));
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
