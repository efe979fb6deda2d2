// First bodies of the hero screen's attribute and growth tabs, so that the hero screen builds
// against them; the tabs' own work replaces this file.
#include "hero/screen/HeroPanelShuXingComponent.h"
#include "hero/screen/HeroPanelTiShengComponent.h"

void HeroPanelShuXingComponent::Fields(plat::FieldVisitor& v) { Component::Fields(v); }
void HeroPanelShuXingComponent::Create(std::shared_ptr<HeroVo>, const StaticHeroVo*) {}
void HeroPanelShuXingComponent::UpdateTianFuPt(bool) {}
void HeroPanelShuXingComponent::UpdateJiNengMainPt(bool) {}
void HeroPanelShuXingComponent::UpdateJiNengHeroPt(bool) {}

void HeroPanelTiShengComponent::Fields(plat::FieldVisitor& v) { Component::Fields(v); }
void HeroPanelTiShengComponent::Create(std::shared_ptr<HeroVo>, const StaticHeroVo*, int) {}
