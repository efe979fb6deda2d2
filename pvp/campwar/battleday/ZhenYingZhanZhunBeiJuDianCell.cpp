/*
 * Draws one stronghold and, on the preparation map, lets the player choose its road. CreateRoads
 * is the entry for both screens: it counts the enemy's wins per road, derives a state for each
 * cell and hands it to Create. Create stores camp, road, state and mode before drawing, because
 * the picture helpers and the later click read them from the cell. Choosing a road sends a request
 * only; the cell does not change the model itself.
 */
#include "pvp/campwar/battleday/ZhenYingZhanZhunBeiJuDianCell.h"

#include <algorithm>
#include <cmath>

#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Runtime.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "startup/config/StaticZhenYingListPool.h"

void ZhenYingZhanZhunBeiJuDianCell::Fields(plat::FieldVisitor& v) {
    v.Field("imgDI", imgDI);
    v.Field("imgHouse", imgHouse);
    v.Field("objFlag", objFlag);
    v.Field("objXX", objXX);
    v.Field("btnBuShu", btnBuShu);
    v.Field("objJianTou", objJianTou);
    v.Field("txtPercent", txtPercent);
    v.Field("heroViewParent", heroViewParent);
    v.Field("index", index);
}

void ZhenYingZhanZhunBeiJuDianCell::Start() {
    if (!btnBuShu) return;
    BindTap(this, btnBuShu.Get(), "BtnClick", &ZhenYingZhanZhunBeiJuDianCell::BtnClick);
}

int ZhenYingZhanZhunBeiJuDianCell::State(int index, int enemyWins) {
    // Strongholds fall in order from index 0. With two enemy wins, 0 and 1 are taken, 2 is
    // attacked; with three wins all three are taken and none is under attack.
    if (index == enemyWins) return kAttacked;
    return index < enemyWins ? kTaken : kAhead;
}

std::string ZhenYingZhanZhunBeiJuDianCell::Share(const ZhenYingData& d, int32_t camp, int32_t road) {
    int32_t total = 0, onRoad = 0;
    if (camp == d.camp1) {
        total = d.camp1Num;
        // Any road other than 1 is counted as road 2.
        onRoad = road == 1 ? d.camp1Road1Num : d.camp1Road2Num;
    } else if (camp == d.camp2) {
        total = d.camp2Num;
        onRoad = road == 1 ? d.camp2Road1Num : d.camp2Road2Num;
    } else {
        return {};
    }
    // Nobody signed up for the camp yet, so this also keeps the division below from running on
    // zero.
    if (total == 0) return "0%";
    // Single precision on purpose: 51 of 101 must read 50%, the one share that blocks a road.
    const float part = float(onRoad) / float(total);
    const float percent = part * 100.0f;
    // The fraction is cut, not rounded: 2 of 3 gives 66%. BtnClick compares this very text with
    // "50%", so a change of format or rounding also changes when a road counts as full.
    return std::to_string(int(std::floor(percent))) + "%";
}

int ZhenYingZhanZhunBeiJuDianCell::Wins(const std::vector<int32_t>& roadWinCamp, int32_t camp) {
    // The list holds one winning camp id per battle, so the count of a camp's id is its number of
    // wins.
    return int(std::count(roadWinCamp.begin(), roadWinCamp.end(), camp));
}

void ZhenYingZhanZhunBeiJuDianCell::CreateRoads(const ZhenYingData& d, const Row& cells1_1, const Row& cells1_2, const Row& cells2_1,
                                                const Row& cells2_2, bool zhunBei) {
    const auto draw = [zhunBei](const Row& cells, int32_t camp, int32_t road, int enemyWins) {
        // A row draws at most three cells; shorter rows and unset references are accepted.
        for (size_t i = 0; i < cells.size() && i < 3; ++i)
            if (ZhenYingZhanZhunBeiJuDianCell* c = cells[i].Get()) c->Create(camp, road, State(int(i), enemyWins), zhunBei);
    };
    // Camps are crossed on purpose: the strongholds of camp 2 fall through the wins of camp 1, and
    // the other way round. Passing a row its own wins would show the wrong side's losses.
    draw(cells1_2, d.camp2, 1, Wins(d.road1WinCamp, d.camp1));
    draw(cells1_1, d.camp1, 1, Wins(d.road1WinCamp, d.camp2));
    draw(cells2_2, d.camp2, 2, Wins(d.road2WinCamp, d.camp1));
    draw(cells2_1, d.camp1, 2, Wins(d.road2WinCamp, d.camp2));
}

void ZhenYingZhanZhunBeiJuDianCell::SetPictures(const char* ground, bool liveFlag) {
    const StaticZhenYingListVo* row = ZhenYingZhanUi::Camp(camp);
    // An unknown camp leaves the pictures as they are.
    if (!row) return;
    const std::string base = "zhenYing/" + row->icon;
    // The file name is the camp's icon followed by a suffix, so an icon "a" with ground "2" loads
    // "zhenYing/a2".
    ZhenYingZhanUi::SetPic(imgDI.Get(), base + ground);
    ZhenYingZhanUi::SetPic(imgHouse.Get(), base + "3");
    ZhenYingZhanUi::SetPic(objXX.Get(), base + "4");
    if (liveFlag) ZhenYingZhanUi::SetPic(objFlag.Get(), base + "6");
}

void ZhenYingZhanZhunBeiJuDianCell::ApplyState() {
    // Ruin and building exclude each other. The flag needs both the preparation mode and the
    // attacked state, so ifZhunBei and state must be set before this runs.
    ScreenKit::Show(objXX, state == kTaken);
    ScreenKit::Show(imgHouse, state != kTaken);
    ScreenKit::Show(objFlag, ifZhunBei && state == kAttacked);
}

void ZhenYingZhanZhunBeiJuDianCell::Create(int32_t campId, int32_t roadId, int32_t st, bool zhunBei) {
    camp = campId;
    road = roadId;
    state = st;
    ifZhunBei = zhunBei;
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    // The live drawing needs no war data of its own, so it finishes before the model is checked.
    if (!ifZhunBei) {
        ScreenKit::Show(btnBuShu, false);
        ScreenKit::Show(objJianTou, false);
        ScreenKit::Show(txtPercent, false);
        if (plat::GameObject* holder = heroViewParent.Get()) {
            plat::Runtime* rt = plat::Runtime::Current();
            for (const auto& child : holder->children())
                if (rt) rt->Destroy(child.get());
        }
        SetPictures("1", true);
        ApplyState();
        return;
    }
    if (!m) return;
    const ZhenYingData& d = m->zhenYingData;
    // Only the attacked stronghold of the player's own camp offers the button, which leaves one
    // per road while the road still stands.
    ScreenKit::Show(btnBuShu, d.baoming && d.camp == camp && state == kAttacked);
    SetPictures("2", false);
    ScreenKit::Show(objXX, false);
    ScreenKit::Show(objJianTou, d.road == 0);
    ApplyState();
    ScreenKit::Show(txtPercent, true);
    // For a camp outside this war the share is empty and the label keeps its former text.
    if (const std::string share = Share(d, camp, road); !share.empty()) ScreenKit::Text(txtPercent, share);
}

void ZhenYingZhanZhunBeiJuDianCell::BtnClick(plat::GameObject*) {
    if (!ifZhunBei) return;
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    if (!m) return;
    // A chosen road is final here; a second tap only shows the notice.
    if (m->zhenYingData.road != 0) return ScreenKit::Tip("你已选择线路");
    // Only the exact text blocks; the server has the last word on a full road.
    if (txtPercent && txtPercent->text() == "50%") return ScreenKit::Tip("当前路线人数已满");
    // Copied so that the confirm callback holds a plain number and does not reach into the cell,
    // which may be gone or redrawn by then.
    const int32_t chosen = road;
    ScreenKit::Confirm("是否选择该线路？", plat::ObjRef(gameObject()), [chosen] {
        ZhenYingBiWuPacket pkt(ZhenYingBiWuPacket::SELECT_ROAD);
        // The road number, 1 or 2, travels in the packet's rank field.
        pkt.rank = chosen;
        ScreenKit::Send(pkt);
    });
}
