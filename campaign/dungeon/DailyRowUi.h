#pragma once
#include <string>

#include "platform/runtime/GameObject.h"

class DropItem;

// Small drawing steps the dungeon rows share.
class DailyRowUi {
public:
    // A reward icon with one entry, or hidden for none.
    static void ShowDrop(DropItem* icon, const std::string& entry);
    // The double-reward mark right of a label of the icon (its count or its name), in the
    // row's frame, `extra` further right.
    static void PlaceMark(plat::GameObject* mark, DropItem* icon, bool byName, float extra);
    // The first row of a dungeon table with (type, level + 1), else (type, level).
    template <class Pool>
    static auto NextRow(const Pool* pool, int type, int level) -> decltype(pool->GetStaticDataVo(type, level)) {
        if (!pool) return nullptr;
        auto row = pool->GetStaticDataVo(type, level + 1);
        return row ? row : pool->GetStaticDataVo(type, level);
    }
};
