// The sample installation's start article rendered in a host window with the
// real fonts: headline, in-text pictures, links, rules and a highlighted
// search word; drawn twice it gives the same pixels. Floating media windows
// over the same host. Screenshots go to /tmp/shots/.
#include <QDir>
#include <QTemporaryDir>

#include "MarkupTestSupport.h"
#include "common/Bildschirmfoto.h"
#include "markup/mod_Funktionen2.h"
#include "platform/core/Variant.h"
#include "platform/mm/Mci.h"
#include "platform/mm/RecordingBackend.h"
#include "platform/sys/Installation.h"
#include "platform/sys/Paths.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Main.h"
#include "tools/builder/Installation.h"
#include "tools/builder/Sample.h"

using namespace markuptest;

namespace {

// The alpha byte is forced to opaque here and on the pixels compared with it, so that two equal
// colours cannot differ in that byte.
QRgb Farbe(long c) { return plat::toQRgb(c) | 0xFF000000u; }

// Counts exact matches only. The smoothed edge of a letter has mixed colours and does not count,
// so the tests compare the result with a lower bound.
int Pixel_der_Farbe(const QImage& Bild, long c) {
  int n = 0;
  for (int y = 0; y < Bild.height(); ++y)
    for (int x = 0; x < Bild.width(); ++x)
      if ((Bild.pixel(x, y) | 0xFF000000u) == Farbe(c)) ++n;
  return n;
}

// Pixels that are neither background nor highlight: text, rules, pictures.
int Tinte(const QImage& Bild, QRect r) {
  int n = 0;
  // Just this one colour counts as background, so the boxes behind a search word are counted too.
  // The rectangle has to lie within the image; QRect(10, 0, 300, 30) covers the rows 0 to 29, 9000
  // pixels.
  const QRgb Grund = Farbe(plat::rgb(255, 255, 247));
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((Bild.pixel(x, y) | 0xFF000000u) != Grund) ++n;
  return n;
}

void Speichern(QWidget* w, const QString& Name) { testbild::Bildschirmfoto(w, Name); }

// One sample installation for all tests of this file.
class SampleArticleTest : public MarkupTest {
 protected:
  // A pointer, so that the folder is made and removed at fixed times by the two suite functions
  // and not at program start and exit.
  static inline QTemporaryDir* Ordner = nullptr;

  // Runs once before the first test. The tests share the built files, so a test that changed them
  // would change what the later ones read.
  static void SetUpTestSuite() {
    Ordner = new QTemporaryDir;
    tools::InstallationBuilder b(Ordner->path(), tools::Content::Sample);
    b.build();
  }
  static void TearDownTestSuite() {
    // Deleting the object also removes the folder and the files in it from the disc.
    delete Ordner;
    Ordner = nullptr;
  }

  // The application path is set before the paths and the databases, so that they refer to the
  // sample installation. Real fonts are switched on after the base class has done its own set-up.
  // The three colours are needed before a host window is made: its Design paints the thumb with
  // the second, and the first is counted behind the search word.
  void SetUp() override {
    MarkupTest::SetUp();
    plat::TextMetrics::useTestFont(false);
    plat::setAppPath(Ordner->path());
    Pfade_Setzen();
    Konstanten_Setzen();
    Datenbanken_Oeffnen();
    Lexikon_Farbe1 = Lexikon_Farbtabelle1[0];
    Lexikon_Farbe2 = Lexikon_Farbtabelle2[0];
    Lexikon_Farbe3 = Lexikon_Farbtabelle3[0];
  }
  // The path is emptied so that a later test does not go on with a folder that is about to be
  // deleted.
  void TearDown() override {
    MarkupTest::TearDown();
    plat::setAppPath(QString());
  }

  // Finds the article by its headword through the ID the two tables share; the headword is bound
  // as a parameter. An unknown headword gives an empty string, so the caller checks for that
  // before drawing.
  static QString Artikel(const QString& Druckwort) {
    auto rs = DB_Lexikon->OpenRecordset(
        QStringLiteral("SELECT Lexikon_Artikel.Artikel FROM Lexikon_Druckwort INNER JOIN Lexikon_Artikel ON "
                       "Lexikon_Druckwort.ID = Lexikon_Artikel.ID WHERE Druckwort = ?"),
        plat::dbOpenSnapshot, {Druckwort});
    return rs->Eof() ? QString() : plat::asText(rs->Field(0));
  }
};

// A host laid out like the main window's article panel (421 x 383 px page).
class frm_Artikelseite : public frm_Testseite {
 public:
  // Set in the constructor because Design works out the column of the arrows from Breite_px.
  frm_Artikelseite() {
    Breite_px = 421;
    Hoehe_px = 420;
  }

 protected:
  // The base class lays out the page first; the lines after it replace colours and positions it
  // has set.
  void Design() override {
    frm_Testseite::Design();
    setBackColor(plat::rgb(232, 233, 240));
    Headline->setBackColor(plat::rgb(255, 255, 247));
    Line1->setBorderColor(Linienfarbe);
    S_HG1->setBackColor(plat::rgb(225, 225, 225));
    S_VG1->setBackColor(Lexikon_Farbe2);
    // Plain squares of 10 x 10 px serve as arrow pictures, so the host needs no bitmap files.
    const auto Pfeil = [](QColor c) {
      QImage i(10, 10, QImage::Format_RGB32);
      i.fill(c);
      return plat::Picture(i);
    };
    btn_Artikel_Oben->setPicture(Pfeil(QColor(120, 120, 170)));
    // 5 px to the right of the page: (421 + 5) px, turned into twips by Tpp.
    btn_Artikel_Oben->Move((Breite_px + 5) * Tpp, 45 * Tpp);
    btn_Artikel_Unten(0)->setPicture(Pfeil(QColor(120, 120, 170)));
    btn_Artikel_Unten(0)->Move((Breite_px + 5) * Tpp, 262 * Tpp);
    btn_Artikel_Unten(1)->setPicture(Pfeil(QColor(120, 120, 170)));
    btn_Artikel_Unten(1)->Move((Breite_px + 5) * Tpp, 274 * Tpp);
  }
};

TEST_F(SampleArticleTest, StartArticleWithPicturesLinksAndAHighlightedWord) {
  const QString Text = Artikel(QStringLiteral("Willkommen"));
  ASSERT_FALSE(Text.isEmpty());
  Suchbegriff1 = QStringLiteral("bild");
  frm_Artikelseite Fenster;
  Fenster.Show();
  // 0 asks for a new layout, which fills the tables of lines, links and anchors; 1 draws again
  // from the layout that is there.
  Nur_Neuzeichnen = 0;
  Seite_Darstellen(Fenster.Seite, Text, QStringLiteral("Willkommen"), Fenster.Host(), true, true, -1);
  Speichern(Fenster.window(), QStringLiteral("markup_artikel_oben"));
  const QImage Erst = Fenster.Bild();
  EXPECT_GT(Artikel_Zeilenzahl, 40.f);
  EXPECT_TRUE(Fenster.S_HG1->Visible()) << "the article is longer than the page";
  EXPECT_GT(Link_Anzahl, 3) << "the jumps of the table of contents";
  // Aims at the middle of the first link's width and a little below its upper edge, so the point
  // lies inside the area and not on its border.
  EXPECT_EQ(Link_Treffer((Link_Bereiche[0].x1 + Link_Bereiche[0].x2) / 2, Link_Bereiche[0].y1 + 20), "REF1");
  EXPECT_GT(Pixel_der_Farbe(Erst, Linienfarbe), 300) << "the rule under the headings";
  EXPECT_GT(Tinte(Erst, QRect(10, 0, 300, 30)), 200) << "the first heading";

  // Saved as PNG, and drawn again (a redraw and a new layout): the same pixels.
  QTemporaryDir Temp;
  const QString Datei = Temp.filePath(QStringLiteral("markup_seite.png"));
  ASSERT_TRUE(Erst.save(Datei));
  // Both sides of the comparisons below are brought to RGB32, because images of different formats
  // are unequal even when their pixels agree.
  const QImage Gespeichert = QImage(Datei).convertToFormat(QImage::Format_RGB32);
  Nur_Neuzeichnen = 1;
  Artikel_Startzeile = 0;
  Seite_Darstellen(Fenster.Seite, Text, QString(), Fenster.Host(), true, true, -1);
  EXPECT_EQ(Fenster.Bild().convertToFormat(QImage::Format_RGB32), Gespeichert);
  Nur_Neuzeichnen = 0;
  Seite_Darstellen(Fenster.Seite, Text, QStringLiteral("Willkommen"), Fenster.Host(), true, true, -1);
  EXPECT_EQ(Fenster.Bild().convertToFormat(QImage::Format_RGB32), Gespeichert);

  // Scrolled to the pictures: the centred picture and the search word's boxes.
  const int Bilder = Sprungziele[3];
  Nur_Neuzeichnen = 1;
  // The layout has stored the line of anchor 3 in the jump table. It goes straight into the start
  // line, without the limits a jump through the scrolling code would apply.
  Artikel_Startzeile = float(Bilder);
  Seite_Darstellen(Fenster.Seite, Text, QString(), Fenster.Host(), true, true, -1);
  Speichern(Fenster.window(), QStringLiteral("markup_artikel_bilder"));
  const QImage Bildseite = Fenster.Bild();
  EXPECT_GT(Pixel_der_Farbe(Bildseite, Lexikon_Farbe1), 50) << "the boxes behind \"Bild\"";
  // 2 is a centred picture and 1 a left one; the first picture slot has index 0.
  EXPECT_EQ(Bild_Art[0], 2);
  EXPECT_EQ(Bild_Art[1], 1);
  // The rectangle has 120 x 60 = 7200 pixels. More than 5000 of them must differ from the
  // background, which lines of text alone would hardly reach.
  EXPECT_GT(Tinte(Bildseite, QRect(150, 40, 120, 60)), 5000) << "the centred picture";

  Artikel_Startzeile = float(Sprungziele[4]);
  Seite_Darstellen(Fenster.Seite, Text, QString(), Fenster.Host(), true, true, -1);
  Speichern(Fenster.window(), QStringLiteral("markup_artikel_verweise"));
  EXPECT_FALSE(Link_Treffer(Link_Bereiche[0].x1 + 1, Link_Bereiche[0].y1 + 1).isEmpty());
}

TEST_F(SampleArticleTest, FloatingWindowsOverTheHost) {
  // Set before a medium is opened, so that the sound goes to the recorder and the test needs no
  // audio device.
  plat::mm::setBackend(std::make_unique<plat::mm::RecordingBackend>());
  // The host of the media tests, with the main window's bitmaps.
  struct frm_Host : plat::Form {
    frm_Host() : Form(QStringLiteral("frm_Host")) {}
    plat::ControlArray<plat::PictureBox> Media_Item{this, "Media_Item"};
    plat::ControlArray<plat::PictureBox> Media_Titel{this, "Media_Titel"};
    plat::ControlArray<plat::PictureBox> Bild{this, "Bild"};
    plat::ControlArray<plat::RichTextBox> Media_RTF{this, "Media_RTF"};
    plat::ControlArray<plat::PictureButton> btn_Medium_schliessen{this, "btn_Medium_schliessen"};
    plat::ControlArray<plat::PictureButton> btn_Medium_kopieren{this, "btn_Medium_kopieren"};
    plat::ControlArray<plat::PictureButton> btn_Media_Play{this, "btn_Media_Play"};
    plat::ControlArray<plat::PictureButton> btn_Media_Pause{this, "btn_Media_Pause"};
    plat::ControlArray<plat::PictureButton> btn_Media_Stop{this, "btn_Media_Stop"};
    // Element 0 of each control array is set up here and stays hidden; the opened windows appear
    // as the elements 1 to 3.
    void Design() override {
      const QString P = Support_1024x768_Pfad + QStringLiteral("\\");
      auto Laden = [&](plat::PictureButton* b, const char* Name) {
        b->loadPictures(plat::mapPath(P + Name + QStringLiteral("_a.bmp")),
                        plat::mapPath(P + Name + QStringLiteral("_b.bmp")));
        b->setVisible(false);
      };
      Move(0, 0, 800 * Tpp, 600 * Tpp);
      setBackColor(plat::rgb(255, 255, 247));
      Media_Item(0)->setVisible(false);
      Media_Titel(0)->setAutoSize(true);
      Media_Titel(0)->setFontName(QStringLiteral("Arial"));
      Media_Titel(0)->setFontSize(10);
      Media_Titel(0)->setPicture(plat::loadPicture(plat::mapPath(P + QStringLiteral("menubalken.bmp"))));
      Media_Titel(0)->setVisible(false);
      Bild(0)->setAutoSize(true);
      Bild(0)->setBorderStyle(1);
      Bild(0)->setFontName(QStringLiteral("MS Sans Serif"));
      Bild(0)->setFontSize(8.25);
      Bild(0)->setBackColor(plat::rgb(255, 255, 255));
      Bild(0)->setVisible(false);
      plat::props(Media_RTF(0)).setWidth(333 * Tpp);
      Media_RTF(0)->setVisible(false);
      Laden(btn_Medium_schliessen(0), "navi_v");
      Laden(btn_Medium_kopieren(0), "edit_kopieren");
      Laden(btn_Media_Play(0), "p_play");
      Laden(btn_Media_Pause(0), "p_pause");
      Laden(btn_Media_Stop(0), "p_stop");
    }
  } Host;
  const Medienfenster_Steuerelemente h = Medienfenster_Steuerelemente_von(Host);
  Host.Show();
  Medienfenster_Anzahl = 0;
  const std::pair<const char*, const char*> Anforderungen[] = {
      {"PIC HDD:alpen.jpg", "Die Alpen im Sommer"},
      {"SND HDD:glocke.wav", "Eine Kirchenglocke"},
      {"TXT HDD:alpen_wandern.rtf", "Wandern in den Alpen: ein Text mit einem langen Titel"},
  };
  // Item 0 carries one request after another: its tag names the medium and its tooltip the title,
  // and both must be set before the call that opens it.
  for (const auto& [R, Titel] : Anforderungen) {
    Host.Media_Item(0)->setTag(QString::fromUtf8(R));
    Host.Media_Item(0)->setToolTipText(QString::fromUtf8(Titel));
    Medium_Oeffnen(0, h);
  }
  // Stops the test if a window is missing, since the next line reads the elements 1 to 3.
  ASSERT_EQ(Medienfenster_Anzahl, 3);
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Host.Bild(n)->Visible()) << n;
  Speichern(Host.window(), QStringLiteral("markup_medienfenster"));
  // The windows are closed first, then any device still open, and the backend is taken away last,
  // while nothing uses it any more.
  Medien_Schliessen(h);
  EXPECT_EQ(Medienfenster_Anzahl, 0);
  plat::mciSendString(QStringLiteral("close all"));
  plat::mm::setBackend(nullptr);
}

}  // namespace
