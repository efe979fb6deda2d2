#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hero/model/HeroLineUps.h"
#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticDataPool.h"
#include "support/ClientGame.h"
#include "support/UiDriver.h"
#include "ui/panels/UIManager.h"

class HeroModel;
class HeroVo;
class PackageModel;
struct PackageVo;
struct StaticHeroVo;

// A scene manager that records tips and questions; a question is answered by hand.
class GrowthSceneManager : public UIManager {
public:
    PLAT_COMPONENT(GrowthSceneManager)
    void CreateTipsPanel(const std::string& desc) override { tips.push_back(desc); }
    void CreateConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK, const EventParam& = {},
                            const CallBackFunctionWithObject& = {}, const EventParam& = {}, const std::string& = "提示",
                            const std::string& = "确认", const std::string& = "取消") override {
        questions.push_back(desc);
        oks.push_back(OK);
    }
    // OK on the latest question.
    void Ok() {
        ASSERT_FALSE(oks.empty());
        CallBackFunctionWithObject ok = oks.back();
        oks.clear();
        ok(EventParam{});
    }
    std::vector<std::string> tips;
    std::vector<std::string> questions;
    std::vector<CallBackFunctionWithObject> oks;
};

// Line-ups by hand: sysId -> hero indexes in slot order.
class FakeLineUps : public HeroLineUps {
public:
    std::map<int, std::vector<int32_t>> lineUps;
    int GetHeroPos(int32_t, int) const override { return -1; }
    std::vector<int32_t> GetZhenRong(int sysId) const override;
    std::vector<int32_t> GetIndexZhenRong(int) const override { return {}; }
    std::vector<int32_t> GetZhuXianHeros() const override;
    int nowFuBenIndex() const override { return 0; }
};

// The root object with the growth screens registered, the real panel manager on the portrait
// screen, the shipped templates, hand-made hero, item and experience rows and a connected
// session. Heroes are put into the hero model by hand.
class GrowthTest : public ::testing::Test, public testsupport::ClientGame {
protected:
    GrowthTest();
    ~GrowthTest() override;

    HeroModel& heroes();
    PackageModel& bag();
    // A hero template of that colour and star.
    StaticHeroVo& AddTemplate(int32_t id, int color, int star = 1);
    // An owned hero (its template is made when missing, colour 3).
    HeroVo& AddHero(int32_t index, int32_t templateId, int star = 1, int level = 1);
    // Experience rows 1 to `levels`: heroExp 100 x level, expN 10 x N, expMid 500.
    void AddExpRows(int levels);
    // An experience item and a bag entry of it.
    std::shared_ptr<PackageVo> AddExpItem(int32_t bagIndex, int32_t itemId, int32_t value, int32_t num);
    void Receive(const std::string& text);
    template <class P>
    P* Open(PANEL_ID id) {
        plat::GameObject* go = ui->Create(id);
        return go ? go->GetComponent<P>() : nullptr;
    }
    // The requests sent with that pktId, as JSON.
    std::vector<nlohmann::json> Sent(int pktId);

    std::map<std::string, std::string> files;
    plat::TemplateCache cache;
    testsupport::UiDriver driver;
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    FakeLineUps lineUps;
    plat::GameObject* center = nullptr;
    GrowthSceneManager* ui = nullptr;
};
