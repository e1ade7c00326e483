// Window handles: a number that stands for a live object, as the Parts pass
// hWnd values between windows and to multimedia commands. A handle of a
// destroyed object resolves to nullptr.
#pragma once

#include <QObject>
#include <QtGlobal>

namespace plat {

qintptr handleOf(QObject* object);
QObject* objectOf(qintptr handle);

}  // namespace plat
