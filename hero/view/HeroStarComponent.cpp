/*
 * Shows a badge picture with an effect on top and, for counts 1 and 2, rebuilds the effect on a
 * timer. Create drops the previous badge and its pending timer event, then MakeEffect hangs the
 * effect under the picture. Replay replaces that effect and books the next timer event itself,
 * handing on the effect path as the event parameter.
 */
#include "hero/view/HeroStarComponent.h"

#include "core/TimeLine.h"
#include "core/Tools.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

void HeroStarComponent::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("depth", depth);
}

void HeroStarComponent::Create(int starNum) {
    // Removed before anything else, so a replay booked for an earlier count cannot run on the new
    // badge, or after a count below 1 has cleared it.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &HeroStarComponent::Replay));
    gameObject()->SetLocalScale({1, 1, 1});
    Tools::ClearTransFormChild(gameObject());
    tex = nullptr;
    eft = nullptr;
    if (starNum < 1) return;
    plat::GameObject* icon = Tools::CreateSceneObject("UI/HeroPanel/ZhuanShengIcon", gameObject(), {}, {1, 1, 1});
    plat::UITexture* t = icon ? icon->GetComponent<plat::UITexture>() : nullptr;
    if (!t) return;
    tex = t;
    // Beside the hero screen's own plate the badge has its own larger art.
    const plat::GameObject* parent = gameObject()->parent();
    const bool heroScreen = parent && (parent->name() == "HeroPanel(Clone)" || parent->name() == "HeroPanel");
    // For a count of 3 the hero screen uses "3ZD" for both picture and effect; elsewhere the
    // picture is "3Z" and the effect "3ZX".
    const std::string picture = heroScreen ? "ZD" : "Z";
    const std::string effect = heroScreen ? "ZD" : "ZX";
    t->SetTexture("PicRes/ZhuanSheng/" + std::to_string(starNum) + picture);
    t->SetDepth(depth);
    const std::string path = "Effects/zhuansheng/" + std::to_string(starNum) + effect;
    MakeEffect(path);
    if (starNum <= 2)
        if (TimeLine* tl = TimeLine::GetInstance())
            tl->AddTimeEvent(TimeLineCall(this, &HeroStarComponent::Replay), kReplaySeconds, EventParam(path), gameObject());
}

void HeroStarComponent::MakeEffect(const std::string& path) {
    plat::UITexture* t = tex.Get();
    if (!t) return;
    plat::GameObject* go = Tools::CreateSceneObject(path, t->gameObject(), {}, {1, 1, 1});
    plat::UISprite* s = go ? go->GetComponentInChildren<plat::UISprite>(true) : nullptr;
    eft = s;
    // One above the picture, so 33 with the default depth of 32.
    if (s) s->SetDepth(depth + 1);
}

void HeroStarComponent::Replay(const EventParam& param) {
    // The cast gives null when the parameter holds no string; the replay then ends without booking
    // another.
    const std::string* path = std::any_cast<std::string>(&param);
    plat::UITexture* t = tex.Get();
    if (!path || !t) return;
    // Clears the children of the picture, not of this component, so the picture itself stays while
    // its effect is replaced.
    Tools::ClearTransFormChild(t->gameObject());
    MakeEffect(*path);
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &HeroStarComponent::Replay), kReplaySeconds, param, gameObject());
}

void HeroStarComponent::OnDestroyed() {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &HeroStarComponent::Replay));
}
