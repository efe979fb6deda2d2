/*
 * Sets the last season against the present and hands over the season reward. Draw runs once from
 * Start: it fills both tier columns, lays out one icon per merged reward entry and centres the
 * row. The button and the back key both end in BtnClick, which sends the claim and closes the
 * panel.
 */
#include "pvp/arena/panels/PVPSeasonResultPanel.h"

#include <algorithm>

#include "core/Tools.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"
#include "pvp/arena/ArenaUi.h"
#include "pvp/arena/model/JjcModel.h"
#include "pvp/arena/model/JjcPacket.h"
#include "pvp/arena/model/JjcRewards.h"
#include "pvp/arena/panels/ArenaTier.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/ScreenKit.h"

void PVPSeasonResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtJiFen0", txtJiFen0);
    v.Field("imgRank0", imgRank0);
    v.Field("imgRankName0", imgRankName0);
    v.Field("txtJiFen1", txtJiFen1);
    v.Field("imgRank1", imgRank1);
    v.Field("imgRankName1", imgRankName1);
    v.Field("btnGet", btnGet);
    v.Field("rewardGroup", rewardGroup);
}

void PVPSeasonResultPanel::Start() {
    ScreenKit::Sound("33_VictoryAndSettlement");
    if (plat::GameObject* go = btnGet.Get()) BindClick(go, "BtnClick", &PVPSeasonResultPanel::BtnClick);
    Draw();
}

void PVPSeasonResultPanel::Draw() {
    Dispatch("Draw", [&] {
        const JjcModel* m = JjcModel::Current();
        if (!m) return;
        // This lastJiFen comes from JjcModel and is not the static PVPPanel::lastJiFen, which
        // holds the points before a challenge.
        ArenaTier::Draw(ArenaTier::Of(m->lastJiFen), imgRank0.Get(), imgRankName0.Get());
        ScreenKit::Text(txtJiFen0, std::to_string(m->lastJiFen));
        const int32_t now = ArenaTier::OwnJiFen();
        ArenaTier::Draw(ArenaTier::Of(now), imgRank1.Get(), imgRankName1.Get());
        ScreenKit::Text(txtJiFen1, std::to_string(now));
        dropReward = m->jjcReward;
        plat::Widget* group = rewardGroup.Get();
        // The tier columns are already drawn, so a missing group costs only the reward icons.
        if (!group) return;
        const std::vector<JjcRewards::Entry> entries = JjcRewards::Merge(dropReward);
        for (size_t i = 0; i < entries.size(); ++i) {
            const JjcRewards::Entry& e = entries[i];
            // An entry whose object or DropItem cannot be had leaves its place in the row empty.
            plat::GameObject* go = Tools::CreateSceneObject(kDropItem, group->gameObject(), {float(kIconStep * int(i)), 0, 0}, {0.9f, 0.9f, 0.9f});
            if (auto* item = go ? go->GetComponent<DropItem>() : nullptr)
                item->Create(std::to_string(e.type) + "|" + std::to_string(e.key) + "|" + std::to_string(e.count), false);
        }
        // No merged entry leaves the group empty at x 0 rather than a negative width.
        const int width = std::max(0, kIconStep * int(entries.size()) - 20);
        group->SetWidth(width);
        plat::Vec3 at = group->gameObject()->localPosition();
        // Half the width to the left centres the row: two entries give 2 * 110 - 20 = 200, so x
        // becomes -100, with the icons at 0 and 110 inside the group.
        at.x = float(-(width / 2));
        group->gameObject()->SetLocalPosition(at);
    });
}

void PVPSeasonResultPanel::ClickCloseBg(plat::GameObject*) { BtnClick(btnGet.Get()); }

void PVPSeasonResultPanel::BtnClick(plat::GameObject* obj) {
    if (!obj || obj->name() != "btnGet") return;
    JjcPacket pkt(JjcPacket::JJC_REWARD);
    ScreenKit::Send(pkt);
    ScreenKit::Close(PANEL_ID::PVPSeasonResultPanel);
}
