#pragma once

#include "syssrv/evtsrv/UDebug.h"
#include "syssrv/evtsrv/memory/MemoryPool.h"
#include "syssrv/modelsrv/ModelUpdateManager.h"

#include <algorithm>
#include <map>

namespace ModelSrv_vst_rack_qx {

// A node whose children (objects of class T, created and deleted by the vector) come and go at
// run time and are mirrored between the server and its clients: the server adds and removes
// children and tells every connected client, which maps the child's image at the same offset of
// the server's pool. A child's image is a block of its own, so adding or removing a child never
// moves the others. Updaters receive postIncrease and preDecrease. The vector's subscriber list
// holds the connected clients, not subscriptions.
template <typename T> class ModelNodeVector : public ModelUpdateManager<ModelNode, T> {
    using Base = ModelUpdateManager<ModelNode, T>;

public:
    ModelNodeVector(ModelPart* parent, const char* name) : Base(parent, name) {}
    ~ModelNodeVector() override {
        while (!this->getChildren().empty()) {
            removeChild(this->getChildren().back()->getId());
        }
    }

    // The child with that id (not position), or null.
    ModelPart* operator[](unsigned int id) { return this->getChildPart(id); }

    // Adds a child and returns its id; on a client the server adds it first. ModelPartId_Void
    // when a client's request failed.
    unsigned int increaseChild() {
        ModelRoot* root = this->getRoot();
        unsigned int id = ModelPartId_Void;
        unsigned long offset = NoOffset;
        if (root == nullptr) {
            addOwnChild(id, offset);
            return id;
        }
        if (this->isServer()) {
            addOwnChild(id, offset);
            root->increaseToClient(this, id, offset, SubscriberId_Void, SubscriberId_Void);
            return id;
        }
        if (root->increaseToServer(this, id, offset) != ModelResult_Success) {
            return ModelPartId_Void;
        }
        addMirrorChild(id, offset);
        return id;
    }

    // Removes the child with that id; on a client only once the server's notification arrives.
    unsigned int decreaseChild(unsigned int id) {
        ModelRoot* root = this->getRoot();
        if (root == nullptr) {
            return ModelResult_Failure;
        }
        if (this->getChildPart(id) == nullptr) {
            return ModelResult_NotSupported;
        }
        if (!this->isServer()) {
            return root->decreaseToServer(this, id);
        }
        removeChild(id);
        return root->decreaseToClient(this, id);
    }

    // Server side: creates a child with the next id and its own pool block.
    bool addChild(unsigned int& id, unsigned long& offset) { return addOwnChild(id, offset); }
    // Client side: mirrors the server's child id, mapping its image at offset of the pool.
    // Nothing happens when a child with that id exists.
    bool addChild(unsigned int id, unsigned long offset) { return addMirrorChild(id, offset); }

    bool removeChild(unsigned int id) {
        ModelPart* child = this->getChildPart(id);
        if (child == nullptr) {
            return false;
        }
        this->forEachUpdater([&](ModelUpdater<T>* u) { u->preDecrease(child, id); });
        MemoryPool* pool = this->getMemoryPool();
        void* image = child->getMemory(ModelPartIndex_All);
        if (pool != nullptr && image != nullptr) {
            pool->freeMemory(image);
        }
        child->fin();
        this->remove(child);
        offsets.erase(id);
        delete child;
        return true;
    }

    // The children's images are blocks of their own: on a server each gets a fresh block, on a
    // client each maps the offset the server announced. None lies in the parent's block.
    unsigned int init(void* memory) override {
        ModelPart::init(memory);
        bool server = this->isServer();
        for (ModelPart* child : this->getChildren()) {
            if (server) {
                placeOwnBlock(child);
            } else {
                auto known = offsets.find(child->getId());
                child->init(
                    mapServerBlock(child, known == offsets.end() ? NoOffset : known->second));
            }
        }
        return 0;
    }
    // The children stay, but their images go with the pool: a stopped client's pool is no longer
    // mapped, so an image kept past it would be read from unmapped memory. The next start places
    // them again.
    void fin() override {
        ModelPart::fin();
        for (ModelPart* child : this->getChildren()) {
            child->fin();
        }
    }

    // The list holds connected clients only.
    unsigned int addSubscriber(unsigned int) override { return ModelResult_Success; }
    unsigned int removeSubscriber(unsigned int) override { return ModelResult_Success; }

    // A connecting client learns of every existing child before it reads any value.
    void notifyConnectionFromClient(unsigned int client) override {
        if (ModelRoot* root = this->getRoot()) {
            for (std::size_t i = 0; i < this->getChildren().size(); ++i) {
                unsigned int id = this->getChildren()[i]->getId();
                root->increaseToClient(this, id, offsetOf(id), client, SubscriberId_Void);
            }
            ModelPart::addSubscriber(client);
        }
        ModelNode::notifyConnectionFromClient(client);
    }
    void notifyDisconnectionFromClient(unsigned int client) override {
        ModelNode::notifyDisconnectionFromClient(client);
        ModelPart::removeSubscriber(client);
    }

    unsigned int notifyIncreaseFromServer(unsigned int id, unsigned long offset) override {
        addMirrorChild(id, offset);
        return ModelResult_Success;
    }
    unsigned int notifyIncreaseFromClient(unsigned int client, unsigned int& id,
                                          unsigned long& offset) override {
        ModelRoot* root = this->getRoot();
        if (root == nullptr) {
            return ModelResult_Failure;
        }
        addOwnChild(id, offset);
        root->increaseToClient(this, id, offset, SubscriberId_Void, client);
        return ModelResult_Success;
    }
    unsigned int notifyDecreaseFromServer(unsigned int id) override {
        return removeChild(id) ? ModelResult_Success : ModelResult_NotSupported;
    }
    unsigned int notifyDecreaseFromClient(unsigned int id) override {
        if (!removeChild(id)) {
            return ModelResult_NotSupported;
        }
        ModelRoot* root = this->getRoot();
        if (root == nullptr) {
            return ModelResult_Failure;
        }
        return root->decreaseToClient(this, id);
    }

    // Reshaping from an image: children named in it are kept (or created, with the image's id
    // on a server), children missing from it are removed. An id that appears twice, or one of
    // the reserved values, is refused with ModelResult_NoChild.
    using ModelNode::deserialize;
    unsigned int deserialize(MemoryHolder& holder, unsigned int, ModelRoot* root,
                             bool force) override {
        std::vector<ModelPart*> pending(this->getChildren());
        std::uint32_t id = 0;
        while (holder.readU32(id) && id != ModelPartId_Void) {
            ModelPart* child = takeOrCreate(pending, id);
            if (child == nullptr) {
                return ModelResult_NoChild;
            }
            unsigned int result = child->deserialize(holder, ModelPartIndex_All, root, force);
            if (result != ModelResult_Success) {
                return result;
            }
        }
        return removePending(pending);
    }
    unsigned int deserialize(std::istringstream& in, unsigned int, ModelRoot* root,
                             bool force) override {
        std::vector<ModelPart*> pending(this->getChildren());
        unsigned int tag = 0;
        while (in >> tag && tag != 0) {
            ModelPart* child = nullptr;
            if (tag == 2) {
                unsigned int id = ModelPartId_Void;
                if (!(in >> id)) {
                    return ModelResult_NoChild;
                }
                child = takeOrCreate(pending, id);
            } else if (tag == 1) {
                std::string word;
                in >> word;
                child = takeByName(pending, word);
                if (child == nullptr && increaseChild() != ModelPartId_Void) {
                    child = this->getChildren().back();
                }
            } else {
                UDebug::dumpError(
                    "ModelNodeVector::deserialize :: can't understand a part tag. / type [%d]\n",
                    tag);
                return ModelResult_Unknown;
            }
            if (child == nullptr) {
                return ModelResult_NoChild;
            }
            unsigned int result = child->deserialize(in, ModelPartIndex_All, root, force);
            if (result != ModelResult_Success) {
                return result;
            }
        }
        return removePending(pending);
    }

private:
    static constexpr unsigned long NoOffset = 0xFFFFFFFFul;

    bool addOwnChild(unsigned int& id, unsigned long& offset) {
        T* child = new T(this, nullptr);
        id = child->getId();
        offset = placeOwnBlock(child);
        this->forEachUpdater([&](ModelUpdater<T>* u) { u->postIncrease(child, id); });
        const std::vector<unsigned int>* clients = this->getSubscribers();
        for (std::size_t i = 0; clients != nullptr && i < clients->size(); ++i) {
            if ((*clients)[i] != SubscriberId_Server) {
                child->notifyConnectionFromClient((*clients)[i]);
            }
        }
        return true;
    }

    bool addMirrorChild(unsigned int id, unsigned long offset) {
        if (id == ModelPartId_Void) {
            return false;
        }
        if (ModelPart* known = this->getChildPart(id)) {
            // A child kept from an earlier connection: only its place in the pool may have moved.
            offsets[id] = offset;
            if (known->getMemory(ModelPartIndex_All) == nullptr) {
                known->init(mapServerBlock(known, offset));
            }
            return false;
        }
        T* child = new T(nullptr, nullptr);
        this->adoptChild(child, id);
        offsets[id] = offset;
        child->init(mapServerBlock(child, offset));
        this->forEachUpdater([&](ModelUpdater<T>* u) { u->postIncrease(child, id); });
        return true;
    }

    unsigned long offsetOf(unsigned int id) const {
        auto known = offsets.find(id);
        return known == offsets.end() ? NoOffset : known->second;
    }

    // Gives child a fresh block of the root's pool and records its offset.
    unsigned long placeOwnBlock(ModelPart* child) {
        MemoryPool* pool = this->getMemoryPool();
        unsigned int size = child->getMemorySize(ModelPartIndex_All);
        void* block = pool != nullptr && size != 0 ? pool->allocMemory(size) : nullptr;
        child->init(block);
        std::uint64_t offset = NoOffset;
        if (block == nullptr || !pool->getOffset(block, offset) || offset >= NoOffset) {
            offset = NoOffset;
        }
        offsets[child->getId()] = static_cast<unsigned long>(offset);
        return static_cast<unsigned long>(offset);
    }

    // The server's block at offset, when the whole image lies inside one pool of the chain.
    void* mapServerBlock(ModelPart* child, unsigned long offset) {
        MemoryPool* pool = this->getMemoryPool();
        unsigned int size = child->getMemorySize(ModelPartIndex_All);
        if (pool == nullptr || size == 0 || offset == NoOffset) {
            return nullptr;
        }
        // An offset may at most reach into the next pool the server chained; anything further
        // would attach pool after pool.
        MemoryPool* last = pool;
        while (last->getNext() != nullptr) {
            last = last->getNext();
        }
        std::uint64_t reach =
            last->getEndOffset() + (last->getEndOffset() - last->getFirstOffset());
        if (offset + size > reach) {
            return nullptr;
        }
        auto* first = static_cast<unsigned char*>(pool->allocMemory(size, offset));
        auto* end = static_cast<unsigned char*>(pool->getAddress(offset + size - 1));
        if (first == nullptr || end != first + (size - 1)) {
            return nullptr;
        }
        return first;
    }

    ModelPart* takeOrCreate(std::vector<ModelPart*>& pending, unsigned int id) {
        auto found = std::find_if(pending.begin(), pending.end(),
                                  [id](ModelPart* p) { return p->getId() == id; });
        if (found != pending.end()) {
            ModelPart* child = *found;
            pending.erase(found);
            return child;
        }
        // Ids stay unique, and the two reserved values never name a child.
        if (this->getChildPart(id) != nullptr || id >= ModelPartIndex_All) {
            UDebug::dumpError("ModelNodeVector::deserialize :: unusable child id. / id [%u]\n", id);
            return nullptr;
        }
        unsigned int former = this->getNextChildId();
        this->setNextChildId(id);
        unsigned int made = increaseChild();
        if (former > this->getNextChildId()) {
            this->setNextChildId(former);
        }
        return made == ModelPartId_Void ? nullptr : this->getChildren().back();
    }

    static ModelPart* takeByName(std::vector<ModelPart*>& pending, const std::string& name) {
        auto found = std::find_if(pending.begin(), pending.end(), [&](ModelPart* p) {
            return p->getName() != nullptr && name == p->getName();
        });
        if (found == pending.end()) {
            return nullptr;
        }
        ModelPart* child = *found;
        pending.erase(found);
        return child;
    }

    unsigned int removePending(const std::vector<ModelPart*>& pending) {
        for (ModelPart* child : pending) {
            decreaseChild(child->getId());
        }
        return ModelResult_Success;
    }

    // Pool offset of every child's image, as placed here or announced by the server.
    std::map<unsigned int, unsigned long> offsets;
};

} // namespace ModelSrv_vst_rack_qx
