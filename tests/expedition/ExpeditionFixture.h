#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/PanelSceneTest.h"

class HeroVo;
class YuanZhengModel;

// The shared scene with the maze registered: event rows of every type (id = type, and the chest
// row 1000001), effect rows, hero rows, a main role, and a connected session. The helpers build
// the two maze messages from a few values.
class ExpeditionTest : public testsupport::PanelSceneTest<> {
protected:
    ExpeditionTest();

    YuanZhengModel& maze();
    // An owned hero (the main role is index 101, template 80000001).
    HeroVo& AddHero(int32_t index, int32_t templateId, int32_t zhanli = 100);
    // An event object of row `evtId` at `pos`.
    static nlohmann::json Event(int evtId, int pos, const nlohmann::json& extra = nlohmann::json::object());
    // A line object with five events of row `evtId` unless `events` is given.
    static nlohmann::json Line(int line, int selectPos = 0, bool over = false, int evtId = 1,
                               nlohmann::json events = nullptr);
    // A pd 1106 on `nowLine` with these lines; the run's numbers as given in `extra`.
    static nlohmann::json Run(int nowLine, nlohmann::json lines, const nlohmann::json& extra = nlohmann::json::object());
    // A pd 1107 of roster heroes 101.. with the given hp (templates 20001..), line-up as given.
    static nlohmann::json Roster(const std::vector<int>& hps, std::vector<int> zhenrong = {});
    void ReceiveRun(int nowLine, nlohmann::json lines, const nlohmann::json& extra = nlohmann::json::object()) {
        Receive(Run(nowLine, std::move(lines), extra));
    }
    void Click(const std::string& path);
    std::string Text(const std::string& path);
    bool Active(const std::string& path);
};
