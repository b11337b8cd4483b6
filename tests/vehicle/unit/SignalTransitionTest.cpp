/*
 * Checks the turn signals and hazard lights as a state machine with four states and three buttons,
 * and then the blinking itself. SignalTest brings the lamp into a start state, presses a button
 * and follows the meshes and the tick sound through lit, dark and lit phases. The separate
 * SignalBlink tests measure phase length, colour and blinking without sound. Signal meshes switch
 * fully on or off without easing, so they can be compared right after a press.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "support/HeadlessGame.h"
#include "vehicle/VehicleLamp.h"
#include "vehicle/rig/LampRig.h"

namespace ic::test {
namespace {

enum class Signal { Off, Left, Right, Hazard };
enum class Press { Left, Right, Hazard };

// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// new one. The final return serves values outside the enum.
const char* NameOf(Signal s) {
    switch (s) {
        case Signal::Off: return "Off";
        case Signal::Left: return "Left";
        case Signal::Right: return "Right";
        case Signal::Hazard: return "Hazard";
    }
    return "?";
}
const char* NameOf(Press p) {
    switch (p) {
        case Press::Left: return "left";
        case Press::Right: return "right";
        case Press::Hazard: return "hazard";
    }
    return "?";
}

void Do(VehicleLamp& lamp, Press press) {
    switch (press) {
        case Press::Left: lamp.TombolSignalLeft(); break;
        case Press::Right: lamp.TombolSignalRight(); break;
        case Press::Hazard: lamp.TombolHazard(); break;
    }
}

// Fails the test when more than one signal flag is up.
Signal StateOf(const VehicleLamp& lamp) {
    // Hazard has a flag of its own and is not expressed as left and right together, so a valid
    // state has at most one flag up.
    const int up = int(lamp.isKiri) + int(lamp.isKanan) + int(lamp.isHazard);
    EXPECT_LE(up, 1) << "left " << lamp.isKiri << " right " << lamp.isKanan << " hazard " << lamp.isHazard;
    if (lamp.isHazard) return Signal::Hazard;
    if (lamp.isKiri) return Signal::Left;
    if (lamp.isKanan) return Signal::Right;
    return Signal::Off;
}

bool LeftBlinks(Signal s) { return s == Signal::Left || s == Signal::Hazard; }
bool RightBlinks(Signal s) { return s == Signal::Right || s == Signal::Hazard; }

struct Transition {
    Signal from;
    Press press;
    Signal to;
};

std::ostream& operator<<(std::ostream& out, const Transition& t) {
    return out << NameOf(t.from) << " + " << NameOf(t.press) << " -> " << NameOf(t.to);
}

// Holds all twelve pairs of state and button. Pressing the button of the active state turns it
// off; any other button switches straight to its own state.
const Transition kTransitions[] = {
    {Signal::Off, Press::Left, Signal::Left},        {Signal::Off, Press::Right, Signal::Right},
    {Signal::Off, Press::Hazard, Signal::Hazard},    {Signal::Left, Press::Left, Signal::Off},
    {Signal::Left, Press::Right, Signal::Right},     {Signal::Left, Press::Hazard, Signal::Hazard},
    {Signal::Right, Press::Right, Signal::Off},      {Signal::Right, Press::Left, Signal::Left},
    {Signal::Right, Press::Hazard, Signal::Hazard},  {Signal::Hazard, Press::Hazard, Signal::Off},
    {Signal::Hazard, Press::Left, Signal::Left},     {Signal::Hazard, Press::Right, Signal::Right},
};

// 20 frames a second: every phase boundary falls far from the moments looked at.
class SignalTest : public ::testing::TestWithParam<Transition> {
protected:
    // The step lets the lamp find its meshes before a button is pressed. game_ is declared ahead
    // of rig_ so that the game exists when the rig is made.
    SignalTest() : game_({.frameSeconds = 0.05}), rig_(LampRig::Make()) { game_.Step(); }

    // Checks both meshes on both sides, so a side that should be dark is verified along with the
    // lit one. Hazard expects all four at full factor.
    void ExpectLit(Signal s, const char* when) {
        const float left = LeftBlinks(s) ? VehicleLamp::signalMeshInt : 0.0f;
        const float right = RightBlinks(s) ? VehicleLamp::signalMeshInt : 0.0f;
        EXPECT_FLOAT_EQ(FactorOf(*rig_.leftFront), left) << when;
        EXPECT_FLOAT_EQ(FactorOf(*rig_.leftRear), left) << when;
        EXPECT_FLOAT_EQ(FactorOf(*rig_.rightFront), right) << when;
        EXPECT_FLOAT_EQ(FactorOf(*rig_.rightRear), right) << when;
    }
    void ExpectDark(const char* when) { ExpectLit(Signal::Off, when); }
    int Ticks() const { return SoundsOf(*rig_.source, "signal"); }

    HeadlessGame game_;
    LampRig rig_;
};

TEST_P(SignalTest, SwitchesAtOnceAndStartsWithALitPhase) {
    const Transition t = GetParam();
    // The start state is reached from Off by a single press of its own button; Off itself needs
    // none.
    if (t.from != Signal::Off) Do(*rig_.lamp, t.from == Signal::Left    ? Press::Left
                                              : t.from == Signal::Right ? Press::Right
                                                                        : Press::Hazard);
    ASSERT_EQ(StateOf(*rig_.lamp), t.from);
    game_.StepSeconds(0.1);  // inside the first lit phase of the old state
    ExpectLit(t.from, "before the press");
    // The start state has already made its own tick, so later counts are taken relative to this
    // value.
    const int ticksBefore = Ticks();

    Do(*rig_.lamp, t.press);

    // No frame runs between the press and these checks: flags, meshes and sound must change within
    // the call itself.
    EXPECT_EQ(StateOf(*rig_.lamp), t.to);
    ExpectLit(t.to, "right after the press");
    const bool blinks = t.to != Signal::Off;
    EXPECT_EQ(Ticks() - ticksBefore, blinks ? 1 : 0) << "one sound per lit phase, hazard included";

    // The samples fall 0.2, 0.5 and 0.8 seconds after the press. For them to land in the first
    // lit, the dark and the second lit phase, the blink interval must lie between about 0.27 and
    // 0.4 seconds; a value outside that needs new sample times.
    game_.StepSeconds(0.2);
    ExpectLit(t.to, "late in the first phase");
    game_.StepSeconds(0.3);
    ExpectDark("in the dark phase");
    EXPECT_EQ(Ticks() - ticksBefore, blinks ? 1 : 0);
    game_.StepSeconds(0.3);
    ExpectLit(t.to, "in the second lit phase");
    EXPECT_EQ(Ticks() - ticksBefore, blinks ? 2 : 0);
}

// No name generator is given, so the cases are numbered; the stream operator above makes them
// readable in failures.
INSTANTIATE_TEST_SUITE_P(AllTransitions, SignalTest, ::testing::ValuesIn(kTransitions));

TEST(SignalBlink, PhasesLastTheBlinkIntervalEach) {
    HeadlessGame game({.frameSeconds = 0.05});
    LampRig rig = LampRig::Make();
    game.Step();
    rig.lamp->TombolSignalRight();
    const double pressed = Time::time();
    // The middle of each phase over three full cycles.
    for (int phase = 0; phase < 6; ++phase) {
        // Measured from the press, phase 0 is sampled at half an interval and phase 3 at three and
        // a half, so errors in phase length add up and show in later phases.
        const double middle = (phase + 0.5) * static_cast<double>(VehicleLamp::blinkInterval);
        while (Time::time() - pressed < middle) game.Step();
        const bool lit = phase % 2 == 0;
        EXPECT_FLOAT_EQ(FactorOf(*rig.rightFront), lit ? VehicleLamp::signalMeshInt : 0.0f) << "phase " << phase;
        // A tick comes with each lit phase: phases 0 and 1 expect one, 2 and 3 two, 4 and 5 three.
        EXPECT_EQ(SoundsOf(*rig.source, "signal"), phase / 2 + 1) << "phase " << phase;
    }
}

TEST(SignalBlink, SignalMeshesLightInTheSignalColour) {
    HeadlessGame game;
    LampRig rig = LampRig::Make();
    game.Step();
    rig.lamp->TombolSignalLeft();
    // Read without a further step. The signal base colour (1, 0.6, 0, 1) times a factor of 3 gives
    // 3, 1.8, 0 and 3.
    const Color lit = EmissionOf(*rig.leftFront);
    EXPECT_FLOAT_EQ(lit.r, 3.0f);
    EXPECT_FLOAT_EQ(lit.g, 1.8f);
    EXPECT_FLOAT_EQ(lit.b, 0.0f);
    EXPECT_FLOAT_EQ(lit.a, 3.0f);
}

TEST(SignalBlink, WithoutASignalClipOrSourceItStillBlinks) {
    HeadlessGame game({.frameSeconds = 0.05});
    LampRig rig = LampRig::Make({.sounds = false});
    game.Step();
    rig.lamp->TombolHazard();
    // After 0.8 seconds the second lit phase is running, so a lit mesh shows that blinking went
    // through a dark phase and came back.
    game.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(FactorOf(*rig.leftRear), VehicleLamp::signalMeshInt);
    EXPECT_TRUE(rig.source->voices().empty());
    EXPECT_EQ(game.Log().Count(LogLevel::Error) + game.Log().Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace ic::test
