// The paper manager: entries in their order, opening, moving and deleting
// entries, composing the paper with the blank-lines page, saving and
// printing it, closing, the editing bar and the layout.
#include <sys/stat.h>

#include <QImage>
#include <QTest>

#include "WerkzeugFixture.h"
#include "articletools/frm_Drucken.h"
#include "articletools/frm_Info_Ausdruck.h"
#include "articletools/frm_Referate_Assistent.h"
#include "articletools/frm_Speichern.h"
#include "platform/core/Variant.h"
#include "platform/richtext/Printer.h"
#include "platform/sys/Clipboard.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_Info.h"
#include "shell/frm_Info_Auswahl.h"

namespace {

QByteArray Eintrag_RTF(const QString& text) {
  return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + text.toLatin1() + "\\par}";
}

class ReferateTest : public WerkzeugFixture {
 protected:
  QTemporaryDir ablage;
  // What the modal boxes were asked and what the manager showed.
  QStringList Gezeigt;
  bool Ja = false;                // the answer to frm_Info
  bool Speichern_klicken = true;  // the save dialog saves (else it is closed)
  std::unique_ptr<Antworten> a;

  void SetUp() override {
    WerkzeugFixture::SetUp();
    Eintrag(QStringLiteral("Start"), QStringLiteral("Startartikel."));
  }
  void TearDown() override {
    a.reset();
    plat::Printer::setOutputFile(QString());
    WerkzeugFixture::TearDown();
  }
  // Entries with IDs 11, 12, ... in the given order, each with its file.
  void Eintraege(const QStringList& namen) {
    for (int i = 0; i < namen.size(); ++i) {
      const int id = 11 + i;
      b.addRow(tools::Db::Lexikon, QStringLiteral("Referate"),
               {{"ID", id}, {"Sort", id}, {"Artikel_Druckwort", namen[i]}});
      b.addTextFile(QStringLiteral("Support/%1.rtf").arg(id),
                    Eintrag_RTF(namen[i] + QStringLiteral("-Text")));
    }
  }
  // `vorher` runs once the installation is written, before the manager loads.
  void Oeffnen(const std::function<void()>& vorher = {}) {
    Starten_mit_Artikel();
    if (vorher) vorher();
    a = std::make_unique<Antworten>();
    a->formular = [this](plat::Form& f) { Antworten_auf(f); };
    R().Load();
  }
  void Antworten_auf(plat::Form& f) {
    Gezeigt << f.Name();
    if (&f == &frm_Info_()) {
      Gezeigt << frm_Info_().Info_Label->Caption();
      (Ja ? frm_Info_().Btn_Ja : frm_Info_().Btn_Nein)->fireMouseDown(1, 0, 1, 1);
    } else if (&f == &frm_Speichern_()) {
      Gezeigt << frm_Speichern_().SD_Name->Text() << (Referat_speichern ? "Referat_speichern" : "-");
      for (int i = 0; i < 3; ++i) frm_Speichern_().SD_Extension->fireClick();
      if (Speichern_klicken)
        frm_Speichern_().btn_Speichern->fireMouseDown(1, 0, 1, 1);
      else
        frm_Speichern_().btn_Schliessen->fireMouseDown(1, 0, 1, 1);
    } else if (&f == &frm_Info_Ausdruck_()) {
      Gezeigt << frm_Info_Ausdruck_().Info_Label_A->Caption();
      frm_Info_Ausdruck_().Timer2->fireTimer();
    } else if (&f == &frm_Info_Auswahl_()) {
      Gezeigt << frm_Info_Auswahl_().Info_Label->Caption();
      f.Unload();
    } else if (&f == &frm_Drucken_()) {
      Gezeigt << frm_Drucken_().TX1->text() << (Referat_drucken ? "Referat_drucken" : "-");
      frm_Drucken_().btn_Drucken->fireMouseDown(1, 0, 1, 1);
    }
  }
  static frm_Referate_Assistent& R() { return frm_Referate_Assistent_(); }
  static QStringList Zeilen() {
    QStringList z;
    for (int i = 0; i <= 15; ++i) {
      plat::Label* l = R().Referat_Artikel_Liste(i);
      z << (l->FontBold() ? QStringLiteral("*") : QString()) + l->Caption();
    }
    while (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
    return z;
  }
  static void Druecken(plat::PictureButton* k) { k->fireMouseDown(1, 0, 1, 1); }
  QList<qint64> Sortwerte() {
    QList<qint64> s;
    auto rs =
        DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Referate ORDER BY ID"), plat::dbOpenSnapshot);
    for (; !rs->Eof(); rs->MoveNext()) s << plat::asLong(rs->Field(QStringLiteral("Sort")));
    return s;
  }
  QString Eintragsdatei(int id) const { return Datei(QStringLiteral("Support/%1.rtf").arg(id)); }
  static const QString& Keine_Eintraege() {
    static const QString t = QStringLiteral(
        "\r\nEs sind noch keine Einträge für das Referat ausgewählt worden.\r\nBitte markieren Sie die "
        "gewünschten "
        "Einträge mit 'Für Referat vormerken'.");
    return t;
  }
};

TEST_F(ReferateTest, OpensWithTheFirstEntryAndSwitchesEntriesSavingTheEditor) {
  Eintraege({"Alpha", "Beta", "Gamma"});
  Oeffnen();
  EXPECT_EQ(Zeilen(), (QStringList{"*Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(R().Aktueller_Eintrag(), 11);
  EXPECT_EQ(R().TXC1->text(), QStringLiteral("Alpha-Text"));
  R().TXC1->setText(QStringLiteral("Alpha bearbeitet"));
  R().Referat_Artikel_Liste(2)->fireClick();
  EXPECT_EQ(Zeilen(), (QStringList{"Alpha", "Beta", "*Gamma"}));
  EXPECT_EQ(R().TXC1->text(), QStringLiteral("Gamma-Text"));
  EXPECT_TRUE(Lesen(Eintragsdatei(11)).contains("Alpha bearbeitet"));
  R().Referat_Artikel_Liste(5)->fireClick();  // an empty row
  EXPECT_EQ(R().Aktueller_Eintrag(), 13);
  EXPECT_TRUE(Gezeigt.isEmpty());
}

// An entry whose file is missing or no regular file does not open: the entry
// open before stays open, and no later switch writes its text into the file
// of the entry that failed.
class ReferatDateiUnlesbar : public ReferateTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReferatDateiUnlesbar, LeavesThePreviousEntryOpenAndItsFileUntouched) {
  const bool Fifo = GetParam();
  Eintraege({"Wind", "Zahl", "Mond"});
  Oeffnen([&] {
    ASSERT_TRUE(QFile::remove(Eintragsdatei(12)));
    if (Fifo) {
      ASSERT_EQ(::mkfifo(QFile::encodeName(Eintragsdatei(12)).constData(), 0644), 0);
    }
  });
  R().TXC1->setText(QStringLiteral("Wind bearbeitet"));
  QStringList Meldungen;
  const plat::ModalHook Kasten([&](plat::ModalRequest& r) {
    Meldungen << r.title + u':' + r.text;
    return 0;
  });
  R().Referat_Artikel_Liste(1)->fireClick();
  ASSERT_EQ(Meldungen.size(), 1);
  EXPECT_TRUE(Meldungen[0].startsWith(QStringLiteral("Fehler:"))) << Meldungen[0].toStdString();
  EXPECT_TRUE(Meldungen[0].contains(QStringLiteral("12.rtf"))) << Meldungen[0].toStdString();
  EXPECT_EQ(R().Aktueller_Eintrag(), 11);
  EXPECT_EQ(R().TXC1->text(), QStringLiteral("Wind bearbeitet"));
  R().Referat_Artikel_Liste(2)->fireClick();
  EXPECT_EQ(R().Aktueller_Eintrag(), 13);
  EXPECT_EQ(Zeilen(), (QStringList{"Wind", "Zahl", "*Mond"}));
  EXPECT_TRUE(Lesen(Eintragsdatei(11)).contains("Wind bearbeitet"));
  const QFileInfo Zahl(Eintragsdatei(12));
  EXPECT_FALSE(Fifo ? Zahl.isFile() : Zahl.exists());
}

INSTANTIATE_TEST_SUITE_P(Fehlt_oder_FIFO, ReferatDateiUnlesbar, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "FIFO" : "Fehlt"); });

TEST_F(ReferateTest, ComposesAllEntriesWithTheBlankLinesPageAfterEach) {
  Eintraege({"Alpha", "Beta", "Gamma"});
  Oeffnen();
  R().TXC1->setText(QStringLiteral("Alpha neu"));  // unsaved edit of the open entry
  Druecken(R().btn_Referat_Zusammensetzen);
  EXPECT_EQ(R().Aktueller_Eintrag(), -1);
  EXPECT_EQ(Zeilen(), (QStringList{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(Lesen(Datei(QStringLiteral("Support/Leerzeilen.htm"))),
            QByteArray("<HTML><HEAD></HEAD><BODY><BR><BR></HTML>\r\n"));
  const QString t = R().TXC1->text();
  const int a = t.indexOf(QStringLiteral("Alpha neu")), b2 = t.indexOf(QStringLiteral("Beta-Text")),
            c = t.indexOf(QStringLiteral("Gamma-Text"));
  ASSERT_GE(a, 0);
  EXPECT_LT(a, b2);
  EXPECT_LT(b2, c);
  // Two line breaks of the blank-lines page between the entries.
  EXPECT_TRUE(t.mid(a, b2 - a).count(QStringLiteral("\r\n")) >= 2) << t.toStdString();
  EXPECT_TRUE(t.mid(c).count(QStringLiteral("\r\n")) >= 2);
}

TEST_F(ReferateTest, MovesTheOpenEntryAndStopsAtEitherEnd) {
  Eintraege({"Alpha", "Beta", "Gamma"});
  Oeffnen();
  Druecken(R().btn_Oben_Sortieren);  // first entry up: nothing
  EXPECT_EQ(Sortwerte(), (QList<qint64>{11, 12, 13}));
  Druecken(R().btn_Unten_Sortieren);
  EXPECT_EQ(Sortwerte(), (QList<qint64>{12, 11, 13}));
  EXPECT_EQ(Zeilen(), (QStringList{"Beta", "*Alpha", "Gamma"}));
  Druecken(R().btn_Unten_Sortieren);
  Druecken(R().btn_Unten_Sortieren);  // last entry down: nothing
  EXPECT_EQ(Sortwerte(), (QList<qint64>{13, 11, 12}));
  EXPECT_EQ(Zeilen(), (QStringList{"Beta", "Gamma", "*Alpha"}));
  Druecken(R().btn_Referat_Zusammensetzen);
  Druecken(R().btn_Oben_Sortieren);  // composed: nothing to move
  EXPECT_EQ(Sortwerte(), (QList<qint64>{13, 11, 12}));
}

TEST_F(ReferateTest, DeletingEntriesRemovesRowsAndFilesAndTheLastOneClosesTheManager) {
  Eintraege({"Alpha", "Beta"});
  Oeffnen();
  Druecken(R().btn_Eintrag_loeschen);
  EXPECT_EQ(R().Aktueller_Eintrag(), -2);
  EXPECT_EQ(Zeilen(), (QStringList{"Beta"}));
  EXPECT_FALSE(QFile::exists(Eintragsdatei(11)));
  EXPECT_TRUE(R().TXC1->text().isEmpty());
  Druecken(R().btn_Eintrag_loeschen);  // none open: nothing
  EXPECT_EQ(Zeilen(), (QStringList{"Beta"}));
  R().Referat_Artikel_Liste(0)->fireClick();
  Druecken(R().btn_Eintrag_loeschen);
  EXPECT_EQ(Gezeigt, (QStringList{"frm_Info_Ausdruck", Keine_Eintraege()}));
  EXPECT_FALSE(R().isLoaded());
  EXPECT_FALSE(QFile::exists(Eintragsdatei(12)));
}

TEST_F(ReferateTest, DeleteAllAsksFirstAndTakesTheEntryFilesAlong) {
  Eintraege({"Alpha", "Beta"});
  Oeffnen();
  Ja = false;
  Druecken(R().btn_Alle_Loeschen);
  ASSERT_EQ(Gezeigt.size(), 2);
  EXPECT_EQ(Gezeigt[1], QStringLiteral("\r\nSollen wirklich alle Einträge des Referats gelöscht werden?"));
  EXPECT_TRUE(R().isLoaded());
  EXPECT_EQ(Sortwerte().size(), 2);
  Gezeigt.clear();
  Ja = true;
  Druecken(R().btn_Alle_Loeschen);
  EXPECT_EQ(Gezeigt.mid(2), (QStringList{"frm_Info_Ausdruck", Keine_Eintraege()}));
  EXPECT_TRUE(Sortwerte().isEmpty());
  EXPECT_FALSE(QFile::exists(Eintragsdatei(11)));
  EXPECT_FALSE(QFile::exists(Eintragsdatei(12)));
  EXPECT_FALSE(R().isLoaded());
}

TEST_F(ReferateTest, SaveAndPrintWantAComposedPaper) {
  Eintraege({"Alpha"});
  Oeffnen();
  const QString Erst =
      QStringLiteral("Bitte lassen Sie zunächst ein Referat erstellen und versuchen Sie es dann erneut.");
  Druecken(R().btn_Referat_Speichern);
  Druecken(R().btn_Referat_Drucken);
  EXPECT_EQ(Gezeigt, (QStringList{"frm_Info_Auswahl", Erst, "frm_Info_Auswahl", Erst}));
  EXPECT_TRUE(R().isLoaded());
}

TEST_F(ReferateTest, SavingTheComposedPaperClearsTheMarkOnlyWhenItWasSaved) {
  Eintraege({"Alpha"});
  Oeffnen();
  Druecken(R().btn_Referat_Zusammensetzen);
  R().TXC1->setTag(QStringLiteral("Geändert"));
  Speichern_klicken = false;
  Druecken(R().btn_Referat_Speichern);
  EXPECT_EQ(Gezeigt, (QStringList{"frm_Speichern", "Referat", "Referat_speichern"}));
  EXPECT_EQ(R().TXC1->tag(), QStringLiteral("Geändert"));
  EXPECT_FALSE(Referat_speichern);
  Speichern_klicken = true;
  Druecken(R().btn_Referat_Speichern);
  EXPECT_TRUE(R().TXC1->tag().isEmpty());
  EXPECT_TRUE(Lesen(Laufwerk_C() + QStringLiteral("/Referat.TXT")).contains("Alpha-Text"));
}

TEST_F(ReferateTest, PrintsTheComposedPaperThroughThePreview) {
  Eintraege({"Alpha", "Beta"});
  Oeffnen();
  const QString pdf = ablage.filePath(QStringLiteral("referat.pdf"));
  plat::Printer::setOutputFile(pdf);
  Druecken(R().btn_Referat_Zusammensetzen);
  Druecken(R().btn_Referat_Drucken);
  ASSERT_EQ(Gezeigt.size(), 3);
  EXPECT_EQ(Gezeigt[0], QStringLiteral("frm_Drucken"));
  EXPECT_TRUE(Gezeigt[1].contains(QStringLiteral("Beta-Text")));
  EXPECT_EQ(Gezeigt[2], QStringLiteral("Referat_drucken"));
  EXPECT_FALSE(Referat_drucken);
  EXPECT_GT(Lesen(pdf).size(), 500);
}

TEST_F(ReferateTest, ClosingKeepsTheEntryAndAsksOnlyAboutAChangedPaper) {
  Eintraege({"Alpha"});
  Oeffnen();
  R().TXC1->setText(QStringLiteral("Zuletzt bearbeitet"));
  Druecken(R().btn_Schliessen);
  EXPECT_TRUE(Gezeigt.isEmpty());
  EXPECT_TRUE(Lesen(Eintragsdatei(11)).contains("Zuletzt bearbeitet"));
  // The composed paper, saved through the save button: closing does not ask.
  R().Load();
  EXPECT_TRUE(R().TXC1->tag().isEmpty());
  Druecken(R().btn_Referat_Zusammensetzen);
  Druecken(R().btn_Referat_Speichern);
  ASSERT_TRUE(R().TXC1->tag().isEmpty());
  Gezeigt.clear();
  Druecken(R().btn_Schliessen);
  EXPECT_TRUE(Gezeigt.isEmpty());
  // Saved, then typed into: the editor marks the change and closing asks.
  R().Load();
  Druecken(R().btn_Referat_Zusammensetzen);
  Druecken(R().btn_Referat_Speichern);
  Gezeigt.clear();
  QTest::keyClicks(R().TXC1->focusProxy(), QStringLiteral("Nachtrag"));
  EXPECT_EQ(R().TXC1->tag(), QStringLiteral("Geändert"));
  Druecken(R().btn_Schliessen);
  EXPECT_EQ(Gezeigt.value(0), QStringLiteral("frm_Info"));
  EXPECT_FALSE(R().isLoaded());
}

TEST_F(ReferateTest, ARowClickOnTheComposedPaperAlwaysAsks) {
  Eintraege({"Alpha", "Beta"});
  Oeffnen();
  Druecken(R().btn_Referat_Zusammensetzen);
  R().Referat_Artikel_Liste(1)->fireClick();
  EXPECT_EQ(Gezeigt.value(0), QStringLiteral("frm_Info"));
  EXPECT_EQ(R().Aktueller_Eintrag(), 12);
  EXPECT_EQ(R().TXC1->text(), QStringLiteral("Beta-Text"));
}

TEST_F(ReferateTest, AnEmptyTableOpensInTheComposedStateAndComposeCloses) {
  Oeffnen();
  EXPECT_TRUE(Zeilen().isEmpty());
  EXPECT_EQ(R().Aktueller_Eintrag(), -1);
  R().Referat_Artikel_Liste(0)->fireClick();
  EXPECT_TRUE(Gezeigt.isEmpty());
  Druecken(R().btn_Referat_Zusammensetzen);
  EXPECT_EQ(Gezeigt, (QStringList{"frm_Info_Ausdruck", Keine_Eintraege()}));
  EXPECT_FALSE(R().isLoaded());
}

TEST_F(ReferateTest, TheListScrollsUntilTheLastEntryStandsInRowZero) {
  QStringList n;
  for (int i = 0; i < 18; ++i) n << QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0'));
  Eintraege(n);
  Oeffnen();
  EXPECT_EQ(Zeilen().size(), 16);
  for (int i = 0; i < 20; ++i) Druecken(R().btn_Unten);
  EXPECT_EQ(R().Erste_Referat_Position(), 17);
  EXPECT_EQ(Zeilen(), (QStringList{"E17"}));
  for (int i = 0; i < 20; ++i) Druecken(R().btn_Oben);
  EXPECT_EQ(R().Erste_Referat_Position(), 0);
  EXPECT_EQ(Zeilen().first(), QStringLiteral("*E00"));
}

TEST_F(ReferateTest, EditingBarSizesColoursAndCopy) {
  Eintraege({"Alpha"});
  Oeffnen();
  plat::TextEditor& e = *R().TXC1;
  struct Fall {
    double vorher;
    int schritt;
    double nachher;
  };
  for (const Fall& f : {Fall{5, -1, 5}, Fall{4, 1, 5}, Fall{3, 1, 5}, Fall{12, 1, 13}, Fall{12, -1, 11},
                        Fall{12.5, 1, 13}, Fall{13.5, -1, 13}}) {
    e.selectAll();
    e.setSelFontSize(f.vorher);
    (f.schritt > 0 ? R().btn_AB_Groesser : R().btn_AB_Kleiner)->fireMouseDown(1, 0, 1, 1);
    EXPECT_DOUBLE_EQ(e.selFontSize(), f.nachher) << f.vorher << " " << f.schritt;
  }
  e.selectAll();
  Druecken(R().btn_AB_Fett);
  Druecken(R().btn_AB_Fett);
  R().btn_Farbe(2)->fireMouseDown(1, 0, 1, 1);
  EXPECT_TRUE(e.selBold());
  Druecken(R().btn_AB_Normal);
  EXPECT_FALSE(e.selBold());
  EXPECT_EQ(e.selColor(), quint32(plat::rgb(255, 0, 0)));
  EXPECT_EQ(R().btn_Farbe(0)->ToolTipText(), QStringLiteral("Schriftfarbe blau"));
  e.setSelStart(0);
  Druecken(R().btn_AB_Kopieren);
  EXPECT_EQ(e.selLength(), e.text().size());
  EXPECT_EQ(plat::clipboardText(), QStringLiteral("Alpha-Text"));
  e.setSelStart(0);
  e.setSelLength(5);
  Druecken(R().btn_AB_Kopieren);
  EXPECT_EQ(plat::clipboardText(), QStringLiteral("Alpha"));
}

TEST_F(ReferateTest, LayoutAtTheLargeDesign) {
  breite = 1024;
  hoehe = 768;
  Eintraege({"Alpha"});
  Oeffnen();
  EXPECT_NEAR(R().Width(), 7545 * 1.28, 15);
  EXPECT_NEAR(R().Height(), 5865 * 1.28, 15);
  plat::Props Editor(R().TXC1);
  EXPECT_NEAR(Editor.Width(), 4935 * 1.28, 15);
  EXPECT_NEAR(Editor.Height(), Editor.Width(), 15);
  EXPECT_EQ(R().TXC1->pageWidth(), int(Editor.Height()));
  EXPECT_EQ(R().TXC1->pageMarginBottom(), 0);
  EXPECT_EQ(R().TXC1->pageMarginLeft(), 300);
  // The list rows keep their design height; the frame ends level with the print button.
  EXPECT_NEAR(R().Referat_Artikel_Liste(3)->Height(), 225, 15);
  EXPECT_NEAR(R().Shape1(1)->Top() + R().Shape1(1)->Height(),
              R().btn_Referat_Drucken->Top() + R().btn_Referat_Drucken->Height(), 15);
  R().window()->grab().save(ablage.filePath(QStringLiteral("referate.png")));
}

}  // namespace
