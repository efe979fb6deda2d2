#pragma once
#include <functional>
#include <string>

#include "social/friend/FriendVo.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

class HeroStarComponent;

// One friend of the friends' homes list, with a visit button.
class JiaYuanFriendBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(JiaYuanFriendBar)
    static constexpr const char* kTemplate = "UI/JiaYuanPanel/JiaYuanFriendPanel/JiaYuanFriendBar";

    // The row's data: the friend and the visit to start with its name.
    struct Data {
        FriendVo friendVo;
        std::function<void(const std::string& name)> cb;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;

    plat::Ref<plat::UITexture> imgHead;
    plat::Ref<plat::UILabel> txtName, txtLevel;
    plat::Ref<HeroStarComponent> heroStar;
    plat::Ref<plat::GameObject> btnBaiFang;
    FriendVo friendVo;
    std::function<void(const std::string& name)> cb;
};
