/*
 * Reads instruments and sounds from XML and plays them into a `Mix`. An instrument is a list of
 * layers; a sound holds layers of its own and tracks, whose text is a pattern of notes for an
 * instrument. `RenderSound` hands these parts to a `Studio`, which renders each layer of each note
 * at its time and adds it to one recording, then finishes that recording with echo, loop or trim,
 * and level. Faults go to `XmlFile::Fail`, and the code after such a call relies on it not
 * returning.
 */
#include "synth/Recipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <optional>

#include "host/system/Parsing.h"

namespace synth {
namespace {

using host::XmlFile;

constexpr std::pair<std::string_view, Wave> Waves[] = {{"sine", Wave::Sine},
                                                       {"triangle", Wave::Triangle},
                                                       {"saw", Wave::Saw},
                                                       {"square", Wave::Square},
                                                       {"noise", Wave::Noise}};
constexpr std::pair<const char*, Filter> Filters[] = {
    {"lowpass", Filter::LowPass}, {"bandpass", Filter::BandPass}, {"highpass", Filter::HighPass}};

constexpr double SoftHit = 0.45;

/// Exactly `count` numbers, zeros where the attribute has fewer.
std::vector<float> Padded(const XmlFile& file, pugi::xml_node node, const char* attribute,
                          std::size_t count) {
  // Surplus numbers are dropped, so callers can index up to `count` without a check.
  auto numbers = file.Numbers(node, attribute);
  numbers.resize(count);
  return numbers;
}

Wobble ReadWobble(const XmlFile& file, pugi::xml_node node, const char* attribute) {
  const auto numbers = Padded(file, node, attribute, 2);
  return {numbers[0], numbers[1]};
}

Curve ReadCurve(const XmlFile& file, pugi::xml_node node, const char* values, const char* seconds) {
  const auto numbers = file.Numbers(node, values);
  // `Curve::At` divides neighbouring values and raises the ratio to a power, which needs them
  // above 0.
  if (std::ranges::any_of(numbers, [](float number) { return number <= 0; })) {
    file.Fail(node, "a frequency must be above 0");
  }
  // Without numbers the default curve of a single 1 remains, which leaves a pitch as it is.
  return numbers.empty() ? Curve() : Curve{numbers, file.Number(node, seconds, 0)};
}

Layer ReadLayer(const XmlFile& file, pugi::xml_node node) {
  const auto wave = std::ranges::find(Waves, node.name(), [](const auto& row) { return row.first; });
  if (wave == std::end(Waves)) {
    file.Fail(node, "not a wave");
  }
  file.AllowOnly(node,
                 {"pitch", "glide", "vibrato", "fm", "lowpass", "bandpass", "highpass", "sweep", "q", "drive",
                  "at", "length", "attack", "decay", "sustain", "release", "tremolo", "gain", "pan"});
  const auto fm = Padded(file, node, "fm", 3);
  // `Pitch` is multiplied by the frequency that `Render` gets. For a note it is therefore a ratio,
  // and for a hit or a layer directly in a sound, which play at 1 Hz, it is the frequency itself.
  // The short default attack and release keep a layer from clicking at its ends.
  Layer layer{.Wave = wave->second,
              .Pitch = ReadCurve(file, node, "pitch", "glide"),
              .Vibrato = ReadWobble(file, node, "vibrato"),
              .FmRatio = fm[0],
              .FmDepth = fm[1],
              .FmDecay = fm[2],
              .Resonance = file.Number(node, "q", 0.7F),
              .Drive = file.Number(node, "drive", 0),
              .Start = file.Number(node, "at", 0),
              .Length = file.Number(node, "length", 0),
              .Attack = file.Number(node, "attack", 0.002F),
              .Decay = file.Number(node, "decay", 0),
              .Sustain = file.Number(node, "sustain", 0),
              .Release = file.Number(node, "release", 0.03F),
              .Tremolo = ReadWobble(file, node, "tremolo"),
              .Gain = file.Number(node, "gain", 1),
              .Pan = file.Number(node, "pan", 0)};
  // Of several filters on one layer the last in the table wins. The cutoff is in hertz and does
  // not follow the note.
  for (const auto& [attribute, filter] : Filters) {
    if (node.attribute(attribute)) {
      layer.Filter = filter;
      layer.Cutoff = ReadCurve(file, node, attribute, "sweep");
    }
  }
  return layer;
}

/// The frequency of a note such as "A4", "F#5" or "Bb2".
std::optional<double> HertzOf(std::string_view note) {
  // The place of a letter is its semitone above C, with blanks for the black keys: D is at 2, F at
  // 5, A at 9.
  constexpr std::string_view Scale = "C D EF G A B";
  constexpr int ConcertA = 57;
  // What stands between the letter and the octave digit. A note too short for both gets "?", which
  // fails the test below before `front` or `back` is called on an empty one.
  const std::string_view sign = note.size() < 2 ? "?" : note.substr(1, note.size() - 2);
  if ((!sign.empty() && sign != "#" && sign != "b") || Scale.find(note.front()) == Scale.npos ||
      !std::isdigit(static_cast<unsigned char>(note.back()))) {
    return std::nullopt;
  }
  // "A4" gives 12 * 4 + 9 = 57, which is 440 Hz. "Bb2" gives 24 + 11 - 1 = 34, 23 semitones lower,
  // about 116.5 Hz.
  const int semitone =
      12 * (note.back() - '0') + static_cast<int>(Scale.find(note.front())) + (sign == "#") - (sign == "b");
  return 440 * std::exp2((semitone - ConcertA) / 12.0);
}

struct Note {
  /// In steps of its track.
  int Start = 0;
  // Also in steps; a "-" in the pattern adds one.
  int Length = 1;
  // Frequencies that sound together, or a single 1 for a hit without a pitch.
  std::vector<double> Chord;
  double Gain = 1;
};

struct Pattern {
  std::vector<Note> Notes;
  int Steps = 0;
};

// Reads one word per step, so "C4 - . E4" gives a note at 0 that lasts 2 steps, one at 3 that
// lasts 1, and 4 steps in all. A bar line takes no step.
Pattern ReadPattern(const XmlFile& file, pugi::xml_node track) {
  Pattern pattern;
  for (const std::string_view word : host::Words(track.text().get(), " \t\r\n")) {
    if (word == "|") {
      continue;
    }
    // A "-" before the first note has nothing to lengthen; it falls through to the note branch and
    // is refused there.
    if (word == "-" && !pattern.Notes.empty()) {
      ++pattern.Notes.back().Length;
    } else if (word == "x" || word == "o") {
      pattern.Notes.push_back({.Start = pattern.Steps, .Chord = {1}, .Gain = word == "x" ? 1 : SoftHit});
    } else if (word != ".") {
      Note& note = pattern.Notes.emplace_back(Note{.Start = pattern.Steps});
      for (const std::string_view name : host::Words(word, "+")) {
        const auto hertz = HertzOf(name);
        if (!hertz) {
          file.Fail(track, "not a note: " + std::string(word));
        }
        note.Chord.push_back(*hertz);
      }
    }
    // Rests count too, since the steps decide when a repeat begins.
    ++pattern.Steps;
  }
  return pattern;
}

// Plays layers into one recording. It keeps references to the file and the instruments, so both
// must outlive it.
class Studio {
 public:
  Studio(const XmlFile& file, const Instruments& instruments, double beat)
      : File(file), Kit(instruments), Beat(beat) {}

  void Play(const Layer& layer, double start, double hertz, double length, double gain = 1, double pan = 0) {
    // A new seed for each layer played makes repeated noise hits differ, while counting from 0 in
    // each studio gives the same sound on each run.
    Recording.Add(layer.Render(hertz, length, ++Seed), start + layer.Start, gain, layer.Pan + pan);
  }

  void PlayTrack(pugi::xml_node track) {
    File.AllowOnly(track, {"instrument", "at", "repeat", "steps", "gain", "pan"});
    const auto instrument = Kit.find(File.Required(track, "instrument"));
    if (instrument == Kit.end()) {
      File.Fail(track, "no such instrument");
    }
    const Pattern pattern = ReadPattern(File, track);
    // At a tempo of 120 a beat is 0.5 seconds, so the default of 2 steps per beat makes a step
    // 0.25 seconds.
    const double step = Beat / File.Number(track, "steps", 2);
    const double gain = File.Number(track, "gain", 1);
    const double pan = File.Number(track, "pan", 0);

    for (const double start : Entries(track, pattern.Steps * step)) {
      for (const Note& note : pattern.Notes) {
        for (const double hertz : note.Chord) {
          for (const Layer& layer : instrument->second) {
            Play(layer, start + note.Start * step, hertz, note.Length * step, gain * note.Gain, pan);
          }
        }
      }
    }
  }

  Mix Recording;

 private:
  /// The seconds at which the track's pattern begins.
  [[nodiscard]] std::vector<double> Entries(pugi::xml_node track, double patternLength) const {
    // A fraction is cut off, and a repeat below 1 leaves the track silent.
    const auto repeats = static_cast<int>(File.Number(track, "repeat", 1));
    std::vector<double> entries;
    for (const float beat : track.attribute("at") ? File.Numbers(track, "at") : std::vector<float>{0}) {
      for (int repeat = 0; repeat < repeats; ++repeat) {
        // With beats of 0.5 seconds, a pattern of 2 seconds, `at` "0 16" and 2 repeats, the
        // entries are 0, 2, 8 and 10.
        entries.push_back(beat * Beat + repeat * patternLength);
      }
    }
    return entries;
  }

  const XmlFile& File;
  const Instruments& Kit;
  double Beat;
  std::uint32_t Seed = 0;
};

}  // namespace

Instruments ReadInstruments(const XmlFile& file) {
  Instruments instruments;
  for (const pugi::xml_node instrument : file.Root().children()) {
    file.AllowOnly(instrument, {"name"});
    for (const pugi::xml_node layer : instrument.children()) {
      // Elements that share a name add to the same instrument. One without layers makes no entry,
      // so a track that asks for it fails.
      instruments[file.Required(instrument, "name")].push_back(ReadLayer(file, layer));
    }
  }
  return instruments;
}

Mix RenderSound(const XmlFile& file, pugi::xml_node sound, const Instruments& instruments) {
  file.AllowOnly(sound, {"name", "peak", "tempo", "length", "loop", "room"});
  // Without a tempo a beat lasts 1 second, so beats and seconds are the same.
  const double beat = 60.0 / file.Number(sound, "tempo", 60);
  const double length = beat * file.Number(sound, "length", 1);
  // The default lies above the limit on purpose of the check below: a sound that leaves out its
  // peak is refused. The limit keeps samples within the 16-bit range.
  const double peak = file.Number(sound, "peak", 1);
  if (peak > 0) {
    file.Fail(sound, "a sound needs a peak of 0 decibels or less");
  }

  Studio studio(file, instruments, beat);
  for (const pugi::xml_node part : sound.children()) {
    if (std::string_view(part.name()) == "track") {
      studio.PlayTrack(part);
    } else {
      // The frequency of 1 makes the layer's pitch values plain hertz. The sound's length serves
      // as the note's.
      studio.Play(ReadLayer(file, part), 0, 1, length);
    }
  }

  Mix mix = std::move(studio.Recording);
  // The echo comes before the loop, so that its tail is folded over the beginning too. The level
  // comes last because echo and folding both change the peak.
  if (const double room = file.Number(sound, "room", 0); room > 0) {
    mix.AddRoom(room);
  }
  if (file.Flag(sound, "loop")) {
    mix.Loop(length);
  } else {
    mix.Trim();
  }
  mix.Normalise(peak);
  return mix;
}

}  // namespace synth
