/*
 * Draws one title row from a pointer into the title table and acts on its button taps. Create
 * stores the pointer and calls Show, which compares the row with the shared title model to pick
 * the buttons and the icon's tint. BtnClick leaves that model alone: wearing and taking off go out
 * as a ChengHaoPacket, while preview opens another screen with the same row.
 */
#include "hub/title/TitleBar.h"

#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hub/title/ChengHaoModel.h"
#include "hub/title/ChengHaoPacket.h"
#include "platform/widgets/TextureSizes.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticTitlePool.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/AchievementPreviewArgs.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {

const ChengHaoModel* Model() { return DataPool::instance ? DataPool::instance->chenghaoModel.get() : nullptr; }

} // namespace

void TitleBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("imgIcon", imgIcon);
    v.Field("txtDesc", txtDesc);
    v.Field("txtName", txtName);
    v.Field("btnChange", btnChange);
    v.Field("btnXieXia", btnXieXia);
    v.Field("btnPreview", btnPreview);
}

void TitleBar::Start() {
    EndlessScrollerBar::Start();
    // Unassigned buttons are skipped; all three share one handler, which tells them apart by
    // object name.
    for (const auto& b : {btnChange, btnXieXia, btnPreview})
        if (plat::GameObject* go = b.Get())
            BindTap(this, go, "BtnClick", &TitleBar::BtnClick);
}

void TitleBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The cast matches only a const StaticTitleVo*, the exact type TitlePanel puts in the list;
    // other data yields null, and Show then returns without redrawing.
    const auto* row = std::any_cast<const StaticTitleVo*>(&data);
    staticTitleVo = row ? *row : nullptr;
    Show();
}

void TitleBar::Show() {
    if (!staticTitleVo) return;
    const StaticTitleVo& t = *staticTitleVo;
    if (plat::UITexture* tex = imgIcon.Get()) {
        const AssetPtr pic = ResourceManager::GetChengJiu(t.icon);
        tex->SetTexture(pic && pic->kind == plat::AssetKind::Texture ? pic->name : std::string());
        plat::TextureSizes::MakePixelPerfect(*tex);
    }
    if (plat::UILabel* l = txtDesc.Get()) l->SetText(t.desc);
    if (plat::UILabel* l = txtName.Get()) l->SetText(t.name);
    const ChengHaoModel* m = Model();
    const bool worn = m && m->nowUseId == t.id;
    ScreenKit::Show(btnXieXia, worn);
    ScreenKit::Show(btnChange, !worn);
    const bool owned = m && m->Owns(t.id);
    // Ownership overrides the worn check: a title that is not owned gets neither button, even if
    // nowUseId names it, and without a model every row counts as not owned.
    if (!owned) {
        ScreenKit::Show(btnXieXia, false);
        ScreenKit::Show(btnChange, false);
    }
    if (plat::UITexture* tex = imgIcon.Get()) tex->SetColor(owned ? plat::Color(1, 1, 1, 1) : plat::Color(0, 0, 0, 1));
}

void TitleBar::BtnClick(plat::GameObject* goObj) {
    EndlessScrollerBar::BtnClick(goObj);
    if (!goObj || !staticTitleVo) return;
    const std::string& name = goObj->name();
    if (name == "btnChange") {
        if (AudioManager::instance) AudioManager::instance->PlayYinXiao("17_WearTitle", nullptr, true);
        ChengHaoPacket pkt(staticTitleVo->id);
        if (GameMain::instance) GameMain::instance->Send(pkt);
    } else if (name == "btnXieXia") {
        ChengHaoPacket pkt(0);
        if (GameMain::instance) GameMain::instance->Send(pkt);
    } else if (name == "btnPreview") {
        ScreenKit::Open(AchievementPreviewArgs{staticTitleVo});
    }
}
