/*
 * Builds the records page: a well of figures, three cards, a button for the attack breakdown and
 * the grid of the collection. buildStatistics creates the labels and images and hands their
 * addresses to InfoWindow, along with two functions that make grid cells on demand. FitsGrid then
 * follows the grid's height frame by frame and resizes the panel around it. Opening and closing
 * belong to OptionMana, which must already have been added when this runs.
 */
#include "foundation/util/transform_extension.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/options/option_mana.h"
#include "screens/statistics/info_window.h"
#include "screens/widgets/info_item.h"

namespace scene {

using namespace platform;

namespace {

// The page is as wide as the screen allows, for the eleven columns of the collection.
constexpr float kWidth = 796;
constexpr float kMargin = 18;
constexpr float kTop = 56;
constexpr float kFiguresWidth = 424;
constexpr float kFiguresHeight = 486;
constexpr float kGap = 10;
// The cards take what the figures leave: they start at 18 + 424 + 10 = 452 and are 796 - 18 - 452
// = 326 wide.
constexpr float kCardLeft = kMargin + kFiguresWidth + kGap;
constexpr float kCardWidth = kWidth - kMargin - kCardLeft;
constexpr float kCardHeight = 126;
// The grid starts below the figures, at 56 + 486 + 10 = 552.
constexpr float kGridTop = kTop + kFiguresHeight + kGap;

/// Ends the page where the collection does.
class FitsGrid final : public Component {
public:
    explicit FitsGrid(Node& grid) : grid_(grid) {}

private:
    // Runs late in the frame, so that changes made to the grid earlier in the frame are counted. A
    // grid 200 high gives a page of 552 + 200 + 10 + 18 = 780; with the grid inactive the page
    // shrinks to 570.
    void onLateFrame() override {
        const float gridHeight = grid_.active() ? grid_.rect().size().y + kGap : 0;
        TransformExtension::SetH(node().rect(), kGridTop + gridHeight + kMargin);
    }

    Node& grid_;
};

void addFigures(InfoWindow& page, Node& panel) {
    Node& well =
        addImage(panel, "figures", Place::box(kMargin, kTop, kFiguresWidth, kFiguresHeight), sprite("ui/well")).node();
    // Neither column may shrink by itself, or their lines would part.
    const auto addColumn = [&well](std::string name, const Style& style) {
        // Both columns fill the same rectangle, one aligned left and the other right, so a caption
        // and its value meet only by line number. The two texts must have the same number of
        // lines, and size and spacing must stay common to both.
        Label& column = addLabel(well, std::move(name), Place::fill({18, 12, 18, 8}), style.sized(23).oneLine());
        column.disableAutoSize();
        column.setLineSpacing(10);
        return &column;
    };
    page.windowInfoText = addColumn("captions", text::kBody.tinted(color::kPale).aligned(Align::TopLeft));
    page.windowInfoAnsText = addColumn("values", text::kValue.aligned(Align::TopRight));
}

InfoWindow::HeroCard addHeroCard(Node& panel, int row, std::string_view picture) {
    // Rows 0 to 2 start at 56, 192 and 328. The last card ends at 454, which leaves 12 above the
    // button that buildStatistics places at 466.
    const Place place =
        Place::box(kCardLeft, kTop + static_cast<float>(row) * (kCardHeight + kGap), kCardWidth, kCardHeight);
    Node& card = addImage(panel, "hero card", place, sprite("ui/well")).node();
    Node& plate = addImage(card, "plate", Place::at(Align::Left, {10, 0}, {96, 106}), sprite("ui/icon_frame")).node();

    const auto addLine = [&card](std::string name, float top, const Style& style) {
        return &addLabel(card, std::move(name),
                         Place::top(34, {.left = 118, .top = top, .right = 10}).pivotedAt({0, 1}),
                         style.aligned(Align::Left).oneLine());
    };
    constexpr Style kCaption = text::kNote.sized(20);
    constexpr Style kValue = text::kValue.sized(23);
    // This caption is fixed, so it is not returned; the attack caption is, which lets the page set
    // its text.
    addLine("hp caption", 4, kCaption)->setText("HP");
    return {.picture = &addIcon(plate, "picture", Place::fill(6), sprite(picture)),
            .hp = addLine("hp", 29, kValue),
            .atk = addLine("attack", 86, kValue),
            .atkLabel = addLine("attack caption", 61, kCaption)};
}

Prefab<InfoItem> cellOfHeight(float height) {
    // The height is captured by value because the function runs long after cellOfHeight has
    // returned.
    return [height](Node& node) -> InfoItem& {
        Place::box(5, 14, InfoWindow::kCellPitch - 4, height).applyTo(node);
        auto& cell = node.add<InfoItem>();
        node.add<Image>(sprite("ui/plain")).setColor(color::kSlate);
        cell.ico = &addIcon(node, "icon", Place::fill({4, 2, 4, 8}), sprite("icons/item0"));
        // The node is kept, not the label, so the question mark can be switched on and off as a
        // whole.
        cell.hatena = &addLabel(node, "unknown", Place::fill(), text::kTitle.tinted(color::kMist), "?").node();
        // The negative insets let the level reach 3 past each side of the cell and 6 below it.
        cell.lv = &addLabel(node, "level", Place::bottom(28, {.left = -3, .right = -3, .bottom = -6}),
                            text::kTitle.sized(19).outlined(3));
        return cell;
    };
}

}  // namespace

void buildStatistics(Stage& stage) {
    const Window frame = addWindow(stage.layer(Layer::Windows), "records page", {kWidth, kGridTop}, {0, -30});
    frame.veil.setAlpha(0);  // It stands on the options' backdrop.
    localised(frame.title, "記録", L::kRichSheet);

    auto& page = stage.add<InfoWindow>(frame.root);
    stage.link(page.mainParaMana);
    addFigures(page, frame.panel);
    page.hero = addHeroCard(frame.panel, 0, "units/hero/icon");
    page.basaka = addHeroCard(frame.panel, 1, "units/hero/icon");
    page.mazin = addHeroCard(frame.panel, 2, "units/demon/icon");

    // The button's lower edge is level with that of the figures, at 542.
    const Place belowCards = Place::box(kCardLeft, kTop + kFiguresHeight - kButtonHeight, kCardWidth, kButtonHeight);
    onClick(addTextButton(frame.panel, "attack breakdown", belowCards, Tone::Blue, "攻撃力の内訳"), page,
            &InfoWindow::kougekiryokuSetumeiButtonON);

    // The grid starts with no height. FitsGrid reads the height it is given later, and the page
    // follows.
    const Place gridPlace = Place::top(0, {.left = kMargin, .top = kGridTop, .right = kMargin});
    page.grid = &addImage(frame.panel, "collection", gridPlace, sprite("ui/well")).node();
    page.infoItemObj = cellOfHeight(64);
    page.infoItemMiniObj = cellOfHeight(58);
    frame.panel.add<FitsGrid>(*page.grid);

    // This lookup is not deferred and throws if the options have not been built yet.
    auto& options = stage.get<OptionMana>();
    options.windowInfo = &frame.root;
    options.infoWindowC = &page;
    ButtonW& close = addCloseButton(frame.panel);
    // The page is 796 wide on a canvas of 800, which leaves 2 at each side. The usual offset of 18
    // would push the cross over the edge of the screen.
    TransformExtension::SetAnchoredPositionX(close.node().rect(), -2);
    // The cross calls the options and not the page, since they hold the page's root.
    onClick(close, options, &OptionMana::BUTTON_Close);
}

}  // namespace scene
