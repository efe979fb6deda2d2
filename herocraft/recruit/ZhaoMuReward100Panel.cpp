/*
 * Turns a '#'-separated reward text into merged, sorted hero rows and offers another hundred pull.
 * Create stores the rows, fills the scroll list, starts the tweens and works out the next price
 * from the current tickets and discount. BtnClick relies on the price and costItemNum that Create
 * left, so Create must run before the button is used. After confirmation this panel closes and
 * ZhaoMu100Start is raised; no request is sent from here.
 */
#include "herocraft/recruit/ZhaoMuReward100Panel.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/recruit/RecruitReads.h"
#include "herocraft/recruit/RecruitUi.h"
#include "herocraft/recruit/ZhaoMuPrice.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticChouJiangPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/rewards/DropVo.h"
#include "ui/widgets/TweenController.h"
#include "ui/widgets/UITool.h"

void ZhaoMuReward100Panel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scrollView", scrollView);
    v.Field("tcButton", tcButton);
    v.Field("tpXueJing", tpXueJing);
    v.Field("btnAgain", btnAgain);
    v.Field("objSale", objSale);
    v.Field("groupXueJing", groupXueJing);
    v.Field("groupXueJingUp", groupXueJingUp);
    v.Field("txtZuanShi", txtZuanShi);
    v.Field("txt100Item", txt100Item);
    v.Field("imgZuanShi", imgZuanShi);
    v.Field("img100Item", img100Item);
    v.Field("container", container);
}

void ZhaoMuReward100Panel::Start() { BindClick(btnAgain.Get(), "BtnClick", &ZhaoMuReward100Panel::BtnClick); }

std::vector<ZhaoMuRewardData> ZhaoMuReward100Panel::Rows(const std::string& reward) {
    // Each result is parsed on its own, so one bad answer does not hide the others.
    std::vector<DropVo> all;
    size_t start = 0;
    // The <= is needed for the last piece: when no '#' is left, end becomes the size, and start
    // then passes it and ends the loop. For "a#b" start goes 0, 2, 4. An empty text gives one
    // empty piece, which is skipped.
    while (start <= reward.size()) {
        size_t end = reward.find('#', start);
        if (end == std::string::npos) end = reward.size();
        const std::string_view piece = std::string_view(reward).substr(start, end - start);
        if (!piece.empty()) {
            if (auto d = DropVo::Parse(piece)) all.push_back(*d);
            else plat::Log::Error("ZhaoMuReward100Panel: bad reward piece \"" + std::string(piece) + "\"");
        }
        start = end + 1;
    }
    std::vector<ZhaoMuRewardData> out;
    // Merging waits until all pieces are parsed, so a hero drawn in several ten pulls gets one row
    // with the total count.
    for (const DropVo& d : DropVo::CombineDropVos(all)) {
        const StaticHeroVo* row = RecruitUi::Hero(d.itemId);
        if (!row) {
            plat::Log::Error("ZhaoMuReward100Panel: no hero " + std::to_string(d.itemId));
            continue;
        }
        out.push_back({*row, int(d.itemNum)});
    }
    // Higher color comes first, then the higher count; the stable sort keeps full ties in merged
    // order.
    std::stable_sort(out.begin(), out.end(), [](const ZhaoMuRewardData& a, const ZhaoMuRewardData& b) {
        if (a.staticHeroVo.color != b.staticHeroVo.color) return a.staticHeroVo.color > b.staticHeroVo.color;
        return a.num > b.num;
    });
    return out;
}

void ZhaoMuReward100Panel::Create(const std::string& reward) {
    rewardStr = reward;
    rows = Rows(reward);
    if (EndlessScrollView* list = scrollView.Get()) {
        // Clearing first keeps the rows of an earlier Create out of the list.
        list->Remove();
        for (const auto& r : rows) list->AddChild(kRowTemplate, r);
        list->Init();
    }
    if (TweenController* t = tcButton.Get()) t->PlayForward();
    if (plat::TweenPosition* t = tpXueJing.Get()) t->PlayForward();
    const bool xuejing = RecruitReads::XueJingOpen();
    ScreenKit::Show(groupXueJingUp, xuejing);
    ScreenKit::Show(groupXueJing, !xuejing);
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticChouJiangVo* ten = t && t->staticChouJiangPool ? t->staticChouJiangPool->GetStaticDataVo(2) : nullptr;
    const int32_t tickets = RecruitUi::ItemNum(ZhaoMuPrice::kTicket);
    const bool sale = RecruitReads::ShiLian9Zhe();
    const ZhaoMuPrice::Hundred h = ZhaoMuPrice::HundredPrice(ten ? ten->price : 0, RecruitReads::ShiLianChou(), sale, tickets);
    price = h.price;
    costItemNum = h.costItemNum;
    ScreenKit::Text(txtZuanShi, std::to_string(price));
    // Ten tickets cover all ten pulls, so price is 0 and its label and icon are hidden. With 4
    // tickets the diamonds for the other 6 pulls and the tickets both show. The ticket label gives
    // the number held, which can exceed the 10 used.
    ScreenKit::Show(txtZuanShi, costItemNum != 10);
    ScreenKit::Show(imgZuanShi, costItemNum != 10);
    ScreenKit::Show(txt100Item, tickets > 0);
    ScreenKit::Show(img100Item, tickets > 0);
    if (tickets > 0) ScreenKit::Text(txt100Item, std::to_string(tickets));
    // Just the active widgets are centred, so this must follow the Show calls above.
    std::vector<plat::Widget*> shown;
    for (plat::Widget* w : {imgZuanShi.Get(), static_cast<plat::Widget*>(txtZuanShi.Get()), img100Item.Get(),
                            static_cast<plat::Widget*>(txt100Item.Get())})
        if (w && w->gameObject()->activeSelf()) shown.push_back(w);
    if (plat::Widget* c = container.Get()) UITool::SetWidgetCenter(c, shown, true, 0);
    ScreenKit::Show(objSale, sale);
}

void ZhaoMuReward100Panel::BtnClick(plat::GameObject* btn) {
    if (btn != btnAgain.Get()) return;
    const int rmb = DataPool::instance ? DataPool::instance->roleVo.rmb : 0;
    if (rmb < price) {
        ScreenKit::Tip("钻石不足");
        return;
    }
    plat::Ref<ZhaoMuReward100Panel> self(this);
    // The unit is passed as 0 because HundredQuestion reads just the diamonds and the tickets.
    ScreenKit::Confirm(ZhaoMuPrice::HundredQuestion({0, price, costItemNum}), plat::ObjRef(gameObject()), [self] {
        if (ZhaoMuReward100Panel* p = self.Get()) RecruitUi::CloseSelf(*p);
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ZhaoMu100Start, EventParam{});
    });
}
