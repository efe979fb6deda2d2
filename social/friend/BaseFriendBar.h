#pragma once
#include <any>
#include <memory>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

class FriendVo;
class HeroStarComponent;

// The base of every friend-list row: head, name with squad, region, level and rebirth badge.
// Rows take a std::shared_ptr<FriendVo>.
class BaseFriendBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(BaseFriendBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& obj) override;
    std::shared_ptr<FriendVo> GetFriendVo() const { return mydata; }
    void SortPos();

    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UILabel> txtName, txtCity, txtLevel;
    plat::Ref<HeroStarComponent> heroStar;
    std::shared_ptr<FriendVo> mydata;

protected:
    // Draws nothing while no record is bound.
    virtual void Show();
};
