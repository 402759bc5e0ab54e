#pragma once

#include "syssrv/modelsrv/ModelPart.h"

#include <atomic>
#include <vector>

namespace ModelSrv_vst_rack_qx {

// An inner part of a model tree: ordered children whose images are laid out one after the
// other, each at a multiple of 4. A node does not own its children; whoever built the tree
// deletes them (their destructors take them out of the node).
class ModelNode : public ModelPart {
public:
    // Most nodes hold a handful of parts: room for them from the start spares the list's first
    // growths while a tree is built, and a received bulk run builds a model of thousands of parts.
    ModelNode(ModelPart* parent, const char* name) : ModelPart(parent, name) {
        children.reserve(8);
    }
    ~ModelNode() override = default;

    unsigned int getClass() override;
    unsigned int init(void* memory) override;
    void fin() override;
    unsigned int getChildIds(std::vector<unsigned int>& ids) override;
    unsigned int getChildNames(std::vector<std::string>& names) override;
    unsigned int getMemorySize(unsigned int index) override;
    ModelPart* getChildPart(unsigned int id) override;
    // Gives part the next child id (ids are never reused) and appends it.
    unsigned int add(ModelPart* part) override;
    // 22 when part is not a child.
    unsigned int remove(ModelPart* part) override;
    unsigned int invert(void* image, unsigned int index) override;
    unsigned int serialize(void* dst, unsigned int index) override;
    unsigned int deserialize(const void* src, unsigned int index, ModelRoot* root,
                             bool force) override;
    // Holder form: per child its u32 id and its own form, then ModelPartId_Void. Reading
    // accepts the children in any order but requires every one of them.
    unsigned int serialize(MemoryHolder& holder, unsigned int index) override;
    unsigned int deserialize(MemoryHolder& holder, unsigned int index, ModelRoot* root,
                             bool force) override;
    // Text form: per child "1 name" or "2 id" and its own form, then "0"; each item followed by
    // a space.
    unsigned int serialize(std::ostringstream& out, unsigned int index) override;
    unsigned int deserialize(std::istringstream& in, unsigned int index, ModelRoot* root,
                             bool force) override;
    void notifyConnectionFromClient(unsigned int client) override;
    void notifyDisconnectionFromClient(unsigned int client) override;

    const std::vector<ModelPart*>& getChildren() const { return children; }

protected:
    unsigned int getNextChildId() const { return nextChildId; }
    void setNextChildId(unsigned int id) { nextChildId = id; }
    // Appends a part that has no parent under a given id (a mirror of a server's child).
    void adoptChild(ModelPart* part, unsigned int id);
    static void setPartId(ModelPart* part, unsigned int id);

private:
    // Notes a child that joined at the end with the given id.
    void appended(unsigned int id);
    // After a child joined or left: the topmost parts and this node's and its parents' sizes are
    // found again.
    void childrenChanged();

    std::vector<ModelPart*> children;
    unsigned int nextChildId = 0;
    // Children normally join with rising ids, so that a look-up by id (a vector of contents
    // holds thousands) can halve its way there; a lower id at the end ends that for good.
    bool idsRising = true;
    friend class ModelPart;
    // Makes node (null, or a node: every parent is one) and every node above it find its size
    // again.
    static void forgetSizes(ModelPart* node);

    // The whole node's image size as found when sizeChanges_ stood at sizeAt_ (0: never found):
    // every read and write of a node lays its children out by their sizes, which change only
    // when a part below it joins, leaves or changes its size. Each such change counts here, in
    // every node above it, so that a change in another tree keeps this size.
    std::atomic<unsigned int> size_{0};
    std::atomic<unsigned long> sizeAt_{0};
    std::atomic<unsigned long> sizeChanges_{1};
};

} // namespace ModelSrv_vst_rack_qx
