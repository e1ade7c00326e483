// Records every call into the window registry while it exists: which window
// was asked for which procedure, with which owner and argument, in order.
// Entries that return a value answer `fenster_da` (e.g. whether a topic page
// could be prepared).
#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "shell/Fensteraufrufe.h"

struct Fensteranfrage {
  QString window;               // "frm_Suchen"
  QString procedure;            // "ShowModal"
  QString argument;             // a text or a flag the procedure takes, else empty
  plat::Form* owner = nullptr;  // the window argument, if any
};

class Aufrufe_Aufzeichnen {
 public:
  QList<Fensteranfrage> fenster;
  bool fenster_da = true;
  // Runs inside each recorded call, after it was recorded.
  std::function<void(const Fensteranfrage&)> beim_Aufruf;

  Aufrufe_Aufzeichnen() {
    for (Fensteraufruf_Basis* e : Fensteraufruf_Basis::Alle())
      Ersatz.push_back(e->Beobachten([this](const Fensteraufruf_Basis& a, const QVariantList& Argumente) {
        Fensteranfrage r;
        r.window = a.Name().section(QLatin1Char('.'), 0, 0);
        r.procedure = a.Name().section(QLatin1Char('.'), 1);
        for (const QVariant& v : Argumente) {
          if (v.metaType() == QMetaType::fromType<void*>())
            r.owner = static_cast<plat::Form*>(v.value<void*>());
          else if (v.metaType() == QMetaType::fromType<bool>())
            r.argument = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
          else
            r.argument = v.toString();
        }
        fenster.append(r);
        if (beim_Aufruf) beim_Aufruf(r);
        return QVariant(fenster_da);
      }));
  }

 private:
  std::vector<std::unique_ptr<Fensteraufruf_Basis::Ersatz_Basis>> Ersatz;
};
