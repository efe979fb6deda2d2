#include "platform/bundle/AssetBundle.h"

#include "platform/runtime/Log.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace plat {

struct AssetBundle::Impl {
    struct Entry {
        std::string name;
        AssetKind kind;
        zip_uint64_t index;
    };
    std::string label;
    std::string bytes; // the archive; libzip reads from this buffer
    zip_t* archive = nullptr;
    std::vector<Entry> entries;
    std::vector<std::string> names;
    // Weak: a bundle stays cached all run, and must not keep every copy it ever handed out.
    std::vector<std::weak_ptr<Asset>> handedOut;

    ~Impl() { Close(); }
    void Close() {
        if (archive) zip_discard(archive);
        archive = nullptr;
    }
    const Entry* Find(std::string_view name) const {
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
        return it == entries.end() ? nullptr : &*it;
    }
};

namespace {

std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, std::string& error) {
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) {
        error = zip_strerror(archive);
        return std::nullopt;
    }
    std::string out;
    char buf[16384];
    zip_int64_t n;
    while ((n = zip_fread(file, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    if (n < 0) error = zip_file_strerror(file);
    zip_fclose(file);
    if (n < 0) return std::nullopt;
    return out;
}

} // namespace

AssetBundle::AssetBundle(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
AssetBundle::~AssetBundle() = default;

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("bundle file cannot be opened: " + path);
        return nullptr;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        Log::Error("bundle file cannot be read: " + path);
        return nullptr;
    }
    return LoadFromMemory(std::move(ss).str(), path);
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, const std::string& label) {
    if (bytes.empty()) { // libzip would take it for an empty archive; it is a failed write
        Log::Error("bundle is empty: " + label);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->label = label;
    impl->bytes = std::move(bytes);

    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &err);
    if (src) {
        impl->archive = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
        if (!impl->archive) zip_source_free(src);
    }
    if (!impl->archive) {
        Log::Error("bundle is no valid archive: " + label + " (" + zip_error_strerror(&err) + ")");
        zip_error_fini(&err);
        return nullptr;
    }
    zip_error_fini(&err);

    zip_int64_t count = zip_get_num_entries(impl->archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(impl->archive, static_cast<zip_uint64_t>(i), 0);
        if (!raw) continue;
        std::string entry(raw);
        if (!entry.empty() && entry.back() == '/') continue; // a folder entry holds no asset
        size_t dot = entry.rfind('.');
        auto kind = dot == std::string::npos ? std::nullopt : AssetKindFromName(std::string_view(entry).substr(dot + 1));
        if (!kind || dot == 0) {
            Log::Error("bundle entry of unknown kind skipped: " + label + " " + entry);
            continue;
        }
        std::string name = entry.substr(0, dot);
        if (impl->Find(name)) {
            Log::Error("bundle entry named twice, first kept: " + label + " " + entry);
            continue;
        }
        impl->entries.push_back({name, *kind, static_cast<zip_uint64_t>(i)});
        impl->names.push_back(std::move(name));
    }
    return std::unique_ptr<AssetBundle>(new AssetBundle(std::move(impl)));
}

const std::string& AssetBundle::Label() const { return impl_->label; }

const std::vector<std::string>& AssetBundle::GetAllAssetNames() const { return impl_->names; }

bool AssetBundle::Contains(std::string_view name) const { return impl_->Find(name) != nullptr; }

std::optional<AssetKind> AssetBundle::KindOf(std::string_view name) const {
    const auto* e = impl_->Find(name);
    if (!e) return std::nullopt;
    return e->kind;
}

std::shared_ptr<const Asset> AssetBundle::LoadAsset(std::string_view name, AssetKind kind) {
    const auto* e = impl_->Find(name);
    if (!e || e->kind != kind) return nullptr;
    return LoadAsset(name);
}

std::shared_ptr<const Asset> AssetBundle::LoadAsset(std::string_view name) {
    const auto* e = impl_->Find(name);
    if (!e || !impl_->archive) return nullptr;
    std::string error;
    auto data = ReadEntry(impl_->archive, e->index, error);
    if (!data) {
        Log::Error("bundle asset cannot be read: " + impl_->label + " " + e->name + " (" + error + ")");
        return nullptr;
    }
    auto asset = std::make_shared<Asset>(Asset{e->name, e->kind, std::move(*data), true});
    std::erase_if(impl_->handedOut, [](const std::weak_ptr<Asset>& w) { return w.expired(); });
    impl_->handedOut.push_back(asset);
    return asset;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    impl_->Close();
    impl_->bytes.clear();
    impl_->bytes.shrink_to_fit();
    if (unloadAllLoadedObjects) {
        for (auto& weak : impl_->handedOut) {
            if (auto asset = weak.lock()) {
                asset->alive = false;
                asset->data.clear();
            }
        }
    }
    impl_->handedOut.clear();
}

bool AssetBundle::IsUnloaded() const { return impl_->archive == nullptr; }

} // namespace plat
