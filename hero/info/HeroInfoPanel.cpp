/*
 * Shows one hero table row and refills the panel whenever another row is chosen. Create stores the
 * row and the list and runs ShowView; the hero arrows ask Neighbour for a row and go through
 * Create again. ShowView also returns the biography to its first page, from which PrevPage and
 * NextPage shift the label, and it leaves the artifact tab when the new hero has no artifact.
 * OnCreated has to record the skill panel's resting place before ShowView restores it.
 */
#include "hero/info/HeroInfoPanel.h"

#include <algorithm>
#include <cmath>

#include "core/Tools.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/attr/HeroShuXing.h"
#include "hero/attr/HeroShuXingMeshViewer.h"
#include "hero/attr/HeroTables.h"
#include "hero/info/HeroInfoSkillBar.h"
#include "hero/info/HeroTypeInfoPanel.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/PlatConfig.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/ShenQiInfoArgs.h"
#include "ui/text/AITool.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/UITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// An unset reference counts as not shown. Only the object's own active flag is read, so a bar
// inside a closed tab group still counts.
template <class C>
bool Shown(plat::Ref<C>& c) {
    return c.Get() && c.Get()->gameObject()->activeSelf();
}

// Falls back to the path as the texture name when the asset is absent or of another kind.
std::string TextureOr(const AssetPtr& a, const std::string& path) {
    return a && a->kind == plat::AssetKind::Texture ? a->name : path;
}

} // namespace

void HeroInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnType", btnType);
    v.Field("btnShare", btnShare);
    v.Field("imgColor", imgColor);
    v.Field("txtName", txtName);
    v.Field("imgType", imgType);
    v.Field("heroShuXing", heroShuXing);
    v.Field("meshViewer", meshViewer);
    v.Field("groupShuXing", groupShuXing);
    v.Field("groupJiNeng", groupJiNeng);
    v.Field("groupZhuanJi", groupZhuanJi);
    v.Field("groupShenQi", groupShenQi);
    v.Field("btnLeft", btnLeft);
    v.Field("btnRight", btnRight);
    v.Field("boxLeft", boxLeft);
    v.Field("boxRight", boxRight);
    v.Field("txtStory", txtStory);
    v.Field("txtPage", txtPage);
    v.Field("groupHero", groupHero);
    v.Field("groupEft", groupEft);
    v.Field("btnHeroLeft", btnHeroLeft);
    v.Field("btnHeroRight", btnHeroRight);
    v.Field("txtShenQiName", txtShenQiName);
    v.Field("txtShenQiName1", txtShenQiName1);
    v.Field("txtShenQiDesc", txtShenQiDesc);
    v.Field("imgShenQi", imgShenQi);
    v.Field("imgShenQiSkill", imgShenQiSkill);
    v.Field("txtShenQiSkill", txtShenQiSkill);
    v.Field("txtShenQiSkillName", txtShenQiSkillName);
    v.Field("btnShenQiInfo", btnShenQiInfo);
    v.Field("imgBg", imgBg);
    v.Field("groupBeiDong", groupBeiDong);
    v.Field("xxs", xxs);
    v.Field("skills", skills);
    v.Field("juexingSkill", juexingSkill);
    v.Field("shenqiSkill", shenqiSkill);
    v.Field("skillContainer", skillContainer);
    v.Field("skillPanel", skillPanel);
    v.Field("radioGroup", radioGroup);
}

// Remembers where the skill panel rests before any scrolling, because ShowView puts it back there
// for each hero.
void HeroInfoPanel::OnCreated() {
    BasePanel::OnCreated();
    if (plat::UIPanel* p = skillPanel.Get()) {
        skillPanelOriginPos = p->gameObject()->localPosition();
        skillPanelOriginOffset = p->clipOffset();
    }
}

void HeroInfoPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnShare, &btnType, &btnShenQiInfo, &btnHeroLeft, &btnHeroRight})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &HeroInfoPanel::BtnClick);
    if (plat::GameObject* go = btnLeft.Get()) BindClick(go, "PrevPage", &HeroInfoPanel::PrevPage);
    if (plat::GameObject* go = btnRight.Get()) BindClick(go, "NextPage", &HeroInfoPanel::NextPage);
    if (SelectGroup* g = radioGroup.Get()) {
        // The callbacks are set before SetIndex, so a notification sent from it would find its
        // receiver. The groups below are shown from nowType directly and do not depend on one.
        g->callBack = CallBackFunctionWithInt(this, &HeroInfoPanel::OnTab);
        g->callBackDisable = CallBackFunctionWithInt(this, &HeroInfoPanel::OnDisabledTab);
        g->SetIndex(nowType);
    }
    ScreenKit::Show(groupShuXing, nowType == 1);
    ScreenKit::Show(groupJiNeng, nowType == 2);
    ScreenKit::Show(groupZhuanJi, nowType == 3);
    ScreenKit::Show(groupShenQi, nowType == 4);
    ScreenKit::Show(btnShare, PlatConfig::ShowShare());
}

void HeroInfoPanel::OnDestroyed() {
    if (SpineHeroView* v = heroView.Get()) Tools::ClearTransFormChild(v->gameObject()->parent());
    BasePanel::OnDestroyed();
}

// The type panel is opened from this one by btnType, so it is closed along with it if still open.
void HeroInfoPanel::ClosePanel() {
    BasePanel::ClosePanel();
    if (UIManager* ui = UIManager::instance; ui && ui->HadOpenPanel(ToInt(PANEL_ID::HeroTypeInfoPanel)))
        ui->Destroy(PANEL_ID::HeroTypeInfoPanel);
}

void HeroInfoPanel::OnRecord(const HeroInfoArgs& record) {
    if (record.hero) Create(record.hero, record.heroList);
}

// The list comes by value because BtnClick passes this panel's own heroList: the copy exists
// before the member is overwritten. The rows are not owned and must outlive their use here.
void HeroInfoPanel::Create(const StaticHeroVo* hero, std::vector<const StaticHeroVo*> list) {
    nowHero = hero;
    heroList = std::move(list);
    ShowView();
}

// The arrow and its click box are separate objects, so both change together; greying alone would
// leave the box clickable.
void HeroInfoPanel::SetPageButtons(bool leftOn, bool rightOn) {
    if (plat::GameObject* b = btnLeft.Get()) AITool::SetImgGrey(b, !leftOn);
    ScreenKit::Clickable(boxLeft.Get(), leftOn);
    if (plat::GameObject* b = btnRight.Get()) AITool::SetImgGrey(b, !rightOn);
    ScreenKit::Clickable(boxRight.Get(), rightOn);
}

// Finds the tab by its index value, not by its position in selects.
void HeroInfoPanel::SetArtifactTab(bool enabled) {
    if (SelectGroup* g = radioGroup.Get())
        for (auto& s : g->selects)
            if (SelectBtn* b = s.Get(); b && b->index == 4) b->SetEnable(enabled);
}

void HeroInfoPanel::ShowView() {
    // Set before the null check, so the hero arrows follow the list even when there is no hero to
    // show.
    ScreenKit::Show(btnHeroLeft, !heroList.empty());
    ScreenKit::Show(btnHeroRight, !heroList.empty());
    if (!nowHero) return;
    const StaticHeroVo& row = *nowHero;

    // Hidden first, because a hero with two skills shown after one with four would otherwise keep
    // the last two bars. Skills beyond the number of bars are not shown.
    for (auto& s : skills) ScreenKit::Show(s, false);
    for (size_t i = 0; i < row.skills.size() && i < skills.size(); ++i) {
        HeroInfoSkillBar* bar = skills[i].Get();
        if (!bar) continue;
        const StaticSkillVo* skill = HeroTables::Skill(row.skills[i]);
        if (!skill) plat::Log::Error("hero " + std::to_string(row.templeteId) + ": no skill row " + std::to_string(row.skills[i]));
        bar->Create(skill);
        ScreenKit::Show(skills[i], true);
    }

    // The reference is emptied before a new figure is made, so a failed creation leaves it empty
    // instead of naming the old view.
    if (SpineHeroView* v = heroView.Get()) v->Destroy();
    heroView = {};
    if (plat::GameObject* parent = groupHero.Get()) {
        Tools::ClearTransFormChild(parent);
        if (plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", parent, {0, 0, 0}, {1, 1, 1}))
            if (auto* view = go->GetComponent<SpineHeroView>()) {
                heroView = plat::Ref<SpineHeroView>(view);
                view->Create(row.templeteId, -1, 0);
                // The value follows this panel's own depth: depth 40 gives 50, and without a
                // UIPanel it is 10.
                const plat::UIPanel* own = gameObject()->GetComponent<plat::UIPanel>();
                view->ChangeRanderQ((own ? own->depth() : 0) + 10);
            }
    }

    if (HeroShuXing* sheet = heroShuXing.Get()) sheet->CreateStatic(row);
    if (HeroShuXingMeshViewer* chart = meshViewer.Get()) chart->Create(row);
    if (plat::GameObject* eft = groupEft.Get()) Tools::ClearTransFormChild(eft);

    if (plat::UILabel* story = txtStory.Get()) {
        story->SetText(row.juqing);
        story->printedSize(); // lays the text out, so its height is the text's
        // At least one page, so an empty story still has a page 1. A height of 1200 gives
        // ceil(2.35) = 3 pages, 1020 gives exactly 2. The cast to float keeps the partly filled
        // last page from being rounded away.
        allPage = std::max(1, static_cast<int>(std::ceil(static_cast<float>(story->height()) / kPageHeight)));
        const plat::Vec3 p = story->gameObject()->localPosition();
        // Places the label for page 1; later pages lie kPageHeight higher each, at 255, 765, 1275.
        // This must go together with nowPage = 0 below, since the page methods only move the label
        // in steps from where it stands.
        story->gameObject()->SetLocalPosition({p.x, 255, 0});
    } else {
        allPage = 1;
    }
    nowPage = 0;
    if (plat::UILabel* l = txtPage.Get()) l->SetText("1");
    SetPageButtons(false, allPage > 1);

    for (auto& s : xxs) ScreenKit::Show(s, false);
    for (int i = 0; i < row.star && i < int(xxs.size()); ++i) ScreenKit::Show(xxs[size_t(i)], true);

    if (plat::UILabel* l = txtName.Get()) l->SetText(row.heroName);
    ScreenKit::ColorLetter(imgColor, row.color);
    if (plat::UISprite* s = imgType.Get(); s && !HeroZhongZu::RoleSprite(row.type).empty()) {
        s->SetSpriteName(HeroZhongZu::RoleSprite(row.type));
        s->MakePixelPerfect();
    }
    if (plat::UITexture* bg = imgBg.Get()) {
        const std::string name = HeroZhongZu::GetZhongZuBg(HeroZhongZu::BgRace(row.templeteId, row.zhongzu));
        bg->SetTexture(TextureOr(ResourceManager::GetBigPic(name), "BigPic/" + name));
    }

    ScreenKit::Show(juexingSkill, false);
    const StaticJueXingVo* jx = HeroTables::JueXing(row.templeteId);
    if (jx) {
        if (HeroInfoSkillBar* bar = juexingSkill.Get()) bar->Create(HeroTables::Skill(jx->skillId));
        ScreenKit::Show(juexingSkill, true);
    }
    // Both cases set a position, so the place used for the previous hero never lingers.
    if (plat::GameObject* g = groupBeiDong.Get()) g->SetLocalPosition(jx ? plat::Vec3{0, -98.5f, 0} : plat::Vec3{0, 69, 0});

    // The bar stays hidden until the artifact's skill row is found, which also keeps it out of the
    // stack built below.
    ScreenKit::Show(shenqiSkill, false);
    if (const StaticShenQiVo* sq = HeroTables::ShenQi(row.templeteId)) {
        SetArtifactTab(true);
        for (auto* l : {&txtShenQiName, &txtShenQiName1})
            if (plat::UILabel* p = l->Get()) p->SetText(sq->name);
        if (plat::UILabel* l = txtShenQiDesc.Get()) l->SetText("(" + sq->desc2 + ")");
        if (plat::UITexture* t = imgShenQi.Get()) {
            t->SetTexture(TextureOr(ResourceManager::GetPicRes("shenqi/" + sq->icon), "PicRes/shenqi/" + sq->icon));
        }
        if (const StaticSkillVo* skill = HeroTables::Skill(sq->skillId)) {
            if (plat::UILabel* l = txtShenQiSkill.Get()) l->SetText(HeroAttrHooks::SkillDesc(*skill, 1, 0));
            if (plat::UITexture* t = imgShenQiSkill.Get())
                t->SetTexture(TextureOr(ResourceManager::GetSkillIcon(skill->icon), "PicRes/skillIcon/" + skill->icon));
            if (plat::UILabel* l = txtShenQiSkillName.Get()) l->SetText(skill->skillName);
            if (HeroInfoSkillBar* bar = shenqiSkill.Get()) bar->Create(skill);
            ScreenKit::Show(shenqiSkill, true);
        } else {
            plat::Log::Error("artifact of hero " + std::to_string(row.templeteId) + ": no skill row " +
                             std::to_string(sq->skillId));
        }
    } else {
        SetArtifactTab(false);
        // Paging from a hero with an artifact to one without can happen while tab 4 is open. The
        // selection then moves to tab 1, and OnTab is called as well so that the groups switch and
        // nowType follows.
        if (nowType == 4) {
            if (SelectGroup* g = radioGroup.Get()) g->SetIndex(1);
            OnTab(1);
        }
    }

    // Collects the visible bars in display order: first skill, artifact skill, awakening skill,
    // then the other skills. It must run after all the Show calls above, because Shown reads the
    // active flags they set. A bar without a Widget is left out.
    std::vector<plat::Widget*> stack;
    auto add = [&stack](plat::Ref<HeroInfoSkillBar>& bar) {
        if (Shown(bar))
            if (auto* w = bar.Get()->gameObject()->GetComponent<plat::Widget>()) stack.push_back(w);
    };
    if (!skills.empty()) add(skills[0]);
    add(shenqiSkill);
    add(juexingSkill);
    for (size_t i = 1; i < skills.size(); ++i) add(skills[i]);
    if (plat::Widget* c = skillContainer.Get()) UITool::SetWidgetTop(c, stack, 0);
    // Scrolls the list back to its start. The spring is turned off first, as a running one would
    // go on moving the panel, and position and clip offset are restored together because scrolling
    // changes both.
    if (plat::UIPanel* p = skillPanel.Get()) {
        if (auto* spring = p->gameObject()->GetComponent<plat::SpringPanel>()) spring->SetEnabled(false);
        p->gameObject()->SetLocalPosition(skillPanelOriginPos);
        p->SetClipOffset(skillPanelOriginOffset);
    }
}

// Each index from 1 to 4 shows its own group and hides the other three; any other index is stored
// but changes no group.
void HeroInfoPanel::OnTab(int index) {
    nowType = index;
    if (index < 1 || index > 4) return;
    ScreenKit::Show(groupShuXing, index == 1);
    ScreenKit::Show(groupJiNeng, index == 2);
    ScreenKit::Show(groupZhuanJi, index == 3);
    ScreenKit::Show(groupShenQi, index == 4);
}

// Tells the player that this hero has no artifact; tab 4 is the only one this class disables.
void HeroInfoPanel::OnDisabledTab(int) {
    if (UIManager* ui = UIManager::instance) ui->CreateTipsPanel("该伙伴没有神器");
}

// Rows are matched by pointer, so the list has to hold the same row objects as nowHero. An empty
// list gives null, which BtnClick ignores.
const StaticHeroVo* HeroInfoPanel::Neighbour(int step) const {
    if (heroList.empty()) return nullptr;
    auto it = std::find(heroList.begin(), heroList.end(), nowHero);
    // A list that does not hold the shown hero starts over at its first.
    if (it == heroList.end()) return heroList.front();
    const int n = int(heroList.size());
    const int at = int(it - heroList.begin());
    // The extra + n is needed because % keeps the sign in C++. With three rows, stepping -1 from 0
    // gives (-1 + 3) % 3 = 2, and stepping 1 from 2 gives 0.
    return heroList[size_t(((at + step) % n + n) % n)];
}

void HeroInfoPanel::BtnClick(plat::GameObject* btn) {
    UIManager* ui = UIManager::instance;
    if (!btn || !ui) return;
    if (btn == btnShare.Get()) {
        ScreenKit::Open(PANEL_ID::SharePanel);
    } else if (btn == btnType.Get()) {
        // The panel is opened first and filled afterwards, so it gets the hero only if opening
        // returned an object with the right component.
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::HeroTypeInfoPanel);
        if (auto* p = go ? go->GetComponent<HeroTypeInfoPanel>() : nullptr; p && nowHero) p->Create(*nowHero);
    } else if (btn == btnShenQiInfo.Get()) {
        if (nowHero) ScreenKit::Open(ShenQiInfoArgs{nowHero->templeteId}, 3);
        else ScreenKit::Open(PANEL_ID::ShenQiInfoPanel, 3);
    } else if (btn == btnHeroLeft.Get() || btn == btnHeroRight.Get()) {
        // The list is passed along again, otherwise its empty default would end the paging after
        // one step.
        if (const StaticHeroVo* next = Neighbour(btn == btnHeroLeft.Get() ? -1 : 1)) Create(next, heroList);
    }
}

// Goes one page back by lowering the label, for example from 765 to 255. Both arrows are turned on
// first, then the left one goes off on page 1; the right one stays on because the page just left
// is still ahead.
void HeroInfoPanel::PrevPage(plat::GameObject*) {
    if (nowPage < 1) return;
    SetPageButtons(true, true);
    --nowPage;
    if (plat::UILabel* s = txtStory.Get()) {
        const plat::Vec3 p = s->gameObject()->localPosition();
        s->gameObject()->SetLocalPosition({p.x, p.y - kPageHeight, p.z});
    }
    if (nowPage == 0) SetPageButtons(false, true);
    if (plat::UILabel* l = txtPage.Get()) l->SetText(std::to_string(nowPage + 1));
}

// The mirror of PrevPage, raising the label by one page height. nowPage counts from 0, so with
// three pages the step to nowPage 2 is the last: 2 + 1 equals allPage and the right arrow goes
// off. The label shows that page as 3.
void HeroInfoPanel::NextPage(plat::GameObject*) {
    if (nowPage >= allPage - 1) return;
    SetPageButtons(true, true);
    ++nowPage;
    if (plat::UILabel* s = txtStory.Get()) {
        const plat::Vec3 p = s->gameObject()->localPosition();
        s->gameObject()->SetLocalPosition({p.x, p.y + kPageHeight, p.z});
    }
    if (nowPage + 1 == allPage) SetPageButtons(true, false);
    if (plat::UILabel* l = txtPage.Get()) l->SetText(std::to_string(nowPage + 1));
}
