#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticGameLevelPool.h"

class MapHeroCell;
class MapMoveComponent;

// The campaign map: the line-up runs on the spot while the next enemy wave slides in; on its
// arrival the map sends the fight request (idle wave, repeat of the last idle fight, or the boss
// of a continuous challenge) and stands still until the replay's end starts it again.
class GameLevelMap : public plat::Component {
public:
    PLAT_COMPONENT(GameLevelMap)
    static constexpr int kSlots = 6;
    static constexpr float kGroup2StartX = 1000;

    GameLevelMap();
    ~GameLevelMap() override;

    void Fields(plat::FieldVisitor& v) override;

    void StartMap(int rQ);
    void ShowView(const EventParam& obj = {});
    void ResetMap(const EventParam& = {}) { Reset(); }
    void Reset();
    void UpdateVo(std::vector<StaticGameLevelVo> rows, bool forceUpdate);
    void StartMove(const EventParam& obj = {});
    void StopMove(const EventParam& obj = {});
    void UpdateEnemy();
    void UpdateEnemyView();
    void UpdateMeView(const EventParam& obj = {});
    void ChangeMapSpeed(const EventParam& obj = {});
    void OnStartPacketEnd(const EventParam& obj = {});
    // The screen is going away: figures, listeners and pending calls.
    void DestroyActive();
    // One frame of the walk by `dt` seconds (the per-frame callback passes the frame time).
    void Walk(double dt);
    // The wave defeat sequence, for script patches.
    void Dead1();
    void Dead2(const EventParam& obj = {});
    void NextBattle(const EventParam& obj = {});
    // Waiting at the arrival point for the fight's record.
    bool Arrived() const { return !mv && bl; }

    static int SlotRenderQ(int slot);
    // Where the walk stands a slot's figure of camp 1 (the line-up) or 2 (the wave, at its arrival
    // point) when the wave has arrived, in world space; none for a slot without an anchor. The
    // page's replay stands its figures there, so a fight starts where the walk stopped.
    std::optional<plat::Vec3> FightPoint(int camp, int slot) const;

    std::vector<StaticGameLevelVo> staticGameLevelVos;
    plat::Ref<MapMoveComponent> map0, map1, map2;
    std::string nowMapName;
    int speed = 200;
    std::optional<StaticGameLevelVo> nowEnemy;
    plat::Ref<plat::GameObject> group1, group2;
    std::vector<plat::Ref<plat::GameObject>> pos1Rects, pos2Rects;
    std::vector<std::unique_ptr<MapHeroCell>> pos1cells, pos2cells;
    int wid = 436;
    bool bl = false;
    bool mv = true;
    int renderQ = 0;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void UpdateFrame();
    void Listen(bool on);
    void MoveLayers(bool on);
    void ClearEnemies();
    bool listening_ = false;
    double carry_ = 0;
};
