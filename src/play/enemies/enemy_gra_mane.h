#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
struct Sprite;
}
struct DataEnemy;

/// Picks the enemies' pictures: each block of five floors is the home of one family.
class EnemyGraMane : public platform::Component {
public:
    // Set by the scene.
    const DataEnemy* dataEnemy = nullptr;

    /// A picture for slot `eneNum` of the floor.
    [[nodiscard]] const platform::Sprite& getSprite(int floor, int eneNum) const;
    [[nodiscard]] const platform::Sprite& getTakarabakoSprite() const { return *takarabako; }

private:
    /// What the enemies of a family's fifth floor look like.
    enum class BossMode { OnePerSlot, RandomBoss, Ordinary };

    struct Family {
        BossMode mode = BossMode::OnePerSlot;
        std::vector<const platform::Sprite*> enemyGraDataA, enemyGraDataB;  ///< Ordinary monsters, and bosses.
    };

    void onStart() override;

    void loadFamilies();
    void assignBlocks();

    std::vector<Family> families_;
    std::array<int, 600> monListIDFromFloor{};  ///< The family of each block.
    const platform::Sprite* takarabako = nullptr;
};
