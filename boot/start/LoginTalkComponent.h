#pragma once
#include <optional>
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticLoginTalkPool.h"

namespace plat {
class SkeletonPlayer;
class TweenScale;
class UILabel;
} // namespace plat

// The talking hero of the boot screen: one hero per start of the screen, in turn across starts;
// a tap makes it say its next line as typewriter text in a bubble that follows its "talk" bone.
class LoginTalkComponent : public plat::Component {
public:
    PLAT_COMPONENT(LoginTalkComponent)

    // Typewriter speed and the time a line without voice stays up, in frames.
    static constexpr float kCharsPerFrame = 0.25f;
    static constexpr int kHoldFrames = 60;
    static constexpr float kBoneScale = 110;

    void Fields(plat::FieldVisitor& v) override;

    void Init();
    void BtnClick(plat::GameObject* btn);
    void OnTimeLine(const EventParam& obj);
    void LoginTalkFirst(const EventParam& obj);

    // The big hero figure of a row's icon.
    static std::string HeroTemplateOf(const std::string& icon);

    plat::Ref<plat::GameObject> tsHero;
    plat::Ref<plat::GameObject> btnHero;
    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::TweenScale> groupDesc;

    std::optional<StaticLoginTalkVo> staticVo;
    int nowTalk = 0;
    bool clickable = false;
    bool firstTalk = true;
    plat::Ref<plat::SkeletonPlayer> anim;
    bool hasBone = false;
    bool talking = false;
    bool audioPlaying = false;
    std::string nowStr;
    float nowWordIndex = 0;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroyed() override;

private:
    bool listening_ = false;
};
