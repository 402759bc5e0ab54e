#pragma once

#include "syssrv/modelsrv/ModelRoot.h"
#include "syssrv/modelsrv/ModelScratch.h"
#include "syssrv/modelsrv/ModelUpdater.h"

#include <vector>

namespace ModelSrv_vst_rack_qx {

// Keeps the updaters of a part of base P and its subscription at the model server: the part
// subscribes with its first updater and unsubscribes with its last. Updaters still subscribed
// when the part is destroyed are deleted with it.
template <typename P, typename T> class ModelUpdateManager : public P {
public:
    ModelUpdateManager(ModelPart* parent, const char* name) : P(parent, name) {}
    ~ModelUpdateManager() override {
        if (updaters != nullptr && !updaters->empty()) {
            unsubscribe(nullptr, true);
        }
        delete updaters;
    }

    // Adds updater. With initialUpdate the current value is fetched and handed to this updater
    // alone before subscribing; the server then compares it and sends an update only when it
    // differs.
    unsigned int subscribe(ModelUpdater<T>* updater, bool initialUpdate, unsigned int index) {
        if (updaters == nullptr) {
            updaters = new std::vector<ModelUpdater<T>*>;
        }
        updaters->push_back(updater);
        ModelRoot* root = this->getRoot();
        if (!initialUpdate) {
            if (updaters->size() == 1) {
                return this->subscribeToServer(root, false, nullptr, index);
            }
            return ModelResult_Success;
        }
        unsigned int size = this->getMemorySize(index);
        ModelScratch buffer(size);
        bool fetched = size != 0 &&
                       this->getFromServer(buffer.get(), index, root, false) == ModelResult_Success;
        if (fetched) {
            update(updater, buffer.get(), index);
        }
        return this->subscribeToServer(root, fetched, fetched ? buffer.get() : nullptr, index);
    }

    // Removes updater (deleted first when deleteUpdater), or every updater when it is null. The
    // subscription ends when no updater is left.
    unsigned int unsubscribe(ModelUpdater<T>* updater, bool deleteUpdater) {
        if (updaters == nullptr) {
            return ModelResult_Success;
        }
        if (updater != nullptr) {
            for (auto it = updaters->begin(); it != updaters->end(); ++it) {
                if (*it == updater) {
                    updaters->erase(it);
                    if (deleteUpdater) {
                        delete updater;
                    }
                    break;
                }
            }
        } else {
            std::vector<ModelUpdater<T>*> all;
            all.swap(*updaters);
            if (deleteUpdater) {
                for (ModelUpdater<T>* each : all) {
                    delete each;
                }
            }
        }
        if (updaters->empty()) {
            return this->unsubscribeToServer(this->getRoot());
        }
        return ModelResult_Success;
    }

    unsigned int getUpdaterSum() override {
        return updaters == nullptr ? 0 : static_cast<unsigned int>(updaters->size());
    }

    // EvtTyp_Model_Initialize reaches every updater's initialize; other events answer
    // ModelResult_NotSupported.
    unsigned int handleEvent(unsigned int event) override {
        if (event != ModelRoot::EvtTyp_Model_Initialize) {
            return ModelResult_NotSupported;
        }
        for (std::size_t i = 0; updaters != nullptr && i < updaters->size(); ++i) {
            (*updaters)[i]->initialize(this);
        }
        return ModelResult_Success;
    }

    using P::update;
    // Hands a value to one updater; the leaf kinds give it meaning.
    virtual unsigned int update(ModelUpdater<T>*, const void*, unsigned int) {
        return ModelResult_NotSupported;
    }

protected:
    // Calls f on every updater; indexed so that an updater may unsubscribe while called.
    template <typename F> void forEachUpdater(F f) {
        for (std::size_t i = 0; updaters != nullptr && i < updaters->size(); ++i) {
            f((*updaters)[i]);
        }
    }

private:
    std::vector<ModelUpdater<T>*>* updaters = nullptr;
};

} // namespace ModelSrv_vst_rack_qx
