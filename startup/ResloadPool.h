#pragma once
#include <map>
#include <string>

#include "startup/ResourceManager.h"

// Built-in resources by path, including the paths that found nothing, until ClearRes.
class ResloadPool {
public:
    static ResloadPool* instance;

    ResloadPool();
    ~ResloadPool();

    AssetPtr Load(const std::string& url);
    void ClearRes();

    std::map<std::string, AssetPtr> dicArray;
};
