// The article editor: opening it on the article shown, the edit bar's
// format, size, colour, copy, save and print buttons, and closing with the
// question before a changed text is discarded.
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

#include "PanelsTestSupport.h"
#include "platform/richtext/RtfReader.h"
#include "platform/sys/Clipboard.h"
#include "shell/frm_Info.h"

namespace panels {
namespace {

// Runs the editor inside the real main window while the dialogs around it are replaced: the yes/no
// box is answered from a member, and the save and print windows only record that they were called.
class EditorTest : public PanelsTest {
 protected:
  qint64 haus = 0, baum = 0;
  QStringList fragen;  // the questions of the yes/no box
  // The hook reads this when the question appears, so a test sets it before the click that closes
  // the editor.
  bool ja = false;     // its answer
  std::unique_ptr<plat::ModalHook> hook;
  QStringList gespeichert;  // names proposed to the save dialog ("" for its own default)
  int gedruckt = 0;
  // Held as optionals because they are put in place only after the window has started, and so that
  // TearDown can end them before the base class cleans up.
  std::optional<Fensteraufruf<void(plat::Form*)>::Ersatz> speichern, drucken;
  std::optional<Fensteraufruf<void(plat::Form*, const QString&)>::Ersatz> speichern_mit_Name;

  void SetUp() override {
    PanelsTest::SetUp();
    // The notice holds a character outside ASCII, braces and a backslash, all of which have to be
    // escaped in RTF. It is stored before the window starts.
    b.setSetting(QStringLiteral("Urheber_Zeile"), QStringLiteral("© 2024 {Verlag} \\ Bamberg"));
    haus = Wort(QStringLiteral("Haus"), QStringLiteral("Ein Haus hat ein Dach."));
    baum = Wort(QStringLiteral("Baum"));
    Starten();
    Oeffnen(haus);
    hook = std::make_unique<plat::ModalHook>([this](plat::ModalRequest& r) {
      if (r.form == &frm_Info_()) {
        // The answer is given by pressing the form's own button, so the form's handler decides
        // what the caller gets; the 0 returned below is the same for yes and no.
        fragen << frm_Info_().Info_Label->Caption();
        (ja ? frm_Info_().Btn_Ja : frm_Info_().Btn_Nein)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
      }
      return 0;
    });
    speichern.emplace(Aufrufe.Speichern_Zeigen, [this](plat::Form* f) {
      EXPECT_EQ(f, &K());
      gespeichert << QString();
    });
    speichern_mit_Name.emplace(Aufrufe.Speichern_mit_Namen_Zeigen,
                               [this](plat::Form* f, const QString& name) {
                                 EXPECT_EQ(f, &K());
                                 // Checked while the save dialog is being asked for: the editor
                                 // may be closed only after this call, or there would be no text
                                 // left to save.
                                 EXPECT_TRUE(K().TXC1->isVisible() || !K().TXC1->isHidden());
                                 gespeichert << name;
                               });
    drucken.emplace(Aufrufe.Drucken_Zeigen, [this](plat::Form*) { ++gedruckt; });
  }
  void TearDown() override {
    speichern.reset();
    speichern_mit_Name.reset();
    drucken.reset();
    hook.reset();
    PanelsTest::TearDown();
  }
  plat::TextEditor& E() { return *K().TXC1; }
  void Druecken(plat::PictureButton* knopf) { knopf->fireMouseDown(plat::vbLeftButton, 0, 0, 0); }
  // Selects the first occurrence of a word.
  void Waehlen(const QString& wort) {
    // The word must occur in the text, since indexOf gives -1 otherwise. The search begins at the
    // heading: "Haus" selects the heading itself, not the word in the sentence.
    E().setSelStart(int(E().text().indexOf(wort)));
    E().setSelLength(int(wort.size()));
  }
  // Reads the RTF with the program's own reader, so the tests compare the words and paragraph
  // breaks and not the control words.
  static QString Klartext(const QByteArray& rtf) {
    QTextDocument doc;
    QTextCursor c(&doc);
    plat::readRtf(rtf, c);
    return doc.toPlainText();
  }
};

TEST_F(EditorTest, OpensTheArticleInPlaceOfThePage) {
  K().Artikel_Bearbeiten();
  EXPECT_FALSE(K().TXC1->isHidden());
  EXPECT_TRUE(K().Bearbeitenbalken->Visible());
  EXPECT_TRUE(K().Lexikon_Seite->isHidden());
  EXPECT_TRUE(E().text().startsWith("Haus"));
  EXPECT_TRUE(E().text().contains("Ein Haus hat ein Dach."));
  EXPECT_EQ(E().pageWidth(), 0);
  EXPECT_EQ(E().pageHeight(), 32000);
  EXPECT_EQ(E().viewMode(), plat::TextEditor::FlowView);
  // The tag is the marker for unsaved changes: empty after opening, "Geändert" once a format
  // button has acted. Closing asks its question only when it is set.
  EXPECT_EQ(E().tag(), "");
  // Opening the editor has also written the article to this file, before anything was printed.
  QFile ausdruck(folder + QStringLiteral("/Support/Ausdruck.rtf"));
  ASSERT_TRUE(ausdruck.open(QIODevice::ReadOnly));
  EXPECT_TRUE(Klartext(ausdruck.readAll()).contains("Ein Haus hat ein Dach."));
  // Closing an unchanged text asks nothing.
  Druecken(K().btn_AB_Schliessen);
  EXPECT_TRUE(fragen.isEmpty());
  EXPECT_TRUE(K().TXC1->isHidden());
  EXPECT_TRUE(K().Bearbeitenbalken->isHidden());
  EXPECT_TRUE(K().Lexikon_Seite->Visible());
}

TEST_F(EditorTest, FormatSizeAndColourButtonsActOnTheSelection) {
  K().Artikel_Bearbeiten();
  Waehlen(QStringLiteral("Dach"));
  Druecken(K().btn_AB_Fett);
  Druecken(K().btn_AB_Kursiv);
  Druecken(K().btn_AB_Unterstrichen);
  Druecken(K().btn_Farbe(0));
  EXPECT_TRUE(E().selBold());
  EXPECT_TRUE(E().selItalic());
  EXPECT_TRUE(E().selUnderline());
  EXPECT_EQ(E().selColor(), quint32(plat::rgb(0, 0, 255)));
  // A size set directly gives the step a known start: one press goes from 10 to 11.
  E().setSelFontSize(10);
  Druecken(K().btn_AB_Groesser);
  EXPECT_EQ(E().selFontSize(), 11);
  // Normal removes bold, italic and underline and keeps colour and size.
  Druecken(K().btn_AB_Normal);
  EXPECT_FALSE(E().selBold());
  EXPECT_FALSE(E().selItalic());
  EXPECT_FALSE(E().selUnderline());
  EXPECT_EQ(E().selColor(), quint32(plat::rgb(0, 0, 255)));
  EXPECT_EQ(E().selFontSize(), 11);
  // Each press changes the size by one point, with 5 as the lower limit in both directions.
  // Growing from 3 would give 4 and is raised to 5; shrinking from 5 or 4 ends at 5 too, while 12
  // becomes 11.
  const struct {
    double vorher;
    bool groesser;
    double nachher;
  } groessen[] = {{3, true, 5}, {6, false, 5}, {5, false, 5}, {4, false, 5}, {12, false, 11}};
  for (const auto& g : groessen) {
    E().setSelFontSize(g.vorher);
    Druecken(g.groesser ? K().btn_AB_Groesser : K().btn_AB_Kleiner);
    EXPECT_EQ(E().selFontSize(), g.nachher) << g.vorher;
  }
  const quint32 farben[] = {quint32(plat::rgb(0, 255, 0)), quint32(plat::rgb(255, 0, 0)),
                            quint32(plat::rgb(0, 0, 0))};
  // Button 0, blue, was checked above, so the array starts with button 1.
  for (int i = 1; i <= 3; ++i) {
    Druecken(K().btn_Farbe(i));
    EXPECT_EQ(E().selColor(), farben[i - 1]);
  }
  EXPECT_EQ(E().tag(), "Geändert");
}

TEST_F(EditorTest, CopyCarriesTheRightsNoticeAsParsableRtf) {
  K().Artikel_Bearbeiten();
  // Old text is put on the clipboard first, so that the copy has to replace it.
  plat::setClipboardText(QStringLiteral("alt"));
  Druecken(K().btn_AB_Kopieren);
  const QByteArray alles = plat::clipboardRtf();
  ASSERT_FALSE(alles.isEmpty());
  EXPECT_TRUE(alles.endsWith("\\par \\u169? 2024 \\{Verlag\\} \\\\ Bamberg}"));
  const QString text = Klartext(alles);
  EXPECT_TRUE(text.contains("Ein Haus hat ein Dach."));
  EXPECT_TRUE(text.endsWith("\n© 2024 {Verlag} \\ Bamberg")) << text.toStdString();
  // Nothing was selected: the whole text was copied and stays selected.
  EXPECT_EQ(E().selStart(), 0);
  EXPECT_EQ(E().selLength(), E().text().size());
  Waehlen(QStringLiteral("Dach"));
  Druecken(K().btn_AB_Kopieren);
  EXPECT_EQ(Klartext(plat::clipboardRtf()), "Dach\n© 2024 {Verlag} \\ Bamberg");
  // The clipboard holds RTF only; neither the old text nor a plain version is offered.
  EXPECT_EQ(plat::clipboardText(), "");
}

TEST_F(EditorTest, ClosingAChangedTextAsksAndSavesUnderTheHeading) {
  K().Artikel_Bearbeiten();
  // Saving and printing work on an unchanged text as well. The save button proposes no name, which
  // is recorded as an empty string.
  Druecken(K().btn_AB_Speichern);
  Druecken(K().btn_AB_Drucken);
  EXPECT_EQ(gedruckt, 1);
  EXPECT_EQ(gespeichert, QStringList({QString()}));
  Waehlen(QStringLiteral("Dach"));
  Druecken(K().btn_AB_Fett);
  // Saving through the bar keeps the marker.
  Druecken(K().btn_AB_Speichern);
  EXPECT_EQ(E().tag(), "Geändert");
  // With "no" the count of saves stays at the two made through the bar, and the marker is cleared
  // along with the discarded text.
  ja = false;
  Druecken(K().btn_AB_Schliessen);
  EXPECT_EQ(fragen,
            QStringList({"Wollen Sie den geänderten Text sichern?\r\n\r\nWenn nicht, wird der geänderte "
                         "Text verworfen."}));
  EXPECT_EQ(gespeichert.size(), 2);
  EXPECT_EQ(E().tag(), "");
  EXPECT_TRUE(K().TXC1->isHidden());
  // Yes opens the save dialog with the heading as shown, the editor still open.
  K().Artikel_Bearbeiten();
  Waehlen(QStringLiteral("Haus"));
  Druecken(K().btn_AB_Kursiv);
  ja = true;
  // Called directly, without the button, this asks the same question. The answer "yes" leads to
  // the dialog that takes a name, unlike the save button.
  K().Editor_Schliessen();
  EXPECT_EQ(gespeichert.last(), "Haus");
  EXPECT_EQ(E().tag(), "");
  EXPECT_TRUE(K().TXC1->isHidden());
}

TEST_F(EditorTest, NavigatingAwayAsksFirstAndClosesTheEditor) {
  K().Artikel_Bearbeiten();
  Waehlen(QStringLiteral("Dach"));
  Druecken(K().btn_AB_Fett);
  // Opening another article must deal with the changed text first. The answer is still the default
  // "no", so the change is dropped and the new article shown.
  Oeffnen(baum);
  EXPECT_EQ(fragen.size(), 1);
  EXPECT_TRUE(K().TXC1->isHidden());
  EXPECT_TRUE(K().Lexikon_Seite->Visible());
  EXPECT_EQ(K().Headline->Caption(), "Baum");
  // The media page closes the editor as well; the database keeps the article.
  K().Artikel_Bearbeiten();
  EXPECT_TRUE(E().text().startsWith("Baum"));
  K().Medienseite_anzeigen();
  EXPECT_TRUE(K().TXC1->isHidden());
  // The bold word was discarded earlier, and the article is read again as it was stored.
  Oeffnen(haus);
  K().Artikel_Bearbeiten();
  EXPECT_TRUE(E().text().contains("Ein Haus hat ein Dach."));
}

}  // namespace
}  // namespace panels
