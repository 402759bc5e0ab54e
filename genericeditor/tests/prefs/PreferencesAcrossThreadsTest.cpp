// The MIDI threads read the preferences (the device number of every request they write, the
// port names) while the Qt thread loads a document or a host's state, which replaces every value
// at once.
#include "genericeditor/tests/support/PrefsFixture.h"

#include <atomic>
#include <thread>

namespace {

using host_test::PrefsHost;

constexpr int kDeviceNumber = 0;
// An audio-port entry: a text, whose characters live apart from the map that holds it.
constexpr int kPortText = 542;

QString portText(int document) {
    return QStringLiteral("Main Out %1 ").arg(document).repeated(8);
}

TEST(PreferencesAcrossThreads, AThreadReadingWhileDocumentsLoadSeesTheValuesOfOneOfThem) {
    PrefsHost host;
    QByteArray documents[2];
    for (int i = 0; i < 2; ++i) {
        host.store()->setProperty(kDeviceNumber, 3 + i);
        host.store()->setProperty(kPortText, portText(i));
        documents[i] = host.streamed();
    }

    std::atomic<bool> loading{true};
    std::atomic<int> reads{0};
    std::atomic<int> foreign{0};
    std::thread reader([&] {
        while (loading.load()) {
            const int number = host.store()->getProperty(kDeviceNumber).toInt();
            const QString text = host.store()->getProperty(kPortText).toString();
            if ((number != 3 && number != 4) || (text != portText(0) && text != portText(1)))
                ++foreign;
            ++reads;
        }
    });
    // Every load overlaps the reader's reads: it has begun before the first and reads on
    // after the last.
    while (reads.load() == 0)
        std::this_thread::yield();
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(host.readBack(documents[i % 2]), 0);
    const int readsDuringLoads = reads.load();
    while (reads.load() == readsDuringLoads)
        std::this_thread::yield();
    loading = false;
    reader.join();

    EXPECT_EQ(foreign.load(), 0) << "of " << reads.load() << " reads";
    EXPECT_EQ(host.store()->getProperty(kDeviceNumber), QVariant(4));
}

} // namespace
