/*
 * Builds each stock sound from scratch as a clip, out of pitched notes and filtered noise. A table
 * pairs resource names with the functions that make them, and lookup by name runs the matching
 * one. Apart from the engine, which another synth renders, a recipe fills one or more buffers,
 * filters them, mixes them, levels the result and converts it to a clip. That order matters: a
 * filter or a levelling step touches only what is already in its buffer.
 */
#include "platform/audio/SoundRecipes.h"

#include <cmath>

#include "platform/audio/EngineLoopSynth.h"
#include "platform/audio/SoundSynth.h"

namespace ic {
namespace {

using Tone = SoundSynth::Tone;

// Equal temperament around MIDI note 69 at 440 Hz, doubling every 12 notes: Note(57) is 440 *
// 2^(-12/12) = 220 Hz.
float Note(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// Full level with no fade at either end. With no release, a tone as long as its loop buffer stops
// exactly at the seam instead of overlapping its own start.
const Envelope kSteady{0, 0, 1, 0};

struct Recipe {
    const char* name;
    std::shared_ptr<AudioClip> (*make)();
};

// Names and Make see only what is listed here, so a new sound needs an entry, and the order here
// is the order Names returns. Each name is repeated in the recipe's own conversion call; keep the
// two the same.
const Recipe kRecipes[] = {
    {"Sounds/Horn", SoundRecipes::Horn},
    {"Sounds/IndicatorTick", SoundRecipes::IndicatorTick},
    {"Sounds/Click", SoundRecipes::Click},
    {"Sounds/Coin", SoundRecipes::Coin},
    {"Sounds/LowMoney", SoundRecipes::LowMoney},
    {"Sounds/Brake", SoundRecipes::Brake},
    {"Sounds/ReverseBeep", SoundRecipes::ReverseBeep},
    {"Sounds/CrossingBell", SoundRecipes::CrossingBell},
    {"Sounds/Music", SoundRecipes::MusicLoop},
    {"Sounds/TrainEngine", SoundRecipes::TrainEngine},
    {"Sounds/TrainBrake", SoundRecipes::TrainBrake},
};

constexpr int kRate = SoundRecipes::kSampleRate;

}  // namespace

std::vector<std::string> SoundRecipes::Names() {
    std::vector<std::string> names;
    for (const Recipe& r : kRecipes) names.emplace_back(r.name);
    return names;
}

// Compares the text exactly, case included. Nothing is cached here: each successful call runs the
// recipe again, so keep the clip if it is needed often.
std::shared_ptr<AudioClip> SoundRecipes::Make(std::string_view name) {
    for (const Recipe& r : kRecipes) {
        if (name == r.name) return r.make();
    }
    return nullptr;
}

std::shared_ptr<AudioClip> SoundRecipes::Horn() {
    // Two reeds a little under a minor third apart, as twin horns are tuned.
    SoundSynth s(kRate, 0.6f, 11);
    // 0.52 s held plus the 0.06 s release ends at 0.58 s, inside the 0.6 s buffer; in a buffer
    // that does not loop, anything later is dropped.
    const Envelope blow{0.015f, 0.05f, 0.85f, 0.06f};
    for (float hz : {415.0f, 498.0f}) {
        s.Add({.wave = Waveform::Square, .frequency = hz, .duration = 0.52f, .amplitude = 0.3f, .envelope = blow,
               .pulseWidth = 0.42f});
    }
    s.Filter(Biquad::LowPass(2600, 0.9f, kRate));
    s.Filter(Biquad::HighPass(220, 0.7f, kRate));
    // Levelled last, because the filters change the peak.
    s.Normalize(0.8f);
    return s.ToClip("Sounds/Horn");
}

std::shared_ptr<AudioClip> SoundRecipes::IndicatorTick() {
    // The relay's click: a sharp snap with a short metallic ring.
    SoundSynth snap(kRate, 0.06f, 12);
    snap.Add({.wave = Waveform::Noise, .duration = 0.03f, .amplitude = 0.8f, .envelope = Envelope::Percussive(0.0002f, 0.003f)});
    snap.Filter(Biquad::BandPass(2800, 1.5f, kRate));
    SoundSynth s(kRate, 0.06f, 12);
    s.Mix(snap);
    s.Add({.frequency = 1750, .duration = 0.05f, .amplitude = 0.25f, .envelope = Envelope::Percussive(0.0005f, 0.008f)});
    s.Add({.frequency = 620, .duration = 0.05f, .amplitude = 0.2f, .envelope = Envelope::Percussive(0.001f, 0.01f)});
    s.Normalize(0.7f);
    return s.ToClip("Sounds/IndicatorTick");
}

std::shared_ptr<AudioClip> SoundRecipes::Click() {
    SoundSynth s(kRate, 0.05f, 13);
    // Being percussive, the note lasts the longer of 0.04 s and seven decays, 0.049 s, and the
    // glide from 1300 to 700 Hz is spread over that longer time.
    s.Add({.frequency = 1300, .endFrequency = 700, .duration = 0.04f, .amplitude = 0.6f,
           .envelope = Envelope::Percussive(0.0005f, 0.007f)});
    SoundSynth tick(kRate, 0.05f, 13);
    tick.Add({.wave = Waveform::Noise, .duration = 0.01f, .amplitude = 0.4f, .envelope = Envelope::Percussive(0.0001f, 0.0015f)});
    tick.Filter(Biquad::HighPass(3000, 0.7f, kRate));
    s.Mix(tick);
    s.Normalize(0.6f);
    return s.ToClip("Sounds/Click");
}

std::shared_ptr<AudioClip> SoundRecipes::Coin() {
    SoundSynth s(kRate, 0.9f, 14);
    s.Add({.wave = Waveform::Square, .frequency = Note(83), .duration = 0.07f, .amplitude = 0.3f,
           .envelope = {0.002f, 0, 1, 0.005f}});
    // Five semitones above the first note and starting as that one is released. It rings for 7 *
    // 0.11 = 0.77 s, so it ends at 0.84 s of the 0.9 s buffer.
    s.Add({.wave = Waveform::Square, .frequency = Note(88), .start = 0.07f, .duration = 0.4f, .amplitude = 0.3f,
           .envelope = Envelope::Percussive(0.002f, 0.11f)});
    s.Filter(Biquad::LowPass(6000, 0.7f, kRate));
    s.Normalize(0.6f);
    return s.ToClip("Sounds/Coin");
}

std::shared_ptr<AudioClip> SoundRecipes::LowMoney() {
    SoundSynth s(kRate, 0.45f, 15);
    s.Add({.wave = Waveform::Saw, .frequency = Note(57), .duration = 0.16f, .amplitude = 0.4f,
           .envelope = {0.005f, 0.05f, 0.7f, 0.03f}});
    // Five semitones down, 220 to about 165 Hz. The first note has died away by 0.16 + 0.03 = 0.19
    // s, which leaves a short gap before this one.
    s.Add({.wave = Waveform::Saw, .frequency = Note(52), .start = 0.2f, .duration = 0.2f, .amplitude = 0.4f,
           .envelope = {0.005f, 0.05f, 0.7f, 0.04f}});
    s.Filter(Biquad::LowPass(1400, 0.8f, kRate));
    s.Normalize(0.6f);
    return s.ToClip("Sounds/LowMoney");
}

std::shared_ptr<AudioClip> SoundRecipes::Brake() {
    // A pad squeal that wavers, over the hiss of the pads.
    SoundSynth s(kRate, 0.8f, 16);
    const Envelope squeal{0.08f, 0.1f, 0.8f, 0.2f};
    s.Add({.frequency = 2900, .duration = 0.55f, .amplitude = 0.5f, .envelope = squeal, .vibratoHz = 7,
           .vibratoDepth = 0.012f});
    // An octave above the main squeal, with the same vibrato so that both waver together and stay
    // an octave apart.
    s.Add({.frequency = 5800, .duration = 0.55f, .amplitude = 0.12f, .envelope = squeal, .vibratoHz = 7,
           .vibratoDepth = 0.012f});
    SoundSynth hiss(kRate, 0.8f, 16);
    hiss.Add({.wave = Waveform::Noise, .duration = 0.6f, .amplitude = 0.3f, .envelope = {0.02f, 0.1f, 0.5f, 0.15f}});
    hiss.Filter(Biquad::BandPass(4200, 0.8f, kRate));
    s.Mix(hiss);
    s.Normalize(0.5f);
    return s.ToClip("Sounds/Brake");
}

std::shared_ptr<AudioClip> SoundRecipes::ReverseBeep() {
    SoundSynth s(kRate, 0.35f, 17);
    s.Add({.frequency = 1000, .duration = 0.3f, .amplitude = 0.5f, .envelope = {0.005f, 0, 1, 0.03f}});
    s.Add({.wave = Waveform::Triangle, .frequency = 2000, .duration = 0.3f, .amplitude = 0.1f,
           .envelope = {0.005f, 0, 1, 0.03f}});
    s.Normalize(0.5f);
    return s.ToClip("Sounds/ReverseBeep");
}

std::shared_ptr<AudioClip> SoundRecipes::CrossingBell() {
    // Two strikes a second; a bell's partials are not harmonic.
    SoundSynth s(kRate, 1.0f, 18, true);
    struct Partial {
        float ratio;
        float amplitude;
        float decay;
    };
    for (float strike : {0.0f, 0.5f}) {
        for (const Partial& p : {Partial{1.0f, 0.5f, 0.3f}, Partial{2.0f, 0.25f, 0.22f}, Partial{2.76f, 0.2f, 0.16f},
                                 Partial{5.4f, 0.1f, 0.07f}}) {
            // The partials that decay slowest ring for 7 * 0.3 = 2.1 s, longer than the loop, so
            // their tails wrap round and add up. The start of the clip thus already carries the
            // ring of earlier strikes.
            s.Add({.frequency = 880 * p.ratio, .start = strike, .duration = 0.5f, .amplitude = p.amplitude,
                   .envelope = Envelope::Percussive(0.001f, p.decay)});
        }
    }
    s.Normalize(0.7f);
    return s.ToClip("Sounds/CrossingBell");
}

std::shared_ptr<AudioClip> SoundRecipes::MusicLoop() {
    // Four bars at 120 beats a minute over A minor, F, C and G.
    constexpr float kBeat = 0.5f;
    constexpr float kBar = 4 * kBeat;
    SoundSynth mix(kRate, 4 * kBar, 19, true);
    // Pad, lead and hats each need a different filter, so each gets its own buffer; the bass goes
    // straight into the mix. Taking the length from the mix makes the layers line up sample for
    // sample.
    SoundSynth pad(kRate, mix.seconds(), 19, true);
    SoundSynth lead(kRate, mix.seconds(), 20, true);
    SoundSynth drums(kRate, mix.seconds(), 21, true);
    SoundSynth hats(kRate, mix.seconds(), 22, true);

    // MIDI notes. The C chord is written G, C, E so that the voices move little between bars; the
    // bass roots below still give it a C.
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
    const int roots[4] = {45, 41, 48, 43};
    for (int bar = 0; bar < 4; ++bar) {
        const float at = static_cast<float>(bar) * kBar;
        for (int n : chords[bar]) {
            // Held 1.9 s with a 0.3 s release, so each chord overlaps the next bar by 0.2 s, and
            // the last one fades out over the start of the loop.
            pad.Add({.wave = Waveform::Saw, .frequency = Note(n), .start = at, .duration = kBar - 0.1f,
                     .amplitude = 0.12f, .envelope = {0.15f, 0.3f, 0.7f, 0.3f}});
        }
        for (int beat = 0; beat < 4; ++beat) {
            const float b = at + static_cast<float>(beat) * kBeat;
            // The fourth beat steps up seven semitones, a fifth above the root, to lead into the
            // next bar.
            mix.Add({.wave = Waveform::Triangle, .frequency = Note(roots[bar] + (beat == 3 ? 7 : 0)), .start = b,
                     .duration = kBeat * 0.8f, .amplitude = 0.35f, .envelope = {0.005f, 0.1f, 0.6f, 0.05f}});
            // Kick on one and three, snare on two and four.
            if (beat % 2 == 0) {
                drums.Add({.frequency = 120, .endFrequency = 45, .start = b, .duration = 0.15f, .amplitude = 0.7f,
                           .envelope = Envelope::Percussive(0.001f, 0.09f)});
            } else {
                drums.Add({.wave = Waveform::Noise, .start = b, .duration = 0.15f, .amplitude = 0.35f,
                           .envelope = Envelope::Percussive(0.001f, 0.05f)});
                drums.Add({.frequency = 190, .start = b, .duration = 0.08f, .amplitude = 0.25f,
                           .envelope = Envelope::Percussive(0.001f, 0.04f)});
            }
            for (int half = 0; half < 2; ++half) {
                hats.Add({.wave = Waveform::Noise, .start = b + static_cast<float>(half) * kBeat / 2, .duration = 0.05f,
                          .amplitude = half ? 0.12f : 0.2f, .envelope = Envelope::Percussive(0.0005f, 0.015f)});
            }
        }
        // An arpeggio up through the chord in sixteenths.
        for (int step = 0; step < 16; ++step) {
            // Three chord notes one octave up, then the same three two octaves up, then round
            // again. In the first bar step 4 gives 60 + 24 = 84. Sixteen steps do not divide by
            // six, so each bar breaks the cycle and restarts on its chord's first note.
            const int n = chords[bar][step % 3] + 12 * (1 + (step / 3) % 2);
            lead.Add({.wave = Waveform::Square, .frequency = Note(n), .start = at + static_cast<float>(step) * kBeat / 4,
                      .duration = kBeat / 4 * 0.6f, .amplitude = 0.06f, .envelope = {0.003f, 0.05f, 0.5f, 0.04f},
                      .pulseWidth = 0.25f});
        }
    }
    pad.Filter(Biquad::LowPass(1200, 0.7f, kRate));
    lead.Filter(Biquad::LowPass(3500, 0.7f, kRate));
    hats.Filter(Biquad::HighPass(7000, 0.7f, kRate));
    mix.Mix(pad);
    mix.Mix(lead);
    mix.Mix(drums);
    mix.Mix(hats);
    mix.Normalize(0.7f);
    return mix.ToClip("Sounds/Music");
}

std::shared_ptr<AudioClip> SoundRecipes::TrainEngine() {
    // A big diesel ticking over: eight cylinders, slow revs.
    EngineLoopSynth::Loop loop =
        EngineLoopSynth::Make(600, {.cylinders = 8, .onLoad = true, .interior = false, .seed = 23}, "Sounds/TrainEngine");
    // Only the clip is kept from what the engine synth returns.
    return loop.clip;
}

std::shared_ptr<AudioClip> SoundRecipes::TrainBrake() {
    // Steel on steel: a high squeal that wavers, with a grinding hiss.
    SoundSynth s(kRate, 1.0f, 24, true);
    // Tones and vibrato must all complete whole cycles in the buffer, or the pitch and phase would
    // jump at the seam. At exactly 1 s these values already fit; the rounding matters if the
    // length is changed.
    const float wobble = s.LoopFrequency(5);
    s.Add({.frequency = s.LoopFrequency(3100), .duration = s.seconds(), .amplitude = 0.4f, .envelope = kSteady,
           .vibratoHz = wobble, .vibratoDepth = 0.01f});
    s.Add({.frequency = s.LoopFrequency(4650), .duration = s.seconds(), .amplitude = 0.12f, .envelope = kSteady,
           .vibratoHz = wobble, .vibratoDepth = 0.01f});
    SoundSynth grind(kRate, 1.0f, 25, true);
    grind.Add({.wave = Waveform::Noise, .duration = grind.seconds(), .amplitude = 0.3f, .envelope = kSteady});
    grind.Filter(Biquad::BandPass(2500, 0.7f, kRate));
    s.Mix(grind);
    s.Normalize(0.5f);
    return s.ToClip("Sounds/TrainBrake");
}

}  // namespace ic
