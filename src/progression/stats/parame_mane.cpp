/*
 * Sells levels of the hero, the soldier kinds and the upgrade contents for coins, and derives from
 * the saved levels the records that price and describe them. The levels live in the `DataVIro7`
 * singleton; the records, their previews one level ahead and the content caches are worked out
 * from them. A purchase pays through the static `listener`, raises the saved level, recomputes the
 * affected records, reports them to the listener and schedules a save. Soldiers are computed
 * before the hero, because his stats draw on their summed attack. `onStart` must have sized the
 * soldier records before a soldier level can be bought.
 */
#include "progression/stats/parame_mane.h"

#include <algorithm>
#include <string_view>

#include "foundation/text/l.h"
#include "platform/log.h"
#include "platform/random.h"
#include "progression/items/kakera_parame_mane.h"
#include "progression/stats/content_texts.h"
#include "progression/stats/parame_listener.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_load.h"
#include "save/vault/vault_sousa.h"

namespace {

// Seconds until the levels are written.
constexpr float kSaveAfterMigration = 0.1f;
constexpr float kSaveAfterGrant = 1.1f;
constexpr float kSaveAfterPurchase = 1.2f;

// Bounds the draws in `scatterLevels`: 69999 levels take 345 helpings of 200, 12 of 50, 15 of 20
// and 99 single ones, 471 draws in all.
constexpr int kMaxStartingLevels = 69999;

std::vector<int>& contentLevels() {
    return DataVIro7::inst().heroSkillLV;
}

std::vector<int>& soldierLevels() {
    return DataVIro7::inst().lvMy;
}

// Without a listener nothing is affordable, so every purchase fails before a level is touched.
bool affordable(const BigDoubleVKR& price) {
    return ParameMane::listener && ParameMane::listener->coinIsUP(price);
}

bool pay(const BigDoubleVKR& price) {
    if (!affordable(price)) return false;
    ParameMane::listener->reduceCoinP(price);
    return true;
}

void trace(std::string_view letters) {
    if (ParameMane::listener) ParameMane::listener->appendResetTrace(letters);
}

/// Calls `buyOne` until `times` levels are bought or it fails; false when none was.
bool buyUpTo(int times, auto buyOne) {
    // Stops at the first failure, so a request for 100 levels with coins for 7 buys 7 and still
    // counts as a success. A `times` of 0 or less buys nothing and returns false.
    int bought = 0;
    while (bought < times && buyOne()) ++bought;
    return bought > 0;
}

/// Deals `levels` out at random among the first `kinds`, in large helpings first so that it takes few draws.
void scatterLevels(int levels, int kinds) {
    struct Round {
        int above, downTo, helping;
        std::string_view letter;
    };
    // A round starts when more than `above` levels remain and deals until `downTo` or fewer are
    // left. 500 levels skip the first two rounds, then go out as 20 helpings of 20 and 100 single
    // ones. No helping is larger than its round's `downTo`, except the last of 1, so exactly the
    // given number is dealt.
    constexpr std::array<Round, 4> kRounds{
        {{2999, 1000, 200, "e"}, {799, 400, 50, "f"}, {299, 100, 20, "g"}, {0, 0, 1, "h"}}};

    for (const Round& round : kRounds) {
        if (levels > round.above) {
            for (; levels > round.downTo; levels -= round.helping) {
                soldierLevels()[platform::Random::range(0, kinds)] += round.helping;
            }
        }
        // Written for skipped rounds too, so the trail always shows all four letters.
        trace(round.letter);
    }
}

/// The content whose row the first level of `id` reveals.
int revealedBy(int id) {
    switch (id) {
        case ContentId::UltimateSummon: return ContentId::AnotherWorld;
        case ContentId::PowerUp: return ContentId::Fame;
        default: return id + 1;
    }
}

/// The floors that the automatic seal leaves open: the player's choice, within what the level allows.
int openFloorsOf(const SkillParame& autoSeal) {
    // With `i1` = 3 and `i2` = 10, a choice of 1 gives 3, 5 stays 5 and 12 gives 10, while no
    // choice gives 3. An `i1` of 0 wins over any choice.
    constexpr int kNotChosen = -1;
    const int fewest = static_cast<int>(autoSeal.i1);
    const int chosen = DataVIro81Wrapper::autoHuinNum();
    if (fewest == 0 || chosen == kNotChosen) return fewest;
    return std::min(std::max(chosen, fewest), static_cast<int>(autoSeal.i2));
}

}  // namespace

void ParameMane::dataLoad_dataRefactoring() {
    if (dataLoad_dataRefactoringOK_) return;
    dataLoad_dataRefactoringOK_ = true;

    DataVIro7& record = DataVIro7::inst();
    std::vector<std::string_view> oldKeys;
    // Replaces the levels with those under the old key and remembers the key if it exists, so that
    // it can be deleted once the record is saved.
    const auto takeOver = [&](std::vector<int>& levels, int length, std::string_view key) {
        levels = VaultLoad::LoadIntArray(length, key);
        record.DelaySAVE(kSaveAfterMigration);
        if (VaultSousa::FileCheck(key)) oldKeys.push_back(key);
    };
    // The test for an empty array has to come first, since `GetCurrentHeroLV` throws on one. A
    // hero at level 0 also counts as a record that was never filled.
    if (record.heroSkillLV.empty() || GetCurrentHeroLV() == 0) {
        takeOver(record.heroSkillLV, contentIDMAX, "heroSkillLV");
        if (GetCurrentHeroLV() == 0) record.heroSkillLV[ContentId::Hero] = 1;
    }
    if (record.lvMy.empty()) takeOver(record.lvMy, static_cast<int>(dataMy->param.size()), "lvMy");
    padSavedLevels();
    record.bringIntoRange();

    // The old keys are the only copy until the record is on disk.
    if (!oldKeys.empty() && record.SAVE()) std::ranges::for_each(oldKeys, VaultSousa::Delete);
}

// Only ever lengthens: missing slots become level 0, and a longer saved array keeps its extra
// entries.
void ParameMane::padSavedLevels() const {
    const auto pad = [](std::vector<int>& levels, std::size_t length) {
        levels.resize(std::max(levels.size(), length));
    };
    pad(contentLevels(), contentIDMAX);
    pad(soldierLevels(), dataMy->param.size());
}

void ParameMane::firstInit() {
    lvSkillParame_ = {};
    lvNextSkillParame_ = {};
}

void ParameMane::onStart() {
    // A backup restored on the title screen may have brought shorter arrays.
    padSavedLevels();
    mySyuTimesMax = static_cast<int>(dataMy->param.size());
    // Sized before the loop takes addresses into it. A later resize could move the elements and
    // leave the `soldierParam2` pointers in the records dangling.
    soldierParam2_.resize(mySyuTimesMax);
    for (int id = 0; id < mySyuTimesMax; ++id) {
        soldierParam2_[id].name = L::g_my(dataMy->param[id].Name);
        lvMyParame_.push_back({.id = id, .mainData = true, .soldierParam2 = &soldierParam2_[id]});
        lvMyParameP1_.push_back({.id = id});
    }
    rebuildContents();
    UpdateMyAndHeroPrameStat(mySyuTimesMax);
}

void ParameMane::updateItem() {
    const auto factor = [&](int itemID) { return 1 + 0.01f * kakeraParaMana->getPara(itemID); };
    // Set before the early return, so the contents built at the start already use the boosts. An
    // item effect of 25 gives a factor of 1.25.
    boosts_ = {factor(ItemId::BerserkerChance), factor(ItemId::DopingPower), factor(ItemId::GoldRainPower)};
    if (lvMyParame_.empty()) return;  // Not started yet; the start computes everything.

    // Forced, because the levels have not changed and the cache would hand back records built with
    // the old boosts.
    for (const int id : {ContentId::Berserker, ContentId::Doping, ContentId::GoldRain}) setSkillPrameStat(id, true);
    UpdateMyAndHeroPrameStat(mySyuTimesMax);
    // The hero's row holds a copy of his price, which a discount has just moved.
    setSkillPrameStat(ContentId::Hero, true);
}

void ParameMane::updateCrystalCaps() {
    if (lvMyParame_.empty()) return;  // Not started yet; the start computes everything.
    UpdateMyAndHeroPrameStat(mySyuTimesMax);
}

void ParameMane::gameReset() {
    trace("e");
    contentLevels().assign(contentIDMAX, 0);
    contentLevels()[ContentId::Hero] = 1;
    trace("1");
    firstInit();
    trace("2");
    soldierLevels().assign(mySyuTimesMax, 0);
    trace("3");
    rebuildContents();
    trace("4");
    UpdateMyAndHeroPrameStat(mySyuTimesMax);
    // `getOnLvMy` only moves this cursor forward, so without the reset it would stay past kinds
    // that are now back at level 0.
    tOnLvMy_ = 0;
    trace("e");
}

void ParameMane::myLvUpItem25_47Senyou() {
    const auto wholeEffect = [&](int itemID) { return static_cast<int>(kakeraParaMana->getPara(itemID)); };
    std::vector<int>& levels = soldierLevels();

    trace("J");
    int kinds = wholeEffect(ItemId::StartingKinds);
    if (levels.empty()) trace("C");
    if (std::ssize(levels) != mySyuTimesMax) trace("D");
    // `kinds` must not exceed either the saved array or the table, since `fill_n` and the random
    // deal write to that many slots without a check.
    if (std::ssize(levels) < kinds) {
        trace("E");
        kinds = static_cast<int>(levels.size());
    }
    if (mySyuTimesMax < kinds) {
        trace("F");
        kinds = mySyuTimesMax;
    }
    padSavedLevels();

    trace("a");
    // Sets the level rather than adding to it, so a kind that was already higher drops to 1. With
    // 3 kinds and 500 extra levels, the three end up with 503 between them.
    std::fill_n(levels.begin(), kinds, 1);
    trace("b");
    const int extraLevels = wholeEffect(ItemId::StartingLevels) + wholeEffect(ItemId::StartingLevels2);
    trace("c");
    // With no kind unlocked, the first takes all the levels.
    kinds = std::max(kinds, 1);
    if (extraLevels > 0) {
        trace("d");
        scatterLevels(std::min(extraLevels, kMaxStartingLevels), kinds);
    }
    // Kinds from `kinds` upwards were not touched, so their records still hold.
    UpdateMyAndHeroPrameStat(kinds);
    trace("i");
    DataVIro7::inst().DelaySAVE(kSaveAfterGrant);
    trace("J");
}

bool ParameMane::LvUps_Hero(int lvtimes) {
    const int before = GetCurrentHeroLV();
    if (!buyUpTo(lvtimes, [&] { return LvUp_Hero(); })) return false;

    // Purchases in the loop refreshed only the price. The full record must be ready before the
    // hero's row is rebuilt, because that row copies its price from the record.
    UpdateHeroPrameStat(false);
    setSkillPrameStat(ContentId::Hero, false);
    if (before == 0) setSkillPrameStat(ContentId::Summon, false);
    DataVIro7::inst().DelaySAVE(kSaveAfterPurchase);
    return true;
}

bool ParameMane::LvUp_Hero() {
    if (!pay(GetHeroLVStat().coinNextCost)) return false;
    ++contentLevels()[ContentId::Hero];
    // The next round of the loop pays the price computed here.
    UpdateHeroPrameStat(true);
    return true;
}

bool ParameMane::LvUps_My(int id, int lvtimes) {
    if (!buyUpTo(lvtimes, [&] { return LvUp_My(id); })) return false;

    UpdateMyPrameStat(id, false);
    // The hero's share comes from the summed attack of the soldiers, so a soldier purchase changes
    // him too.
    UpdateAllAtkON_HeroPrameStat();
    DataVIro7::inst().DelaySAVE(kSaveAfterPurchase);
    return true;
}

bool ParameMane::LvUp_My(int id) {
    // `at` throws on a bad id before any coins are taken, which lets the increment below index
    // without a check.
    if (!pay(lvMyParame_.at(id).coinNextCost)) return false;
    ++soldierLevels()[id];
    UpdateMyPrameStat(id, true);
    return true;
}

int ParameMane::heroSkillLVUP(int id) {
    if (!pay(getSkillParame(id).coinNextCost)) return -1;
    const int lv = ++contentLevels()[id];
    DataVIro7::inst().DelaySAVE(kSaveAfterPurchase);

    setSkillPrameStat(id, false);
    // Rewrites the automatic seal's texts and applies its open floors again, after the seal's own
    // effect has been applied.
    if (id == ContentId::Seal) setSkillPrameStat(ContentId::AutoSeal, false);
    if (lv == 1 && id != ContentId::AutoSeal) setSkillPrameStat(revealedBy(id), false);
    return lv;
}

const dataMyPrame& ParameMane::GetHeroLVStat() {
    // Catches levels written straight into the save, as `gameReset` does, by comparing the
    // record's level with the saved one.
    if (lvHeroParame_.lv != GetCurrentHeroLV()) UpdateHeroPrameStat(false);
    return lvHeroParame_;
}

const dataMyPrame& ParameMane::GetHeroLVStatPlusLV1() {
    const int next = GetCurrentHeroLV() + 1;
    if (lvHeroParameP1_.lv != next) formulas().GetHeroLVStat(lvHeroParameP1_, next, false);
    return lvHeroParameP1_;
}

const dataMyPrame& ParameMane::GetMyLVStat(int id) const {
    const dataMyPrame& stat = lvMyParame_.at(id);
    // Being const, this cannot recompute; a record out of step with the save is logged and
    // returned as it is.
    if (stat.lv != GetCurrentMyLV(id)) platform::Log::line("エラー:991");
    return stat;
}

const dataMyPrame& ParameMane::GetMyLVStatPlusLV1(int id) {
    dataMyPrame& preview = lvMyParameP1_.at(id);
    const int next = lvMyParame_[id].lv + 1;
    if (preview.lv != next) formulas().GetMyLVStat(dataMy->param[id], preview, next, false);
    return preview;
}

SkillParame ParameMane::getSkillParame(int contenID, int plusLv, bool kyouseiUp) {
    const int lv = contentLevels().at(contenID) + plusLv;
    if (!kyouseiUp) {
        // Both caches are searched, because after a single purchase the old preview already holds
        // the new current level. Below any maximum, going from level 4 to 5 finds 5 there, and
        // only 6 has to be built.
        for (const ContentCache* cache : {&lvSkillParame_, &lvNextSkillParame_}) {
            const std::optional<SkillParame>& cached = cache->at(contenID);
            if (cached && (cached->lv == lv || (cached->maxlv != 0 && lv >= cached->maxlv))) return *cached;
        }
    }
    return buildContent(contenID, lv);
}

SkillParame ParameMane::buildContent(int contenID, int lv) {
    const UpgradeTerms terms = UpgradeTerms::at(contenID, lv, boosts_);
    // The hero's price comes from his stat records rather than from `terms`, so it follows the
    // discount that those include.
    BigDoubleVKR price = contenID == ContentId::Hero ? heroPrice(lv) : BigDoubleVKR(terms.price);
    if (terms.priceFloor && listener) price.kakeru(listener->floorCoin(*terms.priceFloor));
    return SkillParame().setPrame(contenID, lv, terms.i1, terms.i2, price, terms.unlockAt, terms.maxlv);
}

BigDoubleVKR ParameMane::heroPrice(int lv) {
    // Only the current level and the next one can be priced. Any other is logged and gets a
    // default value.
    if (lv == GetHeroLVStat().lv) return lvHeroParame_.coinNextCost;
    if (lv == GetHeroLVStatPlusLV1().lv) return lvHeroParameP1_.coinNextCost;
    platform::Log::line(fmt::format("エラー:{} {} {}", lv, lvHeroParame_.lv, lvHeroParameP1_.lv));
    return {};
}

void ParameMane::setSkillPrameStat(int contenID, bool kyouseiUp_kaisizi) {
    // Texts are written again even for a cached content, because they depend on the levels of all
    // contents and not just its own.
    const auto described = [&](int plusLv) {
        SkillParame content = getSkillParame(contenID, plusLv, kyouseiUp_kaisizi);
        setSkillStrData(content);
        return content;
    };
    const SkillParame current = described(0);
    // Stored before the preview is replaced, as the current record may have just been read from
    // the old preview.
    lvSkillParame_[contenID] = current;
    lvNextSkillParame_[contenID] = described(1);
    applyContent(current, kyouseiUp_kaisizi);
}

void ParameMane::rebuildContents() {
    for (int id = 0; id < contentIDMAX; ++id) setSkillPrameStat(id, true);
}

void ParameMane::applyContent(const SkillParame& content, bool startOfRun) {
    switch (content.contentID) {
        case ContentId::Summon:
            if (listener) listener->setHeroOkTimes(static_cast<int>(content.i1));
            break;
        case ContentId::Seal:
            if (listener) listener->activeFloorMinOn(static_cast<int>(content.i1));
            break;
        case ContentId::Berserker:
            if (listener) listener->setBerserkerKakuritu(content.i1 * 0.01f);
            break;
        case ContentId::AutoSeal:
            if (listener) listener->activeFloorMinAutoSet(openFloorsOf(content));
            break;
        case ContentId::Hero:
            // A purchase has completed his record already; again would drop the preview that priced his next level.
            if (!startOfRun && lvHeroParame_.coinDataOnly) UpdateHeroPrameStat(false);
            break;
        case ContentId::Fame:
            // Fame changes only the hero's share of the soldiers' attack, so the soldiers need no
            // update.
            if (!startOfRun) UpdateHeroPrameStat(false);
            break;
        default:
            // `rebuildContents` passes through here for many contents in a row, and its callers
            // follow it with a single update of all units.
            if (startOfRun) break;
            UpdateMyAndHeroPrameStat(mySyuTimesMax);
            const bool timedSkill =
                content.contentID >= ContentId::Doping && content.contentID <= ContentId::UltimateSummon;
            if (timedSkill && content.lv <= 1 && listener) listener->SkillSettingCheck();
    }
}

void ParameMane::setSkillStrData(SkillParame& t) {
    describeContent(t, contentLevels());
}

bool ParameMane::skillZyouken(const SkillParame& t) {
    const bool unlockedByFloor = t.contentID == ContentId::Seal || t.contentID == ContentId::AutoSeal;
    // A condition of 0 is always met. The two seals compare it with the best floor reached, the
    // other contents with the hero's level.
    return t.zyoukeni1 == 0 || (unlockedByFloor ? DataVIro81Wrapper::bestFloor() : GetCurrentHeroLV()) >= t.zyoukeni1;
}

bool ParameMane::isOnOffer(const SkillParame& t) {
    return skillZyouken(t) && !t.isHidden() && !t.isAtMax();
}

int ParameMane::GetCurrentHeroLV() {
    return contentLevels().at(ContentId::Hero);
}

int ParameMane::GetCurrentMyLV(int id) {
    return soldierLevels().at(id);
}

int ParameMane::getOnLvMy() {
    while (tOnLvMy_ < mySyuTimesMax && GetCurrentMyLV(tOnLvMy_) != 0) ++tOnLvMy_;
    return tOnLvMy_;
}

double ParameMane::omomitukiSumLV() const {
    double sum = 0;
    for (int id = 0; id < mySyuTimesMax; ++id) {
        // The weight grows by 0.065 per kind: 10 levels of kind 0 count 5 and 4 levels of kind 10
        // count 4.6, together 9.6.
        sum += (0.5f + 0.065f * static_cast<float>(id)) * static_cast<float>(GetCurrentMyLV(id));
    }
    return sum;
}

bool ParameMane::heroBikkuriyouKakunin() {
    const SkillParame hero = getSkillParame(ContentId::Hero);
    if (hero.lv == 1 && affordable(hero.coinNextCost)) return true;

    for (int id = ContentId::Summon; id < contentIDMAX; ++id) {
        // Contents that already have a level never raise the badge, however cheap their next one
        // is.
        if (id == ContentId::AnotherWorld || contentLevels()[id] != 0) continue;
        const SkillParame content = getSkillParame(id);
        if (affordable(content.coinNextCost) && skillZyouken(content) && !content.setumei.empty()) return true;
    }
    return false;
}

bool ParameMane::soldierBikkuriyouKakunin() const {
    // The cursor may lag behind recent purchases, so the scan goes on to the first kind at level
    // 0, and that kind alone decides.
    for (int id = std::max(tOnLvMy_ - 2, 0); id < mySyuTimesMax; ++id) {
        if (lvMyParame_[id].lv == 0) return affordable(lvMyParame_[id].coinNextCost);
    }
    return false;
}

// Whatever moved a current record has moved its preview too, so each of these two marks that stale.

void ParameMane::UpdateHeroPrameStat(bool coinOnly) {
    formulas().GetHeroLVStat(lvHeroParame_, GetCurrentHeroLV(), coinOnly);
    lvHeroParameP1_.lv = dataMyPrame::kNotComputed;
    if (listener) listener->setHeroParame(lvHeroParame_);
}

void ParameMane::UpdateMyPrameStat(int id, bool coinOnly) {
    formulas().GetMyLVStat(dataMy->param.at(id), lvMyParame_.at(id), GetCurrentMyLV(id), coinOnly);
    lvMyParameP1_[id].lv = dataMyPrame::kNotComputed;
    if (listener) listener->setParame(lvMyParame_, id);
}

void ParameMane::UpdateMyAndHeroPrameStat(int myIDMax) {
    for (int id = 0; id < myIDMax; ++id) UpdateMyPrameStat(id, false);
    UpdateAllAtkON_HeroPrameStat();
}

void ParameMane::UpdateAllAtkON_HeroPrameStat() {
    BigDoubleVKR attack;
    for (const dataMyPrame& soldier : lvMyParame_) {
        if (soldier.lv != 0) attack.plu(soldier.atk);
    }
    // Has to be set before the hero is recomputed, or he would get his share of the previous sum.
    formulas().allSolderATK = attack;
    UpdateHeroPrameStat(false);
}

ParameHeroMyMana& ParameMane::formulas() {
    // Created on first use, because the scene sets `kakeraParaMana` after construction. The
    // formulas keep a reference to that object, so it must be set by then and outlive this
    // component's use of them.
    if (!formulas_) formulas_.emplace(*this, *kakeraParaMana);
    return *formulas_;
}
