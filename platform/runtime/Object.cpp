/*
 * Gives each object a slot and a generation in one shared table, so a handle can tell its own
 * object from a later one in the same slot.
 */
#include "platform/runtime/Object.h"

#include <vector>

namespace plat {
namespace {

struct Slot {
    Object* obj = nullptr;
    uint32_t gen = 0;
};

// Main-thread only, like every scene object.
struct SlotTable {
    std::vector<Slot> slots{Slot{}}; // slot 0 is never used, so a zero ObjRef is null
    std::vector<uint32_t> free;
    size_t live = 0;
};

SlotTable& Table() {
    static SlotTable t;
    return t;
}

} // namespace

Object::Object() {
    auto& t = Table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = uint32_t(t.slots.size());
        t.slots.push_back({});
    }
    Slot& s = t.slots[slot_];
    s.obj = this;
    // Reuse raises the generation, so handles to the previous occupant stop matching. After
    // 0xFFFFFFFF comes 1, because generation 0 marks a null handle.
    s.gen = s.gen + 1 == 0 ? 1 : s.gen + 1;
    gen_ = s.gen;
    ++t.live;
}

Object::~Object() {
    auto& t = Table();
    // The generation stays as it is until reuse; meanwhile an old handle still matches but reads
    // nullptr.
    t.slots[slot_].obj = nullptr;
    t.free.push_back(slot_);
    --t.live;
}

size_t Object::LiveCount() { return Table().live; }

ObjRef::ObjRef(const Object* obj) {
    if (obj) {
        index_ = obj->slot_;
        gen_ = obj->gen_;
    }
}

Object* ObjRef::Get() const {
    if (gen_ == 0) return nullptr;
    const auto& t = Table();
    if (index_ >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[index_];
    return s.gen == gen_ ? s.obj : nullptr;
}

} // namespace plat
