/*
 * Runs the driver library against fake drivers that each test sets up itself: with none, with two
 * services, and with small device lists. A test creates the fakes first, then the library or
 * system object, and calls GetDeviceInfo before it asks for ports, names or modes, as those
 * answers come from the record it fills. Changes made to a fake afterwards stand for changes at
 * the driver. The last test uses no driver and checks which firmware pages reach the desktop.
 */
#include "console/audiodriver/CPJDriverLib.h"
#include "console/tests/support/FakeAudioDriver.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

#include <cstring>

namespace {

using console_test::FakeAudioDriver;
using Steinberg::CPJDriverLib;

// Gives two outputs, three inputs and two I/O modes, with mode 0 current. The unequal port counts
// make a mixed-up direction show in the expected numbers.
FakeAudioDriver::Device interfaceDevice(std::uint64_t guid, const char* name) {
    return {guid, "QD520V", name, {"Out 1", "Out 2"}, {"In 1", "In 2", "In 3"}, {"Normal", "Wide"},
            0};
}

TEST(AudioDriverLibTest, WithoutTheDriverNothingIsFound) {
    auto system = CPJSystem::CreateCPJSystem();
    EXPECT_EQ(system->Init(), 4800);
    std::uint32_t rate = 0;
    EXPECT_EQ(system->GetSampleRate(&rate), -1);
    EXPECT_EQ(system->RequestClearDeviceOrder(), -1);
    EXPECT_EQ(system->SetNotification(nullptr, nullptr), -1);
    _PJSYS_CLOCK_SOURCES clocks{};
    EXPECT_EQ(system->GetClockSourceInfo(1, &clocks), -1);

    CPJDriverLib library;
    _PJSYS_SYSTEM_INFO info;
    // The filler shows that the call itself writes the zero count below.
    std::memset(&info, 0xAB, sizeof info);
    EXPECT_TRUE(library.GetDeviceInfo(&info));
    EXPECT_EQ(info.deviceCount, 0u);
    EXPECT_FALSE(library.GetDeviceInfo());
    EXPECT_EQ(library.GetAt(0), nullptr);
    EXPECT_EQ(CPJDriverLib::IsIOMDevice(nullptr), 0);
    EXPECT_EQ(CPJDriverLib::IsIOMDevice("QD520VRT"), 1);
    EXPECT_EQ(CPJDriverLib::IsIOMDevice("QD520"), 0);
}

TEST(AudioDriverLibTest, TheServiceThatServesTheNetworkIsSelected) {
    // The second fake alone is created with true, and index 1 is its place in order of creation.
    FakeAudioDriver first(false), second(true);
    CPJSystemDriver system(PJStreamDriverServices::services());
    EXPECT_EQ(system.Init(), 0);
    EXPECT_EQ(system.GetSelectInterfaceIndex(), 1);
    std::uint32_t rate = 0;
    EXPECT_EQ(system.GetSampleRate(&rate), 0);
    EXPECT_EQ(rate, 48000u);
}

TEST(AudioDriverLibTest, NamesAndNumbersOfTheNetworksPorts) {
    FakeAudioDriver driver(true);
    driver.devices = {interfaceDevice(0x100, "Desk"),
                      {0x200, "SYNTH", "Synth", {"Main"}, {"Main"}, {}, 0},
                      interfaceDevice(0x300, "Booth"),
                      interfaceDevice(0x400, "Fourth")};
    CPJDriverLib library;
    ASSERT_TRUE(library.GetDeviceInfo());
    // The record has room for three devices.
    ASSERT_NE(library.GetAt(2), nullptr);
    EXPECT_EQ(library.GetAt(3), nullptr);
    EXPECT_STREQ(library.GetAt(1)->deviceName, "Synth");
    // Ports count from 0 through the three recorded devices, 2+1+2 outputs and 3+1+3 inputs. The
    // values expected are the last port's number, 4 and 6; the fourth device adds nothing.
    EXPECT_EQ(library.GetPortNums(true), 4u);
    EXPECT_EQ(library.GetPortNums(false), 6u);

    EXPECT_EQ(library.GetPortNameToPortNo(true, "Booth Out 2"), 4);
    int device = -1, iom = -1;
    // This lookup gives the place among all devices, so Synth is 1. The next one counts QD520V
    // devices only: Booth, third in the list, is 1, and Synth is refused.
    EXPECT_EQ(library.GetPartNameToWinkNo2(true, "Synth Main", &device), 0);
    EXPECT_EQ(device, 1);
    EXPECT_EQ(library.GetPartNameToWinkNo(true, "Booth Out 1", &iom), 0);
    EXPECT_EQ(iom, 1);
    EXPECT_EQ(library.GetPartNameToWinkNo(true, "Synth Main", &iom), -1);
    unsigned int port = 0;
    ASSERT_TRUE(library.WinkNoToASIOPortNo(false, 1, 2, &port));
    EXPECT_EQ(port, 3u + 1u + 2u);
    char name[80] = {};
    int sequence = -1;
    EXPECT_TRUE(library.GetASIOPortNoToDrvPortNo(false, 6, &sequence, name, &iom));
    EXPECT_STREQ(name, "Booth In 3");
    EXPECT_EQ(sequence, 2);
    // Input 3 follows Desk's inputs 0 to 2, so it is Synth's, which this call refuses.
    EXPECT_FALSE(library.GetASIOPortNoToDrvPortNo(false, 3, &sequence, name, &iom));
    EXPECT_TRUE(library.GetPortName(true, 2, name, &iom));
    EXPECT_STREQ(name, "Synth Main");
    EXPECT_EQ(iom, 0);

    Steinberg::tagAllSystemInfo backup;
    ASSERT_TRUE(library.CopySystemInfoBK1(&backup));
    EXPECT_TRUE(library.GetDeviceBK(0x300));
    EXPECT_EQ(library.ComparePort(&backup), 0);
    // Only the fake changes here, with no new GetDeviceInfo, yet the comparison must notice it.
    driver.devices[2].sequencesTrue[1] = "Renamed";
    EXPECT_EQ(library.ComparePort(&backup), 1);
}

TEST(AudioDriverLibTest, IoModesChangeByName) {
    FakeAudioDriver driver(true);
    driver.devices = {interfaceDevice(0x100, "Desk")};
    CPJDriverLib library;
    ASSERT_TRUE(library.GetDeviceInfo());
    char mode[32] = {};
    library.GetIOModeName("Desk", mode);
    EXPECT_STREQ(mode, "Normal");
    // Choosing the current mode succeeds without a request to the driver.
    EXPECT_EQ(library.SetIOModeName(0x100, "Normal"), 0u);
    EXPECT_TRUE(driver.ioModeRequests.empty());
    EXPECT_EQ(library.SetIOModeName(0x100, "Unknown"), CPJDriverLib::kRequestFailed);
    EXPECT_EQ(library.SetIOModeName(0x100, nullptr), CPJDriverLib::kRequestFailed);
    driver.ioModeAnswer = 4810;
    EXPECT_EQ(library.SetIOModeName(0x100, "Wide"), 0u);
    ASSERT_EQ(driver.ioModeRequests.size(), 1u);
    // The request carries the mode's index in the device's list, 1 for "Wide".
    EXPECT_EQ(driver.ioModeRequests[0].second, 1u);
    EXPECT_EQ(library.SetIOModeName(0x999, "Wide"), 0u);
}

// Receives the pages the desktop would open.
class PageCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> pages;
public slots:
    // Must stay a slot, since QDesktopServices calls the handler by its name.
    void open(const QUrl& page) { pages.append(page); }
};

TEST(AudioDriverLibTest, FirmwarePagesOpenFromTheirSettings) {
    testApplication();
    PageCatcher catcher;
    // Only https goes to the catcher, so the file address is judged by its return value, not by
    // the list.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QSettings settings;
    settings.setValue(CPJSystemDriver::kSynthesizerPageKey, "https://pages.test/synth");
    settings.setValue(CPJSystemDriver::kAudioInterfacePageKey, "file:///etc/passwd");
    CPJSystemDriver system({});
    if (CPJSystemDriver::GetCurrentLanguage().isEmpty())
        GTEST_SKIP() << "no preferred language";
    EXPECT_EQ(system.OpenURLForLatestFirmware(0x110009), 0);
    EXPECT_EQ(system.OpenURLForLatestFirmware(0x100011), -1); // not a web page
    EXPECT_EQ(system.OpenURLForLatestFirmware(0x123456), -1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    settings.remove(QStringLiteral("firmwarePages"));
    EXPECT_EQ(catcher.pages, QList<QUrl>({QUrl("https://pages.test/synth")}));
}

} // namespace

#include "AudioDriverLibTest.moc"
