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
        QList<Value> values;
        for (const auto& [part, value] : volumes)
            values.append({kMultiPartParam8, kVolume, part, value});
        return record(values);
    }
    struct Value {
        short element, param, channel;
        int value;
    };
    static QBuffer* record(const QList<Value>& values) {
        auto* buffer = new QBuffer;
        buffer->open(QIODevice::WriteOnly);
        QDataStream stream(buffer);
        for (const Value& v : values) {
            TParamInfo info;
            info.element = v.element;
            info.channel = v.channel;
            info.param = v.param;
            info.data = v.value;
            TParamInfoWriter(info, &stream);
        }
        buffer->close();
        return buffer;
    }
    // The current values of the parameters of an element of a part, as an editor records them
    // before it changes them all.
    QBuffer* currentValues(short element, const QList<short>& params, short part) const {
        QList<Value> values;
        for (short param : params)
            values.append({element, param, part,
                           api->MAPI_getIndParam(element, param, part, false, nullptr)});
        return record(values);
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

// Steps of an edit, of a block of part settings and of a voice change undo in turn, the voice
// change bringing the part's voice back, and redo again; the instrument is sent the values
// undone.
TEST_F(UndoRedoTest, EditsBlocksAndVoiceChangesUndoInTurn) {
    constexpr short kNoteShift = 18;
    constexpr short kMultiPartVoice = 45;
    const QList<short> kSelection = {1, 2, 3};
    const QList<short> kVoiceSettings = {3,  8,  9,  18, 21, 22, 23, 44, 45,
                                         46, 47, 48, 49, 50, 51, 52, 53, 54};
    const auto noteShift = [this](short part) {
        return api->MAPI_getIndParam(kMultiPartParam8, kNoteShift, part, false, nullptr);
    };
    const auto voiceName = [this] {
        QString name;
        EXPECT_EQ(api->MAPI_getVoiceName(2u, &name), S_OK);
        return name;
    };
    // Offline the voice changes go into the model.
    api->MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineAnswers, ~0u, IMemAPI::kPostNotify);
    ASSERT_EQ(api->MAPI_voiceChange(2, 63, 0, 9, false, false), S_OK);
    const QString firstVoice = voiceName();
    setVolume(2, 40);
    api->MAPI_setIndParam(kMultiPartParam8, kNoteShift, 2, 60, ~0u, IMemAPI::kPostNotify);
    api->MAPI_setIndParam(kMultiPartParam8, kNoteShift, 9, 70, ~0u, IMemAPI::kPostNotify);

    api->MAPI_pushUndoObject(record({{2, 40}}));
    setVolume(2, 90);
    api->MAPI_pushUndoObject(currentValues(kMultiPartParam8, kVoiceSettings, 2));
    QByteArray settings;
    ASSERT_EQ(api->MAPI_getMultiWithVoiceParam(settings, 9), S_OK);
    ASSERT_EQ(api->MAPI_setMultiWithVoiceParam(settings, 2), S_OK);
    api->MAPI_pushUndoObject(currentValues(kMultiPartVoice, kSelection, 2));
    ASSERT_EQ(api->MAPI_voiceChange(2, 63, 1, 5, false, false), S_OK);
    const QString secondVoice = voiceName();
    ASSERT_NE(secondVoice, firstVoice);
    ASSERT_EQ(noteShift(2), 70);
    api->MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineInStep, ~0u, IMemAPI::kPostNotify);

    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(voiceName(), firstVoice);
    EXPECT_EQ(api->MAPI_getIndParam(kMultiPartVoice, 2, 2, false, nullptr), 0);
    EXPECT_EQ(noteShift(2), 70);
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(noteShift(2), 60);
    EXPECT_EQ(volume(2), 90);
    api->written.clear();
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(volume(2), 40);
    EXPECT_EQ(api->lastSentValue(), 40);
    EXPECT_EQ(api->MAPI_performUndoRedo(true), E_FAIL);

    for (int step = 0; step < 3; ++step)
        ASSERT_EQ(api->MAPI_performUndoRedo(false), S_OK) << step;
    EXPECT_EQ(volume(2), 90);
    EXPECT_EQ(noteShift(2), 70);
    EXPECT_EQ(voiceName(), secondVoice);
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
