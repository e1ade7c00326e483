// The tables update killed at every point of its file changes: afterwards
// Lexikon.mdb passes the engine's integrity check and holds either all the
// old rows or all the new ones, never a mix.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <iostream>

#include "ServiceTestSupport.h"
#include "platform/db/Database.h"
#include "platform/sys/Installation.h"

using namespace servicetest;

namespace {

// The day is i % 28 + 1, so i = 27 gives 28.02.2025 and i = 28 starts again at 1.02.2025, and no
// date falls outside February. The article id alternates between 1 and 2. The 300 repeated
// characters make each row large, so that a few hundred rows spread over many pages.
std::vector<tools::UpdateNote> Viele_Notizen(int anzahl, qint64 ab, QChar zeichen) {
  std::vector<tools::UpdateNote> notes;
  for (int i = 0; i < anzahl; ++i)
    notes.push_back({ab + i,
                     QStringLiteral("%1.02.2025").arg(i % 28 + 1),
                     QStringLiteral("Meldung %1").arg(i),
                     QString(300, zeichen) + QString::number(i),
                     {qint64(1 + i % 2)}});
  return notes;
}

// Runs the update in a process of its own, because the kill ends the whole process. Death point 0
// lets it run to the end, and its output is then the number of file changes. After a kill the
// caller goes by the status, not by the returned exit code.
int Kind(const QString& ordner, long todespunkt, QProcess::ExitStatus* status,
         QByteArray* ausgabe = nullptr) {
  QProcess p;
  p.start(QStringLiteral(SERVICE_UPDATE_KIND), {ordner, QString::number(todespunkt)});
  EXPECT_TRUE(p.waitForFinished(60000));
  *status = p.exitStatus();
  if (ausgabe) *ausgabe = p.readAllStandardOutput();
  return p.exitCode();
}

TEST(Absturz, NachJedemAbbruchSindEsDieAltenOderDieNeuenZeilen) {
  // Many old rows, so that deleting them changes many pages.
  Installation inst({}, [](tools::InstallationBuilder& b) {
    for (const tools::UpdateNote& n : Viele_Notizen(250, 1000, u'a'))
      b.addAktuell(n.datumtext, n.ueberschrift, n.info, n.articleIds);
  });
  const auto neu = Viele_Notizen(350, 5000, u'n');
  QDir().mkpath(inst.Datei(QStringLiteral("update")));
  QFile mdb(inst.Datei(QStringLiteral("update/update.mdb")));
  ASSERT_TRUE(mdb.open(QIODevice::WriteOnly));
  mdb.write(Update_Datenbank(neu));
  mdb.close();

  const QString lexikon = inst.Datei(QStringLiteral("Lexikon.mdb"));
  const QString urbild = inst.Datei(QStringLiteral("Lexikon.urbild"));
  ASSERT_TRUE(QFile::copy(lexikon, urbild));
  // The journal goes first: a leftover one would be rolled back into the fresh copy when it is
  // next opened.
  const auto Zuruecksetzen = [&] {
    QFile::remove(lexikon + QStringLiteral("-journal"));
    QFile::remove(lexikon);
    ASSERT_TRUE(QFile::copy(urbild, lexikon));
  };
  const Zeilen alt = Zeilen_Lesen(inst.Ordner());
  const Zeilen neue = Zeilen_von(neu);
  // The 250 rows added above plus two that the installation already has.
  ASSERT_EQ(alt.Aktuell.size(), 252);

  QProcess::ExitStatus status;
  QByteArray ausgabe;
  ASSERT_EQ(Kind(inst.Ordner(), 0, &status, &ausgabe), 0);
  const long gesamt = ausgabe.trimmed().toLong();
  EXPECT_EQ(Zeilen_Lesen(inst.Ordner()), neue);
  ASSERT_GE(gesamt, 200);

  // Spreads the kills over the whole update: 500 changes give step 2 and 250 points, 420 give step
  // 2 and 210. Below 420 the step is 1, so with at least 200 changes there are at least 200
  // points.
  const long schritt = std::max(1L, gesamt / 210);
  int punkte = 0, alte = 0, neuere = 0;
  for (long n = 1; n <= gesamt; n += schritt, ++punkte) {
    Zuruecksetzen();
    Kind(inst.Ordner(), n, &status);
    ASSERT_EQ(status, QProcess::CrashExit) << "Todespunkt " << n;
    {
      // Opening for writing rolls an interrupted transaction back.
      auto db = plat::Database::open(
          lexikon, false, false, QStringLiteral(";pwd=") + plat::setting(QStringLiteral("Lexikon_Passwort")));
      ASSERT_EQ(db->integrityCheck(), QStringLiteral("ok")) << "Todespunkt " << n;
    }
    const Zeilen z = Zeilen_Lesen(inst.Ordner());
    ASSERT_TRUE(z == alt || z == neue) << "Todespunkt " << n << ": " << z.Aktuell.size() << " Zeilen";
    (z == alt ? alte : neuere)++;
  }
  EXPECT_GE(punkte, 200);
  EXPECT_GT(alte, 0);
  std::cout << punkte << " Abbruchpunkte von " << gesamt << " Änderungen: " << alte << " alt, " << neuere
            << " neu" << std::endl;
}

}  // namespace
