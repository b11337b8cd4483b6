#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace ic::test {

// A bare engine on a fixed 60 Hz clock with an empty asset tree of its own;
// tests put scene and template documents in it.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    void Step(int frames = 1);
    // Writes a document under the fixture's assets ("scenes/Menu.json", "resources/Car.json").
    void WriteAsset(const std::string& relativePath, const std::string& text);

    TempDir assets_;
    LogCapture log_;
    std::unique_ptr<Engine> engine_;
};

// Records lifecycle calls from several components in one list, in order.
struct CallLog {
    std::vector<std::string> calls;
    void Add(const std::string& who, const std::string& what) { calls.push_back(who + "." + what); }
    bool Has(const std::string& entry) const;
    int IndexOf(const std::string& entry) const;
};

}  // namespace ic::test
