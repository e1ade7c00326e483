/*
 * Passes on the platform's own answer, asked afresh at each call.
 */
#include "service/CNetConn.h"

#include "platform/sys/SystemInfo.h"

bool CNetConn::IsConnected() const { return plat::internetConnected(); }
