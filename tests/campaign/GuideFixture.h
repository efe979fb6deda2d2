#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/PanelSceneTest.h"


class JuQingDialogPanel;
class JuQingGuoGuanView;

// The stories, tutorial and tips on the shared scene: real confirm dialogs, the unlock tables'
// gates, the tutorial switched on, small tables filled per test, a connected session.
class GuideFixture : public testsupport::PanelSceneTest<> {
protected:
    GuideFixture();
    ~GuideFixture() override;

    // Appends rows (CSV lines, header implied) to a table of `tables`.
    template <class Pool>
    static void Rows(std::unique_ptr<Pool>& pool, std::vector<std::string> lines) {
        if (!pool) pool = std::make_unique<Pool>();
        std::vector<std::string_view> views{"header"};
        for (const auto& l : lines) views.emplace_back(l);
        pool->AddData(views);
    }
    void Hero(int templeteId, const std::string& name);
    // A level's boss row.
    const struct StaticGameLevelVo& Level(int id, int chapterId, const std::string& name, const std::string& juqing = "null");

    plat::GameObject* Panel(PANEL_ID id) const { return ui->GetPanelById(id); }
    JuQingDialogPanel* Dialog() const;
    JuQingGuoGuanView* PassView() const;
    void Frames(int n);

    int guaji = 10;
    int zhuanshen = 0;
};
