/*
 * Runs the home screen, for the player's own home (type 0) or a visited one (type 1). Create fixes
 * the type and draws; after Start, kPd events redraw through ShowView, which works from the model
 * that NowModel picks. Bound taps land in BtnClick, which sends packets, opens other panels or
 * switches the screen's modes, and server results come back as model events. Log entries are
 * marked read while drawing and written out when the panel is destroyed or the application quits,
 * for the own home alone.
 */
#include "home/panels/JiaYuanPanel.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "hero/view/SpineHeroView.h"
#include "home/HomeHubReads.h"
#include "home/farm/JiaYuanNongTianCell.h"
#include "home/house/JiaYuanHousePanel.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "home/panels/JiaYuanShopPanel.h"
#include "home/residents/JiaYuanHeroCell.h"
#include "home/residents/JiaYuanHeroTalkController.h"
#include "home/stage/JiaYuanZhuangBanMenu.h"
#include "home/stage/JiaYuanZhuangBanStage.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIEventListener.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanChongWuPool.h"
#include "startup/config/StaticJiaYuanFeiQiuPool.h"
#include "startup/config/StaticJiaYuanZhuWuPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {
// Time from a tap on the figure until TapFigure's timer puts it back to Idle.
constexpr float kIdleDelay = 0.3f;
// The figure's label and view draw above the yard's pieces.
constexpr int kFigureLabelDepth = 2697, kFigureDepth = 2696;

// Lists of different length are unequal, and so are the same workers in another order. ShowView
// redraws the residents on a difference, so a field that should cause a redraw has to be compared
// here.
bool Same(const std::vector<HuoBanVo>& a, const std::vector<HuoBanVo>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const HuoBanVo& x, const HuoBanVo& y) {
        return x.buildType == y.buildType && x.param == y.param && x.hbIndex == y.hbIndex && x.startTime == y.startTime &&
               x.templateId == y.templateId;
    });
}
} // namespace

void JiaYuanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("bg", bg);
    v.Field("scrollView", scrollView);
    v.Field("softClip", softClip);
    v.Field("mapContainer", mapContainer);
    v.Field("groupNormal", groupNormal);
    v.Field("zhuangBanMenu", zhuangBanMenu);
    v.Field("zhuangBan", zhuangBan);
    v.Field("btnHouse", btnHouse);
    v.Field("btnPet", btnPet);
    v.Field("btnFarm", btnFarm);
    v.Field("btnMonument", btnMonument);
    v.Field("btnShop", btnShop);
    v.Field("btnZhuangBan", btnZhuangBan);
    v.Field("btnBaiFang", btnBaiFang);
    v.Field("btnDialog", btnDialog);
    v.Field("btnWork", btnWork);
    v.Field("btnStreet", btnStreet);
    v.Field("btnDianZan", btnDianZan);
    v.Field("btnYiDianZan", btnYiDianZan);
    v.Field("btnFullScreen", btnFullScreen);
    v.Field("btnFullScreenOff", btnFullScreenOff);
    v.Field("btnHide", btnHide);
    v.Field("btnShow", btnShow);
    v.Field("btnKuoJian", btnKuoJian);
    v.Field("btnHuDong", btnHuDong);
    v.Field("workPts", workPts);
    v.Field("boxes", boxes);
    v.Field("imgHouse", imgHouse);
    v.Field("imgMonument", imgMonument);
    v.Field("txtDianZan", txtDianZan);
    v.Field("txtExp", txtExp);
    v.Field("txtGold", txtGold);
    v.Field("txtRmb", txtRmb);
    v.Field("txtFeiQiu", txtFeiQiu);
    v.Field("txtName", txtName);
    v.Field("tsFeiQiu", tsFeiQiu);
    v.Field("boxFeiQiu", boxFeiQiu);
    v.Field("nongTianCell", nongTianCell);
    v.Field("chongwuCell", chongwuCell);
    v.Field("nongtianHero0", nongtianHero0);
    v.Field("nongtianHero1", nongtianHero1);
    v.Field("feiqiuHero0", feiqiuHero0);
    v.Field("feiqiuHero1", feiqiuHero1);
    v.Field("chongwuHero0", chongwuHero0);
    v.Field("chongwuHero1", chongwuHero1);
    v.Field("talkController", talkController);
    v.Field("tsNongTian", tsNongTian);
    v.Field("tsZhuWu", tsZhuWu);
    v.Field("tsChongWu", tsChongWu);
    v.Field("twsFeiQiu", twsFeiQiu);
    v.Field("notchField", notchField);
    v.Field("JiaYuanCountDownZhuWu", JiaYuanCountDownZhuWu);
    v.Field("JiaYuanCountDownNongTian", JiaYuanCountDownNongTian);
    v.Field("JiaYuanCountDownFeiQiu", JiaYuanCountDownFeiQiu);
    v.Field("JiaYuanCountDownChongWu", JiaYuanCountDownChongWu);
}

// Type 1 picks the visited home and any other value the own one. The result can be null, so
// callers check it.
JiaYuanModel* JiaYuanPanel::NowModel() const { return type == 1 ? JiaYuanModel::Visited() : JiaYuanModel::Own(); }

void JiaYuanPanel::OnRecord(const JiaYuanArgs& record) {
    Create(record.type);
}

// The type has to be set before ShowView, because NowModel depends on it. Clearing blFeiQiu along
// with resetting its tweens lets Pulse start them again, as Pulse acts only on a change. created_
// later allows the read log to be saved.
void JiaYuanPanel::Create(int type_) {
    type = type_;
    created_ = true;
    blFeiQiu = false;
    for (const auto& t : twsFeiQiu)
        if (t.Get()) t.Get()->ResetToBeginning();
    ShowView();
    if (type == 0 && AudioManager::instance) AudioManager::instance->PlayYinYue("jiayuan");
}

void JiaYuanPanel::Start() {
    BasePanel::Start();
    started_ = true;
    HomeUi::ApplyNotch(notchField, "JiaYuanPanel");
    if (plat::GameObject* b = bg.Get()) {
        plat::UIEventListener* l = plat::UIEventListener::Get(b);
        l->onDragStart = [](plat::GameObject*) {
            if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::DragDrop, EventParam(true));
        };
        l->onDragEnd = [](plat::GameObject*) {
            if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::DragDrop, EventParam(false));
        };
    }
    if (plat::UIPanel* clip = scrollView.Get()) {
        const plat::Input& in = gameObject()->runtime()->input();
        // The last two numbers are capped at 720 and 1440: a 1080 by 2400 screen gets 720 by 1440,
        // while a 640 by 1136 screen keeps its own size.
        clip->SetBaseClipRegion({0, 0, float(std::min(720, in.screenWidth())), float(std::min(1440, in.screenHeight()))});
    }
    // The clip's normal parent has to be noted before FullScreen moves the clip away;
    // FullScreenOff does nothing without it.
    if (plat::UIPanel* s = softClip.Get()) scrollViewTrans = plat::Ref<plat::GameObject>(s->gameObject()->parent());
    for (auto* b : {&bg, &tsFeiQiu, &btnHouse, &btnPet, &btnFarm, &btnMonument, &btnShop, &btnZhuangBan, &btnBaiFang, &btnDialog,
                    &btnWork, &btnStreet, &btnDianZan, &btnYiDianZan, &btnFullScreen, &btnFullScreenOff, &btnHide, &btnShow,
                    &btnKuoJian, &btnHuDong})
        if (b->Get()) BindClick(b->Get(), "BtnClick", &JiaYuanPanel::BtnClick);
    // A tap on a field is handled in BtnClick just like a tap on btnFarm.
    for (const auto& cell : nongTianCell)
        if (cell.Get()) BindClick(cell.Get(), "BtnClick", &JiaYuanPanel::BtnClick);
    // The visited screen follows its home too: a like shows once the server has counted it.
    listeners_.Add(JiaYuanModel::kPd, RefCallback(this, &JiaYuanPanel::ShowView));
    listeners_.Add(Opcodes::RESPONSE_ROLE_INFO, RefCallback(this, &JiaYuanPanel::UpdateRoleVo));
    for (auto* list : {&tsNongTian, &tsZhuWu, &tsChongWu})
        for (const auto& t : *list)
            if (t.Get()) t.Get()->ResetToBeginning();
    // Fills the money labels at once; later changes arrive through the role info listener above.
    UpdateRoleVo();
    if (btnHide.Get() && btnShow.Get()) {
        ScreenKit::Show(btnHide, type == 0);
        ScreenKit::Show(btnShow, false);
    }
}

void JiaYuanPanel::UpdateRoleVo(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    if (!pool) return;
    ScreenKit::Text(txtGold, AITool::ZipNumber(int64_t(pool->roleVo.gold)));
    ScreenKit::Text(txtRmb, AITool::ZipNumber(int64_t(pool->roleVo.rmb)));
}

// Switches a group of tweens only when the wanted state differs from flag, so repeated redraws do
// not restart a running pulse. With stopAllowed false a request to stop is dropped and flag stays
// true. The pet uses this: a redraw can start its pulse, and the stop is asked for by the tap that
// collects.
void JiaYuanPanel::Pulse(std::vector<plat::Ref<plat::Tween>>& tweens, bool& flag, bool on, bool stopAllowed) {
    if (on == flag || (!on && !stopAllowed)) return;
    flag = on;
    for (const auto& t : tweens)
        if (plat::Tween* tw = t.Get()) tw->Play(on);
}

// An end time of 0 is skipped, as there is nothing to harvest. A field counts as ripe from the
// very moment its end time is reached.
bool JiaYuanPanel::HasRipeField(const JiaYuanModel& m, int64_t now) {
    return std::any_of(m.ntEndTimes.begin(), m.ntEndTimes.end(), [now](int64_t end) { return end != 0 && end <= now; });
}

// A house worker is ready after strictly more than half a day: one who started at 8:00 is not yet
// ready at 20:00 sharp. CollectAllText repeats this condition, so the two must change together.
bool JiaYuanPanel::HasReadyHouseWorker(const JiaYuanModel& m, int64_t now) {
    return std::any_of(m.hbList.begin(), m.hbList.end(),
                       [now](const HuoBanVo& h) { return h.buildType == HuoBanVo::kZhuWu && now - h.startTime > kHalfDay; });
}

// The earliest ripe end time belongs to the crop that has stood longest. Ripe for 3 hours gives 3
// + 12 = 15 hours on the clock; ripe for 20 hours is capped to 12 and gives 24. The text is empty
// when no field is ripe, which BtnClick avoids by asking HasRipeField first with the same now.
std::string JiaYuanPanel::HarvestAllText(const JiaYuanModel& m, int64_t now) {
    std::optional<int64_t> earliest;
    for (int64_t end : m.ntEndTimes)
        if (end != 0 && end <= now && (!earliest || end < *earliest)) earliest = end;
    if (!earliest) return {};
    // A crop grows 12 hours, so the time shown is the time since planting, capped at 24 hours.
    const int64_t over = std::min(now - *earliest, kHalfDay);
    return "当前农田最长种植时间为\n" + HomeUi::Clock(over + kHalfDay) + "（最大种植时间24小时），是否一键收获所有农田。";
}

// Among the ready house workers the earliest start gives the longest time. 13 hours of work are
// shown as 13, and 30 are cut to the 24 that the text names as the limit. Returns an empty text
// when nobody is ready.
std::string JiaYuanPanel::CollectAllText(const JiaYuanModel& m, int64_t now) {
    std::optional<int64_t> earliest;
    for (const HuoBanVo& h : m.hbList)
        if (h.buildType == HuoBanVo::kZhuWu && now - h.startTime > kHalfDay && (!earliest || h.startTime < *earliest))
            earliest = h.startTime;
    if (!earliest) return {};
    const int64_t worked = std::min(now - *earliest, kDay);
    return "当前主屋伙伴最长收获时间为\n" + HomeUi::Clock(worked) + "（最大时间24小时），是否一键收获所有经验。";
}

void JiaYuanPanel::ShowView(const EventParam&) {
    JiaYuanModel* m = NowModel();
    if (!m) return;
    if (type == 0) ShowLog();
    // InitMap must come before KuoJian: it clears ifAddMap when the expansion state has changed,
    // and KuoJian does its work only while that flag is clear.
    InitMap();
    KuoJian();
    const StaticDataPool* tables = StaticDataPool::instance;
    // The rows are looked up on every redraw because a level may have risen since. A missing table
    // or level leaves null, and the uses below check for that.
    staticZhuWuVo = tables && tables->staticJiaYuanZhuWuPool ? tables->staticJiaYuanZhuWuPool->GetStaticDataVo(m->homeLevel) : nullptr;
    staticFeiQiuVo = tables && tables->staticJiaYuanFeiQiuPool ? tables->staticJiaYuanFeiQiuPool->GetStaticDataVo(m->feiqiuLevel) : nullptr;
    staticChongWuVo = tables && tables->staticJiaYuanChongWuPool ? tables->staticJiaYuanChongWuPool->GetStaticDataVo(m->chongwuLevel) : nullptr;
    if (plat::UITexture* t = imgHouse.Get(); t && staticZhuWuVo) t->SetTexture("PicRes/JiaYuan/" + staticZhuWuVo->icon);
    if (plat::UITexture* t = imgMonument.Get(); t && staticFeiQiuVo) t->SetTexture("PicRes/JiaYuan/" + staticFeiQiuVo->icon);
    for (size_t i = 0; i < nongTianCell.size(); ++i)
        if (plat::GameObject* go = nongTianCell[i].Get())
            if (auto* cell = go->GetComponent<JiaYuanNongTianCell>()) cell->Create(int32_t(i), m);
    ScreenKit::Text(txtDianZan, std::to_string(m->zanNum));
    const int64_t now = DataPool::ServerNow();
    if (type == 1) {
        ShowLikes(*m);
    } else {
        ScreenKit::Show(plat::Ref<plat::GameObject>(txtName.Get() ? txtName.Get()->gameObject() : nullptr), false);
        Pulse(tsNongTian, blTsNongTian, HasRipeField(*m, now));
        Pulse(tsZhuWu, blTsZhuWu, HasReadyHouseWorker(*m, now));
        // The false keeps a redraw from ending this pulse; the tap on btnPet does that.
        Pulse(tsChongWu, blTsChongWu, m->chongwuEndTime != 0 && m->chongwuEndTime < now, false);
        // The monument's tweens run while no figure stands there, that is, while feiqiuRoleId is
        // empty.
        Pulse(twsFeiQiu, blFeiQiu, m->feiqiuRoleId.empty());
        ScreenKit::Show(btnDianZan, false);
        ScreenKit::Show(btnYiDianZan, true);
        ScreenKit::Text(txtExp, std::to_string(m->canUseExp));
    }
    ShowFigure(*m);
    if (workPts.Get()) {
        const JiaYuanModel* own = JiaYuanModel::Own();
        auto count = [own](int32_t kind) { return own ? int32_t(own->GetHuoBanByType(kind).size()) : 0; };
        // The mark shows while at least one building has fewer own workers than its row allows.
        // Field places come from the house row, as nongtianNum. With heroNum 3 and two house
        // workers it shows; a building without a row adds no free place.
        const bool free = (staticZhuWuVo && (count(HuoBanVo::kZhuWu) < staticZhuWuVo->heroNum ||
                                             count(HuoBanVo::kNongTian) < staticZhuWuVo->nongtianNum)) ||
                          (staticFeiQiuVo && count(HuoBanVo::kFeiQiu) < staticFeiQiuVo->heroNum) ||
                          (staticChongWuVo && count(HuoBanVo::kChongWu) < staticChongWuVo->heroNum);
        ScreenKit::Show(workPts, free);
    }
    ShowPetCell(*m);
    // The residents are redrawn when the own workers outdoors changed, not on every message,
    // so a chat or a walk is not cut short by an unrelated redraw.
    if (type == 0) {
        std::vector<HuoBanVo> workers = Workers();
        // heroesShown_ forces the first pass: with no workers both lists are empty and equal, and
        // the resident cells would otherwise not be set up.
        if (!heroesShown_ || !Same(workers, shownWorkers_)) {
            heroesShown_ = true;
            shownWorkers_ = std::move(workers);
            ShowHero();
        }
    }
}

// Draws the owner's name and exactly one of the two like buttons. Whether the home was liked today
// is kept in the player's own model, by role id, not in the visited one; without an own model it
// counts as not liked.
void JiaYuanPanel::ShowLikes(const JiaYuanModel& m) {
    const JiaYuanModel* own = JiaYuanModel::Own();
    const bool liked = own && std::find(own->todayDianZanRoles.begin(), own->todayDianZanRoles.end(), m.roleId) !=
                                  own->todayDianZanRoles.end();
    if (plat::UILabel* l = txtName.Get()) {
        l->gameObject()->SetActive(true);
        ScreenKit::Literal(txtName, m.roleName + "的家园");
    }
    ScreenKit::Show(btnDianZan, !liked);
    ScreenKit::Show(btnYiDianZan, liked);
}

void JiaYuanPanel::ShowFigure(const JiaYuanModel& m) {
    plat::GameObject* holder = tsFeiQiu.Get();
    // No figure, or one without hit points: the holder is emptied and heroView dropped, so that
    // the next figure is built anew below.
    if (m.feiqiuRoleId.empty() || m.feiqiuHp < 1) {
        if (holder) Tools::ClearTransFormChild(holder);
        heroView = {};
        ScreenKit::Text(txtFeiQiu, "");
        if (plat::BoxCollider* b = boxFeiQiu.Get()) b->SetEnabled(false);
        return;
    }
    // Built only while no view is held, so a redraw leaves a standing figure and its animation
    // alone.
    if (!heroView.Get() && holder) {
        Tools::ClearTransFormChild(holder);
        // The id "norole" stands for a stock figure, which has a fixed template and a fixed name
        // instead of a player's.
        const bool stock = m.feiqiuRoleId == "norole";
        // The figure stands on the holder's foot line, below the monument.
        plat::GameObject* go = Tools::CreateSceneObject(kFigure, holder, {0, -120, 0}, {1, 1, 1});
        if (auto* view = go ? go->GetComponent<SpineHeroView>() : nullptr) {
            view->Create(stock ? kStockFigure : m.feiqiuRoleTemplateId, -1, -1);
            view->ChangeRanderQ(kFigureDepth);
            heroView = plat::Ref<SpineHeroView>(view);
        }
        if (plat::UILabel* l = txtFeiQiu.Get()) l->SetDepth(kFigureLabelDepth);
        if (stock) ScreenKit::Text(txtFeiQiu, "非洲酋长");
        else ScreenKit::Literal(txtFeiQiu, m.feiqiuRoleName);
        if (auto* w = holder->GetComponent<plat::Widget>()) w->SetDepth(kFigureDepth);
    }
    // The figure takes taps only in the own home; TapFigure checks the type again itself.
    if (plat::BoxCollider* b = boxFeiQiu.Get()) b->SetEnabled(type == 0);
}

// Goes through the unread entries about items left in the home, announces those still in effect,
// and adds each entry with a known item to readLogList. The list is changed in memory here;
// SaveReadLog and OnApplicationQuit have it written.
void JiaYuanPanel::ShowLog() {
    JiaYuanModel* own = JiaYuanModel::Own();
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!own) return;
    const int64_t now = DataPool::ServerNow();
    for (const LogVo& log : own->logList) {
        if (log.logType != LogVo::kItemLeft || own->IsRead(log.time)) continue;
        // The data reads as name, '#', item id: "Ann#305" gives "Ann" and 305. Without a '#' the
        // whole text is the name and the id is 0.
        const size_t hash = log.data.find('#');
        const std::string name = log.data.substr(0, hash);
        int32_t id = 0;
        // stoi throws on text that does not start with a number and on one too large for an int;
        // both end as id 0.
        try {
            id = hash == std::string::npos ? 0 : std::stoi(log.data.substr(hash + 1));
        } catch (...) {
            id = 0;
        }
        const StaticJiaYuanZhuangBanVo* row =
            tables && tables->staticJiaYuanZhuangBanPool ? tables->staticJiaYuanZhuangBanPool->GetStaticDataVo(id) : nullptr;
        // An item the table does not know stays unread, so it is told once the table has it.
        if (!row) continue;
        // Times are in milliseconds and itemTime in seconds: an itemTime of 600 keeps the entry
        // announceable for 600000 after log.time. The cast comes before the multiplication so that
        // the product is formed in 64 bits. An entry past that time is marked read without an
        // announcement.
        if (now < log.time + int64_t(row->itemTime) * 1000 && UIManager::instance) {
            std::string text = row->itemDesc;
            const std::string who = HomeUi::EscapeMarkup(name);
            // Each '$' in the item's text becomes the visitor's name. The search goes on behind
            // the inserted name; starting again at the same place would loop forever on a name
            // that itself contains '$'.
            for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + who.size()))
                text.replace(at, 1, who);
            UIManager::instance->CreatePaoMaDengPanel(text);
        }
        own->readLogList.push_back(log);
    }
}

// Writes the read log, copies the home to the hub and only then raises kPd, so listeners run after
// both steps. This panel listens to kPd too, which is why OnDestroyed removes its listeners before
// calling here.
void JiaYuanPanel::SaveReadLog() {
    JiaYuanModel* own = JiaYuanModel::Own();
    if (!own) return;
    own->WriteReadLog();
    CopyHomeToHub(*own);
    if (EventCenter::instance) EventCenter::instance->CallEvent(JiaYuanModel::kPd, EventParam{});
}

// Rebuilds the decoration stage only when the expansion state differs from the one last drawn, and
// clears ifAddMap so that KuoJian looks at the new state.
void JiaYuanPanel::InitMap() {
    const JiaYuanModel* m = NowModel();
    if (!m || m->kuozhan == lastKuoJian) return;
    lastKuoJian = m->kuozhan;
    if (JiaYuanZhuangBanStage* s = zhuangBan.Get()) s->Create(m, 0);
    ifAddMap = false;
}

void JiaYuanPanel::KuoJian() {
    const JiaYuanModel* m = NowModel();
    if (!m || ifAddMap) return;
    // Set even for a home without an expansion, so each state is dealt with once and redraws do
    // not create the extra map again.
    ifAddMap = true;
    if (m->kuozhan != 1 && m->kuozhan != 2) return;
    // A second expansion replaces the first one's piece.
    if (plat::GameObject* old = extraMap_.Get()) gameObject()->runtime()->Destroy(old);
    extraMap_ = plat::Ref<plat::GameObject>(Tools::CreateSceneObject(kExtraMap, mapContainer.Get(), {1520, 0, 0}, {0.8f, 0.8f, 0.8f}));
    // The visible region grows with the expansion: its width is 2260 in state 1 and 3040 in state
    // 2, while the height stays 1680.
    if (plat::UIPanel* clip = softClip.Get())
        clip->SetBaseClipRegion(m->kuozhan == 1 ? plat::Vec4{380, 0, 2260, 1680} : plat::Vec4{760, 0, 3040, 1680});
}

// Takes the own workers whose type lies from kNongTian to kChongWu. This is a range test on the
// constants, so a new type numbered between them would be included. ShowView compares this list
// with the last one drawn.
std::vector<HuoBanVo> JiaYuanPanel::Workers() const {
    std::vector<HuoBanVo> out;
    if (const JiaYuanModel* own = JiaYuanModel::Own())
        for (const HuoBanVo& h : own->hbList)
            if (h.buildType >= HuoBanVo::kNongTian && h.buildType <= HuoBanVo::kChongWu) out.push_back(h);
    return out;
}

// Picks up to two workers at random for each of the three outdoor places and hands them to the six
// resident cells. heroPicks has two fixed slots per kind: with two field workers, one at the
// monument and none with the pet, slots 0, 1 and 2 are filled and 3, 4 and 5 stay empty.
void JiaYuanPanel::ShowHero(const EventParam&) {
    const JiaYuanModel* own = JiaYuanModel::Own();
    heroPicks = {};
    if (!own) return;
    plat::Random& random = plat::Random::Shared();
    size_t place = 0;
    for (int32_t kind : {HuoBanVo::kNongTian, HuoBanVo::kFeiQiu, HuoBanVo::kChongWu}) {
        const std::vector<HuoBanVo> list = own->GetHuoBanByType(kind);
        // The second draw repeats until it differs from the first. That ends only because the list
        // holds at least two, so this bound must not be lowered.
        if (list.size() >= 2) {
            const int32_t first = random.Below(int32_t(list.size()));
            int32_t second = first;
            while (second == first) second = random.Below(int32_t(list.size()));
            heroPicks[place] = list[size_t(first)];
            heroPicks[place + 1] = list[size_t(second)];
        } else if (list.size() == 1) {
            heroPicks[place] = list[0];
        }
        // Moves on by two even when a kind filled fewer slots, which keeps every kind at its own
        // cells.
        place += 2;
    }
    JiaYuanHeroTalkController* talk = talkController.Get() ? talkController.Get()->GetComponent<JiaYuanHeroTalkController>() : nullptr;
    // The order has to match heroPicks: fields, monument, pet, two cells each.
    const plat::Ref<plat::GameObject>* cells[] = {&nongtianHero0, &nongtianHero1, &feiqiuHero0, &feiqiuHero1, &chongwuHero0, &chongwuHero1};
    for (size_t i = 0; i < heroPicks.size(); ++i) {
        plat::GameObject* go = cells[i]->Get();
        auto* cell = go ? go->GetComponent<JiaYuanHeroCell>() : nullptr;
        if (!cell) continue;
        // Create also gets the empty picks, so that a cell learns when its worker is gone; a talk
        // is set up only for a cell with a worker.
        cell->Create(heroPicks[i], NowModel());
        if (heroPicks[i]) cell->CreateTalk(talk);
    }
}

void JiaYuanPanel::ShowPetCell(const JiaYuanModel& m) {
    plat::GameObject* go = chongwuCell.Get();
    auto* cell = go ? go->GetComponent<JiaYuanHeroCell>() : nullptr;
    if (!cell) return;
    std::optional<HuoBanVo> pet;
    // The pet is at home (not out, and named): a made-up partner record draws it.
    if (DataPool::ServerNow() > m.chongwuEndTime && m.nameTime != 0) {
        pet = HuoBanVo{};
        pet->buildType = HuoBanVo::kChongWu;
        pet->hbIndex = -2;
        pet->templateId = -2;
    }
    cell->Create(pet, &m);
}

// Switches the tap areas in boxes. Decoration mode and the own home's full screen turn them off,
// and leaving either mode has to turn them on again.
void JiaYuanPanel::SetBoxes(bool on) {
    for (const auto& b : boxes)
        if (plat::BoxCollider* c = b.Get()) c->SetEnabled(on);
}

// Shows or hides the side buttons together with the notch field and the four countdowns. The hide
// and show buttons and the own home's full screen share it.
void JiaYuanPanel::ShowButtons(bool on) {
    for (auto* b : {&btnShop, &btnZhuangBan, &btnBaiFang, &btnDialog, &btnWork, &btnStreet, &btnKuoJian, &notchField,
                    &JiaYuanCountDownZhuWu, &JiaYuanCountDownNongTian, &JiaYuanCountDownFeiQiu, &JiaYuanCountDownChongWu})
        ScreenKit::Show(*b, on);
}

// Moves the clipped map up to its grandparent, turned by 90 degrees and scaled down to 0.45: a
// region of 2260 by 1680 becomes 1017 by 756, with the long side upright. A second call without
// FullScreenOff in between would climb one more level; BtnClick prevents that by hiding
// btnFullScreen first.
void JiaYuanPanel::FullScreen() {
    plat::UIPanel* clip = softClip.Get();
    plat::GameObject* go = clip ? clip->gameObject() : nullptr;
    plat::GameObject* grand = go && go->parent() ? go->parent()->parent() : nullptr;
    const JiaYuanModel* m = NowModel();
    if (!grand) return;
    go->SetParent(grand);
    go->SetLocalEulerAngles({0, 0, -90});
    go->SetLocalScale({0.45f, 0.45f, 0.45f});
    go->SetLocalPosition(m && m->kuozhan != 0 ? plat::Vec3{0, 174, 0} : plat::Vec3{0, 0, 0});
    go->SetActive(false);
    go->SetActive(true);
}

// Puts the map back under the parent noted in Start. Turn, scale and position are set to neutral
// values, not to remembered ones.
void JiaYuanPanel::FullScreenOff() {
    plat::UIPanel* clip = softClip.Get();
    plat::GameObject* go = clip ? clip->gameObject() : nullptr;
    if (!go || !scrollViewTrans.Get()) return;
    go->SetParent(scrollViewTrans.Get());
    go->SetLocalEulerAngles({0, 0, 0});
    go->SetLocalScale({1, 1, 1});
    go->SetLocalPosition({0, 0, 0});
    go->SetActive(false);
    go->SetActive(true);
}

void JiaYuanPanel::ChangeAnim(const EventParam&) {
    if (SpineHeroView* v = heroView.Get()) v->ChangeAnimate("Idle", 0, false);
}

void JiaYuanPanel::BackToIdle(const EventParam&) { ChangeAnim(); }

// Undoes the three things the btnZhuangBan branch of BtnClick changed: the normal group, the
// stage's editing state and the tap areas. The menu calls it through the callback given to Init.
void JiaYuanPanel::OnCloseZhuangBanMenu() {
    ScreenKit::Show(groupNormal, true);
    if (JiaYuanZhuangBanStage* s = zhuangBan.Get()) s->SetEnable(false);
    SetBoxes(true);
}

void JiaYuanPanel::OpenHouse() {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::JiaYuanHousePanel);
    // The type is handed over after opening, so that the house shown is that of the visited home
    // when this panel shows one.
    if (auto* house = go ? go->GetComponent<JiaYuanHousePanel>() : nullptr) house->Create(type);
}

// Plays the figure's hit reaction, tells the server and plans the return to Idle. Works only in
// the own home while the figure has hit points.
void JiaYuanPanel::TapFigure() {
    const JiaYuanModel* own = JiaYuanModel::Own();
    if (type != 0 || !own || own->feiqiuHp < 1) return;
    // The key of this panel and 1 lets the removal below find the call planned by an earlier tap.
    // Two taps 0.2 apart thus give one return to Idle, 0.3 after the second. The lambda holds a
    // reference it checks, not a bare pointer, because the panel may be gone by then.
    const TimeLineCall idle = TimeLineCall::Keyed(this, 1, [ref = plat::Ref<JiaYuanPanel>(this)](const EventParam&) {
        if (JiaYuanPanel* p = ref.Get()) p->BackToIdle();
    });
    if (TimeLine* t = TimeLine::GetInstance()) t->RemoveTimeEvent(idle);
    ChangeAnim();
    JiaYuanPacket(JiaYuanPacket::FEIQIU_TAP).Send();
    if (SpineHeroView* v = heroView.Get()) v->ChangeAnimate("BeAttack", 1, false);
    // The game object given as owner is what OnDestroyed uses to drop a pending call.
    if (TimeLine* t = TimeLine::GetInstance()) t->AddTimeEvent(idle, kIdleDelay, {}, plat::ObjRef(gameObject()));
}

// Compares the tapped object with each known button. An unassigned reference cannot match, since a
// null btn has already returned. The time is read once, so a readiness test and the text built
// after it agree.
void JiaYuanPanel::BtnClick(plat::GameObject* btn) {
    JiaYuanModel* m = NowModel();
    if (!btn || !m) return;
    const bool own = type == 0;
    const int64_t now = DataPool::ServerNow();
    const plat::ObjRef self(gameObject());
    const bool fieldCell = std::any_of(nongTianCell.begin(), nongTianCell.end(), [btn](const auto& c) { return c.Get() == btn; });
    if (btn == btnHouse.Get()) {
        // With experience ready the tap first offers to collect everything, and declining opens
        // the house instead. The reference is checked on answering, as the panel may have closed
        // while the question stood.
        if (own && HasReadyHouseWorker(*m, now)) {
            plat::Ref<JiaYuanPanel> ref(this);
            ScreenKit::Confirm(CollectAllText(*m, now), self, [] { JiaYuanPacket(JiaYuanPacket::COLLECT_ALL).Send(); },
                            [ref] { if (JiaYuanPanel* p = ref.Get()) p->OpenHouse(); });
            return;
        }
        OpenHouse();
        if (own) ScreenKit::Close(PANEL_ID::JiaYuanShopPanel);
    } else if (btn == btnPet.Get()) {
        if (!own) return;
        // The same test that starts the pet's pulse in ShowView, so a pulsing pet is one whose tap
        // collects. The pulse is ended here because a redraw does not end it.
        if (m->chongwuEndTime != 0 && m->chongwuEndTime < now) {
            JiaYuanPacket(JiaYuanPacket::PET_COLLECT).Send();
            Pulse(tsChongWu, blTsChongWu, false);
        } else {
            ScreenKit::Open(PANEL_ID::JiaYuanPetPanel);
        }
    } else if (btn == btnFarm.Get() || fieldCell) {
        if (!own) return;
        // Ripe fields bring up the harvest question, and declining it leads to the farm panel,
        // which opens directly when nothing is ripe.
        if (HasRipeField(*m, now))
            ScreenKit::Confirm(HarvestAllText(*m, now), self, [] { JiaYuanPacket(JiaYuanPacket::HARVEST_ALL).Send(); },
                            [] { ScreenKit::Open(PANEL_ID::JiaYuanFarmPanel); });
        else
            ScreenKit::Open(PANEL_ID::JiaYuanFarmPanel);
    } else if (btn == btnMonument.Get()) {
        if (own) ScreenKit::Open(PANEL_ID::JiaYuanMonumentPanel);
    } else if (btn == btnShop.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanShopPanel);
    } else if (btn == btnZhuangBan.Get()) {
        JiaYuanZhuangBanMenu* menu = zhuangBanMenu.Get() ? zhuangBanMenu.Get()->GetComponent<JiaYuanZhuangBanMenu>() : nullptr;
        // Leaves before anything is hidden: without a menu nothing would later call
        // OnCloseZhuangBanMenu to bring the normal group back.
        if (!menu) return;
        ScreenKit::Show(groupNormal, false);
        plat::Ref<JiaYuanPanel> ref(this);
        menu->Init([ref] { if (JiaYuanPanel* p = ref.Get()) p->OnCloseZhuangBanMenu(); });
        if (JiaYuanZhuangBanStage* s = zhuangBan.Get()) s->SetEnable(true);
        SetBoxes(false);
    } else if (btn == btnBaiFang.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanFriendPanel);
    } else if (btn == btnDialog.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanDialogPanel);
    } else if (btn == btnWork.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanWorkPanel);
    } else if (btn == btnStreet.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanStreetPanel);
    } else if (btn == btnDianZan.Get()) {
        if (own) return;
        const JiaYuanModel* mine = JiaYuanModel::Own();
        const bool liked = mine && std::find(mine->todayDianZanRoles.begin(), mine->todayDianZanRoles.end(), m->roleId) !=
                                       mine->todayDianZanRoles.end();
        if (liked) return ScreenKit::Tip("一天只能给同一个玩家点赞一次");
        // The count and the buttons follow the server's answer, so a refused like shows nothing.
        JiaYuanPacket pkt(JiaYuanPacket::LIKE);
        // The packet names the owner by role name, while the check above goes by role id.
        pkt.cwName = m->roleName;
        pkt.Send();
    } else if (btn == btnYiDianZan.Get()) {
        if (!own) ScreenKit::Tip("一天只能给同一个玩家点赞一次");
    } else if (btn == tsFeiQiu.Get()) {
        TapFigure();
    } else if (btn == btnHide.Get() || btn == btnShow.Get()) {
        const bool show = btn == btnShow.Get();
        ScreenKit::Show(btnHide, show);
        ScreenKit::Show(btnShow, !show);
        ShowButtons(show);
    } else if (btn == btnFullScreen.Get()) {
        // Each kind of home hides its own set of controls, and the btnFullScreenOff branch has to
        // bring back the matching set.
        if (own) {
            SetBoxes(false);
            for (auto* b : {&btnHide, &btnShow, &btnDianZan, &btnYiDianZan, &btnFullScreen}) ScreenKit::Show(*b, false);
            ShowButtons(false);
        } else {
            for (auto* b : {&btnFullScreen, &btnHuDong, &btnDianZan, &btnYiDianZan}) ScreenKit::Show(*b, false);
            ScreenKit::Show(plat::Ref<plat::GameObject>(txtName.Get() ? txtName.Get()->gameObject() : nullptr), false);
        }
        ScreenKit::Show(plat::Ref<plat::GameObject>(txtDianZan.Get() ? txtDianZan.Get()->gameObject() : nullptr), false);
        ScreenKit::Show(btnFullScreenOff, true);
        FullScreen();
    } else if (btn == btnFullScreenOff.Get()) {
        ScreenKit::Show(btnFullScreenOff, false);
        ScreenKit::Show(btnFullScreen, true);
        ScreenKit::Show(plat::Ref<plat::GameObject>(txtDianZan.Get() ? txtDianZan.Get()->gameObject() : nullptr), true);
        // The own home returns to its standard look, even if the buttons had been hidden before
        // full screen. In a visited home ShowLikes brings back the name and decides which like
        // button to show.
        if (own) {
            SetBoxes(true);
            ScreenKit::Show(btnHide, true);
            ScreenKit::Show(btnShow, false);
            ScreenKit::Show(btnYiDianZan, true);
            ShowButtons(true);
        } else {
            ScreenKit::Show(btnHuDong, true);
            ShowLikes(*m);
        }
        FullScreenOff();
    } else if (btn == btnHuDong.Get()) {
        if (own) return;
        // Items are left in the visited home from the item shop, in decoration mode until it closes.
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::JiaYuanItemShopPanel);
        // The callback holds the stage and not this panel, and checks it when the shop calls back.
        plat::Ref<JiaYuanZhuangBanStage> stage = zhuangBan;
        if (auto* shop = go ? go->GetComponent<JiaYuanShopPanel>() : nullptr)
            shop->InitCb([stage] { if (JiaYuanZhuangBanStage* s = stage.Get()) s->SetEnable(false); });
        if (JiaYuanZhuangBanStage* s = zhuangBan.Get()) s->SetEnable(true);
    } else if (btn == btnKuoJian.Get()) {
        const JiaYuanModel* mine = JiaYuanModel::Own();
        // An expanded home gets a message that the second expansion is not open yet; the panel
        // behind this button draws only a home in state 0.
        if (mine && mine->kuozhan != 0) return ScreenKit::Tip("二次扩建暂未开放");
        ScreenKit::Open(PANEL_ID::JiaYuanKuoJianPanel);
    } else if (btn == bg.Get()) {
        // Taps on empty ground are passed on as an event for others to act on.
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::JiaYuanZhuangBanClick, EventParam{});
    }
}

// The two shop panels are opened from here but are separate panels, so they have to be closed
// along with this one.
void JiaYuanPanel::ClosePanel() {
    BasePanel::ClosePanel();
    ScreenKit::Close(PANEL_ID::JiaYuanShopPanel);
    ScreenKit::Close(PANEL_ID::JiaYuanItemShopPanel);
}

// The order matters: the planned call and the listeners go first, because SaveReadLog raises kPd
// and would otherwise redraw a panel that is being destroyed. Music and log are handled only for
// an own home that Create has set up.
void JiaYuanPanel::OnDestroyed() {
    if (TimeLine* t = TimeLine::GetInstance()) t->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    listeners_.RemoveAll();
    if (type == 0 && created_) {
        if (AudioManager::instance) AudioManager::instance->InitYinYue();
        SaveReadLog();
    }
    BasePanel::OnDestroyed();
}

// Only writes the read log; the hub copy and the event of SaveReadLog are left out when the
// application ends.
void JiaYuanPanel::OnApplicationQuit() {
    if (type != 0 || !created_) return;
    if (const JiaYuanModel* own = JiaYuanModel::Own()) own->WriteReadLog();
}
