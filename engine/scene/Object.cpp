/*
 * Hands out ids for live objects and resolves them back to pointers. Construction claims a slot in
 * one shared table, and destruction empties it for reuse under a higher generation, so an old id
 * no longer matches.
 */
#include "engine/scene/Object.h"

namespace engine {
namespace {

// The one table of live objects of the process. Slots are reused with a new generation.
struct Registry {
    // Slot 0 is a placeholder that is never handed out.
    std::vector<uint32_t> generations{0};
    std::vector<Object*> objects{nullptr};
    std::vector<uint32_t> freeSlots;
};

Registry& Table() {
    static Registry r;
    return r;
}

}  // namespace

Object::Object() {
    Registry& r = Table();
    uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(r.objects.size());
        r.objects.push_back(nullptr);
        r.generations.push_back(0);
    }
    uint32_t gen = r.generations[index] + 1;
    // After 4294967295 the counter wraps to 0, which means dead, so it moves on to 1.
    if (gen == 0) gen = 1;
    r.generations[index] = gen;
    r.objects[index] = this;
    id_ = {index, gen};
}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
    Registry& r = Table();
    // The scene marks objects dead before freeing them; the destructor's second call ends here.
    if (id_.generation == 0) return;
    if (r.objects[id_.index] == this && r.generations[id_.index] == id_.generation) {
        r.objects[id_.index] = nullptr;
        r.freeSlots.push_back(id_.index);
    }
    id_.generation = 0;
}

bool Object::IsAlive() const { return id_.generation != 0; }

bool Object::IsAlive(ObjectId id) { return Lookup(id) != nullptr; }

Object* Object::Lookup(ObjectId id) {
    Registry& r = Table();
    if (id.generation == 0 || id.index >= r.objects.size()) return nullptr;
    if (r.generations[id.index] != id.generation) return nullptr;
    return r.objects[id.index];
}

}  // namespace engine
