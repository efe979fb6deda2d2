/*
 * Pushes one fixed friend message through the data pool while the friend panel stands under a
 * UIManager. The constructor opens the panel first and only then calls Receive, which hands the
 * text to the pool, lets the pool update and runs a frame. Receive can be repeated with the same
 * text, and Filled tells whether the model and the list both hold the friends. PanelScene supplies
 * the runtime, pool and time line.
 */
#pragma once
// The friend screen open on its first tab after a pd 1026 of 150 friends and 150 applicants, under
// the panel manager on the portrait screen.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/FeatureRegistry.h"
#include "equip/EquipFeature.h"
#include "hero/HeroFeature.h"
#include "social/SocialFeature.h"
#include "social/friend/FriendListPanel.h"
#include "social/friend/FriendModel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

#include "PanelScene.h"

constexpr int kFriends = 150, kApplicants = 150;

// The fields depend on i alone, so runs get identical text. 37 shares no factor with 1000, so the
// 300 names differ: i = 28 gives 1036 % 1000 = 36.
inline nlohmann::json FriendRole(int i) {
    return {{"templateId", 10001 + i % 5}, {"roleId", "r" + std::to_string(i)}, {"name", "玩家" + std::to_string((i * 37) % 1000)},
            {"level", 20 + i % 40},        {"zhanli", 1000 + i},  {"online", i % 3 == 0},
            {"lastLogoutTime", 0},         {"city", "杭州市"},     {"a", i % 4}};
}

// The friend list's message: every friend and applicant, with their roles.
inline std::string FriendListMessage() {
    nlohmann::json m = {{"pd", 1026}, {"operate", 1}, {"zengsongTime", 0}, {"lingquTime", 0}, {"qiecuoTime", 0},
                        {"roleList", nlohmann::json::array()}, {"friends", nlohmann::json::array()},
                        {"applyIds", nlohmann::json::array()}};
    for (int i = 0; i < kFriends + kApplicants; ++i) {
        m["roleList"].push_back(FriendRole(i));
        // Ids r0 to r149 go to friends and r150 to r299 to applyIds, while roleList carries the
        // roles of both.
        m[i < kFriends ? "friends" : "applyIds"].push_back("r" + std::to_string(i));
    }
    return m.dump();
}

inline void RegisterFriendScene() {
    RegisterEquipFeature(FeaturePhase::Components);
    RegisterHeroFeature(FeaturePhase::Components);
    RunFeatureRegistrations({{"social", &RegisterSocialFeature}});
}

struct FriendScene : PanelScene {
    UIManager* ui = nullptr;
    plat::GameObject* panel = nullptr;
    FriendListPanel* tab = nullptr;
    EndlessScrollView* list = nullptr;
    const std::string message = FriendListMessage();

    FriendScene() : PanelScene(&RegisterFriendScene, /*withTimeLine=*/true) {
        pool->Init();
        pool->roleVo.roleId = "me";
        plat::GameObject* root = rt.Create("UIRoot");
        ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
        panel = PanelLoader::Instantiate("UI/FriendPanel/FriendPanel", ui->center.Get());
        rt.Frame(0);
        rt.Frame(0);
        // Inactive objects are searched too. The last tab found is kept; with none, tab and then
        // list stay null and Filled returns false.
        for (FriendListPanel* t : root->GetComponentsInChildren<FriendListPanel>(true)) tab = t;
        Receive();
        list = tab ? tab->scroller.Get() : nullptr;
    }
    ~FriendScene() {
        // This body runs before the base's members are destroyed, so the loader drops its pointers
        // to cache and folders while both still exist.
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
    // The list's message come and read, and a frame drawn.
    void Receive() {
        pool->AddServerData(message);
        pool->Update();
        Frame();
    }
    void Frame() {
        rt.Frame(1.0 / 60);
        // The optional holds a value only because the constructor passes withTimeLine as true.
        timeLine->Update();
    }
    bool Filled() const {
        const FriendModel* model = pool->friendModel.get();
        return panel && model && list && model->friends.size() == size_t(kFriends) && list->datas.size() == size_t(kFriends);
    }
    plat::Runtime& runtime() { return rt; }
};
