#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Component.h"

// Runs a list of script resources in the shared script environment, at start and every time
// the object is enabled (so twice when it starts active). A shipped built-in script runs as it
// is; one from a bundle (which, as for every resource, wins over the built-in copy) runs only
// with the publisher's signature.
class LuaTestScript : public plat::Component {
public:
    PLAT_COMPONENT(LuaTestScript)

    std::vector<std::string> scripts; // resource paths of text assets

    void Fields(plat::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnabled() override;

private:
    void RunScripts();
};
