/*
 * Draws one figure's tile from its table row, its hero row and the player's record. Create sets
 * the key figureId, Show looks the rows up again by that key, and OnResLoadComplete fills the
 * widgets. Start subscribes Show to the figure message, and OnDestroyed ends that.
 */
#include "herocraft/waxmuseum/LaXiangCell.h"

#include <nlohmann/json.hpp>

#include "hero/skill/SkillUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangInfoPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "herocraft/waxmuseum/LaXiangUi.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticLaXiangPool.h"
#include "ui/panels/UIManager.h"

using namespace LaXiangUi;

namespace {
const plat::Color kJie{0.27058825f, 0.9529412f, 1};
} // namespace

void LaXiangCell::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("imgIcon", imgIcon);
    v.Field("imgColor", imgColor);
    v.Field("imgColorBg", imgColorBg);
    v.Field("txtLevel", txtLevel);
    v.Field("txtJie", txtJie);
    v.Field("imgJiaCheng", imgJiaCheng);
    v.Field("imgKeJiHuo", imgKeJiHuo);
    v.Field("imgPt", imgPt);
}

void LaXiangCell::Start() {
    plat::Component::Start();
    BindTap(this, gameObject(), "BtnClick", &LaXiangCell::BtnClick);
    ScreenKit::Show(imgPt, false);
    listeners_.Add(LaXiangModel::kPd, RefCallback(this, &LaXiangCell::Show));
    // Draws a row that Create may already have set; with no key yet, Show returns at once.
    Show();
}

void LaXiangCell::OnDestroyed() {
    listeners_.RemoveAll();
    plat::Component::OnDestroyed();
}

// A null row hides the tile and sets the key to 0, so a later message stops in Show before it
// touches a widget.
void LaXiangCell::Create(const StaticLaXiangVo* row) {
    staticVo = row;
    figureId = row ? row->templateId : 0;
    gameObject()->SetActive(row != nullptr);
    if (!row) return;
    staticHeroVo = LaXiangTables::Hero(row->templateId);
    Show();
}

void LaXiangCell::Show(const EventParam& msg) {
    // rows looked up at each redraw: a held row pointer outlives a reloaded table
    staticVo = figureId ? LaXiangTables::Figure(figureId) : nullptr;
    if (!staticVo) return;
    staticHeroVo = LaXiangTables::Hero(staticVo->templateId);
    // A figure message redraws only the cells of the figures it names; the board rebuilds the rest.
    if (const auto* m = std::any_cast<const nlohmann::json*>(&msg); m && *m) {
        // The filter applies only to a filled "laxiangs" array. A call without a message, or a
        // message without that list, goes on to a full redraw.
        const auto list = (*m)->find("laxiangs");
        if (list != (*m)->end() && list->is_array() && !list->empty()) {
            bool named = false;
            for (const auto& e : *list)
                if (e.is_object() && e.contains("id") && e["id"].is_number_integer() && e["id"].get<int64_t>() == staticVo->templateId)
                    named = true;
            if (!named) return;
        }
    }
    if (staticHeroVo) OnResLoadComplete();
}

void LaXiangCell::OnResLoadComplete() {
    const StaticHeroVo& hero = *staticHeroVo;
    if (plat::UITexture* icon = imgIcon.Get()) {
        const AssetPtr a = ResourceManager::GetHeroFull(hero.icon + "full");
        icon->SetTexture(a ? a->name : std::string());
    }
    // Indexed by color - 1: colour 4 reads index 3, "laxiang_zi". Colours 1 to 3 have no frame
    // name, so the background sprite is left as it is.
    static const char* frames[] = {nullptr, nullptr, nullptr, "laxiang_zi", "laxiang_cheng", "laxiang_hong"};
    if (hero.color >= 1 && hero.color <= 6) {
        ScreenKit::ColorLetter(imgColor, hero.color);
        if (frames[hero.color - 1])
            if (plat::UISprite* s = imgColorBg.Get()) s->SetSpriteName(frames[hero.color - 1]);
    }
    const LaXiangModel* m = LaXiangTables::Model();
    // Fetched again at every redraw instead of being kept across messages; without the model the
    // figure is drawn as one the player has no record of.
    laxiangVo = m ? m->GetLaXiang(staticVo->templateId) : nullptr;
    ScreenKit::Show(imgPt, false);
    const bool haveCopy = LaXiangTables::BagNum(staticVo->itemId) > 0;
    if (laxiangVo && laxiangVo->open) {
        for (auto* w : {&imgColor, &imgColorBg}) Tint(*w, kWhite);
        Tint(imgIcon, kWhite);
        Tint(txtLevel, kWhite);
        ScreenKit::Show(imgKeJiHuo, false);
        // The dot needs a copy in the bag and a stage of at most 14: stage 14 with a copy shows
        // it, stage 15 does not.
        ScreenKit::Show(imgPt, haveCopy && laxiangVo->jie <= 14);
        // Either of the two flags is enough to light the bonus mark.
        Tint(imgJiaCheng, laxiangVo->jie6 || laxiangVo->star6 ? kWhite : kBlack);
        ScreenKit::Text(txtJie, "+" + std::to_string(laxiangVo->jie));
        Tint(txtJie, kJie);
        ScreenKit::Text(txtLevel, "Lv." + std::to_string(laxiangVo->level));
        return;
    }
    if (laxiangVo) {
        // For a record not yet open the mark is switched on only with a copy in the bag, a hero
        // colour of 4 to 6 and a GuaJiLevel of 601 or more.
        if (!haveCopy) ScreenKit::Show(imgKeJiHuo, false);
        else if (hero.color >= 4 && hero.color <= 6 && LaXiangTables::GuaJiLevel() >= 601) ScreenKit::Show(imgKeJiHuo, true);
    } else {
        ScreenKit::Show(imgKeJiHuo, false);
    }
    Tint(imgJiaCheng, kBlack);
    ScreenKit::Text(txtJie, "+0");
    ScreenKit::Text(txtLevel, "Lv.0");
    for (auto* w : {&imgColor, &imgColorBg}) Tint(*w, kBlack);
    Tint(txtLevel, kGrey);
    Tint(txtJie, kGrey);
    Tint(imgIcon, kBlack);
}

void LaXiangCell::BtnClick(plat::GameObject*) {
    if (!staticVo) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::LaXiangInfoPanel);
    if (auto* info = go ? go->GetComponent<LaXiangInfoPanel>() : nullptr) info->Create(*staticVo);
}
