#pragma once
#include <any>
#include <array>

#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/GameObject.h"

// The five cells "cell1" to "cell5" of a plane-war list row, each handed its place of the row's
// data (all five emptied for a row without data).
template <class Cell, class Item>
struct WeiMianFiveCellRow {
    using Data = std::array<Item, 5>;

    std::array<plat::Ref<Cell>, 5> cells;

    void Fields(plat::FieldVisitor& v) {
        static const char* kNames[] = {"cell1", "cell2", "cell3", "cell4", "cell5"};
        for (size_t k = 0; k < 5; ++k) v.Field(kNames[k], cells[k]);
    }
    void Create(const std::any& data) {
        const Data* d = std::any_cast<Data>(&data);
        for (size_t k = 0; k < 5; ++k)
            if (Cell* c = cells[k].Get()) c->Create(d ? (*d)[k] : nullptr);
    }
};
