#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class BoxCollider;
class SkeletonPlayer;
class UILabel;
} // namespace plat

// The campaign's boss button: 1 attack the boss once, 2 start a continuous challenge, 3 the
// running challenge with its counter. A switch with a transition blocks clicks until it ends.
class BossBtnState : public plat::Component {
public:
    PLAT_COMPONENT(BossBtnState)

    void Fields(plat::FieldVisitor& v) override;
    void SetState(int state);
    void ChangeState(int state);
    void EndChange(const EventParam& obj = {});

    plat::Ref<plat::BoxCollider> box;
    plat::Ref<plat::SkeletonPlayer> anim;
    plat::Ref<plat::UILabel> txtNum, txtAttack, txtLianXu;
    int NowState = 1;
    bool isPlay = false;
    // The animation the last switch played ("" none), for tests and tools.
    std::string playing;

protected:
    void OnDestroyed() override;

private:
    void ResetAnim();
    void ShowCaption(int state);
    int target_ = 1;
};
