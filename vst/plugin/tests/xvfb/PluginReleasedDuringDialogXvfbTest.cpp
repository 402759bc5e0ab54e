// A DAW releases the plug-in (its track deleted), takes its view away (the plug-in window
// closed) or quits while the editor waits in one of its nested loops (a file dialog, a
// question, a message, a context menu, a wait for the instrument), whose loop runs the DAW's
// events; then the musician answers the dialog that is still there, every way it can be
// answered. The editor's code returns from the loop as its Cancel would, nothing is written to
// disk, nothing reaches the instrument after the host's end (but the store that ends a transfer
// cut short), and the editor goes (or, with only its view gone, opens again in a new one).
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/midi/CSynchronousBulkSender.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "console/types/VoiceBank.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "platform/qtoptserver/CForeignWindowWrapper_vst_rack_qx.h"
#include "testsupport/ModalDialogDriver.h"
#include "utilities/dialogs/NestedLoopRuns.h"
#include "vst/plugin/tests/bridge/InstrumentConnection.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/plugin/tests/xvfb/GlibHostLoop.h"
#include "vst/plugin/tests/xvfb/XvfbHost.h"
#include "vst/vstserver/CVSTEditorConnect.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDirIterator>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace plugin_test;
using namespace plugin_xvfb;
using Step = ModalDialogDriver::Step;

// The editor's wrapper in the host's window: the one that shows, else one still there (a view
// that has been taken away and waits to go).
CForeignWindowWrapper* editorWrapper() {
    CForeignWindowWrapper* any = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* wrapper = qobject_cast<CForeignWindowWrapper*>(widget)) {
            if (wrapper->isVisible())
                return wrapper;
            any = any ? any : wrapper;
        }
    return any;
}

QAction* menuItem(const QString& menu, const QString& text) {
    CForeignWindowWrapper* wrapper = editorWrapper();
    if (!wrapper || !wrapper->isVisible() || !wrapper->menuBar()->isEnabled())
        return nullptr;
    for (QAction* title : wrapper->menuBar()->actions())
        if (title->text() == menu && title->menu())
            for (QAction* item : title->menu()->actions())
                if (item->text() == text && item->isEnabled())
                    return item;
    return nullptr;
}

// A top-level widget of the editor's whose class is that (the add-ons' windows are known to
// this test by their meta-object only).
QWidget* editorWindowOfClass(const char* className) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->isVisible() && qstrcmp(widget->metaObject()->className(), className) == 0)
            return widget;
    return nullptr;
}

// What a folder holds, file by file: the test's proof that nothing was written to it.
std::map<std::string, std::pair<qint64, qint64>> contents(const QString& folder) {
    std::map<std::string, std::pair<qint64, qint64>> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        files[file.absoluteFilePath().toStdString()] = {file.size(),
                                                        file.lastModified().toMSecsSinceEpoch()};
    }
    return files;
}

// How the host takes the editor away.
enum class HostEnd { Release, ViewRemoval, Quit };

const char* describe(HostEnd end) {
    switch (end) {
    case HostEnd::Release:
        return "the plug-in released";
    case HostEnd::ViewRemoval:
        return "the view removed";
    case HostEnd::Quit:
        return "the host quitting";
    }
    return "";
}

// One plug-in as a DAW has it on a track, its editor in the host's window, its editor port pair
// on the simulated instrument, and a private Documents folder with the documents the rows open.
class PlugInOnATrack {
public:
    PlugInOnATrack() {
        qputenv("HOME", QFile::encodeName(home.path()));
        QDir(home.path()).mkpath(QStringLiteral("Documents"));
        plugin = std::make_unique<LoadedPlugin>(host.get());
        bridge = static_cast<CVSTEditorConnect*>(plugin->connectThroughProxy());
        if (!bridge)
            return;
        connectInstrument(bridge);
        attachView();
    }
    ~PlugInOnATrack() {
        if (view)
            view->removed();
        view.reset();
        plugin.reset();
        runEventsUntil([] { return !editorWrapper(); });
    }

    bool attachView() {
        view = IPtr<IPlugView>::adopt(plugin->controller->createView("editor"));
        return view && view->attached(window.parent(), kPlatformTypeX11EmbedWindowID) == kResultOk;
    }
    bool editorShown() {
        return runEventsUntil(
            [] { return menuItem(QStringLiteral("&File"), QStringLiteral("&Open...")); }, 30000);
    }
    QString documents() const { return home.path() + QStringLiteral("/Documents"); }
    QString document(const char* name) const {
        return documents() + QLatin1Char('/') + QLatin1String(name);
    }
    // An editor file as the editor itself writes it, and one that is no editor file.
    void writeDocuments() {
        QByteArray data;
        ASSERT_TRUE(bridge->memoryApi()->getJ5VEditorFileData(data));
        for (const char* name : {"saved.H5E", "existing.H5E"}) {
            QFile file(document(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(data);
        }
        QFile damaged(document("damaged.H5E"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("no editor file at all");
    }
    void goOnline() {
        bridge->memoryApi()->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                                              EditorValues::kOnlineInStep, ~0u,
                                              IMemAPI::kPostNotify);
    }

    // The host's end, as a DAW's teardown calls the plug-in.
    void end(HostEnd how) {
        EXPECT_EQ(view->removed(), kResultOk);
        view.reset();
        if (how == HostEnd::ViewRemoval)
            return;
        if (how == HostEnd::Quit) {
            plugin.reset();
            return;
        }
        // A track deleted: its plug-in goes, the module stays for the others.
        plugin->disconnectProxy();
        plugin->controller->terminate();
        plugin->component->terminate();
        plugin->processor.reset();
        plugin->controllerPoint.reset();
        plugin->componentPoint.reset();
        plugin->controller.reset();
        plugin->component.reset();
    }

    QTemporaryDir home;
    InstallRoot root{InstallRoot::AddOns::Product};
    console_test::SimulatedInstrument instrument;
    console_test::VirtualInstrumentLink link{instrument};
    IPtr<HostApplication> host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
    std::unique_ptr<LoadedPlugin> plugin;
    CVSTEditorConnect* bridge = nullptr;
    HostWindow window;
    IPtr<IPlugView> view;
    std::unique_ptr<QMimeData> dropped;
    bool dropPosted = false;
};

// The instrument's store of what it received, which ends a transfer cut short.
bool isStoreToFlash(const console_test::Bytes& message) {
    return message.size() >= 12 && message[0] == 0xF0 && message[1] == 0x43 && message[7] == 0x11 &&
           message[8] == 0x00 && message[9] == 0x00;
}

// A nested loop the musician can reach in a DAW, and the ways it can end.
struct Flow {
    const char* name;
    // Before the command: edits, documents, windows the command needs.
    std::function<void(PlugInOnATrack&)> prepare;
    // Gives the command from the editor's window, as the musician does.
    std::function<void(PlugInOnATrack&)> start;
    // What the musician answers before the window the host ends in (none for most).
    std::vector<std::function<Step(PlugInOnATrack&)>> before;
    // The answers to the window the host ends in (for a wait, what ends it: given no window).
    std::vector<std::pair<const char*, std::function<Step(PlugInOnATrack&)>>> answers;
    // A window the host ends in is found by the dialog driver; a wait, by this (null for
    // windows), which tells that the wait has begun.
    std::function<bool(PlugInOnATrack&)> waiting = nullptr;
};

void trigger(const char* menu, const char* item) {
    QAction* action = menuItem(QLatin1String(menu), QLatin1String(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}

std::function<void(PlugInOnATrack&)> fileCommand(const char* item) {
    return [item](PlugInOnATrack&) { trigger("&File", item); };
}

void edited(PlugInOnATrack& p) {
    p.bridge->editorHost()->setDocumentDirty(true);
}

void documents(PlugInOnATrack& p) {
    p.writeDocuments();
}

// The documents, their first user voice one the musician stored there: the editor's own
// placeholder, imported, would stay its initial data and go to no instrument unasked.
void documentsWithAVoiceOfTheMusicians(PlugInOnATrack& p) {
    ASSERT_EQ(p.bridge->memoryApi()->MAPI_storeMixVoice(0, VoiceBank::kUS1, 0), S_OK);
    p.writeDocuments();
}

std::function<Step(PlugInOnATrack&)> fixed(Step step) {
    return [step](PlugInOnATrack&) { return step; };
}

std::function<Step(PlugInOnATrack&)> choose(const char* name) {
    return [name](PlugInOnATrack& p) { return ModalDialogDriver::choose(p.document(name)); };
}

// The Import window, opened from the File menu; its file button opens its file dialog.
void openImportFile(PlugInOnATrack&) {
    trigger("&File", "&Import...");
    QWidget* import = nullptr;
    ASSERT_TRUE(runEventsUntil([&] {
        return (import = editorWindowOfClass("Import_vst_rack_qx"));
    })) << "the Import window did not open";
    auto* button = import->findChild<QAbstractButton*>(QStringLiteral("btnFileOpen"));
    ASSERT_NE(button, nullptr);
    QTimer::singleShot(0, button, &QAbstractButton::click);
}

// A right-click on the main editor's window opens its context menu, as a person's click does.
void rightClickMainWindow(PlugInOnATrack&) {
    QWidget* main = editorWindowOfClass("MainEditorIEditorExtensions");
    ASSERT_NE(main, nullptr);
    QWidget* target = main->childAt(main->rect().center());
    target = target ? target : main;
    QCoreApplication::postEvent(target,
                                new QContextMenuEvent(QContextMenuEvent::Mouse, QPoint(1, 1),
                                                      target->mapToGlobal(QPoint(1, 1))));
}

// A voice of another editor's library as its drag carries it: a voice of the musician's there,
// in that editor's USER1 004 (the data of preset 1/4, none of the editor's placeholders), which
// goes to the instrument without a question.
QByteArray voicePayload(const QByteArray& voice) {
    QByteArray bytes(24, '\0');
    const quint64 otherEditor = 1;
    const quint32 count = 1;
    std::memcpy(bytes.data(), &otherEditor, sizeof otherEditor);
    std::memcpy(bytes.data() + 16, &count, sizeof count);
    const QByteArray name("256:256:Dropped");
    const quint32 head[4] = {VoiceBank::kUS1, 3, static_cast<quint32>(name.size() + 1),
                             static_cast<quint32>(voice.size())};
    bytes.append(reinterpret_cast<const char*>(head), sizeof head);
    bytes.append(name).append('\0');
    bytes.append(voice);
    return bytes;
}

// The voice library opened from the main window in its bank view, the editor online with an
// instrument that stores what it gets but does not acknowledge it yet; the voice is dropped on
// the first slot that takes it (a user bank's), as a drag from another editor drops it: the
// drag's own loop delivers its moves and its drop to the list.
void dropVoiceOnAUserBank(PlugInOnATrack& p) {
    QWidget* main = editorWindowOfClass("MainEditorIEditorExtensions");
    ASSERT_NE(main, nullptr);
    // The library opens for a part chosen in the mixer, in either mode.
    ASSERT_TRUE(QMetaObject::invokeMethod(main, "selectMultiPart", Q_ARG(int, 1),
                                          Q_ARG(bool, false), Q_ARG(bool, false)));
    ASSERT_TRUE(QMetaObject::invokeMethod(main, "selectVoicePart", Q_ARG(bool, false)));
    ASSERT_TRUE(QMetaObject::invokeMethod(main, "voiceLibrary"));
    QWidget* panel = nullptr;
    ASSERT_TRUE(runEventsUntil([&] { return (panel = editorWindowOfClass("LibraryVoice")); }))
        << "the voice library did not open";
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "doBank"));
    QWidget* banks = nullptr;
    ASSERT_TRUE(runEventsUntil([&] {
        for (QWidget* list : panel->findChildren<QWidget*>())
            if (list->isVisible() && qstrcmp(list->metaObject()->className(), "CLibraryList") == 0)
                banks = list;
        return banks != nullptr;
    }));
    // Online, the editor first synchronises with the instrument.
    p.goOnline();
    ASSERT_TRUE(runEventsUntil([&] { return p.bridge->memoryApi()->isSyncReady(); }, 30000));
    ASSERT_TRUE(QMetaObject::invokeMethod(banks, "allOpen"));
    QByteArray voice;
    ASSERT_EQ(p.bridge->memoryApi()->MAPI_getBankVoiceParam(voice, VoiceBank::kPR1, 3), S_OK);
    ASSERT_FALSE(voice.isEmpty());
    p.dropped = std::make_unique<QMimeData>();
    p.dropped->setData(QStringLiteral("application/x-orvane-vst_rack_qx-voice"),
                       voicePayload(voice));
    // Down the bank view a page at a time, to the first slot that takes the voice.
    std::optional<QPoint> slot;
    for (int offset = 0; offset < 4000 && !slot; offset += 10) {
        ASSERT_TRUE(QMetaObject::invokeMethod(banks, "setScrollOffset", Q_ARG(int, offset)));
        for (int y = 30; y < banks->height() - 30 && !slot; y += 4) {
            QDragMoveEvent move(QPoint(40, y), Qt::CopyAction, p.dropped.get(), Qt::LeftButton, {});
            static_cast<QObject*>(banks)->event(&move);
            if (move.dropAction() != Qt::IgnoreAction)
                slot = QPoint(40, y);
        }
    }
    ASSERT_TRUE(slot) << "no slot of the bank view takes the voice";
    p.instrument.dropAcknowledges = true;
    p.instrument.forget();
    p.dropPosted = true;
    QTimer::singleShot(0, banks, [banks, at = *slot, &p] {
        QDropEvent drop(QPointF(at), Qt::CopyAction, p.dropped.get(), Qt::LeftButton, {});
        static_cast<QObject*>(banks)->event(&drop);
    });
}

// A file dialog not yet gone: its own loop may still run after it was answered.
bool fileDialogLeft() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QFileDialog*>(widget))
            return true;
    return false;
}

// The list of the Import window under the widget of that class (the file's voices, or the user
// banks), its folders opened.
QWidget* importList(QWidget* import, const char* owner) {
    for (QWidget* list : import->findChildren<QWidget*>()) {
        if (!list->isVisible() || qstrcmp(list->metaObject()->className(), "CLibraryList") != 0)
            continue;
        for (QWidget* up = list->parentWidget(); up && up != import; up = up->parentWidget())
            if (std::strstr(up->metaObject()->className(), owner)) {
                QMetaObject::invokeMethod(list, "allOpen");
                return list;
            }
    }
    return nullptr;
}

// A person's click at the X server on a point of a widget.
void clickAt(PlugInOnATrack& p, const QWidget* widget, QPoint local) {
    FakeInput input(p.window.connection());
    input.moveTo(onRoot(p.window.connection(), widget, local));
    EXPECT_TRUE(runEventsUntil([&] { return widget->underMouse(); }))
        << "the pointer never reached " << widget->metaObject()->className();
    input.click();
}

// The second line of a list: the first entry of its first folder.
QPoint firstEntry() {
    constexpr int kHeaderHeight = 27;
    constexpr int kRowHeight = 13;
    return QPoint(60, kHeaderHeight + kRowHeight + 6);
}

// The Import window, opened from the File menu: a document chosen with its file button, the
// document's first voice and the first slot of the user banks clicked, and, the editor online,
// the Import button pressed. The voice goes to the instrument while the editor waits.
void importWithTheImportButton(PlugInOnATrack& p) {
    // The command's own dialog driver chooses the document.
    ASSERT_NO_FATAL_FAILURE(openImportFile(p));
    ASSERT_TRUE(runEventsUntil([] {
        return !fileDialogLeft() && !QApplication::activeModalWidget();
    })) << "the Import window's file dialog did not end";
    QWidget* import = editorWindowOfClass("Import_vst_rack_qx");
    ASSERT_NE(import, nullptr);
    // The document's voices by bank: its first bank is a normal voices' one, as is the first
    // user bank.
    auto* byBank = import->findChild<QAbstractButton*>(QStringLiteral("buttonBank"));
    ASSERT_NE(byBank, nullptr);
    clickAt(p, byBank, byBank->rect().center());
    ASSERT_TRUE(runEventsUntil([&] { return byBank->isChecked(); }));
    QWidget* voices = importList(import, "ImportList");
    QWidget* banks = importList(import, "UserBankList");
    ASSERT_TRUE(voices && banks) << "the Import window lists no voices or no user banks";
    auto* button = import->findChild<QAbstractButton*>(QStringLiteral("btnImport"));
    ASSERT_NE(button, nullptr);
    clickAt(p, voices, firstEntry());
    clickAt(p, banks, firstEntry());
    ASSERT_TRUE(runEventsUntil([&] { return button->isVisible(); }))
        << "the Import button did not offer itself";
    p.goOnline();
    ASSERT_TRUE(runEventsUntil([&] { return p.bridge->memoryApi()->isSyncReady(); }, 30000));
    p.instrument.forget();
    p.dropPosted = true;
    clickAt(p, button, button->rect().center());
}

// What the instrument may get after the host's end: a transfer cut short ends with the store of
// what it received (once at most), nothing else does.
std::vector<console_test::Bytes> storeIfCut(const Flow& flow, PlugInOnATrack& p) {
    std::vector<console_test::Bytes> stores;
    if (flow.waiting)
        for (const console_test::Bytes& message : p.instrument.messages())
            if (isStoreToFlash(message) && stores.empty())
                stores.push_back(message);
    return stores;
}

const std::vector<Flow>& flows() {
    static const Step cancel = ModalDialogDriver::cancel();
    static const std::vector<std::pair<const char*, std::function<Step(PlugInOnATrack&)>>>
        saveChangesAnswers = {{"Cancel", fixed(ModalDialogDriver::press(QMessageBox::Cancel))},
                              {"No", fixed(ModalDialogDriver::press(QMessageBox::No))},
                              {"Yes", fixed(ModalDialogDriver::press(QMessageBox::Yes))}};
    static const std::vector<Flow> all = {
        {"File > Open...",
         documents,
         fileCommand("&Open..."),
         {},
         {{"Cancel", fixed(cancel)}, {"a file chosen", choose("saved.H5E")}}},
        {"File > Open... with changes: \"Save changes?\"",
         edited,
         fileCommand("&Open..."),
         {},
         saveChangesAnswers},
        {"File > New with changes: \"Save changes?\"",
         edited,
         fileCommand("&New"),
         {},
         saveChangesAnswers},
        {"File > Save As...",
         documents,
         fileCommand("Save &As..."),
         {},
         {{"Cancel", fixed(cancel)}, {"a file chosen", choose("new.H5E")}}},
        {"File > Save As... onto a file: \"overwrite it?\"",
         documents,
         fileCommand("Save &As..."),
         {choose("existing.H5E")},
         {{"No", fixed(ModalDialogDriver::press(QMessageBox::No))},
          {"Yes", fixed(ModalDialogDriver::press(QMessageBox::Yes))}}},
        {"File > Open... of a damaged file: \"Different Kinds of Data!\"",
         documents,
         fileCommand("&Open..."),
         {choose("damaged.H5E")},
         {{"OK", fixed(ModalDialogDriver::press(QMessageBox::Ok))}}},
        {"Import's file dialog",
         documents,
         openImportFile,
         {},
         {{"Cancel", fixed(cancel)}, {"a file chosen", choose("saved.H5E")}}},
        {"the main window's context menu",
         nullptr,
         rightClickMainWindow,
         {},
         {{"closed", fixed([](QWidget* menu) { menu->close(); })},
          {"an entry chosen", fixed(ModalDialogDriver::pick(QStringLiteral("&Copy")))}}},
        {"a voice dropped on a user bank while online, waiting for the instrument",
         nullptr,
         dropVoiceOnAUserBank,
         {},
         {{"the instrument answers after",
           [](PlugInOnATrack& p) -> Step {
               return [&p](QWidget*) {
                   p.instrument.dropAcknowledges = false;
                   p.instrument.transmit({0xF0, 0x43, 0x60, 0x02, 0xF7});
               };
           }}},
         [](PlugInOnATrack& p) { return p.dropPosted && !p.instrument.messages().empty(); }},
    };
    return all;
}

// The table's rows this process runs: KRQX_TEST_ROWS=i/n runs every n-th row from the i-th (from
// 0), so that the test command spreads the table over several processes; all rows without it.
bool rowInThisRun(int row) {
    const QByteArray shard = qgetenv("KRQX_TEST_ROWS");
    const qsizetype slash = shard.indexOf('/');
    if (slash < 0)
        return true;
    bool indexRead = false;
    bool countRead = false;
    const int index = shard.left(slash).toInt(&indexRead);
    const int count = shard.mid(slash + 1).toInt(&countRead);
    if (!indexRead || !countRead || count <= 0 || index < 0 || index >= count) {
        ADD_FAILURE() << "KRQX_TEST_ROWS is not i/n: " << shard.constData();
        return true;
    }
    return row % count == index;
}

class PluginReleasedDuringDialogXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(qgetenv("DISPLAY"), QByteArray()) << "no X display";
        // The dialog driver's application, which the bridge then uses rather than making its own.
        testApplication();
        ASSERT_NO_FATAL_FAILURE(useChosenHostLoop());
    }
};

TEST_F(PluginReleasedDuringDialogXvfbTest, EveryAnswerAfterTheHostEndedStopsTheCommandThere) {
    int row = -1;
    for (const Flow& flow : flows()) {
        for (const auto& [answerName, answer] : flow.answers) {
            for (HostEnd how : {HostEnd::Release, HostEnd::ViewRemoval, HostEnd::Quit}) {
                if (!rowInThisRun(++row))
                    continue;
                SCOPED_TRACE(std::string(flow.name) + ", " + describe(how) + ", " + answerName);
                PlugInOnATrack p;
                ASSERT_NE(p.bridge, nullptr);
                ASSERT_TRUE(p.editorShown()) << "the editor's File menu never offered Open";
                if (flow.prepare)
                    flow.prepare(p);
                if (HasFatalFailure())
                    return;

                ModalDialogDriver dialogs;
                for (const auto& step : flow.before)
                    dialogs.then(step(p));
                std::map<std::string, std::pair<qint64, qint64>> before;
                const Step reply = answer(p);
                bool ended = false;
                // The DAW's events, which the loop runs, end the editor; the musician's answer
                // (or the instrument's) comes after.
                const auto endThenAnswer = [&](QWidget* window) {
                    ended = true;
                    before = contents(p.home.path());
                    p.instrument.forget();
                    p.end(how);
                    reply(window);
                };
                QTimer waits;
                if (flow.waiting) {
                    QObject::connect(&waits, &QTimer::timeout, [&] {
                        if (!ended && flow.waiting(p))
                            endThenAnswer(nullptr);
                    });
                    waits.start(2);
                } else {
                    dialogs.then(endThenAnswer);
                }
                flow.start(p);
                if (HasFatalFailure())
                    return;
                EXPECT_TRUE(runEventsUntil([&] {
                    return ended && dialogs.allStepsTaken() && !QApplication::activeModalWidget() &&
                           !QApplication::activePopupWidget() &&
                           (how == HostEnd::ViewRemoval || !editorWrapper());
                })) << "the command never asked, or the editor stayed";
                waits.stop();
                // Nothing more was asked of the editor that went, and nothing was written.
                EXPECT_EQ(dialogs.shown.size(), flow.before.size() + (flow.waiting ? 0u : 1u))
                    << dialogs.shown.join(", ").toStdString();
                EXPECT_TRUE(dialogs.unexpected.isEmpty())
                    << dialogs.unexpected.join(", ").toStdString();
                EXPECT_EQ(contents(p.home.path()), before);
                // A transfer under way when only the view went goes on to its end; one that the
                // host's end cut short has the instrument store what it received, and that is
                // all the instrument gets.
                if (how != HostEnd::ViewRemoval || !flow.waiting) {
                    EXPECT_EQ(p.instrument.messages(), storeIfCut(flow, p));
                }
                if (how == HostEnd::ViewRemoval) {
                    // The plug-in window opened again, once the old one has gone, shows the
                    // editor, which runs its commands.
                    EXPECT_TRUE(runEventsUntil([] { return !editorWrapper(); }));
                    ASSERT_TRUE(p.attachView());
                    EXPECT_TRUE(p.editorShown()) << "the editor did not come back";
                }
            }
        }
    }
}

// What the musician does next after a command: one click on part 1's mute button switches it,
// and one on the editor's File menu opens the menu, both as a person's clicks at the X server.
void expectTheEditorTakesInput(PlugInOnATrack& p) {
    // The menu bar is enabled once the main window has worked out its commands, a turn or two
    // after a view shows or a command ends: a person clicks once it no longer shows greyed.
    ASSERT_TRUE(runEventsUntil([] {
        return menuItem(QStringLiteral("&File"), QStringLiteral("&Open...")) != nullptr;
    })) << "the File menu is not enabled";
    CForeignWindowWrapper* wrapper = editorWrapper();
    ASSERT_NE(wrapper, nullptr);

    QWidget* mutes = nullptr;
    for (QWidget* widget : wrapper->findChildren<QWidget*>(QStringLiteral("buttonsMute")))
        if (widget->isVisible())
            mutes = widget;
    ASSERT_NE(mutes, nullptr) << "no mixer's mute buttons show";
    // Part 1's button: the column's first, eight rows down.
    const QRect first(0, 8, mutes->width(), 12);
    const QImage before = mutes->grab(first).toImage();
    clickAt(p, mutes, first.center());
    EXPECT_TRUE(runEventsUntil([&] { return mutes->grab(first).toImage() != before; }))
        << "a click on part 1's mute button changed nothing";

    // The click gave the editor the X focus. A window of the command's that closed before held
    // it: when a window loses the focus, Qt waits a tenth of a second for one of its own to take
    // it before it takes the application to have lost it, and then closes any menu open. The
    // editor's window taking it ends that wait; a person's next click comes after Qt has heard.
    const auto editorX = static_cast<xcb_window_t>(wrapper->winId());
    ASSERT_TRUE(runEventsUntil([&] {
        return inputFocus(p.window.connection()) == editorX &&
               QGuiApplication::focusWindow() == wrapper->windowHandle() &&
               QGuiApplication::applicationState() == Qt::ApplicationActive;
    })) << "the editor's window never took the focus";
    QAction* file = nullptr;
    for (QAction* title : wrapper->menuBar()->actions())
        if (title->text() == QStringLiteral("&File"))
            file = title;
    ASSERT_TRUE(file && file->menu());
    clickAt(p, wrapper->menuBar(), wrapper->menuBar()->actionGeometry(file).center());
    EXPECT_TRUE(runEventsUntil([&] { return file->menu()->isVisible(); }))
        << "a click on the File menu opened nothing";
    file->menu()->close();
    ASSERT_TRUE(runEventsUntil([&] { return !QApplication::activePopupWidget(); }));
}

// A command the musician gives, the answers to its windows, and what tells that it is done.
struct Command {
    const char* name;
    std::function<void(PlugInOnATrack&)> prepare;
    std::function<void(PlugInOnATrack&)> start;
    std::vector<std::function<Step(PlugInOnATrack&)>> answers;
    std::function<bool(PlugInOnATrack&)> done;
    // Whether the command is one of the File menu's, run by their helper.
    bool fromTheFileMenu = false;
    // What the musician does once it is done, before going back to the plug-in window.
    std::function<void(PlugInOnATrack&)> finish = nullptr;
};

// The Import window closed with its close button, so that it stands over nothing.
void closeImportWindow(PlugInOnATrack& p) {
    QWidget* import = editorWindowOfClass("Import_vst_rack_qx");
    ASSERT_NE(import, nullptr);
    auto* close = import->findChild<QAbstractButton*>(QStringLiteral("btnClose"));
    ASSERT_NE(close, nullptr);
    clickAt(p, close, close->rect().center());
    ASSERT_TRUE(runEventsUntil([] { return !editorWindowOfClass("Import_vst_rack_qx"); }));
}

bool noWindowLeft(PlugInOnATrack&) {
    return !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

// A command of the File menu runs a turn after the menu closed, from a helper of its own that
// deletes itself once the command has returned: until then the command has not begun, or not
// ended, whatever its windows show.
class FileCommandEnds : public QObject {
public:
    FileCommandEnds() { QCoreApplication::instance()->installEventFilter(this); }
    ~FileCommandEnds() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool ended() const { return count > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::DeferredDelete &&
            qstrcmp(watched->metaObject()->className(), "SaveLoadHelper") == 0)
            ++count;
        return false;
    }

private:
    int count = 0;
};

const std::vector<Command>& commands() {
    static const std::vector<Command> all = {
        {"File > Open..., a document chosen",
         documents,
         fileCommand("&Open..."),
         {choose("saved.H5E")},
         noWindowLeft,
         true},
        {"File > Open... with changes, not saved",
         [](PlugInOnATrack& p) {
             documents(p);
             edited(p);
         },
         fileCommand("&Open..."),
         {fixed(ModalDialogDriver::press(QMessageBox::No)), choose("saved.H5E")},
         noWindowLeft,
         true},
        {"File > New", nullptr, fileCommand("&New"), {}, noWindowLeft, true},
        {"File > Save As..., a file chosen",
         documents,
         fileCommand("Save &As..."),
         {choose("new.H5E")},
         [](PlugInOnATrack& p) { return noWindowLeft(p) && QFile::exists(p.document("new.H5E")); },
         true},
        {"a receive of everything the instrument holds, online",
         nullptr,
         &PlugInOnATrack::goOnline,
         {},
         [](PlugInOnATrack& p) { return p.bridge->memoryApi()->isSyncReady(); }},
        {"a voice imported into a user bank with the Import window's button while online",
         documentsWithAVoiceOfTheMusicians,
         importWithTheImportButton,
         {choose("saved.H5E")},
         [](PlugInOnATrack& p) {
             return p.dropPosted && !p.instrument.messages().empty() &&
                    !p.bridge->memoryApi()->synchronousBulkSender()->isBatchRunning() &&
                    noWindowLeft(p);
         },
         false,
         closeImportWindow},
    };
    return all;
}

TEST_F(PluginReleasedDuringDialogXvfbTest, AfterEachCommandTheEditorTakesTheMusiciansInput) {
    for (const Command& command : commands()) {
        SCOPED_TRACE(command.name);
        PlugInOnATrack p;
        ASSERT_NE(p.bridge, nullptr);
        ASSERT_TRUE(p.editorShown()) << "the editor's File menu never offered Open";
        if (command.prepare)
            command.prepare(p);
        {
            // Gone before the musician's clicks, whose menu it would take for one more window.
            ModalDialogDriver dialogs;
            for (const auto& answer : command.answers)
                dialogs.then(answer(p));
            FileCommandEnds fileCommand;
            command.start(p);
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(runEventsUntil(
                [&] {
                    return dialogs.allStepsTaken() && command.done(p) &&
                           (!command.fromTheFileMenu || fileCommand.ended());
                },
                30000))
                << "the command did not end";
            EXPECT_TRUE(dialogs.unexpected.isEmpty())
                << dialogs.unexpected.join(", ").toStdString();
        }
        if (command.finish)
            ASSERT_NO_FATAL_FAILURE(command.finish(p));
        expectTheEditorTakesInput(p);
    }
}

// The views of a plug-in window closed during a wait and opened again before it ends.
struct ViewsAcrossAWait {
    QPointer<QWidget> oldView;
    QPointer<QWidget> newView;
    bool reopened = false;
};

// Run from inside a wait's loop, as the musician acts while the editor waits: the plug-in window
// closed and opened again; the new view shows, takes the musician's clicks at once and its
// questions open and count.
void reopenDuringTheWait(PlugInOnATrack& p, ViewsAcrossAWait& views) {
    SCOPED_TRACE("during the wait");
    views.reopened = true;
    views.oldView = editorWrapper();
    p.end(HostEnd::ViewRemoval);
    ASSERT_TRUE(p.attachView());
    ASSERT_TRUE(runEventsUntil([&] {
        CForeignWindowWrapper* shown = editorWrapper();
        return shown && shown != views.oldView && shown->isVisible();
    })) << "the view opened again shows nothing";
    views.newView = editorWrapper();
    EXPECT_FALSE(views.oldView && views.oldView->isVisible()) << "the old view still shows";
    EXPECT_NO_FATAL_FAILURE(expectTheEditorTakesInput(p));
    bool questionShown = false;
    QTimer::singleShot(0, views.newView, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            questionShown = true;
            box->button(QMessageBox::Ok)->click();
        }
    });
    bool ended = false;
    EXPECT_EQ(NS_Utilities_vst_rack_qx::showMessageBox(
                  QMessageBox::Information, views.newView, QStringLiteral("Question"),
                  QStringLiteral("Still there?"), QMessageBox::Ok, views.newView, &ended),
              QMessageBox::Ok);
    EXPECT_FALSE(ended) << "the new view's question was refused";
    EXPECT_TRUE(questionShown);
}

// Once the wait has ended and the old view's removal, which waited for it, has run: the new
// view's window, menus and main window stay, and it takes the musician's input.
void expectTheNewViewStays(PlugInOnATrack& p, const ViewsAcrossAWait& views) {
    SCOPED_TRACE("after the wait");
    ASSERT_TRUE(views.reopened) << "the wait never began";
    EXPECT_TRUE(runEventsUntil([&] { return views.oldView.isNull(); })) << "the old view stayed";
    ASSERT_FALSE(views.newView.isNull()) << "the old view's removal took the new one";
    EXPECT_TRUE(views.newView->isVisible());
    EXPECT_EQ(editorWrapper(), views.newView.data());
    EXPECT_TRUE(runEventsUntil([] {
        return menuItem(QStringLiteral("&File"), QStringLiteral("&Open...")) != nullptr;
    })) << "the new view's File menu lost its entries";
    EXPECT_NO_FATAL_FAILURE(expectTheEditorTakesInput(p));
}

// The plug-in window closed while the editor waits for the instrument (a voice stored into a
// user bank while online, the instrument slow to acknowledge: up to two minutes) and opened
// again before the wait ends.
TEST_F(PluginReleasedDuringDialogXvfbTest, AViewOpenedAgainDuringAWaitWorksAndStaysAfterIt) {
    PlugInOnATrack p;
    ASSERT_NE(p.bridge, nullptr);
    ASSERT_TRUE(p.editorShown()) << "the editor's File menu never offered Open";
    CSynchronousBulkSender* sender = p.bridge->memoryApi()->synchronousBulkSender();
    ViewsAcrossAWait views;
    bool answered = false;
    QTimer waits;
    QObject::connect(&waits, &QTimer::timeout, [&] {
        if (answered || !p.dropPosted || p.instrument.messages().empty() ||
            !sender->isBatchRunning())
            return;
        waits.stop();
        reopenDuringTheWait(p, views);
        // The instrument answers at last: the wait ends.
        answered = true;
        p.instrument.dropAcknowledges = false;
        p.instrument.transmit({0xF0, 0x43, 0x60, 0x02, 0xF7});
    });
    waits.start(2);
    dropVoiceOnAUserBank(p);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(runEventsUntil([&] { return answered && !sender->isBatchRunning(); }, 60000))
        << "the wait never began or never ended";
    expectTheNewViewStays(p, views);
}

// File > New and File > Open given during a synchronisation with the instrument wait for it to
// end (at most 30 s) before they touch the document; the plug-in window closed and opened again
// during that wait works at once, and stays when the command goes on.
TEST_F(PluginReleasedDuringDialogXvfbTest, AViewOpenedAgainWhileANewOrOpenWaitsForASync) {
    struct Waiting {
        const char* name;
        const char* item;
        std::vector<std::function<Step(PlugInOnATrack&)>> answers;
    };
    const std::vector<Waiting> commands = {
        {"File > New", "&New", {}},
        {"File > Open..., a document chosen", "&Open...", {choose("saved.H5E")}}};
    for (const Waiting& command : commands) {
        SCOPED_TRACE(command.name);
        PlugInOnATrack p;
        ASSERT_NE(p.bridge, nullptr);
        ASSERT_TRUE(p.editorShown()) << "the editor's File menu never offered Open";
        p.writeDocuments();
        J5VIMemAPI_vst_rack_qx* api = p.bridge->memoryApi();
        // A synchronisation under way holds the sync-ready token, as the sync managers and the
        // user-bank store take it, until the test gives it back.
        p.goOnline();
        ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag()) << "the token was not free";

        // Gone before the musician's clicks in the new view, whose menu it would take for one more
        // window.
        std::optional<ModalDialogDriver> dialogs(std::in_place);
        for (const auto& answer : command.answers)
            dialogs->then(answer(p));
        QStringList unexpected;
        // The loop level the command is given at: the wait runs a level deeper.
        int givenAt = -1;
        QTimer::singleShot(0, [&] {
            givenAt = QThread::currentThread()->loopLevel();
            trigger("&File", command.item);
        });
        ViewsAcrossAWait views;
        QTimer waits;
        QObject::connect(&waits, &QTimer::timeout, [&] {
            // The command's own windows answered and a loop of its own runs: it waits.
            if (givenAt < 0 || QThread::currentThread()->loopLevel() <= givenAt || !dialogs ||
                !dialogs->allStepsTaken() || QApplication::activeModalWidget() ||
                api->isSyncReady() || fileDialogLeft())
                return;
            waits.stop();
            unexpected = dialogs->unexpected;
            dialogs.reset();
            reopenDuringTheWait(p, views);
            // The synchronisation ends: the command goes on.
            api->MAPI_resetSyncReadyFlag();
        });
        waits.start(2);
        ASSERT_TRUE(runEventsUntil(
            [&] {
                return views.reopened && api->isSyncReady() &&
                       QThread::currentThread()->loopLevel() <= givenAt;
            },
            60000))
            << "the command never waited or never ended";
        waits.stop();
        EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(", ").toStdString();
        // The command went on after the wait: online, it offers to synchronise what it made. The
        // musician closes the offer.
        QWidget* offer = nullptr;
        ASSERT_TRUE(runEventsUntil([&] { return (offer = editorWindowOfClass("SyncDialog")); }))
            << "the command stopped at the wait";
        offer->close();
        expectTheNewViewStays(p, views);
    }
}

} // namespace
