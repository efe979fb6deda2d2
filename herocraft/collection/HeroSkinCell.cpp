#include "herocraft/collection/HeroSkinCell.h"

#include <cmath>

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "core/Tools.h"
#include "hero/growth/HeroPiFuPacket.h"
#include "hero/growth/PiFuModel.h"
#include "hero/model/HeroModel.h"
#include "hero/view/SpineHeroView.h"
#include "herocraft/collection/CollectionData.h"
#include "account/sdk/ChongZhiRoute.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/TextureSizes.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticChongZhiPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticTitlePool.h"
#include "ui/panels/UIManager.h"

namespace {

const StaticChongZhiVo* Product(int32_t id) {
    const StaticDataPool* t = CollectionData::Tables();
    return t && t->staticChongZhiPool ? t->staticChongZhiPool->GetStaticDataVo(id) : nullptr;
}

plat::GameObject* TopOf(plat::GameObject* go) {
    while (go && go->parent()) go = go->parent();
    return go;
}

} // namespace

void HeroSkinCell::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("group", group);
    v.Field("imgClose", imgClose);
    v.Field("groupHero", groupHero);
    v.Field("txtName", txtName);
    v.Field("groupChat", groupChat);
    v.Field("imgHead", imgHead);
    v.Field("imgTitleHe", imgTitleHe);
    v.Field("txtHeName", txtHeName);
    v.Field("imgBar", imgBar);
    v.Field("imgBarZX", imgBarZX);
    v.Field("imgBarYX", imgBarYX);
    v.Field("imgBarYS", imgBarYS);
    v.Field("imgUsing", imgUsing);
    v.Field("btnUse", btnUse);
    v.Field("groupBuy", groupBuy);
    v.Field("txtPriceZuanShi", txtPriceZuanShi);
    v.Field("txtPriceRmb", txtPriceRmb);
    v.Field("btnBuyZuanShi", btnBuyZuanShi);
    v.Field("btnBuyRMB", btnBuyRMB);
    v.Field("hdImg", hdImg);
}

void HeroSkinCell::Start() {
    EndlessScrollerBar::Start();
    for (plat::GameObject* b : {btnUse.Get(), btnBuyZuanShi.Get(), btnBuyRMB.Get()})
        if (b)
            BindTap(this, b, "ClickBtn", &HeroSkinCell::ClickBtn);
}

void HeroSkinCell::OnDestroyed() {
    if (SpineHeroView* v = heroView.Get()) v->Destroy();
    heroView = {};
}

void HeroSkinCell::Update() {
    // Pages shrink towards the sides of the carousel.
    plat::GameObject* g = group.Get();
    plat::GameObject* root = TopOf(gameObject());
    if (!g || !root) return;
    const float x = root->InverseTransformPoint(gameObject()->WorldPosition()).x;
    const float s = 1 - std::fabs(x) * 0.1f / 550;
    g->SetLocalScale({s, s, 1});
}

void HeroSkinCell::Create(const std::any& data) {
    const HeroSkinEntry* e = std::any_cast<HeroSkinEntry>(&data);
    pifuId = e ? e->pifuId : 0;
    heroVo = e ? e->heroVo : nullptr;
    Show();
}

void HeroSkinCell::ShowFigure(int32_t templateId, int32_t look) {
    if (SpineHeroView* v = heroView.Get()) v->Destroy();
    heroView = {};
    plat::GameObject* parent = groupHero.Get();
    if (!parent || !CollectionData::Hero(templateId)) return;
    plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", parent, {0, 0, 0}, {1, 1, 1});
    if (SpineHeroView* v = go ? go->GetComponent<SpineHeroView>() : nullptr) {
        v->Create(templateId, -1, look);
        v->ChangeRanderQ(10);
        heroView = plat::Ref<SpineHeroView>(v);
    }
}

void HeroSkinCell::ShowChat() {
    const StaticDataPool* t = CollectionData::Tables();
    const StaticTitleVo* title =
        staticVo && t && t->staticTitlePool ? t->staticTitlePool->GetStaticDataVo(staticVo->chenghaoId) : nullptr;
    if (!title) {
        ScreenKit::Show(groupChat, false);
        return;
    }
    if (plat::UITexture* img = imgTitleHe.Get()) {
        img->SetTexture(ScreenKit::TextureName(ResourceManager::GetChengJiu(title->icon + "1")));
        // At its own size first: the name is placed after the picture's width.
        plat::TextureSizes::MakePixelPerfect(*img);
        if (plat::UILabel* name = txtHeName.Get()) {
            const plat::Vec3 at = img->gameObject()->localPosition();
            name->gameObject()->SetLocalPosition({at.x + float(img->width()), name->gameObject()->localPosition().y, 0});
        }
    }
    ScreenKit::Text(txtHeName, DataPool::instance ? DataPool::instance->roleVo.roleName : std::string());
    auto sprite = [](const plat::Ref<plat::UISprite>& ref, const std::string& name, bool pixel) {
        if (plat::UISprite* s = ref.Get()) {
            s->SetSpriteName(name);
            if (pixel && !name.empty()) s->MakePixelPerfect();
        }
    };
    sprite(imgBar, title->duihuakuangIcon, false);
    sprite(imgBarZX, title->duihuakuangIconZX, true);
    sprite(imgBarYX, title->duihuakuangIconYX, true);
    sprite(imgBarYS, title->duihuakuangIconYS, true);
}

void HeroSkinCell::Show() {
    ScreenKit::Show(group, true);
    ScreenKit::Show(imgClose, true);
    ScreenKit::Show(hdImg, false);
    staticVo = nullptr;
    pifuVo = nullptr;
    if (!heroVo) return;
    const int32_t templateId = heroVo->templateId;
    if (pifuId == 0) {
        ScreenKit::Text(txtName, "默认");
        ScreenKit::Show(groupChat, false);
        ShowFigure(templateId, 0);
        const bool worn = heroVo->pifuId == 0;
        ScreenKit::Show(imgUsing, worn);
        ScreenKit::Show(btnUse, !worn);
        ScreenKit::Show(groupBuy, false);
        return;
    }
    ScreenKit::Show(groupChat, true);
    staticVo = CollectionData::Skin(pifuId, templateId);
    if (!staticVo) {
        plat::Log::Error("skin " + std::to_string(pifuId) + " of hero " + std::to_string(templateId) + " has no row");
        ScreenKit::Show(groupChat, false);
        ScreenKit::Show(imgUsing, false);
        ScreenKit::Show(btnUse, false);
        ScreenKit::Show(groupBuy, false);
        return;
    }
    ScreenKit::Text(txtName, staticVo->name.value_or(""));
    ShowFigure(templateId, pifuId);
    ScreenKit::HeroIcon(imgHead, staticVo->icon);
    ShowChat();
    ScreenKit::Text(txtPriceZuanShi, std::to_string(staticVo->price));
    if (const StaticChongZhiVo* product = Product(staticVo->chongzhiId))
        ScreenKit::Text(txtPriceRmb, "￥" + std::to_string(product->rmb));

    const PiFuModel* model = CollectionData::PiFu();
    pifuVo = model ? model->GetPiFu(staticVo->heroId) : nullptr;
    const bool owned = pifuVo && pifuVo->Has(pifuId);
    const bool worn = owned && heroVo->pifuId == pifuId;
    ScreenKit::Show(btnUse, owned && !worn);
    ScreenKit::Show(imgUsing, worn);
    ScreenKit::Show(groupBuy, !owned && staticVo->canBuy);
    if (!owned && !staticVo->canBuy && !pifuVo) {
        ScreenKit::Show(hdImg, true);
        ScreenKit::Text(hdImg, pifuId == 3 ? "亡灵入侵活动获得" : "觉醒获得");
    }
}

void HeroSkinCell::ClickBtn(plat::GameObject* goObj) {
    if (!goObj || !heroVo) return;
    const HeroModel* heroes = CollectionData::Heroes();
    if (!heroes || heroes->GetHeroByTemplateId(heroVo->templateId).empty()) return ScreenKit::Tip("还未拥有该伙伴");
    const std::string& name = goObj->name();
    if (name == "btnBuyZuanShi") {
        if (!staticVo) return;
        const int rmb = DataPool::instance ? DataPool::instance->roleVo.rmb : 0;
        if (staticVo->price > rmb) return ScreenKit::Tip("钻石不足");
        plat::Ref<HeroSkinCell> self(this);
        ScreenKit::Confirm("是否花费" + std::to_string(staticVo->price) + "钻石购买该皮肤", gameObject(), [self] {
            if (HeroSkinCell* c = self.Get()) c->OnBuyConfirm();
        });
    } else if (name == "btnUse") {
        if (pifuId != 0 && staticVo && heroes->GetHeroByTemplateId(staticVo->heroId).empty())
            return ScreenKit::Tip("尚未拥有该伙伴");
        HeroPiFuPacket pkt;
        pkt.pifuId = pifuId;
        pkt.heroIndex = heroVo->index;
        pkt.operate = HeroPiFuPacket::OPERATE_CHANGE;
        ScreenKit::Send(pkt);
    } else if (name == "btnBuyRMB") {
        if (staticVo) ChongZhiRoute::Pay(staticVo->chongzhiId, "皮肤");
    }
}

void HeroSkinCell::OnBuyConfirm() {
    if (!staticVo || !heroVo) return;
    const int balance = DataPool::instance ? DataPool::instance->roleVo.rmb : 0;
    HeroPiFuPacket pkt;
    pkt.pifuId = pifuId;
    pkt.heroIndex = heroVo->index;
    pkt.operate = HeroPiFuPacket::OPERATE_BUY;
    ScreenKit::Send(pkt);
    // Without a product row there is nothing to name the purchase by, so neither report goes.
    if (const StaticChongZhiVo* product = Product(staticVo->chongzhiId)) {
        if (TalkingDataManager::instance) TalkingDataManager::instance->OnPurchase(product->desc, 1, staticVo->price);
        if (RedovEdaSDKHelper::Instance)
            RedovEdaSDKHelper::Instance->ReportCoinTrade(product->desc, "3", -int64_t(staticVo->price), balance);
    }
}

void HeroSkinCell::BtnClick(plat::GameObject* goObj) {
    EndlessScrollerBar::BtnClick(goObj);
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::HeroSkinPanel);
}
