#include "console/midi/CSynchronousBulkSender.h"
#include "console/tests/support/RecordingApiFixture.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace {

using namespace EditorValues;
using console_test::RecordingApiFixture;

class BankVoiceImagesTest : public RecordingApiFixture {
protected:
    QByteArray slot(VoiceBank::Bank bank, int number) {
        QByteArray voice;
        EXPECT_EQ(api->MAPI_getBankVoiceParam(voice, bank, number), S_OK);
        return voice;
    }
    bool queued() { return !api->synchronousBulkSender()->isQueueEmpty(); }
};

// A voice written into a user slot reads back as written, under its name, and in step with the
// instrument it waits in the sender's queue; offline it does not.
TEST_F(BankVoiceImagesTest, AWrittenSlotReadsBackAndIsQueuedInStep) {
    QByteArray voice = slot(VoiceBank::kUS1, 5);
    ASSERT_FALSE(voice.isEmpty());
    voice[40] = static_cast<char>(voice[40] ^ 1);
    ASSERT_NE(voice, slot(VoiceBank::kUS1, 7));

    EXPECT_EQ(api->MAPI_setBankVoiceParam(nullptr, voice, VoiceBank::kUS1, 7), E_FAIL);
    EXPECT_FALSE(queued());
    ASSERT_EQ(api->MAPI_setBankVoiceParam("Mine", voice, VoiceBank::kUS1, 7), S_OK);
    EXPECT_EQ(slot(VoiceBank::kUS1, 7), voice);
    QString name;
    ASSERT_EQ(api->MAPI_getVoiceName(VoiceBank::kUS1, 7u, &name), S_OK);
    EXPECT_EQ(name, QStringLiteral("Mine"));
    EXPECT_TRUE(queued());

    api->MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineAnswers, ~0u, IMemAPI::kPostNotify);
    // Offline the queue is dropped rather than sent.
    api->MAPI_synchronousBulkSendStart();
    ASSERT_FALSE(queued());
    ASSERT_EQ(api->MAPI_setBankVoiceParam("Also", voice, VoiceBank::kUS2, 0), S_OK);
    EXPECT_FALSE(queued());
}

// A voice copied from a slot holds what its source held; in step, a copy of the editor's
// initial data stays in the editor, where sending it would replace the instrument's own voice.
TEST_F(BankVoiceImagesTest, ACopyHoldsItsOriginAndOnlyOneOfTheInstrumentsGoesOutInStep) {
    using Holding = SyncConsent::Holding;
    QByteArray voice = slot(VoiceBank::kUS1, 5);
    for (Holding origin : {Holding::Initial, Holding::Instruments, Holding::Musicians}) {
        SCOPED_TRACE(static_cast<int>(origin));
        ASSERT_EQ(api->copyBankVoice("Copied", voice, VoiceBank::kUS2, 3, origin), S_OK);
        EXPECT_EQ(slot(VoiceBank::kUS2, 3), voice);
        EXPECT_EQ(api->syncConsent().slotHolding(VoiceBank::kUS2, 3), origin);
        EXPECT_EQ(queued(), !SyncConsent::mustAsk(origin));
    }
}

} // namespace
