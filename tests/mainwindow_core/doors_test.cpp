// The procedures by which other windows open a section, an entry or a new
// selection in the main window, as their callers use them: with and without
// a history entry, with a section switch, in the English dictionary's
// direction, and a link target outside the selection.
#include "KernbuchTestSupport.h"
#include "platform/forms/MessageBox.h"
#include "shell/frm_Info.h"

namespace kb {
namespace {

class TuerenTest : public KernbuchTest {
 protected:
  std::vector<qint64> kern, tiere;
  qint64 dog = 0, hund = 0;

  void SetUp() override {
    KernbuchTest::SetUp();
    kern = Woerter(20);
    tiere = Woerter(3, QStringLiteral("Tierlex"), QStringLiteral("Tier"));
    dog = b.addEnglish(QStringLiteral("dog"), QChar('E'), QStringLiteral("Hund."));
    hund = b.addEnglish(QStringLiteral("Hund"), QChar('D'), QStringLiteral("dog."));
  }
  static QString Zeile0() { return K().Liste(0)->Tag(); }
};

TEST_F(TuerenTest, LexikonOeffnenOpensTheSectionAndItsDirectionWithoutHistory) {
  Starten();
  struct Fall {
    const char* Schluessel;
    const char* Richtung;
    QString erster;  // the entry opened
  };
  for (const Fall& f : {Fall{"Tierlex", "", Id(tiere[0])}, Fall{"Englischlex", "Deutsch", Id(hund)},
                        Fall{"Englischlex", "Englisch", Id(dog)}, Fall{"Kernbuch", "", Id(kern[0])}}) {
    SCOPED_TRACE(std::string(f.Schluessel) + " " + f.Richtung);
    const int vorher = Verlauf_Anzahl;
    K().Lexikon_Oeffnen(QString::fromLatin1(f.Schluessel), QString::fromLatin1(f.Richtung));
    EXPECT_EQ(K().Tag(), QString::fromLatin1(f.Schluessel));
    EXPECT_EQ(K().Seite->Tag(), f.erster);
    EXPECT_EQ(Zeile0(), f.erster);
    EXPECT_EQ(Verlauf_Anzahl, vorher);
  }
  EXPECT_EQ(Englisch_Richtung, QStringLiteral("Englisch"));
}

TEST_F(TuerenTest, EintragOeffnenWithAndWithoutHistoryAndShowsAHiddenWindow) {
  Starten();
  K().Hide();
  K().Eintrag_Oeffnen(long(kern[4]), false);
  EXPECT_TRUE(K().Visible());
  EXPECT_EQ(K().Seite->Tag(), Id(kern[4]));
  EXPECT_EQ(Zeile0(), Id(kern[4]));
  EXPECT_EQ(K().Headline->Caption(), QStringLiteral("Wort 05"));
  EXPECT_EQ(Verlauf_Anzahl, 0);
  K().Eintrag_Oeffnen(long(kern[7]), true);
  EXPECT_EQ(K().Seite->Tag(), Id(kern[7]));
  ASSERT_EQ(Verlauf_Anzahl, 1);
  EXPECT_EQ(Verlauf_Liste[0].Eintrag, double(kern[7]));
  EXPECT_FALSE(Nicht_Verlauf);
}

TEST_F(TuerenTest, EintragOeffnenInASectionSwitchesOnlyWhereNeeded) {
  Starten();
  const int oeffnungen = K().Bereich_Oeffnungen;
  // The open section holds the entry: no switch.
  K().Eintrag_Oeffnen(long(kern[2]), true, QStringLiteral("Kernbuch"));
  EXPECT_EQ(K().Bereich_Oeffnungen, oeffnungen);
  EXPECT_EQ(K().Seite->Tag(), Id(kern[2]));
  // Another section: it opens with the list at the entry.
  K().Eintrag_Oeffnen(long(tiere[1]), true, QStringLiteral("Tierlex"));
  EXPECT_EQ(K().Bereich_Oeffnungen, oeffnungen + 1);
  EXPECT_EQ(K().Tag(), QStringLiteral("Tierlex"));
  EXPECT_EQ(K().Seite->Tag(), Id(tiere[1]));
  EXPECT_EQ(Zeile0(), Id(tiere[1]));
  EXPECT_FALSE(Listenposition_halten);
  // The English dictionary in the entry's own direction, then in the one asked for.
  Englisch_Richtung = QStringLiteral("Englisch");
  K().Eintrag_Oeffnen(long(hund), false, QStringLiteral("Englischlex"));
  EXPECT_EQ(Englisch_Richtung, QStringLiteral("Deutsch"));
  EXPECT_EQ(K().Seite->Tag(), Id(hund));
  K().Eintrag_Oeffnen(long(dog), false, QStringLiteral("Englischlex"), QStringLiteral("Englisch"));
  EXPECT_EQ(Englisch_Richtung, QStringLiteral("Englisch"));
  EXPECT_EQ(Zeile0(), Id(dog));
  // A key that names no section stands for the general encyclopedia.
  K().Eintrag_Oeffnen(long(kern[3]), false, QStringLiteral("Gibt es nicht"));
  EXPECT_EQ(K().Tag(), QStringLiteral("Kernbuch"));
  EXPECT_EQ(K().Seite->Tag(), Id(kern[3]));
  EXPECT_EQ(Verlauf_Anzahl, 2);
}

TEST_F(TuerenTest, VerweiszielFindenAsksOnlyOutsideTheSelection) {
  Starten();
  Bereich(QStringLiteral("Tierlex"));
  int fragen = 0;
  bool ja = false;
  plat::ModalHook hook([&](plat::ModalRequest& r) {
    if (r.form == &frm_Info_()) {
      ++fragen;
      (ja ? frm_Info_().Btn_Ja : frm_Info_().Btn_Nein)->fireMouseDown(1, 0, 1, 1);
    }
    return plat::vbOK;
  });
  EXPECT_TRUE(K().Verweisziel_Finden(long(tiere[2]), nullptr));
  EXPECT_EQ(fragen, 0);
  EXPECT_FALSE(K().Verweisziel_Finden(long(kern[5]), nullptr));
  EXPECT_EQ(fragen, 1);
  EXPECT_EQ(K().Tag(), QStringLiteral("Tierlex"));
  EXPECT_EQ(K().Seite->Tag(), Id(tiere[0]));
  ja = true;
  EXPECT_TRUE(K().Verweisziel_Finden(long(kern[5]), nullptr));
  EXPECT_EQ(fragen, 2);
  EXPECT_EQ(K().Tag(), QStringLiteral("Kernbuch"));
  EXPECT_EQ(Zeile0(), Id(kern[5]));
  EXPECT_EQ(plat::asLong(RS_Auswahl->Field(QStringLiteral("ID"))), kern[5]);
  // An entry that only another section holds: that section opens.
  EXPECT_TRUE(K().Verweisziel_Finden(long(tiere[2]), nullptr));
  EXPECT_EQ(fragen, 3);
  EXPECT_EQ(K().Tag(), QStringLiteral("Tierlex"));
  EXPECT_EQ(Zeile0(), Id(tiere[2]));
  EXPECT_EQ(Verlauf_Anzahl, 0) << "the caller adds the history entry";
}

TEST_F(TuerenTest, AuswahlUebernehmenFromTheFirstEntryOrTheListsFirst) {
  Starten();
  K().Eintrag_Oeffnen(long(kern[10]), false);
  auto Auswahl = [&](std::initializer_list<int> i) {
    QStringList ids;
    for (int k : i) ids << Id(kern[size_t(k)]);
    return DB_Lexikon->OpenRecordset(
        QStringLiteral("SELECT * FROM Lexikon_Druckwort WHERE ID IN (%1) ORDER BY Sorthaupt")
            .arg(ids.join(',')),
        plat::dbOpenDynaset);
  };
  // From its first entry, with the arrows by the caller's count: 14 entries
  // fit the 16 rows, although the list's own rule shows arrows from 13.
  K().Auswahl_Uebernehmen(Auswahl({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}),
                          QStringLiteral("0000000"), true, K().Listen_Items);
  EXPECT_EQ(Zeile0(), Id(kern[3]));
  EXPECT_EQ(K().Seite->Tag(), Id(kern[3]));
  EXPECT_TRUE(K().btn_Liste_Unten->isHidden());
  ASSERT_EQ(Verlauf_Anzahl, 1);
  // From the list's first entry where the selection holds it, with the mark shown.
  K().Eintrag_Oeffnen(long(kern[10]), false);
  K().Auswahl_Uebernehmen(Auswahl({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}),
                          QStringLiteral("0100000"), false);
  EXPECT_EQ(Zeile0(), Id(kern[10]));
  EXPECT_EQ(K().Auswahl_Kriterien(), QStringLiteral("0100000"));
  EXPECT_FALSE(K().btn_Liste_Unten->isHidden());
  EXPECT_EQ(Verlauf_Anzahl, 2);
}

}  // namespace
}  // namespace kb
