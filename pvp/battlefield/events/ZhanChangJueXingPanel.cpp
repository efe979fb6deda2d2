/*
 * Lets the player choose a hero that is not yet awakened, previews it in its plain and awakened
 * looks, and sends the request. UpdateScrollView packs the candidates into rows, and each row
 * carries a `select` callback that leads from a cell's tap to SelectHero, which redraws through
 * ShowView. On confirm the result popup is opened and given the hero before the packet goes out.
 * From then on the popup waits for the answer by itself, through the gate it inherits from
 * ZhanChangGatedResultPanelT.
 */
#include "pvp/battlefield/events/ZhanChangJueXingPanel.h"

#include "battle/skilltext/SkillDefine.h"
#include "core/DataPool.h"
#include "core/Tools.h"
#include "hero/view/SpineHeroView.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/lists/EndlessScrollView.h"

// Adds a figure under `spot` without removing an earlier one, so callers clear the old figure
// first. Returns null when the spot, the prefab or its view component is missing.
SpineHeroView* ZhanChangHeroView(plat::GameObject* spot, const StaticHeroVo& hero, bool awakened, int renderOrder) {
    plat::GameObject* go = spot ? Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", spot, {0, 0, 0}, {1, 1, 1}) : nullptr;
    SpineHeroView* view = go ? go->GetComponent<SpineHeroView>() : nullptr;
    if (!view) return nullptr;
    const StaticPiFuVo* skin = nullptr;
    const StaticDataPool* t = StaticDataPool::instance;
    // The skin stays null for the plain look and also when the skin table is not there; the figure
    // is then created without one.
    if (awakened && t && t->staticPiFuPool) skin = t->staticPiFuPool->GetStaticDataVo(ZhanChangUi::JueXingSkin(hero.templeteId), hero.templeteId);
    view->Create(hero, skin);
    view->ChangeRanderQ(renderOrder);
    return view;
}

template <class T>
void ZhanChangJueXingHeroCellT<T>::Fields(plat::FieldVisitor& v) {
    v.Field("imgIcon", imgIcon);
}

template <class T>
void ZhanChangJueXingHeroCellT<T>::Create(const std::optional<StaticHeroVo>& hero, Select onSelect) {
    staticHeroVo = hero;
    cb = std::move(onSelect);
    // A cell without a hero hides itself, which is how the unused places of a row stay blank.
    gameObject()->SetActive(hero.has_value());
    if (!hero) return;
    if (plat::UITexture* img = imgIcon.Get()) img->SetTexture("PicRes/heroIcon/" + hero->icon);
    // The handler reads staticHeroVo and cb at the moment of the tap, so a cell that has been
    // filled again reports its present hero and not an earlier one.
    BindTap(this, gameObject(), "OnHeroClick", [](ZhanChangJueXingHeroCellT& c) {
        if (c.staticHeroVo && c.cb) c.cb(*c.staticHeroVo);
    });
}

template <class T>
void ZhanChangJueXingHeroBarT<T>::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cells", cells);
}

template <class T>
void ZhanChangJueXingHeroBarT<T>::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null instead of throwing when the data holds another
    // type. Every cell is then created without a hero and hides.
    const Row* row = std::any_cast<Row>(&data);
    for (size_t i = 0; i < cells.size(); ++i)
        if (auto* c = cells[i].Get()) c->Create(row && i < row->heroes.size() ? row->heroes[i] : std::nullopt, row ? row->select : nullptr);
}

template <class T>
void ZhanChangJueXingPanelT<T>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("objWeiXuanZe", objWeiXuanZe);
    v.Field("objSkill", objSkill);
    v.Field("tsHero", tsHero);
    v.Field("tsHero1", tsHero1);
    v.Field("scrollView", scrollView);
    v.Field("btnJueXing", btnJueXing);
    v.Field("btnPreview", btnPreview);
    v.Field("txtName", txtName);
    v.Field("txtSkillName", txtSkillName);
    v.Field("txtSkillDesc", txtSkillDesc);
    v.Field("imgSkillIcon", imgSkillIcon);
}

template <class T>
void ZhanChangJueXingPanelT<T>::Start() {
    BasePanel::Start();
    for (plat::GameObject* b : {btnJueXing.Get(), btnPreview.Get()})
        if (b) BindClick(b, "BtnClick", &ZhanChangJueXingPanelT::BtnClick);
    UpdateScrollView();
    ShowView();
}

template <class T>
std::vector<typename ZhanChangJueXingPanelT<T>::Bar::Row> ZhanChangJueXingPanelT<T>::Rows(const std::vector<StaticHeroVo>& candidates) {
    constexpr size_t n = Bar::kPerRow;
    // Starting from kMinRows keeps a short or empty candidate list filled up with blank rows.
    std::vector<typename Bar::Row> rows(kMinRows);
    for (size_t j = 0; j < candidates.size(); ++j) {
        // Since j rises by one, at most one row is missing at a time. If a row held 4, candidate 9
        // would go to row 2, column 1.
        if (j / n >= rows.size()) rows.emplace_back();
        rows[j / n].heroes[j % n] = candidates[j];
    }
    return rows;
}

template <class T>
void ZhanChangJueXingPanelT<T>::UpdateScrollView() {
    const typename T::Model* m = T::GetModel();
    const StaticHeroPool* heroes = T::HeroPool();
    std::vector<StaticHeroVo> candidates;
    if (m)
        for (const auto& h : m->heros)
            if (h && !h->juexing)
                if (const StaticHeroVo* row = heroes ? heroes->GetStaticDataVo(h->templateId) : nullptr) candidates.push_back(*row);
    std::vector<typename Bar::Row> rows = Rows(candidates);
    rowCount = rows.size();
    plat::Ref<ZhanChangJueXingPanelT> self(this);
    std::vector<std::any> data;
    for (auto& r : rows) {
        // The rows are handed over to the scroll view, so the callback holds a Ref to the panel
        // and tests it on each tap.
        r.select = [self](const StaticHeroVo& hero) {
            if (auto* p = self.Get()) p->SelectHero(hero);
        };
        // The bar casts back to exactly this Row type; storing anything else here would leave its
        // cells blank.
        data.emplace_back(std::move(r));
    }
    const char* bar = T::kEventCopy ? "UI/KuangYeZhanChangPanel/KuangYeZhanChangJueXingPanel/KuangYeZhanChangJueXingHeroBar"
                                    : "UI/ZhanChangPanel/ZhanChangJueXingPanel/ZhanChangJueXingHeroBar";
    ZhanChangUi::Refill(scrollView.Get(), bar, std::move(data));
}

template <class T>
void ZhanChangJueXingPanelT<T>::SelectHero(const StaticHeroVo& hero) {
    // A second tap on the same hero is ignored, because ShowView would tear down and rebuild both
    // figures for nothing.
    if (nowSelectHero && nowSelectHero->templeteId == hero.templeteId) return;
    nowSelectHero = hero;
    ShowView();
}

template <class T>
void ZhanChangJueXingPanelT<T>::ShowView(const EventParam&) {
    // Cleared before the test for a chosen hero, so the unchosen state shows no figure and a new
    // choice does not stack on the last.
    Tools::ClearTransFormChild(tsHero.Get());
    Tools::ClearTransFormChild(tsHero1.Get());
    const bool chosen = nowSelectHero.has_value();
    ScreenKit::Show(objWeiXuanZe, !chosen);
    ScreenKit::Show(txtName, chosen);
    ScreenKit::Show(objSkill, chosen);
    if (!chosen) return;
    ScreenKit::Text(txtName, nowSelectHero->heroName);
    // The same hero goes into both spots; only the awakened flag differs, and with it the skin.
    ZhanChangHeroView(tsHero.Get(), *nowSelectHero, false, 25);
    ZhanChangHeroView(tsHero1.Get(), *nowSelectHero, true, 25);
    ++viewsBuilt;
    const StaticDataPool* t = StaticDataPool::instance;
    // The skill is found in two steps: the hero's id gives the awakening row, and its skillId
    // gives the skill row. If either is missing, the name, description and icon are set to empty,
    // so nothing of the hero shown before remains.
    const StaticJueXingVo* jx = t && t->staticJueXingPool ? t->staticJueXingPool->GetStaticDataVo(nowSelectHero->templeteId) : nullptr;
    const StaticSkillVo* skill = jx && t->staticSkillPool ? t->staticSkillPool->GetStaticDataVo(jx->skillId) : nullptr;
    ScreenKit::Text(txtSkillName, skill ? skill->skillName : std::string());
    ScreenKit::Text(txtSkillDesc, skill ? SkillDefine::GetSkillDesc(*skill, 150, 0) : std::string());
    if (plat::UITexture* icon = imgSkillIcon.Get()) icon->SetTexture(skill ? "PicRes/skillIcon/" + skill->icon : std::string());
}

template <class T>
void ZhanChangJueXingPanelT<T>::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnJueXing.Get()) {
        if (!nowSelectHero) {
            ScreenKit::Tip("请选择一个伙伴");
            return;
        }
        // Opened before the packet is sent because the popup is what listens for the answer;
        // opened afterwards, it could miss it. The request goes out even if the popup could not be
        // opened.
        plat::GameObject* popup = ScreenKit::Open(T::kJueXingResult);
        if (auto* r = popup ? popup->GetComponent<ZhanChangJueXingResultPanelT<T>>() : nullptr) r->Create(*nowSelectHero);
        typename T::Packet pkt;
        pkt.operate = ZhanChangState::JUEXING;
        // The server is given the hero's table id, not its place in the list.
        pkt.id = nowSelectHero->templeteId;
        ScreenKit::Send(pkt);
    } else if (btn == btnPreview.Get()) {
        ScreenKit::Open(T::kPreview);
    }
}

template <class T>
void ZhanChangJueXingResultPanelT<T>::Fields(plat::FieldVisitor& v) {
    ZhanChangGatedResultPanelT<T, T::kJueXing>::Fields(v);
    v.Field("tsHero", tsHero);
}

template <class T>
void ZhanChangJueXingResultPanelT<T>::Create(const StaticHeroVo& heroVo) {
    // A second call replaces the figure instead of adding another on the same spot.
    if (SpineHeroView* old = heroView.Get()) old->Destroy();
    heroView = plat::Ref<SpineHeroView>(ZhanChangHeroView(tsHero.Get(), heroVo, true, 20));
}

template <class T>
void ZhanChangJueXingResultPanelT<T>::OnAnswered() {
    // The figure, already shown awakened, plays its attack only once a state message has come. The
    // view is tested because Create may not have run or may have built no figure.
    if (SpineHeroView* view = heroView.Get()) view->ChangeAnimate("Attack02", 1, false);
}

// The cell, bar, panel and popup depend on each other through the same traits type, so a new mode
// needs all four lines.
template class ZhanChangJueXingHeroCellT<ZhanChangTraits>;
template class ZhanChangJueXingHeroCellT<KuangYeZhanChangTraits>;
template class ZhanChangJueXingHeroBarT<ZhanChangTraits>;
template class ZhanChangJueXingHeroBarT<KuangYeZhanChangTraits>;
template class ZhanChangJueXingPanelT<ZhanChangTraits>;
template class ZhanChangJueXingPanelT<KuangYeZhanChangTraits>;
template class ZhanChangJueXingResultPanelT<ZhanChangTraits>;
template class ZhanChangJueXingResultPanelT<KuangYeZhanChangTraits>;
