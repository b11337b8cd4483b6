#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Singleton.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

// Keeps the first copy; a later one removes itself, as the wallet and the loader do.
class FirstKept : public Component, public Singleton<FirstKept> {
    IC_COMPONENT(FirstKept)
public:
    void Awake() override {
        if (!ClaimInstance()) Destroy(&sceneObject());
    }
};
IC_REGISTER_COMPONENT(FirstKept);

// The newest copy takes over, as the GPS and the sound player do.
class NewestKept : public Component, public Singleton<NewestKept> {
    IC_COMPONENT(NewestKept)
public:
    void Awake() override { TakeOverInstance(); }
};
IC_REGISTER_COMPONENT(NewestKept);

template <class T>
T* Spawn(const char* name) {
    return SceneObject::Create(name)->AddComponent<T>();
}

class SingletonSlot : public test::EngineFixture {};

TEST_F(SingletonSlot, TheObjectClaimsInAwakeAndTheSlotEmptiesWhenItIsDestroyed) {
    EXPECT_FALSE(FirstKept::Instance);
    FirstKept* first = Spawn<FirstKept>("First");
    NewestKept* newest = Spawn<NewestKept>("Newest");
    EXPECT_EQ(FirstKept::Instance, first);
    EXPECT_EQ(NewestKept::Instance, newest);

    Destroy(&first->sceneObject());
    EXPECT_EQ(FirstKept::Instance, first);  // destroys wait for the end of the frame
    Step();
    EXPECT_FALSE(FirstKept::Instance);

    DestroyImmediate(&newest->sceneObject());
    EXPECT_FALSE(NewestKept::Instance);
}

TEST_F(SingletonSlot, ASecondCopyIsRemovedWhenTheFirstIsKept) {
    FirstKept* first = Spawn<FirstKept>("First");
    Ref<FirstKept> second = Spawn<FirstKept>("Second");
    Step();
    EXPECT_EQ(FirstKept::Instance, first);
    EXPECT_FALSE(second);

    // A copy that wakes once the first has gone claims the empty slot.
    SceneObject* late = SceneObject::Create("Late");
    late->SetActive(false);
    auto* third = late->AddComponent<FirstKept>();
    DestroyImmediate(&first->sceneObject());
    EXPECT_FALSE(FirstKept::Instance);
    late->SetActive(true);
    EXPECT_EQ(FirstKept::Instance, third);
}

TEST_F(SingletonSlot, TheNewestCopyTakesOverAndTheOldOnesDeathLeavesItAlone) {
    NewestKept* first = Spawn<NewestKept>("First");
    NewestKept* second = Spawn<NewestKept>("Second");
    EXPECT_EQ(NewestKept::Instance, second);
    DestroyImmediate(&first->sceneObject());
    EXPECT_EQ(NewestKept::Instance, second);

    // The slot does not fall back to an older copy still alive.
    NewestKept* third = Spawn<NewestKept>("Third");
    DestroyImmediate(&third->sceneObject());
    EXPECT_FALSE(NewestKept::Instance);
    EXPECT_TRUE(Ref<NewestKept>(second));
}

TEST_F(SingletonSlot, UnloadingTheSceneEmptiesTheSlotUnlessTheObjectSurvivesLoads) {
    WriteAsset("scenes/Menu.json", R"({"objects": [
      {"id": 1, "name": "Wallet", "components": [{"type": "FirstKept"}]},
      {"id": 2, "name": "Sounds", "components": [{"type": "NewestKept"}]}]})");
    WriteAsset("scenes/Play.json", R"({"objects": [{"id": 1, "name": "Road"}]})");
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Menu"));
    ASSERT_TRUE(FirstKept::Instance);
    ASSERT_TRUE(NewestKept::Instance);
    DontDestroyOnLoad(FirstKept::Instance->sceneObject());

    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Play"));
    EXPECT_FALSE(NewestKept::Instance);
    ASSERT_TRUE(FirstKept::Instance);
    EXPECT_EQ(FirstKept::Instance->sceneObject().name(), "Wallet");
}

}  // namespace
}  // namespace ic
