/*
 * Builds the bottom bar with its four tabs, which open the hero, soldier, item and shop lists. A
 * tap goes to MainBottomUIMana, while the look of a tab comes from its TabLight, which compares
 * the open list with its own in each frame. A tab therefore lights up however its list was opened.
 * UITouchCheck must have been added before buildTabBar runs, because it is fetched at once.
 */
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/hud/main_bottom_ui_mana.h"
#include "screens/lists/bottom_main_list_window_mana.h"
#include "screens/widgets/ui_touch_check.h"

namespace scene {

using namespace platform;
using WindowType = BottomMainListWindowMana::WindowType;

namespace {

constexpr float kMargin = 8;
// Four tabs and five margins fill the width: on a canvas of 800, (800 - 40) / 4 = 190 for each
// tab.
constexpr Vec2 kTabSize{(Canvas::kWidth - 5 * kMargin) / 4, 94};

/// Lights a tab while its list is open, and dims it while it is locked.
class TabLight final : public Component {
public:
    ButtonW* tab = nullptr;
    CanvasGroup* face = nullptr;
    BottomMainListWindowMana* lists = nullptr;
    WindowType list = WindowType::NoneWindow;

private:
    // This overwrites the sprite, text colour and alpha in every frame, so setting them elsewhere
    // has no lasting effect. It reads all the fields without a check; `lists` is filled only by
    // finishWiring, which has to come before the first frame.
    void onLateFrame() override {
        const bool open = lists->currentWindowType == list;
        tab->image()->setSprite(open ? tab->high : tab->normal);
        tab->buttonRtx->setColor(open ? color::kPlum : kWhite);
        face->setAlpha(tab->interactable() ? 1 : 0.35f);
    }
};

ButtonW& addTab(Stage& stage, Node& bar, std::string name, WindowType list, std::string_view icon) {
    // The column is the distance from HeroWindow, so the four list values must follow one another
    // in the order of the tabs. At a width of 190 the tabs start at 8, 206, 404 and 602.
    const auto column = static_cast<float>(static_cast<int>(list) - static_cast<int>(WindowType::HeroWindow));
    const Place place = Place::at(Align::BottomLeft, {kMargin + (kTabSize.x + kMargin) * column, kMargin}, kTabSize);
    auto& tab = addButton<ButtonW>(bar, std::move(name), place, "ui/tab");
    tab.normal = &sprite("ui/tab");
    tab.high = &sprite("ui/tab_selected");

    // Icon and text hang under this node so that one CanvasGroup dims both and leaves the tab's
    // background as it is.
    Node& face = addRect(tab.node(), "face", Place::fill({.bottom = 6}));
    addIcon(face, "icon", Place::at(Align::Left, {10, 0}, {56, 64}), sprite(icon));
    tab.buttonRtx = &addLabel(face, "text", Place::fill({.left = 72, .right = 12}), text::kStrong.sized(26));

    // Added to the node directly, since there is one for each tab and Stage::add would throw at
    // the second.
    auto& light = tab.node().add<TabLight>();
    light.tab = &tab;
    light.face = &face.add<CanvasGroup>();
    light.list = list;
    stage.link(light.lists);
    return tab;
}

Node& addBadge(ButtonW& tab) {
    // The badge is a child of the tab and not of its face, so it keeps its full strength on a
    // dimmed tab.
    Node& badge =
        addIcon(tab.node(), "badge", Place::at(Align::TopRight, {4, 12}, {36, 36}), sprite("ui/badge")).node();
    badge.setActive(false);
    return badge;
}

}  // namespace

void buildTabBar(Stage& stage) {
    Node& bar = addPanel(stage.layer(Layer::Lists), "tab bar", Place::bottom(kTabBarHeight), color::kPlum).node();
    stage.get<UITouchCheck>().MenuButtons = bar;

    auto& tabs = stage.add<MainBottomUIMana>(bar);
    stage.link(tabs.mainGameUI, tabs.bottomMainListWindowMana);
    tabs.bottomButton1 = &addTab(stage, bar, "hero tab", WindowType::HeroWindow, "icons/tab_hero");
    tabs.bottomButton2 = &addTab(stage, bar, "soldier tab", WindowType::SoldierWindow, "icons/tab_soldiers");
    tabs.bottomButton3 = &addTab(stage, bar, "item tab", WindowType::ItemWindow, "icons/tab_items");
    tabs.bottomButton4 = &addTab(stage, bar, "shop tab", WindowType::ShopWindow, "icons/tab_shop");
    tabs.heroBikkuri = &addBadge(*tabs.bottomButton1);
    tabs.soldierBikkuri = &addBadge(*tabs.bottomButton2);

    onClick(*tabs.bottomButton1, tabs, &MainBottomUIMana::BUTTON_HeroWindow);
    onClick(*tabs.bottomButton2, tabs, &MainBottomUIMana::BUTTON_SoldierWindow);
    onClick(*tabs.bottomButton3, tabs, &MainBottomUIMana::BUTTON_ItemWindow);
    onClick(*tabs.bottomButton4, tabs, &MainBottomUIMana::BUTTON_ShopWindow);
}

}  // namespace scene
