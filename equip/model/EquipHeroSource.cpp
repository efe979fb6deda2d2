/*
 * Answers two questions by scanning the list that the current source returns. Both walk the heroes
 * in order and stop at the first match; with no source set the answers are 0 and false.
 */
#include "equip/model/EquipHeroSource.h"

#include "ui/text/EquipVo.h"

EquipHeroSource* EquipHeroSource::current = nullptr;

int32_t EquipHeroSource::GetWareHeroIndex(const EquipVo& equip) {
    if (!current) return 0;
    for (const Hero& h : current->Heroes())
        for (const auto& worn : h.equips)
            if (worn && worn->index == equip.index) return h.index;
    return 0;
}

bool EquipHeroSource::IsSavePageBound(int32_t pageIndex) {
    if (!current) return false;
    for (const Hero& h : current->Heroes())
        if (h.savePageIndex == pageIndex) return true;
    return false;
}
