// Skeleton data (our own JSON of bones and timed animations).
#include "FuzzSupport.h"
#include "platform/anim/SkeletonData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto skeleton = plat::SkeletonData::Parse(fuzz::Text(data, size), 1, "fuzz");
    if (!skeleton) return 0;
    // The names come from the parsed input itself, so the input chooses what is looked up; results
    // are dropped, leaving a crash or sanitizer report as the finding.
    for (const auto& bone : skeleton->bones) (void)skeleton->FindBone(bone.name);
    for (const auto& anim : skeleton->animations) (void)skeleton->FindAnimation(anim.name);
    return 0;
}
