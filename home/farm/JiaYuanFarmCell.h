/*
 * Declares the component behind one field of the farm panel, with the state and widgets it shows.
 * JiaYuanFarmPanel calls Create on its cells first, then reads index, staticNongTianVo and
 * rewardTypes to order them and enable the kind checkboxes. During a breeding run it asks
 * Plantable and GetIfShuaXinTarget whether a field still needs a breed, and starts one through
 * OnShuaXinConfirm.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

struct StaticJiaYuanNongTianVo;

// One field of the farm panel: its state, its five buttons and the breed animation.
class JiaYuanFarmCell : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanFarmCell)
    static constexpr int32_t kSpeedItem = 4200001;
    static constexpr const char* kPlantEffect = "Effects/jiayuan/zhongxia";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    void Create();
    void ShowView();
    void ChangeBtnState();
    void BtnClick(plat::GameObject* btn);
    void SelectItem(const EventParam& kindIndex);
    void UpdateOpenItem();
    // True makes a breeding run step past this field; false on a plantable field makes the run
    // breed it again.
    bool GetIfShuaXinTarget() const;
    // The run calls this after checking gold and the breed limit itself.
    void OnShuaXinConfirm();
    const StaticJiaYuanNongTianVo* GetStaticNongTianVo() const { return staticNongTianVo; }
    // Returns the member itself, not a copy; the panel keeps a pointer to it while it sets the
    // checkboxes.
    const std::vector<int32_t>& GetRewardType() const { return rewardTypes; }
    bool Plantable() const; // the plantable group is shown: empty or bred
    static int32_t GetItemIndex(int32_t kind);
    // The confirm text of a harvest of this field now.
    std::string HarvestText() const;

    int32_t index = 0;
    bool open = false;
    int32_t level = 0;
    int32_t nowRewardType = -1;
    // Null when the field has no config row; the panel then sorts the cell behind those with one.
    const StaticJiaYuanNongTianVo* staticNongTianVo = nullptr;
    std::vector<int32_t> rewardTypes;
    bool ifUpdate = false;
    std::string lastZupWuIcon;
    plat::Ref<plat::GameObject> nowGroup;
    bool ifShuaXin = false;
    int32_t nowIndex = 0;
    int32_t playspeed = 2;

    plat::Ref<plat::UILabel> txtReward, txtLevel, txtExp, txtGold, txtCountDown, txtOpen;
    plat::Ref<plat::GameObject> btnLevelUp, btnBoZhong, btnZhongZhi, btnShouHuo, btnAddSpeed;
    plat::Ref<plat::GameObject> groupInfo, groupKeZhongZhi, groupKeShouHuo;
    std::vector<plat::Ref<plat::UISprite>> items;
    std::vector<plat::Ref<plat::GameObject>> chooseItems;
    plat::Ref<plat::UITexture> imgTuDi, imgSeed;
    plat::Ref<plat::GameObject> group2, group4, group6, group8, group9;
    plat::Ref<plat::GameObject> tsEffect; // the planting effect's parent

private:
    int64_t EndTime() const;
    void Breed();
    void SetCropPictures(const std::string& name);
    plat::Ref<plat::GameObject> BandGroup() const;
    BusListeners listeners_;
    bool started_ = false;
};
