#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "equip/model/EquipHeroSource.h"
#include "ui/text/EquipVo.h"

struct StaticEquipVo;
class HeroYiJianEquipPacket;

// One press of the hero screen's one-click button: picks the best piece of each slot for the
// hero by combat power and weapon type, completes a set, raises ShowTaoZhuangTip with the
// chosen rows and sends the wear request (250). It changes no model; the server's answer does.
class YiJianEquip {
public:
    using Pieces = std::vector<std::shared_ptr<EquipVo>>;

    explicit YiJianEquip(EquipHeroSource::Hero heroVo);

    void Equip();
    // The nine candidate buckets, each sorted highest combat power first (ties keep candidate
    // order: bag, then worn).
    void SoretEquip();
    // Chooses, completes the set and sends; nothing at all when no piece was chosen.
    void EquipPackageSend();
    // The indices to send for `ary`; appends each one's table row to `equipVos` in the same order.
    std::vector<int32_t> GetTaoZhaung(const Pieces& ary, std::vector<const StaticEquipVo*>& equipVos);

    // Steps 2 to 4 on the sorted buckets: armour and jewellery, then the weapons; also sets
    // zhushou and fushou.
    Pieces ChoosePieces();

    EquipHeroSource::Hero heroVo;
    int32_t equipType = 0; // the hero's weapon type
    Pieces pos1, pos2, pos3, pos4, pos5, pos6, pos7, pos8, pos9;
    std::vector<Pieces*> poses;
    std::shared_ptr<EquipVo> zhushou;
    std::shared_ptr<EquipVo> fushou;

private:
    struct Pick {
        std::shared_ptr<EquipVo> piece;
        bool suits = false;
    };
    Pick PickWeapon(const Pieces& bucket, int32_t suitId) const;
    Pick PickOffHand(const Pieces& bucket) const;
    int32_t MainSuitId() const;
    int32_t OffSuitId() const;
};
