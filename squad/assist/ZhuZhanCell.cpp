/*
 * Draws one assist slot and handles its taps. Create stores a copy of the assist record and a
 * pointer to its config row, then Show draws the slot as locked, empty or filled. The running task
 * and the candidate heroes are read live, but the record is not, so Create has to run again after
 * the record changes. BtnClick relies on nowHero as Show left it. The talk bubble is driven apart
 * from this by ShowJuQing and HideJuQing.
 */
#include "squad/assist/ZhuZhanCell.h"

#include <any>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "squad/assist/ZhuZhanHeroChoosePanel.h"
#include "squad/assist/ZhuZhanJuQingVo.h"
#include "squad/assist/ZhuZhanModel.h"
#include "squad/assist/ZhuZhanTaskPanel.h"
#include "platform/widgets/Tween.h"
#include "squad/assist/ZhuZhanUi.h"
#include "squad/assist/ZuZhanHeroPacket.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "startup/config/StaticZhuZhanPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"


namespace {

// Keeps the heroes of colour 5 and up from what GetNoShangZhenHero returns. Null entries are
// dropped, so callers may dereference each element; without a hero model the list is empty.
std::vector<std::shared_ptr<HeroVo>> Candidates() {
    std::vector<std::shared_ptr<HeroVo>> out;
    HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
    if (!heroes) return out;
    for (const auto& h : heroes->GetNoShangZhenHero(true, true, -1))
        if (h && ZhuZhanUi::Color(h->templateId) >= 5) out.push_back(h);
    return out;
}

// Returns 0 when the pool or the row is missing, so a caller must test for a target above 0 before
// it compares progress with it.
int32_t TaskTarget(int32_t taskId) {
    const StaticDataPool* t = StaticDataPool::instance;
    const auto* row = t && t->staticShenQiTaskPool ? t->staticShenQiTaskPool->GetStaticDataVo(taskId) : nullptr;
    return row ? row->target : 0;
}

} // namespace

void ZhuZhanCell::Fields(plat::FieldVisitor& v) {
    v.Field("pos", pos);
    v.Field("heroIcon", heroIcon);
    v.Field("btnAdd", btnAdd);
    v.Field("tipOpen", tipOpen);
    v.Field("renwuzhong", renwuzhong);
    v.Field("cell", cell);
    v.Field("redPoint", redPoint);
    v.Field("talk", talk);
    v.Field("txtAdd", txtAdd);
    v.Field("txtTalk", txtTalk);
    v.Field("tw", tw);
}

void ZhuZhanCell::Start() {
    // The four objects share one handler, which tells them apart by comparing pointers.
    for (plat::GameObject* b : {heroIcon.Get() ? heroIcon.Get()->gameObject() : nullptr, btnAdd.Get(), renwuzhong.Get(), talk.Get()})
        BindTap(this, b, "BtnClick", &ZhuZhanCell::BtnClick);
    HideJuQing();
}

// The row is borrowed: it must stay alive as long as the cell may draw with it.
void ZhuZhanCell::Create(const ZhuZhanVo& vo, const StaticZhuZhanVo* row) {
    zhuZhanVo = vo;
    staticZhuZhanVo = row;
    Show();
}

// Gives 0 to 4. An own value of 0 means the slot has no exclusive hero and never counts. With own
// heroes 101, 102, 0, 104 and placed heroes 101, 105, 106, 104 the result is 2.
int ZhuZhanCell::LinkedCount(const ZhuZhanVo& vo, const StaticZhuZhanVo* row) {
    int k = 0;
    for (int32_t p = 1; p <= 4; ++p) {
        const auto h = vo.GetHeroVoByPos(p);
        const int32_t own = ZhuZhanUi::ZhuanShu(row, p);
        if (h && own != 0 && h->templateId == own) ++k;
    }
    return k;
}

void ZhuZhanCell::Show() {
    // Cleared first because some paths below never set the dot, such as a locked slot with no
    // running task, and would keep the one from an earlier draw.
    ScreenKit::Show(redPoint, false);
    const std::vector<std::shared_ptr<HeroVo>> candidates = Candidates();
    const AttributeVo* att = ZhuZhanUi::SlotAtt(staticZhuZhanVo, pos);
    const ZhuZhanModel* m = ZhuZhanModel::Current();
    // -1 means no unlock task is running, and a missing model counts as that. Any other value can
    // only come from m, so the branch that reads m->task needs no null test.
    const int32_t runningFor = m ? m->id : -1;
    // Reset before the early return, since BtnClick sends whatever hero is left here.
    nowHero = nullptr;
    if (!zhuZhanVo.IsOpen(pos)) {
        ScreenKit::Show(btnAdd, true);
        AITool::SetImgGrey(cell.Get(), true);
        if (heroIcon.Get()) heroIcon.Get()->gameObject()->SetActive(false);
        ScreenKit::Text(txtAdd, "未助阵");
        // Progress 0 makes slot 2 the next to unlock, progress 1 slot 3 and progress 2 slot 4.
        const bool next = pos == zhuZhanVo.taskProgress + 2;
        if (runningFor == -1) {
            ScreenKit::Show(renwuzhong, false);
            // Slot 4 shows the hint only when ZhuanShen() is also at least 4; the other slots show
            // it as soon as they are next.
            ScreenKit::Show(tipOpen, next && (pos != 4 || ZhuZhanModel::ZhuanShen() >= 4));
        } else {
            ScreenKit::Show(tipOpen, false);
            // A task running for another hero hides both the hint and the task mark in this slot.
            const bool mine = runningFor == zhuZhanVo.heroTemplateId && next;
            ScreenKit::Show(renwuzhong, mine);
            if (mine) {
                ScreenKit::Show(btnAdd, false);
                // Without the second test a missing row, with target 0, would light the dot at
                // progress 0. With target 10 it lights from 10 on.
                ScreenKit::Show(redPoint, m->task.num >= TaskTarget(m->task.id) && TaskTarget(m->task.id) > 0);
            }
        }
        return;
    }
    ScreenKit::Show(renwuzhong, false);
    AITool::SetImgGrey(cell.Get(), false);
    nowHero = zhuZhanVo.GetHeroVoByPos(pos);
    if (nowHero) {
        ScreenKit::Show(btnAdd, false);
        ScreenKit::Show(tipOpen, false);
        if (HeroIcon* icon = heroIcon.Get()) {
            icon->gameObject()->SetActive(true);
            icon->CreateHeroVo(nowHero);
        }
        const int32_t own = ZhuZhanUi::ZhuanShu(staticZhuZhanVo, pos);
        const bool exclusive = own != 0 && nowHero->templateId == own;
        const int32_t color = ZhuZhanUi::Color(nowHero->templateId);
        // -1 marks a hero that earns no share. The exclusive test comes first, so an exclusive
        // hero of colour 5 takes zhuanshuPercent and not ssPercent.
        int32_t percent = -1;
        if (staticZhuZhanVo) {
            if (exclusive) percent = staticZhuZhanVo->zhuanshuPercent;
            else if (color == 5) percent = staticZhuZhanVo->ssPercent;
            else if (color == 6) percent = staticZhuZhanVo->sssPercent;
        }
        // A hero of another rarity earns no share: the label keeps what it showed.
        if (percent >= 0 && att) {
            // The extra depends on the linked heroes of the whole record, so filling one slot can
            // change the text of the others. If the base is 20 and the extra 5, Value gets 25.
            const int32_t extra = staticZhuZhanVo->GetEXAdd(LinkedCount(zhuZhanVo, staticZhuZhanVo));
            const int64_t value = ZhuZhanUi::Value(percent + extra, att->attValue);
            ScreenKit::Text(txtAdd, ZhuZhanUi::Strip(AITool::GetAttributeDesc(att->attLogic) + "\n+" + std::to_string(value) + "%"));
        }
        bool better = false;
        for (const auto& c : candidates) {
            const int32_t cc = ZhuZhanUi::Color(c->templateId);
            // An exclusive hero is outdone only by a higher colour. Any other hero is also outdone
            // by the slot's exclusive one: with colour 6 placed, an exclusive candidate of colour
            // 5 still lights the dot.
            if (exclusive ? cc > color : (c->templateId == own || cc > color)) better = true;
        }
        ScreenKit::Show(redPoint, better);
    } else {
        if (heroIcon.Get()) heroIcon.Get()->gameObject()->SetActive(false);
        ScreenKit::Show(tipOpen, false);
        ScreenKit::Text(txtAdd, "未助阵");
        ScreenKit::Show(btnAdd, true);
        ScreenKit::Show(redPoint, !candidates.empty());
    }
}

void ZhuZhanCell::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == talk.Get()) {
        // The event goes out with no story attached; the confirmation panel sends the same event
        // with one.
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowZhuZhanJuQing, EventParam());
        return;
    }
    if (heroIcon.Get() && btn == heroIcon.Get()->gameObject()) {
        if (nowHero) ZuZhanHeroPacket::Send(2, zhuZhanVo.heroTemplateId, pos, nowHero->index);
        return;
    }
    // The remaining buttons share this path, and the slot's state decides what opens, not the
    // button.
    if (zhuZhanVo.IsOpen(pos)) return ZhuZhanHeroChoosePanel::Open(zhuZhanVo, staticZhuZhanVo, pos);
    if (zhuZhanVo.heroTemplateId != ZhuZhanVo::kMainRoleTemplate) return ZhuZhanTaskPanel::Open(zhuZhanVo, staticZhuZhanVo, pos);
    // Indexed by slot number, so the first two entries are fillers. The range test below keeps the
    // lookup within 2 to 4.
    static const char* tips[] = {"", "", "主角3转100级开启", "主角3转150级开启", "主角4转开启"};
    if (pos >= 2 && pos <= 4) ScreenKit::Tip(tips[pos]);
}

void ZhuZhanCell::ShowJuQing(const ZhuZhanJuQingVo& vo) {
    // A story for another slot is ignored. The negative index is tested before the cast, which
    // would turn -1 into a huge unsigned number.
    if (vo.pos != pos || vo.nowIndex < 0 || size_t(vo.nowIndex) >= vo.talkVo.talks.size()) return;
    ScreenKit::Text(txtTalk, vo.talkVo.talks[size_t(vo.nowIndex)]);
    ZhuZhanUi::Bubble(talk.Get(), tw.Get(), true);
}

void ZhuZhanCell::HideJuQing() { ZhuZhanUi::Bubble(talk.Get(), tw.Get(), false); }
