/*
 * Previews the floor that the automatic seal would reach and stores how many floors it leaves
 * open. The slider holds that number negated, so adding its value to the best floor gives the seal
 * floor. Opening loads the range and the saved number, and onFrame then updates the preview from
 * the floors the HUD shows. Until Close reads the slider, saves the number and passes it on, a
 * move changes labels alone.
 */
#include "screens/auto_seal/auto_huin_op_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "foundation/text/l.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/ui/slider.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "progression/stats/parame_mane.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/main_game_ui.h"
#include "screens/hud/top_info_ui_text_mana.h"
#include "screens/main_windows/window_ui_mana.h"

namespace {

/// The two floors move in different frames, so a choice must stay too low for this long before it turns red.
constexpr float kWarningDelay = 1;
// Must exceed kWarningDelay, so that a moved slider gets its verdict in the same frame.
constexpr float kWarnAtOnce = 1.1f;

}  // namespace

void AutoHuinOpWindow::Open() {
    WinActiveTrueAndEscape();
    if (!std::exchange(isInit, true)) {
        setumeiText->setText(L::g("封印を調整す"));
        titleText->setText(L::gRtx("モンスター自動封印"));
        bestFloorLabelText->setText(L::gRtx("最上階"));
        huinLabelText->setText(L::gRtx("封印"));
    }
    numberSet();
}

void AutoHuinOpWindow::numberSet() const {
    const SkillParame upgrade = mainC->parameMane->getSkillParame(ContentId::AutoSeal);
    const auto fewest = static_cast<int>(upgrade.i1);
    const auto most = static_cast<int>(upgrade.i2);
    // Negating swaps the ends: with 2 to 12 open floors the slider runs from -12 to -2.
    slider->setRange(-most, -fewest);
    slider->setValue(-DataVIro81Wrapper::autoHuinNum());

    const int shown = std::min(kMostTicks, most - fewest + 1);
    const float width = slider->node().rect().size().x;
    for (int k = 0; k < kMostTicks; ++k) {
        // A range of one number shows a single tick, and the check then avoids a division by zero.
        const float along = shown > 1 ? static_cast<float>(k) / static_cast<float>(shown - 1) : 0;
        // For 2 to 12, the five ticks fall on 12, 9.5, 7, 4.5 and 2, and the cast cuts the labels
        // to -12, -9, -7, -4 and -2.
        const float floors = static_cast<float>(most) + along * static_cast<float>(fewest - most);
        ticks[k]->node().setActive(k < shown);
        ticks[k]->node().setLocalPosition(platform::Vec2{width * along - width / 2, baseY});
        ticks[k]->setText(fmt::format("-{}", static_cast<int>(floors)));
    }
}

void AutoHuinOpWindow::onFrame() {
    if (!mainC->gameStartOn || !isInit) return;
    const TopInfoUITextMana& hud = *mainC->mainGameUIC->topInfoUITextMana;
    const int bestFloorNum = hud.GetVisibleTextBestFloor();
    const int currentHuiin = hud.GetVisibleTextHuinTimes();
    if (std::exchange(getHuiinNum, slider->value()) != slider->value()) redTime = kWarnAtOnce;

    bestFloor->setText(textOf(bestFloorNum));
    const int sealFloor = std::max(bestFloorNum + getHuiinNum, 0);
    if (sealFloor >= currentHuiin) {
        redTime = 0;
        showSealFloor(sealFloor, false);
    } else if (redTime += platform::Clock::frameTime(); redTime > kWarningDelay) {
        // Until the delay has passed neither call runs, so the label keeps its last text.
        showSealFloor(sealFloor, true);
    }
}

void AutoHuinOpWindow::showSealFloor(int floor, bool tooLow) const {
    const std::string warning = L::g("一度封印した階は");
    tyuui->setText(tooLow ? fmt::format("<color=#ee98aa>{}</color>", warning) : warning);
    HuiinFloor->setText(tooLow ? fmt::format("<color=#d05060>{}</color>", floor) : textOf(floor));
}

void AutoHuinOpWindow::Close() {
    const int openFloors = -slider->value();
    if (openFloors != DataVIro81Wrapper::autoHuinNum()) {
        DataVIro81Wrapper::setAutoHuinNum(openFloors);
        DataVIro81::inst().DelaySAVE(DataVIro81::kSaveDelay);
    }
    // Runs even for an unchanged number, unlike the save above.
    mainC->enemyFloorMana->activeFloorMinAutoSet(openFloors);
    mainC->windowUIMana->autoHuinOptionClose();
    WinActiveFalse();
}
