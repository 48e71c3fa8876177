#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace platform {

/// Something that a Handle can watch: a node or a component. It keeps its address for life.
class Object {
public:
    /// Identifies an object for good: a slot is used again, but never with the same generation.
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        [[nodiscard]] bool alive() const;
        friend bool operator==(Id, Id) = default;
    };

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] Id objectId() const { return id_; }

protected:
    Object();
    ~Object();

private:
    Id id_;
};

/// A reference to a node or component that tests as absent once that has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : object_(&object), id_(object.objectId()) {}
    Handle(T* object) : object_(object), id_(object ? object->objectId() : Object::Id{}) {}

    [[nodiscard]] T* get() const { return id_.alive() ? object_ : nullptr; }
    explicit operator bool() const { return id_.alive(); }

    /// Using an absent object throws, which ends only the running callback.
    T& operator*() const {
        if (!id_.alive()) throw std::logic_error("use of a scene object that is absent");
        return *object_;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    T* object_ = nullptr;
    Object::Id id_;
};

}  // namespace platform
