#include "ui/SceneFile.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/SceneName.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"

namespace {
constexpr char kRootMark = '#'; // "Scenes/<name>#<i>": root i of a scene file, as a template

// Whether a root is marked to be made once; a mark that is no flag is none (logged).
bool Once(const nlohmann::json& node, const std::string& rootPath) {
    const nlohmann::json* mark = plat::GetMember(node, "once");
    bool once = false;
    if (mark && !plat::AsBool(*mark, once)) plat::Log::Error("Scene file " + rootPath + ": \"once\" is no flag, read as false");
    return once;
}

// The roots of a scene file, or nothing (logged).
std::optional<nlohmann::json> Roots(const plat::TemplateSource& source, const std::string& path) {
    std::optional<std::string> text = source(path);
    if (!text) {
        plat::Log::Error("Scene file " + path + " not found");
        return std::nullopt;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("roots") || !doc["roots"].is_array()) {
        plat::Log::Error("Scene file " + path + ": not an object with a \"roots\" list");
        return std::nullopt;
    }
    return doc["roots"];
}

struct Scenes {
    plat::TemplateSource source;
    const plat::ComponentRegistry* registry = nullptr;
    std::unique_ptr<plat::TemplateCache> cache;

    // Serves each root of a scene file as a template of its own; everything else as it is.
    std::optional<std::string> Text(const std::string& path) const {
        const size_t mark = path.rfind(kRootMark);
        if (mark == std::string::npos) return source(path);
        std::optional<nlohmann::json> roots = Roots(source, path.substr(0, mark));
        const size_t index = std::strtoul(path.c_str() + mark + 1, nullptr, 10);
        if (!roots || index >= roots->size() || !(*roots)[index].is_object()) return std::nullopt;
        nlohmann::json node = (*roots)[index];
        node.erase("once");
        node.erase("live");
        return nlohmann::json{{"format", 1}, {"root", std::move(node)}}.dump();
    }

    // Components whose construction reaches the whole process (the root object makes the
    // services and becomes the event bus's owner) must not exist twice, so they are never part
    // of a prototype: they are added to the live root only.
    void AddLive(plat::GameObject& root, const nlohmann::json& names, const std::string& rootPath) const {
        if (!names.is_array()) {
            plat::Log::Error("Scene file " + rootPath + ": \"live\" is not a list of component types");
            return;
        }
        for (const nlohmann::json& name : names) {
            std::unique_ptr<plat::Component> c = name.is_string() ? registry->Create(name.get<std::string>()) : nullptr;
            if (!c) {
                plat::Log::Error("Scene file " + rootPath + ": unknown live component " + name.dump());
                continue;
            }
            root.AddComponent(std::move(c));
        }
    }

    void Build(plat::Runtime& rt, const std::string& name) {
        const std::string path = "Scenes/" + name;
        std::optional<nlohmann::json> roots = Roots(source, path);
        if (!roots) return;
        for (size_t i = 0; i < roots->size(); ++i) {
            const std::string rootPath = path + kRootMark + std::to_string(i);
            const plat::GameObject* proto = cache->Load(rootPath);
            if (!proto) continue; // logged by the cache with the file and node
            const nlohmann::json& node = (*roots)[i];
            if (Once(node, rootPath)) {
                const plat::GameObject* existing = rt.FindRoot(proto->name());
                if (existing && !existing->IsDestroying()) continue;
            }
            plat::GameObject* root = cache->Instantiate(rt, rootPath);
            if (root && node.is_object() && node.contains("live")) AddLive(*root, node["live"], rootPath);
        }
    }
};
} // namespace

void SceneFile::RegisterAll(plat::Runtime& rt, plat::TemplateSource source) {
    RegisterAll(rt, std::move(source), plat::ComponentRegistry::Global());
}

void SceneFile::RegisterAll(plat::Runtime& rt, plat::TemplateSource source, const plat::ComponentRegistry& registry) {
    auto scenes = std::make_shared<Scenes>();
    scenes->source = std::move(source);
    scenes->registry = &registry;
    std::weak_ptr<Scenes> weak = scenes;
    scenes->cache = std::make_unique<plat::TemplateCache>(
        [weak](const std::string& path) -> std::optional<std::string> {
            auto s = weak.lock();
            return s ? s->Text(path) : std::nullopt;
        },
        registry);
    for (const char* name : {SceneName::StartScene, SceneName::RestartScene, SceneName::PreLoadScene,
                             SceneName::MainScene, SceneName::BattleScene, SceneName::CreateRoleScene,
                             SceneName::BattleLoadScene, SceneName::MovieScene})
        rt.RegisterScene(name, [scenes, name](plat::Runtime& r) { scenes->Build(r, name); });
}
