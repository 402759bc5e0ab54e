#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/tests/support/RecordingApiFixture.h"
#include "memapi/TParamInfo.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using namespace EditorValues;
using console_test::RecordingApiFixture;

class UndoRedoTest : public RecordingApiFixture {
protected:
    // A record as an editor writes one before it changes several values: part and value.
    static QBuffer* record(std::initializer_list<std::pair<short, int>> volumes) {
        auto* buffer = new QBuffer;
        buffer->open(QIODevice::WriteOnly);
        QDataStream stream(buffer);
        for (const auto& [part, value] : volumes) {
            TParamInfo info;
            info.element = kMultiPartParam8;
            info.channel = part;
            info.param = kVolume;
            info.data = value;
            TParamInfoWriter(info, &stream);
        }
        buffer->close();
        return buffer;
    }
    bool canUndo() const { return api->MAPI_canUndoRedo(true) == S_OK; }
    bool canRedo() const { return api->MAPI_canUndoRedo(false) == S_OK; }
};

// An editor's step over several parameters goes back and forth as a whole; the instrument is
// sent each restored value, and the editors are told which parameters changed.
TEST_F(UndoRedoTest, AStepOfSeveralValuesUndoesAndRedoesAndIsSent) {
    setVolume(1, 40);
    setVolume(2, 50);
    QList<IMemAPI::TSingleBaseAddress> told;
    bool toldUndo = false;
    QObject::connect(api->qself(), &J5VQObject::performedUndoRedo,
                     [&](bool undo, QList<IMemAPI::TSingleBaseAddress> addresses) {
                         toldUndo = undo;
                         told = addresses;
                     });

    ASSERT_EQ(api->MAPI_pushUndoObject(record({{1, 40}, {2, 50}})), S_OK);
    setVolume(1, 90);
    setVolume(2, 91);
    EXPECT_TRUE(canUndo());
    EXPECT_FALSE(canRedo());

    api->written.clear();
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(volume(1), 40);
    EXPECT_EQ(volume(2), 50);
    ASSERT_EQ(api->written.size(), 2u);
    EXPECT_EQ(api->lastSentValue(), 50);
    EXPECT_TRUE(toldUndo);
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0].element, kMultiPartParam8);
    EXPECT_EQ(told[0].channel, 1);
    EXPECT_EQ(told[1].channel, 2);
    EXPECT_EQ(told[1].param, kVolume);
    EXPECT_FALSE(canUndo());
    EXPECT_TRUE(canRedo());

    ASSERT_EQ(api->MAPI_performUndoRedo(false), S_OK);
    EXPECT_EQ(volume(1), 90);
    EXPECT_EQ(volume(2), 91);
    EXPECT_EQ(api->lastSentValue(), 91);
    EXPECT_FALSE(toldUndo);
    EXPECT_TRUE(canUndo());
    EXPECT_FALSE(canRedo());

    // Back again: the step redone is the same step.
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(volume(1), 40);
}

// Undo and redo keep the redo stack; a new step of any source clears it. Empty stacks refuse.
TEST_F(UndoRedoTest, ANewStepClearsRedoAndEmptyStacksRefuse) {
    EXPECT_EQ(api->MAPI_performUndoRedo(true), E_FAIL);
    EXPECT_EQ(api->MAPI_performUndoRedo(false), E_FAIL);
    setVolume(0, 10);
    api->MAPI_pushUndoObject(record({{0, 10}}));
    setVolume(0, 11);
    api->MAPI_pushUndoObject(record({{0, 11}}));
    setVolume(0, 12);
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(volume(0), 10);
    ASSERT_EQ(api->MAPI_performUndoRedo(false), S_OK);
    EXPECT_TRUE(canRedo());
    EXPECT_EQ(volume(0), 11);

    api->MAPI_pushUndoObject(record({{0, 11}}));
    EXPECT_FALSE(canRedo());
    EXPECT_EQ(api->MAPI_performUndoRedo(false), E_FAIL);
    EXPECT_EQ(api->MAPI_save4undo(nullptr), E_FAIL);
}

// The same values twice in a row make one step; an empty record is no step.
TEST_F(UndoRedoTest, IdenticalAndEmptyRecordsMakeNoNewStep) {
    EXPECT_TRUE(api->pushUndoObject(record({{3, 7}}), true, true, false));
    EXPECT_FALSE(api->pushUndoObject(record({{3, 7}}), true, true, false));
    EXPECT_EQ(api->MAPI_pushUndoObject(record({})), S_OK);
    EXPECT_FALSE(api->pushUndoObject(record({}), true, true, false));
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(volume(3), 7);
    EXPECT_FALSE(canUndo());
}

// Past the limit the oldest step goes: every kept step still undoes to its own values.
TEST_F(UndoRedoTest, TheOldestStepGoesPastTheLimit) {
    constexpr int steps = UndoState::kMaxRecords + 1;
    for (int step = 0; step < steps; ++step)
        api->MAPI_pushUndoObject(record({{4, step % 128}, {5, step / 128}}));
    for (int step = steps - 1; step >= 1; --step) {
        ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK) << step;
        ASSERT_EQ(volume(4), step % 128);
        ASSERT_EQ(volume(5), step / 128);
    }
    EXPECT_EQ(api->MAPI_performUndoRedo(true), E_FAIL);
    EXPECT_TRUE(canRedo());
}

// The Qt side hears of a change of availability once, and of no change not at all.
TEST_F(UndoRedoTest, StatusIsReportedOnlyWhenItChanges) {
    int reports = 0;
    QObject::connect(api->qself(), &J5VQObject::updateUndoRedoStatus, [&] { ++reports; });
    api->MAPI_pushUndoObject(record({{6, 1}}));
    api->MAPI_pushUndoObject(record({{6, 2}}));
    EXPECT_EQ(reports, 1);
    api->MAPI_performUndoRedo(true);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(api->MAPI_flushUndoBuffers(), S_OK);
    EXPECT_EQ(reports, 3);
    EXPECT_FALSE(canUndo());
    EXPECT_FALSE(canRedo());
    api->MAPI_flushUndoBuffers();
    EXPECT_EQ(reports, 3);
}

} // namespace
