/*
 * Turns the driver's fixed-layout little-endian records into the library's structures and passes
 * the other requests to one selected service. SelectInterface chooses the first service whose
 * network flag is set; while none is selected, the forwards and the device record reads answer -1.
 * Notifications from the services come in at SystemCallback, which renews the selection on event 1
 * before it calls the client. Apart from the driver, it opens the firmware page that the settings
 * name for a device model.
 */
#include "console/audiodriver/CPJSystem.h"

#include "platform/pjstream/PJStreamDriver.h"

#include <QDesktopServices>
#include <QLocale>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <cstring>

namespace {

using Record = std::vector<std::uint8_t>;

// Where the driver's records keep what the library reads.
namespace SystemRecord {
// Byte offsets from the start of the system record. The device records begin at devices and follow
// one another in steps of kDeviceRecordSize.
constexpr std::size_t word1 = 4, word2 = 8, word3 = 20, bytes = 24, deviceCount = 56, devices = 60;
}
namespace DeviceRecord {
// Byte offsets from the start of a device record. A sequence list is a count with its 32-byte
// names 4 bytes further on: 64 names from 696 + 4 end at 2748, ahead of the other list at 2752.
constexpr std::size_t guid = 4, word1 = 24, word2 = 28, modelName = 32, bytes13 = 83,
                      deviceName = 96, clockWords = 132, clockNames = 140, clockFurther = 396,
                      ioWord = 432, ioCount = 436, ioNames = 440, sequencesFalse = 696,
                      sequencesTrue = 2752, sequenceNames = 4;
constexpr std::uint32_t maxSequences = 64;
} // namespace DeviceRecord

// Works from the highest byte down, so neither the host's byte order nor the alignment of at
// matters: the bytes 34 12 read as 16 bits give 0x12, then 0x1234.
template <typename T> T little(const std::uint8_t* at) {
    T value = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        value = static_cast<T>(value << 8 | at[i]);
    return value;
}

// The record is zeroed and carries its own size in its first four bytes, lowest byte first: 0x1234
// becomes 34 12 00 00. That is why the field offsets start at 4 or later.
Record newRecord(std::uint32_t size) {
    Record record(size, 0);
    for (int i = 0; i < 4; ++i)
        record[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
    return record;
}

// Offsets count from device, so this serves a device record inside the system record as well as
// one read by itself.
void copyClockSources(const std::uint8_t* device, _PJSYS_CLOCK_SOURCES& out) {
    out.word1 = little<std::uint32_t>(device + DeviceRecord::clockWords);
    out.word2 = little<std::uint32_t>(device + DeviceRecord::clockWords + 4);
    std::memcpy(out.names, device + DeviceRecord::clockNames, sizeof out.names);
    std::memcpy(out.further, device + DeviceRecord::clockFurther, sizeof out.further);
}

void copyIoModes(const std::uint8_t* device, _PJSYS_IO_MODE& out) {
    out.word = little<std::uint32_t>(device + DeviceRecord::ioWord);
    out.count = little<std::uint32_t>(device + DeviceRecord::ioCount);
    std::memcpy(out.names, device + DeviceRecord::ioNames, sizeof out.names);
}

void copyDevice(const std::uint8_t* device, _PJSYS_DEVICE_INFO& out) {
    out.guid = little<std::uint64_t>(device + DeviceRecord::guid);
    out.word1 = little<std::uint32_t>(device + DeviceRecord::word1);
    out.word2 = little<std::uint32_t>(device + DeviceRecord::word2);
    std::memcpy(out.modelName, device + DeviceRecord::modelName, sizeof out.modelName);
    std::memcpy(out.bytes13, device + DeviceRecord::bytes13, sizeof out.bytes13);
    std::memcpy(out.deviceName, device + DeviceRecord::deviceName, sizeof out.deviceName);
    // The driver's texts fill their fields; the library's copies always end.
    out.modelName[sizeof out.modelName - 1] = 0;
    out.deviceName[sizeof out.deviceName - 1] = 0;
    copyClockSources(device, out.clockSources);
    copyIoModes(device, out.ioModes);
}

std::size_t sequenceList(bool direction) {
    return direction ? DeviceRecord::sequencesTrue : DeviceRecord::sequencesFalse;
}

bool inRange(unsigned int model, unsigned int first, unsigned int last) {
    return model >= first && model <= last;
}

} // namespace

// Settings keys of the pages that OpenURLForLatestFirmware opens: the Ja keys serve the system
// language "ja", the others every other language.
const char* const CPJSystemDriver::kSynthesizerPageKey = "firmwarePages/synthesizer";
const char* const CPJSystemDriver::kSynthesizerPageJapaneseKey = "firmwarePages/synthesizerJa";
const char* const CPJSystemDriver::kAudioInterfacePageKey = "firmwarePages/audioInterface";
const char* const CPJSystemDriver::kAudioInterfacePageJapaneseKey =
    "firmwarePages/audioInterfaceJa";

std::unique_ptr<CPJSystem> CPJSystem::CreateCPJSystem() {
    return std::make_unique<CPJSystemDriver>(PJStreamDriverServices::services());
}

CPJSystemDriver::CPJSystemDriver(std::vector<IOrvanePJStreamDeviceInterface*> services)
    : m_services(std::move(services)) {}

// m_selected is -1 while nothing is selected, and the range test turns that into null.
IOrvanePJStreamDeviceInterface* CPJSystemDriver::selected() const {
    return m_selected >= 0 && static_cast<std::size_t>(m_selected) < m_services.size()
               ? m_services[static_cast<std::size_t>(m_selected)]
               : nullptr;
}

// With no services at all the answer is 4800 and no selection is tried.
std::int32_t CPJSystemDriver::Init() {
    if (m_services.empty())
        return 4800;
    return SelectInterface();
}

// The first service that answers 0 with a nonzero flag wins. Otherwise nothing stays selected and
// the result follows the last service asked: 1 if it failed, 0 if its flag was 0. So a result of 0
// does not prove that a service is selected.
std::int32_t CPJSystemDriver::SelectInterface() {
    m_selected = -1;
    std::int32_t last = 0;
    for (std::size_t i = 0; i < m_services.size(); ++i) {
        std::uint32_t flag = 0;
        last = m_services[i]->GetNetworkFlag(&flag);
        if (last == 0 && flag != 0) {
            m_selected = static_cast<int>(i);
            return 0;
        }
    }
    return last != 0 ? 1 : 0;
}

// Without a selected service this succeeds with a zeroed info, so a caller has to look at
// deviceCount too, as CPJDriverLib::GetDeviceInfo does.
std::int32_t CPJSystemDriver::GetSystemInfo(_PJSYS_SYSTEM_INFO* info) {
    if (!info)
        return -1;
    // Cleared ahead of the request, so a failed one leaves no earlier devices behind.
    std::memset(info, 0, sizeof *info);
    IOrvanePJStreamDeviceInterface* service = selected();
    if (!service)
        return 0;
    Record record = newRecord(IOrvanePJStreamDeviceInterface::kSystemRecordSize);
    const std::int32_t result = service->GetSystemInfo(record.data());
    if (result != 0)
        return result;
    const std::uint8_t* at = record.data();
    info->word1 = little<std::uint32_t>(at + SystemRecord::word1);
    info->word2 = little<std::uint64_t>(at + SystemRecord::word2);
    info->word3 = little<std::uint32_t>(at + SystemRecord::word3);
    std::memcpy(info->bytes, at + SystemRecord::bytes, sizeof info->bytes);
    // The record has room for three devices, and so has the copy.
    info->deviceCount = std::min(little<std::uint32_t>(at + SystemRecord::deviceCount),
                                 _PJSYS_SYSTEM_INFO::kMaxDevices);
    for (std::uint32_t d = 0; d < info->deviceCount; ++d)
        copyDevice(at + SystemRecord::devices +
                       IOrvanePJStreamDeviceInterface::kDeviceRecordSize * d,
                   info->devices[d]);
    return 0;
}

// result is the code for the caller to pass on: -1 without a service, otherwise the service's own.
// The record is good to read only when this returns true.
bool CPJSystemDriver::deviceRecord(std::uint64_t guid, Record& record, std::int32_t& result) const {
    IOrvanePJStreamDeviceInterface* service = selected();
    result = -1;
    if (!service)
        return false;
    record = newRecord(IOrvanePJStreamDeviceInterface::kDeviceRecordSize);
    result = service->GetDeviceInfo(guid, record.data());
    return result == 0;
}

// The common path of the getters that read a device record: it fetches the record, then copy takes
// the wanted fields out of it. A null out gives -1 without a request to the driver, and a failed
// request leaves out untouched.
template <typename Out, typename Copy>
std::int32_t CPJSystemDriver::fromDeviceRecord(std::uint64_t guid, Out* out, Copy copy) const {
    Record record;
    std::int32_t result = -1;
    if (!out || !deviceRecord(guid, record, result))
        return out ? result : -1;
    copy(record.data(), *out);
    return 0;
}

std::int32_t CPJSystemDriver::GetClockSourceInfo(std::uint64_t guid, _PJSYS_CLOCK_SOURCES* out) {
    return fromDeviceRecord(guid, out, copyClockSources);
}

std::int32_t CPJSystemDriver::GetIOModeInfo(std::uint64_t guid, _PJSYS_IO_MODE* out) {
    return fromDeviceRecord(guid, out, copyIoModes);
}

std::int32_t CPJSystemDriver::GetNumberOfAudioSequences(std::uint64_t guid, bool direction,
                                                        std::uint32_t* count) {
    // Held to 64, the number of names a list in the record has room for.
    return fromDeviceRecord(guid, count, [direction](const std::uint8_t* device, auto& out) {
        out = std::min(little<std::uint32_t>(device + sequenceList(direction)),
                       DeviceRecord::maxSequences);
    });
}

// names needs room for count entries, of which at most 64 are written: a count of 70 leaves the
// last 6 as they were.
std::int32_t CPJSystemDriver::GetAudioSequenceNames(std::uint64_t guid, bool direction,
                                                    std::uint32_t count, SequenceName* names) {
    // names goes to fromDeviceRecord for its null test; the copy ignores that argument and writes
    // through the captured pointer, because it fills several entries.
    return fromDeviceRecord(guid, names, [=](const std::uint8_t* device, auto&) {
        const std::uint8_t* list = device + sequenceList(direction) + DeviceRecord::sequenceNames;
        for (std::uint32_t i = 0; i < std::min(count, DeviceRecord::maxSequences); ++i) {
            // The last byte always becomes the terminator, so a name that fills all 32 bytes loses
            // its last character.
            std::memcpy(names[i], list + 32 * i, 32);
            names[i][31] = 0;
        }
    });
}

// The plain forwards: -1 while no service is selected.
#define KRQX_FORWARD(call)                                                                         \
    IOrvanePJStreamDeviceInterface* service = selected();                                          \
    return service ? service->call : -1;

// The macro brings its own semicolons and the return, so it makes up the whole body of each
// forward and nothing follows it.
std::int32_t CPJSystemDriver::GetSampleRate(std::uint32_t* rate){
    KRQX_FORWARD(GetSampleRate(rate))} std::int32_t
    CPJSystemDriver::GetAvailableSampleRates(std::uint32_t* first, std::uint32_t* second){
        KRQX_FORWARD(GetAvailableSampleRates(first, second))} std::int32_t
    CPJSystemDriver::GetMasterClock(std::uint64_t* guid){
        KRQX_FORWARD(GetMasterClock(guid))} std::int32_t
    CPJSystemDriver::GetClockSource(std::uint64_t guid, std::uint32_t* source){
        KRQX_FORWARD(GetClockSource(guid, source))} std::int32_t
    CPJSystemDriver::GetClockStatus(std::uint64_t guid, std::uint32_t* first,
                                    std::uint32_t* second){
        KRQX_FORWARD(GetClockStatus(guid, first, second))} std::int32_t
    CPJSystemDriver::GetIOMode(std::uint64_t guid, std::uint32_t* mode){KRQX_FORWARD(GetIOMode(
        guid, mode))} std::int32_t CPJSystemDriver::RequestChangeSampleRate(std::uint32_t rate){
        KRQX_FORWARD(RequestChangeSampleRate(rate))} std::int32_t
    CPJSystemDriver::RequestChangeMasterClock(std::uint64_t guid){
        KRQX_FORWARD(RequestChangeMasterClock(guid))} std::int32_t
    CPJSystemDriver::RequestChangeClockSource(std::uint64_t guid, std::uint32_t source){
        KRQX_FORWARD(RequestChangeClockSource(guid, source))} std::int32_t
    CPJSystemDriver::RequestChangeIOMode(std::uint64_t guid, std::uint32_t mode){
        // The driver's code goes back unchanged; CPJDriverLib::SetIOModeName is where 0 and 4810
        // are both taken as success.
        KRQX_FORWARD(RequestChangeIOMode(guid, mode))} std::int32_t
    CPJSystemDriver::RequestIdentifyDevice(std::uint64_t guid){
        KRQX_FORWARD(RequestIdentifyDevice(guid))}

#undef KRQX_FORWARD

// The callback is stored before the services are registered with, so a notification that comes
// during registration already finds it. The services keep this object's address as their
// parameter, so it must live as long as they may notify.
std::int32_t CPJSystemDriver::SetNotification(ClientCallback callback, void* parameter) {
    m_callback = callback;
    m_parameter = parameter;
    if (m_services.empty())
        return -1;
    std::int32_t last = 0;
    // Each service is registered with, not only the selected one, so event 1 from another can lead
    // to its selection. The result follows the last service's answer.
    for (IOrvanePJStreamDeviceInterface* service : m_services)
        last = service->SetNotification(&CPJSystemDriver::SystemCallback, this);
    return last != 0 ? 1 : 0;
}

std::int32_t CPJSystemDriver::SystemCallback(void* parameter, std::uint32_t event,
                                             std::uint32_t high, std::uint32_t low, std::uint32_t a,
                                             std::uint32_t b) {
    auto* system = static_cast<CPJSystemDriver*>(parameter);
    if (!system)
        return 0;
    // The selection is renewed before the client hears of the event, so requests it makes from its
    // callback go to the service selected now.
    if (event == 1)
        system->SelectInterface();
    // The guid comes in two halves: high 1 and low 2 make 0x0000000100000002. The client gets the
    // address of this local, which holds only during the call.
    std::uint64_t guid = std::uint64_t{high} << 32 | low;
    // Any nonzero answer of the client becomes one fixed error code; without a callback the event
    // counts as handled.
    if (system->m_callback && system->m_callback(system->m_parameter, event, &guid, 1, a, b) != 0)
        return static_cast<std::int32_t>(0xE00002BCu);
    return 0;
}

// Asks the services in turn, whichever is selected, and stops at the first that accepts. If none
// does, the last one's code is returned.
std::int32_t CPJSystemDriver::RequestClearDeviceOrder() {
    if (m_services.empty())
        return -1;
    std::int32_t result = -1;
    for (IOrvanePJStreamDeviceInterface* service : m_services) {
        result = service->RequestClearDeviceOrder();
        if (result == 0)
            break;
    }
    return result;
}

// Reduces the first language of the system's list to its language code, so "ja-JP" gives "ja"; an
// empty list gives an empty text.
QString CPJSystemDriver::GetCurrentLanguage() {
    const QStringList languages = QLocale::system().uiLanguages();
    if (languages.isEmpty())
        return {};
    return QLocale::languageToCode(QLocale(languages.first()).language());
}

// Answers 0 when the page was handed to the desktop and 1 when that failed. -1 means that the
// language is unknown, the model has no page or the setting holds no usable address.
std::int32_t CPJSystemDriver::OpenURLForLatestFirmware(unsigned int model) {
    const QString language = GetCurrentLanguage();
    if (language.isEmpty())
        return -1;
    const bool japanese = language == QLatin1String("ja");
    const char* key = nullptr;
    // Both ends of a range belong to it, so 0x110009 and 0x11000B have a page, while 0x11000A
    // between them matches nothing and ends in -1.
    if (model == 0x10000D || model == 0x10000E || inRange(model, 0x110006, 0x110009) ||
        inRange(model, 0x11000B, 0x11000D))
        key = japanese ? kSynthesizerPageJapaneseKey : kSynthesizerPageKey;
    else if (model == 0x100011 || model == 0x100012)
        key = japanese ? kAudioInterfacePageJapaneseKey : kAudioInterfacePageKey;
    if (!key)
        return -1;
    // Only web pages are opened: a setting cannot make this start a program or open a file.
    const QUrl page(QSettings().value(QLatin1String(key)).toString(), QUrl::StrictMode);
    // A key missing from the settings ends here as well.
    if (!page.isValid() || page.scheme() != QLatin1String("https"))
        return -1;
    return QDesktopServices::openUrl(page) ? 0 : 1;
}
