/*
 * Lists and unpacks ZIP archives with libzip, refusing an archive as a whole when one of its
 * entries breaks a rule. listZip and extractZip both open the file and pass through entriesOf,
 * which checks names, kinds, methods and sizes before a byte is unpacked. extractZip then unpacks
 * into a temporary folder inside the target, comparing size and checksum, and moves the files into
 * place once the chosen entries have succeeded. Folders inside the archive are dropped, so each
 * file lands directly in the target. Breaches of the rules raise ZipRefused, trouble with files on
 * disk Error.
 */
#include "platform/sys/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <memory>

#include "platform/sys/ErrorTexts.h"
#include "platform/sys/Paths.h"

namespace plat {
namespace {

// Without a slash lastIndexOf gives -1 and the whole name remains; "a/b.txt" gives "b.txt".
QString fileNameOf(const QString& entry) { return entry.mid(entry.lastIndexOf(u'/') + 1); }

// An empty entry name means that the reason concerns the archive as a whole.
[[noreturn]] void refuse(const QString& entry, const QString& reason) {
  throw ZipRefused(entry.isEmpty() ? reason : QStringLiteral("Eintrag „%1“: %2").arg(entry, reason));
}

// The archive is only read, so it is discarded rather than closed with zip_close, which would
// write changes back.
struct Closer {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, Closer>;

Archive openArchive(const QString& path) {
  const QFileInfo info(mapPath(path));
  // A missing file carries its own code, so that a caller can tell it from a damaged archive.
  if (!info.exists() || !info.isFile())
    throw Error(QStringLiteral("Die Datei „%1“ wurde nicht gefunden.").arg(displayPath(path)),
                kZipFileNotFound);
  int code = 0;
  // ZIP_CHECKCONS makes libzip compare the directory with the headers of the entries and fail on a
  // contradiction.
  zip_t* z = zip_open(QFile::encodeName(info.filePath()).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!z) refuse({}, QStringLiteral("Die Datei ist kein gültiges ZIP-Archiv (%1).").arg(zipErrorText(code)));
  return Archive(z);
}

// Reads a little-endian number from its highest byte down: the bytes 34 12 (hex) give 0x12, then
// 0x1234. The caller must make sure that `width` bytes exist from `at` on.
quint64 little(const QByteArray& b, qsizetype at, int width) {
  quint64 v = 0;
  for (int i = width - 1; i >= 0; --i) v = (v << 8) | quint8(b[at + i]);
  return v;
}

// The names of the central directory as stored, each of the length the
// directory gives it: libzip hands out names that end at a NUL byte, so
// "ok.txt\0../x" would pass as "ok.txt". Refuses an archive whose directory
// this reading cannot walk.
QList<QByteArray> storedNames(const QString& path) {
  QFile f(mapPath(path));
  // Does not return, since refuse throws; the code after each call relies on that.
  const auto broken = [] {
    refuse({}, QStringLiteral("Das Inhaltsverzeichnis des Archivs ist nicht lesbar."));
  };
  if (!f.open(QIODevice::ReadOnly)) broken();
  // The end record has 22 bytes and may be followed by a comment of up to 0xFFFF; the rest leaves
  // room for the ZIP64 locator (20) and record (56) before it.
  const qint64 tailSize = std::min<qint64>(f.size(), 22 + 0xFFFF + 20 + 56);
  f.seek(f.size() - tailSize);
  const QByteArray tail = f.read(tailSize);
  // Searched from the back, starting at the last place where a full record still fits, so the
  // fields read below lie inside tail.
  const qsizetype end = tail.lastIndexOf(QByteArray("PK\x05\x06", 4), tail.size() - 22);
  if (end < 0) broken();
  quint64 count = little(tail, end + 10, 2), size = little(tail, end + 12, 4),
          offset = little(tail, end + 16, 4);
  // ZIP64: the counts stand in the record that the locator before the end record points to.
  if ((count == 0xFFFF || size == 0xFFFFFFFF || offset == 0xFFFFFFFF) && end >= 20 &&
      tail.mid(end - 20, 4) == QByteArray("PK\x06\x07", 4)) {
    // The locator holds the record's position in the file, 8 bytes after its own start.
    f.seek(qint64(little(tail, end - 20 + 8, 8)));
    const QByteArray record = f.read(56);
    if (record.size() < 56 || !record.startsWith(QByteArray("PK\x06\x06", 4))) broken();
    count = little(record, 32, 8);
    size = little(record, 40, 8);
    offset = little(record, 48, 8);
  }
  // The size comes from the archive, so it is held against the file's length before that much is
  // read.
  if (size > quint64(f.size()) || !f.seek(qint64(offset))) broken();
  const QByteArray directory = f.read(qint64(size));
  QList<QByteArray> names;
  qsizetype at = 0;
  for (quint64 i = 0; i < count; ++i) {
    // The count is only a claim: a directory that ends early, or a read that came up short, is
    // caught here or at the name below.
    if (at + 46 > directory.size() || directory.mid(at, 4) != QByteArray("PK\x01\x02", 4)) broken();
    const qsizetype nameLength = qsizetype(little(directory, at + 28, 2));
    const qsizetype rest = qsizetype(little(directory, at + 30, 2) + little(directory, at + 32, 2));
    if (at + 46 + nameLength > directory.size()) broken();
    names << directory.mid(at + 46, nameLength);
    // A header is 46 fixed bytes, then name, extra field and comment: with lengths 6, 0 and 4 the
    // next one starts 56 bytes on.
    at += 46 + nameLength + rest;
  }
  return names;
}

// Applies to folder entries too, as it runs before they are skipped.
void checkName(const QString& name) {
  if (name.isEmpty()) refuse(name, QStringLiteral("Der Eintrag hat keinen Namen."));
  if (name.startsWith(u'/') || (name.size() >= 2 && name[1] == u':'))
    refuse(name, QStringLiteral("Absolute Pfade sind nicht erlaubt."));
  if (name.contains(u'\\')) refuse(name, QStringLiteral("Der Name enthält einen umgekehrten Schrägstrich."));
  for (const QChar c : name)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
      refuse(name, QStringLiteral("Der Name enthält Steuerzeichen."));
  // Whole parts are compared, so "a..b.txt" passes while "a/../b.txt" is refused.
  for (const QString& part : name.split(u'/'))
    if (part == QLatin1String(".."))
      refuse(name, QStringLiteral("Der Name führt aus dem Zielordner hinaus."));
}

// Only plain files and folders: a link or device entry could write elsewhere.
void checkKind(zip_t* z, zip_uint64_t i, const QString& name) {
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(z, i, 0, &opsys, &attributes) < 0)
    refuse(name, QStringLiteral("Die Dateiattribute sind nicht lesbar."));
  // Only entries marked as made on Unix are taken to hold a file mode in the upper 16 bits; others
  // carry no type to check.
  if (opsys != ZIP_OPSYS_UNIX) return;
  // Attributes of 0xA1FF0000 leave 0xA000, a symbolic link, which is refused. A mode of 0 means
  // that no type was recorded and is accepted.
  const mode_t mode = (attributes >> 16) & S_IFMT;
  if (mode != 0 && mode != S_IFREG && mode != S_IFDIR)
    refuse(name, QStringLiteral("Verknüpfungen und Gerätedateien sind nicht erlaubt."));
}

QString methodName(zip_uint16_t method) {
  switch (method) {
    case ZIP_CM_STORE:
      return QStringLiteral("Stored");
    case ZIP_CM_DEFLATE:
      return QStringLiteral("Deflated");
    case ZIP_CM_BZIP2:
      return QStringLiteral("BZip2");
    default:
      return QStringLiteral("Methode %1").arg(method);
  }
}

// Checks one entry and turns it into a ZipEntry. The name comes first, so that the later refusals
// can quote it. libzip marks in st.valid which fields it filled in, and a field may be read only
// when its bit is set.
ZipEntry checkedEntry(zip_t* z, zip_uint64_t i, const ZipLimits& limits) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(z, i, 0, &st) < 0 || !(st.valid & ZIP_STAT_NAME))
    refuse({}, QStringLiteral("Ein Eintrag ist nicht lesbar."));
  const QString name = QString::fromUtf8(st.name);
  checkName(name);
  checkKind(z, i, name);
  if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
    refuse(name, QStringLiteral("Verschlüsselte Einträge werden nicht entpackt."));
  if (!(st.valid & ZIP_STAT_COMP_METHOD) || !zip_compression_method_supported(st.comp_method, 0))
    refuse(name, QStringLiteral("Das Packverfahren wird nicht unterstützt."));
  // An unknown size is refused like one too large, because unpack needs the declared size as its
  // bound.
  if (!(st.valid & ZIP_STAT_SIZE) || st.size > limits.maxEntrySize)
    refuse(name, QStringLiteral("Der Eintrag ist zu groß."));
  ZipEntry e;
  e.name = name;
  e.size = st.size;
  e.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
  e.crc = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
  e.method = methodName(st.comp_method);
  e.encrypted = false;
  if (st.valid & ZIP_STAT_MTIME) e.modified = QDateTime::fromSecsSinceEpoch(st.mtime);
  return e;
}

// Returns the file entries in archive order. Because folders are skipped, positions in the result
// differ from those in the archive; `indexes`, when given, receives the archive index of each
// returned entry at the same position.
QList<ZipEntry> entriesOf(zip_t* z, const QString& path, const ZipLimits& limits,
                          QList<zip_uint64_t>* indexes) {
  const zip_int64_t count = zip_get_num_entries(z, 0);
  if (count > limits.maxEntries) refuse({}, QStringLiteral("Das Archiv enthält zu viele Einträge."));
  const QList<QByteArray> stored = storedNames(path);
  // Both readings must agree on the count, or stored[i] below would not belong to entry i.
  if (stored.size() != count)
    refuse({}, QStringLiteral("Das Inhaltsverzeichnis des Archivs ist nicht lesbar."));
  QList<ZipEntry> entries;
  QSet<QString> names;
  quint64 total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    ZipEntry e = checkedEntry(z, zip_uint64_t(i), limits);
    if (stored[i].contains('\0')) refuse(e.name, QStringLiteral("Der Name enthält ein Nullzeichen."));
    if (e.name.endsWith(u'/')) continue;  // a folder; its files are unpacked without it
    // Unpacked without folders into a folder whose names ignore case: one file per name.
    const QString key = fileNameOf(e.name).toLower();
    // Such a name would stand for the target folder itself; ".." has already been refused by
    // checkName.
    if (key == QLatin1String(".")) refuse(e.name, QStringLiteral("Der Eintrag hat keinen Dateinamen."));
    // "a/Bild.bmp" and "b/BILD.BMP" both give "bild.bmp", and the second is refused, as it would
    // overwrite the first.
    if (names.contains(key)) refuse(e.name, QStringLiteral("Der Dateiname kommt mehrfach vor."));
    names.insert(key);
    total += e.size;
    // Summed over the declared sizes, including entries that the caller will not choose.
    if (total > limits.maxTotalSize) refuse(e.name, QStringLiteral("Das Archiv ist entpackt zu groß."));
    entries << e;
    if (indexes) *indexes << zip_uint64_t(i);
  }
  return entries;
}

// Continues a CRC-32 over n more bytes. Start with 0 and pass the last result back in: the
// inversion at the end is undone by the one at the start, so the pieces give the same value as one
// run.
quint32 crc32Update(quint32 crc, const char* data, qint64 n) {
  static const auto table = [] {
    std::array<quint32, 256> t{};
    for (quint32 i = 0; i < 256; ++i) {
      quint32 c = i;
      // For i = 128 seven shifts give 1, and the eighth step then yields 0xEDB88320 itself.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (qint64 i = 0; i < n; ++i) crc = table[(crc ^ quint8(data[i])) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

struct FileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Unpacks one entry into `target`, reading at most one byte more than declared.
void unpack(zip_t* z, zip_uint64_t index, const ZipEntry& e, const QString& target) {
  // Closed at the end of this function, while the archive it belongs to is still open in the
  // caller.
  std::unique_ptr<zip_file_t, FileCloser> in(zip_fopen_index(z, index, 0));
  if (!in) refuse(e.name, QStringLiteral("Der Eintrag lässt sich nicht lesen."));
  QFile out(target);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw Error(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(displayPath(target)));
  std::array<char, 65536> buffer;
  quint64 written = 0;
  quint32 crc = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
    if (n < 0) refuse(e.name, QStringLiteral("Die Daten sind beschädigt."));
    if (n == 0) break;
    written += quint64(n);
    // Checked before the write, so the file on disk does not outgrow the declared size: for 10
    // declared bytes a block of 12 is refused unwritten.
    if (written > e.size) refuse(e.name, QStringLiteral("Der Eintrag ist größer als angegeben."));
    crc = crc32Update(crc, buffer.data(), n);
    if (out.write(buffer.data(), n) != n)
      throw Error(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden (Datenträger voll?).")
                      .arg(displayPath(target)));
  }
  if (written != e.size) refuse(e.name, QStringLiteral("Der Eintrag ist kleiner als angegeben."));
  if (crc != e.crc) refuse(e.name, QStringLiteral("Die Prüfsumme stimmt nicht."));
  // QFile buffers its output; without this a full disk could show only on closing, where the
  // destructor reports nothing.
  if (!out.flush())
    throw Error(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(displayPath(target)));
}

}  // namespace

QList<ZipEntry> listZip(const QString& path, const ZipLimits& limits) {
  Archive z = openArchive(path);
  return entriesOf(z.get(), path, limits, nullptr);
}

QStringList extractZip(const QString& path, const QString& targetFolder, const QStringList& names,
                       bool overwrite, const ZipLimits& limits,
                       const std::function<void(const QString&)>& progress) {
  Archive z = openArchive(path);
  const QString folder = mapPath(targetFolder);
  QList<zip_uint64_t> indexes;
  // The whole archive is checked before the target folder is created, so a refusal here leaves
  // nothing behind.
  const QList<ZipEntry> entries = entriesOf(z.get(), path, limits, &indexes);
  if (!QDir().mkpath(folder))
    throw Error(QStringLiteral("Der Ordner „%1“ kann nicht angelegt werden.").arg(displayPath(folder)));
  // Lies inside the target so that moving the files is normally a plain rename on one file system.
  // Its destructor removes it with whatever is left in it, also when an exception ends the call.
  QTemporaryDir staging(QDir(folder).filePath(QStringLiteral(".entpacken-XXXXXX")));
  if (!staging.isValid())
    throw Error(QStringLiteral("Im Ordner „%1“ kann nichts geschrieben werden.").arg(displayPath(folder)));
  QStringList staged;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const ZipEntry& e = entries[i];
    // Compared with the full name in the archive, folders and letter case included; an empty list
    // chooses every file.
    if (!names.isEmpty() && !names.contains(e.name)) continue;
    const QString file = fileNameOf(e.name);
    // An existing file is passed over without an error and is missing from the returned list.
    if (!overwrite && QFileInfo::exists(QDir(folder).filePath(file))) continue;
    if (progress) progress(file);
    unpack(z.get(), indexes[i], e, staging.filePath(file));
    staged << file;
  }
  // Starts only after the last chosen entry is unpacked and verified, so a damaged entry leaves
  // the existing files untouched.
  for (const QString& file : staged) {
    const QString target = QDir(folder).filePath(file);
    // QFile::rename does not replace an existing file, so the old one has to go first.
    QFile::remove(target);
    if (!QFile::rename(staging.filePath(file), target))
      throw Error(QStringLiteral("Die Datei „%1“ kann nicht angelegt werden.").arg(displayPath(target)));
  }
  return staged;
}

}  // namespace plat
