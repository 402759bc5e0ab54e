// The question's words piece by piece: initial data with the musician's edits named as such and
// counted among what the instrument would lose; the mixing voices' line as the send carries them;
// a bank of which the musician stored some voices.
#include "addons/sync/syncdialog/SendQuestion.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

namespace {

using Holding = SyncConsent::Holding;

SyncConsent::Report multiReport() {
    SyncConsent::Report report;
    report.sent.set(SyncConsent::Current);
    report.toConfirm.set(SyncConsent::Current);
    report.voiceMode = false;
    return report;
}

QString words(const SyncConsent::Report& report, bool singleBanks = false) {
    testApplication();
    return SendQuestion::questionText({QStringLiteral("Auto Sync"), report, singleBanks});
}

TEST(SendQuestionWords, InitialDataWithEditsIsNamedAsSuchAndLost) {
    SyncConsent::Report report = multiReport();
    report.edits[SyncConsent::FirstPartPiece].count = 1;
    report.editNames[SyncConsent::FirstPartPiece] = {"Pan"};
    report.edits[SyncConsent::FirstPartPiece + 2].count = 5;
    report.editNames[SyncConsent::FirstPartPiece + 2] = {"Pan", "Volume", "Cutoff"};
    const QString text = words(report);
    EXPECT_TRUE(
        text.contains(QStringLiteral("part 1: the editor's initial data with your change of Pan")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "part 3: the editor's initial data with your changes of Pan, Volume, Cutoff and 2 more")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(
        QStringLiteral("would lose its own: the common settings and parts 1\u201316 of the "
                       "current multi.")))
        << text.toStdString();
}

TEST(SendQuestionWords, TheMixingVoicesLineFollowsWhatIsSent) {
    SyncConsent::Report report = multiReport();
    const QString none = words(report);
    EXPECT_TRUE(none.contains(QStringLiteral("its mixing voices stay as they are")));
    report.mixingVoicesSent.set(0).set(2);
    const QString some = words(report);
    EXPECT_TRUE(some.contains(QStringLiteral("the mixing voices of parts 1 and 3; the other mixing "
                                             "voices stay as they are")))
        << some.toStdString();
    report.mixingVoicesSent.set();
    const QString all = words(report);
    EXPECT_TRUE(all.contains(QStringLiteral("its sixteen parts and their mixing voices")))
        << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("stay as they are")));
}

TEST(SendQuestionWords, ABankWithSomeOfTheMusiciansVoicesLosesTheOthers) {
    SyncConsent::Report report;
    report.sent.set(SyncConsent::Voices);
    report.toConfirm.set(SyncConsent::Voices);
    report.banksSent.set(SyncConsent::NormalUser1);
    report.ownSlots[SyncConsent::NormalUser1] = 1;
    report.banks[SyncConsent::NormalUser1] = Holding::Initial;
    const QString text = words(report, true);
    EXPECT_TRUE(text.contains(QStringLiteral(
        "the voices of Normal User 1: 1 of its 128 voices yours, the others the editor's initial "
        "data")))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("would lose its own: 127 of the voices of Normal User 1.")))
        << text.toStdString();
}

} // namespace
