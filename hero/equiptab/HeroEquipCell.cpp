/*
 * Draws one equipment piece, or an empty slot, and decides what a tap on a body slot does. Create
 * stores the piece and hero that ClickSlot later uses, and Lock sets the flag it checks.
 */
#include "hero/equiptab/HeroEquipCell.h"

#include <string>

#include "hero/equiptab/HeroEquipSelectPanel.h"
#include "hero/equiptab/HeroEquipUi.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"

void HeroEquipCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("pos", pos);
    v.Field("icon", icon);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("newMark", newMark);
    v.Field("suo", suo);
}

void HeroEquipCell::Create(std::shared_ptr<EquipVo> p, std::shared_ptr<HeroVo> h, bool) {
    piece = std::move(p);
    hero = std::move(h);
    // A piece without a table row is drawn with no icon or name, yet it stays stored and its level
    // and new mark still show.
    const StaticEquipVo* row = piece ? HeroEquipUi::Row(*piece) : nullptr;
    if (plat::UITexture* t = icon.Get()) {
        t->SetTexture(row ? "PicRes/equipIcon/" + row->icon : std::string());
        t->gameObject()->SetActive(row != nullptr);
    }
    if (plat::UILabel* l = txtName.Get()) {
        l->SetText(row ? row->name : std::string());
        if (row) l->SetColor(AITool::GetHeroNameColor(row->color));
    }
    // Level 0 shows no text, while 3 shows "+3".
    ScreenKit::Text(txtLevel, piece && piece->strengLevel > 0 ? "+" + std::to_string(piece->strengLevel) : std::string());
    ScreenKit::Show(newMark, piece && piece->newEquip);
}

void HeroEquipCell::Lock(bool on) {
    locked = on;
    ScreenKit::Show(suo, on);
}

// The order matters: a worn piece opens even in a locked slot, and the lock blocks just the choice
// of a new piece for an empty one.
void HeroEquipCell::ClickSlot() {
    if (piece) return HeroEquipUi::OpenPiece(hero, piece);
    if (locked) return ScreenKit::Tip("您已装备了双手武器，不可装备副手");
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::HeroEquipSelectPanel);
    if (auto* p = go ? go->GetComponent<HeroEquipSelectPanel>() : nullptr) p->Create(pos, hero, gameObject()->WorldPosition());
}
