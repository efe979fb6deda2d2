/*
 * Resolves a slot in two steps, from its position to a hero index and from there by linear search
 * to the shared hero record.
 */
#include "squad/assist/ZhuZhanVo.h"

#include "hero/model/HeroVo.h"

std::shared_ptr<HeroVo> ZhuZhanVo::GetHeroVoByPos(int32_t pos) const {
    if (pos < 1 || pos > 4) return nullptr;
    // Positions count from 1 and the array from 0.
    const int32_t index = posHeroIndexs[size_t(pos - 1)];
    return index == 0 ? nullptr : GetHeroVo(index);
}

std::shared_ptr<HeroVo> ZhuZhanVo::GetHeroVo(int32_t index) const {
    for (const auto& h : heros)
        if (h && h->index == index) return h;
    return nullptr;
}
