#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class PackageModel;
struct PackageVo;
struct StaticItemVo;

// What the refining screens look up in the tables and the bag; none where either is missing.
class RefiningUi {
public:
    static const StaticItemVo* Item(int32_t itemId);
    static PackageModel* Bag();
    // The bag entries of subType 2, in bag order.
    static std::vector<std::shared_ptr<PackageVo>> Materials();
    // The slot a start of this material goes to, or -1 after the refusal's tip (too few for one
    // unit, no slot free).
    static int32_t StartSlot(const PackageVo& material);
    // Whether the material's hint mark shows: enough for the red dot and a slot free.
    static bool Hint(const PackageVo& material);
};
