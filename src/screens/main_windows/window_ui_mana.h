#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/numbers/big_double_vkr.h"
#include "platform/scene/component.h"

namespace platform {
struct Sprite;
}

class AutoHuinOpWindow;
class BlueSuisyouAnime;
class CommonPopWindow;
class DougaAdKakuninWindow;
class GoldItemGetWindow;
class ItemGetWindow;
class ItemParame;
class MainGame;
class MassageWindow;
class OptionMana;
class VKRSnsMana;

/// Opens the windows over the play screen on behalf of the rest of the game, and keeps the dark wall behind them.
class WindowUIMana : public platform::Component {
public:
    // Set by the scene.
    MainGame* mainC = nullptr;
    OptionMana* optionMana = nullptr;
    VKRSnsMana* _VKRSnsMana = nullptr;
    ItemGetWindow* takarabakoWindow = nullptr;
    GoldItemGetWindow* goldTakarabakoWindow = nullptr;
    MassageWindow* massageWindowC = nullptr;
    AutoHuinOpWindow* autoHuinOpWindowC = nullptr;
    DougaAdKakuninWindow* dougaAdKakuninWindow = nullptr;
    BlueSuisyouAnime* blueSuisyouAnime = nullptr;
    /// The back wall. While it shows, neither the menu nor the field takes touches.
    platform::Node* wallBackObj = nullptr;

    void gameStart();

    // The wall stays for as long as any window holds it.
    void wallBackObjOn();
    void wallBackObjClosePointRemove();

    // Chests.
    void onTakarabakoWindow(const ItemParame& item, const platform::Sprite* ico);
    /// Now and then follows the item window with the review prompt.
    void WithTakarabakoWindowClose();
    void onGoldTakarabakoWindow(int floor, int boxLV);
    void goldTakarabakoWindowClose(int boxLV);
    /// The chest had nothing to offer, so the player keeps it.
    void goldTakarabakoWindowCancel();

    // The idle coins.
    /// Offers `getCoin`, in place of any offer that is still open. They are paid when the player closes the window, and
    /// kept on disk until then as `DataVIro7::idleCoinExp`.
    void houtiCoinKakutokuWindow(const BigDoubleVKR& getCoin, std::string_view errorStr = {});
    void houtiCoinWindowClose();
    /// Closes the window without paying, and forgets what it offered.
    void houtiCoinWindowKyouseiClose();
    [[nodiscard]] bool isHoutiCoinWindowOpen() const;

    // The login bonus. `uketorizumi`: today's has been received already.
    void roguinBounasuKakutokuWindowStart(int day, bool uketorizumi, bool noNet);
    void roguinBounasuKakutokuWindowClose();

    // Rewarded videos. A marker in the save holds when the offered video began, so that a reward which a closed app
    // never saw is paid at the next launch.
    void dougaWindowStart();
    /// The video has begun: marks it, unless an earlier one is still marked.
    void ParentReward(bool save);
    /// Clears the marker, and brings the next chest sooner.
    void RewardFailed();
    /// Pays the marked video once: with `directSaiseiComp` at once, otherwise once the marker is 40 s old. False when
    /// nothing was paid.
    bool RewardCompletedSuccess(bool directSaiseiComp);
    /// The notice before an interstitial, which runs `action` once the player agrees. Nothing shows one yet.
    void onInterAdBeforeWinStart(std::function<void()> action);
    void onInterAdBeforeWinB1();

    // The network.
    /// True, after showing the warning, when `offNet` is set or the device is offline.
    bool notNetWarning(bool offNet = false, bool syousaiNet = false);
    void OpenNotNetWarningWindow();
    /// The careful check, which tries the time server when the device says that it is offline. `b` gets 1 when the
    /// network can be reached, or 0 once the warning is up.
    void notNetWarning_syousai(std::function<void(int)> b);

    // The server's notice.
    /// Shows the notice `id` at most `hyouziTimes` times ever. A label may be a code: "0" is yes for the first button
    /// and none for the second, "1" is close. The first button opens the escaped `url`, if there is one.
    void onMessegeWindow(int id, int hyouziTimes, std::string_view setimeiStr, std::string_view yesStr,
                         std::string_view noStr, std::string_view url);
    /// A notice of the game's own, without the wall.
    void onMessegeWindow(std::string_view setimeiStr, std::string_view yesStr);
    void onMessageURL();
    /// The notice's first and second button.
    void messegeWindowClose();
    void messegeWindowNo();

    // The automatic seal's options.
    void onZitouHuinOption();
    void autoHuinOptionClose() { wallBackObjClosePointRemove(); }

private:
    void onFrame() override;

    /// Takes down a wall that no window stands on any more.
    void repairWall();
    void hideWall();
    void closeListAndQuest() const;
    void notNetWarning_syousai_OnNetTime(int mode, double time);
    /// Counts a showing of the notice, unless it has had all of them.
    bool countShowing(int id, int hyouziTimes);

    float wallBackCheckTime = 0;
    /// The windows that hold the wall.
    int wallBackObjClosePoint = 0;
    /// Item windows closed since the launch.
    int konoKidouDenoTakarabakoGetCloseTimes = 0;
    bool firstRunCheckMovieReward = false;

    CommonPopWindow* houtiCoinGetWindow = nullptr;
    int houtiCoinGetWindowID = 0;
    BigDoubleVKR getHoutiCoinOnWindowClose;

    /// The last video reward's window, while it still shows that message.
    CommonPopWindow* dougaGetWindow = nullptr;
    int dougaGetWindowID = 0;

    std::function<void()> interAdAction;
    std::function<void(int)> tbFunc;

    /// How often each notice has been shown. Loaded on first use.
    std::optional<std::map<int, int>> neMeTimes;
    std::string messageURL;
};
