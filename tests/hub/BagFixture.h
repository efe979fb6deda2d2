#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticDataPool.h"
#include "support/ClientGame.h"
#include "support/UiDriver.h"
#include "ui/panels/UIManager.h"

class PackageModel;
struct StaticItemVo;

// A scene manager that records the tips it shows.
class BagSceneManager : public UIManager {
public:
    PLAT_COMPONENT(BagSceneManager)
    void CreateTipsPanel(const std::string& desc) override {
        tips.push_back(desc);
        UIManager::CreateTipsPanel(desc);
    }
    std::vector<std::string> tips;
};

// The root object with the bag registered, the real panel manager on the portrait screen, the
// shipped templates (plus stand-ins in `files`), hand-made item rows and a connected session.
class BagTest : public ::testing::Test, public testsupport::ClientGame {
protected:
    BagTest();
    ~BagTest() override;

    PackageModel& bag();
    // pd 1003 through the player-data root, as the server sends it.
    void Receive(const std::string& text);
    // An item row; returns it for more fields.
    StaticItemVo& AddItem(int32_t id, int32_t subType = 0, bool canUse = true, int32_t useLevel = 1);
    // A bare panel template for an id another feature owns.
    void AddStandIn(int panelId);
    template <class P>
    P* Open(PANEL_ID id) {
        plat::GameObject* go = ui->Create(id);
        Frame();
        return go ? go->GetComponent<P>() : nullptr;
    }
    std::vector<int> OpenIds() const;

    std::map<std::string, std::string> files;
    plat::TemplateCache cache;
    testsupport::UiDriver driver;
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    plat::GameObject* center = nullptr;
    BagSceneManager* ui = nullptr;
};
