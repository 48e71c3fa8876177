/*
 * Creates the tower's floor art and number signs chunk by chunk and sets their height. One counter
 * tells how many chunks from the bottom have been asked for, queued or built, and a bit set tells
 * which exist. Each update builds one queued chunk, chosen by the camera's height. The two layers
 * must be created before the first chunk is built.
 */
#include "play/floors/floor_mana.h"

#include <algorithm>

#include "foundation/util/transform_extension.h"
#include "platform/render/sprite_renderer.h"
#include "play/camera/game_camera.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/floors/floor_matome.h"
#include "play/floors/floor_num.h"

using platform::Node;
using platform::Vec2;

namespace {

constexpr float kStairsX = 129;
// The alpha is 0, so that adding the glow leaves the wall's opacity alone.
constexpr platform::Color kBossFloorGlow{0.3f, 0.3f, 0.3f, 0};

constexpr int kThemeFloors = 100;
/// The theme of each hundred floors. Each round takes the themes in a new order, so that the climb never settles into
/// one rhythm, and the three brown stones (1, 4 and 7) never meet. The last five floors keep the theme below them.
constexpr std::array<int, kFloorCount / kThemeFloors> kThemeOfHundred{
    0, 1, 2, 4, 3, 7, 6, 5, 1, 6, 4, 2, 7, 3, 0, 5, 3, 7, 2, 1, 6, 5, 0, 4, 5,
};
// Themes index the prefab and wall arrays, so a value out of range must not compile.
static_assert(std::ranges::all_of(kThemeOfHundred, [](int theme) { return theme >= 0 && theme < FloorMana::kThemes; }));
static_assert(std::ranges::adjacent_find(kThemeOfHundred) == kThemeOfHundred.end());

}  // namespace

int FloorMana::themeOf(int floor) {
    // Floor 250 gives entry 2; floors 2500 to 2504 would give entry 25, past the end, and take
    // entry 24.
    return kThemeOfHundred[std::min<std::size_t>(floor / kThemeFloors, kThemeOfHundred.size() - 1)];
}

void FloorMana::FirstInit2FromEneFloorMana() {
    floorObjLayer = &node().addChild("floorObj");
    floorNumberObjLayer = &node().addChild("floorNumberObj");
}

void FloorMana::gameStart() {
    SetFloorFast(2 * kChunkFloors - 1);
    MakeFloor(0);  // It may only have been queued.
    for (const char* part : {"rightKabe", "bottomKabe"}) floorA[0]->find(part)->destroy();
}

void FloorMana::UPD() {
    if (notMakeFloor.empty()) return;

    const int waiting = static_cast<int>(notMakeFloor.size());
    // The queue runs from low to high, so the camera's share of the height picks a place in it:
    // 0.5 with 8 chunks waiting gives entry 4. A share of 1 would point past the end, hence the
    // clamp.
    const int nearest = static_cast<int>(GameCamera::inst->GetWariaiY() * static_cast<float>(waiting));
    const auto next = notMakeFloor.begin() + std::clamp(nearest, 0, waiting - 1);
    MakeFloor(*next);
    notMakeFloor.erase(next);
}

int FloorMana::chunksUpTo(int floor) {
    return std::min(floor / kChunkFloors + 1, kChunks);
}

void FloorMana::SetFloor(int max) {
    while (makedFloor20 < chunksUpTo(max)) notMakeFloor.push_back(makedFloor20++);
}

// Chunks that are already queued stay in the queue, as the shared counter has passed them.
void FloorMana::SetFloorFast(int max) {
    while (makedFloor20 < chunksUpTo(max)) MakeFloor(makedFloor20++);
}

void FloorMana::MakeFloor(int chunk) {
    if (makedFloorHash.test(chunk)) return;
    makedFloorHash.set(chunk);

    const int end = std::min((chunk + 1) * kChunkFloors, kFloorCount);
    for (int floor = chunk * kChunkFloors; floor < end; ++floor) buildFloor(floor);
}

void FloorMana::buildFloor(int floor) {
    const Vec2 ground{0, static_cast<float>(floor) * kFloorHeight};
    const int theme = themeOf(floor);
    FloorMatome& art = floorObjLayer->instantiate("floor", PFloor[theme]);
    art.node().setLocalPosition(ground);
    TransformExtension::SetLocalPosX(*art.kaidanTF, static_cast<float>(directionOn(floor)) * kStairsX);
    if (isBossFloor(floor)) {
        art.kabeSR->setSprite(floor3Sp[theme]);
        art.kabeSR->setColor(art.kabeSR->color() + kBossFloorGlow);
    }

    Node& sign = art.floorNum->node();
    // On a layer of its own the sign no longer follows the art's scale, so the two have to be
    // scaled together.
    sign.setParent(*floorNumberObjLayer);
    sign.setLocalPosition(ground);
    art.floorNum->show(floor + 1, numSp);

    floorA[floor] = &art.node();
    floorNumA[floor] = &sign;
    // Has no effect until the floor's pointers are set. A floor that is not open yet starts at
    // height 0.
    setHeightScale(floor, floor < eneFloorMana->activeFloorMax ? 1 : 0);
}

void FloorMana::setHeightScale(int floor, float scale) {
    if (!isBuilt(floor)) return;
    TransformExtension::SetScaleY(*floorA[floor], scale);
    TransformExtension::SetScaleY(*floorNumA[floor], scale);
}
