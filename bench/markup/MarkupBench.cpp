// Layout and drawing of long articles with the real fonts: 30 000 characters
// with 20 links and 5 in-text pictures, and 200 000 characters; and one scroll
// step (a redraw from the stored lines).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "markup/Seite_Darstellen.h"
#include "markup/mod_Funktionen.h"
#include "platform/forms/Forms.h"
#include "platform/richtext/RichTextBox.h"
#include "shell/mod_Variablen.h"
#include "tests/common/Seitenfenster.h"

namespace {

// The page window that the article benchmarks draw into. It supplies only sizes, fonts and picture
// settings; the controls come from Seitenfenster. Umgebung owns the single instance, and each
// article benchmark passes its Seite and Host() to Seite_Darstellen.
class frm_Benchseite : public Seitenfenster {
 public:
  frm_Benchseite() : Seitenfenster(QStringLiteral("frm_Benchseite")) {}

 protected:
  void Design() override {
    // Twips per pixel, so the figures below read as pixels: the window is 800 x 600. It must agree
    // with the Twips_pro_Pixel that Umgebung sets.
    const double t = 15;
    Move(0, 0, 800 * t, 600 * t);
    Lexikon_Seite->Move(156 * t, 120 * t, 487 * t, 465 * t);
    Seite->Move(34 * t, 64 * t, 422 * t, 383 * t);
    Seite->setFontName(QStringLiteral("Arial"));
    Headline->setFontName(QStringLiteral("Arial"));
    Headline->setWordWrap(true);
    S_HG1->Move(460 * t, 80 * t, 10 * t, 300 * t);
    for (int i = 0; i < 10; ++i) In_Text_Pic(i)->setAutoSize(true);
  }
};

// Words as an article has them: a few hundred that recur (articles, verbs,
// the subject's terms) and many that come once, built from German syllables.
QString Wort(quint32& Zufall) {
  static const char* const Silben[] = {"ge",    "ber",   "al",   "pen",  "sch",  "wald", "ten",  "lich",
                                       "keit",  "stein", "bach", "tal",  "ung",  "er",   "zu",   "fluss",
                                       "see",   "hoch",  "ner",  "gar",  "mit",  "ten",  "über", "land",
                                       "reich", "ver",   "ein",  "haus", "berg", "ort"};
  static const char* const Haeufig[] = {"die", "der", "und",   "in",  "den",  "von", "zu",
                                        "das", "mit", "sich",  "des", "auf",  "für", "ist",
                                        "im",  "dem", "nicht", "ein", "eine", "als"};
  // A linear congruential step; unsigned overflow wraps modulo 2^32 by design. The state belongs
  // to the caller, so one seed gives the same sequence of words on every run.
  Zufall = Zufall * 1664525u + 1013904223u;
  // The low bits of such a generator repeat after short periods, so the lowest eight are dropped.
  const quint32 z = Zufall >> 8;
  if (z % 10 < 4) return QString::fromUtf8(Haeufig[z % 20]);
  // Most of the rest recur: 400 common terms; one word in six is new.
  const quint32 Saat = z % 6 == 0 ? z : z % 400;
  QString w;
  // Reads Saat as base-30 digits, lowest first, one syllable per digit. Saat 42 gives 1 + 42 % 4 =
  // 3 syllables: 12 "ung", 1 "ber", then 0 "ge", and as 42 is divisible by 7 the word becomes
  // "Ungberge". Equal seeds give equal words, which is what makes the 400 terms recur.
  for (quint32 s = Saat, n = 1 + Saat % 4; n > 0; --n, s /= 30) w += QString::fromUtf8(Silben[s % 30]);
  // w has at least one syllable here, so w[0] exists.
  if (Saat % 7 == 0) w[0] = w[0].toUpper();
  return w;
}

// About Laenge characters of article markup: paragraphs with styles and
// headings, Links article links, Bilder pictures (centred and left in turn).
QString Artikel(int Laenge, int Links, int Bilder, quint32 Saat = 4711) {
  QString t;
  int w = 0;
  quint32 Zufall = Saat;
  // The + 1 leaves a stretch of text after the last link and avoids dividing by zero when there
  // are none. With 30000 characters, links fall due every 1428 and pictures every 5000.
  const int Abstand_Links = Laenge / (Links + 1);
  const int Abstand_Bilder = Laenge / (Bilder + 1);
  int Naechster_Link = Abstand_Links, Naechstes_Bild = Abstand_Bilder, Bild = 0, Link = 0;
  // Length is tested only between words and counts the markup, so the text ends slightly beyond
  // Laenge.
  while (t.size() < Laenge) {
    if (w % 120 == 0) t += QStringLiteral("<NZ><NZ><B_G><B_F>Abschnitt %1<D><B_L>").arg(w / 120);
    if (w % 37 == 0) t += QStringLiteral("<B_K>");
    t += Wort(Zufall);
    // Closes the style opened at w % 37 == 0, after four words.
    if (w % 37 == 3) t += QStringLiteral("<D>");
    t += QLatin1Char(' ');
    if (t.size() > Naechster_Link && Link < Links) {
      t += QStringLiteral("<L_%1>Verweis %1<END> ").arg(++Link);
      // Advancing from the due position, not from the current size, keeps overshoot from adding up
      // over the article.
      Naechster_Link += Abstand_Links;
    }
    if (t.size() > Naechstes_Bild && Bild < Bilder) {
      // Gives PM_1, PL_2, PM_3 and so on. The file names must match the bild1.png to bild5.png
      // that Umgebung writes.
      t += QStringLiteral("<%1_%2 \"HDD:bild%2.png\">").arg(Bild % 2 ? "PL" : "PM").arg(Bild + 1);
      ++Bild;
      Naechstes_Bild += Abstand_Bilder;
    }
    ++w;
  }
  return t;
}

// Shared surroundings of the article benchmarks: picture files, the renderer's globals and the
// shown window. Ordner is declared before Fenster, so the folder outlives the window on
// destruction.
struct Umgebung {
  QTemporaryDir Ordner;
  frm_Benchseite Fenster;
  Umgebung() {
    QDir(Ordner.path()).mkpath(QStringLiteral("MM_Medien/Bilder"));
    for (int i = 1; i <= 5; ++i) {
      QImage b(160, 120, QImage::Format_RGB32);
      b.fill(QColor(40 * i, 120, 200 - 30 * i));
      b.save(Ordner.path() + QStringLiteral("/MM_Medien/Bilder/bild%1.png").arg(i));
    }
    App_Pfad = Ordner.path();
    Ordner_Bilder = QStringLiteral("\\MM_Medien\\Bilder\\");
    Twips_pro_Pixel = 15;
    Skalierung = 1;
    Design_Breite = 800;
    Linienfarbe = plat::rgb(205, 205, 205);
    Lexikon_Farbe1 = plat::rgb(255, 230, 120);
    Lexikon_Farbe3 = plat::rgb(0, 0, 200);
    Suchbegriff1 = QStringLiteral("gletscher");
    Fenster.Show();
  }
};

// Built on the first call, not at program load, because the window needs the QApplication that
// main creates first.
Umgebung& Umg() {
  static Umgebung u;
  return u;
}

void Layout_und_Zeichnen(benchmark::State& state, int Laenge, int Links, int Bilder) {
  Umgebung& u = Umg();
  const QString Text = Artikel(Laenge, Links, Bilder);
  const Seiten_Steuerelemente Host = u.Fenster.Host();
  for (auto _ : state) {
    // Set again in every round, so that each one does the full layout and not just the redraw that
    // BM_Rollschritt asks for.
    Nur_Neuzeichnen = 0;
    Seite_Darstellen(u.Fenster.Seite, Text, QStringLiteral("Alpen"), Host, true, true, -1);
  }
  state.counters["Zeilen"] = Artikel_Zeilenzahl + 1;
  state.counters["Zeichen"] = double(Text.size());
}

// The first showing of an article: a new article in every round, whose
// frequent words the renderer has measured before and whose rare words not.
void Erstmals(benchmark::State& state, int Laenge) {
  Umgebung& u = Umg();
  const Seiten_Steuerelemente Host = u.Fenster.Host();
  quint32 Saat = 1;
  for (auto _ : state) {
    // Generating the article is kept out of the measured time.
    state.PauseTiming();
    // Successive rounds start from 7919, 15838 and so on, which changes the words while length,
    // links and pictures stay alike.
    const QString Text = Artikel(Laenge, 20, 5, Saat++ * 7919);
    state.ResumeTiming();
    Nur_Neuzeichnen = 0;
    Seite_Darstellen(u.Fenster.Seite, Text, QStringLiteral("Alpen"), Host, true, true, -1);
  }
}

void BM_Artikel_30000(benchmark::State& state) { Layout_und_Zeichnen(state, 30000, 20, 5); }
void BM_Artikel_200000(benchmark::State& state) { Layout_und_Zeichnen(state, 200000, 20, 5); }
void BM_Artikel_30000_erstmals(benchmark::State& state) { Erstmals(state, 30000); }
void BM_Artikel_200000_erstmals(benchmark::State& state) { Erstmals(state, 200000); }

void BM_Rollschritt(benchmark::State& state) {
  Umgebung& u = Umg();
  const QString Text = Artikel(200000, 20, 5);
  const Seiten_Steuerelemente Host = u.Fenster.Host();
  // One full layout outside the timed loop stores the lines that the redraws below work from.
  Nur_Neuzeichnen = 0;
  Seite_Darstellen(u.Fenster.Seite, Text, QStringLiteral("Alpen"), Host, true, true, -1);
  int Start = 0;
  for (auto _ : state) {
    Nur_Neuzeichnen = 1;
    // Moves the first line on by one per round and returns to 0 after 999.
    Artikel_Startzeile = float(Start++ % 1000);
    Seite_Darstellen(u.Fenster.Seite, Text, QString(), Host, true, true, -1);
  }
}

// The article as rich text, as the editor and the paper entries get it.
void BM_RTF_30000(benchmark::State& state) {
  // Same length and default seed as in BM_Artikel_30000, so both work on the identical article.
  const QString Text = Artikel(30000, 20, 5);
  plat::RichTextBox Box;
  Box.resize(400, 300);
  for (auto _ : state) RTF_Konvertierung(Box, Text, QStringLiteral("Alpen"));
}

BENCHMARK(BM_Artikel_30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Artikel_200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Artikel_30000_erstmals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Artikel_200000_erstmals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rollschritt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RTF_30000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform while QApplication is constructed, so this must come first. A value
  // already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  plat::initApplicationEnvironment();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
