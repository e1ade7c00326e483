/*
 * Keeps a long-lived form object separate from its short-lived window. Property calls go through
 * Load(), which builds the window, its controls and design values. Show() then hands it to
 * present() and, for a modal showing, waits in a nested event loop. Window events come back
 * through FormWindow, which passes them on only while it is still the form's current window.
 * Unload() and a user's close share unloadFor(), which asks the handlers and then calls discard().
 * window_ is the shared state that tells loaded from unloaded, so discard() clears it before it
 * takes the widgets apart.
 */
#include "platform/forms/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Handles.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/MouseCapture.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Screen.h"
#include "platform/forms/TaskbarHints.h"

namespace plat {

namespace {

// The list is created on first use, so global forms can register during static initialisation. It
// is complete before the first Form constructor ends and therefore outlives such forms.
std::vector<Form*>& allForms() {
  static std::vector<Form*> forms;
  return forms;
}

Qt::WindowStates qtState(int state) {
  switch (state) {
    case vbMinimized:
      return Qt::WindowMinimized;
    case vbMaximized:
      return Qt::WindowMaximized;
    default:
      return Qt::WindowNoState;
  }
}

// Qt's states are flags that can be combined. Minimised is tested first, so a maximised window
// that is then minimised reports vbMinimized. Full screen counts as maximised.
int vbState(Qt::WindowStates state) {
  if (state & Qt::WindowMinimized) return vbMinimized;
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return vbMaximized;
  return vbNormal;
}

// Halves round upwards, also below zero: 2.5 gives 3 and -2.5 gives -2.
int roundPx(double v) { return int(std::floor(v + 0.5)); }

}  // namespace

// ---------------------------------------------------------------- FormWindow

FormWindow::FormWindow(Form* form)
    : QWidget(nullptr, Qt::Window), form_(form), surface_(new PictureBox(this)) {
  setObjectName(form->Name());
  setMouseTracking(true);
  surface_->setObjectName(form->Name() + QStringLiteral(".surface"));
  surface_->setFocusPolicy(Qt::StrongFocus);
  // Focus given to the window itself goes on to the surface.
  setFocusProxy(surface_);
}

void FormWindow::setBorderPx(int px) {
  borderPx_ = px;
  layoutSurface();
  update();
}

// With a 1 px border a 200 x 100 window gets a 198 x 98 surface at (1, 1).
void FormWindow::layoutSurface() {
  surface_->setGeometry(rect().adjusted(borderPx_, borderPx_, -borderPx_, -borderPx_));
}

void FormWindow::closeEvent(QCloseEvent* e) {
  // The window stays until the form agrees; the form then destroys it itself.
  e->ignore();
  // A discarded window can live on until its deferred deletion. The comparison keeps its late
  // events away from the form, which may already have a new window.
  if (form_->windowIfLoaded() == this) runHandler([this] { form_->closeRequested(); });
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layoutSurface();
  if (form_->windowIfLoaded() == this) form_->windowResized();
}

void FormWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange && form_->windowIfLoaded() == this) form_->windowStateChanged();
}

// A hide made by the program ends a modal wait through windowHidden().
void FormWindow::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // A minimised window is hidden by the window system, not by the program.
  if (!e->spontaneous() && form_->windowIfLoaded() == this) form_->windowHidden();
}

bool FormWindow::focusNextPrevChild(bool next) {
  // Tab in a dialog goes round its buttons only.
  return stepDialogFocus(this, next) || QWidget::focusNextPrevChild(next);
}

void FormWindow::paintEvent(QPaintEvent*) {
  if (!borderPx_) return;
  // Fills the whole window, but the surface covers all except the outer borderPx_ pixels, so only
  // a thin black frame is seen.
  QPainter p(this);
  p.fillRect(rect(), QColor(0, 0, 0));
}

// --------------------------------------------------------------- ControlDecl

ControlDecl::ControlDecl(Form* form, QString name, ControlDecl* container)
    : form_(form), name_(std::move(name)), container_(container) {
  // Declarations register in the order of their construction, and Load() walks them in that order.
  // The form keeps plain pointers and does not own them.
  form->registerDecl(this);
}

void ControlDecl::ensureLoaded() const { form_->Load(); }

// Falls back to the form's surface when there is no container or the container has no widget. The
// result is null while the form is not loaded.
QWidget* ControlDecl::parentWidgetFor() const {
  if (container_ && container_->containerWidget()) return container_->containerWidget();
  return form_->surfaceIfLoaded();
}

// A running handler may belong to w or to one of its children, and deleting at once would pull the
// object from under it. Null is accepted.
void destroyWidgetSafely(QWidget* w) {
  if (!w) return;
  if (runningHandlers() > 0)
    w->deleteLater();
  else
    delete w;
}

// ---------------------------------------------------------------------- Form

Form::Form(QString name) : name_(std::move(name)) {
  allForms().push_back(this);
  // These handlers belong to the form, so one set serves all its windows. The virtual calls are
  // resolved when an event arrives, so overrides in derived classes are reached although the base
  // constructor binds them.
  surfaceEvents_.Click = [this] { Form_Click(); };
  surfaceEvents_.DblClick = [this] { Form_DblClick(); };
  surfaceEvents_.MouseDown = [this](int b, int s, double x, double y) { Form_MouseDown(b, s, x, y); };
  surfaceEvents_.MouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
  surfaceEvents_.MouseUp = [this](int b, int s, double x, double y) { Form_MouseUp(b, s, x, y); };
}

Form::~Form() {
  auto& forms = allForms();
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
  if (!window_) return;
  // surfaceEvents_ dies with the form, so the surface must let go of it first, above all when the
  // window is left alive. No unload handler is asked here: the derived part of the form is already
  // gone.
  window_->surface()->detach();
  // A form object may outlive the application (a global); its window is then left to the end of the process.
  if (QCoreApplication::instance()) delete window_.data();
}

void Form::Load() {
  // window_ is set before Design() and Form_Load run, so the property calls they make return here
  // instead of loading again. loading_ blocks a second load until Form_Load is done.
  if (window_ || loading_) return;
  loading_ = true;
  // Clears the flag on every way out, also when a handler throws.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{loading_};
  // Drops what the last load left behind, including shownOnce, so the start-up position applies
  // again.
  design_ = WindowDesign();
  window_ = new FormWindow(this);
  window_->surface()->bindEvents(&surfaceEvents_);
  applyFlags();
  std::vector<ControlDecl*> created;
  for (ControlDecl* decl : decls_) createDecl(decl, created);
  // The controls must exist before Design() sets their values, and Form_Load must find those
  // values in place.
  Design();
  Form_Load();
}

// Creates a container before its contents, whatever the order of declaration. If a label is
// registered before the picture box that holds it, the box is created first through the recursion,
// and the loop in Load() later finds it in created and skips it.
void Form::createDecl(ControlDecl* decl, std::vector<ControlDecl*>& created) {
  if (std::find(created.begin(), created.end(), decl) != created.end()) return;
  if (decl->container_) createDecl(decl->container_, created);
  decl->create(decl->parentWidgetFor());
  created.push_back(decl);
}

bool Form::Unload() { return unloadFor(vbFormCode); }

bool Form::closeRequested() { return unloadFor(vbFormControlMenu); }

// Returns whether the window is gone: true at once for an unloaded form, false for a nested call
// from one of the unload handlers, which leaves the decision to the outer call.
bool Form::unloadFor(int mode) {
  if (!window_) return true;
  if (unloading_) return false;
  unloading_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{unloading_};
  bool cancel = false;
  Form_QueryUnload(cancel, mode);
  // A handler can end the program and so discard the window itself. The result then is true even
  // if it also set Cancel; otherwise a cancel gives false.
  if (cancel || !window_) return !window_;
  Form_Unload(cancel);
  if (cancel || !window_) return !window_;
  discard();
  return true;
}

void Form::discard() {
  FormWindow* w = window_.data();
  if (!w) return;
  // Cleared first, so that the events caused by the steps below, such as the hide, no longer reach
  // the form.
  window_.clear();
  for (ControlDecl* decl : decls_) decl->release();
  // Deletion may be deferred, so the controls are cut off from their handlers now.
  for (Control* c : w->findChildren<Control*>()) c->detach();
  // Mouse capture held by another window is left alone.
  if (QWidget* captured = GetCapture(); captured && (captured == w || w->isAncestorOf(captured)))
    ReleaseCapture();
  // Windows this one owns become independent rather than die with it.
  for (FormWindow* owned : w->findChildren<FormWindow*>(Qt::FindDirectChildrenOnly)) {
    // setParent() hides the window, so its visibility is noted before and restored after.
    const bool shown = owned->isVisible();
    owned->setParent(nullptr, owned->windowFlags());
    if (shown) owned->show();
  }
  // The hide below cannot end the modal wait, because window_ no longer points to w. The loop has
  // to be told here.
  if (modalLoop_) modalLoop_->quit();
  w->hide();
  destroyWidgetSafely(w);
  Application::quitWhenNoFormIsLoaded();
}

void Form::discardAll() {
  // Only windows are destroyed. The form objects stay in the list, and those without a window
  // return at once.
  for (Form* f : allForms()) f->discard();
}

void Form::Show(int modal, Form* owner) {
  Load();
  if (modal != vbModal) {
    present(owner);
    return;
  }
  FormWindow* w = window_.data();
  // Qt applies a change of modality only when the window is shown anew, so a visible window is
  // hidden first.
  if (w->isVisible()) w->hide();
  w->setWindowModality(Qt::ApplicationModal);
  present(owner);
  const auto runLoop = [this] {
    QEventLoop loop;
    // Keeps the loop of an enclosing modal showing of the same form and puts it back afterwards,
    // so modalLoop_ names the innermost one.
    QEventLoop* outer = std::exchange(modalLoop_, &loop);
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = outer;
    return 0;
  };
  if (ModalHook* hook = ModalHook::current()) {
    ModalRequest request;
    request.kind = ModalRequest::Kind::Form;
    request.title = w->windowTitle();
    request.form = this;
    request.owner = owner;
    hook->answer(request, runLoop);
    // The hook may answer without closing the form. The showing ends here in any case, unless the
    // form was unloaded meanwhile.
    if (window_ == w && w->isVisible()) w->hide();
  } else if (modalNeedsHook()) {
    // Takes the showing back before throwing, so the form is left hidden and not modal.
    w->hide();
    w->setWindowModality(Qt::NonModal);
    throw Error(QStringLiteral("Modales Fenster ohne Testantwort: %1").arg(name_));
  } else {
    runLoop();
  }
  // If the form was unloaded during the wait, w may already be deleted and must not be touched.
  if (window_ == w) {
    w->setWindowModality(Qt::NonModal);
    // The owner only keeps the dialog in front while it is shown.
    if (w->parentWidget()) w->setParent(nullptr, w->windowFlags());
  }
  // When the program ended during the wait, the exception unwinds the caller instead of letting it
  // carry on after Show().
  if (isEnding()) throw ProgramEnd{};
}

void Form::present(Form* owner) {
  FormWindow* w = window_.data();
  // The flags are passed along because setParent() without them would turn the window into a child
  // embedded in its owner.
  if (owner && owner != this && owner->windowIfLoaded() && w->parentWidget() != owner->windowIfLoaded())
    w->setParent(owner->windowIfLoaded(), w->windowFlags());
  // Later showings keep the place the window has by then. Position 1 without a loaded owner falls
  // back to the screen; position 0 moves nothing.
  if (!design_.shownOnce) {
    design_.shownOnce = true;
    const QWidget* around = design_.startUpPosition == 1 && owner ? owner->windowIfLoaded() : nullptr;
    QRect area = around ? around->frameGeometry() : QRect();
    if (!around && design_.startUpPosition != 0 && QGuiApplication::primaryScreen())
      area = QGuiApplication::primaryScreen()->geometry();
    if (area.isValid()) {
      const QSize outer = w->size() + frameExtra();
      // An outer size of 400 x 300 in an area of 800 x 600 at (100, 50) goes to x = 100 + 400 / 2
      // = 300 and y = 50 + 300 / 2 = 200.
      w->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    }
  }
  switch (design_.windowState) {
    case vbMinimized:
      w->showMinimized();
      break;
    case vbMaximized:
      w->showMaximized();
      break;
    default:
      w->showNormal();
      break;
  }
  if (!design_.showInTaskbar) keepOutOfTaskbar(w);
  bringToFront(w);
  focusDefaultButton(w);
}

// Hiding an unloaded form loads it, with Form_Load, and leaves it out of sight.
void Form::Hide() {
  Load();
  window_->hide();
}

bool Form::Visible() {
  Load();
  return !window_->isHidden();
}

void Form::setVisible(bool on) {
  if (on)
    Show();
  else
    Hide();
}

bool Form::Enabled() {
  Load();
  return window_->isEnabled();
}

void Form::setEnabled(bool on) {
  Load();
  window_->setEnabled(on);
}

QString Form::Caption() {
  Load();
  return window_->windowTitle();
}

void Form::setCaption(const QString& caption) {
  Load();
  window_->setWindowTitle(caption);
}

QString Form::Tag() {
  Load();
  return design_.tag;
}

void Form::setTag(const QString& tag) {
  Load();
  design_.tag = tag;
}

int Form::WindowState() {
  Load();
  return design_.windowState;
}

// The stored value is what present() applies at the next showing. A real change also comes back
// through windowStateChanged(), which fires Form_Resize.
void Form::setWindowState(int state) {
  Load();
  design_.windowState = state;
  if (window_->windowState() != qtState(state)) window_->setWindowState(qtState(state));
}

int Form::BorderStyle() {
  Load();
  return design_.borderStyle;
}

void Form::setBorderStyle(int style) {
  Load();
  design_.borderStyle = style;
  applyFlags();
}

bool Form::TitleBar() {
  Load();
  return design_.titleBar;
}

void Form::setTitleBar(bool on) {
  Load();
  design_.titleBar = on;
  applyFlags();
}

void Form::setControlBox(bool on) {
  Load();
  design_.controlBox = on;
  applyFlags();
}

void Form::setMinButton(bool on) {
  Load();
  design_.minButton = on;
  applyFlags();
}

void Form::setMaxButton(bool on) {
  Load();
  design_.maxButton = on;
  applyFlags();
}

void Form::setShowInTaskbar(bool on) {
  Load();
  design_.showInTaskbar = on;
  applyFlags();
}

void Form::setTopMost(bool on) {
  Load();
  design_.topMost = on;
  applyFlags();
}

// Has no effect after the first showing: present() no longer reads it, and the next load resets
// it.
void Form::setStartUpPosition(int position) {
  Load();
  design_.startUpPosition = position;
}

bool Form::KeyPreview() {
  Load();
  return design_.keyPreview;
}

void Form::setKeyPreview(bool on) {
  Load();
  design_.keyPreview = on;
}

// Rebuilds the full set of window flags from design_, so the setters can be called in any order.
// Needs a loaded window.
void Form::applyFlags() {
  FormWindow* w = window_.data();
  const bool shown = w->isVisible();
  const QSize client = w->size();
  Qt::WindowFlags flags = design_.showInTaskbar ? Qt::Window : Qt::Tool;
  const bool caption = design_.borderStyle != 0 && design_.titleBar;
  if (!caption) {
    flags |= Qt::FramelessWindowHint;
  } else {
    // CustomizeWindowHint switches off Qt's default title bar buttons, so only those added below
    // appear. Without a control box there are no minimise or maximise buttons either.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (design_.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design_.controlBox && design_.minButton) flags |= Qt::WindowMinimizeButtonHint;
    if (design_.controlBox && design_.maxButton) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (design_.topMost) flags |= Qt::WindowStaysOnTopHint;
  // setWindowFlags() hides the window, so it is called only for a real change, and a window that
  // was visible is shown again.
  if (w->windowFlags() != flags) {
    w->setWindowFlags(flags);
    if (shown) w->show();
  }
  w->setBorderPx(design_.borderStyle != 0 && !design_.titleBar ? 1 : 0);
  // Also applies the size rule of the border style, which may have just changed between fixed and
  // sizable.
  setClientSize(client);
}

// What the window system's frame adds: 416 x 339 outside and 400 x 300 inside give 16 x 39.
QSize Form::frameExtra() const {
  const FormWindow* w = window_.data();
  return w->frameGeometry().size() - w->geometry().size();
}

void Form::setClientSize(QSize size) {
  FormWindow* w = window_.data();
  const bool fixed = design_.borderStyle == 1 || design_.borderStyle == 3 || design_.borderStyle == 4;
  if (fixed) {
    w->setFixedSize(size);
  } else {
    // An earlier fixed style has pinned both limits, and resize() would be held by them until they
    // are opened again.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(size);
  }
  // A hidden window gets its resize event only when shown. Fitting the surface now lets
  // ScaleWidth() and ScaleHeight() be right before that.
  w->layoutSurface();
}

// At 15 twips per pixel, a frame 100 pixels from the left gives 1500.
double Form::Left() {
  Load();
  return window_->frameGeometry().x() * Screen::TwipsPerPixelX();
}

double Form::Top() {
  Load();
  return window_->frameGeometry().y() * Screen::TwipsPerPixelY();
}

double Form::Width() {
  Load();
  return window_->frameGeometry().width() * Screen::TwipsPerPixelX();
}

double Form::Height() {
  Load();
  return window_->frameGeometry().height() * Screen::TwipsPerPixelY();
}

// Values left out keep the current outer position or size.
void Form::Move(double left, std::optional<double> top, std::optional<double> width,
                std::optional<double> height) {
  Load();
  FormWindow* w = window_.data();
  const double tx = Screen::TwipsPerPixelX();
  const double ty = Screen::TwipsPerPixelY();
  w->move(roundPx(left / tx), top ? roundPx(*top / ty) : w->frameGeometry().y());
  if (width || height) {
    const QSize extra = frameExtra();
    const int outerW = width ? roundPx(*width / tx) : w->frameGeometry().width();
    const int outerH = height ? roundPx(*height / ty) : w->frameGeometry().height();
    // The given size includes the frame, but Qt sizes the inside. At 15 twips per pixel a width of
    // 6000 is 400 pixels outside, and a frame of 16 leaves 384. Sizes smaller than the frame end
    // at 0.
    setClientSize(QSize(std::max(0, outerW - extra.width()), std::max(0, outerH - extra.height())));
  }
}

double Form::ScaleWidth() { return surface()->ScaleWidth(); }
double Form::ScaleHeight() { return surface()->ScaleHeight(); }
ScaleMode Form::scaleMode() { return surface()->scaleMode(); }
void Form::setScaleMode(ScaleMode mode) { surface()->setScaleMode(mode); }

PictureBox* Form::surface() {
  Load();
  return window_->surface();
}

long Form::BackColor() { return surface()->BackColor(); }
void Form::setBackColor(long color) { surface()->setBackColor(color); }
Picture Form::picture() { return surface()->picture(); }
void Form::setPicture(const Picture& picture) { surface()->setPicture(picture); }
int Form::MousePointer() { return surface()->MousePointer(); }
void Form::setMousePointer(int pointer) { surface()->setMousePointer(pointer); }
void Form::Cls() { surface()->Cls(); }

void Form::Refresh() {
  Load();
  // repaint() paints before it returns, so the change is visible even while a long handler keeps
  // the event loop waiting.
  window_->repaint();
}

void Form::ZOrder(int position) {
  Load();
  Props(window_.data()).ZOrder(position);
}

qintptr Form::hWnd() { return handleOf(window()); }

FormWindow* Form::window() {
  Load();
  return window_.data();
}

// Returns a copy, so a caller may unload forms while going through it.
QList<Form*> Form::loadedForms() {
  QList<Form*> loaded;
  for (Form* f : allForms())
    if (f->isLoaded()) loaded.append(f);
  return loaded;
}

// Finds unloaded forms too and does not load them. If names are equal apart from case, the form
// created first wins.
Form* Form::find(const QString& name) {
  for (Form* f : allForms())
    if (f->Name().compare(name, Qt::CaseInsensitive) == 0) return f;
  return nullptr;
}

// The handlers get key by reference, so a Form_KeyPress that sets it to 0 makes this return 0.
// keyPreview is not tested here.
int Form::previewKey(int kind, int key, int shift) {
  runHandler([&] {
    if (kind == 0) Form_KeyDown(key, shift);
    if (kind == 1) Form_KeyUp(key, shift);
    if (kind == 2) Form_KeyPress(key);
  });
  return key;
}

void Form::windowResized() {
  runHandler([this] { Form_Resize(); });
}

void Form::windowStateChanged() {
  // Reads the state back from the window, so that minimising by the title bar shows in
  // WindowState() and is kept by the next present().
  design_.windowState = vbState(window_->windowState());
  runHandler([this] { Form_Resize(); });
}

// Ends the wait in Show(); without a modal showing there is nothing to do.
void Form::windowHidden() {
  if (modalLoop_) modalLoop_->quit();
}

}  // namespace plat
