// The media writers: pictures with previews, panoramas, topic-page pictures, sounds, videos,
// text documents and 3D objects load as what they claim to be.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/core/Error.h"
#include "tools/media/Documents.h"
#include "tools/media/Pictures.h"
#include "tools/media/Sounds.h"
#include "tools/media/Videos.h"

namespace {

// A file that is missing or cannot be opened comes back as an empty array, which then fails the
// size, prefix and content checks of the callers.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Stream and format fields that ffprobe reports, as "key=value" lines.
QString probe(const QString& file) {
  // The arguments go to the process as a list, without a shell, so a path with blanks needs no
  // quoting.
  QProcess p;
  p.start("ffprobe", {"-v", "error", "-show_entries",
                      "stream=codec_type,codec_name,width,height:format=format_name,duration", "-of",
                      "default=noprint_wrappers=1", file});
  // A probe that does not start, takes over 30 seconds or reports an error yields an empty report;
  // the callers' contains checks then fail.
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the number after the nine characters of "duration=", so "duration=2.04" gives 2.04.
// Without such a line the result is -1, which no expected duration comes near.
double probedDuration(const QString& report) {
  for (const QString& line : report.split('\n'))
    if (line.startsWith("duration=")) return line.mid(9).toDouble();
  return -1;
}

// Looks in the search path. Tests that need the probe skip themselves after the checks that work
// without it.
bool haveFfprobe() { return !QStandardPaths::findExecutable("ffprobe").isEmpty(); }

// Each test gets its own fixture and so its own empty directory, removed with it; file names can
// repeat between tests. The tests hand over paths such as Bilder/elefant.jpg without making the
// folder, so the writers have to create it.
class MediaWriters : public ::testing::Test {
 protected:
  QString file(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  QTemporaryDir dir_;
};

TEST_F(MediaWriters, PictureInJpgAndBmpWithItsPreview) {
  // One call has to leave two files: the picture itself and, beside it, a preview with "vor_"
  // before the name. The preview keeps the proportions, 400 x 300 becoming 120 x 90.
  tools::writePictureWithPreview(file("Bilder/elefant.jpg"), "Afrikanischer Elefant", {400, 300}, 0);
  QImageReader jpg(file("Bilder/elefant.jpg"));
  EXPECT_EQ(jpg.format(), "jpeg");
  EXPECT_EQ(jpg.read().size(), QSize(400, 300));
  const QImage preview(file("Bilder/vor_elefant.jpg"));
  EXPECT_EQ(preview.size(), QSize(120, 90));

  tools::writePicture(file("Bilder/turm.bmp"), "Der Turm", {300, 400}, 2);
  QImageReader bmp(file("Bilder/turm.bmp"));
  EXPECT_EQ(bmp.format(), "bmp");
  EXPECT_EQ(bmp.read().size(), QSize(300, 400));
}

TEST_F(MediaWriters, PicturesAreDeterministicAndDifferByTitle) {
  // The first two calls are equal in everything but the file name, the third differs in the title
  // alone. Comparing whole files also catches anything variable in the encoded data, such as a
  // time stamp.
  tools::writePicture(file("a.jpg"), "Rhein", {200, 150}, 1);
  tools::writePicture(file("b.jpg"), "Rhein", {200, 150}, 1);
  tools::writePicture(file("c.jpg"), "Donau", {200, 150}, 1);
  EXPECT_EQ(readAll(file("a.jpg")), readAll(file("b.jpg")));
  EXPECT_NE(readAll(file("a.jpg")), readAll(file("c.jpg")));
}

TEST_F(MediaWriters, UnknownPictureSuffixIsRefused) {
  // Two separate refusals: a suffix that is not supported, and a supported suffix with a width of
  // zero.
  EXPECT_THROW(tools::writePicture(file("bild.gif"), "x"), plat::Error);
  EXPECT_THROW(tools::writePicture(file("bild.jpg"), "x", {0, 10}), plat::Error);
}

TEST_F(MediaWriters, PanoramaIsCutIntoNumberedStripsThatRebuildIt) {
  // The width of 1200 divides into 24 strips of 50 pixels, numbered 0 to 23; the return value is
  // that count, not the last number.
  const int strips = tools::writePanorama(file("Hotspot"), "alpen", ".bmp", 1200, "Alpenpanorama");
  EXPECT_EQ(strips, 24);
  for (int k = 0; k < strips; ++k) {
    const QImage strip(file("Hotspot/alpen" + QString::number(k) + ".bmp"));
    ASSERT_EQ(strip.size(), QSize(50, 450)) << k;
  }
  // Number 24 would be a twenty-fifth strip, so this fixes the end of the numbering.
  EXPECT_FALSE(QFile::exists(file("Hotspot/alpen24.bmp")));
  // Neighbouring strips continue each other: the sky gradient matches across the cut.
  const QImage left(file("Hotspot/alpen3.bmp")), right(file("Hotspot/alpen4.bmp"));
  // Column 49 of strip 3 is column 199 of the panorama and column 0 of strip 4 is column 200. As
  // direct neighbours in the sky they may differ by 12 at most, summed over the three channels.
  const QColor a = left.pixelColor(49, 20), b = right.pixelColor(0, 20);
  EXPECT_LE(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()),
            12);
  EXPECT_THROW(tools::writePanorama(file("Hotspot"), "x", ".bmp", 1210, "x"),
               plat::Error);  // not whole strips
  // 750 gives exactly 15 strips, so this width passes the first rule and is refused by the second
  // alone.
  EXPECT_THROW(tools::writePanorama(file("Hotspot"), "x", ".bmp", 750, "x"),
               plat::Error);  // not wider than the view
}

TEST_F(MediaWriters, TopicPagePictureShowsItsRegions) {
  // The region spans x 100 to 299 and y 100 to 219. The point (101, 160) checked below therefore
  // lies on its left frame, one pixel in and away from the corners.
  tools::writeHotspotPicture(file("Hotspot/stadt.jpg"), "Die Stadt",
                             {{QRect(100, 100, 200, 120), "Rathaus"}});
  tools::writeHoverPicture(file("Hotspot/rathaus_info.bmp"), "Rathaus");
  const QImage page(file("Hotspot/stadt.jpg"));
  ASSERT_EQ(page.size(), QSize(800, 450));
  // The region's frame is dark blue where the plain scene is not.
  const QImage plain = tools::paintScene("Die Stadt", {800, 450}, 0);
  const QColor framed = page.pixelColor(101, 160), without = plain.pixelColor(101, 160);
  // A bound instead of an exact colour, because JPEG compression shifts the values.
  EXPECT_LT(framed.red(), 90);
  EXPECT_NE(framed.rgb(), without.rgb());
  EXPECT_EQ(QImage(file("Hotspot/rathaus_info.bmp")).size(), QSize(140, 70));
}

TEST_F(MediaWriters, SlideCarriesItsNumber) {
  // Title and size are the same for both slides, so the files can differ only through the number.
  tools::writeSlide(file("Slideshow/dia1.jpg"), "Erstes Dia", 1, {320, 240});
  tools::writeSlide(file("Slideshow/dia2.jpg"), "Erstes Dia", 2, {320, 240});
  EXPECT_EQ(QImage(file("Slideshow/dia1.jpg")).size(), QSize(320, 240));
  EXPECT_NE(readAll(file("Slideshow/dia1.jpg")), readAll(file("Slideshow/dia2.jpg")));
}

TEST_F(MediaWriters, WavHeaderAndDurationFollowTheRequest) {
  const struct {
    tools::SoundKind kind;
    int ms;
  } cases[] = {{tools::SoundKind::Tone, 1000},
               {tools::SoundKind::Melody, 2500},
               {tools::SoundKind::Gong, 1500},
               {tools::SoundKind::Buzz, 40}};
  for (const auto& c : cases) {
    // Every round overwrites the same file. The last sound, 40 ms, follows one of 1500 ms, so
    // bytes left over from the longer file would upset the size checks.
    tools::writeWav(file("Sounds/klang.wav"), c.kind, c.ms, 440);
    const QByteArray wav = readAll(file("Sounds/klang.wav"));
    // Stops here on a short file, because the reads below go to fixed offsets up to byte 43.
    ASSERT_GE(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 20), 1);  // PCM
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 22), 1);  // mono
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 24), 22050u);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 34), 16);
    // The RIFF size leaves out its own eight bytes of tag and length; the data size further down
    // leaves out the whole 44 byte header.
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
    const quint32 data = qFromLittleEndian<quint32>(wav.constData() + 40);
    EXPECT_EQ(data, quint32(wav.size() - 44));
    // Two bytes per sample at 22050 samples a second: 40 ms are 882 samples or 1764 bytes. The
    // tolerance of 1 ms allows for rounding to whole samples.
    EXPECT_NEAR(data / 2.0 / 22050 * 1000, c.ms, 1.0);
    // Not silence: some samples are loud.
    qint16 peak = 0;
    // Samples start right after the header and take two bytes each; the bound on i + 1 keeps the
    // last read inside the array.
    for (int i = 44; i + 1 < wav.size(); i += 2)
      peak = std::max<qint16>(peak, std::abs(qFromLittleEndian<qint16>(wav.constData() + i)));
    EXPECT_GT(peak, 5000);
  }
  // A duration of zero and, with a valid duration, a frequency of 5 Hz are each refused.
  EXPECT_THROW(tools::writeWav(file("x.wav"), tools::SoundKind::Tone, 0), plat::Error);
  EXPECT_THROW(tools::writeWav(file("x.wav"), tools::SoundKind::Tone, 100, 5.0), plat::Error);
}

TEST_F(MediaWriters, QuizSoundsAreAllThere) {
  tools::writeQuizSounds(file("Support"));
  // A missing file reads as empty and fails the comparison, so the prefix check covers existence
  // too; the name in the message tells which one.
  for (const char* n : {"richtig", "falsch", "gong", "timeout", "mus1", "mus2", "mus3"})
    EXPECT_EQ(readAll(file(QString("Support/%1.wav").arg(n))).left(4), "RIFF") << n;
}

TEST_F(MediaWriters, Mp3IsAnMp3StreamOfTheDuration) {
  tools::writeMp3(file("Sounds/Test.mp3"), tools::SoundKind::Melody, 2000, 440);
  const QByteArray mp3 = readAll(file("Sounds/Test.mp3"));
  ASSERT_GT(mp3.size(), 1000);
  // A frame begins with a run of set bits, hence 0xFF, whereas an ID3v2 tag in front would begin
  // with the letter I.
  EXPECT_EQ(uchar(mp3[0]), 0xFF);  // an MPEG audio frame right at the start, no tag
  if (!haveFfprobe()) GTEST_SKIP() << "ffprobe missing";
  const QString report = probe(file("Sounds/Test.mp3"));
  EXPECT_TRUE(report.contains("codec_name=mp3")) << report.toStdString();
  // MP3 consists of whole frames and encoders add padding, so the length cannot match to the
  // millisecond.
  EXPECT_NEAR(probedDuration(report), 2.0, 0.15);
  // Same input, same bytes.
  tools::writeMp3(file("Sounds/Test2.mp3"), tools::SoundKind::Melody, 2000, 440);
  EXPECT_EQ(readAll(file("Sounds/Test2.mp3")), mp3);
}

TEST_F(MediaWriters, MpegVideoWithSoundTrack) {
  tools::writeMpegVideo(file("Videos/Test.mpg"), {"Testvideo", 2000, {320, 240}, true, 25});
  if (!haveFfprobe()) GTEST_SKIP() << "ffprobe missing";
  // The report holds one key=value pair per line for container and streams together, so the checks
  // do not depend on the order of the streams.
  const QString report = probe(file("Videos/Test.mpg"));
  EXPECT_TRUE(report.contains("format_name=mpeg")) << report.toStdString();
  EXPECT_TRUE(report.contains("codec_name=mpeg1video")) << report.toStdString();
  EXPECT_TRUE(report.contains("width=320") && report.contains("height=240")) << report.toStdString();
  EXPECT_TRUE(report.contains("codec_type=audio")) << report.toStdString();
  EXPECT_NEAR(probedDuration(report), 2.0, 0.3);
}

TEST_F(MediaWriters, WmvVideoWithoutSound) {
  tools::writeWmvVideo(file("Videos/Test.wmv"), {"Test WMV", 1500, {320, 240}, false, 25});
  if (!haveFfprobe()) GTEST_SKIP() << "ffprobe missing";
  const QString report = probe(file("Videos/Test.wmv"));
  EXPECT_TRUE(report.contains("format_name=asf")) << report.toStdString();
  EXPECT_TRUE(report.contains("codec_name=wmv2")) << report.toStdString();
  // An empty report would pass this check; the two before it make sure that there is one.
  EXPECT_FALSE(report.contains("codec_type=audio")) << report.toStdString();
}

TEST_F(MediaWriters, BadVideoRequestsAreRefusedBeforeEncoding) {
  // Each request spoils one value of an otherwise acceptable one: the odd width 321, then 17 in
  // place of 25. Both name the same file, so one look at the end shows that neither call left
  // output behind.
  EXPECT_THROW(tools::writeMpegVideo(file("v.mpg"), {"x", 2000, {321, 240}, false, 25}), plat::Error);
  EXPECT_THROW(tools::writeMpegVideo(file("v.mpg"), {"x", 2000, {320, 240}, false, 17}), plat::Error);
  EXPECT_FALSE(QFile::exists(file("v.mpg")));
}

TEST_F(MediaWriters, RtfIsPlainAnsiWithEscapedUmlautsAndBoldTitle) {
  // The texts mix what needs different escapes: braces and a backslash, which are RTF syntax, and
  // letters outside ASCII.
  tools::writeRtfDocument(file("Texte/maerchen.rtf"), "Märchen {alt}",
                          {"Es war einmal ein König – so heißt es.", "Zweite Zeile\\Ende", "Grüße €"});
  const QByteArray rtf = readAll(file("Texte/maerchen.rtf"));
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
  EXPECT_TRUE(rtf.trimmed().endsWith('}'));
  // RTF counts font sizes in half points, so fs28 is 14 point. The letter ä becomes its code page
  // byte E4 in hex, and the title's own braces get a backslash so that they do not open a group.
  EXPECT_TRUE(rtf.contains("{\\b\\fs28 M\\'e4rchen \\{alt\\}}"));
  EXPECT_TRUE(rtf.contains("K\\'f6nig \\'96 so hei\\'dft es."));
  EXPECT_TRUE(rtf.contains("Zeile\\\\Ende"));
  EXPECT_TRUE(rtf.contains("Gr\\'fc\\'dfe \\'80"));
  for (char c : rtf) EXPECT_LT(uchar(c), 0x80) << "RTF must be 7-bit";
  // Braces balance.
  int depth = 0;
  // A backslash skips the character after it, so an escaped brace from the title is not counted as
  // a group. The depth must return to zero.
  for (int i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\')
      ++i;
    else if (rtf[i] == '{')
      ++depth;
    else if (rtf[i] == '}')
      --depth;
  }
  EXPECT_EQ(depth, 0);
  // Omega has no byte in Windows-1252 and is written as its decimal code point, 937 for U+03A9.
  // The question mark is what a reader without Unicode support shows instead.
  EXPECT_TRUE(tools::rtfDocument("x", {"Ω"}).contains("\\u937?"));
}

TEST_F(MediaWriters, TextIsWindows1252WithCrLf) {
  tools::writeTextDocument(file("Texte/notiz.txt"), "Überschrift", {"Straße", "Zeile eins\nZeile zwei"});
  const QByteArray text = readAll(file("Texte/notiz.txt"));
  // An empty line separates title and paragraphs, while a line break inside a paragraph becomes a
  // single CR LF. The literal is split after DC and DF because the b and e that follow would be
  // read as further hex digits.
  EXPECT_EQ(text, QByteArray("\xDC"
                             "berschrift\r\n\r\nStra\xDF"
                             "e\r\n\r\nZeile eins\r\nZeile zwei\r\n"));
  // The code page's own letters beyond Latin-1 keep their byte; others become '?'.
  tools::writeTextDocument(file("Texte/zeichen.txt"), "€„“", {"日"});
  // These three have the bytes 80, 84 and 93 in the code page, although their Unicode values lie
  // far above 255.
  EXPECT_EQ(readAll(file("Texte/zeichen.txt")), QByteArray("\x80\x84\x93\r\n\r\n?\r\n"));
}

TEST_F(MediaWriters, ThreeDObjectListsVerticesAndFaces) {
  tools::write3DObject(file("3DObjekte/wuerfel.obj"), "Würfel", tools::Shape3D::Cube);
  const QStringList lines =
      QString::fromUtf8(readAll(file("3DObjekte/wuerfel.obj"))).split('\n', Qt::SkipEmptyParts);
  // The blank in the pattern keeps other records starting with v, such as vn or vt, out of the
  // count. Eight corners and six faces mean that a side stays one quad and is not split into
  // triangles.
  EXPECT_EQ(lines.filter(QRegularExpression("^v ")).size(), 8);
  EXPECT_EQ(lines.filter(QRegularExpression("^f ")).size(), 6);
  // The name keeps its umlaut in UTF-8, unlike the text documents with their code page.
  EXPECT_TRUE(lines.contains("o Würfel"));
  tools::write3DObject(file("3DObjekte/pyramide.obj"), "Pyramide", tools::Shape3D::Pyramid);
  // OBJ files number vertices from 1, so this face joins the first, fifth and second vertex.
  EXPECT_TRUE(readAll(file("3DObjekte/pyramide.obj")).contains("f 1 5 2"));
}

}  // namespace
