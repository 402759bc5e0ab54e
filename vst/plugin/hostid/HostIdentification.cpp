#include "vst/plugin/hostid/HostIdentification.h"

#include "platform/vst3/abi/IHostApplication.h"
#include "platform/vst3/extensions/IHostApplicationW.h"
#include "vst/plugin/hostid/CharacterConvert.h"
#include "vst/plugin/hostid/DAWInfo.h"
#include "vst/plugin/routing/HostText.h"

#include <iterator>

using namespace Steinberg;

namespace HostIdentification {

namespace {

constexpr int kMorvik = 5;

IPtr<IHostApplicationW> wideHost(FUnknown* context) {
    return context ? queryInterface<IHostApplicationW>(context) : IPtr<IHostApplicationW>{};
}

constexpr const char* kStandaloneName = "Standalone";

// The standalone host hands out its name as UTF-16 while it says its texts are 8-bit, so its
// wide name read as 8-bit text is a single letter. The name field of IHostApplication is a
// buffer of ours: read there within its size, in either form, the name is known however the
// host wrote it.
bool namedStandalone(FUnknown* context) {
    auto app = queryInterface<Vst::IHostApplication>(context);
    String128 name{};
    if (!app || app->getName(name) != kResultOk)
        return false;
    return hostFieldText(name, std::size(name), true) == kStandaloneName ||
           hostFieldText(name, std::size(name), false) == kStandaloneName;
}

} // namespace

bool isUnicodeAppHost(FUnknown* context) {
    auto app = wideHost(context);
    return app && app->isUnicodeApplication();
}

VSTHostType::HostType hostType(FUnknown* context) {
    if (!context)
        return VSTHostType::kHostTypeNone;
    if (auto app = wideHost(context)) {
        const DAWInfo info(app.get());
        if (info.productClass() != DAWInfo::kOtherHost)
            return VSTHostType::kHostTypeDAW;
        const std::string name =
            CharacterConvert(app->getNameW(), app->isUnicodeApplication()).getStdString();
        return name == kStandaloneName || namedStandalone(context)
                   ? VSTHostType::kHostTypeStandalone
                   : VSTHostType::kHostTypeNone;
    }
    return queryInterface<IHostApplicationA>(context) ? VSTHostType::kHostTypeDAW
                                                      : VSTHostType::kHostTypeNone;
}

bool instrumentTrackRouting(FUnknown* context) {
    auto app = wideHost(context);
    if (!app)
        return false;
    const DAWInfo info(app.get());
    if (info.productClass() <= 0 || info.productClass() == DAWInfo::kOtherHost)
        return false;
    return info.productClass() == kMorvik ? info.CompareVersion(6, 5, -1) >= 0
                                          : info.CompareVersion(7, 5, -1) >= 0;
}

bool isConnectAudioPortHost(FUnknown* context) {
    auto app = wideHost(context);
    if (!app)
        return true;
    const DAWInfo info(app.get());
    if (info.productClass() == DAWInfo::kOtherHost)
        return hostType(context) != VSTHostType::kHostTypeStandalone;
    return info.productClass() == kMorvik ? info.CompareVersion(5, 0, 0) < 0
                                          : info.CompareVersion(5, 1, 0) < 0;
}

} // namespace HostIdentification
