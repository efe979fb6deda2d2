#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

namespace plat {
class Tween;
class UISprite;
class Widget;
} // namespace plat

// The look of one bottom tab: a larger frame with its selected icon and label when its page is
// shown, the small unselected look otherwise.
class MainDownAnimController : public plat::Component {
public:
    PLAT_COMPONENT(MainDownAnimController)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ChangePage(int pg);
    void Revert(int pg);
    plat::Vec3 GetIconCenter() const;
    plat::Vec3 GetIconLocalPos(const plat::GameObject* ts) const;

    int page = 0;
    bool selected = false;
    plat::Ref<plat::Widget> widget;
    plat::Ref<plat::UISprite> icon, iconNS;
    plat::Ref<plat::Tween> tpIcon, tpWenZi, tsIcon, tsDi;
    plat::Ref<plat::Tween> tpNsIcon, tsNsIcon, tsNsDi;
    plat::Vec3 tpIconFrom, tpIconTo, tpWenZiFrom, tpWenZiTo, tsIconFrom, tsIconTo, tsDiFrom, tsDiTo;
};
