#pragma once
#include "hero/skill/HeroSkillZhuanJingTaskBar.h"

// One reincarnation task (and one assist-hero unlock task): drawn as a specialisation task is,
// its way to the task closes the reincarnation and artifact task panels behind it.
class ZhuanShengTaskBar : public HeroSkillZhuanJingTaskBar {
public:
    PLAT_COMPONENT(ZhuanShengTaskBar)
    static constexpr const char* kTemplate = "UI/HeroPanel/ZhuanShengTaskPanel/ZhuanShengTaskBar";

protected:
    void Start() override;
};
