#include "hero/view/SpineHeroView.h"

// First bodies, so that the battle and line-up code can build against the figure; the hero
// feature fills them in.
void SpineHeroView::Fields(plat::FieldVisitor& v) { Component::Fields(v); }
void SpineHeroView::Create(int, int, int) {}
void SpineHeroView::ChangeAnimate(const std::string&, int, bool, std::function<void()>) {}
void SpineHeroView::ChangeRanderQ(int) {}
void SpineHeroView::ChangeScale() {}
void SpineHeroView::ChangePos(plat::Vec3) {}
void SpineHeroView::ChangeTimeScale(float ts) { timeScale = ts; }
void SpineHeroView::Flashing(float, const plat::Curve*, plat::Color) {}
float SpineHeroView::GetAnimDuration(const std::string&) const { return 0; }
void SpineHeroView::Destroy() {}
