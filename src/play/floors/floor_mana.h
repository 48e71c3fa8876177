#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "platform/scene/node.h"
#include "play/floors/tower.h"

namespace platform {
struct Sprite;
}
class EnemyFloorManager;
class FloorMatome;

/// Builds the art of the floors as they are needed, in chunks of twenty.
class FloorMana : public platform::Component {
public:
    /// The tower changes its stone every hundred floors, cycling through so many themes.
    static constexpr int kThemes = 8;

    // Set by the scene.
    EnemyFloorManager* eneFloorMana = nullptr;
    std::array<platform::Prefab<FloorMatome>, kThemes> PFloor;  ///< A floor of each theme.
    std::array<const platform::Sprite*, kThemes> floor3Sp{};    ///< The wall of every fifth floor, by theme.
    std::vector<const platform::Sprite*> numSp;                 ///< The digits 0 to 9.

    /// The theme of a floor's stone: a new one every hundred floors, never the same twice running.
    [[nodiscard]] static int themeOf(int floor);

    void FirstInit2FromEneFloorMana();
    /// Builds the foot of the tower, with the gate by which soldiers walk in.
    void gameStart();
    /// Builds one waiting chunk, near the camera.
    void UPD();

    /// Queues the chunks up to that of floor `max`.
    void SetFloor(int max);
    /// Builds them at once.
    void SetFloorFast(int max);
    /// Does nothing for a chunk that exists.
    void MakeFloor(int chunk);

    [[nodiscard]] bool isBuilt(int floor) const { return floorA[floor] != nullptr; }
    /// Squeezes a floor and its number to a share of their height; 0 hides them. Does nothing before they are built.
    void setHeightScale(int floor, float scale);

private:
    static constexpr int kChunkFloors = 20;
    static constexpr int kChunks = (kFloorCount + kChunkFloors - 1) / kChunkFloors;

    [[nodiscard]] static int chunksUpTo(int floor);
    void buildFloor(int floor);

    platform::Node* floorObjLayer = nullptr;
    platform::Node* floorNumberObjLayer = nullptr;
    std::array<platform::Node*, kFloorCount> floorA{}, floorNumA{};

    int makedFloor20 = 0;                 ///< So many chunks from the bottom are queued or built.
    std::vector<int> notMakeFloor;        ///< The queue, lowest first.
    std::bitset<kChunks> makedFloorHash;  ///< The chunks that are built.
};
