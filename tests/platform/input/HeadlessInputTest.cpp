/*
 * Steps an engine with the headless input system installed and checks when fed input reaches a
 * component's Update. SpaceWatcher appends one entry per Update, so an index in its lists is a
 * frame number. The fixture adds the input system before the watcher, and the test feeds keys and
 * touches between calls to Step.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

// Notes in each Update whether Space went down and how many touches there are.
class SpaceWatcher : public Component {
    IC_COMPONENT(SpaceWatcher)
public:
    void Update() override {
        downs.push_back(Input::GetKeyDown(KeyCode::Space));
        touches.push_back(Input::touchCount());
    }
    std::vector<bool> downs;
    std::vector<int> touches;
};
IC_REGISTER_COMPONENT(SpaceWatcher);

class HeadlessInputFrames : public test::EngineFixture {
protected:
    HeadlessInputFrames() {
        engine_->AddSystem(std::make_unique<HeadlessInput>());
        watcher_ = SceneObject::Create("Watcher")->AddComponent<SpaceWatcher>();
    }

    SpaceWatcher* watcher_;
};

TEST_F(HeadlessInputFrames, WhatIsFedBetweenFramesIsSeenByTheNextFrameOnce) {
    Step();
    InputFeed::SetKey(KeyCode::Space, true);
    InputFeed::TouchDown(0, {10, 10});
    Step(2);
    // The lifted finger still counts in the fourth frame and is gone in the fifth, hence 0, 1, 1,
    // 1, 0.
    InputFeed::TouchUp(0, {10, 10});
    Step(2);
    EXPECT_EQ(watcher_->downs, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(watcher_->touches, (std::vector<int>{0, 1, 1, 1, 0}));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space)) << "still held";
}

}  // namespace
}  // namespace ic
