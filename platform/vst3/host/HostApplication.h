#pragma once

#include "platform/vst3/abi/IHostApplication.h"
#include "platform/vst3/base/FObject.h"
#include "platform/vst3/extensions/IHostApplicationW.h"

#include <optional>
#include <string>
#include <vector>

namespace Steinberg::Vst {

// The host context handed to a plug-in's initialize: it answers its name and makes messages
// and attribute lists (class id IMessage or IAttributeList, handed out as the interface asked
// for; plug-ins pass the same id twice). It may also identify itself through IHostApplicationW (our
// standalone host does; DAWs on Linux do not), and a host may put further interfaces behind it
// (setExtension): a query it does not answer itself goes there.
class HostApplication : public FObject<IHostApplication, IPlugInterfaceSupport, IHostApplicationW> {
public:
    // What IHostApplicationW answers besides the name. The texts are UTF-16.
    struct WideIdentity {
        std::u16string version;
        std::u16string build;
        std::u16string applicationPath;
        bool unicode = false;
    };

    explicit HostApplication(std::u16string name, std::optional<WideIdentity> wide = {});

    tresult queryInterface(const TUID iid, void** obj) override;

    // The name, cut to 127 units and terminated.
    tresult getName(String128 name) override;
    tresult createInstance(TUID cid, TUID iid, void** obj) override;

    // kResultTrue for the interfaces listed (setSupportedInterfaces), kResultFalse otherwise.
    tresult isPlugInterfaceSupported(const TUID iid) override;

    const char16* getNameW() override { return name_.c_str(); }
    const char16* getVersionW() override;
    const char16* getBuildW() override;
    tresult getApplicationPathW(char16* path) override;
    bool isUnicodeApplication() override;

    void setSupportedInterfaces(std::vector<FUID> ids) { supported_ = std::move(ids); }
    // Answers the queries this host does not; null removes it.
    void setExtension(FUnknown* extension) { extension_ = IPtr<FUnknown>(extension); }

private:
    std::u16string name_;
    std::optional<WideIdentity> wide_;
    std::vector<FUID> supported_;
    IPtr<FUnknown> extension_;
};

} // namespace Steinberg::Vst
