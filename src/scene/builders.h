#pragma once

struct MasterData;

namespace platform {
class Node;
}

// Each of these builds one screen, or one group of managers, and has a file of the same name.
namespace scene {

class Stage;

[[nodiscard]] const MasterData& masterData();

// Outside the three roots.
void buildShell(Stage& stage);
void buildCurtains(Stage& stage);
void buildQuitWindow(Stage& stage);

// The title.
void buildTitle(Stage& stage);
void buildBackup(Stage& stage);

// Play.
void buildHub(Stage& stage);
void buildProgression(Stage& stage);
void buildEconomy(Stage& stage);
void buildTower(Stage& stage);
void buildUnits(Stage& stage);
void buildEffects(Stage& stage);

// The HUD and the lists.
void buildHud(Stage& stage);
/// The part of the HUD under the banner, which moves down when a taller banner comes. Its top is the top bar's.
[[nodiscard]] platform::Node& belowBanner(const Stage& stage);
void buildLeftTopButtons(Stage& stage);
void buildLists(Stage& stage);
void buildBoostPanel(Stage& stage);
void buildTabBar(Stage& stage);
void buildTutorial(Stage& stage);
void buildDebugPanel(Stage& stage);

// Windows.
void buildQuests(Stage& stage);
void buildSoldierDetails(Stage& stage);
void buildMainWindows(Stage& stage);
void buildAutoSeal(Stage& stage);
void buildOptions(Stage& stage);
void buildStatistics(Stage& stage);
void buildLoginBonus(Stage& stage);
void buildChests(Stage& stage);
/// Before the result, which must show in front of the battle's windows.
void buildTimeRanking(Stage& stage);
void buildBattleResult(Stage& stage);
void buildMessages(Stage& stage);

// Online.
void buildRankings(Stage& stage);

// Ads.
void buildAds(Stage& stage);
void buildVideoOffer(Stage& stage);
void buildReviewPrompt(Stage& stage);

}  // namespace scene
