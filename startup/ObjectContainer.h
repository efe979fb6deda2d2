#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

// Assets and scene objects a template hands to its scripts; the client's own code reads none of it.
class ObjectContainer : public plat::Component {
public:
    PLAT_COMPONENT(ObjectContainer)

    // One entry: an asset by its resource path, or a scene object of the template.
    struct Entry {
        std::string asset;
        plat::Ref<plat::GameObject> obj;
        void Fields(plat::FieldVisitor& v) {
            v.AssetField("asset", asset);
            v.Field("obj", obj);
        }
    };

    void Fields(plat::FieldVisitor& v) override;

    std::vector<Entry> objs;
};
