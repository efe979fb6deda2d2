/*
 * Draws one equipment piece with its icon, name, levels, marks and colored frame. Create stores
 * the piece and calls Show, which first clears the old frame effect and then draws either the
 * empty look or the piece with its config row. Show also works out the fly flag, which ShowFly
 * reads later, so ShowFly depends on a Show before it.
 */
#include "equip/cells/EquipCell.h"

#include "equip/info/EquipPanelUi.h"
#include "platform/bundle/Asset.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Runtime.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/ScreenKit.h"

// One hook serves every cell; until it is set, ShowFly does nothing.
std::function<void(EquipCell&)> EquipCell::flyHook;

void EquipCell::Fields(plat::FieldVisitor& v) {
    v.Field("skillIcon", skillIcon);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("zhuangdeng", zhuangdeng);
    v.Field("groupNew", groupNew);
    v.Field("imgSuo", imgSuo);
    v.Field("imgStrengSuo", imgStrengSuo);
    v.Field("bg", bg);
    v.Field("imgZhuanSheng", imgZhuanSheng);
    v.Field("container", container);
}

void EquipCell::Create(std::shared_ptr<EquipVo> vo) {
    equipVo = std::move(vo);
    Show();
}

void EquipCell::Show() {
    // Runs before the empty check, so an effect left by a high-color piece is removed even when
    // the cell becomes empty. The children are copied first because destroying them may change the
    // list being walked.
    if (auto* frame = bg.Get()) {
        plat::GameObject* fo = frame->gameObject();
        std::vector<plat::GameObject*> old;
        for (const auto& ch : fo->children()) old.push_back(ch.get());
        for (plat::GameObject* ch : old)
            if (fo->runtime()) fo->runtime()->Destroy(ch);
    }
    if (!equipVo) {
        staticEquipVo = nullptr;
        // The icon object stays active for an empty cell and gets the "kong" texture instead.
        if (auto* t = skillIcon.Get()) t->SetTexture("kong");
        if (auto* l = txtName.Get()) l->SetText("");
        if (auto* l = txtLevel.Get()) l->SetText("");
        if (auto* l = zhuangdeng.Get()) l->gameObject()->SetActive(false);
        ScreenKit::Show(groupNew, false);
        ScreenKit::Show(imgSuo, false);
        ScreenKit::Show(imgStrengSuo, false);
        if (auto* b = bg.Get()) b->gameObject()->SetActive(false);
        if (auto* z = imgZhuanSheng.Get()) z->gameObject()->SetActive(false);
        // Cleared so that a later ShowFly cannot start a flight for a piece that is gone.
        fly = false;
        return;
    }
    // These two marks come from the piece itself, so they are set before the config row is looked
    // up.
    ScreenKit::Show(groupNew, equipVo->newEquip);
    ScreenKit::Show(imgSuo, equipVo->suo);
    staticEquipVo = EquipPanelUi::Row(equipVo->equipTemlateId);
    if (!staticEquipVo) return;
    const StaticEquipVo& row = *staticEquipVo;
    if (auto* t = skillIcon.Get()) {
        auto asset = ResourceManager::GetEquipIcon(row.icon);
        t->SetTexture(asset ? asset->name : row.icon);
    }
    if (auto* l = txtName.Get()) {
        l->SetText(row.name);
        l->SetColor(AITool::GetRareColor(row.color));
    }
    if (auto* l = txtLevel.Get()) l->SetText("+" + std::to_string(equipVo->strengLevel));
    if (auto* l = zhuangdeng.Get()) {
        l->gameObject()->SetActive(true);
        l->SetText("R." + std::to_string(row.zhuangdeng));
    }
    // A nonzero wearer index arms the flight; 0 leaves it off.
    fly = EquipPanelUi::WareHeroIndex(equipVo->index) != 0;
    if (auto* frame = bg.Get()) {
        frame->gameObject()->SetActive(true);
        // Color 7 still uses a frame sprite; color 8 turns the sprite off and loads
        // "Effects/zhuansheng/itemBg8".
        if (row.color < 8) {
            frame->SetEnabled(true);
            frame->SetSpriteName(AITool::GetEquipColorBg(row));
            frame->MakePixelPerfect();
        } else {
            frame->SetEnabled(false);
            const std::string path = "Effects/zhuansheng/itemBg" + std::to_string(row.color);
            if (plat::GameObject* eft = PanelLoader::Instantiate(path, frame->gameObject())) {
                // The effect sits at the pivot when that is the center. For other pivots it moves
                // 50 right and 50 down, which is the middle of a 100 by 100 frame hung from its
                // top left corner.
                eft->SetLocalPosition(frame->pivot() == plat::Pivot::Center ? plat::Vec3{0, 0, 0}
                                                                            : plat::Vec3{50, -50, 0});
                // Sharing the frame's depth keeps the effect on the layer of the sprite it
                // replaces.
                for (auto* w : eft->GetComponentsInChildren<plat::Widget>(true)) w->SetDepth(frame->depth());
            }
        }
    }
    ScreenKit::Show(imgStrengSuo, equipVo->strengSuo);
    if (auto* z = imgZhuanSheng.Get()) {
        z->gameObject()->SetActive(row.zhuanshen != 0);
        if (row.zhuanshen != 0) z->SetTexture("PicRes/ZhuanSheng/ZSD" + std::to_string(row.zhuanshen));
    }
}

void EquipCell::ShowFly() {
    UIManager* ui = UIManager::instance;
    // The flight needs the fly flag from Show, an open EquipConfigInfoPanel and a set hook; if one
    // is missing, the call does nothing.
    if (fly && ui && ui->GetPanelById(PANEL_ID::EquipConfigInfoPanel) && flyHook) flyHook(*this);
}
