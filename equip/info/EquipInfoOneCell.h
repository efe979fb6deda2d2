#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "equip/model/EquipHeroSource.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"

class EquipVo;
struct StaticEquipVo;

// The detail of one piece: icon, name, slot, levels, attribute lines, set members and bonuses,
// descriptions. Its template gives 25 row widgets in a fixed order (0-4 attributes, 5 under
// them, 6 set header, 7-14 members, 15 bonus header, 16-20 bonuses, 21 description header,
// 22-23 descriptions, 24 bottom); the shown rows are stacked top down and the background
// grows with them.
class EquipInfoOneCell : public plat::Component {
public:
    PLAT_COMPONENT(EquipInfoOneCell)
    static constexpr int kRows = 25;

    void Fields(plat::FieldVisitor& v) override;

    // level -1 measures a sealed piece against the role's level.
    void Create(std::optional<EquipHeroSource::Hero> hero, std::shared_ptr<EquipVo> vo, bool chatShow, bool itemShow,
                int level);
    void Show();

    std::vector<plat::Ref<plat::Widget>> lines;
    std::vector<plat::Ref<plat::UILabel>> attTypes, attValues;
    plat::Ref<plat::UILabel> txtKeQiangHua;
    std::vector<plat::Ref<plat::UILabel>> txtSetPart;
    plat::Ref<plat::UILabel> txtSetName, txtSetNum;
    std::vector<plat::Ref<plat::UILabel>> txtSetAddType, txtSetAddValue;
    plat::Ref<plat::UILabel> txtDesc1, txtDesc;
    plat::Ref<plat::UISprite> bg;
    plat::Ref<plat::Widget> container, containerInside;
    plat::Ref<plat::GameObject> ifEquip;
    plat::Ref<plat::UILabel> txtName, txtBody, txtLevel, txtStrengLevel;
    plat::Ref<plat::UISprite> colorBg;
    plat::Ref<plat::UITexture> skillIcon;
    plat::Ref<plat::GameObject> txtFengYing, imgTaoZhuang;
    plat::Ref<plat::UITexture> imgZhuanSheng;

    std::optional<EquipHeroSource::Hero> nowHero;
    std::shared_ptr<EquipVo> equipVo;
    bool chatShow = false;
    bool itemShow = false;
    int level = -1;
    std::vector<plat::Ref<plat::Widget>> showLines;

protected:
    void Start() override;
    // What the wardrobe twin answers differently.
    virtual bool CountsMember(int32_t templateId) const;
    virtual bool ShowsWornMark() const;
    virtual bool Placeholders() const { return true; }
    virtual bool FrameRows() const { return !itemShow; }
    virtual bool FitsDescriptions() const { return true; }
    virtual int SealLevel() const { return level; }

private:
    void ShowRow(int i);
    void ShowAttributes(const StaticEquipVo& row);
    void ShowSet(const StaticEquipVo& row);
    void Stack();
};
