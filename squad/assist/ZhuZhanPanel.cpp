/*
 * Draws one main hero's assist screen and plays the story talk line by line. Create sets the
 * template id and calls Show, which takes a new copy of the record from the model and redraws
 * name, figure, cells and bonus labels; each pd 1113 message runs Show again. A talk arrives as a
 * bus event in ShowJuQing, which shows one line and then schedules itself through the TimeLine
 * with the next. The pending time event is owned by this panel, so it can be cancelled by a new
 * talk, by a click on the bubble or when the panel goes away.
 */
#include "squad/assist/ZhuZhanPanel.h"

#include <algorithm>
#include <any>
#include <memory>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "hero/attr/HeroTables.h"
#include "hero/model/HeroVo.h"
#include "hero/view/SpineHeroView.h"
#include "squad/assist/ZhuZhanCell.h"
#include "squad/assist/ZhuZhanJuQingVo.h"
#include "squad/assist/ZhuZhanModel.h"
#include "squad/assist/ZhuZhanUi.h"
#include "squad/assist/ZhuZhanZhuanShuInfoPanel.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/Widget.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticZhuZhanPool.h"
#include "ui/panels/UIManager.h"

namespace {
// How long one line of a talk stays before the next replaces it or the talk closes.
constexpr float kLineSeconds = 5.0f;
}

void ZhuZhanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("cells", cells);
    v.Field("txtAdds", txtAdds);
    v.Field("colorLight", colorLight);
    v.Field("colorGrey", colorGrey);
    v.Field("imgColor", imgColor);
    v.Field("txtName", txtName);
    v.Field("txtTalk", txtTalk);
    v.Field("groupSkin", groupSkin);
    v.Field("talk", talk);
    v.Field("twTalk", twTalk);
    v.Field("bgTexture", bgTexture);
    v.Field("groupCenter", groupCenter);
    v.Field("topPoint", topPoint);
    v.Field("btmPoint", btmPoint);
    v.Field("btnInfo", btnInfo);
    v.Field("btnZhuanShuInfo", btnZhuanShuInfo);
    v.Field("btnList", btnList);
    v.Field("btnAll", btnAll);
}

void ZhuZhanPanel::Start() {
    BasePanel::Start();
    Layout();
    for (auto* b : {&btnInfo, &btnZhuanShuInfo, &btnList, &btnAll, &talk})
        BindClick(b->Get(), "BtnClick", &ZhuZhanPanel::BtnClick);
    // From here on, server messages redraw the screen, which is how a changed slot appears without
    // reopening the panel.
    listeners_.Add(ZhuZhanModel::kPd, RefCallback(this, &ZhuZhanPanel::Show));
    listeners_.Add(GameEventTypeDefine::ShowZhuZhanJuQing, RefCallback(this, &ZhuZhanPanel::ShowJuQing));
    ZhuZhanUi::Bubble(talk.Get(), twTalk.Get(), false);
    // The hero screen opens this panel without naming the hero: it is the one that screen shows.
    if (templateId == 0) {
        const DataPool* p = DataPool::instance;
        const HeroVo* shown = p && p->uiData ? p->uiData->nowHeroPanelHero : nullptr;
        // Create ignores a null row, so an unknown hero simply leaves the panel unfilled.
        if (shown) Create(SquadUi::HeroRow(shown->isMainRole ? ZhuZhanVo::kMainRoleTemplate : shown->templateId));
    }
}

// The background reaches between the two anchors (850 at the least) and the centre group sits
// midway between them.
void ZhuZhanPanel::Layout() {
    plat::GameObject* top = topPoint.Get();
    plat::GameObject* btm = btmPoint.Get();
    if (!top || !btm) return;
    // Adds one parent level to the local height, so that anchors under different parents can be
    // compared.
    auto y = [](const plat::GameObject* go) {
        return go->localPosition().y + (go->parent() ? go->parent()->localPosition().y : 0.0f);
    };
    // With the anchors at 600 and -400 under parents at 0, d is 1000: the background becomes 1000
    // high and the centre group sits at 500 - 400 = 100.
    const float d = y(top) - y(btm);
    if (plat::Widget* bg = bgTexture.Get()) bg->SetHeight(std::max(850, int(d)));
    if (plat::GameObject* centre = groupCenter.Get()) centre->SetLocalPosition({0, d / 2 + btm->localPosition().y, 0});
}

void ZhuZhanPanel::OnDestroyed() {
    // A talk line may still be waiting for its time; left in place, its event would outlive the
    // panel it calls.
    if (TimeLine* t = TimeLine::GetInstance()) t->RemoveTimeEventByOwner(plat::ObjRef(this));
    BasePanel::OnDestroyed();
}

void ZhuZhanPanel::Create(const StaticHeroVo* hero) {
    if (!hero) return;
    templateId = hero->templeteId;
    Show(EventParam());
}

void ZhuZhanPanel::Show(const EventParam&) {
    // The bus can call this before any hero is known, and then there is nothing to draw.
    if (templateId == 0) return;
    ZhuZhanModel* m = ZhuZhanModel::Current();
    if (m) {
        zhuZhanVo = m->Record(templateId);
    } else {
        // Without the model an empty record for this hero is used, so the rest of the screen can
        // still be drawn.
        zhuZhanVo = ZhuZhanVo();
        zhuZhanVo.heroTemplateId = templateId;
    }
    staticZhuZhanVo = ZhuZhanUi::Row(templateId);
    const StaticHeroVo* hero = SquadUi::HeroRow(templateId);
    ScreenKit::ColorLetter(imgColor, hero ? hero->color : 0);
    const bool mainRole = templateId == ZhuZhanVo::kMainRoleTemplate;
    ScreenKit::Literal(txtName, mainRole ? ScreenKit::RoleName() : hero ? hero->heroName : std::string());
    // An ordinary main hero stands in the skin its awakening gives it.
    const StaticPiFuVo* skin = mainRole ? nullptr : HeroTables::JueXingSkin(templateId);
    // Skin id 0 is passed for the main character and for a hero without an awakening skin.
    AddSpineAnim(templateId, skin ? skin->pifuId : 0);
    for (auto& c : cells)
        if (ZhuZhanCell* cell = c.Get()) cell->Create(zhuZhanVo, staticZhuZhanVo);
    const int linked = ZhuZhanCell::LinkedCount(zhuZhanVo, staticZhuZhanVo);
    // Extra percentages for two, three and four linked heroes, in the order of txtAdds; all 0
    // without a static row.
    const int32_t extras[] = {staticZhuZhanVo ? staticZhuZhanVo->addPercent_ex2 : 0,
                              staticZhuZhanVo ? staticZhuZhanVo->addPercent_ex3 : 0,
                              staticZhuZhanVo ? staticZhuZhanVo->addPercent_ex4 : 0};
    for (size_t i = 0; i < txtAdds.size() && i < 3; ++i)
        if (plat::UILabel* l = txtAdds[i].Get()) {
            l->SetText(std::to_string(i + 2) + "个专属助战时，额外加成" + std::to_string(extras[i]) + "%");
            // Label i stands for i + 2 linked heroes. With linked = 3 the labels for 2 and 3 are
            // lit and the one for 4 stays grey.
            l->SetColor(linked >= int(i) + 2 ? colorLight : colorGrey);
        }
}

void ZhuZhanPanel::AddSpineAnim(int32_t tempId, int32_t pifuId) {
    // Show runs on every pd 1113 message, so a figure already standing for this template is kept
    // instead of being built anew each time.
    if (heroView.Get() && viewTemplate_ == tempId) return;
    if (heroView.Get()) heroView.Get()->Destroy();
    // Cleared before the new figure is made: if creation fails, the empty reference makes the next
    // Show try again.
    heroView = {};
    plat::GameObject* go = Tools::CreateSceneObject(kFigure, groupSkin.Get(), {0, 0, 0}, {1, 1, 1});
    if (auto* view = go ? go->GetComponent<SpineHeroView>() : nullptr) {
        view->Create(tempId, -1, pifuId);
        view->ChangeRanderQ(3);
        heroView = plat::Ref<SpineHeroView>(view);
        viewTemplate_ = tempId;
    }
}

// Shows the line at nowIndex and queues the next. Even lines go to the main hero's bubble, odd
// ones to the cells. For three lines the calls show 0 in the bubble, 1 in the cells, 2 in the
// bubble, and a fourth call with an empty parameter only hides everything.
void ZhuZhanPanel::ShowJuQing(const EventParam& obj) {
    // Hiding comes before any early return, so an empty event is enough to close a talk.
    ZhuZhanUi::Bubble(talk.Get(), twTalk.Get(), false);
    for (auto& c : cells)
        if (ZhuZhanCell* cell = c.Get()) cell->HideJuQing();
    TimeLine* timeline = TimeLine::GetInstance();
    // One talk at a time: a new one (or none) ends any talk still running.
    if (timeline) timeline->RemoveTimeEventByOwner(plat::ObjRef(this));
    // The cast yields null for an empty parameter or one of another type; a null shared pointer
    // inside is caught as well.
    const auto* given = std::any_cast<std::shared_ptr<ZhuZhanJuQingVo>>(&obj);
    if (!given || !*given) return;
    // Works on its own copy, because nowIndex is advanced below and the sender's object may be
    // shared with other listeners.
    auto vo = std::make_shared<ZhuZhanJuQingVo>(**given);
    const size_t lines = vo->talkVo.talks.size();
    if (vo->nowIndex < 0 || size_t(vo->nowIndex) >= lines) return;
    if (vo->nowIndex % 2 == 0) {
        ScreenKit::Text(txtTalk, vo->talkVo.talks[size_t(vo->nowIndex)]);
        ZhuZhanUi::Bubble(talk.Get(), twTalk.Get(), true);
    } else {
        for (auto& c : cells)
            if (ZhuZhanCell* cell = c.Get()) cell->ShowJuQing(*vo);
    }
    ++vo->nowIndex;
    // After the last line an empty parameter is queued, so that line also gets its full time
    // before it is hidden.
    EventParam next = size_t(vo->nowIndex) < lines ? EventParam(vo) : EventParam();
    if (timeline)
        timeline->AddTimeEvent(TimeLineCall(this, &ZhuZhanPanel::ShowJuQing), kLineSeconds, next, plat::ObjRef(this));
}

void ZhuZhanPanel::BtnClick(plat::GameObject* btn) {
    if (!btn || !UIManager::instance) return;
    if (btn == talk.Get()) {
        // Clicking the bubble ends the talk through the bus instead of calling ShowJuQing
        // directly, so other listeners of the event hear of it too.
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowZhuZhanJuQing, EventParam());
    } else if (btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::ZhuZhanRulePanel);
    } else if (btn == btnZhuanShuInfo.Get()) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZhuZhanZhuanShuInfoPanel);
        // The info panel receives whatever row Show last found, which may be null.
        if (auto* info = go ? go->GetComponent<ZhuZhanZhuanShuInfoPanel>() : nullptr) info->Create(staticZhuZhanVo);
    } else if (btn == btnList.Get() || btn == btnAll.Get()) {
        ScreenKit::Open(PANEL_ID::ZhuZhanSelectHeroPanel);
    }
}
