/*
 * Builds a scene under the given root: a piece of tower with its own camera, and over it a canvas
 * with a label, a window of rich text, a scrolling list, a slider, a text field and a button. The
 * constructor keeps pointers to the controls that a test aims at or reads, and the button counts
 * its clicks in the scene object. The nodes belong to the tree, so those pointers are good only
 * while it stands.
 */
#include "window/trial_scene.h"

#include <array>

#include <fmt/format.h>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

using namespace platform;

namespace {

constexpr Color kInk = Color::rgb(0x2b2240);

// Adjacent literals join, so the first two lines are one paragraph. A comma between them would
// make a sixth, for which the window has no room.
constexpr std::array kParagraphs{
    "勇者を<color=#fc5>タップ</color>で召喚して、<b>2505階</b>の塔を登ろう。クリスタル"
    "<sprite=\"VKREmoji\" index=4>で、もっと強くなれます。",
    "点击召唤<color=#6df>勇者</color>，攀登高塔。<size=130%>水晶</size>可以让你的队伍变得更加强大，请继续前进！",
    "點擊召喚<color=red>勇者</color>，攀登高塔。<size=18>水晶可以讓你的隊伍變得更加強大</size>，請繼續前進！",
    "화면을 눌러 <b>용사</b>를 소환하고 탑을 올라가세요. 크리스탈이 있으면 더욱 강해질 수 있습니다.",
    "Touchez l’écran pour invoquer un héros\u00a0! <s>Cent</s> <b>Mille</b> cœurs « vaillants » grimpent déjà là-haut.",
};

// The name serves both as the node's name and as the key of its sprite.
void place(Node& parent, std::string_view name, Vec2 position, int drawOrder) {
    parent.addChild(std::string(name)).add<SpriteRenderer>(sprite(name), drawOrder).node().setLocalPosition(position);
}

/// High in the tower, where a float is coarse.
void buildWorld(Node& root) {
    // Around 320,000 neighbouring floats are 1/32 apart. The camera and the sprites hang below the
    // tower with small local offsets, which stay exact; the camera ends up at a world height of
    // 319,780.
    Node& tower = root.addChild("tower");
    tower.setLocalPosition(Vec2{0, 320'000});
    Camera& camera = tower.addChild("camera").add<Camera>();
    camera.background = Color::rgb(0x7ab8e8);
    camera.node().setLocalPosition(Vec2{0, -220});

    for (const float y : {0.0f, 128.0f}) {
        place(tower, "floor/wall", {0, y}, 0);
        place(tower, "floor/stairs", {-129, y}, 1);
        place(tower, "floor/slab", {0, y}, 2);
        place(tower, "enemies/m1_a1", {-60, y}, 3);
        place(tower, "units/hero/0", {10, y}, 3);
    }
}

ScrollView& buildList(Node& window) {
    constexpr int kRows = 12;
    constexpr float kPitch = 90;
    // Twelve rows of 90 make 1080 of content in a list 230 high, so there is something to scroll.
    ScrollView& list = addScrollView(window, "list", Place::bottom(230, {24, 0, 24, 200}), kRows * kPitch);
    for (int i = 0; i < kRows; ++i) {
        // A row fills 82 of its 90 and leaves a gap of 8. Row 2 spans 180 to 262, so the list's
        // edge at 230 cuts through it and shows the mask at work.
        const Place band = Place::top(kPitch - 8, {.top = static_cast<float>(i) * kPitch});
        Node& row = addImage(*list.content, "row", band, sprite("ui/row")).node();
        addIcon(row, "icon", Place::left(64, {.left = 12}), sprite(fmt::format("units/soldier{}/icon", i)));
        addLabel(row, "name", Place::left(300, {.left = 90}),
                 {.bold = true, .align = Align::Left, .wrap = false, .ellipsis = true},
                 fmt::format("Soldier {} of the long, long watch", i + 1));
        Button& hire = addButton(row, "hire", Place::right(200, {0, 8, 10, 8}), "ui/button/cream");
        addLabel(hire.node(), "text", Place::fill(10), {.minSize = 12, .color = kInk, .bold = true},
                 "Niveau supérieur");
        // The second row's button is disabled, so that this look is drawn as well.
        hire.setInteractable(i != 1);
    }
    return list;
}

}  // namespace

TrialScene::TrialScene(Node& root) {
    buildWorld(root);
    Node& canvas = addCanvas(root, "canvas").node();
    addLabel(canvas, "coins", Place::top(80, {.top = 20}),
             {.size = 52, .color = Color::rgb(0xffcf5a), .bold = true, .outline = 4, .outlineColor = kInk}, "123M456K");

    Node& window = addPanel(canvas, "window", Place::bottom(940, {20, 0, 20, 20}), sprite("ui/window")).node();
    // The five paragraphs start at 30, 124, 218, 312 and 406, and the last ends at 496. The list
    // reaches 430 up from the bottom of the 940 high window, so it begins at 510, just below them.
    for (float top = 30; const char* paragraph : kParagraphs) {
        addLabel(window, "paragraph", Place::top(90, {30, top, 30}), {.align = Align::TopLeft}, paragraph);
        top += 94;
    }
    list = &buildList(window);

    const SliderLooks looks{sprite("ui/gauge_back"), sprite("ui/gauge_fill"), sprite("ui/slider_knob")};
    // Fits between its neighbours: it spans 136 to 184 from the bottom, the field and the button
    // below it end at 120, and the list starts at 200.
    Slider& slider = addSlider(window, "slider", Place::bottom(48, {60, 0, 60, 136}), looks);
    slider.setRange(0, 4);
    slider.setValue(3);

    Node& well = addImage(window, "well", Place::at(Align::BottomLeft, {24, 30}, {440, 90}), sprite("ui/well")).node();
    field = &addTextField(well, "field", Place::fill(12), {.size = 24});
    field->placeholder->setText("Type here");

    button = &addButton(window, "ok", Place::at(Align::BottomRight, {-24, 30}, {240, 90}), "ui/button/blue");
    // Captures this object's address, so the scene must not be moved or destroyed while the button
    // can still be clicked.
    button->onClick = [this] { ++clicks; };
    addLabel(button->node(), "text", Place::fill(8), {.size = 34, .bold = true}, "OK");
}
