#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ic {

// The game's stock sounds, synthesised from fixed seeds so every build makes
// the same files. The authoring program writes each one to the resource store
// under its name ("Sounds/Horn" becomes Sounds/Horn.wav); clip fields refer to
// them by that name. Loops repeat without a click.
class SoundRecipes {
public:
    static constexpr int kSampleRate = 44100;

    // Every recipe's resource name, in a fixed order.
    static std::vector<std::string> Names();
    // None for a name that is not a recipe.
    static std::shared_ptr<AudioClip> Make(std::string_view name);

    static std::shared_ptr<AudioClip> Horn();
    static std::shared_ptr<AudioClip> IndicatorTick();
    static std::shared_ptr<AudioClip> Click();
    static std::shared_ptr<AudioClip> Coin();
    static std::shared_ptr<AudioClip> LowMoney();
    static std::shared_ptr<AudioClip> Brake();
    static std::shared_ptr<AudioClip> ReverseBeep();
    static std::shared_ptr<AudioClip> CrossingBell();  // loop
    static std::shared_ptr<AudioClip> MusicLoop();     // loop
    static std::shared_ptr<AudioClip> TrainEngine();   // loop
    static std::shared_ptr<AudioClip> TrainBrake();    // loop
};

}  // namespace ic
