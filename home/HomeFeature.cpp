/*
 * Connects the home to the client in two phases. The component phase registers the home's views
 * and fills slots through which the bag, the hero picker and the friends reach the home. The data
 * phase gives the pool its model factories and message routes. One home message type serves both
 * the player's home and a visited one: the route picks the model by role id, updates it, and then
 * either refreshes the hub's copy or tells the visit that its home has arrived. The slots look the
 * own model up at call time, so they can be filled before it exists.
 */
#include "home/HomeFeature.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "herocraft/HeroCraftHooks.h"
#include "home/HomeHubReads.h"
#include "home/diary/JiaYuanDialogBar.h"
#include "home/diary/JiaYuanDialogPanel.h"
#include "home/farm/JiaYuanFarmCell.h"
#include "home/farm/JiaYuanFarmChooseSeedPanel.h"
#include "home/farm/JiaYuanFarmPanel.h"
#include "home/farm/JiaYuanNongTianCell.h"
#include "home/farm/JiaYuanNongTianSmallCell.h"
#include "home/house/JiaYuanHousePanel.h"
#include "home/house/JiaYuanLevelUpPanel.h"
#include "home/model/FeiQiuModel.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JieQuModel.h"
#include "home/monument/JiaYuanMonumentBar.h"
#include "home/monument/JiaYuanMonumentPanel.h"
#include "home/panels/JiaYuanBuyConfirmPanel.h"
#include "home/panels/JiaYuanCountDown.h"
#include "home/panels/JiaYuanFriendBar.h"
#include "home/panels/JiaYuanFriendCell.h"
#include "home/panels/JiaYuanFriendPanel.h"
#include "home/panels/JiaYuanKuoJianPanel.h"
#include "home/panels/JiaYuanPanel.h"
#include "home/panels/JiaYuanRuleBar.h"
#include "home/panels/JiaYuanRulePanel.h"
#include "home/panels/JiaYuanShopBar.h"
#include "home/panels/JiaYuanShopBuyPanel.h"
#include "home/panels/JiaYuanShopCell.h"
#include "home/panels/JiaYuanShopItemCell.h"
#include "home/panels/JiaYuanShopPanel.h"
#include "home/panels/JiaYuanStreetCell.h"
#include "home/panels/JiaYuanStreetNameBar.h"
#include "home/panels/JiaYuanStreetPanel.h"
#include "home/panels/JiaYuanVisit.h"
#include "home/pet/JiaYuanPetPanel.h"
#include "home/pet/JiaYuanPetRenamePanel.h"
#include "home/pet/JiaYuanPetResultPanel.h"
#include "home/residents/JiaYuanHeroCell.h"
#include "home/residents/JiaYuanHeroTalkController.h"
#include "home/residents/JiaYuanHeroWalkController.h"
#include "home/stage/JiaYuanDepthTool.h"
#include "home/stage/JiaYuanItemBar.h"
#include "home/stage/JiaYuanItemCell.h"
#include "home/stage/JiaYuanItemClearObj.h"
#include "home/stage/JiaYuanMovableCell.h"
#include "home/stage/JiaYuanZhuangBan.h"
#include "home/stage/JiaYuanZhuangBanGroup.h"
#include "home/stage/JiaYuanZhuangBanMenu.h"
#include "home/stage/JiaYuanZhuangBanObj.h"
#include "home/stage/JiaYuanZhuangBanPos.h"
#include "home/stage/JiaYuanZhuangBanStage.h"
#include "home/stage/JiaYuanZhuangShi.h"
#include "home/work/JiaYuanWorkBar.h"
#include "home/work/JiaYuanWorkCell.h"
#include "home/work/JiaYuanWorkPanel.h"
#include "hub/bag/BagHooks.h"
#include "platform/json/JsonGet.h"
#include "platform/templates/ComponentRegistry.h"
#include "social/friend/FriendHooks.h"

void RegisterHomeFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        // Nothing in this phase asks for the data pool, so it does not depend on the model work
        // below.
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<JiaYuanZhuangBanStage>();
        registry.Register<JiaYuanZhuangBanObj>();
        registry.Register<JiaYuanDepthTool>();
        registry.Register<JiaYuanMovableCell>();
        registry.Register<JiaYuanItemClearObj>();
        registry.Register<JiaYuanItemBar>();
        registry.Register<JiaYuanItemCell>();
        registry.Register<JiaYuanZhuangBanMenu>();
        registry.Register<JiaYuanZhuangBan>();
        registry.Register<JiaYuanZhuangBanPos>();
        registry.Register<JiaYuanZhuangBanGroup>();
        registry.Register<JiaYuanZhuangShi>();
        registry.Register<JiaYuanPanel>();
        registry.Register<JiaYuanShopPanel>();
        registry.Register<JiaYuanKuoJianPanel>();
        registry.Register<JiaYuanCountDown>();
        registry.Register<JiaYuanRulePanel>();
        registry.Register<JiaYuanRuleBar>();
        registry.Register<JiaYuanBuyConfirmPanel>();
        registry.Register<JiaYuanShopBar>();
        registry.Register<JiaYuanShopCell>();
        registry.Register<JiaYuanShopItemCell>();
        registry.Register<JiaYuanShopBuyPanel>();
        registry.Register<JiaYuanStreetPanel>();
        registry.Register<JiaYuanStreetNameBar>();
        registry.Register<JiaYuanStreetCell>();
        registry.Register<JiaYuanFriendPanel>();
        registry.Register<JiaYuanFriendBar>();
        registry.Register<JiaYuanFriendCell>();
        // Residents, the house, partners at work and the diary.
        registry.Register<JiaYuanHeroCell>();
        registry.Register<JiaYuanHeroTalkController>();
        registry.Register<JiaYuanHeroWalkController>();
        registry.Register<JiaYuanHousePanel>();
        registry.Register<JiaYuanLevelUpPanel>();
        registry.Register<JiaYuanWorkPanel>();
        registry.Register<JiaYuanWorkBar>();
        registry.Register<JiaYuanWorkCell>();
        registry.Register<JiaYuanDialogPanel>();
        registry.Register<JiaYuanDialogBar>();
        // Fields, monument and pet.
        registry.Register<JiaYuanFarmCell>();
        registry.Register<JiaYuanFarmPanel>();
        registry.Register<JiaYuanFarmChooseSeedPanel>();
        registry.Register<JiaYuanMonumentPanel>();
        registry.Register<JiaYuanMonumentBar>();
        registry.Register<JiaYuanNongTianCell>();
        registry.Register<JiaYuanNongTianSmallCell>();
        registry.Register<JiaYuanPetPanel>();
        registry.Register<JiaYuanPetRenamePanel>();
        registry.Register<JiaYuanPetResultPanel>();
        // Answers with the own home's jieIndex as it stands at the call, or 0 while there is no
        // own model.
        BagHooks::hooks.jieIndex = [] {
            const JiaYuanModel* own = JiaYuanModel::Own();
            return own ? own->jieIndex : 0;
        };
        // True when a partner in the own home's hbList has this hero index. Without an own model
        // the test stops at own and answers false, so the hero counts as not being in the home.
        HeroCraftHooks::hooks.inJiaYuan = [](int32_t heroIndex) {
            const JiaYuanModel* own = JiaYuanModel::Own();
            return own && std::any_of(own->hbList.begin(), own->hbList.end(),
                                      [heroIndex](const HuoBanVo& h) { return h.hbIndex == heroIndex; });
        };
        // The friends stand below the home: the chat's player menu visits a home through the home's
        // own visit.
        FriendHooks::hooks.visitHome = [](const std::string& name, const plat::Ref<plat::GameObject>& owner) {
            JiaYuanVisit::Visit(name, owner);
        };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // Two factories build the same class: jiaYuanModel holds the player's home and
        // fJiaYuanModel the one being visited. Keeping them apart lets a visited home arrive
        // without overwriting the own one.
        pool.factories.jiaYuanModel = [] { return MakeOwnedService<JiaYuanModel>(); };
        pool.factories.fJiaYuanModel = [] { return MakeOwnedService<JiaYuanModel>(); };
        pool.factories.jieQuModel = [] { return MakeOwnedService<JieQuModel>(); };
        pool.SetRoute(JiaYuanModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            std::string roleId;
            plat::GetString(m, "roleId", roleId);
            // The comparison needs roleVo.roleId to be set already; until it holds the player's
            // id, the own home's message would be filed as a visited home. With player id "77", a
            // message of "77" updates jiaYuanModel and one of "78" updates fJiaYuanModel.
            const bool own = roleId == p.roleVo.roleId;
            JiaYuanModel* target = own ? p.jiaYuanModel.get() : p.fJiaYuanModel.get();
            // A missing model drops the message whole: no hub copy and no arrival notice, since
            // both would report a state that was not stored.
            if (!target) return;
            // Update comes first because CopyHomeToHub reads the model it is given; copying
            // earlier would leave the hub one message behind.
            target->Update(m);
            // Only the own home goes to the hub. For a visited home the notice comes after the
            // update, so the visit finds the new data in fJiaYuanModel.
            if (own) CopyHomeToHub(*target);
            else JiaYuanVisit::VisitedHomeArrived();
        });
        pool.SetRoute(JieQuModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            // There is a single model for this message, so no role test is needed; the message is
            // dropped while the model does not exist.
            if (p.jieQuModel) p.jieQuModel->Update(m);
        });
        // Fields, monument and pet.
        pool.factories.feiQiuModel = [] { return MakeOwnedService<FeiQiuModel>(); };
        pool.SetRoute(FeiQiuModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            // The same pattern again: the model takes the message if it exists, and the hub gets
            // no copy.
            if (p.feiQiuModel) p.feiQiuModel->Update(m);
        });
        break;
    }
    }
}
