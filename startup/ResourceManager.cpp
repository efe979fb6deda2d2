/*
 * Turns a resource path into an asset, trying the bundle first and the built-in resources second.
 * The picture, sound and text getters go through StartLoadResource and then check the asset's
 * kind, so a wrong kind counts as not found. Scripts take a road of their own: LoadSignedScript
 * reads text and signature from one bundle, and RunBundleScript hands both to the script
 * environment with the publisher's key. The loaders are static, but they rely on BundleResManager,
 * which OnCreated sets up.
 */
#include "startup/ResourceManager.h"

#include "core/GameSettings.h"
#include "core/localStorage.h"
#include "platform/crypto/Crypto.h"
#include "platform/bundle/AssetBundle.h"
#include "platform/bundle/BuiltinResources.h"
#include "platform/bundle/BundleLocator.h"
#include "platform/runtime/Log.h"
#include "platform/script/ScriptEnv.h"
#include "platform/widgets/TextureSizes.h"
#include "startup/BundleResManager.h"

ResourceManager* ResourceManager::instance = nullptr;

namespace {
// The kind check keeps a text or a clip stored under a picture path from reaching the caller as a
// picture.
AssetPtr Texture(const std::string& path) {
    AssetPtr asset = ResourceManager::StartLoadResource(path);
    if (!asset || asset->kind != plat::AssetKind::Texture) return nullptr;
    return asset;
}
} // namespace

ResourceManager::~ResourceManager() {
    // A second component never took instance over, so its end must not clear the pointer to the
    // first.
    if (instance == this) instance = nullptr;
}

void ResourceManager::OnCreated() {
    // The first component stays the instance; a later one returns here and does not initialise
    // BundleResManager again.
    if (instance) return;
    instance = this;
    BundleResManager::Init(localStorage::folders());
}

namespace {
// A picture's own size is known once its bytes were loaded, for the widgets that take it.
const AssetPtr& NoteSize(const AssetPtr& asset) {
    // A missing asset passes through untouched. The size is filed under the asset's own name, not
    // under the path that was asked for.
    if (asset && asset->kind == plat::AssetKind::Texture)
        plat::TextureSizes::DefineFromImage(asset->name, asset->data);
    return asset;
}
} // namespace

AssetPtr ResourceManager::StartLoadResource(const std::string& path, const ResourceCallBack& callback,
                                            const EventParam& param) {
    // "Config/Hero" becomes "Config/Hero.ab", while a path that already carries the ending is
    // kept. Only the bundle lookup uses this name; the built-in lookup below takes the path as
    // given.
    const std::string bundleName = path.find(".ab") != std::string::npos ? path : path + ".ab";
    if (plat::AssetBundle* bundle = BundleResManager::LoadAssetBundle(bundleName)) {
        const auto& names = bundle->GetAllAssetNames();
        AssetPtr asset;
        // An empty bundle does not end the search: asset stays none, the callback is told so, and
        // the built-in resource is still tried.
        if (names.empty()) plat::Log::Error("bundle holds no asset: " + plat::BundleLocator::ToLower(bundleName));
        else asset = NoteSize(bundle->LoadAsset(names.front()));
        if (callback) callback(asset, param);
        if (asset) return asset;
    }
    AssetPtr builtin = NoteSize(plat::BuiltinResources(BundleResManager::BuiltinFolder()).Load(path));
    // When neither a bundle nor a built-in resource is there, the callback never runs, so a caller
    // that must notice a miss has to test the returned pointer.
    if (callback && builtin) callback(builtin, param);
    return builtin;
}

std::optional<std::string> ResourceManager::LoadText(const std::string& path) {
    AssetPtr asset = StartLoadResource(path);
    if (!asset || asset->kind != plat::AssetKind::Text) return std::nullopt;
    return asset->data;
}

std::optional<std::string> ResourceManager::TemplateText(const std::string& path) {
    AssetPtr asset = StartLoadResource(path);
    // Unlike LoadText, this accepts the template kind as well as plain text.
    if (!asset || (asset->kind != plat::AssetKind::Template && asset->kind != plat::AssetKind::Text))
        return std::nullopt;
    return asset->data;
}

std::optional<ResourceManager::SignedScript> ResourceManager::LoadSignedScript(const std::string& path) {
    // The bundle is asked directly, because StartLoadResource may fall back to a built-in copy and
    // does not tell which source the asset came from.
    plat::AssetBundle* bundle = BundleResManager::LoadAssetBundle(plat::BundleLocator::BundleNameFor(path));
    if (!bundle || bundle->GetAllAssetNames().empty()) {
        plat::Log::Error("script not found in a bundle, not run: " + path);
        return std::nullopt;
    }
    const std::string& name = bundle->GetAllAssetNames().front();
    auto text = bundle->LoadAsset(name, plat::AssetKind::Text);
    if (!text) {
        plat::Log::Error("script bundle holds no text first, not run: " + path);
        return std::nullopt;
    }
    // A missing signature does not stop the load: it becomes an empty one, and the verdict is left
    // to RunSignedScript.
    auto sig = bundle->LoadAsset(name + std::string(plat::kSignatureAssetSuffix), plat::AssetKind::Bytes);
    return SignedScript{text->data, sig ? sig->data : std::string()};
}

bool ResourceManager::RunBundleScript(const std::string& path) {
    auto script = LoadSignedScript(path);
    if (!script) return false;
    return plat::ScriptEnv::Shared().RunSignedScript(script->text, script->signature, PublisherKey(), "chunk").ok;
}

std::string ResourceManager::PublisherKey() {
    auto raw = plat::Crypto::HexDecode(GameSettings::Instance().GetString("publisherPublicKey"));
    // 64 hex digits decode to the 32 bytes of an Ed25519 public key; 62 digits would give 31 bytes
    // and are refused, like text that does not decode.
    if (!raw || raw->size() != 32) {
        plat::Log::Error("publisherPublicKey setting missing or malformed: no downloaded script will run");
        return {};
    }
    return *raw;
}

AssetPtr ResourceManager::GetPicRes(const std::string& path) { return Texture("PicRes/" + path); }
AssetPtr ResourceManager::GetBigPic(const std::string& path) { return Texture("BigPic/" + path); }
AssetPtr ResourceManager::GetJiaYuan(const std::string& path) { return Texture("PicRes/JiaYuan/" + path); }
AssetPtr ResourceManager::GetTuJianTitle(const std::string& path) { return Texture("PicRes/tujian/" + path); }
AssetPtr ResourceManager::GetMap(const std::string& path) { return Texture("PicRes/mapIcon/" + path); }
AssetPtr ResourceManager::GetRank(const std::string& path) { return Texture("PicRes/rankIcon/" + path); }
AssetPtr ResourceManager::GetChengJiu(const std::string& path) { return Texture("PicRes/chengjiu/" + path); }
AssetPtr ResourceManager::GetPublicIcon(const std::string& path) { return Texture("PicRes/publicIcon/" + path); }
AssetPtr ResourceManager::GetHeroIcon(const std::string& path) { return Texture("PicRes/heroIcon/" + path); }
AssetPtr ResourceManager::GetHeroFull(const std::string& path) { return Texture("PicRes/heroFull/" + path); }
AssetPtr ResourceManager::GetHeroPiFuIcon(const std::string& path) { return Texture("PicRes/pifuIcon/" + path); }
// The file name ends in a fixed suffix: "abc" loads PicRes/heroName/abcname.
AssetPtr ResourceManager::GetHeroName(const std::string& path) { return Texture("PicRes/heroName/" + path + "name"); }
AssetPtr ResourceManager::GetEquipIcon(const std::string& path) { return Texture("PicRes/equipIcon/" + path); }
AssetPtr ResourceManager::GetKeJiIcon(const std::string& path) { return Texture("PicRes/Icon/KeJi/" + path); }
AssetPtr ResourceManager::GetCard(const std::string& path) { return Texture("PicRes/Card/" + path); }
AssetPtr ResourceManager::GetSolier(const std::string& path) { return Texture("PicRes/BingZhong/" + path); }
AssetPtr ResourceManager::GetKaPai(const std::string& path) { return Texture("PicRes/kapai/" + path); }
AssetPtr ResourceManager::GetShiYong(const std::string& path) { return Texture("PicRes/shiyong/" + path); }
AssetPtr ResourceManager::GetShiYongDesc(const std::string& path) { return Texture("PicRes/shiyong/" + path); }
AssetPtr ResourceManager::GetDuanWei(int path) { return Texture("PicRes/Icon/duanwei/" + std::to_string(path)); }
AssetPtr ResourceManager::GetHead(const std::string& path) { return Texture("PicRes/Icon/Head/" + path); }
AssetPtr ResourceManager::GetLiHui(const std::string& path) { return Texture("PicRes/LiHui/" + path); }
AssetPtr ResourceManager::GetSkillIcon(const std::string& path) { return Texture("PicRes/skillIcon/" + path); }

AssetPtr ResourceManager::GetHeroMusic(const std::string& url) {
    AssetPtr asset = StartLoadResource("music/Hero/" + url);
    if (!asset) {
        plat::Log::Error("Hero music error :" + url);
        return nullptr;
    }
    // Tested apart from the missing asset, so that the log tells a wrong kind from a wrong path.
    if (asset->kind != plat::AssetKind::Clip) {
        plat::Log::Error("Hero music is no sound clip: music/Hero/" + url);
        return nullptr;
    }
    return asset;
}

std::string ResourceManager::GetColor(int colorValue) {
    // Only 4, 5 and 6 have frames of their own; 0, 3, 7 or a negative value all get lanse_kuang.
    switch (colorValue) {
    case 4: return "zise_kuang";
    case 5: return "chengse_kuang";
    case 6: return "fenhong_kuang";
    default: return "lanse_kuang";
    }
}
