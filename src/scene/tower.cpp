/*
 * Sets up the tower, the landscape and weather behind it, and the camera that views them. Floors,
 * enemies and dropped chests are not placed here: addFloors stores prefabs, callables that dress
 * an empty node, in FloorMana and EnemyFloorManager for later use. Depth comes from draw orders,
 * not from the order of creation, so the enums and the order offsets decide what hides what.
 * MainGame and the Camera are fetched from the stage, so they have to be on it before buildTower
 * runs.
 */
#include <fmt/format.h>

#include "foundation/audio/audio_mana.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "play/backdrop/back_anime_thread.h"
#include "play/backdrop/landscape.h"
#include "play/camera/game_camera.h"
#include "play/effects/drop_item_anim.h"
#include "play/effects/game_camera_reset_anime.h"
#include "play/enemies/enemy.h"
#include "play/enemies/enemy_gra_mane.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/floors/floor_mana.h"
#include "play/floors/floor_matome.h"
#include "play/floors/floor_num.h"
#include "play/hub/main_game.h"
#include "progression/tables/master_data.h"
#include "scene/builders.h"
#include "scene/draw_order.h"
#include "scene/stage.h"
#include "scene/theme.h"

namespace scene {

using namespace platform;

namespace {

// Draw orders from kClouds + 1 to kClouds + 14 are taken up by the clouds, so raising this number
// needs as many free orders above.
constexpr int kClouds = 14;
constexpr int kHighClouds = 4;

// Back to front. Every wall hides the roof of the floor below, so only the top floor shows battlements.
enum FloorOrder { kRoof = order::kFloors, kBackWall, kStairs, kSideWalls, kSlabs, kGround };
// Counts up by one from kEnemies: a carried chest lies over the body, and the gauge over both, so
// neither can hide the remaining health.
enum EnemyOrder { kBody = order::kEnemies, kCarried, kGaugeBack, kGaugeFill };

// picture may be null for a sprite whose picture is chosen later, such as an enemy's body, a digit
// or a cloud.
SpriteRenderer& addSprite(Node& parent, std::string name, const Sprite* picture, int drawOrder,
                          Vec2 position = {0, 0}) {
    Node& node = parent.addChild(std::move(name));
    node.setLocalPosition(position);
    return node.add<SpriteRenderer>(picture, drawOrder);
}

// One name serves as both node name and picture path: "forest" loads "backdrop/forest", so
// renaming the node means renaming the picture.
Node& addScenery(Node& parent, const std::string& name, int drawOrder) {
    return addSprite(parent, name, &sprite("backdrop/" + name), drawOrder).node();
}

/// Where each stone theme's parts lie in `floor/`, in the order of `FloorMana::themeOf`; the keep's have plain names.
constexpr std::array<std::string_view, FloorMana::kThemes> kFloorThemes{"",       "sandstone/", "moss/",  "frost/",
                                                                        "forge/", "arcane/",    "coral/", "clockwork/"};

const Sprite& themed(std::string_view theme, std::string_view part) {
    // A theme carries its own slash, so "moss/" and "wall" give "floor/moss/wall".
    return sprite(fmt::format("floor/{}{}", theme, part));
}

/// Floors and enemies are built by the thousand, so their prefabs look the pictures up once.
struct FloorPrefab {
    // Must stay the first member: the initialisers below run in order of declaration and read it
    // to find their pictures. The roof does not use it and is the same in all themes.
    std::string_view theme;
    const Sprite* roof = &sprite("floor/roof");
    const Sprite* wall = &themed(theme, "wall");
    const Sprite* stairs = &themed(theme, "stairs");
    const Sprite* leftWall = &themed(theme, "left_wall");
    const Sprite* rightWall = &themed(theme, "right_wall");
    const Sprite* slab = &themed(theme, "slab");

    FloorMatome& operator()(Node& node) const {
        auto& floor = node.add<FloorMatome>();
        // Stands one floor height up, in the space of the next floor, whose back wall has a higher
        // order and covers it.
        addSprite(node, "roof", roof, kRoof, {0, kFloorHeight});
        floor.kabeSR = &addSprite(node, "kabe", wall, kBackWall);
        floor.kaidanTF = &addSprite(node, "kaidan", stairs, kStairs).node();
        addSprite(node, "leftKabe", leftWall, kSideWalls, {-158, 0});
        addSprite(node, "rightKabe", rightWall, kSideWalls, {158, 0});
        // The same slab closes the floor above and below. With floors stacked by kFloorHeight,
        // this one falls on the bottom slab of the next.
        addSprite(node, "topKabe", slab, kSlabs, {0, kFloorHeight});
        addSprite(node, "bottomKabe", slab, kSlabs);

        FloorNum& sign = *(floor.floorNum = &node.addChild("number").add<FloorNum>());
        // Digits go from left to right at x = -35, -2, 31 and so on, 33 apart. They start without
        // a picture, and digit is a reference so that each renderer lands in sign.digits.
        for (float x = -35; SpriteRenderer * &digit : sign.digits) {
            digit = &addSprite(sign.node(), "digit", nullptr, order::kSigns, {x, 87});
            x += 33;
        }
        return floor;
    }
};

struct EnemyPrefab {
    // Has no default, so whoever makes the prefab must supply it; each enemy built receives the
    // same pointer.
    MainGame* hub;
    const Sprite* gaugeBack = &sprite("effects/hp_back");
    const Sprite* gaugeFill = &sprite("effects/hp_fill");

    Enemy& operator()(Node& node) const {
        auto& enemy = node.add<Enemy>();
        enemy.mainC = hub;
        enemy.spriteRenderer = &addSprite(node, "body", nullptr, kBody);

        // Keeps the gauges of neighbours apart, and brings those of small monsters down, clear of the floor's number.
        Node& fit = node.addChild("gauge fit");
        fit.setScale(Vec2{0.7f, 1.3f});
        fit.setLocalPosition(Vec2{0, -32});
        enemy.gaugeBack = &addSprite(fit, "gauge back", gaugeBack, kGaugeBack).node();
        // Scales multiply down the nodes: 0.7 x 1 across and 1.3 x 0.9 = 1.17 upwards. The fill is
        // a child of the back, so it inherits this, keeps its own scale free, and vanishes when
        // the back is hidden.
        enemy.gaugeBack->setScale(Vec2{1, 0.9f});
        enemy.gauge = &addSprite(*enemy.gaugeBack, "gauge", gaugeFill, kGaugeFill).node();
        return enemy;
    }
};

Prefab<Node> carriedChest(std::string_view picture, float height) {
    // The picture is looked up when the prefab is made, and the lambda keeps its address. The
    // string_view is not kept, so its text need not outlive the call.
    return [picture = &sprite(picture), height](Node& node) -> Node& {
        // The animation sits on the child, so it can move the icon without disturbing the position
        // of the node that carries it.
        addSprite(node, "icon", picture, kCarried, {0, height}).node().add<DropItemAnim>();
        return node;
    };
}

void addFloors(Stage& stage) {
    Node& node = stage.game.addChild("tower");
    addSprite(node, "ground", &sprite("floor/ground"), kGround);

    auto& art = stage.add<FloorMana>(node);
    stage.link(art.eneFloorMana);
    for (int theme = 0; theme < FloorMana::kThemes; ++theme) {
        // PFloor and floor3Sp are filled under the same index, so a theme's floors and its boss
        // wall stay matched.
        art.PFloor[theme] = FloorPrefab{kFloorThemes[theme]};
        art.floor3Sp[theme] = &themed(kFloorThemes[theme], "wall_boss");
    }
    art.numSp = numberedSprites("floor/digit_");

    stage.add<EnemyGraMane>(node).dataEnemy = &masterData().dataEnemy;

    auto& floors = stage.add<EnemyFloorManager>(node);
    stage.link(floors.mainC, floors.seC, floors.floorMana);
    floors.dataFloor = &masterData().dataFloor;
    floors.PEneC = EnemyPrefab{&stage.get<MainGame>()};
    floors.PDropItem = carriedChest("effects/drop_item", 17);
    floors.PDropGoldItem = carriedChest("effects/drop_gold_item", 48);
}

void addLandscape(Stage& stage, Node& backdrop) {
    auto& land = stage.add<Landscape>(backdrop);
    land.backSoraSR = addScenery(backdrop, "sky_low", order::kSky).get<SpriteRenderer>();
    // One order above the low sky, so it covers that sky wherever it is opaque.
    land.backSora2SR = addScenery(backdrop, "sky_high", order::kSky + 1).get<SpriteRenderer>();
    land.haikeiYama1 = &addScenery(backdrop, "mountain_0", order::kMountains);
    land.haikeiYama2 = &addScenery(backdrop, "mountain_1", order::kMountains + 1);
    land.haikeiYama3 = &addScenery(backdrop, "mountain_2", order::kMountains + 2);
    land.haikeiMori = &addScenery(backdrop, "forest", order::kMountains + 3);
}

void addWeather(Stage& stage, Node& backdrop) {
    auto& weather = stage.add<BackAnime_Thread>(backdrop);
    // Starts switched off, as does the GameCamera below; building the scene does not set either
    // running, and something has to enable them.
    weather.setEnabled(false);
    stage.link(weather.gameCameraC);
    weather.fog = &addScenery(backdrop, "fog_0", order::kFog);
    weather.fog2 = &addScenery(backdrop, "fog_1", order::kFog + 1);

    weather.clouds.kumoSP = numberedSprites("backdrop/cloud_");
    weather.clouds.offKumoTimes = kHighClouds;
    for (int cloud = 0; cloud < kClouds; ++cloud) {
        weather.clouds.kumoSR.push_back(&addSprite(backdrop, "cloud", nullptr, order::kClouds + kClouds - cloud));
    }
}

void addPlayCamera(Stage& stage) {
    auto& view = stage.get<Camera>();
    // Joins the Camera on its existing node, so moving that node moves the view.
    auto& camera = stage.add<GameCamera>(view.node());
    camera.setEnabled(false);
    camera.gameCamera = &view;
    stage.link(camera.backAnime_Thread, camera.landscape, camera.resetAnime);
}

}  // namespace

void buildTower(Stage& stage) {
    addFloors(stage);
    Node& backdrop = stage.game.addChild("backdrop");
    addLandscape(stage, backdrop);
    addWeather(stage, backdrop);
    addPlayCamera(stage);
}

}  // namespace scene
