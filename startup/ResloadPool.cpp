/*
 * Asks the built-in resources at the first request for a path and answers later ones from the map.
 */
#include "startup/ResloadPool.h"

#include "platform/bundle/BuiltinResources.h"
#include "startup/BundleResManager.h"

ResloadPool* ResloadPool::instance = nullptr;

ResloadPool::ResloadPool() { instance = this; }

ResloadPool::~ResloadPool() {
    // A newer pool may have taken instance over, and its pointer must stay.
    if (instance == this) instance = nullptr;
}

AssetPtr ResloadPool::Load(const std::string& url) {
    if (auto it = dicArray.find(url); it != dicArray.end()) return it->second;
    AssetPtr asset = plat::BuiltinResources(BundleResManager::BuiltinFolder()).Load(url);
    dicArray[url] = asset;
    return asset;
}

// Drops only the pool's own references; an asset still held elsewhere lives on.
void ResloadPool::ClearRes() { dicArray.clear(); }
