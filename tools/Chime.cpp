// Writes the alarm chime of the maintenance schedule as a WAV file: two soft bell tones,
// a fifth apart, each fading out. The build encodes it as Avviso.mp3.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

void put16(std::FILE *file, std::uint16_t value) {
  const unsigned char bytes[] = {static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>(value >> 8)};
  std::fwrite(bytes, 1, 2, file);
}
void put32(std::FILE *file, std::uint32_t value) {
  put16(file, static_cast<std::uint16_t>(value & 0xFFFF));
  put16(file, static_cast<std::uint16_t>(value >> 16));
}

// A bell tone starting at `start` seconds: the note and its octave, fading out.
void addTone(std::vector<double> &samples, double start, double frequency, double length) {
  const int first = int(start * kRate);
  for (int i = 0; i < int(length * kRate) && first + i < int(samples.size()); ++i) {
    const double t = double(i) / kRate;
    const double envelope = std::exp(-4.0 * t) * std::min(1.0, t * 200.0);
    samples[first + i] += envelope * (0.6 * std::sin(2 * kPi * frequency * t) +
                                      0.2 * std::sin(2 * kPi * 2 * frequency * t));
  }
}
}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s output.wav\n", argv[0]);
    return 2;
  }
  std::vector<double> samples(int(1.6 * kRate), 0.0);
  addTone(samples, 0.0, 880.0, 1.2);
  addTone(samples, 0.35, 1318.5, 1.25);

  std::FILE *file = std::fopen(argv[1], "wb");
  if (!file) return 1;
  const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
  std::fwrite("RIFF", 1, 4, file);
  put32(file, 36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, file);
  put32(file, 16);
  put16(file, 1);  // PCM
  put16(file, 1);  // mono
  put32(file, kRate);
  put32(file, kRate * 2);
  put16(file, 2);
  put16(file, 16);
  std::fwrite("data", 1, 4, file);
  put32(file, dataBytes);
  for (double sample : samples) {
    const double clipped = std::max(-1.0, std::min(1.0, sample * 0.5));
    put16(file, static_cast<std::uint16_t>(std::int16_t(std::lround(clipped * 32767))));
  }
  return std::fclose(file) == 0 ? 0 : 1;
}
