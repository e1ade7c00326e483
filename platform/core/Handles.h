// Window handles: a number that stands for a live object, as windows pass
// hWnd values between each other and to multimedia commands. A handle of a
// destroyed object resolves to nullptr.
#pragma once

#include <QObject>
#include <QtGlobal>

namespace plat {

qintptr handleOf(QObject* object);
QObject* objectOf(qintptr handle);

}  // namespace plat
