#pragma once

#include <optional>
#include <string_view>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "screens/lists/bottom_main_list_window_mana.h"

namespace platform {
class Label;
}
class BigDoubleVKR;
class LeftTopButtonUIMana;
class MainBottomUIMana;
class MainGame;
class TopInfoUIMana;
class TopInfoUITextMana;

/// The way from play code to the HUD. Its node is the HUD's canvas.
class MainGameUI : public platform::Component {
public:
    static inline MainGameUI* inst = nullptr;
    ~MainGameUI() override {
        if (inst == this) inst = nullptr;
    }

    // Set by the scene.
    MainGame* mainC = nullptr;
    LeftTopButtonUIMana* leftTopButtonUIMana = nullptr;
    TopInfoUIMana* _TopInfoUIMana = nullptr;
    TopInfoUITextMana* topInfoUITextMana = nullptr;
    BottomMainListWindowMana* bottomMainListWindowMana = nullptr;
    MainBottomUIMana* mainBottomUIMana = nullptr;
    platform::Label* keikokuText = nullptr;

    /// At the start of play.
    void gameStart2();
    void gameReset();

    /// The counter follows `t` from now on, so that must outlive the HUD.
    void setCoin(const BigDoubleVKR& t);
    void setHeroTimes(int times, int syoukan);
    void setSoldierTimes(int times);
    void setHuinTimes(int times);
    void setBestFloor(int times);
    /// Tells all that depends on the number of crystals.
    void setCrystalValue(int t);

    /// Shows a warning line that floats up and fades.
    void setKeikoku(std::string_view str);

    /// A list has closed: a quiet moment for a save, an ad or the review prompt.
    void onListClose(bool fromShop, BottomMainListWindowMana::WindowType closeWinType, bool fromBottomUI);
    /// For every window that opens over the play screen.
    static void CloseBotMainListWindow();

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    void showBattleButton() const;
    void floatWarning(float frameTime);
    [[nodiscard]] bool isReviewDue() const;

    float childUIUpdateTime = 0;
    bool keikokuOn = false;
    float keikokuTime = 0;
    /// Where the warning starts from.
    std::optional<platform::Vec3> keikokuBaseV3;
    /// Since the launch.
    int listCloseTimes = 0;
};
