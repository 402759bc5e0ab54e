// The desktop entry as a package installs it: the build installed into a staging folder (DESTDIR)
// under a prefix other than the one it was configured with, the staged tree moved to that prefix
// as a package manager unpacks it, and the program that the entry's Exec key names started as a
// desktop starts it. It is the installed program, finds its install root from its own place (no
// KORAL_RACK_QX_ROOT) and shows the editor.
#include "testsupport/ChildProcess.h"
#include "vst/standalone/tests/xvfb/XClient.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using krqx::testsupport::ChildProcess;
using namespace std::chrono_literals;

// The Exec key's value as a launcher reads it: the string's escapes undone, then split into
// arguments, an argument in double quotes keeping its spaces and its escaped ", `, $ and \.
std::vector<std::string> execArguments(const std::string& value) {
    std::string plain;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            plain += value[i];
            continue;
        }
        const char next = value[++i];
        plain += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    std::vector<std::string> arguments;
    size_t i = 0;
    while (i < plain.size()) {
        if (plain[i] == ' ') {
            ++i;
            continue;
        }
        std::string argument;
        if (plain[i] == '"') {
            for (++i; i < plain.size() && plain[i] != '"'; ++i) {
                if (plain[i] == '\\' && i + 1 < plain.size())
                    ++i;
                argument += plain[i];
            }
            ++i;
        } else {
            for (; i < plain.size() && plain[i] != ' '; ++i)
                argument += plain[i];
        }
        arguments.push_back(argument);
    }
    return arguments;
}

std::optional<std::string> execValue(const fs::path& entry) {
    QFile file(QString::fromStdString(entry.string()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("Exec="))
            return line.mid(5).toStdString();
    return std::nullopt;
}

int distinctColours(const QImage& picture) {
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    return colours.size();
}

TEST(InstalledDesktopEntry, LaunchesTheProgramInstalledUnderTheStagedPrefix) {
    XClient display;
    ASSERT_TRUE(display.connected()) << "no X display";
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const fs::path top(work.path().toStdString());
    // A prefix with a space, which the entry has to quote.
    const fs::path prefix = top / "opt" / "koral rack qx";
    const fs::path stage = top / "stage";

    ChildProcess install({KRQX_CMAKE, "--install", KRQX_BUILD_ROOT, "--prefix", prefix.string()},
                         {{"DESTDIR", stage.string()}}, ChildProcess::Output::Discard);
    ASSERT_EQ(install.wait(300s), 0);
    const fs::path staged = stage / prefix.relative_path();
    ASSERT_TRUE(fs::is_directory(staged));
    fs::create_directories(prefix.parent_path());
    fs::rename(staged, prefix);

    const std::optional<std::string> exec =
        execValue(prefix / "share" / "applications" / "rack_qx_standalone.desktop");
    ASSERT_TRUE(exec);
    const std::vector<std::string> arguments = execArguments(*exec);
    const fs::path program = prefix / "bin" / "rack_qx_standalone";
    ASSERT_EQ(arguments, (std::vector<std::string>{program.string(), "%f"})) << *exec;
    ASSERT_EQ(::access(program.c_str(), X_OK), 0);

    // As a desktop starts it with no file: %f expands to nothing. The install root is the
    // program's own; the test's environment names the build tree, a desktop names none.
    ::unsetenv("KORAL_RACK_QX_ROOT");
    QTemporaryDir home;
    const std::string files = home.path().toStdString();
    ChildProcess editor({"/bin/sh", "-c", "exec \"$0\" 2>>\"$KRQX_STDERR\"", arguments.front()},
                        {{"HOME", files + "/home"},
                         {"XDG_CONFIG_HOME", files + "/config"},
                         {"XDG_DATA_HOME", files + "/data"},
                         {"XDG_CACHE_HOME", files + "/cache"},
                         {"JACK_DEFAULT_SERVER", "krqx-entry-none-" + std::to_string(::getpid())},
                         {"JACK_NO_START_SERVER", "1"},
                         {"QT_QPA_PLATFORM", "xcb"},
                         {"KRQX_STDERR", files + "/stderr"}},
                        ChildProcess::Output::Discard);
    const auto window = display.waitForWindow("KORAL-RACK QX Editor", 60s);
    ASSERT_TRUE(window);
    EXPECT_EQ(display.geometry(*window).width, 1014);
    EXPECT_EQ(display.geometry(*window).height, 679);
    // The editor's own window, which only the installed bundle and add-ons give it.
    std::vector<xcb_window_t> shown;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline) {
        shown = display.descendants(*window, "KORAL-RACK QX");
        if (!shown.empty() && distinctColours(display.picture(*window)) > 3)
            break;
        display.waitForEvents(100ms);
    }
    EXPECT_EQ(shown.size(), 1u);
    display.requestClose(*window);
    EXPECT_EQ(editor.wait(60s), 0);
}

} // namespace
