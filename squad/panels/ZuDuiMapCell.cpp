/*
 * Draws a map cell as cleared, current or locked by comparing its map number with the model's
 * current map. Show works out mapId and staticVo and sets the parts for that state; BtnClick
 * relies on both, so Show has to run before a tap can be answered properly.
 */
#include "squad/panels/ZuDuiMapCell.h"

#include <memory>
#include <set>
#include <string>

#include "core/Tools.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Log.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/station/ZuDuiZongLanPanel.h"
#include "squad/panels/ZuDuiBOSSInfoPanel.h"
#include "squad/panels/ZuDuiZhanPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticZuDuiBossPool.h"
#include "ui/panels/UIManager.h"

void ZuDuiMapCell::Fields(plat::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("btnAttack", btnAttack);
    v.Field("btnHero", btnHero);
    v.Field("pt", pt);
    v.Field("heroAnchor", heroAnchor);
    v.Field("heroGroup", heroGroup);
    v.Field("heroIcon", heroIcon);
    v.Field("frame", frame);
    v.Field("imgMap", imgMap);
}

void ZuDuiMapCell::Start() {
    for (auto* b : {&btnAttack, &btnHero})
        BindTap(this, b->Get(), "BtnClick", &ZuDuiMapCell::BtnClick);
}

void ZuDuiMapCell::Show() {
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!m) return;
    // A difficulty spans 32 maps and counts from 1: cell 5 is map 5 in difficulty 1, and 5 + 64 -
    // 32 = 37 in difficulty 2.
    mapId = id + 32 * ZuDuiZhanPanel::nowZuDuiNanDu - 32;
    // Show runs again on the same cell, so the old figure is removed first; otherwise figures
    // would pile up under the anchor.
    Tools::ClearTransFormChild(heroAnchor.Get());
    ScreenKit::Show(heroGroup, false);
    staticVo = ZuDuiBOSSInfoPanel::BossRow(mapId);
    // Back to the ordinary frame, because an earlier Show may have hidden it (locked) or given it
    // the current map's sprite.
    if (plat::UISprite* f = frame.Get()) {
        f->SetSpriteName("maoxianxiaodui (14)");
        f->gameObject()->SetActive(true);
    }
    auto tintMaps = [this](bool white) {
        for (auto& img : imgMap) ScreenKit::Tint(img.Get(), white);
    };
    HeroIcon* icon = heroIcon.Get();
    if (mapId < m->mapId) {
        ScreenKit::Show(btnHero, true);
        ScreenKit::Show(btnAttack, false);
        const int32_t hero = m->GetMapHero(mapId);
        // A hero id below 1 means nobody is stationed, so the dot takes the icon's place.
        if (hero < 1) {
            if (icon) icon->gameObject()->SetActive(false);
            ScreenKit::Show(pt, true);
        } else {
            ScreenKit::Show(pt, false);
            if (icon) {
                icon->gameObject()->SetActive(true);
                auto vo = std::make_shared<SimpleHeroVo>();
                vo->templateId = hero;
                icon->CreateRankIcon(vo);
            }
        }
        tintMaps(true);
    } else if (mapId == m->mapId) {
        ScreenKit::Show(pt, false);
        ScreenKit::Show(btnHero, false);
        if (icon) icon->gameObject()->SetActive(false);
        ScreenKit::Show(btnAttack, true);
        ScreenKit::Show(heroGroup, true);
        // Without a boss row the cell still counts as current and keeps its attack button, just
        // with no figure.
        if (staticVo) {
            plat::GameObject* go = Tools::CreateSceneObject(kFigure, heroAnchor.Get(), {0, 0, 0}, {1, 1, 1});
            if (auto* view = go ? go->GetComponent<SpineHeroView>() : nullptr) {
                view->Create(staticVo->templateId, -1, 0);
                view->ChangeRanderQ(20);
                view->SetGrey(false);
            }
        }
        tintMaps(true);
        if (plat::UISprite* f = frame.Get()) f->SetSpriteName("maoxianxiaodui (16)");
    } else {
        ScreenKit::Show(pt, false);
        ScreenKit::Show(btnHero, false);
        if (icon) icon->gameObject()->SetActive(false);
        // The attack button stays on a locked cell so that a tap can answer that the map is not
        // open yet.
        ScreenKit::Show(btnAttack, true);
        if (plat::UISprite* f = frame.Get()) f->gameObject()->SetActive(false);
        tintMaps(false);
    }
}

void ZuDuiMapCell::BtnClick(plat::GameObject* btn) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!btn || !m) return;
    if (btn == btnAttack.Get()) {
        if (mapId == m->mapId) ScreenKit::Open(PANEL_ID::ZuDuiBOSSInfoPanel);
        else if (mapId > m->mapId) ScreenKit::Tip("悬赏任务尚未开放");
    } else if (btn == btnHero.Get() && mapId < m->mapId) {
        // The overview opens on this map's bonus group and difficulty.
        ZuDuiZongLanPanel::Open(staticVo ? staticVo->att.attLogic : -1, (mapId - 1) / 32 + 1);
    }
}
