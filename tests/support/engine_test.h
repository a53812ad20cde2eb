#pragma once

#include <gmock/gmock.h>

#include "support/headless_engine.h"

namespace Testing {

/// The base of a test that needs a running engine.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(EngineOptions options = {}) : engine(std::move(options)) {}

    HeadlessEngine engine;
};

}  // namespace Testing
