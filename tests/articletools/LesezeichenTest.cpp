// Memos and bookmarks: the list and its arrows, creating, editing and
// deleting memos with every change stored, and the jump into the memo's own
// section (main, English and foreign-word sections).
#include "WerkzeugFixture.h"
#include "articletools/frm_Lesezeichen.h"
#include "platform/core/Variant.h"
#include "shell/Fensteraufrufe.h"

namespace {

class LesezeichenTest : public WerkzeugFixture {
 protected:
  qint64 Aachen = 0, Berlin = 0;
  void SetUp() override {
    WerkzeugFixture::SetUp();
    Aachen = Eintrag(QStringLiteral("Aachen"), QStringLiteral("Kaiserstadt."));
    Berlin = Eintrag(QStringLiteral("Berlin"), QStringLiteral("Hauptstadt."));
  }
  static frm_Lesezeichen& L() { return frm_Lesezeichen_(); }
  static QStringList Zeilen() {
    QStringList z;
    for (int i = 0; i < 9; ++i)
      z << (L().Memo_Liste(i)->FontBold() ? QStringLiteral("*") : QString()) + L().Memo_Liste(i)->Caption();
    while (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
    return z;
  }
  QStringList Texte() {
    QStringList t;
    auto rs = DB_Support->OpenRecordset(QStringLiteral("SELECT * FROM Memos ORDER BY Artikel_Druckwort"),
                                        plat::dbOpenSnapshot);
    for (; !rs->Eof(); rs->MoveNext())
      t << plat::asText(rs->Field(QStringLiteral("Artikel_Druckwort"))) + u':' +
               plat::asText(rs->Field(QStringLiteral("memo_text")));
    return t;
  }
};

TEST_F(LesezeichenTest, EmptyTableThenCreateTypeAndFinish) {
  Starten_mit_Artikel();  // Aachen
  L().Load();
  EXPECT_TRUE(Zeilen().isEmpty());
  EXPECT_EQ(L().SD_Label(1)->Caption(), QStringLiteral("0 Lesezeichen"));
  EXPECT_FALSE(L().Memo->Enabled());
  EXPECT_EQ(L().Anlegen2->Caption(), QStringLiteral("'Aachen'"));
  L().Bearbeiten->fireClick();
  L().Loeschen->fireClick();
  L().Lesezeichen_anspringen->fireClick();
  EXPECT_TRUE(L().isLoaded());
  EXPECT_FALSE(L().Memo->Enabled());
  L().Anlegen->fireClick();
  EXPECT_EQ(L().Anlegen->Caption(), QStringLiteral("Memo abschliessen"));
  EXPECT_EQ(L().SD_Label(0)->Caption(), QStringLiteral("Memo Text eingeben.."));
  EXPECT_TRUE(L().Memo->Enabled());
  EXPECT_FALSE(L().Bearbeiten->Enabled());
  EXPECT_FALSE(L().Loeschen->Enabled());
  EXPECT_TRUE(L().Anlegen2->Enabled());
  EXPECT_EQ(Zeilen(), (QStringList{"*Aachen"}));
  EXPECT_EQ(Texte(), (QStringList{"Aachen:"}));  // stored at once, empty
  L().Memo->setText(QStringLiteral("K"));
  L().Memo->setText(QStringLiteral("Karl"));
  EXPECT_EQ(Texte(), (QStringList{"Aachen:Karl"}));
  L().Anlegen2->fireClick();  // finishes as well
  EXPECT_EQ(L().Anlegen->Caption(), QStringLiteral("Lesezeichen anlegen zu"));
  EXPECT_FALSE(L().Memo->Enabled());
  EXPECT_TRUE(L().Memo->Text().isEmpty());
  EXPECT_EQ(Zeilen(), (QStringList{"Aachen"}));
  EXPECT_EQ(L().SD_Label(1)->Caption(), QStringLiteral("1 Lesezeichen"));
}

TEST_F(LesezeichenTest, OpensOnTheShownArticlesFirstMemoOrTheTablesFirst) {
  b.addMemo(QStringLiteral("Kernbuch"), Aachen, QStringLiteral("Aachen"), QStringLiteral("erstes"));
  b.addMemo(QStringLiteral("Kernbuch"), Berlin, QStringLiteral("Berlin"), QStringLiteral("B1"));
  b.addMemo(QStringLiteral("Kernbuch"), Berlin, QStringLiteral("Berlin"), QStringLiteral("B2"));
  b.addMemo(QStringLiteral("Kernbuch"), 999, QStringLiteral("Zug"), QStringLiteral("Z"));
  Starten_mit_Artikel();
  Kernbuch_Inneres().Liste_Click(1);  // Berlin
  L().Load();
  EXPECT_EQ(Zeilen(), (QStringList{"*Berlin", "Berlin", "Zug"}));
  EXPECT_EQ(L().Memo->Text(), QStringLiteral("B1"));
  EXPECT_EQ(L().SD_Label(0)->Caption(), QStringLiteral("Memo Text zu 'Berlin'"));
  EXPECT_EQ(L().SD_Label(1)->Caption(), QStringLiteral("4 Lesezeichen"));
  L().Memo_Liste(2)->fireClick();
  EXPECT_EQ(Zeilen(), (QStringList{"Berlin", "Berlin", "*Zug"}));
  L().Unload();
  Kernbuch_Inneres().Seite->setTag(QStringLiteral("12345"));  // an article without a memo
  L().Load();
  EXPECT_EQ(Zeilen().first(), QStringLiteral("*Aachen"));
  EXPECT_EQ(L().Memo->Text(), QStringLiteral("erstes"));
}

TEST_F(LesezeichenTest, ArrowsStopAtTheEndsAndTheRepeatMovesOneRowPerTick) {
  for (int i = 0; i < 12; ++i)
    b.addMemo(QStringLiteral("Kernbuch"), Aachen, QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')), {});
  Starten_mit_Artikel();
  L().Load();
  for (int i = 0; i < 15; ++i) L().btn_Unten->fireClick();
  EXPECT_EQ(L().Erste_Memo_Position(), 11);
  EXPECT_EQ(Zeilen(), (QStringList{"M11"}));
  for (int i = 0; i < 15; ++i) L().btn_Oben->fireClick();
  EXPECT_EQ(L().Erste_Memo_Position(), 0);
  L().btn_Unten->fireMouseDown(1, 0, 1, 1);
  EXPECT_TRUE(L().Timer1->Enabled());
  EXPECT_EQ(L().Timer1->Interval(), 100);
  for (int i = 0; i < 10; ++i) L().Timer1->fireTimer();
  L().btn_Unten->fireMouseUp(1, 0, 1, 1);
  EXPECT_FALSE(L().Timer1->Enabled());
  EXPECT_EQ(L().Erste_Memo_Position(), 10);
  // While editing the arrows and the repeat do nothing.
  L().Memo_Liste(0)->fireClick();
  L().Bearbeiten->fireClick();
  L().btn_Oben->fireClick();
  L().btn_Oben->fireMouseDown(1, 0, 1, 1);
  L().Timer1->fireTimer();
  EXPECT_EQ(L().Erste_Memo_Position(), 10);
}

TEST_F(LesezeichenTest, EditingStoresEachChangeAndRowClicksWaitForTheEnd) {
  b.addMemo(QStringLiteral("Kernbuch"), Aachen, QStringLiteral("Aachen"), QStringLiteral("alt"));
  b.addMemo(QStringLiteral("Kernbuch"), Berlin, QStringLiteral("Berlin"), QStringLiteral("bleibt"));
  Starten_mit_Artikel();
  L().Load();
  L().Bearbeiten->fireClick();
  EXPECT_EQ(L().Bearbeiten->Caption(), QStringLiteral("Memo fertigstellen"));
  EXPECT_FALSE(L().Anlegen->Enabled());
  EXPECT_FALSE(L().Loeschen->Enabled());
  L().Memo->setText(QStringLiteral("neu"));
  EXPECT_EQ(Texte(), (QStringList{"Aachen:neu", "Berlin:bleibt"}));
  L().Memo_Liste(1)->fireClick();
  EXPECT_EQ(L().Memo->Text(), QStringLiteral("neu"));
  L().Bearbeiten->fireClick();
  EXPECT_EQ(L().Bearbeiten->Caption(), QStringLiteral("Memo bearbeiten"));
  EXPECT_FALSE(L().Memo->Enabled());
  EXPECT_TRUE(L().Loeschen->Enabled());
  EXPECT_EQ(Texte(), (QStringList{"Aachen:neu", "Berlin:bleibt"}));
}

TEST_F(LesezeichenTest, DeletingTheLastMemoInRowZeroReturnsToTheTop) {
  b.addMemo(QStringLiteral("Kernbuch"), Aachen, QStringLiteral("Aachen"), QStringLiteral("a"));
  b.addMemo(QStringLiteral("Kernbuch"), Berlin, QStringLiteral("Berlin"), QStringLiteral("b"));
  Starten_mit_Artikel();
  L().Load();
  L().btn_Unten->fireClick();
  L().Memo_Liste(0)->fireClick();
  EXPECT_EQ(L().Memo->Text(), QStringLiteral("b"));
  L().Loeschen->fireClick();
  EXPECT_EQ(L().Erste_Memo_Position(), 0);
  EXPECT_EQ(Zeilen(), (QStringList{"Aachen"}));
  EXPECT_TRUE(L().Memo->Tag().isEmpty());
  EXPECT_EQ(Texte(), (QStringList{"Aachen:a"}));
}

TEST_F(LesezeichenTest, TheJumpOpensTheMemosArticleInItsOwnSection) {
  const qint64 Dog = b.addEnglish(QStringLiteral("dog"), QChar('E'), QStringLiteral("Hund."));
  const qint64 Kotau = b.addForeignWord(QStringLiteral("Kotau"), QStringLiteral("Verbeugung."));
  tools::Headword p;
  p.druckwort = QStringLiteral("Goethe");
  p.vorname = QStringLiteral("Johann Wolfgang");
  p.artikel = QStringLiteral("Dichter.");
  p.sections = {QStringLiteral("kernbuch"), QStringLiteral("Personenlex")};
  const qint64 Goethe = b.addHeadword(p);
  b.addMemo(QStringLiteral("Personenlex"), Goethe, QStringLiteral("Johann Wolfgang Goethe"), {});
  b.addMemo(QStringLiteral("Englischlex"), Dog, QStringLiteral("dog"), {});
  b.addMemo(QStringLiteral("Fremdwortlex"), Kotau, QStringLiteral("Kotau"), {});
  Starten_mit_Artikel();
  struct Fall {
    const char* Bereich;
    qint64 ID;
  };
  for (const Fall& f : {Fall{"Personenlex", Goethe}, Fall{"Englischlex", Dog}, Fall{"Fremdwortlex", Kotau}}) {
    const int Verlauf_vorher = Verlauf_Anzahl;
    Antworten a;
    a.formular = [&](plat::Form&) {
      L().btn_Oben->fireClick();  // the list may open on the shown article's memo
      L().btn_Oben->fireClick();
      for (int i = 0; i < 9; ++i)
        if (L().Memo_Liste(i)->Tag() == QString::number(f.ID)) L().Memo_Liste(i)->fireClick();
      L().Lesezeichen_anspringen->fireClick();
    };
    Aufrufe.Lesezeichen_Zeigen(&Kernbuch_Inneres());
    EXPECT_FALSE(L().isLoaded());
    EXPECT_FALSE(Listenposition_halten);
    EXPECT_EQ(Kernbuch_Inneres().Tag(), QString::fromLatin1(f.Bereich));
    EXPECT_EQ(Kernbuch_Inneres().Seite->Tag(), QString::number(f.ID)) << f.Bereich;
    EXPECT_EQ(Verlauf_Anzahl, Verlauf_vorher + 1);
  }
}

// A memo of the English dictionary belongs to one direction (its entry's
// DE); the jump opens that direction whichever one was open last.
TEST_F(LesezeichenTest, TheJumpOpensAnEnglishMemoInItsEntrysDirection) {
  const qint64 House = b.addEnglish(QStringLiteral("house"), QChar('E'), QStringLiteral("Haus."));
  const qint64 Haus = b.addEnglish(QStringLiteral("Haus"), QChar('D'), QStringLiteral("house."));
  b.addEnglish(QStringLiteral("Apfel"), QChar('D'), QStringLiteral("apple."));
  b.addEnglish(QStringLiteral("apple"), QChar('E'), QStringLiteral("Apfel."));
  b.addMemo(QStringLiteral("Englischlex"), House, QStringLiteral("house"), {});
  b.addMemo(QStringLiteral("Englischlex"), Haus, QStringLiteral("Haus"), {});
  Starten_mit_Artikel();
  struct Fall {
    const char* Zeile;
    const char* offen;  // the direction open before
    const char* Richtung;
    qint64 ID;
  };
  for (const Fall& f :
       {Fall{"house", "Deutsch", "Englisch", House}, Fall{"Haus", "Englisch", "Deutsch", Haus}}) {
    SCOPED_TRACE(f.Zeile);
    Bereich(QStringLiteral("Kernbuch"));
    Englisch_Richtung = QString::fromLatin1(f.offen);
    Antworten a;
    a.formular = [&](plat::Form&) {
      L().btn_Oben->fireClick();
      L().btn_Oben->fireClick();
      for (int i = 0; i < 9; ++i)
        if (L().Memo_Liste(i)->Caption() == QLatin1String(f.Zeile)) L().Memo_Liste(i)->fireClick();
      L().Lesezeichen_anspringen->fireClick();
    };
    Aufrufe.Lesezeichen_Zeigen(&Kernbuch_Inneres());
    EXPECT_EQ(Kernbuch_Inneres().Tag(), QStringLiteral("Englischlex"));
    EXPECT_EQ(Englisch_Richtung, QString::fromLatin1(f.Richtung));
    EXPECT_EQ(Kernbuch_Inneres().Seite->Tag(), QString::number(f.ID));
    EXPECT_EQ(Kernbuch_Inneres().Headline->Caption(), QString::fromLatin1(f.Zeile));
    EXPECT_EQ(Kernbuch_Inneres().Liste(0)->Tag(), QString::number(f.ID));
    ASSERT_GT(Verlauf_Anzahl, 0);
    EXPECT_EQ(Verlauf_Liste[size_t(Verlauf_Anzahl - 1)].Zusatz, QString::fromLatin1(f.Richtung));
  }
}

TEST_F(LesezeichenTest, PointerShadesOneBoxAndTheListTurnsTheLabelsBlack) {
  Starten_mit_Artikel();
  L().Load();
  const auto Fuellung = [] {
    QList<long> f;
    for (int i = 0; i < 4; ++i) f << L().Shape1(i)->FillColor();
    return f;
  };
  const long G = plat::rgb(192, 192, 192), W = plat::rgb(255, 255, 255);
  L().Bearbeiten->fireMouseMove(0, 0, 1, 1);
  EXPECT_EQ(Fuellung(), (QList<long>{W, G, W, W}));
  L().Lesezeichen_anspringen->fireMouseMove(0, 0, 1, 1);
  EXPECT_EQ(Fuellung(), (QList<long>{W, W, G, W}));
  L().Memo_Liste(3)->fireMouseMove(0, 0, 1, 1);
  EXPECT_EQ(Fuellung(), (QList<long>{W, W, G, W}));
  EXPECT_EQ(L().Loeschen->ForeColor(), plat::rgb(0, 0, 0));
  L().Lesezeichen_Pic->fireMouseMove(0, 0, 1, 1);
  EXPECT_EQ(Fuellung(), (QList<long>{W, W, W, W}));
}

TEST_F(LesezeichenTest, ALongHeadwordIsShortenedToOneLineOfItsRowAtBothDesigns) {
  const QString lang = QStringLiteral("Verwaltungsgemeinschaft Oberes Tal am Rande des Gebirges");
  b.addMemo(QStringLiteral("Kernbuch"), Aachen, QStringLiteral("Aachen"), QStringLiteral("kurz"));
  b.addMemo(QStringLiteral("Kernbuch"), 77, lang, QStringLiteral("lang"));
  for (const int w : {800, 1024}) {
    breite = w;
    hoehe = w == 800 ? 600 : 768;
    Starten_mit_Artikel();
    L().Load();
    EXPECT_EQ(L().Memo_Liste(0)->Caption(), QStringLiteral("Aachen")) << w;
    plat::Label* z = L().Memo_Liste(1);
    EXPECT_TRUE(z->Caption().endsWith(QStringLiteral(".."))) << w;
    EXPECT_TRUE(lang.startsWith(z->Caption().chopped(2))) << w;
    EXPECT_EQ(z->shownLines().size(), 1) << w;
    EXPECT_LE(z->textWidthPx(z->Caption()), z->lineWidthPx()) << w;
    z->fireClick();
    // The memo box's heading names the row as it stands, and so stays inside the window.
    EXPECT_EQ(L().SD_Label(0)->Caption(), QStringLiteral("Memo Text zu '") + z->Caption() + u'\'') << w;
    EXPECT_LE(L().SD_Label(0)->Left() + L().SD_Label(0)->Width(), L().Lesezeichen_Pic->ScaleWidth()) << w;
    Bild_Ablegen(L().window(), QStringLiteral("Memos_%1.png").arg(w));
    L().Unload();
    frm_Kernbuch_().Unload();
  }
}

TEST_F(LesezeichenTest, PanelSizeAtTheLargeDesign) {
  breite = 1024;
  hoehe = 768;
  Starten_mit_Artikel();
  L().Load();
  EXPECT_NEAR(L().Lesezeichen_Pic->Width(), 6375 * 1.28, 1);
  EXPECT_NEAR(L().Width(), L().Lesezeichen_Pic->Width(), 15);
  EXPECT_DOUBLE_EQ(L().Memo->FontSize(), 10);  // the whole part of 8.25 x 1.28
  EXPECT_NEAR(L().Memo_Liste(2)->Top(), (540 + 600) * 1.28, 1);
  EXPECT_NEAR(L().Memo_Liste(2)->Height(), 255, 1);
}

}  // namespace
