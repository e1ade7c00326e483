// Media location: the installation folder, discs in the drive map, hard-disk
// copies, and the insert-disc prompt answered through the modal hook.
#include <QDir>
#include <QFile>

#include "ShellTestSupport.h"
#include "common/Umbenennung.h"
#include "shell/frm_CD_Suchen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

using namespace shelltest;

namespace {

// The drive map of the installations: C: is Laufwerk_C (fixed), D: is CD1 (CD-ROM)
// with the markers of discs 0, 1 and 2.
class MedienTest : public ShellTest {
 protected:
  // The base class resets the globals, so Vorbereiten has to come after it or its paths and scale
  // would be lost.
  void SetUp() override {
    ShellTest::SetUp();
    Vorbereiten(Standardinstallation());
  }
  void TearDown() override {
    // The standard installation is shared by the whole process. A marker left on C: would make
    // later tests find that disc there instead of on D: or at the prompt. The folder itself may
    // stay, since only the marker file counts.
    for (const QString& f : angelegt_) QFile::remove(f);
    ShellTest::TearDown();
  }
  // A marker file of disc n in the folder of a drive ("Laufwerk_C", "CD1").
  void Kennung(const QString& Laufwerk, int n) {
    const QString Ordner = Standardinstallation() + u'/' + Laufwerk + QStringLiteral("/MM_Medien");
    QDir().mkpath(Ordner);
    const QString Datei = Ordner + QStringLiteral("/CD_%1.ID").arg(n);
    QFile f(Datei);
    // ASSERT_TRUE leaves only this function, so the calling test runs on after a failure. The file
    // is noted for TearDown once it could be created.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    angelegt_ << Datei;
  }

  QStringList angelegt_;
};

using Antwort = std::function<void(frm_CD_Suchen&)>;

// Answers every prompt in turn with the next action; records each prompt's text.
struct Aufforderungen {
  explicit Aufforderungen(std::vector<Antwort> a = {}) : Antworten(std::move(a)) {}
  std::vector<Antwort> Antworten;
  QStringList Texte;
  int Gezeigt = 0;
  // Declared last, so the answers, texts and counter exist before the hook can use them and
  // outlive it. The lambda holds this, so the object has to stay where it was built.
  plat::ModalHook hook{[this](plat::ModalRequest& r) {
    if (r.kind != plat::ModalRequest::Kind::Form) return plat::vbOK;
    auto* f = dynamic_cast<frm_CD_Suchen*>(r.form);
    // A prompt beyond the planned answers is cancelled as well as reported: Medium_Suchen then
    // returns, where a retry would only search and ask again. With no answers given, the first
    // prompt is already a failure.
    if (!f || Gezeigt >= int(Antworten.size())) {
      ADD_FAILURE() << "unexpected prompt";
      if (f) f->btn_Abbrechen->fireClick();
      return 0;
    }
    // Read before the answer runs, because the answer closes the prompt.
    Texte << f->Info_Label->Caption();
    // The counter goes up before the action is entered, so a prompt shown from within it would
    // take the next answer.
    Antworten[size_t(Gezeigt++)](*f);
    return 0;
  }};
};

void Abbrechen(frm_CD_Suchen& f) { f.btn_Abbrechen->fireClick(); }
void Wiederholen(frm_CD_Suchen& f) { f.btn_Wiederholen->fireClick(); }

TEST_F(MedienTest, HddIsTheInstallationFolderWithoutAnyDrive) {
  Aufforderungen a;
  Medien_Pfad = QStringLiteral("X:");
  Medium_Suchen(QStringLiteral("HDD:"));
  EXPECT_EQ(Medien_Pfad, App_Pfad);
  EXPECT_FALSE(CD_Suche_abgebrochen);
  EXPECT_EQ(a.Gezeigt, 0);
}

TEST_F(MedienTest, FindsTheDiscInTheDriveMap) {
  Aufforderungen a;
  for (const char* Ort : {"CD0:", "CD1:", "CD2:"}) {
    // Cleared in each round, so that the hit of the round before cannot pass for a new one.
    Medien_Pfad.clear();
    Medium_Suchen(QString::fromLatin1(Ort));
    EXPECT_EQ(Medien_Pfad, QStringLiteral("D:")) << Ort;
    EXPECT_FALSE(CD_Suche_abgebrochen);
  }
  EXPECT_EQ(a.Gezeigt, 0);
}

TEST_F(MedienTest, AHardDiskCopyComesBeforeTheDiscAndServesEveryDiscItMarks) {
  Kennung(QStringLiteral("Laufwerk_C"), 1);
  Kennung(QStringLiteral("Laufwerk_C"), 2);
  Aufforderungen a;
  Medium_Suchen(QStringLiteral("CD1:"));
  EXPECT_EQ(Medien_Pfad, QStringLiteral("C:"));
  Medium_Suchen(QStringLiteral("CD2:"));
  EXPECT_EQ(Medien_Pfad, QStringLiteral("C:"));
  // C: carries the markers of discs 1 and 2 only, so the search for disc 0 goes on to D:.
  Medium_Suchen(QStringLiteral("CD0:"));
  EXPECT_EQ(Medien_Pfad, QStringLiteral("D:"));
}

// A removable drive is never searched, even with the disc's marker on it.
TEST_F(MedienTest, ARemovableDriveIsPassedBy) {
  // An installation of its own, because the drive map is rewritten below and the shared one has to
  // keep its rows.
  const Installation inst;
  QFile ini(inst.Ordner() + QStringLiteral("/Installation.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  QByteArray text = ini.readAll();
  ini.close();
  // replace does nothing when the text is not found, so the row is checked first, line end
  // included.
  ASSERT_TRUE(text.contains("D=CDROM;CD1\r\n"));
  // D: becomes the removable drive and the CD-ROM moves to E:. Both carry the marker of disc 1, so
  // the result E: shows that D: was skipped.
  text.replace("D=CDROM;CD1\r\n", "D=Wechsellaufwerk;USB\r\nE=CDROM;CD1\r\n");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ini.write(text);
  ini.close();
  ASSERT_TRUE(QDir().mkpath(inst.Ordner() + QStringLiteral("/USB/MM_Medien")));
  QFile marke(inst.Ordner() + QStringLiteral("/USB/MM_Medien/CD_1.ID"));
  ASSERT_TRUE(marke.open(QIODevice::WriteOnly));
  marke.close();
  Vorbereiten(inst.Ordner());
  Aufforderungen a;
  Medium_Suchen(QStringLiteral("CD1:"));
  EXPECT_EQ(Medien_Pfad, QStringLiteral("E:"));
  EXPECT_EQ(a.Gezeigt, 0);
}

TEST_F(MedienTest, CancellingThePromptGivesTheMediumUpWithoutAStaleRoot) {
  CD_DVD_Selector = 2;
  // A root left from an earlier search; after the cancelled one it has to be empty, not still D:.
  Medien_Pfad = QStringLiteral("D:");
  Aufforderungen a{{Abbrechen}};
  Medium_Suchen(QStringLiteral("CD5:"));
  EXPECT_TRUE(CD_Suche_abgebrochen);
  EXPECT_EQ(Medien_Pfad, QString());
  // Giving up disc 5 leaves the previews on; the tests below show that giving up disc 0 turns them
  // off.
  EXPECT_FALSE(Keine_Vorschaubilder);
  ASSERT_EQ(a.Texte.size(), 1);
  EXPECT_EQ(a.Texte[0], frm_CD_Suchen::Entwurfstext + QStringLiteral("\r\n\r\n'CD Nr.5'"));
  // The comparison above uses the constant itself and would follow a change of it, so its length
  // is pinned separately.
  EXPECT_EQ(frm_CD_Suchen::Entwurfstext.size(), 120);
  EXPECT_FALSE(frm_CD_Suchen_().isLoaded());
}

TEST_F(MedienTest, RetryAndCloseSearchAgainUntilTheDiscTurnsUp) {
  CD_DVD_Selector = 1;
  // Three answers: retry, the bar's close button, which also searches again here, and a retry
  // after the marker of disc 4 has been put on C:. The third search finds it, so exactly three
  // prompts are shown.
  Aufforderungen a{{Wiederholen, [](frm_CD_Suchen& f) { f.btn_Schliessen->fireMouseDown(1, 0, 1, 1); },
                    [this](frm_CD_Suchen& f) {
                      Kennung(QStringLiteral("Laufwerk_C"), 4);
                      Wiederholen(f);
                    }}};
  Medium_Suchen(QStringLiteral("CD4:"));
  EXPECT_EQ(a.Gezeigt, 3);
  EXPECT_FALSE(CD_Suche_abgebrochen);
  EXPECT_EQ(Medien_Pfad, QStringLiteral("C:"));
  // Each showing is a fresh prompt with the text of the one-CD edition.
  const QString cd = QStringLiteral(
      "\r\nDie CD, auf der sich das zu öffnende Medium befindet, konnte nicht gefunden werden.\r\n\r\nBitte "
      "legen "
      "Sie die CD ein und klicken Sie auf Wiederholen.");
  EXPECT_EQ(a.Texte, QStringList({cd, cd, cd}));
}

TEST_F(MedienTest, DvdTextAndPreviewsOffWhenThePictureDiscIsGivenUp) {
  CD_DVD_Selector = 0;
  // The installation's disc carries disc 0: take it out of the drive.
  const testbild::Umbenennung ohne_CD(Standardinstallation() + QStringLiteral("/CD1/MM_Medien/CD_0.ID"),
                                      Standardinstallation() + QStringLiteral("/CD1/MM_Medien/CD_0.weg"));
  Aufforderungen a{{Abbrechen}};
  Medium_Suchen(QStringLiteral("CD0:"));
  EXPECT_TRUE(CD_Suche_abgebrochen);
  EXPECT_TRUE(Keine_Vorschaubilder);
  ASSERT_EQ(a.Texte.size(), 1);
  EXPECT_TRUE(a.Texte[0].startsWith(QStringLiteral("\r\nDie DVD, auf der sich")));
  EXPECT_TRUE(
      a.Texte[0].endsWith(QStringLiteral("Bitte legen Sie die DVD ein und klicken Sie auf Wiederholen.")));
}

TEST_F(MedienTest, ThePictureDiscPromptOffersNoPictures) {
  CD_DVD_Selector = 2;
  // SetUp prepared 800 x 600; this second call brings the scale to 1.28 before the prompt is
  // built.
  Vorbereiten(Standardinstallation(), 1024, 768);
  const testbild::Umbenennung ohne_CD(Standardinstallation() + QStringLiteral("/CD1/MM_Medien/CD_0.ID"),
                                      Standardinstallation() + QStringLiteral("/CD1/MM_Medien/CD_0.weg"));
  double Schrift = 0;
  QSize Knopf;
  // The sizes are copied out while the prompt is up, because Abbrechen closes it before
  // Medium_Suchen returns.
  Aufforderungen a{{[&](frm_CD_Suchen& f) {
    Schrift = f.Info_Label->FontSize();
    Knopf = f.btn_Abbrechen->picture().size();
    Bildschirmfoto(f.window(), QStringLiteral("frm_CD_Suchen_Bilder_1024"));
    Abbrechen(f);
  }}};
  Medium_Suchen(QStringLiteral("CD0:"));
  ASSERT_EQ(a.Texte.size(), 1);
  // With selector 2, disc 0 gets a text of its own, while disc 5 gets the design text followed by
  // its number.
  EXPECT_TRUE(a.Texte[0].startsWith(QStringLiteral("Es befindet sich keine Lexikon-CD im Laufwerk.")));
  EXPECT_DOUBLE_EQ(Schrift, 8 * 1.28);
  EXPECT_EQ(Knopf, QSize(99, 29));
  EXPECT_TRUE(Keine_Vorschaubilder);
}

TEST_F(MedienTest, UnknownTokensAreNotAvailable) {
  Aufforderungen a;
  // Wrong case, an empty token, a missing colon and an unknown name or disc number are turned down
  // at once, without the prompt that CD4:, CD5: and CD6: lead to.
  for (const char* Ort : {"cd1:", "", "CD9:", "HDD", "XYZ:", "CD1"}) {
    Medien_Pfad = QStringLiteral("D:");
    Medium_Suchen(QString::fromLatin1(Ort));
    EXPECT_TRUE(CD_Suche_abgebrochen) << Ort;
    EXPECT_EQ(Medien_Pfad, QString()) << Ort;
  }
  EXPECT_EQ(a.Gezeigt, 0);
  EXPECT_FALSE(Keine_Vorschaubilder);
}

TEST_F(MedienTest, APromptThatCannotBePreparedCountsAsCancelled) {
  // Built without bitmaps, so the prompt cannot load its title bar and an error message appears in
  // its place.
  Installation ohneBilder({}, false);
  Vorbereiten(ohneBilder.Ordner());
  plat::ModalHook hook([](plat::ModalRequest&) { return plat::vbOK; });
  Medium_Suchen(QStringLiteral("CD6:"));
  EXPECT_TRUE(CD_Suche_abgebrochen);
  ASSERT_EQ(hook.messageBoxes().size(), 1);
  EXPECT_EQ(hook.messageBoxes()[0].title, QStringLiteral("Fehler"));
  EXPECT_TRUE(hook.messageBoxes()[0].text.contains(QStringLiteral("menubalken.bmp")));
  // The prompt that failed while being set up must not stay loaded.
  EXPECT_FALSE(frm_CD_Suchen_().isLoaded());
}

}  // namespace
