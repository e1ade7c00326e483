/*
 * Computes sounds as samples and stores them as WAV or, through ffmpeg, as MP3. synthesize checks
 * the arguments, lets render fill a buffer of doubles and converts that to 16-bit PCM; wavFile
 * puts the header in front. writeWav saves the result directly, while writeMp3 hands the same WAV
 * bytes to the encoder in a temporary folder. No random values or clock enter the samples, so
 * equal arguments give equal samples.
 */
#include "tools/media/Sounds.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/core/Error.h"
#include "tools/media/FileOutput.h"

namespace tools {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Equal temperament: twelve steps double the frequency, so 440 Hz with 12 steps gives 880 Hz, and
// negative steps go down.
double semitone(double base, double steps) { return base * std::pow(2.0, steps / 12.0); }

// Adds a note with a short attack and release so that notes do not click.
void note(std::vector<double>& out, double startS, double lengthS, double frequency, double volume) {
  const size_t first = size_t(startS * kSampleRate);
  const size_t count = size_t(lengthS * kSampleRate);
  // The ramps last 10 ms (220.5 samples) but at most a quarter of the note each, so even in a very
  // short note they do not overlap.
  const double fade = std::min(0.01 * kSampleRate, count / 4.0);
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double env = std::min({1.0, i / std::max(1.0, fade), (count - i) / std::max(1.0, fade)});
    const double t = double(i) / kSampleRate;
    // Adding instead of assigning lets notes sound together, as Chord needs. With the quieter
    // octave on top, a note peaks below 1.25 times its volume; three chord notes at 0.25 therefore
    // stay under 0.94.
    out[first + i] +=
        volume * env * (std::sin(kTwoPi * frequency * t) + 0.25 * std::sin(kTwoPi * 2 * frequency * t));
  }
}

void sequence(std::vector<double>& out, const std::vector<int>& steps, double noteS, double base,
              bool repeat) {
  const double total = double(out.size()) / kSampleRate;
  // With repeat set, only the break below ends the loop, so noteS must be positive. The steps must
  // not be empty because of the modulo. Without repeat, each step plays at most once, and rounding
  // in total / 4 cannot start a fifth note.
  for (size_t i = 0; repeat || i < steps.size(); ++i) {
    const double start = i * noteS;
    if (start >= total) break;
    // A note fills 90 percent of its slot; the remaining silence separates repeated pitches.
    note(out, start, noteS * 0.9, semitone(base, steps[i % steps.size()]), 0.45);
  }
}

std::vector<double> render(SoundKind kind, int durationMs, double f) {
  std::vector<double> out(size_t(std::lround(durationMs / 1000.0 * kSampleRate)), 0.0);
  // Taken from the rounded sample count, not from durationMs, so envelopes and note slots fit the
  // buffer itself.
  const double total = double(out.size()) / kSampleRate;
  switch (kind) {
    case SoundKind::Tone:
      note(out, 0, total, f, 0.6);
      break;
    case SoundKind::Melody:
      sequence(out, {0, 4, 7, 12, 9, 7, 4, 5, 7, 4, 2, 0}, 0.22, f, true);
      break;
    case SoundKind::Chord:
      for (int s : {0, 4, 7}) note(out, 0, total, semitone(f, s), 0.25);
      break;
    case SoundKind::Gong:
      for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // The level falls to e^-3, about 5 percent, at the end. The floor of 0.1 s keeps the
        // divisor away from zero for very short sounds.
        const double env = std::exp(-3.0 * t / std::max(0.1, total));
        // The partials at 2.76 and 5.4 times the pitch are not whole multiples, which gives the
        // metallic sound. Dividing by 1.8, the sum of the weights 1, 0.5 and 0.3, keeps the peak
        // within 0.6.
        out[i] = 0.6 * env *
                 (std::sin(kTwoPi * f * t) + 0.5 * std::sin(kTwoPi * f * 2.76 * t) +
                  0.3 * std::sin(kTwoPi * f * 5.4 * t)) /
                 1.8;
      }
      break;
    case SoundKind::Fanfare:
      sequence(out, {0, 4, 7, 12}, total / 4, f, false);
      break;
    case SoundKind::Buzz:
      for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double square = std::sin(kTwoPi * f * t) >= 0 ? 1.0 : -1.0;
        // Fades out over the last 50 ms: a 600 ms buzz holds full level until 550 ms. Cutting off
        // the square wave at full level would click.
        const double env = std::min(1.0, (total - t) / 0.05);
        out[i] = 0.3 * env * square;
      }
      break;
    case SoundKind::Falling:
      sequence(out, {7, 4, 0, -5}, total / 4, f, false);
      break;
  }
  return out;
}

}  // namespace

QByteArray synthesize(SoundKind kind, int durationMs, double frequency) {
  // The upper limit of ten minutes gives 13,230,000 samples or 26,460,000 bytes, which fits the
  // int size of the byte array.
  if (durationMs <= 0 || durationMs > 600000)
    throw plat::Error(QString("Die Klanglänge von %1 ms ist nicht möglich.").arg(durationMs));
  // Written as a negated range so that NaN, for which both comparisons are false, is rejected too.
  if (!(frequency >= 20.0 && frequency <= 10000.0))
    throw plat::Error(QString("Die Tonhöhe von %1 Hz ist nicht möglich.").arg(frequency));
  const std::vector<double> samples = render(kind, durationMs, frequency);
  QByteArray pcm(int(samples.size() * 2), Qt::Uninitialized);
  for (size_t i = 0; i < samples.size(); ++i) {
    // Clamping comes before the conversion, because a value beyond the qint16 range would not
    // survive the cast. The factor 32000 stays below the limit of 32767.
    const double v = std::clamp(samples[i], -1.0, 1.0);
    qToLittleEndian<qint16>(qint16(std::lround(v * 32000)), pcm.data() + 2 * i);
  }
  return pcm;
}

// The header is fixed to 16-bit mono at kSampleRate; samples in another layout would play at the
// wrong speed or as noise.
QByteArray wavFile(const QByteArray& samples) {
  QByteArray wav(44, '\0');
  char* h = wav.data();
  auto put32 = [](char* at, quint32 v) { qToLittleEndian<quint32>(v, at); };
  auto put16 = [](char* at, quint16 v) { qToLittleEndian<quint16>(v, at); };
  memcpy(h, "RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 plus the data. One second of sound
  // has 44100 data bytes, so 44136 is stored.
  put32(h + 4, quint32(36 + samples.size()));
  memcpy(h + 8, "WAVEfmt ", 8);
  put32(h + 16, 16);  // size of the format chunk
  put16(h + 20, 1);   // PCM
  put16(h + 22, 1);   // mono
  put32(h + 24, kSampleRate);
  put32(h + 28, kSampleRate * 2);  // bytes per second
  put16(h + 32, 2);                // bytes per frame
  put16(h + 34, 16);               // bits per sample
  memcpy(h + 36, "data", 4);
  put32(h + 40, quint32(samples.size()));
  return wav + samples;
}

void writeWav(const QString& path, SoundKind kind, int durationMs, double frequency) {
  writeBytes(path, wavFile(synthesize(kind, durationMs, frequency)));
}

void writeMp3(const QString& path, SoundKind kind, int durationMs, double frequency) {
  // Asked before any work, so a missing encoder leaves neither a temporary folder nor a partial
  // target.
  if (!ffmpegHasEncoder("libmp3lame"))
    throw plat::Error("MP3-Dateien können nicht erzeugt werden: ffmpeg mit dem Kodierer libmp3lame fehlt.");
  const QByteArray wav = wavFile(synthesize(kind, durationMs, frequency));
  // The folder is deleted when temp goes out of scope, so it has to live until runTool returns.
  QTemporaryDir temp;
  if (!temp.isValid()) throw plat::Error("Es konnte kein temporärer Ordner angelegt werden.");
  const QString input = temp.filePath("klang.wav");
  writeBytes(input, wav);
  makeParentFolder(path);
  // Metadata, ID3v2 tag and Xing header are switched off and bitexact is set, so no encoder
  // version string or similar varying data enters the file. The -nostdin and -y options keep
  // ffmpeg from waiting for an answer when the target exists.
  runTool("ffmpeg", {"-nostdin",   "-hide_banner",
                     "-loglevel",  "error",
                     "-y",         "-i",
                     input,        "-c:a",
                     "libmp3lame", "-b:a",
                     "64k",        "-ac",
                     "1",          "-map_metadata",
                     "-1",         "-id3v2_version",
                     "0",          "-write_xing",
                     "0",          "-fflags",
                     "+bitexact",  "-flags:a",
                     "+bitexact",  "-f",
                     "mp3",        QFileInfo(path).absoluteFilePath()});
}

void writeQuizSounds(const QString& supportDir) {
  const QDir dir(supportDir);
  writeWav(dir.filePath("richtig.wav"), SoundKind::Fanfare, 700, 523.25);
  writeWav(dir.filePath("falsch.wav"), SoundKind::Buzz, 600, 110.0);
  writeWav(dir.filePath("gong.wav"), SoundKind::Gong, 1500, 220.0);
  writeWav(dir.filePath("timeout.wav"), SoundKind::Falling, 1200, 392.0);
  // The music loops while a question runs and changes at 20 and 10 seconds left: one pitch each.
  writeWav(dir.filePath("mus1.wav"), SoundKind::Melody, 5280, 261.63);
  writeWav(dir.filePath("mus2.wav"), SoundKind::Melody, 5280, 329.63);
  // The melody has 12 notes of 0.22 s, so 2640 ms is exactly one pass and the 5280 ms above are
  // two; another length would break the tune where it loops.
  writeWav(dir.filePath("mus3.wav"), SoundKind::Melody, 2640, 440.0);
}

}  // namespace tools
