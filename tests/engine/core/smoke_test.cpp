/*
 * Passes as soon as the test program compiles, links and runs.
 */
#include "tests/support/test_game.h"
TEST(Smoke, Builds) { SUCCEED(); }
