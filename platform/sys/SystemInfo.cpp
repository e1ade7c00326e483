/*
 * Gathers memory, processor, network and display facts from /proc, sysconf and Qt. The memory
 * figures are parsed apart from reading the file, so a given text can be tested. What cannot be
 * found out falls back to a default such as 0 instead of raising an error. The connection state
 * alone can be overridden, through a file-level value that ConnectionStateForTests sets and
 * resets.
 */
#include "platform/sys/SystemInfo.h"

#include <algorithm>

#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QScreen>
#include <QSysInfo>

namespace plat {
namespace {

// A file that cannot be opened gives empty bytes, from which the parsers make zeros.
QByteArray readProcFile(const char* name) {
  QFile f(QString::fromLatin1(name));
  // /proc files report no size; read until the end.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

MemoryStatus memoryStatusFromMeminfo(const QByteArray& meminfo) {
  quint64 total = 0, available = 0, free = 0, buffers = 0, cached = 0, swapTotal = 0, swapFree = 0;
  bool hasAvailable = false;
  for (const QByteArray& line : meminfo.split('\n')) {
    // simplified() folds the padding, so "MemTotal:   8000 kB" gives three parts and 8000 * 1024 =
    // 8192000 bytes.
    const QList<QByteArray> parts = line.simplified().split(' ');
    if (parts.size() < 2) continue;
    const quint64 bytes = parts[1].toULongLong() * (parts.size() > 2 && parts[2] == "kB" ? 1024 : 1);
    const QByteArray& key = parts[0];
    if (key == "MemTotal:") total = bytes;
    if (key == "MemAvailable:") {
      available = bytes;
      hasAvailable = true;
    }
    if (key == "MemFree:") free = bytes;
    if (key == "Buffers:") buffers = bytes;
    if (key == "Cached:") cached = bytes;
    if (key == "SwapTotal:") swapTotal = bytes;
    if (key == "SwapFree:") swapFree = bytes;
  }
  // Kernels before 3.14 have no MemAvailable; free, buffers and cache come close.
  if (!hasAvailable) available = qMin(total, free + buffers + cached);
  MemoryStatus m;
  m.totalPhys = total;
  m.availPhys = available;
  m.totalPageFile = total + swapTotal;
  m.availPageFile = available + swapFree;
  // Rounded down: with 3000 in total and 1000 available, 2000 * 100 / 3000 gives 66. A total of 0
  // must not reach the division.
  m.memoryLoad = total ? int((total - available) * 100 / total) : 0;
  return m;
}

MemoryStatus globalMemoryStatus() { return memoryStatusFromMeminfo(readProcFile("/proc/meminfo")); }

ProcessorInfo systemInfo() {
  ProcessorInfo p;
  // sysconf answers -1 on failure, which becomes one processor.
  p.numberOfProcessors = int(qMax(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
  p.architecture = QSysInfo::currentCpuArchitecture();
  const bool x86 = p.architecture == QLatin1String("x86_64") || p.architecture == QLatin1String("i386");
  p.processorType = x86 ? 586 : 0;
  for (const QByteArray& line : readProcFile("/proc/cpuinfo").split('\n')) {
    // The first processor's line stands for the machine; without such a line the level stays 0.
    if (line.startsWith("cpu family")) {
      p.processorLevel = line.mid(line.indexOf(':') + 1).trimmed().toInt();
      break;
    }
  }
  return p;
}

namespace {
int connectionOverride = -1;  // -1: ask the machine
}  // namespace

// These do not nest: the destructor goes back to asking the machine, not to an earlier override.
ConnectionStateForTests::ConnectionStateForTests(bool connected) { connectionOverride = connected ? 1 : 0; }
ConnectionStateForTests::~ConnectionStateForTests() { connectionOverride = -1; }

bool internetConnected() {
  if (connectionOverride >= 0) return connectionOverride == 1;
  // Looks at the state of the interfaces only; no host is contacted.
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    const auto flags = i.flags();
    if (flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsUp) ||
        !flags.testFlag(QNetworkInterface::IsRunning))
      continue;
    if (!i.addressEntries().isEmpty()) return true;
  }
  return false;
}

// 16 bits give 65536 colours, while 24 and 32 both give 16777216.
qint64 colorCount(int bitsPerPixel) { return bitsPerPixel > 0 ? qint64(1) << std::min(bitsPerPixel, 24) : 0; }

qint64 displayColorCount() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return colorCount(screen ? screen->depth() : 0);
}

}  // namespace plat
