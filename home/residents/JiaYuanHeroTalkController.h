#pragma once
#include <cstdint>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

class JiaYuanHeroCell;
struct StaticJiaYuanTalkVo;

// Starts a chat among the residents about once a minute: a scripted conversation of two heroes
// of one building, or a line of one hero alone.
class JiaYuanHeroTalkController : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanHeroTalkController)
    static constexpr int64_t kPause = 60'000;

    void Fields(plat::FieldVisitor& v) override;
    void Update() override;

    void InitTalk();
    void StartTalking();
    void Talk();
    void SelfTalk();
    // Cancels the pending next line of a conversation.
    void StopTalk();

    bool talking = false;
    std::vector<plat::Ref<JiaYuanHeroCell>> heros;
    std::vector<const StaticJiaYuanTalkVo*> talks;
    const StaticJiaYuanTalkVo* nowTalkVo = nullptr;
    int nowIndex = 0;
    float talkSpeed = 5;
    int64_t LastTalkTm = 0;
    bool init = false;

protected:
    void OnDestroyed() override;

private:
    // A chat that cannot go on: the bubble-close stamp, so the next starts a pause later.
    void GiveUp();
    TimeLineCall TalkCall();
    TimeLineCall SelfTalkCall();
};
