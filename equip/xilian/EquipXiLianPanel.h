#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/CallBack.h"
#include "equip/model/EquipHeroSource.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class EquipVo;
struct StaticStrengPriceVo;

// Refining of one extra attribute line of an orange or better piece: choose the line once,
// refine it up to five times for diamonds, or reset the choice for 1000 diamonds. The server
// decides every outcome; the panel checks the limits it shows and redraws on the state messages.
class EquipXiLianPanel : public BasePanel {
public:
    PLAT_COMPONENT(EquipXiLianPanel)
    static constexpr int kMaxTimes = 5;
    static constexpr int kResetPrice = 1000;

    void Fields(plat::FieldVisitor& v) override;

    void Create(std::shared_ptr<EquipVo> vo, int heroIndex);
    // Opens the panel on a bag piece by its index (drive files); false when none or no panel.
    static bool OpenForBagPiece(int32_t equipIndex);
    using BasePanel::Show;
    void Show(const EventParam& obj);
    void BtnClick(plat::GameObject* evt);
    void OnChoose(const EventParam& obj);
    void OnReset(const EventParam& obj);
    void OnBtnEnable(const EventParam& obj);

    plat::Ref<plat::UILabel> txtLevel, txtStrengLevel, txtName, txtTodayTime, txtTodayOneTime, txtPriceXiLian,
        txtPriceReset;
    plat::Ref<plat::UISprite> iconBg;
    plat::Ref<plat::UITexture> skillIcon;
    plat::Ref<plat::GameObject> btnChoose0, btnChoose1, btnChoose2, btnChoose3;
    plat::Ref<plat::GameObject> imgXiLianWenZi0, imgXiLianWenZi1, imgXiLianWenZi2, imgXiLianWenZi3;
    plat::Ref<plat::GameObject> imgXiLianZhongWenZi0, imgXiLianZhongWenZi1, imgXiLianZhongWenZi2,
        imgXiLianZhongWenZi3;
    plat::Ref<plat::UISprite> btnXiLian, btnReset;
    std::vector<plat::Ref<plat::UILabel>> citiao;
    std::vector<plat::Ref<plat::UILabel>> citiaoValue;
    std::vector<plat::Ref<plat::UISprite>> citiaoIcon;

    std::shared_ptr<EquipVo> equipVo;
    int heroIndex = 0;
    std::optional<EquipHeroSource::Hero> nowHero;
    const StaticStrengPriceVo* staticStrengPriceVo = nullptr;
    plat::Ref<plat::GameObject> tsEft;
    // The piece is neither on the hero nor in the bag any more.
    bool pieceGone = false;

protected:
    void Start() override;
    void Remove() override;

private:
    std::vector<plat::GameObject*> ChooseButtons() const;
    // The chosen line 1..4, or 0 for none (also for a value the piece or template cannot show).
    int ChosenLine() const;
    void Refine();
    void Reset();
    void Listen(bool on);
    bool listening = false;
};
