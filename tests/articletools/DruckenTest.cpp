// The print preview: the document it takes, its pages and arrows, printing
// every page with the footer into a PDF, a failing job, and the PDF in the
// documents folder when there is no printer.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "WerkzeugFixture.h"
#include "articletools/frm_Drucken.h"
#include "platform/richtext/Printer.h"
#include "shell/Fensteraufrufe.h"

namespace {

// An article of n numbered lines.
QString Zeilen(int n) {
  QString t;
  for (int i = 1; i <= n; ++i) t += QStringLiteral("Zeile %1 des langen Artikels<NZ>").arg(i);
  return t;
}

// The external tool writes to standard output because of the final "-", and -layout keeps the
// columns apart as blanks. If it cannot be started, the text is empty and the checks on the
// content fail.
QString Pdf_Text(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext ends a page with a form feed, so three pages give a count of 3.
int Pdf_Seiten(const QString& pdf) { return int(Pdf_Text(pdf).count(QChar('\f'))); }

// Tells a drawn preview from a blank one. The comparison includes alpha, as qRgb yields an opaque
// white.
int Nicht_weisse_Punkte(const QImage& bild) {
  int n = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) n += bild.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

// The 200 lines of the entry Aachen fill three pages, the least that gives a middle page with both
// arrows showing.
class DruckenTest : public WerkzeugFixture {
 protected:
  QTemporaryDir ablage;
  void SetUp() override {
    WerkzeugFixture::SetUp();
    Eintrag(QStringLiteral("Aachen"), Zeilen(200));
  }
  void TearDown() override {
    // The output file is a static setting of the printer and would carry over into the next test,
    // pointing into a folder deleted with this fixture.
    plat::Printer::setOutputFile(QString());
    WerkzeugFixture::TearDown();
  }
  static frm_Drucken& D() { return frm_Drucken_(); }
};

TEST_F(DruckenTest, ThreePagesWithArrowsThatStayInRange) {
  Starten_mit_Artikel();
  D().Load();
  ASSERT_EQ(D().TX1->pageCount(), 3);
  EXPECT_EQ(D().Aktuelle_Seite(), 1);
  EXPECT_EQ(D().TX1->zoom(), 33);
  const auto Pfeile = [] {
    return std::pair{D().btn_Seite_Zurueck->Visible(), D().btn_Seite_Vor->Visible()};
  };
  EXPECT_EQ(Pfeile(), (std::pair{false, true}));
  const QImage Seite1 = D().Vorschau_Pic->Image().image();
  EXPECT_GT(Nicht_weisse_Punkte(Seite1), 200);
  D().btn_Seite_Vor->fireMouseDown(1, 0, 1, 1);
  EXPECT_EQ(Pfeile(), (std::pair{true, true}));
  EXPECT_NE(D().Vorschau_Pic->Image().image(), Seite1);
  D().btn_Seite_Vor->fireMouseDown(1, 0, 1, 1);
  // The second press has already reached page 3 and hidden the arrow. This third one is fired all
  // the same and must not go past the end, just as the four presses back must stop at page 1.
  D().btn_Seite_Vor->fireMouseDown(1, 0, 1, 1);
  EXPECT_EQ(D().Aktuelle_Seite(), 3);
  EXPECT_EQ(Pfeile(), (std::pair{true, false}));
  for (int i = 0; i < 4; ++i) D().btn_Seite_Zurueck->fireMouseDown(1, 0, 1, 1);
  EXPECT_EQ(D().Aktuelle_Seite(), 1);
  // Page 1 drawn again must match its first picture pixel for pixel.
  EXPECT_EQ(D().Vorschau_Pic->Image().image(), Seite1);
  D().window()->grab().save(ablage.filePath(QStringLiteral("vorschau.png")));
}

TEST_F(DruckenTest, ZoomFollowsTheScale) {
  breite = 1024;
  hoehe = 768;
  Starten_mit_Artikel();
  D().Load();
  // 33 * 1.28 = 42.24, which becomes 42.
  EXPECT_EQ(D().TX1->zoom(), 42);
  EXPECT_NEAR(D().Vorschau_Pic->Width(), 3975 * 1.28, 15);
}

TEST_F(DruckenTest, PrintsEveryPageWithTheFooterIntoThePdf) {
  Starten_mit_Artikel();
  const QString pdf = ablage.filePath(QStringLiteral("druck.pdf"));
  plat::Printer::setOutputFile(pdf);
  Antworten a;
  // Drucken_Zeigen returns only after the preview has closed, so the press on the print button is
  // set up beforehand and runs while the form is shown.
  a.formular = [](plat::Form&) { D().btn_Drucken->fireMouseDown(1, 0, 1, 1); };
  Aufrufe.Drucken_Zeigen(&Kernbuch_Inneres());
  EXPECT_TRUE(a.hook.messageBoxes().isEmpty());
  EXPECT_FALSE(D().isLoaded());
  const QString Text = Pdf_Text(pdf);
  EXPECT_EQ(Pdf_Seiten(pdf), 3);
  // pdftotext gives the notice's run of blanks as one.
  EXPECT_EQ(Text.simplified().count(QStringLiteral("Lexikon © 1998, 2003, 2024 Lindenblatt Verlag Bamberg")),
            3)
      << Text.toStdString();
  EXPECT_FALSE(Text.contains(QStringLiteral("Coburg")));
  EXPECT_TRUE(Text.contains(QStringLiteral("Zeile 1 des langen Artikels")));
  EXPECT_TRUE(Text.contains(QStringLiteral("Zeile 200 des langen Artikels")));
  EXPECT_TRUE(Text.contains(QStringLiteral("Aachen")));
}

// The printout keeps a table's columns: "Wort" and "Bedeutung" stand apart,
// each column starting in the same place on both rows.
TEST_F(DruckenTest, TabTagsPrintAsColumns) {
  // <T_0> and <T_10> set the column positions. The first words of the rows differ from one
  // another, so each row can be found in the printed text by its beginning.
  Eintrag(QStringLiteral("Abc"), QStringLiteral("<T_0>Wort<T_10>Bedeutung<NZ><T_0>Haus<T_10>Gebäude"));
  Starten_mit_Artikel();
  frm_Kernbuch_().Liste_Click(1);  // after Aachen
  ASSERT_EQ(Kernbuch_Inneres().Headline->Caption(), QStringLiteral("Abc"));
  const QString pdf = ablage.filePath(QStringLiteral("tabelle.pdf"));
  plat::Printer::setOutputFile(pdf);
  Antworten a;
  a.formular = [](plat::Form&) { D().btn_Drucken->fireMouseDown(1, 0, 1, 1); };
  Aufrufe.Drucken_Zeigen(&frm_Kernbuch_());
  const QStringList Zeilen = Pdf_Text(pdf).split(u'\n');
  const auto Zeile = [&](const QString& Anfang) {
    for (const QString& z : Zeilen)
      if (z.trimmed().startsWith(Anfang)) return z;
    return QString();
  };
  const QString Kopf = Zeile(QStringLiteral("Wort")), Reihe = Zeile(QStringLiteral("Haus"));
  ASSERT_FALSE(Kopf.isEmpty()) << Pdf_Text(pdf).toStdString();
  // At least three blanks must separate the words; a tab lost in printing would leave them closer
  // together.
  EXPECT_TRUE(Kopf.contains(QRegularExpression(QStringLiteral("Wort\\s{3,}Bedeutung"))))
      << Kopf.toStdString();
  // The match above already needs "Bedeutung" in the line, so when it holds, equal positions
  // cannot come from two failed searches of -1.
  EXPECT_EQ(Kopf.indexOf(QStringLiteral("Bedeutung")), Reihe.indexOf(QStringLiteral("Gebäude")))
      << Kopf.toStdString() << " / " << Reihe.toStdString();
}

TEST_F(DruckenTest, AFailingJobIsToldOnceAndThePreviewCloses) {
  Starten_mit_Artikel();
  // The folder "fehlt" is not created, so the PDF cannot be opened for writing and the job fails.
  plat::Printer::setOutputFile(ablage.filePath(QStringLiteral("fehlt/druck.pdf")));
  Antworten a;
  a.formular = [](plat::Form&) { D().btn_Drucken->fireMouseDown(1, 0, 1, 1); };
  Aufrufe.Drucken_Zeigen(&Kernbuch_Inneres());
  ASSERT_EQ(a.hook.messageBoxes().size(), 1);
  EXPECT_EQ(a.hook.messageBoxes()[0].title, QStringLiteral("Druckerfehler"));
  EXPECT_EQ(a.hook.messageBoxes()[0].text,
            QStringLiteral("Es trat ein Fehler auf beim Senden der Daten an den Drucker.\r\nBitte prüfen Sie "
                           "Drucker, Drucker-Treiber und Einstellungen"));
  EXPECT_FALSE(D().isLoaded());
}

TEST_F(DruckenTest, WithoutAPrinterThePrintoutIsAPdfInTheDocumentsFolder) {
  // With a printer queue the printout would go there, so the test has a meaning only without one.
  if (plat::Printer::printerCount() > 0) GTEST_SKIP() << "a printer queue is set up here";
  QTemporaryDir konfig;
  const QString Dokumente = konfig.filePath(QStringLiteral("Dokumente"));
  QFile dirs(konfig.filePath(QStringLiteral("user-dirs.dirs")));
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  // Qt looks up the documents folder in user-dirs.dirs below XDG_CONFIG_HOME. Pointing both into a
  // temporary folder keeps the PDF out of the user's own documents.
  dirs.write(("XDG_DOCUMENTS_DIR=\"" + Dokumente + "\"\n").toUtf8());
  dirs.close();
  const QByteArray alt = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", konfig.path().toUtf8());
  Starten_mit_Artikel();
  Antworten a;
  a.formular = [](plat::Form&) { D().btn_Drucken->fireMouseDown(1, 0, 1, 1); };
  Aufrufe.Drucken_Zeigen(&Kernbuch_Inneres());
  // Restored before the first ASSERT that follows, since a failing ASSERT leaves the test at once
  // and would skip this line.
  qputenv("XDG_CONFIG_HOME", alt);
  const QString pdf = Dokumente + QStringLiteral("/Lexikon_Ausdruck.pdf");
  ASSERT_EQ(a.hook.messageBoxes().size(), 1);
  EXPECT_EQ(a.hook.messageBoxes()[0].text,
            QStringLiteral(
                "Es ist kein Drucker eingerichtet.\r\nDer Ausdruck wurde als PDF-Datei gespeichert:\r\n") +
                pdf);
  EXPECT_EQ(Pdf_Seiten(pdf), 3);
  EXPECT_TRUE(plat::Printer::outputFile().isEmpty());
}

TEST_F(DruckenTest, TheShownEditorIsPreviewedNotTheStoredArticle) {
  Starten_mit_Artikel();
  // Visibility decides: the editor's text is taken because the editor is shown. It fills a single
  // page, so neither arrow has anywhere to go and both stay hidden.
  Kernbuch_Inneres().TXC1->setVisible(true);
  Kernbuch_Inneres().TXC1->setText(QStringLiteral("Nur der bearbeitete Text"));
  D().Load();
  EXPECT_EQ(D().TX1->text(), QStringLiteral("Nur der bearbeitete Text"));
  EXPECT_EQ(D().TX1->pageCount(), 1);
  EXPECT_FALSE(D().btn_Seite_Vor->Visible());
  EXPECT_FALSE(D().btn_Seite_Zurueck->Visible());
}

TEST_F(DruckenTest, WithAContentFlagTheLoadLeavesThePreviewEmpty) {
  Starten_mit_Artikel();
  // The flag says that the content comes from elsewhere, so Load fills in nothing, neither text
  // nor picture. It is a global and is cleared again at the end.
  Kalenderblatt_drucken = true;
  D().Load();
  EXPECT_TRUE(D().TX1->text().isEmpty());
  EXPECT_EQ(Nicht_weisse_Punkte(D().Vorschau_Pic->Image().image()), 0);
  Kalenderblatt_drucken = false;
}

TEST_F(DruckenTest, TheCalendarSheetGoesThroughAusdruckRtf) {
  Starten_mit_Artikel();
  Antworten a;
  QString Vorschau;
  a.formular = [&](plat::Form&) {
    // Flag and text are read while the preview is open, as the flag is cleared by the time the
    // call returns. The press on the close button then lets the call end.
    EXPECT_TRUE(Kalenderblatt_drucken);
    Vorschau = D().TX1->text();
    D().btn_Schliessen->fireMouseDown(1, 0, 1, 1);
  };
  Aufrufe.Kalenderblatt_Drucken(&Kernbuch_Inneres(), QStringLiteral("1. Januar<NZ>Neujahr"));
  EXPECT_FALSE(Kalenderblatt_drucken);
  EXPECT_TRUE(Vorschau.contains(QStringLiteral("Kalenderblatt")));
  EXPECT_TRUE(Vorschau.contains(QStringLiteral("Neujahr")));
  EXPECT_TRUE(Lesen(Datei(QStringLiteral("Support/Ausdruck.rtf"))).contains("Neujahr"));
}

TEST_F(DruckenTest, AFailingCalendarPrintLeavesNoFlagBehind) {
  Starten_mit_Artikel();
  // A folder now stands under the file's own name, so opening it for writing fails and the call
  // throws. The flag must be cleared on this way out too, or the next preview would load empty.
  QDir().mkpath(Datei(QStringLiteral("Support/Ausdruck.rtf/x")));  // cannot be written
  Antworten a;
  EXPECT_THROW(Aufrufe.Kalenderblatt_Drucken(&Kernbuch_Inneres(), QStringLiteral("Neujahr")), plat::Error);
  EXPECT_FALSE(Kalenderblatt_drucken);
}

}  // namespace
