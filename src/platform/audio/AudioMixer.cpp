/*
 * Holds a tree of groups and a table of named parameters that point into it by index. Settings
 * write levels in decibels through the parameters, and Gain turns them into a linear factor
 * whenever it is asked, so a change needs no further update.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace ic {

// Master has to be the first group, because master() returns the front one.
AudioMixer::AudioMixer() { groups_.push_back(std::make_unique<Group>(Group{"Master"})); }

std::unique_ptr<AudioMixer> AudioMixer::CreateGameMixer() {
    auto mixer = std::make_unique<AudioMixer>();
    mixer->AddGroup("FX");
    mixer->AddGroup("Music");
    mixer->Expose("mainVolume", "Master");
    mixer->Expose("fxVolume", "FX");
    mixer->Expose("musicVolume", "Music");
    return mixer;
}

AudioMixer& AudioMixer::Default() {
    // A hub like the listener volume: one mixer for the whole run.
    static const std::unique_ptr<AudioMixer> mixer = CreateGameMixer();
    return *mixer;
}

// 0 dB gives 1, 20 dB gives 10 and -20 dB gives 0.1.
float AudioMixer::DbToGain(float db) {
    if (db <= kSilentDb) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

// The parent must already exist, so a chain of parents cannot loop. Groups are held by pointer,
// which keeps parent links valid when the vector grows.
const AudioMixer::Group* AudioMixer::AddGroup(std::string name, std::string_view parent) {
    const Group* above = FindGroup(parent);
    if (!above || FindGroup(name)) return nullptr;
    groups_.push_back(std::make_unique<Group>(Group{std::move(name), above}));
    return groups_.back().get();
}

size_t AudioMixer::IndexOf(std::string_view group) const {
    for (size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i]->name == group) return i;
    }
    // The size stands for "not found"; callers compare against it.
    return groups_.size();
}

const AudioMixer::Group* AudioMixer::FindGroup(std::string_view name) const {
    const size_t at = IndexOf(name);
    return at < groups_.size() ? groups_[at].get() : nullptr;
}

bool AudioMixer::Expose(std::string parameter, std::string_view group) {
    const size_t at = IndexOf(group);
    if (at == groups_.size() || FindParameter(parameter)) return false;
    parameters_.push_back({std::move(parameter), at});
    return true;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const Parameter& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    const Parameter* p = FindParameter(parameter);
    if (!p) return false;
    db = groups_[p->group]->volumeDb;
    return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    const Parameter* p = FindParameter(parameter);
    if (!p) return false;
    // NaN passes through clamp, so it is turned into silence here.
    groups_[p->group]->volumeDb = std::isnan(db) ? kSilentDb : std::clamp(db, kSilentDb, kMaxDb);
    return true;
}

// With FX and Master both at -20 dB, a source in FX gets 0.1 * 0.1 = 0.01. One silent group on the
// path silences everything below it.
float AudioMixer::Gain(const Group& group) const {
    float gain = 1.0f;
    for (const Group* g = &group; g; g = g->parent) gain *= DbToGain(g->volumeDb);
    return gain;
}

}  // namespace ic
