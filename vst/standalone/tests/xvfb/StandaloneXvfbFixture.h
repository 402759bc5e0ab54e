#pragma once

// rack_qx_standalone as a user starts it, on the X display of the Xvfb the test command starts:
// private home, settings and install root.
#include "testsupport/ChildProcess.h"
#include "vst/standalone/tests/xvfb/XClient.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRect>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace standalone_xvfb {

namespace fs = std::filesystem;
using krqx::testsupport::ChildProcess;
using namespace std::chrono_literals;

constexpr const char* kTitle = "KORAL-RACK QX Editor";
// The mode bar's online button, in the program window (under its menu bar).
constexpr QRect kOnlineButtonArea{107, 27, 76, 15};
constexpr std::uint32_t kMotifMaximize = 1u << 4;

inline int distinctColours(const QImage& picture) {
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    return colours.size();
}

class StandaloneXvfbTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(display_.connected()) << "no X display"; }

    // One connection for the whole program: Xvfb resets when its last client goes, and a
    // connection made during the reset is refused.
    static XClient& display() {
        static XClient client;
        return client;
    }

    // Whether the window's title becomes wanted before the time is up.
    bool titleBecomes(xcb_window_t window, const std::string& wanted,
                      std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (display_.title(window) != wanted && std::chrono::steady_clock::now() < deadline)
            display_.waitForEvents(std::chrono::milliseconds(100));
        return display_.title(window) == wanted;
    }

    // The bundle in the install root, with no part that other users can write unless asked.
    void installBundle(const char* source, bool openToOthers = false) {
        const fs::path bundle = fs::path(path(root_, "vst3")) / "KORAL-RACK QX.vst3";
        fs::create_directories(bundle.parent_path());
        fs::copy(source, bundle, fs::copy_options::recursive);
        const auto others = fs::perms::group_write | fs::perms::others_write;
        fs::permissions(bundle, others, fs::perm_options::remove);
        for (const auto& entry : fs::recursive_directory_iterator(bundle))
            fs::permissions(entry.path(), others, fs::perm_options::remove);
        if (openToOthers)
            fs::permissions(bundle, fs::perms::others_write, fs::perm_options::add);
    }

    // Without a JACK server's name the program finds no MIDI system: it names a server nobody
    // runs and never starts one.
    std::unique_ptr<ChildProcess> start(const std::vector<std::string>& documents = {},
                                        const std::string& installRoot = {},
                                        const std::string& jackServer = {},
                                        const ChildProcess::Environment& extra = {}) {
        std::vector<std::string> argv{"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>>\"$KRQX_STDERR\"",
                                      KRQX_STANDALONE_PROGRAM};
        argv.insert(argv.end(), documents.begin(), documents.end());
        const ChildProcess::Environment environment{
            {"HOME", path(home_)},
            {"XDG_CONFIG_HOME", path(config_)},
            {"XDG_DATA_HOME", path(files_, "data")},
            {"XDG_CACHE_HOME", path(files_, "cache")},
            {"KORAL_RACK_QX_ROOT", installRoot.empty() ? path(root_) : installRoot},
            {"JACK_DEFAULT_SERVER", jackServer.empty()
                                        ? "krqx-standalone-none-" + std::to_string(::getpid())
                                        : jackServer},
            {"JACK_NO_START_SERVER", "1"},
            {"QT_QPA_PLATFORM", "xcb"},
            {"KRQX_PROBE_LOG", path(files_, "probe.log")},
            {"KRQX_STDERR", path(files_, "stderr")},
        };
        ChildProcess::Environment all = environment;
        all.insert(all.end(), extra.begin(), extra.end());
        return std::make_unique<ChildProcess>(argv, all, ChildProcess::Output::Discard);
    }

    QStringList probeLog() const { return lines(path(files_, "probe.log")); }
    QString standardError() const { return lines(path(files_, "stderr")).join('\n'); }

    std::unique_ptr<QSettings> savedSettings() const {
        return std::make_unique<QSettings>(
            QString::fromStdString(path(config_, "Orvane/KoralRackQxEditor.conf")),
            QSettings::IniFormat);
    }

    static std::string path(const QTemporaryDir& dir, const char* name = nullptr) {
        return (name ? dir.filePath(QLatin1String(name)) : dir.path()).toStdString();
    }
    static QStringList lines(const std::string& file) {
        QFile f(QString::fromStdString(file));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    void linkRealBundle() {
        fs::create_directories(fs::path(path(home_)) / ".vst3");
        fs::create_directory_symlink(KRQX_PLUGIN_BUNDLE,
                                     fs::path(path(home_)) / ".vst3" / "KORAL-RACK QX.vst3");
    }

    XClient& display_ = display();
    QTemporaryDir home_, config_, root_, files_;
};

} // namespace standalone_xvfb
