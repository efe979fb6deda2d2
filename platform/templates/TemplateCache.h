#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

class ComponentRegistry;
class GameObject;
class Runtime;

// Gives the JSON text of a template by resource path ("UI/ConfirmPanel"), or nullopt when there
// is none. The bundle layer supplies one that looks in bundles first.
using TemplateSource = std::function<std::optional<std::string>(const std::string& path)>;

// Reads <folder>/<path>.json. A path that is absolute or has a ".." part is refused (logged),
// so a template cannot include a file outside the folder.
TemplateSource FolderTemplateSource(std::filesystem::path folder);

// Loads templates into inert prototype trees, each once, and keeps them by path.
//
// A template is { "format": 1, "root": NODE }. A NODE holds "name", "active", "layer", "pos",
// "scale", "rot" (arrays of 3), "components" and "children"; or it is { "include": path } with
// optional name/active/layer/pos/scale/rot overrides, which puts a copy of that template's
// tree there. A component is { "type": registered name, "enabled": bool, field: value ... },
// "type" naming the class; a field that the class itself calls "type" is written with the class
// name without a leading "UI", first letter lower-cased, and "Type" ({ "type": "UISprite",
// "spriteType": "Filled" }; "heroShuXingBtnType" for HeroShuXingBtn.type). Each value is read
// by the kind its class declares in Fields(): numbers, bools, texts, asset
// paths, enum member names, arrays for vectors and rects, "#RRGGBB" or "#RRGGBBAA" colours,
// arrays for lists, objects for records, curves as arrays of [time, value] or [time, value,
// inSlope, outSlope] keys, and references as paths from the template root: "."
// for the root, "a/b" for a descendant, "a/b:Type" for a component of that type there (without
// ":Type", the first component of the field's type); null leaves a reference empty. A handler
// list is an array of { "target": "a/b:Type", "method": name registered with Messages }.
//
// Nodes and plain fields are built first, then references and includes are resolved; the
// prototype gets no life steps, so its created steps run when Runtime::Adopt/Instantiate makes
// a copy live. Any fault (bad JSON, unknown component type or field, a value of the wrong kind,
// a reference that does not resolve, an include cycle) logs one error naming the file, the node
// path and the field, and the template yields nothing.
class TemplateCache {
public:
    // Default: the folder "res" under the working directory, and the global registry.
    TemplateCache();
    explicit TemplateCache(TemplateSource source);
    TemplateCache(TemplateSource source, const ComponentRegistry& registry);
    ~TemplateCache();
    TemplateCache(const TemplateCache&) = delete;
    TemplateCache& operator=(const TemplateCache&) = delete;

    // The prototype (owned by the cache), or nullptr when it fails to load.
    const GameObject* Load(const std::string& path);
    // A live copy under parent (nullptr: a root), created steps run; nullptr when loading fails.
    GameObject* Instantiate(Runtime& runtime, const std::string& path, GameObject* parent = nullptr);

    bool IsCached(const std::string& path) const { return cache_.count(path) != 0; }
    void Clear() { cache_.clear(); }
    // The error text of the last failed load (empty after a success).
    const std::string& lastError() const { return lastError_; }

private:
    friend class TemplateBuilder;
    // Loads without logging; on failure fills `error`.
    const GameObject* LoadInner(const std::string& path, std::string& error);

    TemplateSource source_;
    const ComponentRegistry& registry_;
    std::map<std::string, std::unique_ptr<GameObject>> cache_;
    std::vector<std::string> loading_; // include chain of the load in progress
    std::string lastError_;
};

} // namespace plat
