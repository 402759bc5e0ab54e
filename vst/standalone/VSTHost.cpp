/*
 * Takes the plug-in from a bundle path to a running editor. searchVSTModule goes through absolute
 * path, ownership check, module load, class search and set-up in that order, and stops at the
 * first that fails. The provider works on the module's factory, so the module has to outlive it.
 * Opening a document and asking for the window are passed to the provider and answer false or null
 * while there is none.
 */
#include "vst/standalone/VSTHost.h"

#include "platform/vst3/base/VstString.h"
#include "vst/standalone/BundleSearch.h"
#include "vst/standalone/StandaloneConstants.h"
#include "vst/standalone/VSTPlugProvider.h"

#include <QDebug>

namespace Steinberg::Vst {

namespace {

// Not owned, and the destructor leaves it alone, so whoever sets it has to clear it before the
// host goes.
VSTHost* currentHost = nullptr;

HostApplication::WideIdentity standaloneIdentity(const std::string& programPath) {
    HostApplication::WideIdentity identity;
    identity.version = VSTW::kHostVersion;
    identity.build = VSTW::kHostBuild;
    identity.applicationPath = utf8ToUtf16(programPath);
    return identity;
}

} // namespace

// A null factory counts as having no classes; classInfo is written only on a match.
bool findAudioModuleClass(IPluginFactory* factory, PClassInfo& classInfo) {
    const int32 count = factory ? factory->countClasses() : 0;
    for (int32 i = 0; i < count; ++i) {
        PClassInfo info{};
        if (factory->getClassInfo(i, &info) == kResultOk &&
            fieldText(info.category, sizeof info.category) == VSTW::kAudioModuleCategory) {
            classInfo = info;
            return true;
        }
    }
    return false;
}

VSTHost::VSTHost(std::string programPath, std::string bundlePath)
    : bundlePath_(std::move(bundlePath)),
      application_(IPtr<HostApplication>::adopt(
          new HostApplication(VSTW::kHostName, standaloneIdentity(programPath)))) {}

VSTHost::~VSTHost() {
    // application_ is a member released after this body, so the host context is still there while
    // the plug-in terminates.
    provider_.reset();
    module_.reset();
}

bool VSTHost::searchVSTModule() {
    const std::string given = VSTW::absoluteBundlePath(bundlePath_);
    if (given.empty()) {
        qWarning("No plug-in bundle %s was found", VSTW::kBundleName);
        return false;
    }
    std::string error;
    const std::string path = VSTW::trustedBundlePath(given, error);
    if (path.empty()) {
        qWarning("The plug-in bundle is refused: %s", error.c_str());
        return false;
    }
    // Loads path, not given: going through given would follow its links a second time.
    module_ = HostModule::load(path, error);
    if (!module_) {
        qWarning("The plug-in bundle did not load: %s", error.c_str());
        return false;
    }
    PClassInfo classInfo{};
    if (!findAudioModuleClass(module_->factory(), classInfo)) {
        qWarning("The plug-in bundle has no audio-module class: %s", path.c_str());
        return false;
    }
    // On false the provider stays here with what it had made, which its destructor later ends.
    provider_ = std::make_unique<VSTPlugProvider>(module_->factory(), classInfo, hostContext());
    return provider_->setupPlugin();
}

bool VSTHost::applicationFileOpen(std::u16string_view path) {
    return provider_ && provider_->applicationFileOpen(path) == kResultOk;
}

QWidget* VSTHost::mainWindow() const {
    return provider_ ? provider_->mainWindow() : nullptr;
}

VSTHost* VSTHost::current() {
    return currentHost;
}

void VSTHost::setCurrent(VSTHost* host) {
    currentHost = host;
}

} // namespace Steinberg::Vst
