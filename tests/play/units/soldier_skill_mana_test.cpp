/*
 * Checks how SoldierSkillMana turns the skill names of a table into numbered lists, and how it
 * reads the saved levels. Both happen in dataLoad_dataRefactoring, which needs tableMy2 to be set
 * before the call.
 */
#include "play/units/soldier_skill_mana.h"

#include <gtest/gtest.h>

#include "save/records/data_v_iro7.h"
#include "support/temp_store.h"

namespace {

class SoldierSkills : public testing::Test {
protected:
    // The skills only point at the table, so it is declared before them and outlives them.
    SoldierSkills() { skills.tableMy2 = &table; }

    TempStore store;
    const Table_My2 table{{
        {-1, 0, "", "", "", "", "", "", ""},
        {0, 1, "ATK", "範囲ATK", "コイン", "", "HP", "", ""},
        {1, 2, "", "mystery", "mystery", "HP", "", "", ""},
    }};
    SoldierSkillMana skills;
};

TEST_F(SoldierSkills, AListHasTwoEntriesAndThenEndsAtTheFirstGap) {
    skills.dataLoad_dataRefactoring();
    EXPECT_EQ(skills.soldierData2A[0].skillList, (std::vector{1, 11, 9}));
    // The first two entries are kept whatever they hold: -1 for an empty name, -2 for an unknown
    // one. From the third on, such a name ends the list, so the "HP" after it is not read.
    EXPECT_EQ(skills.soldierData2A[1].skillList, (std::vector{-1, -2}));
    EXPECT_EQ(skills.GetSkillMaxTimes(0), 3);
    EXPECT_EQ(skills.GetMy2Data(1).Type, 2);
}

TEST_F(SoldierSkills, LevelsAreReadOnceAndAreZeroWhereNoneIsSaved) {
    DataVIro7::inst().solSkillLVStr = "2,1[5,6]";
    skills.dataLoad_dataRefactoring();
    // The second load finds no levels to read, and those of the first must still be there.
    DataVIro7::inst().solSkillLVStr.clear();
    skills.dataLoad_dataRefactoring();

    EXPECT_EQ(skills.GetLV(1, 1), 6);
    EXPECT_EQ(skills.GetLV(1, 2), 0);
    EXPECT_EQ(skills.GetLV(0, 0), 0);
    EXPECT_EQ(skills.GetList(0), nullptr);
}

}  // namespace
