// Sound writers: WAV files written directly as 16-bit mono PCM at 22050 Hz (Sounds, Slideshow,
// the quiz sounds of Support) and MP3 files encoded from the same samples by ffmpeg with
// libmp3lame (Sounds, Quiz\Sounds). Failures throw plat::Error.
#pragma once

#include <QByteArray>
#include <QString>

namespace tools {

inline constexpr int kSampleRate = 22050;

enum class SoundKind {
  Tone,     // a steady tone at the frequency
  Melody,   // a short tune starting at the frequency, repeated to the length
  Chord,    // three notes together
  Gong,     // a struck bell that fades
  Fanfare,  // rising notes: a right answer
  Buzz,     // a low rough tone: a wrong answer
  Falling,  // falling notes: time is up
};

// The samples of a sound, 16-bit signed little-endian mono at kSampleRate.
QByteArray synthesize(SoundKind kind, int durationMs, double frequency = 440.0);

// A complete WAV file of those samples.
QByteArray wavFile(const QByteArray& samples);

void writeWav(const QString& path, SoundKind kind, int durationMs, double frequency = 440.0);

// Encodes the sound as MP3 (mono, 64 kbit/s) with ffmpeg and libmp3lame; throws plat::Error
// naming the missing encoder when ffmpeg or libmp3lame is not there.
void writeMp3(const QString& path, SoundKind kind, int durationMs, double frequency = 440.0);

// The quiz sounds in the support folder: richtig, falsch, gong, timeout, mus1 to mus3 (".wav").
void writeQuizSounds(const QString& supportDir);

}  // namespace tools
