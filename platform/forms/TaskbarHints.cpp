#include "platform/forms/TaskbarHints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstring>
#include <memory>

namespace plat {
namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace

void keepOutOfTaskbar(QWidget* window) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !window) return;
  // Without an X server (the offscreen platform) there is no connection.
  xcb_connection_t* c = x11->connection();
  if (!c) return;
  const xcb_atom_t state = atom(c, "_NET_WM_STATE");
  const xcb_atom_t skipTaskbar = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
  const xcb_atom_t skipPager = atom(c, "_NET_WM_STATE_SKIP_PAGER");
  if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) return;
  // A mapped window asks the window manager, which owns the state from then on.
  xcb_client_message_event_t ev;
  std::memset(&ev, 0, sizeof ev);
  ev.response_type = XCB_CLIENT_MESSAGE;
  ev.format = 32;
  ev.window = xcb_window_t(window->winId());
  ev.type = state;
  ev.data.data32[0] = 1;  // add
  ev.data.data32[1] = skipTaskbar;
  ev.data.data32[2] = skipPager;
  ev.data.data32[3] = 1;  // from an application
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&ev));
  xcb_flush(c);
}

}  // namespace plat
