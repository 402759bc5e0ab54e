#pragma once

#include "cma/model/voice/VoiceModelSpec.h"

#include <cstddef>
#include <map>

namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

namespace CMA_vst_rack_qx {

class VoiceParameterModel;

// The voice models of the parts, by part index. The map owns its models: it stops and releases
// them when it goes. Used by its owner only.
class VoiceParameterModelMap {
public:
    using Models = std::map<unsigned int, VoiceParameterModel*>;

    // With createAll, builds (but does not start) one model for each part 0 to partSum - 1.
    VoiceParameterModelMap(EvtSrv_vst_rack_qx::EventPortManager* manager,
                           const VoiceModelSpec& spec, bool createAll);
    virtual ~VoiceParameterModelMap();
    VoiceParameterModelMap(const VoiceParameterModelMap&) = delete;
    VoiceParameterModelMap& operator=(const VoiceParameterModelMap&) = delete;

    // The model of part. A part the map does not hold gets a new model, started as an unnamed
    // local server, so the result is never null.
    VoiceParameterModel* parts(unsigned int part);
    // Starts every held model of a part below the part count under names[part]. names must have
    // an entry for each such part; a null names does nothing.
    void startAsServer(const char** names, bool dynamic);
    void startAsLocalServer(const char** names, bool dynamic);
    // Starts every held model as an unnamed local server.
    void start();
    // Makes every held model an initialised normal voice, without forced sending.
    void initialize();

    // The held models in part order; entries cannot be removed from outside.
    Models::const_iterator begin() const { return models_.begin(); }
    Models::const_iterator end() const { return models_.end(); }
    std::size_t size() const { return models_.size(); }
    bool holds(unsigned int part) const { return models_.count(part) != 0; }

    unsigned int getPartSum() const { return spec_.partSum; }
    unsigned int getElementSum() const { return spec_.elementSum; }
    unsigned int getInsBlockSum() const { return spec_.insBlockSum; }

private:
    EvtSrv_vst_rack_qx::EventPortManager* manager_;
    VoiceModelSpec spec_;
    Models models_;
};

} // namespace CMA_vst_rack_qx
