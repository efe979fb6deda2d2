#pragma once
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UITexture.h"

// Drawing steps the talent screens share.
class TianFuUi {
public:
    // The skill icon of that name; the bare path when the picture is not among the resources.
    static void SkillIcon(const plat::Ref<plat::UITexture>& icon, const std::string& name);
    // Black for a talent not raised yet, white once it is.
    static void Dark(plat::GameObject* go, bool dark);
    template <class W>
    static void Dark(const plat::Ref<W>& w, bool dark) {
        if (W* p = w.Get()) Dark(p->gameObject(), dark);
    }
    // A locked cell drawn black, brought back to its own look once it opens; `grey` keeps what
    // was last drawn, so an open cell keeps the colours its template gives it.
    static void Lock(plat::GameObject* go, bool locked, bool& grey);
    // Icon suffix of a talent type: type 2 "_1", type 3 "_2", else none.
    static std::string Suffix(int type);
    // The skill-kind badge of a trigger kind (1 or 2) on trees 1 to 3; empty for any other.
    static std::string KindSprite(int chufaType, int type);
};
