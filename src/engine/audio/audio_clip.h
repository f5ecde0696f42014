#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace toepoke {

/// A mono sound of known length whose samples are made only when a device is about to play it.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44'100;

  /// Fills zeroed samples with values in -1..1. It runs on the audio thread, so it must use nothing of the
  /// engine, its random source included.
  using Synthesiser = std::function<void(std::span<float> samples)>;

  static std::shared_ptr<AudioClip> Create(std::string name, float length, Synthesiser synthesiser) {
    return std::make_shared<AudioClip>(std::move(name), length, std::move(synthesiser));
  }

  AudioClip(std::string name, float length, Synthesiser synthesiser)
      : _name(std::move(name)), _length(length), _synthesiser(std::move(synthesiser)) {}

  const std::string& name() const { return _name; }
  /// Seconds at pitch 1.
  float length() const { return _length; }

  std::vector<float> MakeSamples() const {
    std::vector<float> samples(static_cast<size_t>(_length * kSampleRate));
    if (_synthesiser) _synthesiser(samples);
    return samples;
  }

 private:
  std::string _name;
  float _length;
  Synthesiser _synthesiser;
};

}  // namespace toepoke
