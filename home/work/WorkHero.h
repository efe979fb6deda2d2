#pragma once
#include <cstdint>
#include <memory>

class HeroVo;

// The player's hero behind a partner record: an owned one, else one lent out as an assistant;
// none when the hero has left the collection.
std::shared_ptr<HeroVo> WorkHero(int32_t hbIndex);
