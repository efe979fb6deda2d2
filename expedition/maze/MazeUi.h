#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/PANEL_ID.h"

class YuanZhengModel;
struct YuanZhengLineVo;
struct YuanZhengEventVo;
struct StaticYuanZhengEventVo;
struct StaticYuanZhengBuffVo;
struct StaticHeroVo;

// What the maze screens share: the model, their table rows, the reach rule and small drawing
// steps.
class MazeUi {
public:
    static YuanZhengModel* Model();
    static const YuanZhengLineVo* Line(int32_t line);
    static const YuanZhengEventVo* Event(int32_t line, int32_t pos);
    static const StaticYuanZhengEventVo* EventRow(int32_t evtId);
    // The row type of the event at (line, pos); -1 when the node or its row is missing.
    static int EventType(int32_t line, int32_t pos);
    static const StaticYuanZhengBuffVo* BuffRow(int32_t eftId);
    static const StaticHeroVo* HeroRow(int32_t templateId);

    // Positions on a line that can follow position p picked on the line before.
    static std::pair<int, int> Reach(int p);

    static bool IsOpen(PANEL_ID id);
    static void Grey(plat::GameObject* go, bool on);
    static void Sprite(const plat::Ref<plat::UISprite>& s, const std::string& name);
    // An effect's picture, under "yuanzhengBuff/".
    static void BuffPicture(const plat::Ref<plat::UITexture>& t, const std::string& icon);
    // The first "#" entry of a reward or effect text; its second "|" field as an id (0 none).
    static std::string FirstEntry(const std::string& content);
    static int32_t EffectIdOf(const std::string& content);
    // A living roster hero waits on the bench while a line-up slot is empty or fallen.
    static bool BuZhenHint();
    // Raises the "a maze dialog closed, move the map on" event.
    static void RaiseBarUpdate();
};
