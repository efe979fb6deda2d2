#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UILabel.h"

class HeroVo;

// The talk bubble of the line-up editor: after a hero is placed next to a hero that has lines
// for it, the two play an exchange, one line after the other, counted in frames.
class BuZhenBubbles : public plat::Component {
public:
    PLAT_COMPONENT(BuZhenBubbles)

    // A line is "slot|text"; an exchange is a list of lines.
    using Exchange = std::vector<std::string>;

    void Fields(plat::FieldVisitor& v) override;
    void Update() override;
    // The exchanges of the heroes of `slots` with the placed template, in slot order.
    static std::vector<Exchange> FindTalks(const std::vector<int32_t>& slots, int32_t upHero, int32_t upPos);
    // The same over heroes by slot (none for an empty slot).
    static std::vector<Exchange> FindTalks(const std::vector<const HeroVo*>& heroes, int32_t upHero, int32_t upPos);
    void StartTalks(std::vector<Exchange> talks);
    void Hide(plat::GameObject* = nullptr);

    plat::Ref<plat::GameObject> groupTalk;
    plat::Ref<plat::GameObject> imgBg;
    plat::Ref<plat::TweenScale> tsBg;
    plat::Ref<plat::UILabel> txtTalk;
    int32_t upPos = 0;
    int32_t upHero = 0;
    int32_t playSpeed = 0;
    int32_t wordIndex = 1;
    std::string word;
    std::vector<Exchange> talkArr;
    Exchange nowTalkArr;
    int32_t nowTalk = 0;
    int32_t nowTalkHero = -1;
    bool talkNext = false;
    int32_t sysId = 0;
    bool ifUpdate = false;

protected:
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void OnUp(const EventParam& arg);
    void OnDown(const EventParam& arg);
    void OnBuZhen(const EventParam&);
    void StartLine();
    // The line's text runs once the bubble has grown.
    void RunLine();
    void Listen1047(bool on);
    bool listening1047_ = false;
};
