// The outside 3D viewer: how it reads the object from QT_VR.TXT, and, where
// an X server, f3d and xdotool can be had, that its window comes up under
// the title the encyclopedia looks for.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "platform/core/Ansi.h"
#include "platform/sys/Installation.h"
#include "tools/builder/Installation.h"
#include "tools/viewer/ViewerObject.h"
#include "tools/viewer/ViewerRun.h"

namespace {

// Builds a small installation with one object on the hard disk and one in a CD folder, writes a
// request line into it and checks what the viewer's code makes of that line. The parameterised
// cases cover splitting the title from the path and mapping the path to a real file. Further tests
// run the viewer step with shell scripts in place of the display program, and the last one starts
// the built program on a virtual X server. The installation path is global state, set before each
// test and cleared after it.
class ViewerTest : public ::testing::Test {
 protected:
  // Has to be declared before the folder, whose initialiser uses it.
  QTemporaryDir temp;
  // A ";" in the installation folder, as the title may hold one too.
  QString folder = temp.filePath(QStringLiteral("in;st"));

  void SetUp() override {
    tools::InstallationBuilder b(folder, tools::Content::SettingsOnly);
    b.setProgramDir(QStringLiteral(LEXIKON_BINARY_DIR "/bin"));
    b.addFile(QStringLiteral("MM_Medien/3DObjekte/planet.obj"),
              [](const QString& p) { schreiben(p, "v 0 0 0\n"); });
    // The case named CD asks for this file in lower case on drive D:, so finding it proves both
    // the mapping to CD1 and a search that ignores case.
    b.addFile(QStringLiteral("CD1/MM_Medien/3DObjekte/Wuerfel.obj"),
              [](const QString& p) { schreiben(p, "v 0 0 0\n"); });
    b.build();
    plat::setAppPath(folder);
  }
  void TearDown() override { plat::setAppPath(QString()); }

  // A failed ASSERT leaves just this helper, not the calling test. The file is flushed and closed
  // when f goes out of scope.
  static void schreiben(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  void Auftrag(const QString& zeile) {
    // The request is written in the ANSI code page, so the ü of a title is one byte and not the
    // two of UTF-8.
    schreiben(QDir(folder).filePath(QStringLiteral("QT_VR.TXT")), plat::toAnsi(zeile));
  }
};

struct Fall {
  const char* name;
  QString zeile;  // "{inst}" stands for the installation folder
  QString titel;
  QString datei;  // relative to the installation folder; empty: an error
  // Compared as a part of the error text, so a case may give just a fragment.
  QString meldung;
};

class ViewerObjectCases : public ViewerTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(ViewerObjectCases, ReadsTitleAndMapsThePath) {
  const Fall& f = GetParam();
  // The folder is known only once the test runs, so the placeholder is filled in here, on a copy
  // because the parameter is const. The folder holds a semicolon itself, so the title cannot
  // simply end at the last one in the line.
  Auftrag(QString(f.zeile).replace(QStringLiteral("{inst}"), folder));
  const tools::viewer::ViewerObject o = tools::viewer::readViewerObject(folder);
  if (f.datei.isEmpty()) {
    EXPECT_TRUE(o.error.contains(QString(f.meldung).replace(QStringLiteral("{inst}"), folder)))
        << o.error.toStdString();
    EXPECT_TRUE(o.file.isEmpty());
    return;
  }
  EXPECT_TRUE(o.error.isEmpty()) << o.error.toStdString();
  EXPECT_EQ(o.title, f.titel);
  // Canonical paths compare the files themselves, whatever links lead to them. A file that does
  // not exist gives an empty path and fails the comparison.
  EXPECT_EQ(QFileInfo(o.file).canonicalFilePath(),
            QFileInfo(QDir(folder).filePath(f.datei)).canonicalFilePath());
}

// A drive letter begins the path only where a path follows: in "Reise;D: Mond;" it stays part of
// the title. A line end after the path is dropped, and a directory counts as not found. The
// function at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Auftraege, ViewerObjectCases,
    ::testing::Values(
        Fall{"Festplatte",
             "Ein Planet;{inst}\\MM_Medien\\3DObjekte\\planet.obj",
             "Ein Planet",
             "MM_Medien/3DObjekte/planet.obj",
             {}},
        Fall{"CD",
             "Würfel (CD);D:\\MM_Medien\\3DObjekte\\wuerfel.obj",
             "Würfel (CD)",
             "CD1/MM_Medien/3DObjekte/Wuerfel.obj",
             {}},
        Fall{"SemikolonImTitel",
             "Sonne; Mond; Sterne;{inst}\\mm_medien\\3dobjekte\\PLANET.OBJ",
             "Sonne; Mond; Sterne",
             "MM_Medien/3DObjekte/planet.obj",
             {}},
        Fall{"LaufwerkImTitel",
             "Reise;D: Mond;{inst}\\MM_Medien\\3DObjekte\\planet.obj",
             "Reise;D: Mond",
             "MM_Medien/3DObjekte/planet.obj",
             {}},
        Fall{"ZeilenendeDanach",
             "Planet;{inst}\\MM_Medien\\3DObjekte\\planet.obj\r\n",
             "Planet",
             "MM_Medien/3DObjekte/planet.obj",
             {}},
        Fall{"ObjektFehlt",
             "Mars; rot;{inst}\\MM_Medien\\3DObjekte\\mars.obj",
             {},
             {},
             "Das 3D-Objekt „{inst}\\MM_Medien\\3DObjekte\\mars.obj“ wurde nicht gefunden."},
        Fall{"KeinPfad", "Nur ein Titel", {}, {}, "nennt kein 3D-Objekt"},
        Fall{"Verzeichnis", "Ordner;{inst}\\MM_Medien\\3DObjekte", {}, {}, "wurde nicht gefunden"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerTest, AMissingRequestFileIsAnError) {
  const tools::viewer::ViewerObject o = tools::viewer::readViewerObject(folder);
  EXPECT_TRUE(o.error.contains(QStringLiteral("QT_VR.TXT"))) << o.error.toStdString();
}

// A viewer that ends with an error (a file it cannot show) or crashes is a
// German message; one the user closes is none. f3d is stood in for by scripts.
TEST_F(ViewerTest, AViewerThatFailsOnTheFileIsAMessage) {
  Auftrag(QStringLiteral("Ein Planet;%1\\MM_Medien\\3DObjekte\\planet.obj").arg(folder));
  const tools::viewer::ViewerObject o = tools::viewer::readViewerObject(folder);
  ASSERT_TRUE(o.error.isEmpty()) << o.error.toStdString();
  // Writes a shell script and returns its path; without the execute permission it could not be
  // started.
  const auto Betrachter = [&](const char* name, const QByteArray& skript) {
    const QString p = temp.filePath(QLatin1String(name));
    schreiben(p, "#!/bin/sh\n" + skript);
    QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return p;
  };
  // The message names the object as the request wrote it, with backslashes, not by the mapped
  // file.
  const QString Meldung = QStringLiteral("Der 3D-Betrachter konnte das 3D-Objekt „%1“ nicht anzeigen.")
                              .arg(folder + QStringLiteral("\\MM_Medien\\3DObjekte\\planet.obj"));
  EXPECT_EQ(tools::viewer::runViewer(Betrachter("fehler", "echo 'cannot read' >&2\nexit 1\n"), o, {}),
            Meldung);
  // The script kills itself, so it ends by a signal and not with an exit code.
  EXPECT_EQ(tools::viewer::runViewer(Betrachter("absturz", "kill -9 $$\n"), o, {}), Meldung);
  // Ends with 0 only if the third argument is an existing file, so an empty result also proves
  // that the mapped path is passed in that place.
  EXPECT_EQ(tools::viewer::runViewer(Betrachter("geschlossen", "test -f \"$3\" && exit 0\nexit 3\n"), o, {}),
            QString());
  EXPECT_EQ(tools::viewer::runViewer(temp.filePath(QStringLiteral("fehlt")), o, {}),
            QStringLiteral("Der 3D-Betrachter „%1“ konnte nicht gestartet werden.")
                .arg(temp.filePath(QStringLiteral("fehlt"))));
}

// The window search of the encyclopedia finds the viewer by this title.
TEST_F(ViewerTest, TheViewerWindowComesUpUnderItsTitle) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (xvfb.isEmpty() || xdotool.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("f3d")).isEmpty())
    GTEST_SKIP() << "Xvfb, xdotool or f3d is not installed";
  // Gives a display from :90 to :139, so that test programs running side by side seldom meet:
  // process 1234 gets 90 + 34 = :124.
  const QString display = QStringLiteral(":%1").arg(90 + (QCoreApplication::applicationPid() % 50));
  QProcess x;
  x.start(xvfb, {display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("800x600x24")});
  ASSERT_TRUE(x.waitForStarted());
  // Serves as a scope guard: x lives on the stack, so the deleter ends the server instead of
  // freeing memory, even when an ASSERT leaves the test early.
  const std::unique_ptr<QProcess, void (*)(QProcess*)> ende(&x, [](QProcess* p) {
    p->terminate();
    p->waitForFinished(3000);
  });
  // A started process does not yet mean that the server accepts connections.
  QThread::msleep(500);
  Auftrag(QStringLiteral("Ein Planet;%1\\MM_Medien\\3DObjekte\\planet.obj").arg(folder));
  QFile::link(QStringLiteral(LEXIKON_BINARY_DIR "/bin/3D_Objekte"),
              QDir(folder).filePath(QStringLiteral("3D_Objekte")));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display);
  // Forces a real X window even where the tests themselves run on another Qt platform.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  QProcess viewer;
  viewer.setProcessEnvironment(env);
  viewer.setWorkingDirectory(folder);
  viewer.start(QDir(folder).filePath(QStringLiteral("3D_Objekte")), {});
  ASSERT_TRUE(viewer.waitForStarted());
  QString found;
  // Searches until the first hit or for about 30 seconds, with a pause of 200 ms after each miss.
  for (QDeadlineTimer deadline(30000); found.isEmpty() && !deadline.hasExpired();) {
    QProcess search;
    search.setProcessEnvironment(env);
    search.start(xdotool,
                 {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^3D_Objekte$")});
    search.waitForFinished(3000);
    found = QString::fromLatin1(search.readAllStandardOutput()).trimmed();
    if (found.isEmpty()) QThread::msleep(200);
  }
  EXPECT_FALSE(found.isEmpty()) << "no window titled 3D_Objekte";
  EXPECT_EQ(viewer.state(), QProcess::Running) << viewer.readAllStandardError().toStdString();
  // The pattern includes this test's temporary folder, so an f3d showing some other file is left
  // running.
  QProcess::execute(QStringLiteral("pkill"),
                    {QStringLiteral("-f"), QStringLiteral("f3d --resolution 640,480 ") + folder});
  viewer.waitForFinished(5000);
}

}  // namespace
