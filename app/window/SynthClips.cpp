#include "app/window/SynthClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zelvorn_window {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A clip being written: notes add into it.
class Score {
 public:
  Score(int rate, double seconds) : rate_(rate), samples_(static_cast<size_t>(seconds * rate), 0.0f) {}

  // Adds `voice(t)` for t in [0, seconds) from `start` on, cut at the clip's end.
  template <class Voice>
  void Add(double start, double seconds, Voice voice) {
    const size_t first = static_cast<size_t>(start * rate_);
    const size_t count = static_cast<size_t>(seconds * rate_);
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i)
      samples_[first + i] += static_cast<float>(voice(static_cast<double>(i) / rate_));
  }
  ClipSamples Done() { return std::make_shared<const std::vector<float>>(std::move(samples_)); }

 private:
  int rate_;
  std::vector<float> samples_;
};

double Decay(double t, double attack, double tau) { return std::min(1.0, t / attack) * std::exp(-t / tau); }

// Fades to silence over the last `fade` seconds of a note `length` long, so no note clicks off.
double Tail(double t, double length, double fade) { return std::clamp((length - t) / fade, 0.0, 1.0); }

// A sine whose pitch glides exponentially from `from` to `to` Hz with time constant `tau`.
double GlidePhase(double t, double from, double to, double tau) {
  // Integral of to + (from - to) * exp(-t / tau).
  return kTwoPi * (to * t + (from - to) * tau * (1.0 - std::exp(-t / tau)));
}

double Chime(double t, double hz) { return std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * 2.0 * hz * t); }

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

ClipSamples Paste(int rate) {
  Score score(rate, 0.16);
  score.Add(0.0, 0.16, [](double t) {
    const double phase = GlidePhase(t, 330.0, 180.0, 0.03);
    return 0.6 * Decay(t, 0.002, 0.035) * Tail(t, 0.16, 0.02) * (std::sin(phase) + 0.2 * std::sin(2.7 * phase));
  });
  return score.Done();
}

ClipSamples Pickup(int rate) {
  Score score(rate, 0.3);
  score.Add(0.0, 0.09, [](double t) { return 0.3 * Decay(t, 0.003, 0.06) * Tail(t, 0.09, 0.01) * Chime(t, Note(83)); });
  score.Add(0.08, 0.22,
            [](double t) { return 0.3 * Decay(t, 0.003, 0.07) * Tail(t, 0.22, 0.03) * Chime(t, Note(88)); });
  return score.Done();
}

ClipSamples Win(int rate) {
  Score score(rate, 1.1);
  const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) {
    const double start = 0.11 * i, length = 1.1 - start, tau = i == 3 ? 0.45 : 0.25;
    score.Add(start, length, [=](double t) {
      const double hz = Note(notes[i]);
      return 0.22 * Decay(t, 0.004, tau) * Tail(t, length, 0.05) *
             (std::sin(kTwoPi * hz * t) + 0.2 * std::sin(kTwoPi * 3.0 * hz * t));
    });
  }
  return score.Done();
}

ClipSamples Lose(int rate) {
  Score score(rate, 0.8);
  uint32_t noise = 0x2545F491u;  // a fixed sequence: the crack sounds the same every time
  score.Add(0.0, 0.12, [&noise](double t) {
    noise = noise * 1664525u + 1013904223u;
    const double white = static_cast<double>(noise >> 8) / 8388608.0 - 1.0;
    return 0.35 * Decay(t, 0.001, 0.03) * white;
  });
  score.Add(0.02, 0.78, [](double t) {
    const double phase = GlidePhase(t, 440.0, 110.0, 0.25);
    const double triangle = 2.0 / std::numbers::pi * std::asin(std::sin(phase));
    return 0.3 * Decay(t, 0.01, 0.35) * Tail(t, 0.78, 0.05) * triangle;
  });
  return score.Done();
}

ClipSamples Music(int rate) {
  constexpr double kChord = 2.0;  // seconds per chord
  constexpr double kPluck = 0.25;
  const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}};  // Am F C G
  Score score(rate, 4 * kChord);
  for (int c = 0; c < 4; ++c) {
    const double start = c * kChord;
    for (int tone : chords[c]) {
      score.Add(start, kChord, [=](double t) {
        const double hz = Note(tone);
        const double envelope = std::min(1.0, t / 0.4) * Tail(t, kChord, 0.5);
        return 0.07 * envelope * (std::sin(kTwoPi * hz * t) + 0.6 * std::sin(kTwoPi * hz * 1.003 * t));
      });
    }
    for (int step = 0; step < 8; ++step) {
      const int tone = chords[c][step % 3] + 12 * (1 + step / 6);
      score.Add(start + step * kPluck, kPluck,
                [=](double t) { return 0.09 * Decay(t, 0.005, 0.12) * Tail(t, kPluck, 0.03) * Chime(t, Note(tone)); });
    }
  }
  return score.Done();
}

// Gold collected: two quick bright pings, a fifth apart.
ClipSamples Coin(int rate) {
  Score score(rate, 0.22);
  score.Add(0.0, 0.06,
            [](double t) { return 0.25 * Decay(t, 0.002, 0.03) * Tail(t, 0.06, 0.01) * Chime(t, Note(95)); });
  score.Add(0.05, 0.17,
            [](double t) { return 0.25 * Decay(t, 0.002, 0.06) * Tail(t, 0.17, 0.03) * Chime(t, Note(100)); });
  return score.Done();
}

// Too little gold: a low buzz that falls.
ClipSamples Denied(int rate) {
  Score score(rate, 0.35);
  score.Add(0.0, 0.35, [](double t) {
    const double phase = GlidePhase(t, 220.0, 150.0, 0.15);
    const double square = std::sin(phase) > 0.0 ? 1.0 : -1.0;
    return 0.26 * Decay(t, 0.005, 0.15) * Tail(t, 0.35, 0.04) * square;
  });
  return score.Done();
}

// A purchase: a rising three-note chime.
ClipSamples Purchase(int rate) {
  Score score(rate, 0.5);
  const int notes[] = {79, 84, 88};  // G5 C6 E6
  for (int i = 0; i < 3; ++i) {
    const double start = 0.07 * i, length = 0.5 - start;
    score.Add(start, length,
              [=](double t) { return 0.2 * Decay(t, 0.003, 0.12) * Tail(t, length, 0.04) * Chime(t, Note(notes[i])); });
  }
  return score.Done();
}

// A warning as time or blocks run short: a short, dry wood-block tick.
ClipSamples Tick(int rate) {
  Score score(rate, 0.08);
  score.Add(0.0, 0.08, [](double t) {
    return 0.3 * Decay(t, 0.001, 0.012) * Tail(t, 0.08, 0.01) *
           (std::sin(kTwoPi * 1400.0 * t) + 0.4 * std::sin(kTwoPi * 2300.0 * t));
  });
  return score.Done();
}

}  // namespace

ClipTable SynthesizeClips(int sampleRate) {
  return {{"paste", Paste(sampleRate)},   {"pickup", Pickup(sampleRate)},     {"win", Win(sampleRate)},
          {"lose", Lose(sampleRate)},     {"music", Music(sampleRate)},       {"coin", Coin(sampleRate)},
          {"denied", Denied(sampleRate)}, {"purchase", Purchase(sampleRate)}, {"tick", Tick(sampleRate)}};
}

}  // namespace zelvorn_window
