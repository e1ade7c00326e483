// The save dialog: drives and folders from the lists, the four formats read
// back, the overwrite question, bad names and unreadable drives, and which
// document it saves.
#include <QDir>

#include "WerkzeugFixture.h"
#include "articletools/frm_Speichern.h"
#include "shell/Fensteraufrufe.h"

namespace {

// Each test first adds its files and entries to the builder, then calls Starten_mit_Artikel(),
// which writes the installation, and only then works the dialog by firing its controls' events.
// Tests either Load() the dialog themselves or let it be shown modally and act inside the hook's
// callback.
class SpeichernTest : public WerkzeugFixture {
 protected:
  void SetUp() override {
    WerkzeugFixture::SetUp();
    // Must come before Starten(), which calls b.build(). The sharp s and the bold tags give the
    // plain text format something to convert and to drop.
    Eintrag(QStringLiteral("Zürich"), QStringLiteral("Große Stadt an der <B>Limmat<b>."));
  }
  void Ordner_auf_C(const QStringList& namen) {
    // Goes through the builder, so call it before Starten_mit_Artikel(). mkpath also creates the
    // parents, so a nested name such as "Ordner01/Innen" works.
    for (const QString& n : namen)
      b.addFile(QStringLiteral("Laufwerk_C/") + n, [](const QString& p) { QDir().mkpath(p); });
  }
  static frm_Speichern& S() { return frm_Speichern_(); }
  // Clicks the row of a list whose caption starts with `text`; false when none does.
  template <class Liste>
  static bool Zeile_Klicken(Liste& liste, int n, const QString& text) {
    for (int i = 0; i < n; ++i)
      if (liste(i)->Caption().startsWith(text)) {
        liste(i)->fireClick();
        return true;
      }
    return false;
  }
  static QStringList Ordnerzeilen() {
    QStringList z;
    // All ten rows are read, blank ones included. An index is therefore a row on the screen, not a
    // position in the scrolled list.
    for (int i = 0; i < 10; ++i) z << S().Verzeichnisse(i)->Caption();
    return z;
  }
  // Fires a mouse press rather than a click, because the press is what starts the save.
  static void Speichern() { S().btn_Speichern->fireMouseDown(1, 0, 1, 1); }
  // C:\Zürich.TXT holding "alt", the file an overwrite meets.
  QString Alte_Datei() const {
    // Needs the folder of drive C:, so call it after the start. The name is the headword of the
    // article from SetUp, which the dialog proposes by itself, so choosing .TXT is enough to meet
    // this file.
    const QString Ziel = Laufwerk_C() + QStringLiteral("/Zürich.TXT");
    QFile f(Ziel);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The text may still be buffered here; the destructor of f closes the file on return, before
    // the dialog looks at it.
    f.write("alt");
    return Ziel;
  }
};

TEST_F(SpeichernTest, EachFormatIntoAFolderPickedFromTheLists) {
  Ordner_auf_C({QStringLiteral("Texte")});
  Starten_mit_Artikel();
  QStringList Namen;
  Antworten a;
  int Format = 0;
  // Runs in place of the modal loop, once per call of Speichern_Zeigen. Format is captured by
  // reference, so each run sees the loop's current value: 0 clicks leave .DOC, 1 gives .HTML, 2
  // .RTF and 3 .TXT.
  a.formular = [&](plat::Form&) {
    // Read before the name is changed below. Four times "Zürich" shows that the "Probe" of the
    // previous run is not carried over.
    Namen << S().SD_Name->Text();
    ASSERT_TRUE(Zeile_Klicken(S().Laufwerke, 5, QStringLiteral("C:")));
    EXPECT_EQ(S().SD_Label(2)->Caption(), QStringLiteral("Laufwerk C:\\"));
    ASSERT_TRUE(Zeile_Klicken(S().Verzeichnisse, 10, QStringLiteral("Texte")));
    EXPECT_EQ(S().Aktueller_Pfad(), QStringLiteral("C:\\Texte\\"));
    S().SD_Name->setText(QStringLiteral("Probe"));
    for (int i = 0; i < Format; ++i) S().SD_Extension->fireClick();
    Speichern();
    EXPECT_FALSE(S().isLoaded());
  };
  for (Format = 0; Format < 4; ++Format) Aufrufe.Speichern_Zeigen(&Kernbuch_Inneres());
  EXPECT_EQ(Namen, QStringList(4, QStringLiteral("Zürich")));
  // The four files differ in their extension, so none of them raises the overwrite question.
  EXPECT_TRUE(a.hook.messageBoxes().isEmpty());
  const QString Ordner = Laufwerk_C() + QStringLiteral("/Texte/");
  const QByteArray doc = Lesen(Ordner + QStringLiteral("Probe.DOC"));
  const QByteArray html = Lesen(Ordner + QStringLiteral("Probe.HTML"));
  const QByteArray rtf = Lesen(Ordner + QStringLiteral("Probe.RTF"));
  const QByteArray txt = Lesen(Ordner + QStringLiteral("Probe.TXT"));
  // The .DOC file is expected to hold RTF text, so it has the same opening as the .RTF file.
  EXPECT_TRUE(doc.startsWith("{\\rtf")) << doc.left(40).toStdString();
  EXPECT_TRUE(doc.contains("Limmat"));
  EXPECT_TRUE(html.toLower().contains("<html")) << html.left(80).toStdString();
  EXPECT_TRUE(html.contains("Limmat"));
  EXPECT_TRUE(rtf.startsWith("{\\rtf"));
  EXPECT_TRUE(rtf.contains("Limmat"));
  // Windows-1252: the headline "Zürich" and "Große" in single bytes, no tags.
  EXPECT_TRUE(txt.contains("Z\xfcrich")) << txt.toStdString();
  // The literal is split because a hex escape takes every hex digit that follows: "\xdfe" would be
  // read as one number too large for a char.
  EXPECT_TRUE(
      txt.contains("Gro\xdf"
                   "e Stadt an der Limmat."));
  EXPECT_FALSE(txt.contains("<B>"));
}

// A table of tab tags keeps its columns in every format: tab characters, in RTF
// and DOC with the paragraph's tab stops.
TEST_F(SpeichernTest, TabTagsStayTabsInEveryFormat) {
  Eintrag(QStringLiteral("Deutschland"),
          QStringLiteral("<T_0>Hauptstadt<T_6>Berlin<NZ><T_0>Fläche<T_6>357 588 km<NZ><T_2>Einzug"));
  Starten_mit_Artikel();
  frm_Kernbuch_().Liste_Click(0);  // Deutschland
  // SetUp's "Zürich" is in the list as well. Stop here if row 0 is not the entry with the tabs,
  // since everything below depends on it.
  ASSERT_EQ(Kernbuch_Inneres().Headline->Caption(), QStringLiteral("Deutschland"));
  Antworten a;
  int Format = 0;
  a.formular = [&](plat::Form&) {
    ASSERT_TRUE(Zeile_Klicken(S().Laufwerke, 5, QStringLiteral("C:")));
    S().SD_Name->setText(QStringLiteral("Tabelle"));
    for (int i = 0; i < Format; ++i) S().SD_Extension->fireClick();
    Speichern();
  };
  for (Format = 0; Format < 4; ++Format) Aufrufe.Speichern_Zeigen(&frm_Kernbuch_());
  const QString Ordner = Laufwerk_C() + QStringLiteral("/");
  const QByteArray txt = Lesen(Ordner + QStringLiteral("Tabelle.TXT"));
  // <T_0> at the start of a line gives no tab, <T_6> gives one and <NZ> becomes CR LF. The literal
  // is split after \xe4 because the c that follows is a hex digit.
  EXPECT_TRUE(
      txt.contains("Hauptstadt\tBerlin\r\nFl\xe4"
                   "che\t357 588 km"))
      << txt.toStdString();
  const QByteArray html = Lesen(Ordner + QStringLiteral("Tabelle.HTML"));
  EXPECT_TRUE(html.contains("Hauptstadt\tBerlin")) << html.toStdString();
  EXPECT_TRUE(html.contains("pre-wrap")) << "the browser keeps the tab";
  for (const char* Endung : {"Tabelle.RTF", "Tabelle.DOC"}) {
    const QByteArray rtf = Lesen(Ordner + QString::fromLatin1(Endung));
    // The blank after \tab ends the RTF control word and is not part of the text.
    EXPECT_TRUE(rtf.contains("Hauptstadt\\tab Berlin")) << Endung << rtf.toStdString();
    // The mark 6 of 20 of the box's width, as a tab stop of the paragraph.
    EXPECT_TRUE(rtf.contains("\\tx")) << Endung;
  }
}

TEST_F(SpeichernTest, FormatLabelCyclesAndComesBackWithTheFullStop) {
  Starten_mit_Artikel();
  S().Load();
  EXPECT_EQ(S().SD_Extension->Caption(), QStringLiteral(".DOC"));
  EXPECT_EQ(S().SD_Extension->ToolTipText(), QStringLiteral("Es wird im MS Word-Format gespeichert"));
  QStringList Folge;
  for (int i = 0; i < 4; ++i) {
    S().SD_Extension->fireClick();
    Folge << S().SD_Extension->Caption();
  }
  EXPECT_EQ(Folge, (QStringList{".HTML", ".RTF", ".TXT", ".DOC"}));
  // The text set on loading has no full stop, the one set by clicking round has. Both are fixed
  // here, so the two expectations differ on purpose.
  EXPECT_EQ(S().SD_Extension->ToolTipText(), QStringLiteral("Es wird im MS Word-Format gespeichert."));
}

TEST_F(SpeichernTest, FolderRowsScrollUpAndDown) {
  QStringList Zwoelf;
  // Two digits with a leading zero make the order by name equal the order by number.
  for (int i = 1; i <= 12; ++i) Zwoelf << QStringLiteral("Ordner%1").arg(i, 2, 10, QLatin1Char('0'));
  Ordner_auf_C(Zwoelf);
  Ordner_auf_C({QStringLiteral("Ordner01/Innen")});
  Starten_mit_Artikel();
  S().Load();
  EXPECT_EQ(S().Aktueller_Pfad(), QStringLiteral("C:\\"));
  EXPECT_EQ(Ordnerzeilen().first(), QStringLiteral("\\ .."));
  EXPECT_EQ(Ordnerzeilen()[1], QStringLiteral("Ordner01"));
  // Twelve subfolders: three steps bring the last one into row 9, then no more.
  for (int i = 0; i < 5; ++i) S().btn_Liste_Unten(i % 2 == 0 ? 0 : 2)->fireMouseDown(1, 0, 1, 1);
  EXPECT_EQ(Ordnerzeilen()[9], QStringLiteral("Ordner12"));
  EXPECT_EQ(Ordnerzeilen()[0], QStringLiteral("Ordner03"));
  for (int i = 0; i < 5; ++i) S().btn_Liste_Oben(0)->fireMouseDown(1, 0, 1, 1);
  EXPECT_EQ(Ordnerzeilen()[0], QStringLiteral("\\ .."));
  // Into a folder and up again; up at the root stays at the root.
  S().Verzeichnisse(1)->fireClick();
  EXPECT_EQ(S().Aktueller_Pfad(), QStringLiteral("C:\\Ordner01\\"));
  // The empty third row shows that captions left over from the longer list are cleared.
  EXPECT_EQ(Ordnerzeilen().mid(0, 3), (QStringList{"\\ ..", "Innen", ""}));
  S().Verzeichnisse(1)->fireClick();
  EXPECT_EQ(S().Aktueller_Pfad(), QStringLiteral("C:\\Ordner01\\Innen\\"));
  S().Verzeichnisse(0)->fireClick();
  S().Verzeichnisse(0)->fireClick();
  EXPECT_EQ(S().Aktueller_Pfad(), QStringLiteral("C:\\"));
  S().Verzeichnisse(0)->fireClick();
  EXPECT_EQ(S().Aktueller_Pfad(), QStringLiteral("C:\\"));
  EXPECT_EQ(Ordnerzeilen()[1], QStringLiteral("Ordner01"));
}

TEST_F(SpeichernTest, ADriveWithoutDiscSaysSoInTheFolderRows) {
  Starten_mit_Artikel();
  // The folder CD1 stands for the disc in D:. It is removed after the start, because the start
  // builds the installation; the drive itself stays in the list.
  QDir(Datei(QStringLiteral("CD1"))).removeRecursively();
  S().Load();
  ASSERT_TRUE(Zeile_Klicken(S().Laufwerke, 5, QStringLiteral("D:")));
  EXPECT_EQ(S().SD_Label(2)->Caption(), QStringLiteral("Laufwerk D:\\"));
  EXPECT_EQ(Ordnerzeilen().mid(0, 5),
            (QStringList{"", "Laufwerk ist nicht", "verfügbar.", "Kein Medium ?", ""}));
  // Back to C: the rows come back.
  ASSERT_TRUE(Zeile_Klicken(S().Laufwerke, 5, QStringLiteral("C:")));
  EXPECT_EQ(Ordnerzeilen()[0], QStringLiteral("\\ .."));
}

TEST_F(SpeichernTest, NamesThatWouldLeaveTheFolderAreRefusedAndTheDialogStays) {
  Starten_mit_Artikel();
  for (const char* Name : {"../Weg", "a\\b", "a/b", "C:x", ""}) {
    // A new hook for each name, so that the count of message boxes starts at zero.
    Antworten a;
    S().Load();
    S().SD_Name->setText(QString::fromUtf8(Name));
    S().SD_Extension->fireClick();
    S().SD_Extension->fireClick();
    S().SD_Extension->fireClick();  // .TXT
    Speichern();
    ASSERT_EQ(a.hook.messageBoxes().size(), 1) << Name;
    EXPECT_EQ(a.hook.messageBoxes()[0].title, QStringLiteral("Dateifehler"));
    EXPECT_EQ(
        a.hook.messageBoxes()[0].text,
        QStringLiteral("Es trat ein Fehler beim Sichern auf. Der Text konnte nicht gespeichert werden."));
    EXPECT_TRUE(S().isLoaded());
    EXPECT_EQ(S().SD_Name->Text(), QString::fromUtf8(Name));
    S().Unload();
  }
  // From the root of C:, "../Weg" would land in the installation folder. This path and the next
  // name that same place, once directly and once by way of the drive.
  EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Weg.TXT")));
  EXPECT_FALSE(QFile::exists(Laufwerk_C() + QStringLiteral("/../Weg.TXT")));
}

TEST_F(SpeichernTest, OverwriteQuestionNoKeepsTheDialogYesReplaces) {
  Starten_mit_Artikel();
  const QString Ziel = Alte_Datei();
  const auto Versuch = [&](int antwort) {
    Antworten a;
    // The hook reads antwort when a box appears, so it may be set after construction.
    a.antwort = antwort;
    S().Load();
    S().SD_Name->setText(QStringLiteral("Zürich"));
    for (int i = 0; i < 3; ++i) S().SD_Extension->fireClick();
    Speichern();
    EXPECT_EQ(a.hook.messageBoxes().size(), 1);
    // value(0) gives an empty entry when no box came, so the check fails without reading past the
    // end of the list.
    EXPECT_EQ(a.hook.messageBoxes().value(0).title, QStringLiteral("Datei existiert"));
    EXPECT_EQ(
        a.hook.messageBoxes().value(0).text,
        QStringLiteral("Eine Datei mit diesem Namen existiert bereits.\r\nWollen Sie diese überschreiben ?"));
  };
  Versuch(plat::vbNo);
  EXPECT_TRUE(S().isLoaded());
  EXPECT_EQ(S().SD_Name->Text(), QStringLiteral("Zürich"));
  EXPECT_EQ(S().SD_Extension->Caption(), QStringLiteral(".TXT"));
  EXPECT_EQ(Lesen(Ziel), QByteArray("alt"));
  // Unloading makes the second attempt start from .DOC again; its three clicks would otherwise not
  // end at .TXT.
  S().Unload();
  Versuch(plat::vbYes);
  EXPECT_FALSE(S().isLoaded());
  EXPECT_TRUE(Lesen(Ziel).contains("Limmat"));
}

TEST_F(SpeichernTest, OverwriteYesWithAFailingSaveKeepsTheOldFile) {
  Starten_mit_Artikel();
  const QString Ziel = Alte_Datei();
  // Ausdruck.rtf cannot be written: the article never reaches the editor.
  QDir().mkpath(Datei(QStringLiteral("Support/Ausdruck.rtf/x")));
  Antworten a;
  a.antwort = plat::vbYes;
  S().Load();
  for (int i = 0; i < 3; ++i) S().SD_Extension->fireClick();
  Speichern();
  ASSERT_EQ(a.hook.messageBoxes().size(), 2);
  EXPECT_EQ(a.hook.messageBoxes()[1].title, QStringLiteral("Dateifehler"));
  EXPECT_TRUE(S().isLoaded());
  // Even after Yes the old file must survive until the new text is ready.
  EXPECT_EQ(Lesen(Ziel), QByteArray("alt"));
}

// A link in the drive that leads out of it is not written through, whether
// its target exists (the overwrite question comes first) or not.
TEST_F(SpeichernTest, ALinkOutOfTheDriveIsNotWrittenThrough) {
  Starten_mit_Artikel();
  const QString Aussen = folder + QStringLiteral("/aussen.txt"), Fehlt = folder + QStringLiteral("/weg.txt");
  QFile f(Aussen);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("fremd");
  // f lives until the end of the test, so it is closed here to have "fremd" on disc before the
  // dialog and the last checks read it.
  f.close();
  const struct {
    QString Ziel;
    QStringList Kaesten;
  } Faelle[] = {{Fehlt, {"Dateifehler"}}, {Aussen, {"Datei existiert", "Dateifehler"}}};
  for (const auto& Fall : Faelle) {
    SCOPED_TRACE(Fall.Ziel.toStdString());
    const QString Link = Laufwerk_C() + QStringLiteral("/Zürich.TXT");
    // Removes the link of the previous case, not its target; QFile::link fails when the name is
    // already taken.
    QFile::remove(Link);
    ASSERT_TRUE(QFile::link(Fall.Ziel, Link));
    Antworten a;
    // With Yes as the answer, only the dialog's own check can stop the write.
    a.antwort = plat::vbYes;
    S().Load();
    for (int i = 0; i < 3; ++i) S().SD_Extension->fireClick();
    Speichern();
    QStringList Titel;
    for (const auto& k : a.hook.messageBoxes()) Titel << k.title;
    EXPECT_EQ(Titel, Fall.Kaesten);
    EXPECT_TRUE(S().isLoaded());
    S().Unload();
  }
  EXPECT_EQ(Lesen(Aussen), QByteArray("fremd"));
  EXPECT_FALSE(QFileInfo::exists(Fehlt));
}

TEST_F(SpeichernTest, TheShownEditorIsSavedInsteadOfTheArticle) {
  Starten_mit_Artikel();
  frm_Kernbuch_Inneres& k = Kernbuch_Inneres();
  // Visibility decides the source: with the editor shown, its text is saved and not the article.
  k.TXC1->setVisible(true);
  k.TXC1->setText(QStringLiteral("Bearbeiteter Text"));
  Antworten a;
  a.formular = [&](plat::Form&) {
    EXPECT_EQ(S().SD_Name->Text(), QStringLiteral("Überschrift"));
    for (int i = 0; i < 3; ++i) S().SD_Extension->fireClick();
    Speichern();
  };
  Aufrufe.Speichern_mit_Namen_Zeigen(&k, QStringLiteral("Überschrift"));
  // Compared whole, so a headline or a line end added to the editor's text would fail.
  EXPECT_EQ(Lesen(Laufwerk_C() + QStringLiteral("/Überschrift.TXT")), QByteArray("Bearbeiteter Text"));
}

}  // namespace
