#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ic {

// Groups that sources play into, each with a level in decibels, nested under
// "Master". A group's gain is the product of the gains along its path to the
// master. Named parameters ("mainVolume") expose group levels to the settings.
class AudioMixer {
public:
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    struct Group {
        std::string name;
        const Group* parent = nullptr;
        float volumeDb = 0.0f;
    };

    // A lone "Master" group, nothing exposed.
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The game's mixer: Master with FX and Music under it, exposing "mainVolume",
    // "fxVolume" and "musicVolume". Default() is the one the game plays through;
    // the settings write its levels and every source reads them.
    static std::unique_ptr<AudioMixer> CreateGameMixer();
    static AudioMixer& Default();

    // 10^(dB/20), with kSilentDb and below exactly 0.
    static float DbToGain(float db);

    // None when the name is taken or the parent unknown.
    const Group* AddGroup(std::string name, std::string_view parent = "Master");
    const Group* FindGroup(std::string_view name) const;
    const Group& master() const { return *groups_.front(); }
    // False when the group is unknown or the parameter already exposed.
    bool Expose(std::string parameter, std::string_view group);

    // Found flags: an unknown parameter leaves `db` alone and changes nothing.
    bool GetFloat(std::string_view parameter, float& db) const;
    // Levels are kept within [kSilentDb, kMaxDb].
    bool SetFloat(std::string_view parameter, float db);

    float Gain(const Group& group) const;

private:
    struct Parameter {
        std::string name;
        size_t group;  // index in groups_
    };
    const Parameter* FindParameter(std::string_view name) const;
    size_t IndexOf(std::string_view group) const;

    std::vector<std::unique_ptr<Group>> groups_;
    std::vector<Parameter> parameters_;
};

}  // namespace ic
