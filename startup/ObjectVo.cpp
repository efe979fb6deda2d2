/*
 * Hands out parked objects from the back of the list and turns to NewObject only when none is
 * left.
 */
#include "startup/ObjectVo.h"

std::any ObjectVo::GetObject() {
    if (list.empty()) return NewObject();
    std::any top = std::move(list.back());
    list.pop_back();
    return top;
}

void ObjectVo::PushObject(std::any obj) { list.push_back(std::move(obj)); }

std::any ObjectVo::NewObject() {
    ++index;
    return {};
}
