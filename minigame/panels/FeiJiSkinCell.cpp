/*
 * Draws one skin row of the carousel and sends the request to wear it. Create stores the row and
 * Show turns it, together with the role data in the pool, into pictures, texts and button states.
 * A click changes nothing locally: it sends a packet, and the cell redraws when the role update
 * event calls Show again. Update runs apart from all this and only sets the group's scale from the
 * cell's place on screen.
 */
#include "minigame/panels/FeiJiSkinCell.h"

#include <cmath>
#include <string>

#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "minigame/audio/FeiJiAudioManager.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/data/FeiJiPiFuPacket.h"
#include "minigame/data/FeiJiTool.h"
#include "minigame/panels/FeiJiSkinPanel.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticFeiJiPiFuPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"

void FeiJiSkinCell::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("group", group);
    v.Field("sprIcon", sprIcon);
    v.Field("sprPiFuName", sprPiFuName);
    v.Field("labTiaoJian", labTiaoJian);
    v.Field("sprTiaoJian", sprTiaoJian);
    v.Field("labDesc", labDesc);
    v.Field("btnUse", btnUse);
    v.Field("sprShiYongZhong", sprShiYongZhong);
    v.Field("activeColor1", activeColor1);
    v.Field("activeColor2", activeColor2);
    v.Field("InactiveColor", InactiveColor);
}

void FeiJiSkinCell::Start() {
    EndlessScrollerBar::Start();
    listeners_.Add(GameEventTypeDefine::FeiJiUpdateRole, CallBackFunctionWithObject(this, &FeiJiSkinCell::Show));
    if (plat::GameObject* use = btnUse.Get()) {
        BindTap(this, use, "OnBtnClick", &FeiJiSkinCell::OnBtnClick);
    }
}

void FeiJiSkinCell::OnDestroyed() {
    listeners_.RemoveAll();
    EndlessScrollerBar::OnDestroyed();
}

void FeiJiSkinCell::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const auto* row = std::any_cast<const StaticFeiJiPiFuVo*>(&data);
    // The row is borrowed, not copied: it points into the static skin table, which must outlive
    // the cell. Null or another type empties the cell.
    staticVo = row ? *row : nullptr;
    Show();
}

void FeiJiSkinCell::Show(const EventParam&) {
    plat::GameObject* g = group.Get();
    if (!staticVo) {
        if (g) g->SetActive(false);
        return;
    }
    // A cell hidden earlier for want of a row has to be switched on again when it gets one.
    if (g) g->SetActive(true);
    const StaticFeiJiPiFuVo& row = *staticVo;
    if (plat::UISprite* s = sprIcon.Get()) s->SetSpriteName(row.icon);
    if (plat::UISprite* s = sprPiFuName.Get()) {
        s->SetSpriteName(row.icon + "Name");
        // Runs after the sprite name is set, so that it works on the new picture and not the
        // previous one.
        s->MakePixelPerfect();
    }
    if (plat::UILabel* l = labTiaoJian.Get()) l->SetText(row.desc);
    if (plat::UISprite* s = sprTiaoJian.Get()) s->gameObject()->SetActive(!row.desc.empty());
    std::string lines;
    // A skin without attributes gives an empty string, which still goes to the label and clears
    // what an earlier row left there.
    for (const FeiJiAttributeVo& att : row.atts) lines += FeiJiTool::GetDesc(att) + "\n";
    if (plat::UILabel* l = labDesc.Get()) l->SetText(lines);

    const bool owned = FeiJiSkinPanel::Owned(row.id);
    const FeiJiDataPool* pool = FeiJiDataPool::instance;
    // Ownership is part of the test, so the button and the mark are never both on; a skin not
    // owned shows neither.
    const bool inUse = owned && pool && pool->feiJiroleVo.nowPiFu == row.id;
    if (plat::GameObject* b = btnUse.Get()) b->SetActive(owned && !inUse);
    if (plat::GameObject* m = sprShiYongZhong.Get()) m->SetActive(inUse);
    // Greying comes before the two label colours, so whatever it does to those labels, they end
    // with the colours set here.
    FeiJiTool::SetImgGrey(g, !owned);
    if (plat::UILabel* l = labDesc.Get()) l->SetColor(owned ? activeColor1 : InactiveColor);
    if (plat::UILabel* l = labTiaoJian.Get()) l->SetColor(owned ? activeColor2 : InactiveColor);
}

void FeiJiSkinCell::OnBtnClick(plat::GameObject* control) {
    if (!control || control->name() != "btnUse" || !staticVo) return;
    if (FeiJiAudioManager* audio = FeiJiAudioManager::instance) audio->PlayYinXiao("", "anniu", true);
    FeiJiPiFuPacket pkt;
    pkt.nowPiFu = staticVo->id;
    if (GameMain::instance) GameMain::instance->Send(pkt);
}

// Linear in the distance: 0 gives 1, 137.5 gives 0.95 and 550 gives 0.8.
float FeiJiSkinCell::ScaleAt(float distance) { return 1.0f - 0.1f * distance / 275.0f; }

void FeiJiSkinCell::Update() {
    plat::GameObject* g = group.Get();
    const UIManager* ui = UIManager::instance;
    if (!g || !ui) return;
    const float rootScale = ui->gameObject()->LossyScale().x;
    if (rootScale == 0) return;
    // Dividing by the root's scale turns world units into interface units, which ScaleAt expects.
    // With a root scale of 0.0025, a cell at world x 0.6875 is 275 units off and is drawn at 0.9.
    const float d = std::fabs(gameObject()->WorldPosition().x / rootScale);
    const float s = ScaleAt(d);
    g->SetLocalScale({s, s, s});
}
