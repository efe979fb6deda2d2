/*
 * Shows one base-tree talent in detail and raises it together with its prerequisites. Create
 * supplies the table row, and ShowView draws it and stores the held record in tianfuVo, from which
 * Price takes the level. Each talent message draws the panel again. ClickBtn sends one packet per
 * level, prerequisites first, and keeps its own tally of the points promised, since the model's
 * count does not change while the packets go out.
 */
#include "herocraft/talent/TianFuInfoPanel.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/skilltext/SkillDefine.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/talent/TianFuCell.h"
#include "herocraft/talent/TianFuModel.h"
#include "herocraft/talent/TianFuPacket.h"
#include "herocraft/talent/TianFuTables.h"
#include "herocraft/talent/TianFuUi.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticTianFuPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/text/AITool.h"
#include "ui/widgets/UITool.h"

void TianFuInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnLevelUp", btnLevelUp);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("txtPrice", txtPrice);
    v.Field("txtTiaoJianTF", txtTiaoJianTF);
    v.Field("txtDesc", txtDesc);
    v.Field("txtDesc1", txtDesc1);
    v.Field("txtDesc0", txtDesc0);
    v.Field("txtSkillDesc", txtSkillDesc);
    v.Field("skillIcon", skillIcon);
    v.Field("imgAdd", imgAdd);
    v.Field("imgAdd1", imgAdd1);
    v.Field("imgAdd0", imgAdd0);
    v.Field("imgSkillType", imgSkillType);
    v.Field("skillInfoGroup", skillInfoGroup);
    v.Field("groupNormal", groupNormal);
    v.Field("groupNormalShuXing", groupNormalShuXing);
    v.Field("groupLingZhu", groupLingZhu);
    v.Field("nameContainer", nameContainer);
    v.Field("guideTip76", guideTip76);
    v.Field("guideTip118", guideTip118);
}

void TianFuInfoPanel::Start() {
    BasePanel::Start();
    BindClick(btnLevelUp.Get(), "ClickBtn", &TianFuInfoPanel::ClickBtn);
    listeners_.Add(TianFuModel::kPd, RefCallback(this, &TianFuInfoPanel::ShowView));
    GuideTipPanel::ShowAt(guideTip76.Get(), 76);
}

void TianFuInfoPanel::OnDestroyed() {
    // Removed before the rest is torn down, so no talent message calls ShowView on a panel that is
    // going away.
    listeners_.RemoveAll();
    GuideTipPanel::ClickAt(guideTip118.Get(), 118);
    BasePanel::OnDestroyed();
}

// Until this has run there is no row, and both the drawing and the raise button do nothing.
void TianFuInfoPanel::Create(const StaticHeroTianFuVo* row) {
    staticVo = row;
    ShowView();
}

const int32_t* TianFuInfoPanel::Price() const {
    if (!staticVo) return nullptr;
    // Uses the record found by the last ShowView; a talent not held is priced at level 0.
    return TianFuTables::Cost(*staticVo, tianfuVo ? tianfuVo->skillLevel : 0);
}

void TianFuInfoPanel::ShowView(const EventParam&) {
    if (!staticVo) return;
    const StaticHeroTianFuVo& row = *staticVo;
    const TianFuModel* m = TianFuTables::Model();
    // Looked up again at every drawing, because a message may have changed what the model holds. A
    // record at level 0 counts as held but not as raised, and the two are told apart below.
    tianfuVo = m ? m->GetTianFuVo(row.id) : nullptr;
    const bool raised = tianfuVo && tianfuVo->skillLevel > 0;
    const std::string suffix = TianFuUi::Suffix(row.type);

    if (!row.skillAttributes.empty()) {
        static const std::pair<int32_t, const char*> kPictures[] = {
            {1, "tianfuliliang"}, {2, "tianfuminjie"}, {3, "tianfuzhili"}, {4, "tianfutizhi"}, {38, "tianfurengxing"}};
        // Only the first attribute picks the picture; a type outside the table leaves both
        // pictures as they were.
        for (const auto& [type, name] : kPictures)
            if (row.skillAttributes.front().type == type) {
                TianFuUi::SkillIcon(imgAdd, name + suffix);
                TianFuUi::SkillIcon(imgAdd1, name + suffix);
            }
    }

    std::string line = "需要天赋";
    for (size_t i = 0; i < row.qianzId.size(); ++i) {
        const StaticHeroTianFuVo* q = TianFuTables::TianFu(row.qianzId[i]);
        // Names are joined by a separator from the second on; a prerequisite without a row appears
        // as its id.
        line += (i ? "、" : "") + (q ? q->name : std::to_string(row.qianzId[i]));
    }
    ScreenKit::Text(txtTiaoJianTF, line + "升到5级");
    const bool green = !tianfuVo && m && m->CanOpenTianFu(row.id);
    if (plat::UILabel* l = txtTiaoJianTF.Get()) l->SetColor(AITool::GetRareColor(green ? 2 : 6));
    // The line goes away once the talent is raised, as its condition then no longer matters.
    ScreenKit::Show(txtTiaoJianTF, row.qianzStr != "0|0" && !raised);
    ScreenKit::Text(txtName, row.name);

    if (row.type == 4) {
        ScreenKit::Show(groupNormal, false);
        ScreenKit::Show(groupNormalShuXing, false);
        ScreenKit::Show(groupLingZhu, true);
        TianFuUi::SkillIcon(imgAdd0, row.icon);
        TianFuUi::Dark(imgAdd0, !raised);
        // A talent not yet raised is described with the values of level 1.
        const int32_t level = raised ? tianfuVo->skillLevel : 1;
        std::string desc = row.desc;
        if (desc.find('$', 1) != std::string::npos && !row.skillAttributes.empty()) {
            const auto& a = row.skillAttributes.front();
            const std::string value = std::to_string(AITool::changeNoDecimal(a.startValue + a.growValue * float(level - 1)));
            // Every mark gets the same value, and the search resumes behind the text just
            // inserted. With start 5 and growth 2 at level 3 that value is 5 + 2 * 2 = 9.
            for (size_t at = desc.find('$'); at != std::string::npos; at = desc.find('$', at + value.size()))
                desc.replace(at, 1, value);
        }
        ScreenKit::Text(txtDesc0, desc);
    } else {
        ScreenKit::Show(groupLingZhu, false);
        // A talent whose skill has a row gets the skill layout, the others the plain attribute
        // layout.
        if (const StaticSkillVo* skill = TianFuTables::Skill(row.openSkillId)) {
            ScreenKit::Show(groupNormal, true);
            ScreenKit::Show(groupNormalShuXing, false);
            ScreenKit::Show(imgSkillType, false);
            std::string skillSuffix;
            if (const std::string sprite = TianFuUi::KindSprite(skill->chufaType, row.type); !sprite.empty()) {
                ScreenKit::Show(imgSkillType, true);
                if (plat::UISprite* s = imgSkillType.Get()) s->SetSpriteName(sprite);
            } else if (skill->chufaType == 0) {
                skillSuffix = suffix;
            }
            ScreenKit::Text(txtSkillDesc, SkillDefine::GetSkillDesc(*skill, 1, 0));
            TianFuUi::SkillIcon(skillIcon, skill->icon + skillSuffix);
            TianFuUi::Dark(skillIcon, !raised);
            ScreenKit::Show(skillInfoGroup, true);
        } else {
            ScreenKit::Show(groupNormal, false);
            ScreenKit::Show(skillInfoGroup, false);
            ScreenKit::Show(groupNormalShuXing, true);
        }
        // The index counts from 0, so level 3 reads index 2; a talent not yet raised previews
        // index 0. Both labels are filled, whichever layout is showing.
        const int32_t index = raised ? tianfuVo->skillLevel - 1 : 0;
        const std::string att = AITool::GetStaticAttribute(row.skillAttributes, index);
        ScreenKit::Text(txtDesc, att);
        ScreenKit::Text(txtDesc1, att);
    }

    ScreenKit::Text(txtLevel, "Lv." + std::to_string(tianfuVo ? tianfuVo->skillLevel : 0));
    const int32_t* price = Price();
    if (!price) plat::Log::Error("TianFuInfoPanel: no cost row for talent " + std::to_string(row.id));
    // A missing cost row is logged and drawn as 0; ClickBtn keeps the two apart by looking at the
    // pointer.
    ScreenKit::Text(txtPrice, std::to_string(price ? *price : 0));
    if (plat::UISprite* box = nameContainer.Get()) {
        // Done last, once both texts are set, because the placing concerns the labels as they now
        // read.
        std::vector<plat::Widget*> line;
        if (plat::UILabel* l = txtName.Get()) line.push_back(l);
        if (plat::UILabel* l = txtLevel.Get()) line.push_back(l);
        UITool::SetWidgetLeft(box, line, 3);
    }
}

void TianFuInfoPanel::ClickBtn(plat::GameObject*) {
    if (!staticVo) return;
    const StaticHeroTianFuVo& row = *staticVo;
    GuideTipPanel::ClickAt(guideTip76.Get(), 76);
    GuideTipPanel::ShowAt(guideTip118.Get(), 118);
    // Checked before the chain is walked, so a role below the opening level does not spend points
    // on the prerequisites either.
    if (TianFuTables::MainRoleLevel() < row.openHeroLevel)
        return ScreenKit::Tip("需要主角等级达到" + std::to_string(row.openHeroLevel) + "开放");
    TianFuModel* m = TianFuTables::Model();
    if (!m) return;
    const TianFuVo* own = m->GetTianFuVo(row.id);
    // Settled before anything is sent; it decides at the end whether the press is announced as an
    // opening or passes as a further level.
    const bool opening = (!own || own->skillLevel == 0) && m->CanOpenTianFu(row.id);
    const int32_t points = m->hadTianFuDianShu;

    // The prerequisites first, deepest first, as far as the points go, and before the talent's
    // own checks: a talent at its top still has its chain raised. A level that is not affordable
    // still counts, so nothing after it in the chain is asked for either.
    std::vector<int32_t> chain;
    TianFuCell::GetTianFuList(row.id, chain);
    int64_t committed = 0;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const StaticHeroTianFuVo* q = TianFuTables::TianFu(*it);
        const int32_t* unit = q ? TianFuTables::Cost(*q, 0) : nullptr;
        if (!unit) {
            plat::Log::Error("TianFuInfoPanel: no cost row for prerequisite " + std::to_string(*it));
            // Only this prerequisite is passed over; the rest of the chain is still raised.
            continue;
        }
        // With 10 points, a unit cost of 3 and two prerequisites at level 3, four levels are
        // wanted. The first three are sent at tallies 0, 3 and 6; at 9 only 1 point is left, so
        // the fourth is not sent, yet the tally goes to 12. The talent's own raise then finds 10 -
        // 12 = -2 and is not sent.
        for (int32_t n = TianFuCell::kTreeLevels - TianFuTables::OwnedLevel(*it); n > 0; --n) {
            if (points - committed >= *unit) {
                TianFuPacket pkt(*it, TianFuPacket::OPERATE_LEVELUP);
                ScreenKit::Send(pkt);
            }
            committed += *unit;
        }
    }
    // Without a cost row the panel shows "0": the checks read that, but nothing is asked for.
    const int32_t* cost = Price();
    const int32_t price = cost ? *cost : 0;
    // Compared with all the points, not with what the chain has left: the message appears only
    // when the talent's own price is out of reach by itself.
    if (points < price) return ScreenKit::Tip("天赋点数不足");
    if (own && own->skillLevel >= row.maxLevel) return ScreenKit::Tip("已达最大技能");
    if (!cost) return; // logged by the drawing
    // The chain has used up what this raise needs. The press ends without a message, though
    // packets for prerequisites may already be out.
    if (points - committed < price) return;
    TianFuPacket pkt(row.id, TianFuPacket::OPERATE_LEVELUP);
    ScreenKit::Send(pkt);
    ScreenKit::Sound("44_TianFuLevelUp");
    // Only the first level is announced: type 4 by the talent's name, the others by the skill
    // gained, and nothing is said where there is no skill row.
    if (!opening) return;
    if (row.type == 4) return ScreenKit::Tip("开启天赋" + row.name);
    if (const StaticSkillVo* skill = TianFuTables::Skill(row.openSkillId)) ScreenKit::Tip("获得技能" + skill->skillName);
}
