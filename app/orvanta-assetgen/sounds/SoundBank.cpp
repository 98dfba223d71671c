/*
 * Synthesises the game's sound effects and two music loops from tones and filtered noise, and
 * pairs each with its file name. A recipe starts from a silent buffer of fixed length, layers
 * Synth calls onto it at chosen start times, and sets the final level last. Effects end in
 * Finished, which scales them and fades their edges. The music loops skip that fade and instead
 * pass true to the Synth calls that support wrapping, so that the end runs into the beginning.
 * Numbered variants come from the same recipe with shifted pitches, and where noise is used, with
 * another seed.
 */
#include "sounds/SoundBank.h"

#include <array>
#include <cmath>
#include <utility>

namespace ov::assetgen {

namespace {

// Music is levelled below the default effect peak so that effects stand out over it. Some effects
// pass a lower peak of their own to Finished.
constexpr float EFFECT_PEAK = 0.8f;
constexpr float MUSIC_PEAK = 0.5f;

// Variants count from 0, so stem "ripe_pick" and variant 0 give "ripe_pick_0.wav".
std::string Numbered(const std::string& stem, int variant) {
    return stem + "_" + std::to_string(variant) + ".wav";
}

// Takes the buffer by value, so callers move theirs in and no copy of the samples is made. The
// level is set first and the edges are faded last, because a buffer that starts or stops away from
// zero is heard as a click. Not for loops: the fade would be audible at every repeat.
Samples Finished(Samples samples, float peak = EFFECT_PEAK) {
    Synth::Normalize(samples, peak);
    Synth::FadeEdges(samples, 0.002);
    return samples;
}

} // namespace

// Builds the whole set in memory, each entry holding its file name and its samples. The names are
// plain file names, which the caller joins to its output folder. A sound added to the class is
// only written out once it is also listed here.
std::vector<GeneratedSound> SoundBank::All() {
    std::vector<GeneratedSound> sounds;
    sounds.reserve(RIPE_VARIANTS);
    for (int i = 0; i < RIPE_VARIANTS; ++i) {
        sounds.push_back({Numbered("ripe_pick", i), RipePick(i)});
    }
    for (int i = 0; i < FLOWER_VARIANTS; ++i) {
        sounds.push_back({Numbered("flower_tick", i), FlowerTick(i)});
    }
    for (int i = 0; i < ROTTEN_VARIANTS; ++i) {
        sounds.push_back({Numbered("rotten_squelch", i), RottenSquelch(i)});
    }
    sounds.push_back({"countdown_tick.wav", CountdownTick()});
    sounds.push_back({"go_sting.wav", GoSting()});
    sounds.push_back({"result_fanfare.wav", ResultFanfare()});
    for (int i = 0; i < CLICK_VARIANTS; ++i) {
        sounds.push_back({Numbered("button_click", i), ButtonClick(i)});
    }
    sounds.push_back({"card_open.wav", CardOpen()});
    sounds.push_back({"window_close.wav", WindowClose()});
    sounds.push_back({"music_loop.wav", MusicLoop()});
    sounds.push_back({"level_music_loop.wav", LevelMusicLoop()});
    return sounds;
}

// A round pop (a sine diving in pitch over a puff of noise) followed by a little rising sparkle of bells.
Samples SoundBank::RipePick(int variant) {
    Samples out = Synth::Silence(RIPE_SECONDS);
    // Raises both ends of the pop by 6 % per variant. Variant 2 gives 1.12, so its dive runs from
    // 918.4 down to 190.4 instead of from 820 to 170.
    const double lift = 1.0 + 0.06 * variant;
    Synth::AddTone(out, {.start = 0.0,
                         .length = 0.12,
                         .freqStart = 820.0 * lift,
                         .freqEnd = 170.0 * lift,
                         .amplitude = 0.9f,
                         .attack = 0.002,
                         .decay = 0.04});
    // The puff is over after 0.03, well before the pop's 0.12, so it only roughens the onset. The
    // seed moves with the variant, so the variants do not share one noise pattern.
    Synth::AddNoise(out, {.start = 0.0,
                          .length = 0.03,
                          .amplitude = 0.5f,
                          .attack = 0.0005,
                          .decay = 0.008,
                          .centreStart = 3500.0,
                          .centreEnd = 1200.0,
                          .resonance = 1.5,
                          .seed = 11u + static_cast<std::uint32_t>(variant)});
    // Note numbers count semitones, twelve to the octave, with 60 as middle C. The rows are C
    // major, D minor, A minor and G major chords, broken from the bottom up. RIPE_VARIANTS sizes
    // the table, so raising it needs a new row here; a row left out would be filled with zeros,
    // which are very low notes.
    static constexpr std::array<std::array<int, 3>, RIPE_VARIANTS> ARPEGGIOS{
        {{84, 88, 91}, {86, 89, 93}, {84, 88, 93}, {83, 86, 91}}};
    // The remainder keeps the index inside the table for any variant from 0 up. A negative variant
    // would turn into a huge index after the cast.
    const auto& notes = ARPEGGIOS[static_cast<std::size_t>(variant % RIPE_VARIANTS)];
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const double freq = Synth::NoteFrequency(notes[n]);
        // The bells enter at 0.07, 0.125 and 0.18, so the first one overlaps the tail of the pop
        // and the sparkle seems to spring from it. The last one ends at 0.58. A modulator at 3.5
        // times the pitch gives partials that are not whole multiples of it, which is what makes
        // the tone ring like a bell.
        Synth::AddTone(out, {.start = 0.07 + 0.055 * static_cast<double>(n),
                             .length = 0.4,
                             .freqStart = freq,
                             .freqEnd = freq,
                             .amplitude = 0.3f,
                             .attack = 0.002,
                             .decay = 0.09,
                             .fmRatio = 3.5,
                             .fmIndex = 1.2});
    }
    return Finished(std::move(out));
}

// A soft wooden tick: a short band of noise with a faint high tone inside.
Samples SoundBank::FlowerTick(int variant) {
    Samples out = Synth::Silence(FLOWER_SECONDS);
    // Noise and tone both derive from this value, so a variant shifts as a whole. Variant 1 has
    // its centre at 2050: the noise band slides from there to 1640, while the tone above it falls
    // from 2460 to 2255.
    const double centre = 1800.0 + 250.0 * variant;
    Synth::AddNoise(out, {.start = 0.0,
                          .length = 0.05,
                          .amplitude = 0.8f,
                          .attack = 0.001,
                          .decay = 0.01,
                          .centreStart = centre,
                          .centreEnd = centre * 0.8,
                          .resonance = 6.0,
                          .seed = 23u + static_cast<std::uint32_t>(variant)});
    Synth::AddTone(out, {.start = 0.0,
                         .length = 0.1,
                         .freqStart = centre * 1.2,
                         .freqEnd = centre * 1.1,
                         .amplitude = 0.25f,
                         .attack = 0.001,
                         .decay = 0.025,
                         .wave = Synth::Wave::TRIANGLE});
    // Filtering comes before Finished because it changes the peak; done afterwards, the tick would
    // no longer sit at the requested 0.6.
    Synth::LowPass(out, 6000.0);
    return Finished(std::move(out), 0.6f);
}

// A wet squelch: resonant noise whose band sweeps down like a closing wah, over a sagging low wobble.
Samples SoundBank::RottenSquelch(int variant) {
    Samples out = Synth::Silence(ROTTEN_SECONDS);
    // Lowers every pitch in the squelch by 8 % per variant. Variant 2 gives 0.84, so the noise
    // band sweeps from 1176 to 184.8. The factor must stay above zero, which holds up to variant
    // 12.
    const double drop = 1.0 - 0.08 * variant;
    Synth::AddNoise(out, {.start = 0.0,
                          .length = 0.32,
                          .amplitude = 1.0f,
                          .attack = 0.01,
                          .decay = 0.12,
                          .centreStart = 1400.0 * drop,
                          .centreEnd = 220.0 * drop,
                          .resonance = 9.0,
                          .seed = 37u + static_cast<std::uint32_t>(variant)});
    // This tone runs slightly longer than the noise, 0.35 against 0.32, so the squelch ends on the
    // low wobble. The vibrato is far deeper than the 0.003 to 0.005 used on the musical notes,
    // since here it has to be heard as a wobble and not as warmth.
    Synth::AddTone(out, {.start = 0.0,
                         .length = 0.35,
                         .freqStart = 150.0 * drop,
                         .freqEnd = 70.0 * drop,
                         .amplitude = 0.45f,
                         .attack = 0.015,
                         .decay = 0.12,
                         .wave = Synth::Wave::SOFT_SQUARE,
                         .vibratoRate = 18.0,
                         .vibratoDepth = 0.12});
    Synth::LowPass(out, 2500.0);
    return Finished(std::move(out));
}

// Two soft triangle notes, the second seven semitones above the first, so the sound rises as the
// card opens. The second starts at 0.07 while the first, 0.2 long, is still ringing, which joins
// them into one gesture ending at 0.27.
Samples SoundBank::CardOpen() {
    Samples out = Synth::Silence(CARD_OPEN_SECONDS);
    const double notes[] = {Synth::NoteFrequency(76), Synth::NoteFrequency(83)};
    // The bound must match the length of the notes array above.
    for (int n = 0; n < 2; ++n) {
        Synth::AddTone(out, {.start = 0.07 * static_cast<double>(n),
                             .length = 0.2,
                             .freqStart = notes[n],
                             .freqEnd = notes[n],
                             .amplitude = 0.45f,
                             .attack = 0.004,
                             .decay = 0.07,
                             .wave = Synth::Wave::TRIANGLE});
    }
    Synth::LowPass(out, 5000.0);
    return Finished(std::move(out));
}

// A wood block: two inharmonic partials that die fast.
Samples SoundBank::CountdownTick() {
    Samples out = Synth::Silence(COUNTDOWN_SECONDS);
    Synth::AddTone(out, {.start = 0.0,
                         .length = 0.14,
                         .freqStart = 1046.5,
                         .freqEnd = 1000.0,
                         .amplitude = 0.7f,
                         .attack = 0.001,
                         .decay = 0.035});
    // The upper partial lies about 2.67 times above the lower one, not at a whole multiple, so the
    // ear hears struck wood and not a pitched note. Its decay is less than half as long, which
    // leaves the lower partial to carry the end.
    Synth::AddTone(out, {.start = 0.0,
                         .length = 0.08,
                         .freqStart = 2793.0,
                         .freqEnd = 2700.0,
                         .amplitude = 0.3f,
                         .attack = 0.001,
                         .decay = 0.015});
    // A very short burst that adds the knock of the strike; it is gone after 0.01.
    Synth::AddNoise(out, {.start = 0.0,
                          .length = 0.01,
                          .amplitude = 0.3f,
                          .attack = 0.0005,
                          .decay = 0.003,
                          .centreStart = 4000.0,
                          .centreEnd = 3000.0,
                          .resonance = 2.0,
                          .seed = 5u});
    return Finished(std::move(out), 0.7f);
}

// "GO!": a whoosh up into a bright brassy major chord.
Samples SoundBank::GoSting() {
    Samples out = Synth::Silence(GO_SECONDS);
    // The slow attack of 0.12 is what makes this a whoosh: it swells until the moment the chord
    // enters, also at 0.12, and then dies away under it.
    Synth::AddNoise(out, {.start = 0.0,
                          .length = 0.18,
                          .amplitude = 0.5f,
                          .attack = 0.12,
                          .decay = 0.05,
                          .centreStart = 500.0,
                          .centreEnd = 5000.0,
                          .resonance = 3.0,
                          .seed = 7u});
    for (int note : {72, 76, 79, 84}) {
        const double freq = Synth::NoteFrequency(note);
        // Each note starts at 0.94 of its pitch, about a semitone flat, and slides up into tune,
        // like a brass player's scoop. A modulator at the note's own frequency keeps the partials
        // harmonic, and the high index makes them bright. The chord ends at 0.88.
        Synth::AddTone(out, {.start = 0.12,
                             .length = 0.76,
                             .freqStart = freq * 0.94,
                             .freqEnd = freq,
                             .amplitude = 0.3f,
                             .attack = 0.02,
                             .decay = 0.35,
                             .fmRatio = 1.0,
                             .fmIndex = 2.2,
                             .vibratoRate = 6.0,
                             .vibratoDepth = 0.004});
    }
    return Finished(std::move(out));
}

// The result: a quick climbing arpeggio landing on a held chord with a sparkle on top.
Samples SoundBank::ResultFanfare() {
    Samples out = Synth::Silence(FANFARE_SECONDS);
    const std::array<int, 4> climb{67, 72, 76, 79};
    for (std::size_t n = 0; n < climb.size(); ++n) {
        const double freq = Synth::NoteFrequency(climb[n]);
        // The notes start at 0, 0.12, 0.24 and 0.36, and each lasts 0.3, so neighbours overlap and
        // the climb sounds connected. The last one rings until 0.66, past the chord's entry at
        // 0.5, which leaves no gap at the landing.
        Synth::AddTone(out, {.start = 0.12 * static_cast<double>(n),
                             .length = 0.3,
                             .freqStart = freq,
                             .freqEnd = freq,
                             .amplitude = 0.35f,
                             .attack = 0.01,
                             .decay = 0.15,
                             .fmRatio = 1.0,
                             .fmIndex = 1.8});
    }
    for (int note : {60, 72, 76, 79, 84}) {
        const double freq = Synth::NoteFrequency(note);
        // Five voices sound at once here, so each is quieter than a note of the climb. They last
        // until 1.95, so FANFARE_SECONDS has to leave room for that.
        Synth::AddTone(out, {.start = 0.5,
                             .length = 1.45,
                             .freqStart = freq,
                             .freqEnd = freq,
                             .amplitude = 0.22f,
                             .attack = 0.03,
                             .decay = 0.7,
                             .fmRatio = 1.0,
                             .fmIndex = 1.5,
                             .vibratoRate = 5.5,
                             .vibratoDepth = 0.005});
    }
    for (int n = 0; n < 5; ++n) {
        // Alternates between two notes four semitones apart: 96, 100, 96, 100, 96. They start at
        // 0.55, just after the chord, and follow every 0.09 until 0.91.
        const double freq = Synth::NoteFrequency(96 + (n % 2 == 0 ? 0 : 4));
        Synth::AddTone(out, {.start = 0.55 + 0.09 * n,
                             .length = 0.35,
                             .freqStart = freq,
                             .freqEnd = freq,
                             .amplitude = 0.08f,
                             .attack = 0.002,
                             .decay = 0.08,
                             .fmRatio = 3.5,
                             .fmIndex = 1.0});
    }
    return Finished(std::move(out));
}

// A short soft click with a hint of pitch, slightly different per variant.
Samples SoundBank::ButtonClick(int variant) {
    Samples out = Synth::Silence(CLICK_SECONDS);
    // Variant 2 gives 1860, and the tone then falls to 70 % of that, 1302. The quick drop within
    // 0.05 makes it read as a click with some pitch and not as a beep.
    const double freq = 1500.0 + 180.0 * variant;
    Synth::AddTone(out, {.start = 0.0,
                         .length = 0.05,
                         .freqStart = freq,
                         .freqEnd = freq * 0.7,
                         .amplitude = 0.6f,
                         .attack = 0.0008,
                         .decay = 0.012});
    // Shorter and higher than the tone, this supplies the contact at the very start of the click.
    Synth::AddNoise(out, {.start = 0.0,
                          .length = 0.012,
                          .amplitude = 0.4f,
                          .attack = 0.0003,
                          .decay = 0.003,
                          .centreStart = 5000.0,
                          .centreEnd = 3500.0,
                          .resonance = 1.5,
                          .seed = 41u + static_cast<std::uint32_t>(variant)});
    return Finished(std::move(out), 0.6f);
}

// A soft swish that falls away, as a window slides off to the side.
Samples SoundBank::WindowClose() {
    Samples out = Synth::Silence(WINDOW_CLOSE_SECONDS);
    Synth::AddNoise(out, {.start = 0.0,
                          .length = 0.2,
                          .amplitude = 0.5f,
                          .attack = 0.03,
                          .decay = 0.12,
                          .centreStart = 2600.0,
                          .centreEnd = 700.0,
                          .resonance = 2.0,
                          .seed = 77u});
    // Falls by a musical fifth, from 660 to 440, in step with the sinking noise band. It starts
    // slightly after the noise and ends at 0.16, before the noise does at 0.2, so it colours the
    // swish without standing out as a note.
    Synth::AddTone(out, {.start = 0.02,
                         .length = 0.14,
                         .freqStart = 660.0,
                         .freqEnd = 440.0,
                         .amplitude = 0.25f,
                         .attack = 0.01,
                         .decay = 0.08});
    return Finished(std::move(out), 0.5f);
}

// A gentle garden tune: soft pads on C - Am - F - G, a round bass and a bell melody. Everything is rendered
// around the loop (a note's tail past the end sounds at the start), so the loop has no seam.
Samples SoundBank::MusicLoop() {
    // All times in the tune are multiples of the beat, so changing the tempo keeps the parts
    // aligned and the buffer an exact number of bars long. That exact length is what lets the loop
    // repeat in time.
    const double beat = 60.0 / MUSIC_BPM;
    const double bar = 4.0 * beat;
    Samples out = Synth::Silence(bar * MUSIC_BARS);
    // Chords and roots hold one entry per bar and are sized by MUSIC_BARS; a larger count needs
    // new entries in both, as missing ones become note 0. Each root is the lowest note of its
    // chord taken down an octave, such as 60 to 48.
    const std::array<std::array<int, 3>, MUSIC_BARS> chords{
        {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    const std::array<int, MUSIC_BARS> roots{48, 45, 41, 43};
    for (int b = 0; b < MUSIC_BARS; ++b) {
        const double at = bar * b;
        for (int note : chords[static_cast<std::size_t>(b)]) {
            const double freq = Synth::NoteFrequency(note);
            // A pad lasts 1.3 bars, so it fades under the next chord while that one swells in. The
            // fourth bar's pad starts at bar 3 and ends at 4.3; in a four-bar loop the final 0.3
            // is wrapped to the start by the closing true.
            Synth::AddTone(out,
                           {.start = at,
                            .length = bar * 1.3,
                            .freqStart = freq,
                            .freqEnd = freq,
                            .amplitude = 0.12f,
                            .attack = 0.35,
                            .decay = 1.6,
                            .wave = Synth::Wave::TRIANGLE,
                            .vibratoRate = 4.5,
                            .vibratoDepth = 0.003},
                           true);
        }
        const double root = Synth::NoteFrequency(roots[static_cast<std::size_t>(b)]);
        // Bass notes fall on the first and third beats and last 1.5 beats, leaving half a beat of
        // air before the next one.
        for (int beatIndex : {0, 2}) {
            Synth::AddTone(out,
                           {.start = at + beat * beatIndex,
                            .length = beat * 1.5,
                            .freqStart = root,
                            .freqEnd = root,
                            .amplitude = 0.3f,
                            .attack = 0.01,
                            .decay = 0.4},
                           true);
        }
    }
    // Pentatonic melody in eighths; 0 is a rest.
    static constexpr std::array<int, 32> MELODY{76, 0, 79, 0,  81, 79, 76, 0,  72, 0, 76, 0, 74, 72, 69, 0,
                                                72, 0, 74, 76, 77, 0,  76, 74, 74, 0, 71, 0, 74, 76, 79, 0};
    for (std::size_t i = 0; i < MELODY.size(); ++i) {
        // Rests must be skipped before the lookup, because 0 is also a valid note number and would
        // otherwise sound as a very low tone.
        if (MELODY[i] == 0) {
            continue;
        }
        const double freq = Synth::NoteFrequency(MELODY[i]);
        // Each table entry takes half a beat, so 32 entries fill 16 beats, or four bars, with
        // eight entries to a chord. Notes last 1.2 beats and ring into each other. The last one,
        // entry 30, starts at beat 15 and ends at 16.2, so in a four-bar loop its tail wraps into
        // the opening.
        Synth::AddTone(out,
                       {.start = beat * 0.5 * static_cast<double>(i),
                        .length = beat * 1.2,
                        .freqStart = freq,
                        .freqEnd = freq,
                        .amplitude = 0.16f,
                        .attack = 0.004,
                        .decay = 0.3,
                        .fmRatio = 2.0,
                        .fmIndex = 0.8},
                       true);
    }
    // The filter is told to wrap too, so that it does not start cold at the first sample and leave
    // a step at the seam. The level is set after it, since filtering changes the peak. Finished is
    // not used here because its edge fade would make a dip each time the loop comes round.
    Synth::LowPass(out, 5000.0, true);
    Synth::Normalize(out, MUSIC_PEAK);
    return out;
}

// The level's busy little tune: a soft pad and plucked chords off the beat on G - Em - C - D, a bouncing
// bass on every beat and a quick marimba-like run, rendered around the loop like the garden's so it has no
// seam.
Samples SoundBank::LevelMusicLoop() {
    const double beat = 60.0 / LEVEL_MUSIC_BPM;
    const double bar = 4.0 * beat;
    Samples out = Synth::Silence(bar * LEVEL_MUSIC_BARS);
    const std::array<std::array<int, 3>, LEVEL_MUSIC_BARS> chords{
        {{67, 71, 74}, {64, 67, 71}, {60, 64, 67}, {62, 66, 69}}};
    // Each root lies two octaves below the lowest note of its chord, such as 43 under 67, and must
    // be kept in step with the chords table.
    const std::array<int, LEVEL_MUSIC_BARS> roots{43, 40, 36, 38};
    for (int b = 0; b < LEVEL_MUSIC_BARS; ++b) {
        const double at = bar * b;
        const double root = Synth::NoteFrequency(roots[static_cast<std::size_t>(b)]);
        // A soft pad under it all, so the tune never drops to silence between its plucks.
        for (int note : chords[static_cast<std::size_t>(b)]) {
            // Taken down an octave, the pad sits between the bass and the plucked chords, which
            // use the same notes untransposed, so they do not cover each other.
            const double freq = Synth::NoteFrequency(note - 12);
            Synth::AddTone(out,
                           {.start = at,
                            .length = bar * 1.25,
                            .freqStart = freq,
                            .freqEnd = freq,
                            .amplitude = 0.05f,
                            .attack = 0.2,
                            .decay = 1.2,
                            .wave = Synth::Wave::TRIANGLE},
                           true);
        }
        for (int beatIndex = 0; beatIndex < 4; ++beatIndex) {
            // The bass jumps an octave on the off beats.
            const double bass = beatIndex % 2 == 0 ? root : root * 2.0;
            // Beats 0 and 2 play the root, 1 and 3 double its frequency, which is an octave up. A
            // length of 0.8 beats leaves a short gap before the next note and gives the line its
            // bounce.
            Synth::AddTone(out,
                           {.start = at + beat * beatIndex,
                            .length = beat * 0.8,
                            .freqStart = bass,
                            .freqEnd = bass,
                            .amplitude = 0.28f,
                            .attack = 0.005,
                            .decay = 0.22},
                           true);
            for (int note : chords[static_cast<std::size_t>(b)]) {
                const double freq = Synth::NoteFrequency(note);
                // The half-beat offset puts the plucks between the bass notes. Each lasts 0.4
                // beats, so one starting at 0.5 ends at 0.9, clear of the next beat.
                Synth::AddTone(out,
                               {.start = at + beat * (beatIndex + 0.5),
                                .length = beat * 0.4,
                                .freqStart = freq,
                                .freqEnd = freq,
                                .amplitude = 0.07f,
                                .attack = 0.004,
                                .decay = 0.12,
                                .wave = Synth::Wave::TRIANGLE},
                               true);
            }
        }
    }
    // Sixteenth-note pentatonic run in G; 0 is a rest.
    static constexpr std::array<int, 32> MELODY{79, 0, 81, 83, 86, 0,  83, 81, 79, 0, 76, 0,  79, 81, 83, 0,
                                                76, 0, 79, 81, 79, 76, 74, 0,  74, 0, 78, 81, 79, 0,  0,  0};
    for (std::size_t i = 0; i < MELODY.size(); ++i) {
        if (MELODY[i] == 0) {
            continue;
        }
        const double freq = Synth::NoteFrequency(MELODY[i]);
        // Entries are half a beat apart and notes last 0.6 beats, so neighbours barely overlap and
        // the run stays crisp. The last note, entry 28, starts at beat 14 and ends at 14.6,
        // leaving the melody silent before it comes round again.
        Synth::AddTone(out,
                       {.start = beat * 0.5 * static_cast<double>(i),
                        .length = beat * 0.6,
                        .freqStart = freq,
                        .freqEnd = freq,
                        .amplitude = 0.15f,
                        .attack = 0.003,
                        .decay = 0.16,
                        .fmRatio = 4.0,
                        .fmIndex = 0.5},
                       true);
    }
    // Finished like the garden tune, with wrapping filter first and level last, and again without
    // an edge fade. The higher cutoff keeps more of the brightness of the plucks and the run.
    Synth::LowPass(out, 6000.0, true);
    Synth::Normalize(out, MUSIC_PEAK);
    return out;
}

} // namespace ov::assetgen
