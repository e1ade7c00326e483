// Calls into windows of another folder that the caller may not include
// (the shell starting the main window, the main window opening a search
// dialog, a media window handing a video to the video window). Each entry is
// one procedure of one window, typed as the window offers it; the library
// that holds the window sets its entries in its ..._Anmelden() function, which
// the program's main calls before the start. Calling an entry nobody set is a
// German error ("Fehler" box), never a silent no-op.
//
// Tests observe a call by replacing its entry for their own lifetime:
//   auto g = Aufrufe.Suchen_Zeigen.Ersetzen([&](plat::Form*) { ++n; });
// or every entry at once through Beobachten (arguments as QVariants, a window
// as void*), which is how the window tests record what was asked of whom.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace plat {
class Form;
}

class Fensteraufruf_Basis {
 public:
  explicit Fensteraufruf_Basis(const char* Name);
  Fensteraufruf_Basis(const Fensteraufruf_Basis&) = delete;
  Fensteraufruf_Basis& operator=(const Fensteraufruf_Basis&) = delete;
  virtual ~Fensteraufruf_Basis();

  // "frm_Suchen.ShowModal": the window and its procedure.
  const QString& Name() const { return Name_; }
  virtual bool Angemeldet() const = 0;
  // The German error of a call whose window is not there.
  [[noreturn]] void Nicht_angemeldet() const;

  // Puts an observer in place of the entry until the guard ends; its result
  // is the call's result (ignored for procedures without one).
  using Beobachter = std::function<QVariant(const Fensteraufruf_Basis&, const QVariantList& Argumente)>;
  struct Ersatz_Basis {
    virtual ~Ersatz_Basis() = default;
  };
  virtual std::unique_ptr<Ersatz_Basis> Beobachten(Beobachter b) = 0;

  // Every entry, in the order of Fensteraufrufe.
  static const std::vector<Fensteraufruf_Basis*>& Alle();

 private:
  QString Name_;
};

template <class Sig>
class Fensteraufruf;

template <class R, class... A>
class Fensteraufruf<R(A...)> : public Fensteraufruf_Basis {
 public:
  using Funktion = std::function<R(A...)>;
  using Fensteraufruf_Basis::Fensteraufruf_Basis;

  // Sets the procedure (the window's library does this once at start).
  void Anmelden(Funktion f) { f_ = std::move(f); }
  bool Angemeldet() const override { return static_cast<bool>(f_); }

  R operator()(A... a) const {
    if (!f_) Nicht_angemeldet();
    return f_(std::forward<A>(a)...);
  }

  // Puts f in place until the returned guard ends, then restores the entry.
  class Ersatz : public Ersatz_Basis {
   public:
    Ersatz(Fensteraufruf& e, Funktion f) : e_(e), alt_(std::exchange(e.f_, std::move(f))) {}
    Ersatz(const Ersatz&) = delete;
    Ersatz& operator=(const Ersatz&) = delete;
    ~Ersatz() { e_.f_ = std::move(alt_); }

   private:
    Fensteraufruf& e_;
    Funktion alt_;
  };
  [[nodiscard]] Ersatz Ersetzen(Funktion f) { return Ersatz(*this, std::move(f)); }

  std::unique_ptr<Ersatz_Basis> Beobachten(Beobachter b) override {
    return std::make_unique<Ersatz>(*this, [this, b = std::move(b)](A... a) -> R {
      const QVariant r = b(*this, QVariantList{Als_Variant(a)...});
      if constexpr (!std::is_void_v<R>) return r.template value<R>();
    });
  }

 private:
  template <class T>
  static QVariant Als_Variant(const T& v) {
    if constexpr (std::is_pointer_v<T>)
      return QVariant::fromValue(static_cast<void*>(v));
    else
      return QVariant::fromValue(v);
  }

  Funktion f_;
};

// One member per procedure, grouped by the window that offers it. A library
// adds the entries of its own windows in its own group.
struct Fensteraufrufe {
  // Main window (mainwindow): the first page after the start-up. Loads
  // frm_Kernbuch on "Kernbuch", then shows it or the start page.
  Fensteraufruf<void()> Hauptfenster_Starten{"frm_Kernbuch.Hauptfenster_Starten"};

  // Start page (startpage).
  Fensteraufruf<void()> Startseite_Zeigen{"frm_Startseite.Show"};
  Fensteraufruf<void()> Startseite_Refresh{"frm_Startseite.Startseite_Refresh"};
  // Unloads the start page when it is loaded (a window that opened an entry
  // in the main window leaves the pages behind it).
  Fensteraufruf<void()> Startseite_Entladen{"frm_Startseite.Unload"};
  // Calendar sheet (startpage), modal over the owner.
  Fensteraufruf<void(plat::Form* Besitzer)> Kalendarium_Zeigen{"frm_Kalendarium.ShowModal"};

  // Search dialogs (search), each modal over the owner.
  Fensteraufruf<void(plat::Form* Besitzer)> Suchen_Zeigen{"frm_Suchen.ShowModal"};
  Fensteraufruf<void(plat::Form* Besitzer)> Filtern_Zeigen{"frm_Filtern.ShowModal"};
  Fensteraufruf<void(plat::Form* Besitzer)> Spezielle_Suche_Zeigen{"frm_Spezielle_Suche.ShowModal"};

  // Article tools (articletools), each modal over the owner.
  Fensteraufruf<void(plat::Form* Besitzer)> Speichern_Zeigen{"frm_Speichern.ShowModal"};
  Fensteraufruf<void(plat::Form* Besitzer)> Drucken_Zeigen{"frm_Drucken.ShowModal"};
  Fensteraufruf<void(plat::Form* Besitzer)> Lesezeichen_Zeigen{"frm_Lesezeichen.ShowModal"};
  Fensteraufruf<void(plat::Form* Besitzer)> Referate_Assistent_Zeigen{"frm_Referate_Assistent.ShowModal"};
  // The timed info box with the given text (empty: the dedication box of the
  // hidden mode); owner nullptr for none.
  Fensteraufruf<void(plat::Form* Besitzer, const QString& Text)> Info_Ausdruck_Zeigen{
      "frm_Info_Ausdruck.ShowModal"};
  // The save dialog with a name of the caller's in SD_Name (the editor's
  // save question puts the headline there).
  Fensteraufruf<void(plat::Form* Besitzer, const QString& SD_Name)> Speichern_mit_Namen_Zeigen{
      "frm_Speichern.SD_Name_ShowModal"};
  // The print preview of the calendar sheet: with Kalenderblatt_drucken set
  // around it, the sheet's markup goes through the preview's rich-text box
  // into Ausdruck.rtf, which the preview loads and shows modally from page 1.
  Fensteraufruf<void(plat::Form* Besitzer, const QString& Markup)> Kalenderblatt_Drucken{
      "frm_Drucken.Kalenderblatt_Drucken"};
  // The separate article window: loads it hidden and fills it with an entry
  // (by its ID) or with a text in article markup under a headline; Move puts
  // the loaded window elsewhere (twips of the screen); ShowModal returns when
  // it has closed, after its close button or a followed article link.
  Fensteraufruf<void(long ID)> Artikel_Anzeigen{"frm_Artikel.Artikel_Anzeigen"};
  Fensteraufruf<void(const QString& Artikel_Text, const QString& Artikel_Ueberschrift)> Artikel_Text_Anzeigen{
      "frm_Artikel.Text_Anzeigen"};
  Fensteraufruf<void(double Links, double Oben)> Artikel_Move{"frm_Artikel.Move"};
  Fensteraufruf<void(plat::Form* Besitzer)> Artikel_Zeigen{"frm_Artikel.ShowModal"};

  // Topic pages (topicpages): prepares the page whose table RS_Hotspot_Seite
  // holds; false when that failed. Then the page is shown modeless.
  Fensteraufruf<bool()> Hotspot_Seite_Initialisieren{"frm_HotSpot.Hotspot_Seite_Initialisieren"};
  Fensteraufruf<void()> Hotspot_Zeigen{"frm_HotSpot.Show"};
  // Unloads the topic page when it is loaded.
  Fensteraufruf<void()> Hotspot_Entladen{"frm_HotSpot.Unload"};

  // Quiz (quiz): unloads the quiz window when it is loaded.
  Fensteraufruf<void()> QuizFrage_Entladen{"frm_QuizFrage.Unload"};

  // Video window (topicpages): shows the whole "AVI" request; returns when the
  // video window has closed.
  Fensteraufruf<void(const QString& Unterschrift, const QString& Vid_Datei)> Video_Form_Spezifizieren{
      "frm_Video.Form_Spezifizieren"};

  // Slide show (topicpages): show without waiting, its step clock, and the
  // show of RS_Dia_Ablauf, which returns when the show has ended.
  Fensteraufruf<void()> Diashow_Zeigen{"frm_Diashow.Show"};
  Fensteraufruf<void(bool Ein)> Diashow_Dia_Timer{"frm_Diashow.Dia_Timer"};
  Fensteraufruf<void()> Diashow_Anzeigen{"frm_Diashow.Diashow_Anzeigen"};

  // Quiz (quiz): the quiz from the main window.
  Fensteraufruf<void()> Quiz_starten{"mod_Quiz.Quiz_starten"};
  // Quiz (quiz): starts opening the question store beside the start, for the
  // start page's question of the day.
  Fensteraufruf<void()> Quiz_Datenbank_vorbereiten{"mod_Quiz.Quiz_Datenbank_vorbereiten"};
  // Quiz (quiz): a one-player game of ten questions that opens on question ID
  // of the store (the start page's question of the day), the page shown.
  Fensteraufruf<void(qint64 ID)> Quiz_Frage_spielen{"frm_QuizFrage.Frage_spielen"};
};

inline Fensteraufrufe Aufrufe;
