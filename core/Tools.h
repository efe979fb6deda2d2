#pragma once
#include "platform/runtime/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AStarPath;
namespace plat {
class GameObject;
}

// Shared helpers of every screen: settings files, scene objects, time texts.
class Tools {
public:
    // Settings files. `path` is a folder inside the writable data folder (empty: the data folder
    // itself); a path or name that would leave it is refused with a logged error. Every write
    // replaces the whole file at once, so a crash leaves the old file or the new one.

    // The file holds exactly `info` and one line end afterwards.
    static bool CreateFile(std::string_view path, std::string_view filename, std::string_view info);
    // A missing file is no error.
    static bool DeleteFile(std::string_view path, std::string_view name);
    // The lines (split at CR LF, LF or CR); empty when the file is missing or unreadable.
    static std::vector<std::string> LoadFile(std::string_view path, std::string_view name);
    // The first `length` bytes of `info`; a length outside the bytes given writes nothing.
    static bool CreateByteFile(std::string_view path, std::string_view name, std::string_view info, int length);

    // Scene objects from templates. A copy is attached to parent (nullptr: a root) with the
    // local position and scale given and no rotation; none when nothing is found.
    static plat::GameObject* CreateSceneObject(const std::string& url, plat::GameObject* parent,
                                               plat::Vec3 position, plat::Vec3 scale);
    static plat::GameObject* CreateSceneObjectByObject(const plat::GameObject* prefab, plat::GameObject* parent,
                                                       plat::Vec3 position, plat::Vec3 scale);
    // As above with `position` in world space.
    static plat::GameObject* CreateSceneObjectByObjectPosition(const plat::GameObject* prefab,
                                                               plat::GameObject* parent, plat::Vec3 position,
                                                               plat::Vec3 scale);
    // Every child goes at the end of the frame (they still count until then).
    static void ClearTransFormChild(plat::GameObject* node);
    // The node and every descendant, depth first.
    static void ChangeMaskLayer(plat::GameObject* node, int masklayer);
    // Box colliders of the object and its active descendants.
    static void EnabelBoxCollider(plat::GameObject* obj);
    static void DisEnabelBoxCollider(plat::GameObject* obj);
    // Scales every emitter below obj (inactive included): sizes, speeds, rotations and their
    // nodes' scale; with at least one emitter obj's own scale ends as (scale, scale, 1).
    static void ScaleParticleSystem(plat::GameObject* obj, float scale);
    // A built-in text resource split at every line feed (a CR stays at the end of its line).
    static std::optional<std::vector<std::string>> LoadData(const std::string& loadUrl);

    // The UTC+8 calendar value as 1970年1月1日 8:0:0 (no leading zeros).
    static std::string SecondsToString(int seconds);
    // Hour 0..23 in UTC+8.
    static int GetHour(int seconds);
    // Countdown text: 1:05, 01:00:00, 10:00:00, 1天1:01:01.
    static std::string GetTimeString(int cd);

    // A walkable point one or more cells diagonally away from hitPoint, on the side of my
    // relative to followEnemy. When none is walkable, the last corner tried (blocked).
    static plat::Vec3 GetCanMovePoint(const AStarPath& astar, const plat::Vec3& hitPoint, const plat::Vec3& my,
                                      const plat::Vec3& followEnemy);
};
