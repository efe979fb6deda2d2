#pragma once
#include <vector>

#include "platform/runtime/GameObject.h"

// The cells of a drag list in display order: slots 0 .. length-1 are used, with no gaps. Cells
// are held weakly, since the scene may destroy them before the list lets go.
class ScrollChildArray {
public:
    static constexpr int kGrowth = 10;

    // Appends; an object already present (or none) is ignored.
    void Add(plat::GameObject* fc);
    // Inserts at index, moving the cells from there one place back; an index past the end
    // appends.
    void AddAt(plat::GameObject* fc, int index);
    // The object's slot, or -1.
    int Contain(const plat::GameObject* fc) const;
    // Takes the cell at index out and closes the gap; nullptr when there is none (or it is gone).
    plat::GameObject* RemoveAt(int index);
    plat::GameObject* Remove(const plat::GameObject* fc);
    void Clear();
    // Puts every cell into drag-list group `index`.
    void InitGroup(int index);

    // The cell at a used slot, nullptr outside them or when it is gone.
    plat::GameObject* Get(int index) const;

    std::vector<plat::Ref<plat::GameObject>> list = std::vector<plat::Ref<plat::GameObject>>(kGrowth);
    int length = 0;

private:
    void GrowIfFull();
};
