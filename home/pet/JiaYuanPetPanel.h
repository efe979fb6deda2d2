#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

class SpineHeroView;
struct StaticJiaYuanChongWuVo;

// The pet (1102): its name, level and experience, its farm bonus and finds, feeding and renaming.
// A pet that has never been named is named first (1110), before anything is drawn.
class JiaYuanPetPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanPetPanel)
    static constexpr int32_t kFood = 4200007; // premium pet food: double experience
    static constexpr float kFeedAnimTime = 0.69f;
    static constexpr int kPetDepth = 20;
    static constexpr const char* kViewTemplate = "UI/BattlePanel/SpineActiveView";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    // The pet's figure of a table row under `holder`, replacing what was there; none when the
    // skeleton cannot be made.
    static SpineHeroView* MakePetView(plat::GameObject* holder, const StaticJiaYuanChongWuVo& row);
    // The index of the find icon of a reward type.
    static int32_t ItemIndex(int32_t rewardType);

    bool ifFeed = false;
    plat::Ref<SpineHeroView> petView;
    const StaticJiaYuanChongWuVo* staticChongWuVo = nullptr;
    plat::Ref<plat::UILabel> txtName, txtLevel, txtExp, txtAdd, txtGold;
    plat::Ref<plat::UISprite> imgExp;
    plat::Ref<plat::GameObject> btnAnPai, btnInfo, btnRename, btnFeed, objOut, tsPet;
    std::vector<plat::Ref<plat::UISprite>> items;

private:
    void Feed();
    void PlainFeed(bool fromDialog);
    void FeedStarted();
    void ShowFinds();
    BusListeners listeners_;
    bool viewMade_ = false;
};
