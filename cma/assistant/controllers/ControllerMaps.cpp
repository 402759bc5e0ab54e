/*
 * Builds the controllers from one table, in which each row names an id, the map that will own the
 * controller and a function that makes it. The small maker templates give constructors with
 * different parameter lists one common signature, so the table can hold plain function pointers
 * and the building loop needs no case per controller.
 */
#include "cma/assistant/controllers/ControllerMaps.h"

#include "cma/assistant/controllers/ArpeggioControllers.h"
#include "cma/assistant/controllers/PhysycalControllers.h"

namespace CMA_vst_rack_qx {

namespace {

enum class MapOf { General, Foot, Arpeggio, FootSwitch };

using Make = std::unique_ptr<PhysycalControllerBase> (*)(const ControllerModels&);

template <typename C> std::unique_ptr<PhysycalControllerBase> tone(const ControllerModels& m) {
    return std::make_unique<C>(m.system, m.multi, m.bridge);
}
template <typename C> std::unique_ptr<PhysycalControllerBase> knob(const ControllerModels& m) {
    return std::make_unique<C>(m.system, m.multi, m.bridge, m.firstVoice, m.actions);
}
template <typename C> std::unique_ptr<PhysycalControllerBase> function(const ControllerModels& m) {
    return std::make_unique<C>(m.system, m.multi, m.bridge, m.additional);
}
template <typename C> std::unique_ptr<PhysycalControllerBase> arpeggio(const ControllerModels& m) {
    return std::make_unique<C>(m.system, m.multi, m.arpeggio);
}
std::unique_ptr<PhysycalControllerBase> arpeggioSelect(const ControllerModels& m) {
    return std::make_unique<Arpeggio1to5Type>(m.system, m.multi, m.arpeggio, m.actions);
}

struct ControllerRow {
    unsigned char id;
    MapOf map;
    Make make;
};

// Ids are unique over the whole table, not just within one map, so the foot map holds 7 and 8
// rather than 0 and 1. A new row needs the maker whose arguments fit the controller's constructor.
constexpr ControllerRow controllerRows[] = {
    {0, MapOf::General, tone<Ribbon>},
    {1, MapOf::FootSwitch, tone<FootSwitchAssignable>},
    {2, MapOf::General, knob<Assign1Control>},
    {3, MapOf::General, knob<Assign2Control>},
    {4, MapOf::General, function<AssignableSwitch1>},
    {5, MapOf::General, function<AssignableSwitch2>},
    {6, MapOf::General, tone<BreathControl>},
    {7, MapOf::Foot, tone<FootControl1>},
    {8, MapOf::Foot, tone<FootControl2>},
    {9, MapOf::Arpeggio, arpeggio<ArpeggioSwitch>},
    {10, MapOf::Arpeggio, arpeggio<ArpeggioHold>},
    {11, MapOf::Arpeggio, arpeggioSelect},
};

ControllerMap& mapOf(ControllerMaps& maps, MapOf which) {
    switch (which) {
    case MapOf::General:
        return maps.general;
    case MapOf::Foot:
        return maps.foot;
    case MapOf::Arpeggio:
        return maps.arpeggio;
    case MapOf::FootSwitch:
        return maps.footSwitch;
    }
    return maps.general;
}

} // namespace

// The maps parameter is a copy, but its members are references, so the caller's maps are filled. A
// controller already stored under an id is replaced and destroyed.
void createControllers(const ControllerModels& models, ControllerMaps maps) {
    for (const ControllerRow& row : controllerRows) {
        mapOf(maps, row.map)[row.id] = row.make(models);
    }
}

} // namespace CMA_vst_rack_qx
