/*
 * Shows one candidate hero and keeps its selection mark in step with the shared selection. A tap
 * changes nothing here directly: it raises the select event with the hero's id, and OnSelect,
 * listening to that same event, redraws the mark from the component's static id.
 */
#include "pvp/battlefield/kuangye/KuangYeZhanChangQuanXuanCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangQuanXuanComponent.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/text/AITool.h"

void KuangYeZhanChangQuanXuanCell::Fields(plat::FieldVisitor& v) {
    v.Field("objContainer", objContainer);
    v.Field("objXuanZe", objXuanZe);
    v.Field("objBan", objBan);
    v.Field("imgColorBg", imgColorBg);
    v.Field("imgIcon", imgIcon);
}

void KuangYeZhanChangQuanXuanCell::Start() { Hook(); }

// Runs from both Start and Create, whichever comes first; the flag keeps the tap and the listener
// from being registered twice.
void KuangYeZhanChangQuanXuanCell::Hook() {
    if (hooked_) return;
    hooked_ = true;
    BindTap(this, gameObject(), "BtnClick", &KuangYeZhanChangQuanXuanCell::BtnClick);
    listeners_.Add(GameEventTypeDefine::KuangYeZhanChangQuanXuanCellSelect, RefCallback(this, &KuangYeZhanChangQuanXuanCell::OnSelect));
}

void KuangYeZhanChangQuanXuanCell::OnDestroyed() {
    listeners_.RemoveAll();
    plat::Component::OnDestroyed();
}

void KuangYeZhanChangQuanXuanCell::Create(const StaticHeroVo* row) {
    Hook();
    // A copy, so later taps and redraws don't depend on the pointer passed in; null empties the
    // cell and makes it ignore both.
    staticHeroVo = row ? std::optional<StaticHeroVo>(*row) : std::nullopt;
    ScreenKit::Show(objContainer, row != nullptr);
    if (row) {
        if (plat::UITexture* icon = imgIcon.Get()) icon->SetTexture("PicRes/heroIcon/" + row->icon);
        if (plat::UISprite* bg = imgColorBg.Get()) bg->SetSpriteName(AITool::GetColorBg(row->color));
        ScreenKit::Show(objBan, row->tjg == 1);
    }
    // Sets the mark at once, since the selection may predate this cell.
    OnSelect();
}

void KuangYeZhanChangQuanXuanCell::OnSelect(const EventParam&) {
    if (staticHeroVo) ScreenKit::Show(objXuanZe, staticHeroVo->templeteId == KuangYeZhanChangQuanXuanComponent::nowSelectTemplateId);
}

void KuangYeZhanChangQuanXuanCell::BtnClick(plat::GameObject*) {
    if (staticHeroVo && EventCenter::instance)
        EventCenter::instance->CallEvent(GameEventTypeDefine::KuangYeZhanChangQuanXuanCellSelect, staticHeroVo->templeteId);
}
