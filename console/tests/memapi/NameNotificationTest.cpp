#include "console/tests/support/WireFixture.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

using console_test::WireFixture;

// Names typed in one view reach every other view of the same name, as numbers do: the mixer
// strip's name notifier, the name field that wrote it, and nothing bound to another name.
class NameNotificationTest : public WireFixture {
protected:
    static constexpr short kVoiceCommon = 58;
    static constexpr short kMultiCommonName = 36;
    static constexpr short kName = 1;

    // A name's notifier as the mixer strips make it: told of every delivery, since a text
    // carries no number that changes.
    CSimpleNotifier* follow(const char* address, int channel) {
        CSimpleNotifier* notifier =
            CSimpleNotifier::Create(*api, &owner, QLatin1String(address), channel, SLOT(stop()));
        notifier->setAlwaysUpdate(true);
        return notifier;
    }
    QString name(short element, short channel) const {
        QString text;
        api->MAPI_getStringParam(element, kName, channel, text);
        return text;
    }

    // Create wants a receiver; the test counts the signals itself.
    QTimer owner;
};

TEST_F(NameNotificationTest, EveryViewOfTheNameHearsATypedNameOnce) {
    struct Case {
        const char* address;
        short element;
        short channel;
    };
    const Case cases[] = {{"FEkVoiceCommon/kName", kVoiceCommon, 3},
                          {"00kMultiCommonName/kName", kMultiCommonName, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        QSignalSpy writer(follow(c.address, c.channel), &CSimpleNotifier::valueChanged);
        QSignalSpy other(follow(c.address, c.channel), &CSimpleNotifier::valueChanged);
        QSignalSpy elsewhere(follow("FEkVoiceCommon/kName", 4), &CSimpleNotifier::valueChanged);

        ASSERT_EQ(api->MAPI_setStringParam(c.element, kName, c.channel, QStringLiteral("Typed")),
                  S_OK);
        QCoreApplication::processEvents();
        EXPECT_EQ(name(c.element, c.channel), QStringLiteral("Typed"));
        EXPECT_EQ(writer.count(), 1);
        EXPECT_EQ(other.count(), 1);
        EXPECT_EQ(elsewhere.count(), 0);
    }
}

// A name written off the Qt thread reaches the views on the Qt thread.
TEST_F(NameNotificationTest, ANameWrittenOnAnotherThreadReachesTheViewsOnTheQtThread) {
    CSimpleNotifier* view = follow("FEkVoiceCommon/kName", 2);
    QThread* shownOn = nullptr;
    QObject::connect(view, &CSimpleNotifier::valueChanged, view,
                     [&] { shownOn = QThread::currentThread(); });
    QSignalSpy heard(view, &CSimpleNotifier::valueChanged);
    std::thread([&] {
        api->MAPI_setStringParam(kVoiceCommon, kName, 2, QStringLiteral("From afar"));
    }).join();
    ASSERT_TRUE(heard.count() == 1 || heard.wait());
    EXPECT_EQ(heard.count(), 1);
    EXPECT_EQ(shownOn, QCoreApplication::instance()->thread());
    EXPECT_EQ(name(kVoiceCommon, 2), QStringLiteral("From afar"));
}

} // namespace
