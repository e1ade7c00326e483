// VB's forms: a window class has ONE Form object for the whole run. Its
// members keep their values; its window (a top-level QWidget) and controls
// exist between load and unload. Using a control (or any property of the
// form) loads the window: the controls are created, Design() sets their design
// values and Form_Load runs. Unload destroys the window and controls; the next
// use loads them again with design values.
//
// A window class:
//   class frm_Info : public plat::Form {
//    public:
//     frm_Info() : Form("frm_Info") { Btn_Ja.MouseDown = [this](int, int, double, double) { ... }; }
//     plat::Ctl<plat::PictureBox> Info_Pic{this, "Info_Pic"};
//     plat::Ctl<plat::Label> Info_Label{this, "Info_Label", Info_Pic};     // inside Info_Pic
//     plat::ControlArray<plat::Label> Fragetext{this, "Fragetext", Info_Pic, {0, 1, 2}};
//    protected:
//     void Design() override;     // design values of the window and its controls
//     void Form_Load() override;  // the load handler
//   };
#pragma once

#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "platform/core/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/Control.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/VbConstants.h"
#include "platform/forms/WidgetEvents.h"

namespace plat {

class Form;

// The top-level widget of a loaded form; its client area is a PictureBox
// (the form's drawing surface and the container of its controls).
class FormWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FormWindow(Form* form);
  Form* form() const { return form_; }
  PictureBox* surface() const { return surface_; }
  // Width of the thin border drawn for windows with a border but no title bar.
  int borderPx() const { return borderPx_; }
  void setBorderPx(int px);
  // Fits the surface into the window (also while the window is hidden).
  void layoutSurface();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  Form* form_;
  PictureBox* surface_;
  int borderPx_ = 0;
};

// One control declared as a member of a form (see Ctl and ControlArray).
class ControlDecl {
 public:
  ControlDecl(Form* form, QString name, ControlDecl* container);
  virtual ~ControlDecl() = default;
  ControlDecl(const ControlDecl&) = delete;
  ControlDecl& operator=(const ControlDecl&) = delete;
  const QString& name() const { return name_; }

 protected:
  friend class Form;
  // Creates the design widgets inside parent (at load).
  virtual void create(QWidget* parent) = 0;
  // Forgets the widgets (at unload; the form destroys them).
  virtual void release() = 0;
  // The widget that the controls declared inside this one go into.
  virtual QWidget* containerWidget() const = 0;
  // Loads the form if needed.
  void ensureLoaded() const;
  QWidget* parentWidgetFor() const;

  Form* form_;
  QString name_;
  ControlDecl* container_;
};

// A single control of a form: `plat::Ctl<plat::Label> Info_Label{this, "Info_Label", Info_Pic};`
// The member derives from ControlEvents: bind handlers once (e.g. in the
// window's constructor); they serve every load. `->` loads the form. A widget
// that is no Control reports only Change (WidgetEvents.h).
template <class T>
class Ctl : public ControlDecl, public ControlEvents {
  static_assert(std::is_base_of_v<QWidget, T>, "controls are widgets");

 public:
  Ctl(Form* form, const char* name) : ControlDecl(form, QString::fromUtf8(name), nullptr) {}
  Ctl(Form* form, const char* name, ControlDecl& container)
      : ControlDecl(form, QString::fromUtf8(name), &container) {}
  // The handlers live here: a control outliving its declaration fires no more.
  ~Ctl() override {
    if constexpr (std::is_base_of_v<Control, T>) {
      if (widget_) widget_->detach();
    } else {
      detachWidgetEvents(widget_);
    }
  }

  // The control; loads the form when it is not loaded.
  T* get() const {
    ensureLoaded();
    return widget_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }

 protected:
  void create(QWidget* parent) override {
    widget_ = new T(parent);
    widget_->setObjectName(name_);
    if constexpr (std::is_base_of_v<Control, T>)
      widget_->bindEvents(this);
    else
      bindWidgetEvents(widget_, name_, this);
    widget_->show();
  }
  void release() override { widget_ = nullptr; }
  QWidget* containerWidget() const override { return widget_; }

 private:
  QPointer<T> widget_;
};

// A handler that calls a member function of the window, so that handlers can
// be written as methods named after the control and its event:
//   Btn_Ja.MouseDown = plat::handler(this, &frm_Info::Btn_Ja_MouseDown);
template <class Window, class... A>
std::function<void(A...)> handler(Window* window, void (Window::*method)(A...)) {
  return [window, method](A... args) { (window->*method)(std::forward<A>(args)...); };
}

// Copies element 0's design properties into a new control-array element.
template <class T>
void copyDesign(T* to, const T* from) {
  if constexpr (std::is_base_of_v<Control, T>) {
    to->copyFrom(*from);
  } else {
    Props(to).setTag(Props(const_cast<T*>(from)).Tag());
    to->setToolTip(from->toolTip());
    to->setFont(from->font());
    to->setPalette(from->palette());
    to->setEnabled(from->isEnabled());
    if constexpr (requires { to->copyFrom(*from); }) to->copyFrom(*from);
    const Props src(const_cast<T*>(from));
    Props(to).Move(src.Left(), src.Top(), src.Width(), src.Height());
    to->hide();
  }
}

// A control array of a form: `plat::ControlArray<plat::PictureBox> Liste{this, "Liste", Listen_Container};`
// The design elements (default {0}) exist after load; Load(i) creates element i
// as a hidden copy of the lowest element's properties, Unload(i) destroys it.
// Handlers (IndexedControlEvents) receive the element's index first.
template <class T>
class ControlArray : public ControlDecl, public IndexedControlEvents {
 public:
  ControlArray(Form* form, const char* name, std::initializer_list<int> design = {0})
      : ControlDecl(form, QString::fromUtf8(name), nullptr), design_(design) {}
  ControlArray(Form* form, const char* name, ControlDecl& container, std::initializer_list<int> design = {0})
      : ControlDecl(form, QString::fromUtf8(name), &container), design_(design) {}
  ~ControlArray() override {
    for (auto& [i, w] : elements_) detach(w);
  }

  // Element index; loads the form. Throws plat::Error 340 when it does not exist.
  T* operator()(int index) const {
    ensureLoaded();
    auto it = elements_.find(index);
    if (it == elements_.end())
      throw Error(
          QStringLiteral("Steuerelementfeld-Element '%1' existiert nicht (%2).").arg(index).arg(name_), 340);
    return it->second;
  }
  T* operator[](int index) const { return (*this)(index); }
  bool exists(int index) const {
    ensureLoaded();
    return elements_.count(index) > 0;
  }

  // Creates element index as a hidden copy of the lowest element (VB's Load
  // Liste(i)). Throws plat::Error 360 when it exists already.
  T* Load(int index) {
    ensureLoaded();
    if (elements_.count(index))
      throw Error(QStringLiteral("Das Element %1 von %2 ist bereits geladen.").arg(index).arg(name_), 360);
    const T* first = elements_.begin()->second.data();
    T* w = make(first->parentWidget(), index);
    copyDesign(w, first);
    return w;
  }
  // Destroys element index (VB's Unload Liste(i)). Design elements cannot be
  // unloaded (plat::Error 362); a missing element is plat::Error 340.
  void Unload(int index) {
    T* w = (*this)(index);
    if (std::find(design_.begin(), design_.end(), index) != design_.end())
      throw Error(
          QStringLiteral("Das Entwurfselement %1 von %2 kann nicht entladen werden.").arg(index).arg(name_),
          362);
    elements_.erase(index);
    detach(w);
    w->hide();
    destroyWidget(w);
  }
  int LBound() const {
    ensureLoaded();
    return elements_.begin()->first;
  }
  int UBound() const {
    ensureLoaded();
    return elements_.rbegin()->first;
  }
  int Count() const {
    ensureLoaded();
    return int(elements_.size());
  }
  std::vector<int> indices() const {
    ensureLoaded();
    std::vector<int> out;
    for (const auto& [i, w] : elements_) out.push_back(i);
    return out;
  }

 protected:
  void create(QWidget* parent) override {
    for (int i : design_) make(parent, i)->show();
  }
  void release() override { elements_.clear(); }
  QWidget* containerWidget() const override {
    return elements_.empty() ? nullptr : elements_.begin()->second.data();
  }

 private:
  T* make(QWidget* parent, int index) {
    T* w = new T(parent);
    w->setObjectName(QStringLiteral("%1(%2)").arg(name_).arg(index));
    if constexpr (std::is_base_of_v<Control, T>)
      w->bindArrayEvents(this, index);
    else
      bindWidgetEvents(w, w->objectName(), this, index);
    elements_[index] = w;
    return w;
  }
  static void detach(T* w) {
    if constexpr (std::is_base_of_v<Control, T>) {
      if (w) w->detach();
    } else {
      detachWidgetEvents(w);
    }
  }
  static void destroyWidget(QWidget* w);

  std::vector<int> design_;
  std::map<int, QPointer<T>> elements_;
};

// Deletes a widget now, or later when a handler (possibly its own) is running.
void destroyWidgetSafely(QWidget* w);

template <class T>
void ControlArray<T>::destroyWidget(QWidget* w) {
  destroyWidgetSafely(w);
}

class Form {
 public:
  explicit Form(QString name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const QString& Name() const { return name_; }

  // --- lifecycle ---
  // Loads the window when it is not loaded (controls, Design(), Form_Load).
  void Load();
  bool isLoaded() const { return !window_.isNull(); }
  // Asks Form_QueryUnload (vbFormCode) and Form_Unload; unless one cancels,
  // destroys the window and its controls. Safe inside the form's own handlers.
  // Returns whether the form is unloaded.
  bool Unload();
  // Shows the window (loading it). vbModal waits until the window is hidden
  // or unloaded; the owner's window stays behind it. While a ModalHook is
  // installed, the hook answers the modal showing instead.
  void Show(int modal = vbModeless, Form* owner = nullptr);
  void ShowModal(Form* owner = nullptr) { Show(vbModal, owner); }
  void Hide();
  // Whether a modal showing of this form is running.
  bool isShownModally() const { return modalLoop_ != nullptr; }

  // --- properties of the window (each loads the form) ---
  bool Visible();
  void setVisible(bool on);
  bool Enabled();
  void setEnabled(bool on);
  QString Caption();
  void setCaption(const QString& caption);
  QString Tag();
  void setTag(const QString& tag);
  // vbNormal, vbMinimized, vbMaximized; a change fires Form_Resize.
  int WindowState();
  void setWindowState(int state);
  // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool window, 5 sizable tool window.
  int BorderStyle();
  void setBorderStyle(int style);
  // Whether the window system draws a caption bar (false: a fixed border is a thin line).
  bool TitleBar();
  void setTitleBar(bool on);
  void setControlBox(bool on);
  void setMinButton(bool on);
  void setMaxButton(bool on);
  // Whether the window has a task-bar entry; none unless its design gives it
  // one: the pages a user switches between have one, while dialogs and
  // windows shown over a page stay out of the task bar.
  void setShowInTaskbar(bool on);
  // Always in front of other windows.
  void setTopMost(bool on);
  // 0 manual, 1 centre over the owner, 2 centre on the screen; applied at the
  // first showing after each load.
  void setStartUpPosition(int position);
  // With KeyPreview the form's key handlers see every key before the control.
  bool KeyPreview();
  void setKeyPreview(bool on);

  // Outer position and size in twips (VB's Left/Top/Width/Height of a form).
  double Left();
  double Top();
  double Width();
  double Height();
  void setLeft(double v) { Move(v); }
  void setTop(double v) { Move(Left(), v); }
  void setWidth(double v) { Move(Left(), Top(), v); }
  void setHeight(double v) { Move(Left(), Top(), Width(), v); }
  void Move(double left, std::optional<double> top = std::nullopt, std::optional<double> width = std::nullopt,
            std::optional<double> height = std::nullopt);
  // The client area in the form's scale mode.
  double ScaleWidth();
  double ScaleHeight();
  ScaleMode scaleMode();
  void setScaleMode(ScaleMode mode);

  // The client area: the drawing surface (Cls, Print, Line, AutoRedraw,
  // fonts) and the container of the controls.
  PictureBox* surface();
  long BackColor();
  void setBackColor(long color);
  Picture picture();
  void setPicture(const Picture& picture);
  int MousePointer();
  void setMousePointer(int pointer);
  void Cls();
  void Refresh();
  // 0 brings the window to the front, 1 sends it to the back.
  void ZOrder(int position = 0);
  qintptr hWnd();
  // The top-level widget (loads the form).
  FormWindow* window();

  // The loaded window or nullptr (does not load).
  FormWindow* windowIfLoaded() const { return window_.data(); }
  PictureBox* surfaceIfLoaded() const { return window_ ? window_->surface() : nullptr; }

  // --- all forms (VB's Forms collection) ---
  static QList<Form*> loadedForms();
  static Form* find(const QString& name);
  // Destroys every loaded form without asking their handlers (End()).
  static void discardAll();

  // --- used by the forms layer ---
  void registerDecl(ControlDecl* decl) { decls_.push_back(decl); }
  // The form's key handlers for a key of one of its controls (kind 0 down,
  // 1 up, 2 press); returns the key after them.
  int previewKey(int kind, int key, int shift);
  bool closeRequested();  // the user closes the window (title bar, task bar)
  void windowResized();
  void windowStateChanged();
  void windowHidden();

 protected:
  // Design values of the window and its controls; runs at each load before Form_Load.
  virtual void Design() {}
  virtual void Form_Load() {}
  virtual void Form_QueryUnload(bool& Cancel, int UnloadMode) { (void)Cancel, (void)UnloadMode; }
  virtual void Form_Unload(bool& Cancel) { (void)Cancel; }
  virtual void Form_Resize() {}
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_MouseDown(int Button, int Shift, double X, double Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
  }
  virtual void Form_MouseMove(int Button, int Shift, double X, double Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
  }
  virtual void Form_MouseUp(int Button, int Shift, double X, double Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
  }
  virtual void Form_KeyDown(int& KeyCode, int Shift) { (void)KeyCode, (void)Shift; }
  virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }
  virtual void Form_KeyUp(int& KeyCode, int Shift) { (void)KeyCode, (void)Shift; }

 private:
  struct WindowDesign {
    QString tag;
    int borderStyle = 2;
    bool titleBar = true;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = false;
    bool topMost = false;
    int startUpPosition = 0;
    bool keyPreview = false;
    int windowState = vbNormal;
    bool shownOnce = false;
  };
  void createDecl(ControlDecl* decl, std::vector<ControlDecl*>& created);
  bool unloadFor(int mode);
  void discard();
  void present(Form* owner);
  void applyFlags();
  void setClientSize(QSize size);
  QSize frameExtra() const;

  QString name_;
  std::vector<ControlDecl*> decls_;
  QPointer<FormWindow> window_;
  WindowDesign design_;
  ControlEvents surfaceEvents_;
  QEventLoop* modalLoop_ = nullptr;
  bool loading_ = false;
  bool unloading_ = false;
};

}  // namespace plat
