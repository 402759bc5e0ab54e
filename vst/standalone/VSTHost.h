#pragma once

#include "platform/vst3/host/HostApplication.h"
#include "platform/vst3/host/HostModule.h"

#include <memory>
#include <string>
#include <string_view>

class QWidget;

namespace Steinberg::Vst {

class VSTPlugProvider;

// The audio-module class of the factory, the first whose category is "Audio Module Class"
// wherever it stands in the list; false when there is none.
bool findAudioModuleClass(IPluginFactory* factory, PClassInfo& classInfo);

// The standalone host: the host context it gives the plug-in (named "Standalone", and
// answering IHostApplicationW with its version and build), the bundle it loaded and the
// plug-in it set up from it.
class VSTHost {
public:
    VSTHost(std::string programPath, std::string bundlePath);
    // The plug-in goes before the module whose code it runs.
    ~VSTHost();

    VSTHost(const VSTHost&) = delete;
    VSTHost& operator=(const VSTHost&) = delete;

    // Loads the bundle (a relative path made absolute first; one that other users could change
    // is refused), finds its audio-module class and sets the plug-in up: true when its window is
    // shown. A failure is said on standard error.
    bool searchVSTModule();
    // True when the plug-in took the document (its component's setState answered kResultOk).
    bool applicationFileOpen(std::u16string_view path);
    QWidget* mainWindow() const;

    FUnknown* hostContext() const { return application_->unknown(); }
    VSTPlugProvider* provider() const { return provider_.get(); }

    // The host of main, which the application object hands documents to; null outside it.
    static VSTHost* current();
    static void setCurrent(VSTHost* host);

private:
    std::string bundlePath_;
    IPtr<HostApplication> application_;
    std::unique_ptr<HostModule> module_;
    std::unique_ptr<VSTPlugProvider> provider_;
};

} // namespace Steinberg::Vst
