// The standalone's start, its refusals, and the instrument on a JACK server: the probe bundle in
// the install root's vst3/, or the real bundle linked into the private ~/.vst3.
#include "console/tests/support/JackUsbInstrument.h"
#include "testsupport/JackTestServer.h"
#include "testsupport/WindowPicture.h"
#include "vst/standalone/MidiSystemNotice.h"
#include "vst/standalone/tests/xvfb/StandaloneXvfbFixture.h"

#include <algorithm>

#include <X11/keysym.h>
#include <jack/jack.h>

using namespace standalone_xvfb;

namespace {

TEST_F(StandaloneXvfbTest, OpensTheEditorInAFixedWindowAndKeepsItsPlaceAcrossStarts) {
    installBundle(KRQX_STANDALONE_PROBE);
    const std::string first = path(files_, "first.H5E");
    const std::string second = path(files_, "second.H5E");
    auto program = start({first, second});
    const auto window = display_.waitForWindow(kTitle, 20s);
    ASSERT_TRUE(window) << standardError().toStdString();

    const XClient::Geometry shown = display_.geometry(*window);
    EXPECT_EQ(shown.width, 1014);
    EXPECT_EQ(shown.height, 679);
    const XClient::SizeLimits limits = display_.sizeLimits(*window);
    EXPECT_EQ(limits.minimum, std::pair(1014, 679));
    EXPECT_EQ(limits.maximum, std::pair(1014, 679));
    const auto functions = display_.motifFunctions(*window);
    ASSERT_TRUE(functions);
    EXPECT_FALSE(*functions & kMotifMaximize);

    display_.move(*window, 210, 140);
    display_.requestClose(*window);
    EXPECT_EQ(program->wait(20s), 0) << standardError().toStdString();

    const QStringList log = probeLog();
    EXPECT_TRUE(log.contains(QStringLiteral("host Standalone|Version 1.6.6|Build 28")));
    EXPECT_TRUE(log.contains(QStringLiteral("attached X11EmbedWindowID %1").arg(*window)));
    // Only the first document is opened.
    EXPECT_EQ(log.filter(QStringLiteral("setState")),
              QStringList{QStringLiteral("setState %1 %2")
                              .arg((first.size() + 1) * 2)
                              .arg(QString::fromStdString(first))});
    EXPECT_EQ(log.mid(log.size() - 3),
              (QStringList{QStringLiteral("removed"), QStringLiteral("component terminate"),
                           QStringLiteral("controller terminate")}));
    auto settings = savedSettings();
    EXPECT_EQ(settings->value(QStringLiteral("Standalone/WindowX")).toInt(), 210);
    EXPECT_EQ(settings->value(QStringLiteral("Standalone/WindowY")).toInt(), 140);

    auto again = start();
    const auto reopened = display_.waitForWindow(kTitle, 20s);
    ASSERT_TRUE(reopened) << standardError().toStdString();
    const XClient::Geometry placed = display_.geometry(*reopened);
    EXPECT_EQ(placed.x, 210);
    EXPECT_EQ(placed.y, 140);
    display_.requestClose(*reopened);
    EXPECT_EQ(again->wait(20s), 0) << standardError().toStdString();
}

// At QT_SCALE_FACTOR=2 the fixed window (2028 x 1358 pixels) is larger than the 1920 x 1200
// screen: it opens at the screen's top-left, whatever place an earlier session saved; at scale
// 1 a saved place past the screen's edge is moved in until the window shows whole.
TEST_F(StandaloneXvfbTest, TheWindowOpensInsideTheScreenAtScaleTwoAndOne) {
    installBundle(KRQX_STANDALONE_PROBE);
    {
        auto settings = savedSettings();
        settings->setValue(QStringLiteral("Standalone/WindowX"), 453);
        settings->setValue(QStringLiteral("Standalone/WindowY"), 270);
    }
    auto program = start({}, {}, {}, {{"QT_SCALE_FACTOR", "2"}});
    const auto window = display_.waitForWindow(kTitle, 20s);
    ASSERT_TRUE(window) << standardError().toStdString();
    const XClient::Geometry shown = display_.geometry(*window);
    EXPECT_EQ(shown.width, 2028);
    EXPECT_EQ(shown.height, 1358);
    EXPECT_EQ(shown.x, 0);
    EXPECT_EQ(shown.y, 0);
    display_.requestClose(*window);
    EXPECT_EQ(program->wait(20s), 0) << standardError().toStdString();

    {
        auto settings = savedSettings();
        settings->setValue(QStringLiteral("Standalone/WindowX"), 5000);
        settings->setValue(QStringLiteral("Standalone/WindowY"), -3000);
    }
    auto again = start();
    const auto reopened = display_.waitForWindow(kTitle, 20s);
    ASSERT_TRUE(reopened) << standardError().toStdString();
    const XClient::Geometry placed = display_.geometry(*reopened);
    EXPECT_EQ(placed.x, 1920 - 1014);
    EXPECT_EQ(placed.y, 0);
    display_.requestClose(*reopened);
    EXPECT_EQ(again->wait(20s), 0) << standardError().toStdString();
}

TEST_F(StandaloneXvfbTest, WithoutABundleItCanRunItSaysSoAndEndsWithExitCode1) {
    const struct {
        const char* name;
        const char* bundle;
        bool openToOthers;
    } cases[] = {
        {"no bundle", nullptr, false},
        {"another class version", KRQX_STANDALONE_PROBE_OTHER_VERSION, false},
        {"a bundle other users can write", KRQX_STANDALONE_PROBE, true},
    };
    for (const auto& c : cases) {
        QDir(QString::fromStdString(path(root_, "vst3"))).removeRecursively();
        QFile::remove(QString::fromStdString(path(files_, "stderr")));
        if (c.bundle)
            installBundle(c.bundle, c.openToOthers);
        auto program = start();
        const auto box = display_.waitForWindow(kTitle, 20s);
        ASSERT_TRUE(box) << c.name;
        EXPECT_NE(display_.geometry(*box).width, 1014) << c.name;
        display_.requestClose(*box);
        EXPECT_EQ(program->wait(20s), 1) << c.name;
        EXPECT_TRUE(standardError().contains(QLatin1String("Editor Open Error."))) << c.name;
        EXPECT_FALSE(probeLog().contains(QStringLiteral("component initialize"))) << c.name;
    }
}

// A bare desktop: the real bundle linked into ~/.vst3, the build tree as the install root, no
// instrument, no JACK server and no ALSA sequencer of ours.
TEST_F(StandaloneXvfbTest, ShowsTheRealEditorOfflineOnABareDesktopAndEndsWithExitCode0) {
    linkRealBundle();
    auto program = start({}, KRQX_INSTALL_ROOT);
    const auto window = display_.waitForWindow(kTitle, 30s);
    ASSERT_TRUE(window) << standardError().toStdString();
    // The new document has the name its save question would give it.
    EXPECT_TRUE(titleBecomes(*window, "Untitled 1 - " + std::string(kTitle)))
        << display_.title(*window);
    const XClient::Geometry shown = display_.geometry(*window);
    EXPECT_EQ(shown.width, 1014);
    EXPECT_EQ(shown.height, 679);

    // The editor's own window fills the host's window once the editor has drawn itself: its menu
    // bar, the bar's titles and the empty desk below (no instrument opens no editor of a part).
    QImage picture;
    std::vector<xcb_window_t> editor;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline) {
        editor = display_.descendants(*window, "KORAL-RACK QX");
        picture = display_.picture(*window);
        if (!editor.empty() && distinctColours(picture) > 3)
            break;
        display_.waitForEvents(100ms);
    }
    ASSERT_EQ(editor.size(), 1u) << standardError().toStdString();
    EXPECT_EQ(display_.geometry(editor.front()).width, 1014);
    EXPECT_EQ(display_.geometry(editor.front()).height, 679);
    EXPECT_GT(distinctColours(picture), 3);
    EXPECT_TRUE(window_picture::write(picture, KRQX_STANDALONE_PICTURE));

    // It says beside the editor, and on standard error, that nothing could be reached; the
    // notice does not keep the program running.
    const auto notice = display_.waitForWindow(VSTW::kNoMidiSystemTitle, 30s);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(standardError().contains(QLatin1String(VSTW::kNoMidiSystemText)));
    const auto rect = [](const XClient::Geometry& g) { return QRect(g.x, g.y, g.width, g.height); };
    const QRect editorArea = rect(display_.geometry(*window));
    const QRect noticeArea = rect(display_.geometry(*notice));
    EXPECT_FALSE(noticeArea.intersects(editorArea)) << noticeArea.x() << "," << noticeArea.y();

    display_.requestClose(*window);
    EXPECT_EQ(program->wait(30s), 0) << standardError().toStdString();
}

// The program's JACK ports connected to the instrument's port of that full name.
QStringList connectionsOf(const std::string& port) {
    jack_status_t status{};
    jack_client_t* client = jack_client_open(
        "krqx-standalone-check", static_cast<jack_options_t>(JackNoStartServer), &status);
    if (!client)
        return {};
    QStringList names;
    if (jack_port_t* own = jack_port_by_name(client, port.c_str()))
        if (const char** connected = jack_port_get_all_connections(client, own)) {
            for (const char** name = connected; *name; ++name)
                names << QString::fromUtf8(*name);
            jack_free(connected);
        }
    jack_client_close(client);
    return names;
}

// The automatic port setting's choice: the program's output on the instrument's first and fourth
// ports, its input on the fourth, nothing on the first port's capture side.
void expectConnectedToTheInstrumentsFirstAndFourthPorts() {
    const std::string device = "a2j:KORAL-R QX [24] ";
    const struct {
        const char* port;
        const char* program;
    } expected[] = {
        {"(playback): KORAL-R QX MIDI 1", "KORAL-RACK QX Editor:Output port"},
        {"(playback): KORAL-R QX MIDI 4", "KORAL-RACK QX Editor-01:Output port"},
        {"(capture): KORAL-R QX MIDI 4", "KORAL-RACK QX Editor-01 In:Input port"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(connectionsOf(device + e.port), QStringList{QLatin1String(e.program)}) << e.port;
    EXPECT_TRUE(connectionsOf(device + "(capture): KORAL-R QX MIDI 1").isEmpty());
}

// A JACK server with the instrument behind JACK's ALSA bridge: the automatic port setting finds
// the instrument by its port names, the program connects its ports to the instrument's first and
// fourth ports, and the instrument's answer to the editor's active sensing reaches the editor,
// which then asks the instrument for its state.
TEST_F(StandaloneXvfbTest, ConnectsToTheInstrumentOnAJackServerByItsPortNames) {
    krqx::testsupport::JackTestServer jack;
    ASSERT_TRUE(jack.running());
    console_test::SimulatedInstrument instrument;
    instrument.answersActiveSense = true;
    console_test::JackUsbInstrument usb(instrument);
    ASSERT_TRUE(usb.arrive());
    linkRealBundle();
    auto program = start({}, KRQX_INSTALL_ROOT, jack.name());
    const auto window = display_.waitForWindow(kTitle, 30s);
    ASSERT_TRUE(window) << standardError().toStdString();
    EXPECT_TRUE(instrument.waitForMessages(1, 30s)) << standardError().toStdString();

    expectConnectedToTheInstrumentsFirstAndFourthPorts();
    EXPECT_FALSE(standardError().contains(QLatin1String(VSTW::kNoMidiSystemText)));

    display_.requestClose(*window);
    EXPECT_EQ(program->wait(30s), 0) << standardError().toStdString();
}

bool isIdentityRequest(const krqx::testsupport::Bytes& m) {
    return m.size() == 6 && m[0] == 0xF0 && m[1] == 0x7E && m[3] == 0x06 && m[4] == 0x01 &&
           m[5] == 0xF7;
}

// A bulk dump request of the instrument's own format (F0 43 2n ...).
bool isBulkRequest(const krqx::testsupport::Bytes& m) {
    return m.size() > 3 && m[0] == 0xF0 && m[1] == 0x43 && (m[2] & 0xF0) == 0x20;
}

// A JACK server with the instrument behind JACK's ALSA bridge: the automatic port setting finds
// the instrument by its port names and the program connects its ports to the instrument's first
// and fourth ports. The identity request reaches the instrument, its answer brings the editor
// online, and with a new, unedited document the synchronisation dialog waits for the user: Return
// on the keyboard starts it, its question is answered Send, and the run reads the instrument's
// data.
// The editor never offers the dialog by itself while it starts (a host may still be loading a
// project of its own): the user asks for it with the mode bar's online button.
// An edit then makes closing ask whether to save.
TEST_F(StandaloneXvfbTest, GoesOnlineWithTheInstrumentOnAJackServerFoundByItsPortNames) {
    krqx::testsupport::JackTestServer jack;
    ASSERT_TRUE(jack.running());
    console_test::SimulatedInstrument instrument;
    instrument.answersActiveSense = true;
    console_test::JackUsbInstrument usb(instrument);
    ASSERT_TRUE(usb.arrive());
    linkRealBundle();
    auto program = start({}, KRQX_INSTALL_ROOT, jack.name());
    const auto window = display_.waitForWindow(kTitle, 30s);
    ASSERT_TRUE(window) << standardError().toStdString();

    EXPECT_TRUE(instrument.waitForMessages(1, 30s)) << standardError().toStdString();

    expectConnectedToTheInstrumentsFirstAndFourthPorts();
    EXPECT_FALSE(standardError().contains(QLatin1String(VSTW::kNoMidiSystemText)));

    // With a new, unedited document the synchronisation dialog opens inside the editor's window
    // and waits for the user: nothing is asked of the instrument's identity and nothing read
    // from it until then. Return is pressed there until the run starts: its identity request
    // reaches the instrument, and the answer lets the run read the instrument's data.
    std::vector<xcb_window_t> editor;
    auto deadline = std::chrono::steady_clock::now() + 30s;
    while (editor.empty() && std::chrono::steady_clock::now() < deadline) {
        editor = display_.descendants(*window, "KORAL-RACK QX");
        display_.waitForEvents(100ms);
    }
    ASSERT_EQ(editor.size(), 1u) << standardError().toStdString();
    const auto asked = [&](bool (*kind)(const krqx::testsupport::Bytes&)) {
        const auto received = instrument.messages();
        return std::any_of(received.begin(), received.end(), kind);
    };
    EXPECT_FALSE(asked(isIdentityRequest));
    EXPECT_FALSE(asked(isBulkRequest));
    const QImage offline = display_.picture(*window).copy(kOnlineButtonArea);
    ASSERT_TRUE(
        display_.click(*window, kOnlineButtonArea.center().x(), kOnlineButtonArea.center().y()));
    // The editor holds nothing of the user's yet, so the start asks first, in a box of its own;
    // S sends the editor's data, as the default directions say (the run still reads the
    // instrument's basic data).
    deadline = std::chrono::steady_clock::now() + 60s;
    while (!asked(isIdentityRequest) && std::chrono::steady_clock::now() < deadline) {
        display_.focus(editor.front());
        ASSERT_TRUE(display_.pressKey(XK_Return)) << "no XTest extension";
        if (const auto question = display_.waitForWindow("Auto Sync", 2s, *window)) {
            while (display_.isMapped(*question) && std::chrono::steady_clock::now() < deadline) {
                display_.focus(*question);
                ASSERT_TRUE(display_.pressKey(XK_s));
                display_.waitForEvents(500ms);
            }
        }
        instrument.waitForMessages(instrument.messages().size() + 1, 500ms);
    }
    ASSERT_TRUE(asked(isIdentityRequest)) << standardError().toStdString();
    deadline = std::chrono::steady_clock::now() + 60s;
    while (!asked(isBulkRequest) && std::chrono::steady_clock::now() < deadline)
        instrument.waitForMessages(instrument.messages().size() + 1, 500ms);
    EXPECT_TRUE(asked(isBulkRequest)) << standardError().toStdString();
    // The run is over once the editor has gone quiet (active sensing is not recorded); the
    // mode bar's button then shows the editor online.
    deadline = std::chrono::steady_clock::now() + 60s;
    while (instrument.waitForMessages(instrument.messages().size() + 1, 2s) &&
           std::chrono::steady_clock::now() < deadline) {
    }
    QImage online;
    deadline = std::chrono::steady_clock::now() + 10s;
    do {
        display_.waitForEvents(100ms);
        online = display_.picture(*window).copy(kOnlineButtonArea);
    } while (online == offline && std::chrono::steady_clock::now() < deadline);
    EXPECT_NE(online, offline);

    // The master volume turned on the instrument edits the document: closing now asks the
    // document's own question in a box of the program's title. Cancel (Escape) keeps the window and
    // the program; No ends the program with exit code 0. The master volume, twice, so that at least
    // one value differs from what the editor holds.
    for (const unsigned char value : {55, 56})
        instrument.transmit(
            console_test::SimulatedInstrument::parameterChange(0x00, 0x00, 0x00, {value}));
    while (instrument.waitForMessages(instrument.messages().size() + 1, 2s)) {
    }
    // The title marks the unsaved change.
    EXPECT_TRUE(titleBecomes(*window, "Untitled 1* - " + std::string(kTitle)))
        << display_.title(*window);
    const auto answer = [&](xcb_keysym_t key) {
        display_.requestClose(*window);
        const auto question = display_.waitForWindow(kTitle, 30s, *window);
        if (!question)
            return false;
        while (display_.isMapped(*question)) {
            display_.focus(*question);
            if (!display_.pressKey(key))
                return false;
            display_.waitForEvents(500ms);
        }
        return true;
    };
    ASSERT_TRUE(answer(XK_Escape)) << "no question on closing an edited document";
    EXPECT_TRUE(program->running()) << "Cancel ended the program";
    EXPECT_TRUE(display_.isMapped(*window));
    ASSERT_TRUE(answer(XK_n)) << "no question on closing again";
    EXPECT_EQ(program->wait(30s), 0) << standardError().toStdString();
}

} // namespace
