#pragma once
#include <optional>
#include <vector>

#include "core/CallBack.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BasePanel.h"

class HeroVo;

// One-click star-up (393): over the idle heroes of at most 4 stars it finds runs of six of one
// star in the selection and stars up the first with the other five, one request per answer,
// until no run is left.
class YiJianShengXingPanel : public BasePanel {
public:
    PLAT_COMPONENT(YiJianShengXingPanel)

    static constexpr const char* kBarPath = "UI/HeroPanel/shengjiPanel/ShengJiPackageHeroBar";
    static constexpr int kMinRows = 6;
    static constexpr int kLimit = 9999;
    // A pass that hears nothing back ends by itself.
    static constexpr float kAnswerTimeout = 10.f;

    struct Group {
        HeroVo* target;
        std::vector<HeroVo*> materials;
    };
    // The first hero of the list followed by five of its own star (heroes of more than 4 stars
    // end the search).
    static std::optional<Group> FindGroup(const std::vector<HeroVo*>& selection);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(HeroVo* hero);
    void ShowHero();
    bool ShengXing(bool send);
    void OnHeroRemove(const EventParam& obj);
    void OnSuccess(const EventParam& obj);
    void BtnClick(plat::GameObject* btn);

    plat::Ref<EndlessScrollView> scrollView;
    plat::Ref<plat::GameObject> btnXuanZhong, btnShengXing, mask;

    HeroVo* nowHero = nullptr;
    std::vector<HeroVo*> allHeros;
    // A 108 is out and its answer not in yet.
    bool waiting = false;

protected:
    void OnDestroyed() override;

private:
    void EndRun();
    void ArmTimeout();
    int serial_ = 0;
    bool started_ = false;
};
