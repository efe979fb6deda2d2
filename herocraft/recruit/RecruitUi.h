#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "platform/runtime/GameObject.h"
#include "ui/panels/PANEL_ID.h"

struct StaticHeroVo;
class BasePanel;

// Steps the recruitment, pop-up, box and synthesis panels share.
class RecruitUi {
public:
    static const StaticHeroVo* Hero(int32_t templateId);
    // The hero of the first entry of a reward text ("type|id|count#..."); nullptr when the text
    // holds no entry or no such hero.
    static const StaticHeroVo* FirstHero(const std::string& reward, int32_t* type = nullptr);
    // An effect at the origin of `parent`, scale 1; nullptr (logged by the loader) when missing.
    static plat::GameObject* Effect(const std::string& path, plat::GameObject* parent);
    static void DestroyChildren(plat::GameObject* parent);
    static void CloseSelf(BasePanel& panel);
    // The bag's count of an item; 0 without the bag or the item.
    static int32_t ItemNum(int32_t templateId);
    // Whether the closed panel of a PnClose event is of class P.
    template <class P>
    static bool Closed(const std::any& e);
};

#include "ui/panels/BasePanel.h"

template <class P>
bool RecruitUi::Closed(const std::any& e) {
    BasePanel* const* p = std::any_cast<BasePanel*>(&e);
    return p && *p && dynamic_cast<P*>(*p);
}
