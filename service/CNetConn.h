// The connection test of a download: whether the machine has a network
// connection up (any interface besides the loopback).
#pragma once

class CNetConn {
 public:
  bool IsConnected() const;
};
