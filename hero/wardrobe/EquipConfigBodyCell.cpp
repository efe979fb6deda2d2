/*
 * Draws one body slot of a configuration, either with its piece or as an empty slot, and opens the
 * piece's details on a tap. Create stores the piece and its configuration and repaints; Start
 * paints as well, so a cell nobody has filled still gets its empty look. Show looks up the config
 * row each time and takes the empty path when the piece or its row is missing.
 */
#include "hero/wardrobe/EquipConfigBodyCell.h"

#include "ui/panels/args/EquipConfigInfoOneArgs.h"
#include "equip/info/EquipPanelUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Runtime.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/EquipConfigInfoOneArgs.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void EquipConfigBodyCell::Fields(plat::FieldVisitor& v) {
    v.Field("pos", pos);
    v.Field("skillIcon", skillIcon);
    v.Field("txtWare", txtWare);
    v.Field("txtName", txtName);
    v.Field("txtZhuangDeng", txtZhuangDeng);
    v.Field("bg", bg);
    v.Field("di", di);
    v.Field("suo", suo);
    v.Field("imgZhuanSheng", imgZhuanSheng);
    v.Field("IfXie", IfXie);
}

void EquipConfigBodyCell::Start() {
    BindTap(this, gameObject(), "ClickBtn", &EquipConfigBodyCell::ClickBtn);
    // A row may fill the cell before its first frame: keep what it set.
    Lock(locked);
    Show();
}

// qiangHua does not affect the drawing; it is kept for the details panel that ClickBtn opens.
void EquipConfigBodyCell::Create(std::shared_ptr<EquipVo> vo, std::shared_ptr<EquipSaveVo> save, bool qiangHua) {
    equipVo = std::move(vo);
    saveVo = std::move(save);
    showQiangHua = qiangHua;
    Show();
}

void EquipConfigBodyCell::Lock(bool iflock) {
    locked = iflock;
    ScreenKit::Show(suo, iflock);
}

void EquipConfigBodyCell::Show() {
    if (auto* s = txtWare.Get()) s->SetSpriteName(AITool::GetBodyWareSprite(pos));
    // Chooses the sprite prefix for the slot, to which a colour word is added later: slot 3 gives
    // "img_zuo4_", so its empty frame is "img_zuo4_bai" when IfXie is set. A pos outside 1 to 8
    // keeps the prefix it had.
    switch (pos) {
    case 2: case 5: colorStr = "img_zuo3_"; break;
    case 3: case 4: colorStr = "img_zuo4_"; break;
    case 7: case 8: colorStr = "img_zuo1_"; break;
    case 1: case 6: colorStr = "img_zuo2_"; break;
    default: break;
    }
    staticEquipVo = equipVo ? EquipPanelUi::Row(equipVo->equipTemlateId) : nullptr;
    // Cells are repainted in place, so this branch undoes by hand what a piece shown earlier
    // switched on: icon, name, level label and badge. A widget added to the filled path needs its
    // counterpart here.
    if (!equipVo || !staticEquipVo) {
        if (auto* z = imgZhuanSheng.Get()) z->gameObject()->SetActive(false);
        if (auto* b = bg.Get()) {
            b->SetEnabled(true);
            b->SetSpriteName(IfXie ? colorStr + "bai" : "morendikang");
        }
        ScreenKit::Show(di, true);
        if (auto* t = skillIcon.Get()) t->gameObject()->SetActive(false);
        if (auto* l = txtName.Get()) l->SetText("");
        if (auto* s = txtWare.Get()) s->gameObject()->SetActive(true);
        if (auto* l = txtZhuangDeng.Get()) l->gameObject()->SetActive(false);
        return;
    }
    const StaticEquipVo& row = *staticEquipVo;
    if (auto* t = skillIcon.Get()) {
        t->gameObject()->SetActive(true);
        auto asset = ResourceManager::GetEquipIcon(row.icon);
        // Falls back to the icon name from the row when no asset is found.
        t->SetTexture(asset ? asset->name : row.icon);
    }
    if (auto* l = txtZhuangDeng.Get()) {
        l->gameObject()->SetActive(true);
        l->SetText("R." + std::to_string(row.zhuangdeng));
    }
    if (auto* s = txtWare.Get()) s->gameObject()->SetActive(false);
    if (auto* l = txtName.Get()) l->SetText(row.name + "+" + std::to_string(equipVo->strengLevel));
    if (auto* frame = bg.Get()) {
        plat::GameObject* fo = frame->gameObject();
        // Removes the effect a previous Show put under the frame, which would otherwise pile up
        // with each repaint. The children are copied to a separate list first, because destroying
        // them may change the one being walked.
        std::vector<plat::GameObject*> old;
        for (const auto& ch : fo->children()) old.push_back(ch.get());
        for (plat::GameObject* ch : old)
            if (fo->runtime()) fo->runtime()->Destroy(ch);
        // Colours below 8 are plain frame sprites; from 8 on an effect prefab takes their place.
        // Slot 3 with colour 9 loads "Effects/zhuansheng/img_zuo4_xuancai9" when IfXie is set and
        // "Effects/zhuansheng/itemBg9" otherwise.
        if (row.color < 8) {
            frame->SetEnabled(true);
            if (!IfXie) frame->SetSpriteName(AITool::GetEquipColorBg(row));
            else if (const std::string w = AITool::GetFrameColorWord(row.color); !w.empty()) {
                frame->SetSpriteName(colorStr + w);
                frame->MakePixelPerfect();
            }
        } else {
            // Only the frame's widget is switched off. Its object stays as the parent of the
            // effect, whose widgets, inactive ones included, take over the frame's depth.
            frame->SetEnabled(false);
            const std::string path = IfXie ? "Effects/zhuansheng/" + colorStr + "xuancai" + std::to_string(row.color)
                                           : "Effects/zhuansheng/itemBg" + std::to_string(row.color);
            if (plat::GameObject* eft = PanelLoader::Instantiate(path, fo))
                for (auto* w : eft->GetComponentsInChildren<plat::Widget>(true)) w->SetDepth(frame->depth());
        }
    }
    if (auto* z = imgZhuanSheng.Get()) {
        z->gameObject()->SetActive(row.zhuanshen > 0);
        // The badge exists only for values above 0; a value of 2 shows the texture
        // "PicRes/ZhuanSheng/ZSD2".
        if (row.zhuanshen > 0) {
            z->SetTexture("PicRes/ZhuanSheng/ZSD" + std::to_string(row.zhuanshen));
        }
    }
    ScreenKit::Show(di, false);
}

void EquipConfigBodyCell::ClickBtn(plat::GameObject*) {
    // A cell without a piece ignores the tap, as there is nothing to describe.
    if (!equipVo || !UIManager::instance) return;
    ScreenKit::Open(EquipConfigInfoOneArgs{saveVo, equipVo, showQiangHua});
}
