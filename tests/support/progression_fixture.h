/*
 * Gives each gtest test a new rig by inheritance; the test itself calls start.
 */
#pragma once

#include <gtest/gtest.h>

#include "support/progression_rig.h"

class ProgressionTest : public testing::Test, public ProgressionRig {};
