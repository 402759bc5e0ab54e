#include "syssrv/modelsrv/ModelNode.h"

#include "syssrv/evtsrv/UDebug.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace ModelSrv_vst_rack_qx {

namespace {

unsigned int roundUp4(unsigned int size) {
    return (size + 3u) & ~3u;
}

ModelPart* takePending(std::vector<ModelPart*>& pending, unsigned int id) {
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if ((*it)->getId() == id) {
            ModelPart* part = *it;
            pending.erase(it);
            return part;
        }
    }
    return nullptr;
}

ModelPart* takePendingByName(std::vector<ModelPart*>& pending, const std::string& name) {
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if ((*it)->getName() != nullptr && name == (*it)->getName()) {
            ModelPart* part = *it;
            pending.erase(it);
            return part;
        }
    }
    return nullptr;
}

} // namespace

unsigned int ModelNode::getClass() {
    return ModelClass_Node;
}

unsigned int ModelNode::init(void* memory) {
    ModelPart::init(memory);
    auto* bytes = static_cast<unsigned char*>(memory);
    unsigned int offset = 0;
    for (ModelPart* child : children) {
        offset += roundUp4(child->init(bytes == nullptr ? nullptr : bytes + offset));
    }
    return offset;
}

void ModelNode::fin() {
    ModelPart::fin();
    for (ModelPart* child : children) {
        child->fin();
    }
}

unsigned int ModelNode::getChildIds(std::vector<unsigned int>& ids) {
    for (ModelPart* child : children) {
        ids.push_back(child->getId());
    }
    return ModelResult_Success;
}

unsigned int ModelNode::getChildNames(std::vector<std::string>& names) {
    for (ModelPart* child : children) {
        names.emplace_back(child->getName() == nullptr ? "" : child->getName());
    }
    return ModelResult_Success;
}

unsigned int ModelNode::getMemorySize(unsigned int index) {
    const unsigned long changes = sizeChanges_.load(std::memory_order_acquire);
    if (index == ModelPartIndex_All && sizeAt_.load(std::memory_order_acquire) == changes) {
        return size_.load(std::memory_order_relaxed);
    }
    unsigned int size = 0;
    for (ModelPart* child : children) {
        size += roundUp4(child->getMemorySize(index));
    }
    if (index == ModelPartIndex_All) {
        size_.store(size, std::memory_order_relaxed);
        sizeAt_.store(changes, std::memory_order_release);
    }
    return size;
}

ModelPart* ModelNode::getChildPart(unsigned int id) {
    if (idsRising) {
        auto found =
            std::lower_bound(children.begin(), children.end(), id,
                             [](ModelPart* child, unsigned int v) { return child->id < v; });
        return found != children.end() && (*found)->id == id ? *found : nullptr;
    }
    for (ModelPart* child : children) {
        if (child->getId() == id) {
            return child;
        }
    }
    return nullptr;
}

void ModelNode::appended(unsigned int id) {
    if (children.size() >= 2 && children[children.size() - 2]->id >= id) {
        idsRising = false;
    }
}

void ModelNode::setPartId(ModelPart* part, unsigned int id) {
    part->id = id;
    if (auto* node = dynamic_cast<ModelNode*>(part->parent)) {
        node->idsRising = false;
    }
}

void ModelNode::forgetSizes(ModelPart* node) {
    for (; node != nullptr; node = node->parent) {
        static_cast<ModelNode*>(node)->sizeChanges_.fetch_add(1, std::memory_order_acq_rel);
    }
}

void ModelNode::childrenChanged() {
    structureChanged();
    forgetSizes(this);
}

unsigned int ModelNode::add(ModelPart* part) {
    part->id = nextChildId++;
    part->parent = this;
    children.push_back(part);
    appended(part->id);
    childrenChanged();
    return ModelResult_Success;
}

unsigned int ModelNode::remove(ModelPart* part) {
    // A part joins a node once. Children leave in the reverse order they joined (a tree's
    // members are destroyed last first), so the search starts from the end.
    auto found = std::find(children.rbegin(), children.rend(), part);
    if (found == children.rend()) {
        return ModelResult_Failure;
    }
    part->id = ModelPartId_Void;
    part->parent = nullptr;
    children.erase(std::next(found).base());
    childrenChanged();
    return ModelResult_Success;
}

void ModelNode::adoptChild(ModelPart* part, unsigned int id) {
    part->id = id;
    part->parent = this;
    children.push_back(part);
    appended(id);
    nextChildId = id + 1;
    childrenChanged();
}

unsigned int ModelNode::invert(void* image, unsigned int) {
    auto* bytes = static_cast<unsigned char*>(image);
    unsigned int offset = 0;
    for (ModelPart* child : children) {
        offset += roundUp4(child->invert(bytes + offset, ModelPartIndex_All));
    }
    return offset;
}

unsigned int ModelNode::serialize(void* dst, unsigned int) {
    auto* bytes = static_cast<unsigned char*>(dst);
    unsigned int offset = 0;
    for (ModelPart* child : children) {
        // A child without image still occupies its place in the layout.
        unsigned int size = child->getMemorySize(ModelPartIndex_All);
        child->serialize(bytes + offset, ModelPartIndex_All);
        offset += roundUp4(size);
    }
    return offset;
}

unsigned int ModelNode::deserialize(const void* src, unsigned int, ModelRoot* root, bool force) {
    const auto* bytes = static_cast<const unsigned char*>(src);
    unsigned int offset = 0;
    for (ModelPart* child : children) {
        unsigned int size = child->getMemorySize(ModelPartIndex_All);
        child->deserialize(bytes + offset, ModelPartIndex_All, root, force);
        offset += roundUp4(size);
    }
    return offset;
}

unsigned int ModelNode::serialize(MemoryHolder& holder, unsigned int) {
    unsigned int result = ModelResult_Success;
    for (ModelPart* child : children) {
        holder.writeU32(child->getId());
        result = child->serialize(holder, ModelPartIndex_All);
        if (result != ModelResult_Success) {
            break;
        }
    }
    holder.writeU32(ModelPartId_Void);
    return result;
}

unsigned int ModelNode::deserialize(MemoryHolder& holder, unsigned int, ModelRoot* root,
                                    bool force) {
    std::vector<ModelPart*> pending(children);
    std::uint32_t id = 0;
    while (holder.readU32(id) && id != ModelPartId_Void) {
        ModelPart* child = takePending(pending, id);
        if (child == nullptr) {
            UDebug::dumpError("ModelNode::deserialize :: don't have a child part. / id [%d]\n", id);
            return ModelResult_NoChild;
        }
        unsigned int result = child->deserialize(holder, ModelPartIndex_All, root, force);
        if (result != ModelResult_Success) {
            return result;
        }
    }
    if (!pending.empty()) {
        UDebug::dumpError(
            "ModelNode::deserialize :: couldn't decode some child parts / remain [%d].\n",
            static_cast<int>(pending.size()));
        return ModelResult_Failure;
    }
    return ModelResult_Success;
}

unsigned int ModelNode::serialize(std::ostringstream& out, unsigned int) {
    unsigned int result = ModelResult_Success;
    for (ModelPart* child : children) {
        if (child->getName() != nullptr) {
            out << 1 << delmtr << child->getName() << delmtr;
        } else {
            out << 2 << delmtr << child->getId() << delmtr;
        }
        result = child->serialize(out, ModelPartIndex_All);
        if (result != ModelResult_Success) {
            break;
        }
    }
    out << 0 << delmtr;
    return result;
}

unsigned int ModelNode::deserialize(std::istringstream& in, unsigned int, ModelRoot* root,
                                    bool force) {
    std::vector<ModelPart*> pending(children);
    unsigned int tag = 0;
    while (in >> tag && tag != 0) {
        ModelPart* child = nullptr;
        if (tag == 2) {
            unsigned int id = ModelPartId_Void;
            in >> id;
            child = in ? takePending(pending, id) : nullptr;
            if (child == nullptr) {
                UDebug::dumpError("ModelNode::deserialize :: don't have a child part. / id [%d]\n",
                                  id);
                return ModelResult_NoChild;
            }
        } else if (tag == 1) {
            std::string word;
            in >> word;
            child = takePendingByName(pending, word);
            if (child == nullptr) {
                UDebug::dumpError(
                    "ModelNode::deserialize :: don't have a child part. / name [%s]\n",
                    word.c_str());
                return ModelResult_NoChild;
            }
        } else {
            UDebug::dumpError("ModelNode::deserialize :: can't understand a part tag. / type "
                              "[%d]\n",
                              tag);
            return ModelResult_Unknown;
        }
        unsigned int result = child->deserialize(in, ModelPartIndex_All, root, force);
        if (result != ModelResult_Success) {
            return result;
        }
    }
    if (!pending.empty()) {
        UDebug::dumpError(
            "ModelNode::deserialize :: couldn't decode some child parts. / remain [%d]\n",
            static_cast<int>(pending.size()));
        return ModelResult_Failure;
    }
    return ModelResult_Success;
}

void ModelNode::notifyConnectionFromClient(unsigned int client) {
    for (ModelPart* child : children) {
        child->notifyConnectionFromClient(client);
    }
}

void ModelNode::notifyDisconnectionFromClient(unsigned int client) {
    for (ModelPart* child : children) {
        child->notifyDisconnectionFromClient(client);
    }
}

} // namespace ModelSrv_vst_rack_qx
