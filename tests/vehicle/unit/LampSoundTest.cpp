/*
 * Checks which sound each lamp operation plays, how often and how loud. The table performs every
 * operation twice in a row, which separates the horn, sounding on each call, from brake and
 * reverse, sounding when the state changes to on. Two further tests cover switching off and on
 * again, and running with a missing clip or audio source.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/audio/AudioSource.h"
#include "support/HeadlessGame.h"
#include "vehicle/VehicleLamp.h"
#include "vehicle/rig/LampRig.h"

namespace ic::test {
namespace {

struct SoundCase {
    const char* name;
    std::function<void(VehicleLamp&)> act;  // done twice in a row
    const char* clip;
    int plays;  // after both
    float volume;
};

std::ostream& operator<<(std::ostream& out, const SoundCase& c) { return out << c.name; }

// Buttons and setters share the same rule: a second call while already braking or reversing adds
// no sound. The horn has no state to hold, so two calls give two plays.
const SoundCase kSounds[] = {
    {"Horn", [](VehicleLamp& l) { l.TombolBel(); }, "horn", 2, 1.0f},
    {"BrakeButton", [](VehicleLamp& l) { l.TombolRem(); }, "brake", 1, 0.6f},
    {"SetBrake", [](VehicleLamp& l) { l.SetBrake(true); }, "brake", 1, 0.6f},
    {"ReverseButton", [](VehicleLamp& l) { l.TombolMundur(); }, "reverse", 1, 0.6f},
    {"SetReverse", [](VehicleLamp& l) { l.SetReverse(true); }, "reverse", 1, 0.6f},
};

class LampSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(LampSound, PlaysOnceWhenTheLampComesOn) {
    const SoundCase& c = GetParam();
    HeadlessGame game;
    LampRig rig = LampRig::Make();
    game.Step();
    c.act(*rig.lamp);
    c.act(*rig.lamp);
    EXPECT_EQ(SoundsOf(*rig.source, c.clip), c.plays);
    EXPECT_FLOAT_EQ(LastVolumeOf(*rig.source, c.clip), c.volume);
    // The source's total must equal the count for the expected clip, so an extra sound from
    // another clip fails here.
    EXPECT_EQ(rig.source->voices().size(), static_cast<size_t>(c.plays)) << "no other sound";
}

INSTANTIATE_TEST_SUITE_P(Operations, LampSound, ::testing::ValuesIn(kSounds),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LampSound, SwitchingOffIsSilentAndRestartsTheSound) {
    HeadlessGame game;
    LampRig rig = LampRig::Make();
    game.Step();
    rig.lamp->TombolMundur();
    // Off is requested twice, by button and by setter; neither call may make a sound, which leaves
    // the count at one from switching on.
    rig.lamp->TombolMundurOff();
    rig.lamp->SetReverse(false);
    rig.lamp->TombolRem();
    rig.lamp->TombolRemOff();
    rig.lamp->SetBrake(false);
    EXPECT_FALSE(rig.lamp->isReversing);
    EXPECT_FALSE(rig.lamp->isBraking);
    EXPECT_EQ(SoundsOf(*rig.source, "reverse"), 1);
    EXPECT_EQ(SoundsOf(*rig.source, "brake"), 1);
    rig.lamp->SetReverse(true);
    rig.lamp->SetBrake(true);
    EXPECT_EQ(SoundsOf(*rig.source, "reverse"), 2);
    EXPECT_EQ(SoundsOf(*rig.source, "brake"), 2);
}

TEST(LampSound, AMissingClipSilencesOnlyThatSound) {
    HeadlessGame game;
    LampRig rig = LampRig::Make();
    rig.lamp->hornClip = AudioClipAsset();
    game.Step();
    rig.lamp->TombolBel();
    rig.lamp->TombolRem();
    EXPECT_EQ(rig.source->voices().size(), 1u);
    EXPECT_EQ(SoundsOf(*rig.source, "brake"), 1);

    // The rig keeps its own pointer to the source, so its voices can still be counted after the
    // lamp loses its reference. The reversing flag must change even though no sound can play.
    rig.lamp->audioSource = nullptr;
    rig.lamp->TombolMundur();
    EXPECT_TRUE(rig.lamp->isReversing);
    EXPECT_EQ(rig.source->voices().size(), 1u);
    EXPECT_EQ(game.Log().Count(LogLevel::Error) + game.Log().Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace ic::test
