#pragma once
#include <memory>

class HeroVo;

// The hero the open hero screen shows, else none: features above read it (the line-up's power
// rise lists that hero's attributes) without the screen's class.
std::shared_ptr<HeroVo> ShownHero();
