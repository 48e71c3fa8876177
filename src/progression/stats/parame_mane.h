#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "progression/stats/data_my_prame.h"
#include "progression/stats/parame_hero_my_mana.h"
#include "progression/stats/skill_parame.h"
#include "progression/stats/upgrade_terms.h"

class KakeraParameMane;
class ParameListener;

/// Sells the levels of the hero, the soldier kinds and the upgrades, and keeps their records in step with the save.
class ParameMane : public platform::Component {
public:
    static constexpr int contentIDMAX = 13;

    // Set by the scene.
    static inline ParameListener* listener = nullptr;
    const DataMy* dataMy = nullptr;
    KakeraParameMane* kakeraParaMana = nullptr;

    /// The number of soldier kinds, once the component has started.
    int mySyuTimesMax = 0;

    /// Takes over the levels of an older save and gives every content and kind its slot.
    void dataLoad_dataRefactoring();
    void firstInit();
    void updateItem();
    /// The crystal count has moved the caps of the crystal-capped strength items.
    void updateCrystalCaps();
    /// Back to a level-1 hero and nothing else; the caller saves.
    void gameReset();
    /// Hands out the soldier levels that items grant at the start of a run.
    void myLvUpItem25_47Senyou();

    /// Buys up to `lvtimes` levels; false when not even one was affordable.
    bool LvUps_Hero(int lvtimes);
    bool LvUps_My(int id, int lvtimes);
    /// Buys one level of an upgrade and returns the new level, or -1 when the coins do not suffice.
    /// The unlock condition and the maximum are the caller's to check.
    int heroSkillLVUP(int id);

    // These records are updated in place, so a reference to one stays good.
    [[nodiscard]] const dataMyPrame& GetHeroLVStat();
    [[nodiscard]] const dataMyPrame& GetHeroLVStatPlusLV1();
    [[nodiscard]] const dataMyPrame& GetMyLVStat(int id) const;
    [[nodiscard]] const dataMyPrame& GetMyLVStatPlusLV1(int id);

    /// A content `plusLv` above its saved level. With `kyouseiUp` it is computed anew, and then has no texts.
    [[nodiscard]] SkillParame getSkillParame(int contenID, int plusLv = 0, bool kyouseiUp = false);
    /// Rebuilds a content's records and applies its effect. At the start of a run `kyouseiUp_kaisizi` bypasses the
    /// cache and leaves the units' stats to the caller.
    void setSkillPrameStat(int contenID, bool kyouseiUp_kaisizi);
    static void setSkillStrData(SkillParame& t);
    /// Whether the content's unlock condition is met.
    [[nodiscard]] static bool skillZyouken(const SkillParame& t);
    /// Whether the content is for sale, coins aside: shown, unlocked and below its top level.
    [[nodiscard]] static bool isOnOffer(const SkillParame& t);

    [[nodiscard]] static int GetCurrentHeroLV();
    [[nodiscard]] static int GetCurrentMyLV(int id);
    [[nodiscard]] int getMySyuTimeMax() const { return mySyuTimesMax; }
    /// The first kind not bought yet; the number of kinds when all are.
    [[nodiscard]] int getOnLvMy();
    /// The sum of the soldier levels, later kinds weighing more.
    [[nodiscard]] double omomitukiSumLV() const;

    /// Whether the hero list deserves its "!" badge.
    [[nodiscard]] bool heroBikkuriyouKakunin();
    /// Whether the soldier list deserves its "!" badge.
    [[nodiscard]] bool soldierBikkuriyouKakunin() const;

    void UpdateHeroPrameStat(bool coinOnly);
    void UpdateMyPrameStat(int id, bool coinOnly);
    /// Recomputes the kinds below `myIDMax`, then the hero.
    void UpdateMyAndHeroPrameStat(int myIDMax);
    /// Sums the soldiers' attack anew, then recomputes the hero.
    void UpdateAllAtkON_HeroPrameStat();

private:
    using ContentCache = std::array<std::optional<SkillParame>, contentIDMAX>;

    void onStart() override;

    [[nodiscard]] ParameHeroMyMana& formulas();
    void padSavedLevels() const;
    void rebuildContents();
    [[nodiscard]] SkillParame buildContent(int contenID, int lv);
    [[nodiscard]] BigDoubleVKR heroPrice(int lv);
    void applyContent(const SkillParame& content, bool startOfRun);

    // One level each; they leave a record with only its price, which the callers complete after the last.
    bool LvUp_Hero();
    bool LvUp_My(int id);

    std::optional<ParameHeroMyMana> formulas_;
    ContentCache lvSkillParame_;
    ContentCache lvNextSkillParame_;
    dataMyPrame lvHeroParame_{.mainData = true};
    dataMyPrame lvHeroParameP1_;
    std::vector<dataMyPrame> lvMyParame_;
    std::vector<dataMyPrame> lvMyParameP1_;
    std::vector<SoldierParam2> soldierParam2_;

    UpgradeBoosts boosts_;
    int tOnLvMy_ = 0;
    bool dataLoad_dataRefactoringOK_ = false;
};
