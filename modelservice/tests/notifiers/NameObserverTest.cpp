#include "memapi/TNameObserver_vst_rack_qx.h"
#include "modelservice/tests/support/ServedModelFixture.h"

#include <QLineEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using namespace Words;

constexpr const char* kName = "00kNameWords/kWord0";

class NameObserverTest : public ServedModelFixture {
protected:
    // A line edit with an observer of a name of four words (long) or one (short), bound.
    TNameObserver* observe(bool longName) {
        TNameObserver* observer =
            TNameObserver::CreateAndConnect(&edit, QString::fromLatin1(kName), longName);
        QObject::connect(observer, qOverload<const QString&>(&TNameObserver::nameChange),
                         [this](const QString& name) { announced.push_back(name); });
        api->MAPI_assignServer(&edit, 0);
        runEventsUntil([] { return false; }, 20);
        announced.clear();
        return observer;
    }
    int word(short w) { return api->MAPI_getIndParam(kNameWords, w, 0, false, nullptr); }
    void setWord(short w, std::uint32_t value) {
        api->MAPI_setIndParam(kNameWords, w, 0, static_cast<int>(value), 0, IMemAPI::kPostNotify);
    }

    QLineEdit edit;
    std::vector<QString> announced;
};

TEST_F(NameObserverTest, NamesAreWrittenFourCharactersToAParameter) {
    const struct {
        bool longName;
        bool blanks;
        const char* text;
        std::vector<std::uint32_t> words;
    } cases[] = {
        {false, true, "AB", {0x41422020, 0, 0, 0}},
        {false, false, "AB", {0x41420000, 0, 0, 0}},
        {true, true, "Twenty characters!!!", {0x5477656E, 0x74792063, 0x68617261, 0x63746572}},
        {true, true, "Pad", {0x50616420, 0x20202020, 0x20202020, 0x20202020}},
    };
    for (const auto& c : cases) {
        for (short w = 0; w < 4; ++w)
            setWord(w, 0);
        TNameObserver observer(nullptr, QString::fromLatin1(kName), 0, c.longName ? 16 : 4);
        api->MAPI_assignServer(&observer, 0);
        observer.setFillWithBlanks(c.blanks);
        observer.setName(!c.longName, QString::fromLatin1(c.text));
        for (short w = 0; w < 4; ++w)
            EXPECT_EQ(static_cast<std::uint32_t>(word(w)), c.words[w]) << c.text << " word " << w;
        EXPECT_EQ(observer.getName(), QString::fromLatin1(c.text));
    }
}

TEST_F(NameObserverTest, AZeroByteEndsTheCharactersOfItsParameter) {
    TNameObserver* observer = observe(true);
    setWord(0, 0x41420043);
    setWord(1, 0x44454647);
    ASSERT_TRUE(runEventsUntil([&] { return !announced.empty(); }));
    EXPECT_EQ(observer->getName(), QStringLiteral("ABDEFG"));
    EXPECT_EQ(edit.text(), QStringLiteral("ABDEFG"));
}

TEST_F(NameObserverTest, ChangesBeforeTheQtThreadRunsAreAnnouncedOnce) {
    observe(true);
    setWord(0, 0x4F4E4520);
    setWord(1, 0x54574F00);
    runEventsUntil([] { return false; }, 50);
    EXPECT_THAT(announced, ElementsAre(QStringLiteral("ONE TWO")));
}

TEST_F(NameObserverTest, TheLineEditWritesOnReturnAndAShortNameNeedsAShortObserver) {
    TNameObserver* observer = observe(true);
    observer->setShortName(QStringLiteral("NO"));
    EXPECT_EQ(word(0), 0);
    EXPECT_TRUE(announced.empty());

    edit.setText(QStringLiteral("Typed"));
    emit edit.returnPressed();
    EXPECT_EQ(static_cast<std::uint32_t>(word(0)), 0x54797065u);
    EXPECT_EQ(static_cast<std::uint32_t>(word(1)), 0x64202020u);
    EXPECT_EQ(observer->getName(), QStringLiteral("Typed"));
}

} // namespace
