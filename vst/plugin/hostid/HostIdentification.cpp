#include "vst/plugin/hostid/HostIdentification.h"

#include "platform/vst3/extensions/IHostApplicationW.h"
#include "vst/plugin/hostid/CharacterConvert.h"
#include "vst/plugin/hostid/DAWInfo.h"

using namespace Steinberg;

namespace HostIdentification {

namespace {

constexpr int kMorvik = 5;

IPtr<IHostApplicationW> wideHost(FUnknown* context) {
    return context ? queryInterface<IHostApplicationW>(context) : IPtr<IHostApplicationW>{};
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
        return name == "Standalone" ? VSTHostType::kHostTypeStandalone : VSTHostType::kHostTypeNone;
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
