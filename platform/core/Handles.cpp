/*
 * Two maps are kept in step, number to object and object to number, so an object asked for twice
 * gets the same handle; the destroyed signal removes both entries.
 */
#include "platform/core/Handles.h"

#include <QHash>
#include <QPointer>

namespace plat {
namespace {
struct Registry {
  QHash<qintptr, QPointer<QObject>> objects;
  QHash<const QObject*, qintptr> handles;
  qintptr next = 0x1000;
};
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

qintptr handleOf(QObject* object) {
  if (!object) return 0;
  Registry& r = registry();
  auto it = r.handles.constFind(object);
  if (it != r.handles.constEnd() && r.objects.value(*it)) return *it;
  const qintptr h = r.next;
  // Numbers are not handed out again: 4096 first, then 4100, so an old handle cannot reach a newer
  // object.
  r.next += 4;
  r.objects.insert(h, object);
  r.handles.insert(object, h);
  QObject::connect(object, &QObject::destroyed, [h](QObject* gone) {
    registry().objects.remove(h);
    registry().handles.remove(gone);
  });
  return h;
}

QObject* objectOf(qintptr handle) { return registry().objects.value(handle).data(); }

}  // namespace plat
