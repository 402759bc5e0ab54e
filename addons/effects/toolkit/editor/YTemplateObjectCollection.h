#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// An ordered list of distinct, non-null pointers. Whether it owns them is the caller's choice at
// each removal; the list itself never deletes on destruction.
template <typename T> class YTemplateObjectCollection {
public:
    YTemplateObjectCollection() = default;
    YTemplateObjectCollection(const YTemplateObjectCollection&) = delete;
    YTemplateObjectCollection& operator=(const YTemplateObjectCollection&) = delete;
    virtual ~YTemplateObjectCollection() = default;

    // The caller keeps index in range.
    virtual T* operator[](std::int64_t index) { return objects_[static_cast<std::size_t>(index)]; }
    virtual const T* operator[](std::int64_t index) const {
        return objects_[static_cast<std::size_t>(index)];
    }
    virtual bool AddObject(T* object) {
        if (object == nullptr || HasObject(object)) {
            return false;
        }
        objects_.push_back(object);
        return true;
    }
    virtual bool RemoveObject(T* object, bool del) {
        const std::int64_t index = GetObjectIndex(object);
        if (index < 0) {
            return false;
        }
        objects_.erase(objects_.begin() + index);
        if (del) {
            delete object;
        }
        return true;
    }
    // From the back, so that deleting an entry that removes others from this list meets no
    // stale position; an entry whose removal fails leaves the list all the same.
    virtual void RemoveAllObjects(bool del) {
        while (!objects_.empty()) {
            T* last = objects_.back();
            if (!RemoveObject(last, del)) {
                objects_.pop_back();
            }
        }
    }
    virtual bool HasObject(const T* object) const { return GetObjectIndex(object) >= 0; }
    virtual std::int64_t GetNumObjects() const {
        return static_cast<std::int64_t>(objects_.size());
    }
    virtual std::int64_t GetObjectIndex(const T* object) const {
        if (object == nullptr) {
            return -1;
        }
        auto it = std::find(objects_.begin(), objects_.end(), object);
        return it == objects_.end() ? -1 : static_cast<std::int64_t>(it - objects_.begin());
    }
    virtual T* GetObjectByIndex(std::int64_t index) const {
        if (index < 0 || index >= GetNumObjects()) {
            return nullptr;
        }
        return objects_[static_cast<std::size_t>(index)];
    }

private:
    std::vector<T*> objects_;
};

// Panes and controls, found by tag.
template <typename T> class YTemplatePaneCollection : public YTemplateObjectCollection<T> {
public:
    // The first entry at start or later with the tag; null for a negative start.
    virtual T* GetObjectByTag(std::int64_t tag, std::int64_t start) const {
        if (start < 0) {
            return nullptr;
        }
        for (std::int64_t i = start; i < this->GetNumObjects(); ++i) {
            T* object = this->GetObjectByIndex(i);
            if (object->GetTag() == tag) {
                return object;
            }
        }
        return nullptr;
    }
};

// The bitmap cache, found by resource id.
template <typename T> class YTemplateBitmapCollection : public YTemplateObjectCollection<T> {
public:
    virtual T* GetObjectByID(std::int64_t id) const {
        for (std::int64_t i = 0; i < this->GetNumObjects(); ++i) {
            T* object = this->GetObjectByIndex(i);
            if (object->GetResourceID() == id) {
                return object;
            }
        }
        return nullptr;
    }
};
