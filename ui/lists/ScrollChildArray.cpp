/*
 * Keeps an ordered run of weak cell references without duplicates, in a vector that grows in
 * steps. The vector's size is only capacity: length says how many slots count, and adding or
 * removing shifts the references so that the used slots stay together.
 */
#include "ui/lists/ScrollChildArray.h"

#include <string>

#include "platform/runtime/Log.h"
#include "ui/lists/SelfScrollBar.h"

// Runs before each write at list[length], so that slot exists: at length 10 with 10 slots the
// vector grows to 20.
void ScrollChildArray::GrowIfFull() {
    if (length >= int(list.size())) list.resize(list.size() + kGrowth);
}

void ScrollChildArray::Add(plat::GameObject* fc) {
    if (!fc || Contain(fc) >= 0) return;
    GrowIfFull();
    list[size_t(length)] = fc;
    ++length;
}

void ScrollChildArray::AddAt(plat::GameObject* fc, int index) {
    if (!fc || Contain(fc) >= 0) return;
    // A slot past the used ones is not a place in the order: a cell put there would sit outside
    // length and be lost to every walk of the array, so it goes to the end instead.
    if (index < 0 || index >= length) {
        if (index < 0 || index > length)
            plat::Log::Error("ScrollChildArray: insert at " + std::to_string(index) + " of " + std::to_string(length) +
                             " cells; appended");
        Add(fc);
        return;
    }
    GrowIfFull();
    // Copies from the back so that no reference is overwritten before it has moved: inserting at 1
    // of 3 copies slot 1 only after slot 2.
    for (int i = length; i > index; --i) list[size_t(i)] = list[size_t(i - 1)];
    list[size_t(index)] = fc;
    ++length;
}

int ScrollChildArray::Contain(const plat::GameObject* fc) const {
    if (!fc) return -1;
    for (int i = 0; i < length; ++i)
        if (list[size_t(i)].Get() == fc) return i;
    return -1;
}

plat::GameObject* ScrollChildArray::RemoveAt(int index) {
    if (index < 0 || index >= length || list[size_t(index)].Untyped().IsNull()) return nullptr;
    plat::GameObject* out = list[size_t(index)].Get();
    for (int i = index; i < length - 1; ++i) list[size_t(i)] = list[size_t(i + 1)];
    list[size_t(length - 1)] = plat::Ref<plat::GameObject>();
    --length;
    return out;
}

// For an absent object Contain gives -1, which RemoveAt answers with nullptr.
plat::GameObject* ScrollChildArray::Remove(const plat::GameObject* fc) { return RemoveAt(Contain(fc)); }

void ScrollChildArray::Clear() {
    list.assign(kGrowth, plat::Ref<plat::GameObject>());
    length = 0;
}

void ScrollChildArray::InitGroup(int index) {
    for (int i = 0; i < length; ++i)
        if (plat::GameObject* go = list[size_t(i)].Get())
            if (auto* bar = go->GetComponent<SelfScrollBar>()) bar->Group = index;
}

plat::GameObject* ScrollChildArray::Get(int index) const {
    return index >= 0 && index < length ? list[size_t(index)].Get() : nullptr;
}
