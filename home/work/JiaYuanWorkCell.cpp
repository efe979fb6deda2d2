/*
 * Draws one worker slot and handles taps on it. Create stores the building type and calls
 * ShowView, which reads the player's own home afresh and picks a closed, empty or occupied view;
 * it must run before a tap, since BtnClick relies on the type, opening level and open flag it
 * leaves. A tap on the add button records the slot in two statics and opens the hero picker, whose
 * result JiaYuanWorkPanel turns into a request. A tap on the hero sends the removal directly, or
 * after a confirmation for the house.
 */
#include "home/work/JiaYuanWorkCell.h"

#include <cmath>

#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroVo.h"
#include "hero/view/HeroIcon.h"
#include "home/model/HuoBanVo.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "home/work/WorkHero.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJiaYuanChongWuPool.h"
#include "startup/config/StaticJiaYuanFeiQiuPool.h"
#include "startup/config/StaticJiaYuanNongTianPool.h"
#include "startup/config/StaticJiaYuanZhuWuPool.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

// Both values are written together just before the picker opens, and JiaYuanWorkPanel::SelectHero
// reads them back, because the picker's event carries just the hero and not the slot.
int32_t JiaYuanWorkCell::nowSelectType = 0;
int32_t JiaYuanWorkCell::nowSelectIndex = 0;

namespace {

// Fallback opening level when the tables are not loaded or the building type is unknown.
constexpr int32_t kTopLevel = 50;

const StaticDataPool* Tables() { return StaticDataPool::instance; }

// Fields have no level of their own here: they fall through to the house level, which matches
// OpenLevel, where the fields' opening levels also come from the house table.
int32_t BuildingLevel(int32_t buildType, const JiaYuanModel& m) {
    if (buildType == HuoBanVo::kFeiQiu) return m.feiqiuLevel;
    if (buildType == HuoBanVo::kChongWu) return m.chongwuLevel;
    return m.homeLevel;
}

// A hero card drawn from the record alone, for a partner whose hero the player no longer has.
std::shared_ptr<HeroVo> RecordCard(const HuoBanVo& partner) {
    auto vo = std::make_shared<HeroVo>();
    vo->index = partner.hbIndex;
    vo->templateId = partner.templateId;
    return vo;
}

} // namespace

void JiaYuanWorkCell::Fields(plat::FieldVisitor& v) {
    v.Field("txtAdds", txtAdds);
    v.Field("heroIcon", heroIcon);
    v.Field("txtKaiQi", txtKaiQi);
    v.Field("btnAdd", btnAdd);
    v.Field("index", index);
}

void JiaYuanWorkCell::Start() {
    // The hero icon and the add button share one handler, which tells them apart by comparing the
    // tapped object.
    if (HeroIcon* icon = heroIcon.Get()) BindTap(this, icon->gameObject(), "BtnClick", &JiaYuanWorkCell::BtnClick);
    BindTap(this, btnAdd.Get(), "BtnClick", &JiaYuanWorkCell::BtnClick);
}

std::string JiaYuanWorkCell::GetOpenDesc(int32_t buildType) {
    switch (buildType) {
    case HuoBanVo::kZhuWu:
    case HuoBanVo::kNongTian: return "主屋";
    case HuoBanVo::kFeiQiu: return "非酋丰碑";
    case HuoBanVo::kChongWu: return "宠物";
    default: return "";
    }
}

int32_t JiaYuanWorkCell::OpenLevel(int32_t buildType, int32_t slot) {
    const StaticDataPool* t = Tables();
    if (!t) return kTopLevel;
    switch (buildType) {
    case HuoBanVo::kZhuWu: return t->staticJiaYuanZhuWuPool ? t->staticJiaYuanZhuWuPool->GetLevelByWorkNum(slot) : kTopLevel;
    case HuoBanVo::kNongTian:
        // The table is asked by number of fields while the slot holds a field index, hence the
        // plus one: index 0 asks for the level that gives 1 field.
        return t->staticJiaYuanZhuWuPool ? t->staticJiaYuanZhuWuPool->GetLevelByNongTianNum(slot + 1) : kTopLevel;
    case HuoBanVo::kFeiQiu: return t->staticJiaYuanFeiQiuPool ? t->staticJiaYuanFeiQiuPool->GetLevelByWorkNum(slot) : kTopLevel;
    case HuoBanVo::kChongWu: return t->staticJiaYuanChongWuPool ? t->staticJiaYuanChongWuPool->GetLevelByWorkNum(slot) : kTopLevel;
    default: return kTopLevel;
    }
}

int32_t JiaYuanWorkCell::Bonus(int32_t buildType, const JiaYuanModel& m, const HeroVo& hero) {
    const StaticDataPool* t = Tables();
    if (!t) return 0;
    float levelAdd = 0, jieAdd = 0, colorAdd = 0;
    // Generic because each building's table has its own row type with the same three rates. A
    // missing row leaves the rates at zero, so the bonus comes out as 0.
    auto take = [&](const auto* row) {
        if (row) levelAdd = row->levelAdd, jieAdd = row->jieAdd, colorAdd = row->colorAdd;
    };
    if (buildType == HuoBanVo::kZhuWu && t->staticJiaYuanZhuWuPool) take(t->staticJiaYuanZhuWuPool->GetStaticDataVo(m.homeLevel));
    // Every field gives the bonus of the first field level, whatever the fields have grown to.
    if (buildType == HuoBanVo::kNongTian && t->staticJiaYuanNongTianPool) take(t->staticJiaYuanNongTianPool->GetStaticDataVo(1));
    if (buildType == HuoBanVo::kFeiQiu && t->staticJiaYuanFeiQiuPool) take(t->staticJiaYuanFeiQiuPool->GetStaticDataVo(m.feiqiuLevel));
    if (buildType == HuoBanVo::kChongWu && t->staticJiaYuanChongWuPool) take(t->staticJiaYuanChongWuPool->GetStaticDataVo(m.chongwuLevel));
    const StaticHeroVo* row = t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(hero.templateId) : nullptr;
    const float color = row ? float(row->color) : 0.f;
    // The rates are in ten-thousandths. With levelAdd 10 at level 100, jieAdd 50 at pinjie 5 and
    // colorAdd 100 at color 3, the sum is 1000 + 250 + 300 = 1550, which is 15.5 percent and is
    // shown as 15.
    const float sum = levelAdd * float(hero.level) + jieAdd * float(hero.pinjie) + colorAdd * color;
    return int32_t(std::floor(sum / 10000.f * 100.f));
}

void JiaYuanWorkCell::Create(int32_t buildType) {
    type = buildType;
    ShowView();
}

void JiaYuanWorkCell::ShowView() {
    const JiaYuanModel* own = JiaYuanModel::Own();
    if (!own) return;
    openLevel = OpenLevel(type, index);
    if (BuildingLevel(type, *own) >= openLevel) open = true;
    HeroIcon* icon = heroIcon.Get();
    if (!open) {
        // The closed label drops the leading "非酋", so "非酋丰碑" becomes "丰碑"; the tip in BtnClick
        // keeps the full name. The cut uses the prefix's byte length, so no multi-byte character
        // is split.
        std::string name = GetOpenDesc(type);
        if (name.rfind("非酋", 0) == 0) name = name.substr(std::string("非酋").size());
        ScreenKit::Show(txtKaiQi, true);
        ScreenKit::Text(txtKaiQi, name + "\nLv." + std::to_string(openLevel));
        if (icon) icon->gameObject()->SetActive(false);
        ScreenKit::Show(btnAdd, false);
        ScreenKit::Show(txtAdds, false);
        return;
    }
    ScreenKit::Show(txtKaiQi, false);
    const HuoBanVo* partner = own->GetHuoBanVoByIndex(type, index);
    // The partner record and the hero are looked up separately, which gives three cases: both
    // found shows the bonus, a record alone shows a plain card, and no record shows the add
    // button. nowHero is set only in the first case.
    nowHero = partner ? WorkHero(partner->hbIndex) : nullptr;
    if (nowHero) {
        if (icon) {
            icon->gameObject()->SetActive(true);
            icon->CreateHeroVo(nowHero);
        }
        ScreenKit::Show(btnAdd, false);
        ScreenKit::Show(txtAdds, true);
        ScreenKit::Text(txtAdds, "+" + std::to_string(Bonus(type, *own, *nowHero)) + "%");
    } else if (partner) {
        // The hero left the collection (or the hero list is not in yet): the slot keeps its
        // record and only the player's tap takes it off, so no experience is lost by a redraw.
        if (icon) {
            icon->gameObject()->SetActive(true);
            // This card carries just the index and template, without level or pinjie, so no bonus
            // is worked out from it and the label stays hidden.
            icon->CreateHeroVo(RecordCard(*partner));
        }
        ScreenKit::Show(btnAdd, false);
        ScreenKit::Show(txtAdds, false);
    } else {
        ScreenKit::Show(btnAdd, true);
        if (icon) icon->gameObject()->SetActive(false);
        ScreenKit::Show(txtAdds, false);
    }
}

void JiaYuanWorkCell::BtnClick(plat::GameObject* btn) {
    const JiaYuanModel* own = JiaYuanModel::Own();
    if (!btn || !own) return;
    if (btn == btnAdd.Get()) {
        if (!open) {
            if (type == HuoBanVo::kZhuWu) return ScreenKit::Tip("需要主屋等级达到" + std::to_string(openLevel) + "开放");
            return ScreenKit::Tip("需要" + GetOpenDesc(type) + "等级达到" + std::to_string(openLevel) + "开放");
        }
        // The slot has to be stored before the picker opens, since a pick is sent for whatever
        // these statics hold.
        nowSelectType = type;
        // The house slot's own number goes with the request, not the last other building's.
        nowSelectIndex = index;
        UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
        // Marks who opened the picker. SelectHero ignores picks unless this holds one of these two
        // panel ids.
        if (ui)
            ui->nowSelectNormalHeroPanel = ToInt(type == HuoBanVo::kZhuWu ? PANEL_ID::JiaYuanHousePanel : PANEL_ID::JiaYuanWorkPanel);
        ScreenKit::Open(PANEL_ID::NormalSelectHeroPanel);
        return;
    }
    HeroIcon* icon = heroIcon.Get();
    if (!icon || btn != icon->gameObject()) return;
    const HuoBanVo* partner = own->GetHuoBanVoByIndex(type, index);
    if (!partner) return;
    // In this packet index is the hero's index and param is the slot number, the same layout as
    // WORK_ADD.
    JiaYuanPacket pkt(JiaYuanPacket::WORK_REMOVE);
    pkt.index = partner->hbIndex;
    pkt.buildType = type;
    pkt.param = index;
    // Other buildings release the hero at once. The house asks first, because the experience
    // gathered by that partner is lost. The callback holds its own copy of the packet, as it runs
    // after this method has returned.
    if (type != HuoBanVo::kZhuWu) return pkt.Send();
    ScreenKit::Confirm("更换伙伴后该伙伴之前累积的主角经验将会清空，是否确定更换？", plat::ObjRef(gameObject()),
                    [pkt]() mutable { pkt.Send(); });
}
