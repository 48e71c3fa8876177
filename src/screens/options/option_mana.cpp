/*
 * Runs the options as a main page and sub-pages that take its place inside a shared frame of
 * backdrop and labels. Opening registers a back key handler that leads to BUTTON_Close, which
 * leaves the options from the main page, or hands over to closeSubPage when the main page is
 * hidden. A sub-page normally returns through optionStart, the same path as a fresh opening.
 * optionLastPage remembers the page closed last, and ouenFromShop changes where the support page
 * leads. A timer in onFrame refreshes the records.
 */
#include "screens/options/option_mana.h"

#include <fmt/format.h>

#include "ads/native/pim_init_mana.h"
#include "ads/sharing/vkr_sns_mana.h"
#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "online/rankings/ranking_window.h"
#include "online/reports/huguai_houkoku_net.h"
#include "platform/host/device.h"
#include "platform/host/settings.h"
#include "platform/text/label.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "play/quests/kuesuto_mana.h"
#include "save/records/data_v_iro_iranai.h"
#include "screens/chests/item_get_window.h"
#include "screens/framework/android_escape_func.h"
#include "screens/hud/main_game_ui.h"
#include "screens/lists/bottom_main_list_window_mana.h"
#include "screens/lists/level_steps.h"
#include "screens/lists/list_hero_content_mane.h"
#include "screens/lists/list_soldier_content_mane.h"
#include "screens/main_windows/window_ui_mana.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/options/option_credit_mana.h"
#include "screens/statistics/info_window.h"
#include "serverlink/identity/player_id_mana.h"

using platform::Node;

namespace {

constexpr float kRecordsPeriod = 0.5f;
constexpr float kFirstRecordsDelay = 0.1f;

}  // namespace

void OptionMana::GameStart() {
    AudioMana::inst->initVolume(*bgmBar, *seBar);
    var_id->setText(fmt::format("Ver {}", MainParameMana::currentVar));
    // The id is read again at each opening, so one that changes after this call still gets shown.
    my_id->setText(PlayerIDMana::GetOutID());
    showFrame(false);
}

// The timer also runs while the records are hidden. No check is needed here, because infoUpdFunc
// returns at once when its page does not show.
void OptionMana::onFrame() {
    infoUpdateTime += platform::Clock::frameTime();
    if (infoUpdateTime < kRecordsPeriod) return;
    infoUpdateTime = 0;
    infoWindowC->infoUpdFunc();
}

// Also the way back from a sub-page, so returning to the main page saves the game and sends the
// OptionOpen ad action again.
void OptionMana::optionStart() {
    if (!mainC->gameStartOn) return;
    takeBackKey();
    AudioMana::ok();
    my_id->setText(PlayerIDMana::GetOutID());
    showFrame(true);
    windowOption->setActive(true);

    MainGameUI::CloseBotMainListWindow();
    mainC->kuestMana->ForceCloseKuestWindow();
    PimInitMana::NativeADAction(PimInitMana::NativeADActionType::OptionOpen);
    mainC->allSave();

    optionLastPage = Page::Main;
    showButtonType();
}

void OptionMana::optionOuenFromShop() {
    ouenFromShop = true;
    optionStart();
    mainC->windowUIMana->_VKRSnsMana->AllShare();
}

void OptionMana::takeBackKey() {
    AndroidEscapeFunc::AddEscapeFunc(*optionBack, [this] { BUTTON_Close(); });
}

void OptionMana::showFrame(bool shown) const {
    for (Node* part : {&var_id->node(), &my_id->node(), optionBack, bottomMenuBlackWall}) part->setActive(shown);
}

// Whether the main page is active tells the two cases apart, so turnTo has to hide it whenever a
// sub-page opens.
void OptionMana::BUTTON_Close() {
    if (!windowOption->active()) return closeSubPage();
    closeWindow();
    // The review prompt comes only when the records were the last page closed before leaving, the
    // chest window's flag is set and no skill is active.
    if (optionLastPage == Page::Records && takarabakoWindow->isReviewOpen_OptionCloseOrItemList &&
        !mainC->_PlayerSkillMana.IsActiveSkill()) {
        mainC->windowUIMana->_VKRSnsMana->rebyuOuenOpen();
    }
}

void OptionMana::closeWindow() const {
    AndroidEscapeFunc::RemoveEscapeFunc(*optionBack);
    AudioMana::ok();
    showFrame(false);
    windowOption->setActive(false);
    PimInitMana::NativeADAction(PimInitMana::NativeADActionType::OptionClose);
}

void OptionMana::closeSubPage() {
    takeBackKey();
    // The first active page in this list is closed and the rest are not looked at, as one sub-page
    // shows at a time.
    for (const auto& [page, window] : {std::pair{Page::Records, windowInfo},
                                       {Page::Credits, &windowCredit->node()},
                                       {Page::BugReport, &windowHoukoku->node()},
                                       {Page::Support, windowOuen}}) {
        if (!window->active()) continue;
        window->setActive(false);
        // A support page reached from the shop leaves the options altogether; the others go back
        // to the main page.
        page == Page::Support&& ouenFromShop ? closeWindow() : optionStart();
        // Must come after optionStart, which resets the value to Main. Set earlier, the record of
        // the closed page would be lost and BUTTON_Close could not see it.
        optionLastPage = page;
        return;
    }
}

void OptionMana::BUTTON_BGM() {
    AudioMana::inst->bgmChVoluem(*bgmBar);
    AudioMana::ok();
}

void OptionMana::BUTTON_SE() {
    AudioMana::inst->seChVoluem(*seBar);
    AudioMana::ok();
}

// Stores 0 if direct level-up is on and 1 if it is not, and saves that. The button's text and both
// lists are updated afterwards, so that they follow the new setting.
void OptionMana::BUTTON_LVUPButtonTypeCH() {
    DataVIroIranai::Inst().LVUPButtonType = isDirectLevelUp() ? 0 : 1;
    DataVIroIranai::Inst().SAVE();
    showButtonType();
    lists->listSoldierContentMana->AllUpdLVUP10100FromOption();
    lists->listHeroContentMane->AllUpdLVUP10100FromOption();
    AudioMana::ok();
}

void OptionMana::showButtonType() const {
    lvupButtonText->setText(fmt::format("<size=95%>{}</size>\n[{}]", L::gRtx("LVUPボタンタイプ"),
                                        L::gRtx(isDirectLevelUp() ? "ダイレクト" : "通常")));
}

// Leaves the frame alone: the backdrop and the labels stay up behind the sub-page.
void OptionMana::turnTo(Node& page) const {
    AudioMana::ok();
    windowOption->setActive(false);
    page.setActive(true);
}

// Opens over the main page, which stays active, so BUTTON_Close still treats the main page as the
// current one.
void OptionMana::BUTTON_Ranking() {
    AudioMana::ok();
    _RankingWindow->Open();
}

void OptionMana::BUTTON_Info() {
    infoStart();
    turnTo(*windowInfo);
}

void OptionMana::infoStart() {
    infoWindowC->infoStart();
    // Starts the timer at 0.5 - 0.1 = 0.4 seconds, so the first statistics appear about 0.1
    // seconds after opening instead of half a second.
    infoUpdateTime = kRecordsPeriod - kFirstRecordsDelay;
}

void OptionMana::BUTTON_Credit() {
    windowCredit->Open();
    turnTo(windowCredit->node());
}

void OptionMana::BUTTON_Houkoku() {
    turnTo(windowHoukoku->node());
    windowHoukoku->houkokuOpen();
}

void OptionMana::BUTTON_Ouen() {
    AudioMana::ok();
    // Ends the shop's detour, so that closing the support page leads to the main page again.
    ouenFromShop = false;
    VKRSnsMana::rebyu();
}

void OptionMana::BUTTON_Shere() {
    AudioMana::ok();
    mainC->windowUIMana->_VKRSnsMana->AllShare();
}

void OptionMana::BUTTON_PrivacyPolicy() {
    AudioMana::ok();
    // The callback captures nothing, so it does not depend on an OptionMana. The link is looked up
    // only when the callback runs.
    CommonPopWindow& question = OverloadWindowMana::inst->ComMesageButton1(
        L::gRtx("プライバシーポリシー"), L::gRtx("ブラウザを開きます"), L::gRtx("はい"),
        [] { platform::Device::openUrl(platform::Settings::text("links.privacy_policy")); });
    question.SetWH(520, 400);
    question.offerClose();
}
