#pragma once
#include <optional>
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/BasePanel.h"

class SelectGroup;
class SpineHeroView;
class ZhanChangSkillComponent;
namespace plat {
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UILabel;
class UISprite;
class UISpriteAnimation;
class UITexture;
} // namespace plat

// The opening draft: seven times three offered heroes, one taken each time. The server decides
// offers and picks; the panel redraws on every state message and sends the pick 1 s after the
// press, once the spark has flown to the row of drafted heroes.
class ZhanChangChuShiPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhanChangChuShiPanel)
    static constexpr int kPicks = 7;
    static constexpr float kChooseAnim2 = 0.55f;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView(const EventParam& = {});
    void OnSelectHero(int index);
    void BtnClick(plat::GameObject* btn);
    // The back key leaves as the run hub's back does, through the leave prompt; a tap on the
    // leave button leaves at once.
    void ClickCloseBg(plat::GameObject* goObj) override;
    void SendPktLateTime(const EventParam& = {});
    void TheShowTweenPlay(const EventParam& = {});
    void PlayChooseAnim2(const EventParam& = {});

    plat::Ref<plat::GameObject> btnLeave, btnChoose;
    plat::Ref<SelectGroup> selectHero;
    std::vector<plat::Ref<plat::TweenScale>> tsHero, tsHeroParent;
    plat::Ref<ZhanChangSkillComponent> skill;
    plat::Ref<plat::UISprite> imgType;
    plat::Ref<plat::UITexture> imgZhongZu;
    plat::Ref<plat::UILabel> txtDuty, txtName;
    std::vector<plat::Ref<plat::UITexture>> heroIcons;
    plat::Ref<plat::GameObject> objXuanZeZhong;
    std::optional<StaticHeroVo> nowHero;
    // Per offer slot: its row, none for an empty slot or an id the table lacks.
    std::vector<std::optional<StaticHeroVo>> staticHeroVos;
    std::vector<plat::Ref<SpineHeroView>> spineHeroViews;
    plat::Ref<plat::TweenAlpha> tsShowAlpha;
    plat::Ref<plat::TweenPosition> tsShowPos;
    std::vector<plat::Ref<plat::UISpriteAnimation>> aniSprits;
    float waitTime = 0.4f;
    float waitFlyEftTime = 1;
    int tempSelect = -1;
    int nowIndex = 0; // the offer slot selected

    // The pick fixed at the press: sent only while the run is still in the state it was made in.
    struct Pick {
        int32_t whileState = 0;
        int32_t operate = 0;
        int32_t id = 0;
    };
    std::optional<Pick> pending;

protected:
    void OnDestroyed() override;

private:
    void WhenChangeSelect(int pos);
    void ChangeSelect();
    void PlayChooseAnim();
    plat::GameObject* SlotFrame() const;
    void Cancel();

    BusListeners listeners_;
};
