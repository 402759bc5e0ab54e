// File > Setup... left open while the host restores a project's state: the project brings its own
// synchronisation rows, Auto Start and ports in its preferences, and from then on the dialog shows
// them, so that its OK applies what the musician sees: the project's, with what the musician then
// changes. The dialog's own values (the keyboard's velocity and the like) are no part of a
// project and keep what the musician set. Judged at the preferences and, once OK has let the
// instrument's next answer start the synchronisation, at what the instrument heard and holds; the
// instrument holds a voice and a master volume of its own throughout.
#include "addons/sync/EditorPreferenceIds.h"
#include "addons/sync/tests/support/RestoredProjectFixture.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CTextSlider.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace sync_test;
using namespace console_test;
using namespace EditorValues;

namespace {

// What the musician changes in the dialog before the host restores the project.
enum class Before { Nothing, PortAndVelocity };

struct Case {
    const char* name;
    Rows projects;
    Rows windows;
    Before before;
};

// The dialog read rows that send the current voice to the instrument, and start by themselves.
constexpr Rows kSendsByItself{false, false, true, false, true};

const Case kCases[] = {
    // The project takes the current voice from the instrument.
    {"the project's current from the instrument",
     {false, false, true, true, true},
     kSendsByItself,
     Before::Nothing},
    // The project sends, but only when the musician says Start.
    {"the project's Auto Start off",
     {false, false, true, false, false},
     kSendsByItself,
     Before::Nothing},
    // The musician had chosen no output port and another velocity before the project came.
    {"a port chosen before the restore",
     {false, false, true, true, true},
     kSendsByItself,
     Before::PortAndVelocity},
};

class SetupRestoredPanel : public RestoredProjectFixture {
protected:
    // The editor's port choice as a DAW's plug-in stores it.
    std::vector<QVariant> storedPorts() const {
        const PortPreferenceIds& ids = PortPreferenceIds::forHost(false);
        std::vector<QVariant> ports;
        for (int id : {ids.portType, ids.editorInput, ids.editorOutput, ids.editorInputName,
                       ids.editorOutputName})
            ports.push_back(prefs()->getProperty(id));
        return ports;
    }
};

TEST_F(SetupRestoredPanel, OkAppliesTheRestoredRowsAndPortsTheDialogThenShows) {
    closeAndDelete(readyDialog());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<Bytes> instrumentsVoice;
        const QByteArray state = project(c.projects, instrumentsVoice).first;
        const std::vector<QVariant> projectsPorts = storedPorts();
        // Offline, as before the instrument's first answer: OK lets the next one start.
        instrument.answersActiveSense = false;
        setEditorValue(kEditorState, kOnline, kOnlineNone);
        store(c.windows);
        const QPointer<SetupWindow> dialog = openSetup();
        ASSERT_TRUE(dialog);
        expectShown(*dialog->upperPanel, c.windows);
        const int velocity = dialog->txtVelocity->value() == 42 ? 43 : 42;
        if (c.before == Before::PortAndVelocity) {
            dialog->upperPanel->lstOutPort4->setValue(0);
            dialog->txtVelocity->setValue(velocity);
        }

        restore(state);
        // As the plug-in's side ends a restore.
        api->MAPI_preventOpenSyncDialog(false);
        expectShown(*dialog->upperPanel, c.projects);
        EXPECT_NE(dialog->upperPanel->lstOutPort4->value(), 0) << "the project's port not shown";

        const Store before = instrumentsStore();
        instrument.forget();
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        ASSERT_TRUE(runEventsUntil([&] { return dialog.isNull(); }));
        expectStored(c.projects);
        EXPECT_EQ(storedPorts(), projectsPorts);
        if (c.before == Before::PortAndVelocity)
            EXPECT_EQ(prefs()->getProperty(EditorPreferenceIds::kVelocity).toInt(), velocity);

        // The instrument's next answer.
        SyncWindow* window = instrumentComesOnline();
        ASSERT_NE(window, nullptr) << "the editor did not reach the instrument";
        const QPointer<SyncWindow> sync(window);
        api->MAPI_preventOpenSyncDialog(true);
        // A start runs to its end; a window that did not start stays ready.
        EXPECT_TRUE(runEventsUntil(
            [&] {
                return sync.isNull() || shownQuestion(sync) != nullptr ||
                       sync->state == SyncDialog_vst_rack_qx::Completed ||
                       sync->state == SyncDialog_vst_rack_qx::Ready;
            },
            kDeadlineMs));
        ASSERT_TRUE(sync);
        if (QMessageBox* asked = shownQuestion(sync))
            ADD_FAILURE() << "asked: " << asked->text().toStdString();
        EXPECT_EQ(sync->state, c.projects.autoStart ? SyncDialog_vst_rack_qx::Completed
                                                    : SyncDialog_vst_rack_qx::Ready);
        EXPECT_FALSE(heardData()) << "the editor sent its data over the instrument's own";
        const Store after = instrumentsStore();
        EXPECT_EQ(changedBlocks(before, after), std::vector<std::uint32_t>());
        EXPECT_EQ(after.masterVolume, before.masterVolume);
        closeWindow(sync);
        if (c.projects.autoStart) {
            const std::vector<Bytes> voice = editorsVoice();
            ASSERT_GT(voice.size(), 1u);
            EXPECT_EQ(voice.at(1), instrumentsVoice.at(1)) << "the instrument's voice not taken";
        }
    }
}

} // namespace
