/*
 * Builds the title screen: sky, fog, clouds and tower as sprites, and the logo, menu, progress
 * wall, language chooser and pop-up on the title canvas. FisrtStartSceenCamera is the shared
 * meeting point: picture, music and menu are stored in its fields, while button presses go to
 * TitleMana or to the window that holds the button. The canvas is filled from back to front, so
 * the order of calls in buildTitle also decides what covers what. FirstLoad is added last and is
 * handed the finished pieces.
 */
#include <fmt/format.h>

#include <array>

#include "foundation/audio/audio_mana.h"
#include "foundation/screen/screen_translation_over_ride_wall.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/host/device.h"
#include "platform/render/sprite_renderer.h"
#include "play/startup/first_load.h"
#include "scene/builders.h"
#include "scene/draw_order.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/main_windows/server_notice_windows.h"
#include "screens/title/fisrt_start_sceen_camera.h"
#include "screens/title/title_common_black_back_wall.h"
#include "screens/title/title_lange_ch_window.h"
#include "screens/title/title_mana.h"
#include "screens/title/title_pop_window.h"
#include "serverlink/info/app_upd_app_new_mess.h"

namespace scene {

using namespace platform;

namespace {

/// Each in its own language, from English on.
constexpr std::array kLanguageNames{"English", "简体中文",         "繁體中文", "한국어",
                                    "Español", "Bahasa Indonesia", "Français"};

void addPicture(FisrtStartSceenCamera& art) {
    constexpr int kClouds = 13;
    // The clouds gather below the node: from here that is over the horizon, not behind the land.
    constexpr Vec2 kAloft{0, 300};
    Node& root = art.node();
    root.setPosition(kAloft);
    art.backSoraSR = &root.addChild("sky").add<SpriteRenderer>(sprite("title/sky"), order::kSky);

    // layer goes up as each path is built, so the fogs take pictures 0, 1, 0, 1 in turn, however
    // many slots art.fog has. fog is a reference to the slot; with a plain pointer the assignment
    // would not reach the array.
    for (int layer = 0; Node * &fog : art.fog) {
        fog = &root.addChild("fog");
        fog->add<SpriteRenderer>(sprite(fmt::format("title/fog_{}", layer++ % 2)), order::kSky + 1);
    }

    art.clouds.offKumoTimes = 5;
    art.clouds.kumoSP = numberedSprites("title/cloud_");
    for (int i = 0; i < kClouds; ++i) {
        // The renderers start without a picture, and kumoSP holds the pictures for them. Draw
        // orders fall from kClouds + 13 for the first to kClouds + 1 for the last, so no two
        // clouds share one and overlapping clouds keep a fixed front and back.
        art.clouds.kumoSR.push_back(&root.addChild("cloud").add<SpriteRenderer>(nullptr, order::kClouds + kClouds - i));
    }

    Node& tower = root.addChild("tower");
    // Takes back the height given to the root, (0, 300) + (0, -300) = (0, 0), so the tower keeps
    // its place while sky, fog and clouds ride higher. It follows kAloft if that changes.
    tower.setLocalPosition(-kAloft);
    tower.add<SpriteRenderer>(sprite("title/tower"), order::kFloors);
}

void addMusic(Stage& stage, FisrtStartSceenCamera& art) {
    // The source is prepared with its clip and loop here, but not started.
    art.opAS = &art.node().add<AudioSource>();
    art.opAS->clip = &AudioClip::named("title");
    art.opAS->loop = true;
    // art receives plain pointers and no ownership, so what AudioMana holds must stay alive for as
    // long as art uses them.
    art.bgm1 = stage.get<AudioMana>().bgm1.get();
    art.bgm2 = stage.get<AudioMana>().bgm2.get();
}

ButtonW& addMenuButton(Node& menu, std::string name, float x, std::string_view icon) {
    // At -180 and 180 two of these buttons, 330 wide, leave a gap of 30 between them.
    ButtonW& button = addTextButton(menu, std::move(name), Place::at(Align::Bottom, {x, 40}, {330, 84}), Tone::Slate);
    addIcon(button.node(), "icon", Place::at(Align::Left, {18, 3}, {56, 56}), sprite(icon));
    // Lays out again the caption that addTextButton has already placed: a left margin of 80 clears
    // the icon, which ends at 18 + 56 = 74.
    Place::fill({.left = 80, .top = 4, .right = 20, .bottom = 10}).applyTo(button.buttonRtx->node());
    return button;
}

void addMenu(Node& canvas, FisrtStartSceenCamera& art, TitleMana& title) {
    Node& menu = addRect(canvas, "menu");
    art.menuGroup = &menu.add<CanvasGroup>();
    art.logoJASprite = &sprite("title/logo_ja");
    art.logoENSprite = &sprite("title/logo_en");
    art.logoImage = &addIcon(menu, "logo", Place::center({740, 282}, {0, 511}), *art.logoENSprite);

    ButtonW& language = addMenuButton(menu, "language button", -180, "icons/language");
    art.langSelectButton = &language.node();
    art.langeChButtonText = language.buttonRtx;
    onClick(language, title, &TitleMana::BUTTON_LangeChange);

    // Read once, while the screen is built, so a later change of language does not move the
    // button. Centred at 0 it reaches from -165 to 165 and shares space with the language button,
    // which is still built and ends at -15; the centred place therefore relies on that button
    // being hidden through art.langSelectButton.
    const bool alone = Device::language() == SystemLanguage::Japanese;
    ButtonW& backup = addMenuButton(menu, "backup button", alone ? 0 : 180, "icons/backup");
    art.backUpButtonText = backup.buttonRtx;
    onClick(backup, title, &TitleMana::BUTTON_backup);

    // A child of the canvas and not of the menu, so fading menuGroup leaves it as it is.
    art.startText = &addLabel(canvas, "start", Place::center({700, 96}, {0, -496}), text::kTitle.sized(56).outlined(6));
}

void addBlackWall(Stage& stage, Node& canvas) {
    Image& image =
        addPanel(canvas, "black wall", Place::fill(), color::kNight.withAlpha(TitleCommonBlackBackWall::kAlpha));
    image.node().setActive(false);
    auto& wall = stage.add<TitleCommonBlackBackWall>(image.node());
    wall.wallImage = &image;
    wall.text = &addLabel(image.node(), "progress", Place::center({720, 90}), text::kTitle.sized(44).outlined(6));
}

void addLanguageWindow(Stage& stage, Node& canvas) {
    constexpr float kPitch = kButtonHeight + 14;
    const Window window = addWindow(canvas, "language window", {620, 454});
    // The window comes with a veil of its own; made clear, it does not darken the title picture
    // behind the chooser.
    window.veil.setColor(kClear);
    auto& chooser = stage.add<TitleLangeChWindow>(window.root);
    chooser.langSelectWindowTitle = &window.title;
    stage.link(chooser.fisrtStartSceenCamera, chooser.lClass);
    onClick(addCloseButton(window.panel), chooser, &TitleLangeChWindow::BUTTON_Close);

    // English takes the first row, and the others stand in pairs.
    for (int n = 0; n < std::ssize(kLanguageNames); ++n) {
        // Integer division pairs the rows: n = 0 gives row 0, n = 1 and 2 give row 1, 3 and 4 row
        // 2, 5 and 6 row 3. Odd n stands on the left and even n on the right.
        const int row = (n + 1) / 2;
        const float y = -14 - kPitch * static_cast<float>(row);
        // Two buttons of 271 and a gap of 14 make 556, the width of the English row.
        const Place place =
            Place::at(n % 2 == 0 ? Align::TopRight : Align::TopLeft, {0, y}, {n == 0 ? 556 : 271, kButtonHeight});
        ButtonW& button = addTextButton(window.body, kLanguageNames[n], place, Tone::Cream);
        button.buttonText->setStyle(buttonStyle(Tone::Cream).oneLine());
        button.buttonText->setText(kLanguageNames[n]);
        // n is copied because the loop variable is gone by the time of a click, while chooser
        // refers to the component in the scene. The index is all that BUTTON_LangeSelect gets, so
        // reordering kLanguageNames changes which language a button selects.
        button.onClick = [&chooser, n] { chooser.BUTTON_LangeSelect(n); };
    }
}

void addPopWindow(Stage& stage, Node& canvas) {
    const Window window = addWindow(canvas, "title pop-up", {540, 400});
    window.veil.setAlpha(0.35f);  // The black wall often lies behind it as well.
    auto& pop = stage.add<TitlePopWindow>(window.root);
    pop.rTF = &window.panel;
    pop.titleText = &window.title;

    const Place above = Place::fill({.bottom = kButtonHeight + 16});
    pop.setumeiWindow = &addImage(window.body, "well", above, sprite("ui/well")).node();
    pop.setumeiText = &addLabel(*pop.setumeiWindow, "explanation", Place::fill(14), text::kBody);

    // The footer holds two layouts in the same space: a pair, with a gap of 2 x 122 - 232 = 12,
    // and a single centred button that would overlap both. Show either b1 and b2 or c1.
    pop.b1 = &addTextButton(window.body, "first", footerButton(-122, 232), Tone::Gold);
    pop.b2 = &addTextButton(window.body, "second", footerButton(122, 232), Tone::Slate);
    pop.c1 = &addTextButton(window.body, "only", footerButton(0, 260), Tone::Gold);
    ButtonW& close = addCloseButton(window.panel);
    pop.closeObj = &close.node();
    onClick(*pop.b1, pop, &TitlePopWindow::b1ButtonON);
    onClick(*pop.b2, pop, &TitlePopWindow::b2ButtonON);
    onClick(*pop.c1, pop, &TitlePopWindow::c1ButtonON);
    onClick(close, pop, &TitlePopWindow::closeButonON);

    // Lives under the shell and not under the title, though it borrows the title's pop-up, which
    // therefore has to be made first.
    auto& notices = stage.shell.addChild("notices").add<ServerNoticeWindows>();
    notices.titlePopWindow = pop;
    stage.get<AppUpd_AppNew_Mess>().windows = &notices;
}

}  // namespace

void buildTitle(Stage& stage) {
    Node& canvas = stage.layer(Layer::Title);

    auto& art = stage.add<FisrtStartSceenCamera>(stage.title, "title art");
    // Requested before the wall, the chooser and the pop-up are added further down.
    stage.link(art.firstLoad, art.screenOverRideWall, art.titlePopWindow, art.titleCommonBlackBackWall,
               art.titleLangeChWindow);
    // Sits on the canvas itself, so its alpha reaches the menu, start label, wall and windows
    // together, where menuGroup covers the menu alone.
    art.loadCanvasGroup = &canvas.add<CanvasGroup>();
    addPicture(art);
    addMusic(stage, art);

    auto& title = stage.add<TitleMana>(stage.title);
    title.fisrtStartSceenCamera = &art;
    stage.link(title._CloudSaveLoadMana);

    // Later children are drawn over earlier ones: the wall covers the menu and the loading
    // picture, and the two windows stay above the wall. Moving addBlackWall to the end would hide
    // them behind it.
    addMenu(canvas, art, title);
    art.startLoadImage = &addIcon(canvas, "loading", Place::center({237, 237}), sprite("title/loading"));
    addBlackWall(stage, canvas);
    addLanguageWindow(stage, canvas);
    addPopWindow(stage, canvas);

    auto& startUp = stage.add<FirstLoad>(stage.title);
    startUp.game = &stage.game;
    startUp.ads = &stage.ads;
    startUp.loadCanmpas = canvas;
    // Goes through art.startLoadImage, so the loading picture must have been added before this.
    startUp.StartLoadImage = art.startLoadImage->node();
    startUp.fisrtStartSceenCamera = &art;
    stage.link(startUp.mainC, startUp.sarverInfo, startUp.saveDataVIroMana, startUp._AndroidEscapeFunc,
               startUp.cloudSaveLoadMana);
}

}  // namespace scene
