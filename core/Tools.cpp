/*
 * Groups static helpers that keep no state of their own. The settings-file calls build a relative
 * name with Joined and go through the folders held by localStorage. Scene copies all pass through
 * CopyOf, which picks the runtime, and the public variants then set the transform. The rest
 * formats times, splits built-in texts and searches the map for a walkable point.
 */
#include "core/Tools.h"

#include "core/AStarPath.h"
#include "core/MapText.h"
#include "core/MyDateTime.h"
#include "core/AssetSource.h"
#include "core/localStorage.h"
#include "platform/bundle/Asset.h"
#include "platform/device/Folders.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace {
std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The writable data folder, or none (logged) before the host installed it.
const plat::Folders* DataFolders(std::string_view name) {
    const plat::Folders* f = localStorage::folders();
    if (!f) plat::Log::Error("File " + std::string(name) + ": no data folder");
    return f;
}

// Drops trailing slashes before adding one: "a/b//" and "c" give "a/b/c". A path that is empty or
// only slashes gives the bare name.
std::string Joined(std::string_view path, std::string_view name) {
    std::string p(path);
    while (!p.empty() && p.back() == '/') p.pop_back();
    return p.empty() ? std::string(name) : p + "/" + std::string(name);
}

void SwitchColliders(plat::GameObject* obj, bool on) {
    if (!obj) return;
    for (plat::BoxCollider* c : obj->GetComponentsInChildren<plat::BoxCollider>(false)) c->SetEnabled(on);
}

plat::GameObject* CopyOf(const plat::GameObject& prefab, plat::GameObject* parent) {
    // The parent's own runtime comes first, so that the copy lands in the same scene as its
    // parent; the current runtime serves roots and parents without one.
    plat::Runtime* rt = parent && parent->runtime() ? parent->runtime() : plat::Runtime::Current();
    if (!rt) {
        plat::Log::Error("No scene to put " + prefab.name() + " in");
        return nullptr;
    }
    return rt->Instantiate(prefab, parent);
}
} // namespace

bool Tools::CreateFile(std::string_view path, std::string_view filename, std::string_view info) {
    const std::string name = Joined(path, filename);
    const plat::Folders* f = DataFolders(name);
    return f && f->WriteFile(name, std::string(info) + "\n");
}

bool Tools::DeleteFile(std::string_view path, std::string_view name) {
    const std::string joined = Joined(path, name);
    const plat::Folders* f = DataFolders(joined);
    return f && f->DeleteFile(joined);
}

std::vector<std::string> Tools::LoadFile(std::string_view path, std::string_view name) {
    // Asks localStorage directly, not through DataFolders, so a read before the folders are
    // installed gives no lines and logs nothing here.
    const plat::Folders* f = localStorage::folders();
    return f ? f->ReadLines(Joined(path, name)) : std::vector<std::string>();
}

bool Tools::CreateByteFile(std::string_view path, std::string_view name, std::string_view info, int length) {
    const std::string joined = Joined(path, name);
    // Asking for 8 bytes of a 5-byte text is refused, not shortened. A length of 0 passes and
    // writes an empty file.
    if (length < 0 || size_t(length) > info.size()) {
        plat::Log::Error("File " + joined + " not written: " + std::to_string(length) + " bytes asked of " +
                         std::to_string(info.size()));
        return false;
    }
    const plat::Folders* f = DataFolders(joined);
    return f && f->WriteFile(joined, info.substr(0, size_t(length)));
}

plat::GameObject* Tools::CreateSceneObject(const std::string& url, plat::GameObject* parent, plat::Vec3 position,
                                           plat::Vec3 scale) {
    // An empty url quietly means no object, while a url that finds no template is logged.
    if (url.empty()) return nullptr;
    const plat::GameObject* prefab = AssetSource::LoadTemplate(url);
    if (!prefab) {
        plat::Log::Error("url:" + url + "不存在");
        return nullptr;
    }
    return CreateSceneObjectByObject(prefab, parent, position, scale);
}

plat::GameObject* Tools::CreateSceneObjectByObject(const plat::GameObject* prefab, plat::GameObject* parent,
                                                   plat::Vec3 position, plat::Vec3 scale) {
    if (!prefab) return nullptr;
    plat::GameObject* obj = CopyOf(*prefab, parent);
    if (!obj) return nullptr;
    obj->SetLocalPosition(position);
    obj->SetLocalScale(scale);
    obj->SetLocalEulerAngles({});
    return obj;
}

plat::GameObject* Tools::CreateSceneObjectByObjectPosition(const plat::GameObject* prefab, plat::GameObject* parent,
                                                           plat::Vec3 position, plat::Vec3 scale) {
    if (!prefab) return nullptr;
    plat::GameObject* obj = CopyOf(*prefab, parent);
    if (!obj) return nullptr;
    obj->SetLocalScale(scale);
    obj->SetLocalEulerAngles({});
    // World space needs the parent link, which CopyOf has already made; a local position would be
    // read relative to the parent instead.
    obj->SetWorldPosition(position);
    return obj;
}

void Tools::ClearTransFormChild(plat::GameObject* node) {
    if (!node || !node->runtime()) return;
    // Outside a frame a destroy is immediate and shrinks the list being walked.
    std::vector<plat::GameObject*> children;
    for (const auto& c : node->children()) children.push_back(c.get());
    for (plat::GameObject* c : children) node->runtime()->Destroy(c);
}

void Tools::ChangeMaskLayer(plat::GameObject* node, int masklayer) {
    if (node) node->SetLayerRecursively(masklayer);
}

void Tools::EnabelBoxCollider(plat::GameObject* obj) { SwitchColliders(obj, true); }

void Tools::DisEnabelBoxCollider(plat::GameObject* obj) { SwitchColliders(obj, false); }

// The emitter values are multiplied, so calls add up: 0.5 twice leaves startSize at a quarter,
// while obj's own scale is set outright and ends at 0.5.
void Tools::ScaleParticleSystem(plat::GameObject* obj, float scale) {
    if (!obj) return;
    const auto systems = obj->GetComponentsInChildren<plat::ParticleSystem>(true);
    for (plat::ParticleSystem* ps : systems) {
        ps->startSize *= scale;
        ps->startSpeed *= scale;
        ps->startRotation *= scale;
        plat::GameObject* node = ps->gameObject();
        const plat::Vec3 s = node->localScale();
        node->SetLocalScale({s.x * scale, s.y * scale, s.z * scale});
    }
    // Comes after the loop so that it also overrides the product when obj itself carries an
    // emitter.
    if (!systems.empty()) obj->SetLocalScale({scale, scale, 1});
}

std::optional<std::vector<std::string>> Tools::LoadData(const std::string& loadUrl) {
    AssetSource::AssetPtr asset = AssetSource::LoadBuiltin(loadUrl);
    // A missing or non-text resource gives nullopt, which a caller can tell from an empty text:
    // that gives one empty line.
    if (!asset || asset->kind != plat::AssetKind::Text) return std::nullopt;
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = asset->data.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(asset->data.substr(from, at - from));
    // The rest after the last line feed is kept even when empty, so a text ending in a line feed
    // yields a final empty string.
    lines.push_back(asset->data.substr(from));
    return lines;
}

std::string Tools::SecondsToString(int seconds) {
    const MyDateTime t(seconds, 8);
    return std::to_string(t.Year()) + "年" + std::to_string(t.Month()) + "月" + std::to_string(t.Day()) + "日 " +
           std::to_string(t.Hour()) + ":" + std::to_string(t._minute) + ":" + std::to_string(t._seconds);
}

int Tools::GetHour(int seconds) { return MyDateTime(seconds, 8).Hour(); }

// Each limit picks a layout: 65 gives 1:05, 3600 gives 01:00:00 and 36000 gives 10:00:00. For
// 90061, h is 25, so the day count is 1 and h % 24 leaves 1 hour, giving 1天1:01:01.
std::string Tools::GetTimeString(int cd) {
    const int s = cd % 60, m = (cd % 3600) / 60, h = cd / 3600;
    if (cd < 3600) return std::to_string(m) + ":" + Two(s);
    if (cd < 36000) return "0" + std::to_string(h) + ":" + Two(m) + ":" + Two(s);
    if (cd < 86400) return std::to_string(h) + ":" + Two(m) + ":" + Two(s);
    return std::to_string(cd / 86400) + "天" + std::to_string(h % 24) + ":" + Two(m) + ":" + Two(s);
}

// Tries the four diagonal corners around hitPoint at growing distances and returns the first that
// astar allows, with y set to 0. The result does not tell success from failure, so a caller that
// needs a walkable point must test it with CanMove.
plat::Vec3 Tools::GetCanMovePoint(const AStarPath& astar, const plat::Vec3& hitPoint, const plat::Vec3& my,
                                  const plat::Vec3& followEnemy) {
    long long hx = MapText::Whole(hitPoint.x), hz = MapText::Whole(hitPoint.z);
    // The signs point from followEnemy towards my. Equal x counts as +1 and equal z as -1.
    int sx = my.x < followEnemy.x ? -1 : 1;
    int sz = my.z > followEnemy.z ? 1 : -1;
    int first = 1, last = 3;
    // With both signs negative the search covers 2 to 5 cells instead of 1 to 3.
    if (sx == -1 && sz == -1) {
        first = 2;
        last = 5;
    }
    long long x = hx, z = hz;
    for (int r = first; r <= last; ++r) {
        long long d = static_cast<long long>(r) * astar.cellWid;
        // The corner on my side comes first and the opposite one last. For a hit at (100, 100),
        // cellWid 20, sx -1 and sz 1, the first ring is (80, 120), (80, 80), (120, 120), (120,
        // 80).
        const long long corners[4][2] = {{hx + sx * d, hz + sz * d},
                                         {hx + sx * d, hz - sz * d},
                                         {hx - sx * d, hz + sz * d},
                                         {hx - sx * d, hz - sz * d}};
        for (const auto& c : corners) {
            x = c[0];
            z = c[1];
            if (astar.CanMove(x, z)) return plat::Vec3(static_cast<float>(x), 0.0f, static_cast<float>(z));
        }
    }
    return plat::Vec3(static_cast<float>(x), 0.0f, static_cast<float>(z));
}
