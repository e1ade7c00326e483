// Facts about the machine that the service program's diagnosis shows, as
// GlobalMemoryStatus and GetSystemInfo give them, and the connection state
// (InternetGetConnectedStateExA). Counts are 64-bit, so large memories show in full.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace plat {

struct MemoryStatus {
  int memoryLoad = 0;  // per cent of physical memory in use
  quint64 totalPhys = 0;
  quint64 availPhys = 0;
  quint64 totalPageFile = 0;  // physical memory and swap together, as Windows counts its commit limit
  quint64 availPageFile = 0;
};
MemoryStatus globalMemoryStatus();
// The same from the text of /proc/meminfo.
MemoryStatus memoryStatusFromMeminfo(const QByteArray& meminfo);

struct ProcessorInfo {
  int numberOfProcessors = 1;
  // 586 (a Pentium-class processor) on the x86 family, as the 32-bit
  // programs were told; 0 for others.
  int processorType = 0;
  int processorLevel = 0;  // the x86 family number, 0 when unknown
  QString architecture;    // "x86_64", "arm64", ...
};
ProcessorInfo systemInfo();

// The number of colours the display shows: 2 to the power of its bits per
// pixel, of at most 24 (a fourth byte carries no colour); 0 when unknown.
qint64 displayColorCount();
// The same for a given number of bits per pixel.
qint64 colorCount(int bitsPerPixel);

// Whether a network interface other than the loopback is up, running and has an address.
bool internetConnected();

// While it lives, internetConnected answers `connected` (tests of the
// missing connection on a machine that has one).
class ConnectionStateForTests {
 public:
  explicit ConnectionStateForTests(bool connected);
  ~ConnectionStateForTests();
  ConnectionStateForTests(const ConnectionStateForTests&) = delete;
  ConnectionStateForTests& operator=(const ConnectionStateForTests&) = delete;
};

}  // namespace plat
