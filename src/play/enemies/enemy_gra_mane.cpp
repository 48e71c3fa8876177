/*
 * Loads one family of pictures per table row and assigns a family to every block of five floors.
 * The block table holds row indices, which match families_ because both are built in row order.
 * getSprite looks up the block's family and then picks an ordinary or a boss picture; where it
 * draws at random, a repeated call may return another one, so the caller should keep the result.
 */
#include "play/enemies/enemy_gra_mane.h"

#include <fmt/format.h>

#include "foundation/util/vkr_random.h"
#include "platform/render/sprite.h"
#include "play/floors/tower.h"
#include "progression/tables/data_enemy.h"

using platform::Sprite;

namespace {

constexpr int kBlockFloors = 5;
/// A family returns after so many blocks.
constexpr int kCycle = 20;
/// The table lays out so many blocks, and the last cycle of them repeats from there on.
constexpr int kTableBlocks = 4 * kCycle;

/// Of a floor as the player counts them, which ends a block.
int blockEndingAt(int number) {
    return number / kBlockFloors - 1;
}

std::vector<const Sprite*> picturesOf(int family, char kind, int count) {
    std::vector<const Sprite*> pictures;
    for (int n = 1; n <= count; ++n)
        pictures.push_back(&platform::sprite(fmt::format("enemies/m{}_{}{}", family, kind, n)));
    return pictures;
}

}  // namespace

const Sprite& EnemyGraMane::getSprite(int floor, int eneNum) const {
    const Family& family = families_.at(monListIDFromFloor.at(floor / kBlockFloors));
    if (!isBossFloor(floor) || family.mode == BossMode::Ordinary) return *VKRRandom::GetAryRand(family.enemyGraDataA);

    const std::vector<const Sprite*>& bosses = family.enemyGraDataB;
    if (family.mode == BossMode::RandomBoss) return *VKRRandom::GetAryRand(bosses);
    // The boss list is read backwards: with three pictures, slot 0 gets the third and slot 2 the
    // first. A slot beyond the list makes at() throw.
    return *bosses.at(bosses.size() - 1 - eneNum);
}

void EnemyGraMane::onStart() {
    loadFamilies();
    assignBlocks();
    takarabako = &platform::sprite("enemies/mon_takarabako");
}

void EnemyGraMane::loadFamilies() {
    for (const DataEnemy::Param& row : dataEnemy->param) {
        Family& family = families_.emplace_back();
        if (row.Mode == "rb") family.mode = BossMode::RandomBoss;
        if (row.Mode == "big") family.mode = BossMode::Ordinary;
        family.enemyGraDataA = picturesOf(row.ID, 'a', row.a);
        family.enemyGraDataB = picturesOf(row.ID, 'b', row.b);
    }
}

// Later passes overwrite earlier ones: the default, then the recurring blocks, then the fixed
// ones. If two rows claim a block in the same pass, the lower row wins.
void EnemyGraMane::assignBlocks() {
    monListIDFromFloor.fill(DataEnemy::kDefaultRow);
    for (int family = 0; const DataEnemy::Param& row : dataEnemy->param) {
        for (const int every : {row.Every1, row.Every2}) {
            if (every == -1) break;
            // A value of 5 claims blocks 0, 20, 40 and 60.
            for (int block = blockEndingAt(every); block < kTableBlocks; block += kCycle) {
                monListIDFromFloor.at(block) = family;
            }
        }
        ++family;
    }
    for (int family = 0; const DataEnemy::Param& row : dataEnemy->param) {
        for (const int once : {row.Kotei1, row.Kotei2}) {
            if (once != -1) monListIDFromFloor.at(blockEndingAt(once)) = family;
        }
        ++family;
    }
    // Must run upwards and last: block 80 copies block 60, and block 100 then copies the finished
    // block 80, fixed entries included.
    for (int block = kTableBlocks; block < std::ssize(monListIDFromFloor); ++block) {
        monListIDFromFloor[block] = monListIDFromFloor[block - kCycle];
    }
}
