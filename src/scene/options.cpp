/*
 * Builds the options screens: the main page with settings and tiles, and the credits, support and
 * bug report pages. OptionMana is added first, because the pages fetch it from the stage for their
 * close buttons, and it ends up holding the pointers through which the pages are reached. Two
 * hidden covers go into the window layer before the pages, so the pages lie in front of them.
 * Entries are described by Tile records, which join a name, a caption key, an icon and the
 * OptionMana method to call.
 */
#include <array>

#include "online/reports/huguai_houkoku_net.h"
#include "play/hub/main_tuch_check.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/options/option_credit_mana.h"
#include "screens/options/option_mana.h"

namespace scene {

using namespace platform;

namespace {

constexpr Vec2 kMainSize{680, 864};
// Room inside the window's padding. The tile width below derives from it, so a page that holds
// tiles needs the width of kMainSize.
constexpr float kWidth = kMainSize.x - Window::kPadding.left - Window::kPadding.right;
constexpr float kGap = 12;
constexpr float kRowHeight = 100;
constexpr float kTileWidth = (kWidth - kGap) / 2;

struct Tile {
    const char* name;
    const char* key;
    const char* icon;
    void (OptionMana::*handler)();
};

// These two are named because the support page shows them again; both places then share one
// caption, icon and handler.
constexpr Tile kReview{"review", "レビューB", "icons/review", &OptionMana::BUTTON_Ouen};
constexpr Tile kShare{"share", "シェア", "icons/share", &OptionMana::BUTTON_Shere};
constexpr auto kTiles = std::to_array<Tile>({
    {"rankings", "ランキング", "icons/ranking", &OptionMana::BUTTON_Ranking},
    {"records", "記録", "icons/statistics", &OptionMana::BUTTON_Info},
    kReview,
    kShare,
    {"credits", "クレジット", "icons/credits", &OptionMana::BUTTON_Credit},
    {"bug report", "不具合報告", "icons/report", &OptionMana::BUTTON_Houkoku},
});

Window addPage(Stage& stage, std::string name, Vec2 size, std::string titleKey) {
    const Window page = addWindow(stage.layer(Layer::Windows), std::move(name), size, {0, -20});
    page.veil.setAlpha(0);  // It stands on the backdrop.
    localised(page.title, std::move(titleKey), L::kRichSheet);
    // Each page made here closes through OptionMana, whatever component sits on its root.
    // OptionMana must therefore be on the stage before the first call.
    onClick(addCloseButton(page.panel), stage.get<OptionMana>(), &OptionMana::BUTTON_Close);
    return page;
}

/// A button with an icon at its left end. Returns the room beside that.
Node& addEntry(OptionMana& options, Node& body, const Tile& entry, const Place& place, Tone tone) {
    Button& button = addBareButton(body, entry.name, place, tone);
    onClick(button, options, entry.handler);
    addIcon(button.node(), "icon", Place::at(Align::Left, {16, 3}, {68, 68}), sprite(entry.icon));
    return addRect(button.node(), "face", Place::fill({.left = 96, .top = 6, .right = 14, .bottom = 12}));
}

// Face is the room that addEntry returns, not the button itself, so the caption starts clear of
// the icon: the icon spans 16 to 84 and the face begins at 96.
void addCaption(Node& face, const Tile& entry, const Place& place, Tone tone) {
    localised(addLabel(face, "caption", place, buttonStyle(tone).aligned(Align::Left)), entry.key, L::kRichSheet);
}

void addTile(OptionMana& options, Node& body, const Tile& tile, int column, float top) {
    // Column 0 starts at the left edge and column 1 one tile and one gap further, so two tiles
    // fill kWidth exactly.
    const Place place = Place::box(static_cast<float>(column) * (kTileWidth + kGap), top, kTileWidth, kRowHeight);
    addCaption(addEntry(options, body, tile, place, Tone::Cream), tile, Place::fill(), Tone::Cream);
}

/// Returns the bar, which the sound service scales from its left end.
Image& addVolume(OptionMana& options, Node& body, const Tile& entry, float top) {
    Node& face = addEntry(options, body, entry, Place::top(kRowHeight, {.top = top}), Tone::Slate);
    addCaption(face, entry, Place::left(210), Tone::Slate);

    Node& gauge = addImage(face, "gauge", Place::at(Align::Right, {-10, 0}, {276, 34}), sprite("ui/gauge_back")).node();
    // The inset of 4 on each side turns the gauge's 276 into a track 268 wide, the number the
    // notches below rely on.
    Node& track = addRect(gauge, "track", Place::fill(4));
    // With the pivot in the middle of the left edge, a change of horizontal scale leaves that edge
    // in place and moves the right one.
    Image& bar = addImage(track, "bar", Place::fill().pivotedAt({0, 0.5f}), sprite("ui/gauge_fill"), color::kGold);
    // The notches split the track into thirds. Measured from the centre at 134, the offset is 268
    // / 6, about 44.7, which gives 89.3 and 178.7 from the left. They are added after the bar so
    // that they stay visible over it.
    for (const float third : {-1.0f, 1.0f}) {
        addImage(track, "notch", Place::center({4, 28}, {third * 268 / 6, 0}), color::kPlum);
    }
    return bar;
}

void addSettings(OptionMana& options, Node& body) {
    constexpr float kPitch = kRowHeight + kGap;
    options.bgmBar = &addVolume(options, body, {"music", "音楽", "icons/music", &OptionMana::BUTTON_BGM}, 0);
    options.seBar = &addVolume(options, body, {"sounds", "効果音", "icons/sound", &OptionMana::BUTTON_SE}, kPitch);

    // This entry gets no caption through addCaption, and addEntry does not read the key. Its text
    // belongs to lvupButtonText, which OptionMana holds, and the right margin of 70 there keeps
    // the words off the switch icon.
    const Tile buttonType{"button type", "", "icons/upgrade4", &OptionMana::BUTTON_LVUPButtonTypeCH};
    Node& face = addEntry(options, body, buttonType, Place::top(kRowHeight, {.top = 2 * kPitch}), Tone::Slate);
    options.lvupButtonText = &addLabel(face, "type", Place::fill({.right = 70}), text::kStrong.aligned(Align::Left));
    options.lvupButtonText->setLineSpacing(-14);
    addIcon(face, "switch", Place::at(Align::Right, {-10, 0}, {48, 48}), sprite("ui/reroll"));
}

void addMainPage(Stage& stage, OptionMana& options) {
    const Window page = addPage(stage, "option window", kMainSize, "オプション");
    // The local Window holds references to nodes in the layer, so this address stays good after
    // the function returns.
    options.windowOption = &page.root;
    addSettings(options, page.body);

    // Three setting rows of 100 with gaps of 12 come first, then 18 more: 3 * 112 + 18 = 354. A
    // further setting row means raising the 3, or the tiles will cover it.
    constexpr float kTilesTop = 3 * (kRowHeight + kGap) + 18;
    for (int i = 0; i < std::ssize(kTiles); ++i) {
        // Two tiles to a row: index 3 gives row 1, column 1, so its top is 354 + 112 = 466. The
        // order of kTiles is thus the order on screen, left to right and then down.
        const int row = i / 2;
        addTile(options, page.body, kTiles[i], i % 2, kTilesTop + static_cast<float>(row) * (kRowHeight + kGap));
    }

    ButtonW& privacy =
        addTextButton(page.body, "privacy policy", Place::at(Align::BottomRight, {0, 0}, {kTileWidth, kButtonHeight}),
                      Tone::Slate, "プライバシーポリシー", L::kRichSheet);
    privacy.buttonText->setAutoSize(18, 22);
    // Assigned without an object, unlike the handlers bound with onClick, so this must remain a
    // static function.
    privacy.onClick = OptionMana::BUTTON_PrivacyPolicy;

    constexpr Style kSmallPrint = text::kNote.aligned(Align::Left).oneLine();
    options.var_id = &addLabel(page.body, "version", Place::at(Align::BottomLeft, {8, 38}, {290, 34}), kSmallPrint);
    options.my_id = &addLabel(page.body, "player id", Place::at(Align::BottomLeft, {8, 6}, {290, 34}), kSmallPrint);
}

Option_CreditMana& addCredits(Stage& stage) {
    const Window page = addPage(stage, "credits page", {700, 1100}, "クレジット");
    // The component sits on the page's root, so it shares that node's active state.
    auto& credits = page.root.add<Option_CreditMana>();
    Node& well = addImage(page.body, "well", Place::fill(), sprite("ui/well")).node();
    credits.setumei = &addLabel(well, "text", Place::fill(16), text::kBody.sized(23).tinted(color::kGold));
    return credits;
}

Node& addSupportPage(Stage& stage, OptionMana& options) {
    const Window page = addPage(stage, "support page", {kMainSize.x, 380}, "レビューB");
    localised(addLabel(page.body, "plea", Place::top(180), text::kBody), "面白ければぜ", L::kRichSheet);
    // Top 196 leaves 16 below the plea, which is 180 high. The tiles fit because this page takes
    // its width from kMainSize.
    addTile(options, page.body, kReview, 0, 196);
    addTile(options, page.body, kShare, 1, 196);
    return page.root;
}

Node& addHiddenCover(Node& layer, std::string name, const Place& place, Color tint) {
    Node& cover = addPanel(layer, std::move(name), place, tint).node();
    // Covers start inactive, so they neither darken the screen nor stand in the way until they are
    // switched on.
    cover.setActive(false);
    return cover;
}

HuguaiHoukokuNet& addBugReportPage(Stage& stage) {
    constexpr std::size_t kLongestReport = 300;
    const Window page = addPage(stage, "bug report page", kMainSize, "不具合報告");
    auto& report = page.root.add<HuguaiHoukokuNet>();

    addIcon(page.body, "icon", Place::box(0, 22, 80, 80), sprite("icons/report"));
    report.setumeiText =
        &addLabel(page.body, "explanation", Place::top(124, {.left = 96}), text::kBody.sized(25).aligned(Align::Left));

    // The parts are stacked by hand: the well runs from 136 to 572, the clocks from 578 to 642,
    // and the result line is placed from the bottom, 8 above the button. Moving one means checking
    // its neighbours.
    Node& well = addImage(page.body, "well", Place::top(436, {.top = 136}), sprite("ui/well")).node();
    report.inputField = &addTextField(well, "report", Place::fill(18), text::kBody.sized(26).aligned(Align::TopLeft));
    // The limit sits on the field itself, so it applies while the player types and not just on
    // sending.
    report.inputField->limit = kLongestReport;
    localised(*report.inputField->placeholder, "ここに入力", L::kRichSheet);

    report.timeCheckText =
        &addLabel(page.body, "clocks", Place::top(64, {.top = 578}), text::kNote.aligned(Align::Left));
    report.result = &addLabel(page.body, "result", Place::bottom(50, {.bottom = kButtonHeight + 8}), text::kValue);

    ButtonW& send = addTextButton(page.body, "send", footerButton(0, 280), Tone::Gold);
    onClick(send, report, &HuguaiHoukokuNet::sousin);
    // Both the button and its label are handed over, which lets the report component change the
    // state and the wording of the same control.
    report.sousinButton = &send;
    report.sousinButtonText = send.buttonRtx;
    return report;
}

}  // namespace

void buildOptions(Stage& stage) {
    auto& options = stage.add<OptionMana>(stage.game, "option manager");
    stage.link(options.mainC, options.lists, options.takarabakoWindow);

    Node& layer = stage.layer(Layer::Windows);
    // The full backdrop and the strip over the tab bar are separate nodes, so each can be shown
    // without the other.
    options.optionBack = &addHiddenCover(layer, "option backdrop", Place::fill(), color::kVeil);
    options.bottomMenuBlackWall = &addHiddenCover(layer, "menu cover", Place::bottom(kTabBarHeight), color::kVeil);
    // Shares the backdrop, not the main page: its active flag is what MainTuchCheck can see of the
    // options.
    stage.get<MainTuchCheck>().optionWindow = options.optionBack;

    addMainPage(stage, options);
    // The credits and bug report fields take the component on the page, while the support field
    // takes the bare root node, since that page has no component of its own.
    options.windowCredit = &addCredits(stage);
    options.windowOuen = &addSupportPage(stage, options);
    options.windowHoukoku = &addBugReportPage(stage);
}

}  // namespace scene
