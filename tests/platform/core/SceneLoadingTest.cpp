/*
 * Feeds JSON scene documents to the engine's scene manager and checks the objects built, the
 * frames on which things happen and what remains after a cancel or an error. Tests write documents
 * as assets, load them by name, either at once or in the background, and step the engine by hand,
 * so timing is measured in frames. A background load passes through parsing, a ready state at 90
 * percent, waking and starting before its objects join the update loop. The tests for broken
 * documents keep a good scene active and expect it to be untouched by the failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "SceneFiles.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

using test::Holder;

// Notes the frame of each of its calls, and what it could see of its scene.
class Sleeper : public Component {
    IC_COMPONENT(Sleeper)
public:
    // -1 marks a call that hasn't happened yet; Update relies on it to record only its first
    // frame.
    int64_t awakeFrame = -1;
    int64_t startFrame = -1;
    int64_t firstUpdateFrame = -1;
    int updates = 0;
    int routineTurnsBeforeUpdate = 0;
    bool allAwakeAtStart = false;

    void Awake() override { awakeFrame = Time::frameCount(); }
    void Start() override {
        startFrame = Time::frameCount();
        // Start must not run while objects of the scene are still being woken, so this records
        // whether waking was over.
        allAwakeAtStart = !SceneManager::Get().waking();
        StartRoutine(Tick());
    }
    void Update() override {
        if (firstUpdateFrame < 0) firstUpdateFrame = Time::frameCount();
        ++updates;
    }

private:
    // Runs for as long as the component's routines do and counts the turns it gets before the
    // first Update. The count stays 0 only if routines are held back along with updates, and if
    // Update comes before the routine's turn in the first shared frame.
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            if (firstUpdateFrame < 0) ++routineTurnsBeforeUpdate;
        }
    }
};
IC_REGISTER_COMPONENT(Sleeper);

// A root with `count` children, each with a Sleeper.
std::string SleepersScene(int count) {
    // The root takes id 1 and the children 2 to count + 1, so a count of 2 gives three Sleepers.
    // The root is listed first because a parent must appear before its children.
    std::string objects = R"({"id": 1, "name": "Root", "components": [{"type": "Sleeper"}]})";
    for (int id = 2; id <= count + 1; ++id) {
        objects += R"(, {"id": )" + std::to_string(id) + R"(, "name": "S)" + std::to_string(id) +
                   R"(", "parent": 1, "components": [{"type": "Sleeper"}]})";
    }
    return "{\"objects\": [" + objects + "]}";
}

// The Manager's fields refer to ids 2 and 3, which are listed after it: references may point
// forward, though parents may not. They are written both with and without a type. "Other" is
// inactive, so the tests can tell lookups that skip inactive objects from those that don't.
const char* kMenu = R"({"objects": [
  {"id": 1, "name": "Manager", "tag": "GameController", "position": [1, 2, 3],
   "components": [{"type": "Holder", "fields": {
      "count": 7, "speed": 2.5, "label": "Kota →", "offset": [0, 1, 0], "tint": [1, 0, 0, 1], "mode": 1,
      "target": {"id": 3}, "point": {"id": 2, "type": "Transform"}, "partner": {"id": 3, "type": "Holder"},
      "points": [{"id": 2}, null, {"id": 3}],
      "wheels": [{"radius": 0.4, "front": true}, {}]}}]},
  {"id": 2, "name": "Spawn", "parent": 1, "euler": [0, 90, 0]},
  {"id": 3, "name": "Other", "active": false, "layer": "Traffic", "components": [{"type": "Holder"}]}
]})";

class SceneLoading : public test::EngineFixture {
protected:
    SceneLoading() {
        WriteAsset("scenes/Menu.json", kMenu);
        WriteAsset("scenes/Play.json", R"({"objects": [{"id": 1, "name": "Road", "tag": "Road"}]})");
    }
    // A load gets ready over a few frames once its data is in.
    bool StepUntilDone(const SceneLoad& load) {
        // The limit makes a stuck load fail the test instead of looping for ever.
        for (int frame = 0; frame < SceneManager::kParseFrames + 10 && !load.isDone(); ++frame) Step();
        return load.isDone();
    }
};

TEST_F(SceneLoading, ReadsEveryKindOfFieldAndResolvesReferences) {
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Menu"));
    EXPECT_EQ(engine_->Scenes().GetActiveScene().name(), "Menu");
    SceneObject* manager = FindWithTag("GameController");
    ASSERT_NE(manager, nullptr);
    Holder& h = *manager->GetComponent<Holder>();
    EXPECT_EQ(h.count, 7);
    EXPECT_FLOAT_EQ(h.speed, 2.5f);
    EXPECT_EQ(h.label, "Kota →");
    EXPECT_EQ(h.tint, Color::Red());
    EXPECT_EQ(h.mode, Holder::Mode::Wild);
    ASSERT_TRUE(h.target);
    EXPECT_EQ(h.target->name(), "Other");
    EXPECT_FALSE(h.target->activeSelf());
    EXPECT_EQ(h.target->layer(), Layers::Traffic);
    EXPECT_EQ(h.point->sceneObject().name(), "Spawn");
    EXPECT_EQ(h.partner.get(), h.target->GetComponent<Holder>());
    ASSERT_EQ(h.points.size(), 3u);
    // A null entry keeps its place in the list, so the reference after it is still the third.
    EXPECT_FALSE(h.points[1]);
    EXPECT_EQ(h.points[2].get(), &h.target->transform());
    ASSERT_EQ(h.wheels.size(), 2u);
    EXPECT_TRUE(h.wheels[0].front);
    // The second wheel was an empty object and keeps its default radius.
    EXPECT_FLOAT_EQ(h.wheels[1].radius, 0.3f);
    // Spawn is turned 90 degrees about y, which swings its forward axis onto +x. Its parent has no
    // rotation, so nothing else adds to the angle.
    EXPECT_NEAR(h.point->forward().x, 1.0f, 1e-5f);
    EXPECT_EQ(h.awakeCount, 1);
    EXPECT_EQ(h.partner->awakeCount, 0);  // its object is inactive
}

TEST_F(SceneLoading, NamesMatchRegardlessOfCase) {
    // The scene is found from "menu" but is named "Menu", after the file and not the request.
    EXPECT_TRUE(engine_->Scenes().LoadSceneImmediate("menu"));
    EXPECT_EQ(engine_->Scenes().GetActiveScene().name(), "Menu");
    EXPECT_FALSE(engine_->Scenes().LoadSceneImmediate("Garage"));
    EXPECT_TRUE(log_.ContainsText("Scene 'Garage' couldn't be loaded"));
}

TEST_F(SceneLoading, BackgroundLoadReportsNinetyPercentThenActivates) {
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Menu"));
    auto load = engine_->Scenes().LoadSceneAsync("play");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->progress(), 0.0f);
    float before = 0;
    // Covers all but the last parsing frame. Progress must rise on each step yet stay below
    // parsing's share of the 0.9 that marks a ready load.
    for (int frame = 1; frame < SceneManager::kParseFrames; ++frame) {
        Step();  // the file is still the worker's, and the progress creeps on
        EXPECT_GT(load->progress(), before);
        EXPECT_LT(load->progress(), 0.9f * SceneManager::kParseShare);
        before = load->progress();
    }
    // This step is number kParseFrames: the load becomes ready, yet the old scene stays active
    // until a later frame.
    Step();
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(engine_->Scenes().GetActiveScene().name(), "Menu");
    EXPECT_TRUE(StepUntilDone(*load));
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(engine_->Scenes().GetActiveScene().name(), "Play");
    // The Manager belonged to Menu, so activating Play must have removed it.
    EXPECT_EQ(FindWithTag("GameController"), nullptr);
}

TEST_F(SceneLoading, HeldActivationWaitsAtNinetyPercent) {
    auto load = engine_->Scenes().LoadSceneAsync("Play");
    // Has to be cleared before the load is ready, or the load would go on to activate by itself.
    load->allowSceneActivation = false;
    // Steps four frames past the point of readiness, so a load that ignored the hold would have
    // had time to move on.
    Step(SceneManager::kParseFrames + 4);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    load->allowSceneActivation = true;
    EXPECT_TRUE(StepUntilDone(*load));
}

TEST_F(SceneLoading, ACancelledLoadNeverActivatesAndTheNextOneRuns) {
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Menu"));
    auto play = engine_->Scenes().LoadSceneAsync("Play");
    // Play is now ready but not active: its objects already exist beside Menu's, which is why
    // cancelling lowers the object count below.
    Step(SceneManager::kParseFrames);
    const size_t objectsBefore = engine_->ObjectCount();
    // Requested while Play is still pending, so it can run only once Play is out of the way.
    auto back = engine_->Scenes().LoadSceneAsync("Menu");
    EXPECT_TRUE(engine_->Scenes().Cancel(play));
    // A cancelled load also counts as failed, so code that must tell the two apart has to check
    // cancelled().
    EXPECT_TRUE(play->failed() && play->cancelled());
    EXPECT_LT(engine_->ObjectCount(), objectsBefore);
    EXPECT_TRUE(StepUntilDone(*back));
    EXPECT_EQ(engine_->Scenes().GetActiveScene().name(), "Menu");
    // A finished load can no longer be cancelled, and the refusal logs no error.
    EXPECT_FALSE(engine_->Scenes().Cancel(back));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SceneLoading, ALoadCancelledWhileItsFileIsParsedLeavesNothingBehind) {
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Menu"));
    auto play = engine_->Scenes().LoadSceneAsync("Play");
    // After a single step the file is still being parsed, so this cancel comes before any object
    // of Play exists.
    Step();
    EXPECT_TRUE(engine_->Scenes().Cancel(play));
    // Goes past the frame on which the load would have been ready, so a late parse result that was
    // still used would show.
    Step(SceneManager::kParseFrames + 2);
    EXPECT_FALSE(engine_->Scenes().loading());
    EXPECT_EQ(engine_->Scenes().GetActiveScene().name(), "Menu");
    EXPECT_EQ(FindWithTag("Road"), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SceneLoading, AFailedLoadNobodyHoldsEndsCleanly) {
    WriteAsset("scenes/Broken.json", "{");
    // The caller gets no handle to ask, so the log is the only place where this failure can be
    // seen.
    engine_->Scenes().LoadScene("Broken");
    Step(2);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log_.ContainsText("Scene 'Broken' couldn't be loaded"));
}

TEST_F(SceneLoading, SurvivorsOutliveLoadsAndRefsToTheUnloadedSceneEmpty) {
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Menu"));
    // Created in Menu, the active scene, so without the next call it would be unloaded together
    // with Menu.
    SceneObject* keeper = SceneObject::Create("Loader");
    DontDestroyOnLoad(*keeper);
    // A Ref turns empty when its object is destroyed, where a raw pointer would dangle. The keeper
    // can be held by raw pointer because it survives the load.
    Ref<SceneObject> inMenu = FindWithTag("GameController");
    ASSERT_TRUE(inMenu);
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Play"));
    EXPECT_FALSE(inMenu);
    EXPECT_EQ(FindObject("Loader"), keeper);
    EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");
}

TEST_F(SceneLoading, ABackgroundLoadWakesThenStartsOverFramesAndUpdatesOnlyOnceAllHaveStarted) {
    // Large enough that neither waking nor starting fits in one frame. If the limits were 50 and
    // 40, the larger of 150 and 80 gives 150 children, and 151 Sleepers with the root.
    const int count = static_cast<int>(std::max(SceneManager::kWakesPerFrame * 3, Engine::kStartsPerFrame * 2));
    WriteAsset("scenes/Big.json", SleepersScene(count));
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Menu"));
    SceneObject* keeper = SceneObject::Create("Keeper");
    // Lives outside the scene being loaded, so it shows whether the rest of the game keeps running
    // during activation.
    auto* survivor = keeper->AddComponent<Sleeper>();
    DontDestroyOnLoad(*keeper);
    Ref<SceneObject> inMenu = FindWithTag("GameController");
    // Lets the survivor start and get its first updates before the load begins.
    Step();

    auto load = engine_->Scenes().LoadSceneAsync("Big");
    int framesActivating = 0;
    int survivorUpdatesWhileActivating = 0;
    for (int frame = 0; frame < 100 && !load->isDone(); ++frame) {
        // The difference across one Step is the survivor's updates in that frame. Only frames that
        // end with activation still under way are counted.
        const int before = survivor->updates;
        Step();
        if (engine_->Scenes().activating()) {
            ++framesActivating;
            survivorUpdatesWhileActivating += survivor->updates - before;
            EXPECT_FALSE(inMenu);  // the old scene went as waking began
        }
    }
    ASSERT_TRUE(load->isDone());
    EXPECT_GE(framesActivating, 2);
    // Comes to one update for each activating frame, so the load neither pauses the survivor nor
    // updates it twice.
    EXPECT_EQ(survivorUpdatesWhileActivating, framesActivating);
    // Gives every Sleeper time for its first Update. One that hadn't had it would still hold -1
    // and drag firstUpdate down.
    Step(2);

    std::vector<Sleeper*> sleepers = FindObjectsOfType<Sleeper>();
    // The survivor woke and started before the load, so its frames would spoil the minima and
    // maxima below.
    std::erase(sleepers, survivor);
    ASSERT_EQ(sleepers.size(), static_cast<size_t>(count + 1));
    // Maxima start at 0 and minima at the largest value, so the first Sleeper sets them. The
    // checks below demand separate phases: waking in frames 10 to 12, starts in 13 and 14 and
    // every first update in 15 would pass, but a start in frame 12 would not.
    int64_t lastAwake = 0, firstStart = INT64_MAX, lastStart = 0, firstUpdate = INT64_MAX, lastFirstUpdate = 0;
    int routineTurnsBeforeUpdate = 0;
    for (const Sleeper* s : sleepers) {
        lastAwake = std::max(lastAwake, s->awakeFrame);
        firstStart = std::min(firstStart, s->startFrame);
        lastStart = std::max(lastStart, s->startFrame);
        firstUpdate = std::min(firstUpdate, s->firstUpdateFrame);
        lastFirstUpdate = std::max(lastFirstUpdate, s->firstUpdateFrame);
        routineTurnsBeforeUpdate += s->routineTurnsBeforeUpdate;
        EXPECT_TRUE(s->allAwakeAtStart);
    }
    EXPECT_GT(lastAwake, sleepers.front()->awakeFrame);  // spread over frames
    EXPECT_LT(lastAwake, firstStart);
    EXPECT_GT(lastStart, firstStart);  // spread too
    EXPECT_LT(lastStart, firstUpdate);
    EXPECT_EQ(firstUpdate, lastFirstUpdate);  // all join the loop together
    EXPECT_EQ(routineTurnsBeforeUpdate, 0);   // routines they started wait as well
    EXPECT_GT(survivor->updates, 0);
    EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SceneLoading, AWakingLoadCannotBeCancelledAndTheNextWaitsForIt) {
    // Twice the per-frame limit plus the root can't be woken in one frame, so the test can step in
    // while waking is still under way.
    WriteAsset("scenes/Big.json", SleepersScene(static_cast<int>(SceneManager::kWakesPerFrame) * 2));
    auto big = engine_->Scenes().LoadSceneAsync("Big");
    while (!engine_->Scenes().activating()) Step();
    auto menu = engine_->Scenes().LoadSceneAsync("Menu");
    // Waking has begun and the old scene is already gone, so there is nothing to go back to and
    // the cancel is refused.
    EXPECT_FALSE(engine_->Scenes().Cancel(big));
    EXPECT_TRUE(StepUntilDone(*big));
    EXPECT_FALSE(big->failed());
    EXPECT_TRUE(StepUntilDone(*menu));
    EXPECT_EQ(engine_->Scenes().GetActiveScene().name(), "Menu");
}

TEST_F(SceneLoading, QueriesWalkTheHierarchyInOrder) {
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Menu"));
    EXPECT_EQ(FindObjectsOfType<Holder>().size(), 1u);        // "Other" is inactive
    EXPECT_EQ(FindObjectsOfType<Holder>(true).size(), 2u);
    // A slash steps from parent to child, so this finds Spawn under Manager.
    EXPECT_EQ(FindObject("Manager/Spawn")->name(), "Spawn");
    EXPECT_EQ(FindObject("Other"), nullptr);
    std::vector<std::string> names;
    // AllObjects includes inactive objects, so "Other" is listed although FindObject misses it.
    // Spawn follows its parent.
    for (SceneObject* o : engine_->Scenes().GetActiveScene().AllObjects()) names.push_back(o->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Manager", "Spawn", "Other"}));
}

struct MalformedCase {
    std::string document;
    const char* message;  // part of the one error line
};

// Chains each object to the one before it: a depth of 3 gives 1, then 2 under 1, then 3 under 2.
// The JSON itself stays flat, so a long chain runs into the limit on parents and not the one on
// nesting.
std::string DeepParentChain(int depth) {
    std::string objects = "{\"id\": 1}";
    for (int id = 2; id <= depth; ++id) {
        objects += ", {\"id\": " + std::to_string(id) + ", \"parent\": " + std::to_string(id - 1) + "}";
    }
    return "{\"objects\": [" + objects + "]}";
}

TEST_F(SceneLoading, MalformedDocumentsFailCleanlyWithOneClearError) {
    // Some cases differ only in where they fail. 1e999 is too large for a double, so the JSON is
    // refused, while 1e300 fits a double but not a float and is reported against its field. Layer
    // 4294967306 is 2^32 + 10 and would pass for layer 10 if cut to 32 bits. The 100 nested
    // brackets exceed the limit of 64.
    const MalformedCase cases[] = {
        {"{\"objects\": [", "not a valid JSON document"},
        {"[]", "must be a JSON object"},
        {"{\"objects\": 3}", "needs an \"objects\" list"},
        {"{\"objects\": [{\"name\": \"A\"}]}", "object #1: needs a whole-number \"id\""},
        {"{\"objects\": [{\"id\": 1}, {\"id\": 1}]}", "id 1 is used twice"},
        {"{\"objects\": [{\"id\": 1, \"name\": \"A\", \"parent\": 9}]}",
         "object \"A\" (id 1), field \"parent\": no earlier object has id 9"},
        {"{\"objects\": [{\"id\": 1, \"name\": \"A\", \"components\": [{\"type\": \"Nope\"}]}]}",
         "object \"A\" (id 1): unknown component type \"Nope\""},
        {"{\"objects\": [{\"id\": 1, \"name\": \"A\", \"components\": [{\"type\": \"Holder\", \"fields\": {\"count\": \"x\"}}]}]}",
         "object \"A\" (id 1), component \"Holder\", field \"count\": expected a whole number, got \"x\""},
        {"{\"objects\": [{\"id\": 1, \"name\": \"A\", \"components\": [{\"type\": \"Holder\", \"fields\": {\"wheels\": [{\"radius\": true}]}}]}]}",
         "field \"wheels[0].radius\": expected a number"},
        {"{\"objects\": [{\"id\": 1, \"name\": \"A\", \"components\": [{\"type\": \"Holder\", \"fields\": {\"target\": {\"id\": 5}}}]}]}",
         "field \"target\": no object has id 5"},
        {"{\"objects\": [{\"id\": 1, \"name\": \"A\", \"components\": [{\"type\": \"Holder\", \"fields\": {\"partner\": {\"id\": 1, \"type\": \"Transform\"}}}]}]}",
         "field \"partner\""},
        {"{\"objects\": [{\"id\": 1, \"name\": \"A\", \"layer\": \"Sky\"}]}", "field \"layer\": no such layer"},
        {"{\"objects\": [{\"id\": 1, \"name\": \"A\", \"position\": [1, 2]}]}", "field \"position\": expected [x, y, z]"},
        {"{\"objects\": [{\"id\": 1, \"name\": \"A\", \"position\": [1e999, 0, 0]}]}", "not a valid JSON document"},
        {"{\"objects\": [{\"id\": 1, \"name\": \"A\", \"position\": [1e300, 0, 0]}]}",
         "field \"position\": number out of range"},
        {"{\"objects\": [{\"id\": 1, \"name\": \"A\", \"rotation\": [0, 0, 0, 0]}]}",
         "field \"rotation\": a rotation must not be [0, 0, 0, 0]"},
        {"{\"objects\": [{\"id\": 1, \"name\": \"A\", \"layer\": 4294967306}]}", "field \"layer\": no such layer"},
        {"{\"objects\": [{\"id\": 1, \"name\": " + std::string(100, '[') + std::string(100, ']') + "}]}",
         "nested deeper than 64 levels"},
        {DeepParentChain(300), "levels of parents"},
    };
    // Play holds a single object, which is why the object count must be 1 again after each
    // failure.
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Play"));
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.document);
        WriteAsset("scenes/Broken.json", c.document);
        // Clears what earlier cases logged, so the count of one error below belongs to this
        // document alone.
        log_.Clear();
        EXPECT_FALSE(engine_->Scenes().LoadSceneImmediate("Broken"));
        EXPECT_EQ(log_.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log_.ContainsText(c.message));
        EXPECT_TRUE(log_.ContainsText("Broken.json"));
        EXPECT_EQ(engine_->Scenes().GetActiveScene().name(), "Play");
        EXPECT_EQ(engine_->ObjectCount(), 1u);  // nothing of the broken scene is left
    }
}

TEST_F(SceneLoading, EnumNumbersOutsideTheEnumAreLoadErrorsNamingTheField) {
    struct EnumCase {
        const char* fields;
        const char* message;
    };
    // 4294967297 is 2^32 + 1 and would pass as 1, a valid Mode, if it were cut to 32 bits before
    // the range check. Enumerator names are refused as well. In the wheels case the first side, 2,
    // is valid, so the error must name index 1.
    const EnumCase cases[] = {
        {R"("mode": -1)", R"(field "mode": expected a whole number from 0 to 1, got -1)"},
        {R"("mode": 2)", R"(field "mode": expected a whole number from 0 to 1, got 2)"},
        {R"("mode": 4294967297)", R"(field "mode": expected a whole number from 0 to 1, got 4294967297)"},
        {R"("mode": "Wild")", R"(field "mode": expected a whole number from 0 to 1, got "Wild")"},
        {R"("mode": 0.5)", R"(field "mode": expected a whole number from 0 to 1, got 0.5)"},
        {R"("mode": null)", R"(field "mode": expected a whole number from 0 to 1, got null)"},
        {R"("wheels": [{"side": 2}, {"side": 3}])",
         R"(field "wheels[1].side": expected a whole number from 0 to 2, got 3)"},
    };
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Play"));
    for (const EnumCase& c : cases) {
        SCOPED_TRACE(c.fields);
        WriteAsset("scenes/Broken.json", std::string(R"({"objects": [{"id": 1, "name": "A", "components": [)") +
                                             R"({"type": "Holder", "fields": {)" + c.fields + "}}]}]}");
        log_.Clear();
        EXPECT_FALSE(engine_->Scenes().LoadSceneImmediate("Broken"));
        EXPECT_EQ(log_.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log_.ContainsText(std::string(R"(object "A" (id 1), component "Holder", )") + c.message));
        EXPECT_EQ(engine_->ObjectCount(), 1u);
    }

    // The counterpart to the errors above: the first and last number of a range must be accepted,
    // here 0 and 2 for Side and 1 for Mode.
    WriteAsset("scenes/Edges.json", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Holder",
        "fields": {"mode": 1, "wheels": [{"side": 0}, {"side": 2}]}}]}]})");
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Edges"));
    const Holder& h = *FindObject("A")->GetComponent<Holder>();
    EXPECT_EQ(h.mode, Holder::Mode::Wild);
    ASSERT_EQ(h.wheels.size(), 2u);
    EXPECT_EQ(h.wheels[1].side, Holder::Side::Right);
}

// A wrong value fails the load, but an unknown key only warns, so a misspelt field shows up in the
// log and not in the result.
TEST_F(SceneLoading, UnknownFieldsAreWarnedAboutAndIgnored) {
    WriteAsset("scenes/Typo.json",
               R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Holder", "fields": {"cuont": 3}}]}]})");
    EXPECT_TRUE(engine_->Scenes().LoadSceneImmediate("Typo"));
    EXPECT_TRUE(log_.ContainsText("unknown field \"cuont\" ignored"));
}

}  // namespace
}  // namespace ic
