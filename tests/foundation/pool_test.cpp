/*
 * Checks a pool of reusable objects that is reached through static calls. The tests take objects
 * with or without a cap, return them and compare addresses. The expected counts assume an empty
 * pool at the start of each test.
 */
#include <gmock/gmock.h>

#include "foundation/util/pool_obj_mana.h"
#include "support/test_world.h"

namespace {

struct Spark : PoolObjMana<Spark> {
    void Init() override { ++inits; }
    int inits = 0;
};

struct Pool : testing::Test, TestWorld {
    // Gives null when max objects are already in use.
    Spark* take(int max) { return Spark::GetObj(prefab, root(), max); }

    platform::Prefab<Spark> prefab = [](platform::Node& node) -> Spark& { return node.add<Spark>(); };
};

TEST_F(Pool, ReusesTheFirstFreeObjectBeforeMakingAnother) {
    const std::array sparks{take(9), take(9), take(9)};
    sparks[2]->ReturnPool();
    sparks[1]->ReturnPool();
    // The object made earlier comes first, although the other was returned before it.
    EXPECT_EQ(take(9), sparks[1]);
    EXPECT_EQ(take(9), sparks[2]);
    EXPECT_EQ(sparks[1]->inits, 1);
    EXPECT_EQ(Spark::GetPoolCount(), 3);
    EXPECT_EQ(Spark::GetObj(prefab, root()).node().parent(), &root());
    EXPECT_EQ(Spark::GetPoolCount(), 4);
}

TEST_F(Pool, TheCapCountsObjectsInUseEvenAfterADoubleReturn) {
    Spark* first = take(2);
    ASSERT_TRUE(take(2));
    EXPECT_FALSE(take(2));
    first->ReturnPool();
    first->ReturnPool();
    // One object is free and one is in use, so a cap of 1 is already reached. Had the second
    // return been counted, this would succeed.
    EXPECT_FALSE(take(1));
    EXPECT_EQ(take(2), first);
    EXPECT_FALSE(take(2));
}

}  // namespace
