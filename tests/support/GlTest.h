#pragma once
// Tests that draw: one hidden GL ES 3.0 context for the whole test program (SDL's offscreen driver
// unless SDL_VIDEODRIVER says otherwise), made on first use, and a fresh world per test.
#include "support/TestWorld.h"

#include <string>

// Makes (once) and returns whether the shared test context exists; *error says why not.
bool EnsureTestGlContext(std::string* error = nullptr);

class GlTest : public TestWorld {
protected:
    void SetUp() override;
    void TearDown() override;
};
