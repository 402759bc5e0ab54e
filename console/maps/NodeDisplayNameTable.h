#pragma once

class NodeDisplayNames;
namespace CMA_vst_rack_qx {
class CoreModel;
}

// Gives the nodes of the model set the names they are shown under: the models' roots, parts,
// elements and effect blocks by name, the structural nodes between them (arrays, plain
// groupings) with none, so that a parameter's path reads block by block ("Multi - Part4",
// "Part3 - Element2", "Global - MasterEq"). Nodes it does not name keep their own names.
void nameModelNodes(NodeDisplayNames& names, CMA_vst_rack_qx::CoreModel& models);
