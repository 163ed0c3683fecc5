#pragma once
// Base of everything in the scene that others may refer to: game objects and components.
// Each has a generation-checked id, so a Ref to it reads as absent once it is destroyed.
#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const ObjectId&) const = default;
    uint64_t Packed() const { return (uint64_t(generation) << 32) | index; }
};

class Object {
public:
    Object();
    virtual ~Object();
    // A copy is a new object with an id of its own (used when cloning templates).
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // False from the moment the object is destroyed (before its memory is released).
    bool IsAlive() const;
    static bool IsAlive(ObjectId id);
    static Object* Lookup(ObjectId id);

protected:
    // Marks the object dead at once; memory stays until the owner releases it.
    void MarkDestroyed();

private:
    ObjectId id_;
};

}  // namespace engine
