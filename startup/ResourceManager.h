#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/CallBack.h"
#include "platform/bundle/Asset.h"
#include "platform/runtime/Component.h"

using AssetPtr = std::shared_ptr<const plat::Asset>;
// (loaded asset or none, parameter object)
using ResourceCallBack = std::function<void(const AssetPtr&, const EventParam&)>;

// The one loading entry for every asset by resource path ("Config/Hero"): the bundle named after
// the path (the writable copy before the shipped one, dependencies through the manifest), else
// the built-in resource of that path. Synchronous, main thread only: a callback runs before the
// call returns.
class ResourceManager : public plat::Component {
public:
    PLAT_COMPONENT(ResourceManager)

    static ResourceManager* instance;

    ~ResourceManager() override;

    // The callback runs with the bundle's first asset (also when that failed to load: then
    // with none), and with the built-in resource when the bundle yielded nothing and one was
    // found; so once normally, twice when a bundle's asset fails but the built-in one is there.
    static AssetPtr StartLoadResource(const std::string& path, const ResourceCallBack& callback = {},
                                      const EventParam& param = {});

    // The text of a text or template asset at a path, or none (the table loader's source).
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::string> TemplateText(const std::string& path);

    // Script texts from bundles run only with the publisher's signature: the bundle's first
    // asset is the script, the bytes asset "<name>.sig" beside it its Ed25519 signature (bundletool
    // writes both). A built-in copy carries no signature and never runs.
    struct SignedScript {
        std::string text;
        std::string signature;
    };
    // None (logged) when the path has no bundle or the bundle holds no text first.
    static std::optional<SignedScript> LoadSignedScript(const std::string& path);
    // Loads, checks against PublisherKey() and runs in the shared script environment; false
    // (logged) when it is missing, refused or fails.
    static bool RunBundleScript(const std::string& path);
    // The publisher's public key, the build setting "publisherPublicKey" (64 hex digits); empty
    // (logged) when unset or malformed, so that every check fails.
    static std::string PublisherKey();

    // Each loads a folder prefix + name and answers it when it is a texture.
    static AssetPtr GetPicRes(const std::string& path);
    static AssetPtr GetBigPic(const std::string& path);
    static AssetPtr GetJiaYuan(const std::string& path);
    static AssetPtr GetTuJianTitle(const std::string& path);
    static AssetPtr GetMap(const std::string& path);
    static AssetPtr GetRank(const std::string& path);
    static AssetPtr GetChengJiu(const std::string& path);
    static AssetPtr GetPublicIcon(const std::string& path);
    static AssetPtr GetHeroIcon(const std::string& path);
    static AssetPtr GetHeroFull(const std::string& path);
    static AssetPtr GetHeroPiFuIcon(const std::string& path);
    static AssetPtr GetHeroName(const std::string& path);
    static AssetPtr GetEquipIcon(const std::string& path);
    static AssetPtr GetKeJiIcon(const std::string& path);
    static AssetPtr GetCard(const std::string& path);
    static AssetPtr GetSolier(const std::string& path);
    static AssetPtr GetKaPai(const std::string& path);
    static AssetPtr GetShiYong(const std::string& path);
    static AssetPtr GetShiYongDesc(const std::string& path);
    static AssetPtr GetDuanWei(int path);
    static AssetPtr GetHead(const std::string& path);
    static AssetPtr GetLiHui(const std::string& path);
    static AssetPtr GetSkillIcon(const std::string& path);

    // A sound clip, or none (logged). Anything else at that path is a content error.
    static AssetPtr GetHeroMusic(const std::string& url);
    // The sprite name of a rarity frame.
    static std::string GetColor(int colorValue);

protected:
    void OnCreated() override;
};
