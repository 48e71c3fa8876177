#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/node.h"

/// The base of short-lived objects that are used again instead of destroyed. Each derived class `T` has its own pool.
///
/// The pool neither shows nor hides anything: an object hides itself, then calls `ReturnPool`.
template <typename T>
class PoolObjMana : public platform::Component {
public:
    ~PoolObjMana() override {
        const auto object = std::ranges::find(poolList, this);
        if (object == poolList.end()) return;
        poolList.erase(object);
        if (isPoolOK) --poolNum;
    }

    /// The first free object, or else a new one that `prefab` builds under `parent`.
    static T& GetObj(const platform::Prefab<T>& prefab, platform::Node& parent) {
        PoolObjMana& object = poolNum > 0 ? takeFree() : create(prefab, parent);
        object.isPoolOK = false;
        return static_cast<T&>(object);
    }

    /// The same, but null while `max` objects are in use.
    [[nodiscard]] static T* GetObj(const platform::Prefab<T>& prefab, platform::Node& parent, int max) {
        return GetPoolCount() - poolNum < max ? &GetObj(prefab, parent) : nullptr;
    }

    /// How many objects there are, free or in use.
    [[nodiscard]] static int GetPoolCount() { return static_cast<int>(poolList.size()); }

    void ReturnPool() {
        if (!isPoolOK) ++poolNum;
        isPoolOK = true;
    }

    /// True while the object is free.
    [[nodiscard]] bool IsPoolOK() const { return isPoolOK; }

private:
    /// Prepares a new object, once.
    virtual void Init() {}

    static PoolObjMana& takeFree() {
        --poolNum;
        return **std::ranges::find_if(poolList, &PoolObjMana::isPoolOK);
    }

    static PoolObjMana& create(const platform::Prefab<T>& prefab, platform::Node& parent) {
        PoolObjMana& object = parent.instantiate("pooled", prefab);
        poolList.push_back(&object);
        object.Init();
        return object;
    }

    static inline std::vector<PoolObjMana*> poolList;
    static inline int poolNum = 0;  ///< How many are free.

    bool isPoolOK = true;
};
