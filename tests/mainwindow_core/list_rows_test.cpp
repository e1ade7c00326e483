// The headword list: which entries the 16 rows show, their tags and
// tooltips, the cut texts with "..", the arrows and where the selection ends.
#include "KernbuchTestSupport.h"

namespace kb {
namespace {

class ListRowsTest : public KernbuchTest {
 protected:
  std::vector<qint64> ids;

  // n headwords "Wort 01" ... in the general encyclopedia, the first of them its start entry.
  void Startwoerter(int n) {
    b.setProgramm("Starteintrag", "wort 01");
    ids = Woerter(n);
  }
  static void Auswahl(const QString& where) {
    RS_Auswahl =
        DB_Lexikon->OpenRecordset("SELECT * FROM Lexikon_Druckwort WHERE " + where + " ORDER BY Sorthaupt;");
  }
  void Ab(qint64 id) {
    K().Listen_Container->setTag(QString::number(id));
    K().Liste_Refresh();
  }
  QStringList Tags() {
    QStringList t;
    for (const Zeile& z : Listenzeilen()) t << z.tag;
    return t;
  }
  QStringList Erwartet(int von, int bis) {
    QStringList t;
    for (int i = von; i <= bis; ++i) t << QString::number(ids[size_t(i)]);
    while (t.size() < 16) t << "-1";
    return t;
  }

  // Width limit and character cell of the rows in the test font.
  double Grenze() { return 0.99 * K().Liste(0)->ScaleWidth(); }
  int Zelle() { return plat::TextMetrics::testCharWidth(Listen_Schriftgroesse); }

  // What row 0 must show: the pieces printed one after another in their colours.
  QImage Erwartete_Zeile(const std::vector<std::pair<QString, long>>& teile) {
    plat::PictureBox* zeile = K().Liste(0);
    plat::PictureBox muster;
    muster.setScaleMode(plat::ScaleMode::Pixels);
    muster.resize(zeile->size());
    muster.setTextFont(zeile->textFont());
    muster.setAutoRedraw(true);
    muster.setBackColor(Lexikon_Farbe1);
    muster.Cls();
    for (const auto& [text, farbe] : teile) {
      muster.setForeColor(farbe);
      muster.Print(text, false);
    }
    return muster.canvas().composited();
  }
  QImage Zeile0() { return K().Liste(0)->canvas().composited(); }
};

const long Grau = plat::rgb(100, 100, 100);

TEST_F(ListRowsTest, ArrowsShowFromThirteenRows) {
  Startwoerter(13);
  Starten();
  EXPECT_TRUE(K().btn_Liste_Oben->Visible());
  EXPECT_TRUE(K().btn_Liste_Unten->Visible());
  Auswahl(QStringLiteral("ID <= 12"));
  K().Listen_Container->setTag(QString());
  K().Liste_Refresh();
  EXPECT_FALSE(K().btn_Liste_Oben->Visible());
  EXPECT_FALSE(K().btn_Liste_Unten->Visible());
  // The check leaves the selection's current row where it was.
  RS_Auswahl->setAbsolutePosition(4);
  K().Oben_Unten_Checken();
  EXPECT_EQ(RS_Auswahl->AbsolutePosition(), 4);
}

TEST_F(ListRowsTest, LongSelectionFromAnEntryOnAndNearItsEnd) {
  Startwoerter(30);
  Starten();
  EXPECT_EQ(Tags(), Erwartet(0, 15));
  // The selection stands on the row after the last one drawn.
  EXPECT_EQ(RS_Auswahl->AbsolutePosition(), 16);
  Ab(ids[10]);
  EXPECT_EQ(Tags(), Erwartet(10, 25));
  Ab(ids[27]);
  EXPECT_EQ(Tags(), Erwartet(27, 29));
  EXPECT_TRUE(RS_Auswahl->Eof());
  // Twice with the same start draws the same rows.
  Ab(ids[27]);
  EXPECT_EQ(Tags(), Erwartet(27, 29));
}

TEST_F(ListRowsTest, EmptyStartGoesOnFromTheCurrentRow) {
  Startwoerter(40);
  Starten();
  RS_Auswahl->setAbsolutePosition(3);
  K().Listen_Container->setTag(QString());
  K().Liste_Refresh();
  EXPECT_EQ(Tags(), Erwartet(3, 18));
  K().Liste_Refresh();
  EXPECT_EQ(Tags(), Erwartet(19, 34));
  K().Liste_Refresh();
  EXPECT_EQ(Tags(), Erwartet(35, 39));
  K().Liste_Refresh();
  EXPECT_EQ(Tags(), QStringList(16, "-1"));
}

TEST_F(ListRowsTest, StartThatTheSelectionLacksKeepsTheCurrentRow) {
  Startwoerter(20);
  Starten();
  Auswahl(QStringLiteral("ID > 5"));
  RS_Auswahl->setAbsolutePosition(2);
  Ab(ids[1]);  // not in the selection
  EXPECT_EQ(Tags(), Erwartet(7, 19));
  for (const char* unsinn : {"", "abc", "12x"}) {
    RS_Auswahl->setAbsolutePosition(0);
    K().Listen_Container->setTag(unsinn);
    K().Liste_Refresh();
    EXPECT_EQ(Tags().first(), QString::number(ids[5])) << unsinn;
  }
}

TEST_F(ListRowsTest, EmptySelectionDrawsEmptyRows) {
  Startwoerter(3);
  Starten();
  Auswahl(QStringLiteral("ID > 100"));
  K().Listen_Container->setTag(QString::number(ids[0]));
  K().Liste_Refresh();
  EXPECT_EQ(Tags(), QStringList(16, "-1"));
  EXPECT_FALSE(K().btn_Liste_Oben->Visible());
  // The row opens nothing.
  const QString seite = K().Seite->Tag();
  K().Liste_Click(0);
  EXPECT_EQ(K().Seite->Tag(), seite);
}

TEST_F(ListRowsTest, RowTextsTheirCutsAndTooltips) {
  b.setProgramm("Starteintrag", "a");
  const qint64 id = b.addHeadword({.druckwort = "A"});
  Starten();
  const int passt = int(Grenze() / Zelle());  // characters that fit the limit
  ASSERT_GT(passt, 12);
  const QString lang = QString(passt + 3, 'W');
  struct Fall {
    QString druckwort, vorname, anhang;
    std::vector<std::pair<QString, long>> gezeigt;
    QString tooltip;
  } faelle[] = {
      // Headword, first name and qualifier fit: the blank between them is not counted.
      {"Muster",
       "Eri",
       QString(passt - 13, 'b'),
       {{"Muster, Eri ", 0}, {"(" + QString(passt - 13, 'b') + ")", Grau}},
       ""},
      {"Muster", "", "", {{"Muster ", 0}, {"", Grau}}, ""},
      // Headword too long: cut with "..", no qualifier; the tooltip has the whole text.
      {lang, "", "Anhang", {{lang.left(passt - 2) + "..", 0}}, lang + " (Anhang)"},
      {lang, "", "", {{lang.left(passt - 2) + "..", 0}}, lang + " "},
      // Headword fits, qualifier does not: the qualifier is cut.
      {"Kurz",
       "",
       QString(passt, 'q'),
       {{"Kurz ", 0}, {"(" + QString(passt - 8, 'q') + "..", Grau}},
       "Kurz (" + QString(passt, 'q') + ")"},
      // Headword fits, but not even the qualifier's "(" with "..": the whole row is cut.
      {QString(passt - 2, 'W'),
       "",
       "Anhang",
       {{QString(passt - 2, 'W') + "..", 0}},
       QString(passt - 2, 'W') + " (Anhang)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.druckwort.toStdString() + "/" + f.anhang.toStdString());
    DB_Lexikon->Execute(
        "UPDATE Lexikon_Druckwort SET Druckwort = ?, vorname = ?, Druckwort_Anhang = ? WHERE ID = ?",
        {f.druckwort, f.vorname, f.anhang, id});
    Auswahl("ID = " + QString::number(id));
    Ab(id);
    EXPECT_EQ(K().Liste(0)->Tag(), QString::number(id));
    EXPECT_EQ(K().Liste(0)->ToolTipText(), f.tooltip);
    EXPECT_EQ(Zeile0(), Erwartete_Zeile(f.gezeigt));
  }
}

TEST_F(ListRowsTest, DictionaryRowsShowTheHeadwordAlone) {
  b.setProgramm("Starteintrag", "a");
  b.addHeadword({.druckwort = "A"});
  Starten();
  const int passt = int(Grenze() / Zelle());
  const QString lang = QString(passt + 1, 'e');
  const qint64 en = b.nextArticleId();
  DB_Lexikon->Execute("INSERT INTO Englisch_Druckwort (ID, Druckwort, Sorthaupt, DE) VALUES (?, ?, ?, 'E')",
                      {en, lang, lang});
  DB_Lexikon->Execute("INSERT INTO Lexikon_Artikel (ID, Artikel) VALUES (?, 'x')", {en});
  Bereich("Englischlex");
  EXPECT_EQ(K().Liste(0)->Tag(), QString::number(en));
  EXPECT_EQ(K().Liste(0)->ToolTipText(), lang + " ");
  EXPECT_EQ(Zeile0(), Erwartete_Zeile({{lang.left(passt - 2) + "..", 0}}));
}

TEST_F(ListRowsTest, RowsTakeTheSectionColour) {
  Startwoerter(2);
  b.addHeadword({.druckwort = "Igel", .sections = {"Tierlex"}});
  Starten();
  Bereich("Tierlex");
  EXPECT_EQ(K().Listen_Container->BackColor(), Lexikon_Farbe1);
  EXPECT_EQ(Pixel(K().Liste(15), 2, 2), plat::toQColor(Lexikon_Farbe1));
}

}  // namespace
}  // namespace kb
