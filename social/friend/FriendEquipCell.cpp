/*
 * Draws one equipment slot, either with its piece or as an empty slot. Create stores the piece and
 * calls Show, which looks up the table row and falls back to ShowEmpty when the piece or its row
 * is absent. Both paths set the same widgets, so a cell can go from one state to the other without
 * leftovers.
 */
#include "social/friend/FriendEquipCell.h"

#include "equip/model/EquipTableRows.h"
#include "platform/bundle/Asset.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/ScreenKit.h"

void FriendEquipCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("skillIcon", skillIcon);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("txtZhuangDeng", txtZhuangDeng);
    v.Field("imgZhuanSheng", imgZhuanSheng);
    v.Field("bg", bg);
    v.Field("imgWare", imgWare);
    v.Field("pos", pos);
    v.Field("imgSuo", imgSuo);
}

void FriendEquipCell::Create(std::shared_ptr<EquipVo> vo) {
    equipVo = std::move(vo);
    Show();
    // Comes after Show and applies to filled and empty slots alike.
    if (plat::GameObject* g = imgSuo.Get()) g->SetActive(false);
}

void FriendEquipCell::Show() {
    const std::string placeholder = AITool::GetBodyWareSprite(pos);
    // The slot's pos decides the placeholder and the frame prefix, so both are known even without
    // a piece. An empty name keeps the sprite the widget already has.
    if (plat::UISprite* w = imgWare.Get(); w && !placeholder.empty()) w->SetSpriteName(placeholder);
    const std::string prefix = AITool::GetBodyFramePrefix(pos);
    staticEquipVo = equipVo ? EquipTableRows::Row(*equipVo) : nullptr;
    if (!equipVo) return ShowEmpty(prefix);
    if (!staticEquipVo) {
        // Another player's piece may be newer than our tables: its slot shows as empty.
        plat::Log::Error("FriendEquipCell: equipment " + std::to_string(equipVo->equipTemlateId) + " has no table row");
        return ShowEmpty(prefix);
    }
    const StaticEquipVo& row = *staticEquipVo;
    if (plat::UITexture* t = skillIcon.Get()) {
        const AssetPtr icon = ResourceManager::GetEquipIcon(row.icon);
        t->SetTexture(icon ? icon->name : row.icon);
    }
    ScreenKit::Show(skillIcon, true);
    ScreenKit::Text(txtZhuangDeng, "R." + std::to_string(row.zhuangdeng));
    ScreenKit::Show(txtZhuangDeng, true);
    ScreenKit::Show(imgWare, false);
    ScreenKit::Text(txtName, row.name);
    ScreenKit::Text(txtLevel, "+" + std::to_string(equipVo->strengLevel));
    if (plat::UISprite* frame = bg.Get()) {
        // A colour without a word leaves the frame's sprite as it was. MakePixelPerfect follows
        // the name change because the size it sets depends on the sprite.
        if (const std::string word = AITool::GetFrameColorWord(row.color); !word.empty()) frame->SetSpriteName(prefix + word);
        frame->MakePixelPerfect();
    }
    // A value of 2 loads and shows PicRes/ZhuanSheng/ZSD2. At 0 nothing is loaded, and the badge
    // is hidden below so that a previous piece's badge does not linger.
    if (row.zhuanshen != 0) {
        const std::string badge = "PicRes/ZhuanSheng/ZSD" + std::to_string(row.zhuanshen);
        ResourceManager::StartLoadResource(badge);
        if (plat::UITexture* z = imgZhuanSheng.Get()) z->SetTexture(badge);
    }
    ScreenKit::Show(imgZhuanSheng, row.zhuanshen != 0);
}

void FriendEquipCell::ShowEmpty(const std::string& prefix) {
    if (plat::UISprite* frame = bg.Get()) {
        // The fixed suffix replaces the colour of a piece shown earlier in this cell.
        frame->SetSpriteName(prefix + "bai");
        frame->MakePixelPerfect();
    }
    staticEquipVo = nullptr;
    ScreenKit::Show(imgZhuanSheng, false);
    ScreenKit::Show(skillIcon, false);
    ScreenKit::Show(txtZhuangDeng, false);
    ScreenKit::Text(txtName, "");
    ScreenKit::Text(txtLevel, "");
    ScreenKit::Show(imgWare, true);
}
