#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/BusListeners.h"
#include "home/model/HuoBanVo.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"

class JiaYuanHeroTalkController;
class JiaYuanModel;
class SpineHeroView;
struct StaticHeroVo;
struct StaticJiaYuanTalkSelfVo;

// One hero standing in the home: a partner at work drawn as an animated figure with a shadow,
// a speech bubble, a ready marker and (in the house) an add-speed button; or the pet.
class JiaYuanHeroCell : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanHeroCell)
    static constexpr const char* kFigure = "UI/BattlePanel/SpineActiveView";
    static constexpr int64_t kReadyAfter = 43'200'000; // 12 hours
    static constexpr int64_t kSpeedUpUntil = 86'400'000;
    static constexpr int32_t kSpeedUpItem = 4200002;
    static constexpr int32_t kPetDepth = 2252;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(std::optional<HuoBanVo> record, const JiaYuanModel* model);
    void CreateTalk(JiaYuanHeroTalkController* talk);
    void ShowView();
    void ShowPet();
    void ShowTip(const EventParam& = {});
    void StartSelfTalk();
    void StartTalk(const std::string& text);
    void StopTalk();
    void Move(plat::Vec3 endPos, std::function<void(int)> walkEnd = {}, int param = 0);
    void ChangeDepth(int depth);
    void BtnClick(plat::GameObject* btn);

    // A house resident whose reward can be collected at `now`.
    bool Ready(int64_t now) const;
    // The add-speed question for a resident that started at `start`, asked at `now`.
    static std::string SpeedUpText(int64_t start, int64_t now);
    bool OwnHome() const;
    // Characters, not bytes: reading times count what the player reads.
    static size_t Characters(const std::string& text);

    plat::Ref<plat::Widget> objShadow;
    plat::Ref<plat::BoxCollider> boxCollider;
    plat::Ref<plat::GameObject> imgTip, groupTalkR, groupTalkL, btnAddSpeed, tsHero;
    plat::Ref<plat::UILabel> txtTalk, txtTalk1;
    plat::Ref<plat::TweenScale> ts;
    plat::Ref<plat::TweenPosition> tp;
    float walkSpeed = 100;
    int depth = 0; // the drawing order asked for last
    plat::Ref<SpineHeroView> heroView;
    const StaticHeroVo* staticHeroVo = nullptr;
    const StaticJiaYuanTalkSelfVo* staticJiaYuanTalkSelfVo = nullptr;
    plat::Ref<JiaYuanHeroTalkController> controller;
    std::optional<HuoBanVo> huobanVo;
    const JiaYuanModel* nowModel = nullptr;

protected:
    void OnDestroyed() override;

private:
    void MakeFigure(int32_t heroId, int32_t skin);
    void Collect();
    void AskSpeedUp();
    BusListeners listeners_;
    bool started_ = false;
};
