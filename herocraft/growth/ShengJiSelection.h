#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class HeroVo;
class UIDataModel;
struct PackageVo;

// The shared material selection of the player-data root (`shengjiSelectHeros`, its limit, and
// `shengjiSelectItems`). Item units are only reserved here: a bag entry keeps its own count and
// shows that count minus what the selection holds of it, so a bag message that arrives while
// units are picked never gets them added back on top.
class ShengJiSelection {
public:
    static UIDataModel* Data();

    // A new empty hero list and its limit.
    static void ResetHeros(int limit);
    // The selected heroes still owned by the hero model, in selection order; a record the
    // model dropped is forgotten here too.
    static std::vector<HeroVo*> Heros();
    static bool HasHero(const HeroVo* h);
    // Removes the first entry that is this record; false when it was not selected.
    static bool RemoveHero(const HeroVo* h);
    static void SetHeros(std::vector<HeroVo*> heros);

    static void ClearItems();
    static PackageVo* FindItem(int32_t recordId);
    static bool HasItemOf(int32_t bagIndex);
    // Units of that bag entry the selection holds.
    static int64_t Reserved(int32_t bagIndex);
    // What the bag entry still offers: its count minus the reserved units, never below 0.
    static int32_t Available(const PackageVo& bagEntry);
    // One more unit of the bag entry; false (nothing changed) when none is left or the page has
    // no slot for another kind.
    static bool PickOne(const PackageVo& bagEntry);
    // Adds units picked by the page itself (auto-fill).
    static void AddUnits(int32_t bagIndex, int32_t recordId, int32_t num);
    // One unit of a selection entry goes back. Returns the entry (kept alive by the result even
    // when that was its last unit and it left the selection, `removed` then true); none when the
    // entry is not in the selection.
    static std::shared_ptr<PackageVo> ReturnOne(PackageVo* entry, bool* removed);
    static bool IsEntry(const PackageVo* entry);
};
