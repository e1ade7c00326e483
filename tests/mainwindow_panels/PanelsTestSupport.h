// Shared set-up of the tests of the main window's panels: an installation
// with exactly the rows a test adds (headwords, media with their preview
// files, links, outlines, notes, memos), the main window started on it, the
// multimedia calls recorded, registry entries of other windows observed, and
// helpers that open an entry and read the extra column.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <memory>

#include "common/KernbuchFixture.h"
#include "mainwindow/core/Kernbuch_Zugang.h"
#include "markup/mod_Funktionen2.h"
#include "platform/core/Variant.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/MouseCapture.h"
#include "platform/mm/Mci.h"
#include "platform/mm/MediaBackend.h"
#include "platform/mm/RecordingBackend.h"
#include "shell/Fensteraufrufe.h"
#include "shell/mod_Variablen.h"
#include "tools/builder/Installation.h"

namespace panels {

inline frm_Kernbuch_Inneres& K() { return Kernbuch_Inneres(); }

// A widget's top-left corner in pixels of the main window.
inline QPoint Platz(QWidget* w) { return w->mapTo(K().window(), QPoint(0, 0)); }

// Writes a BMP of one colour.
inline tools::FileWriter Einfarbig(QSize size, QColor farbe) {
  return [size, farbe](const QString& path) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(farbe);
    img.save(path, "BMP");
  };
}

// The colour of picture i of a test article.
inline QRgb Farbe(int i) { return QColor::fromHsv((i * 37) % 360, 200, 200).rgb(); }

class PanelsTest : public KernbuchFixture {
 protected:
  plat::mm::RecordingBackend* Mm = nullptr;
  qint64 Artikel_ID = 0;

  void SetUp() override {
    KernbuchFixture::SetUp();
    auto aufnahme = std::make_unique<plat::mm::RecordingBackend>();
    Mm = aufnahme.get();
    plat::mm::setBackend(std::move(aufnahme));
    Medienfenster_Anzahl = 0;
  }
  void TearDown() override {
    plat::mciSendString(QStringLiteral("close all"));
    plat::mm::setBackend(nullptr);
    Medienfenster_Anzahl = 0;
    KernbuchFixture::TearDown();
  }

  // The start steps with the main window's timers held, so tests drive them.
  void Starten(bool laden = true) {
    KernbuchFixture::Starten(laden);
    if (laden) {
      K().Timer1->setEnabled(false);
      K().Timer2->setEnabled(false);
    }
  }

  qint64 Wort(const QString& druckwort, const QString& artikel = QString(),
              const QString& vorname = QString(),
              const QStringList& bereiche = {QStringLiteral("kernbuch")}) {
    tools::Headword h;
    h.druckwort = druckwort;
    h.vorname = vorname;
    h.sections = bereiche;
    h.artikel = artikel.isEmpty() ? QStringLiteral("Ein Artikel über %1.").arg(druckwort) : artikel;
    return b.addHeadword(h);
  }

  // n pictures of the article on the hard disk, each with its preview file in its own colour.
  void Bilder(qint64 artikel, int n, int sort_ab = 1) {
    for (int i = 0; i < n; ++i) {
      const QString name = QStringLiteral("b%1_%2.bmp").arg(artikel).arg(i);
      b.addFile(QStringLiteral("MM_Medien/Bilder/vor_") + name, Einfarbig({20, 20}, QColor(Farbe(i))));
      b.addFile(QStringLiteral("MM_Medien/Bilder/") + name, Einfarbig({30, 20}, QColor(Farbe(i))));
      tools::Medium m;
      m.art = 0;
      m.dateiname = name;
      m.beschreibung = QStringLiteral("Bild %1").arg(i);
      m.unterschrift = QStringLiteral("Unterschrift %1").arg(i);
      m.sort = sort_ab + i;
      b.addMedium(m, {artikel});
    }
  }

  qint64 Medium(qint64 artikel, int art, const QString& datei, const QString& beschreibung, int sort = 1,
                const QString& cd = QStringLiteral("HDD:")) {
    tools::Medium m;
    m.art = art;
    m.dateiname = datei;
    m.cd = cd;
    m.beschreibung = beschreibung;
    m.unterschrift = QStringLiteral("Titel ") + beschreibung;
    m.sort = sort;
    return b.addMedium(m, {artikel});
  }

  void Links(qint64 artikel, int n) {
    for (int i = 0; i < n; ++i)
      b.addLink(QStringLiteral("https://example.org/%1").arg(i), QStringLiteral("Link %1").arg(i),
                QStringLiteral("Beschreibung %1").arg(i), {artikel});
  }

  // Opens an entry as another window does: tags set, list drawn, row 0 opened.
  void Oeffnen(qint64 id) {
    K().Seite->setTag(QString::number(id));
    K().Listen_Container->setTag(QString::number(id));
    K().Liste_Refresh();
    K().Liste_Click(0);
  }

  static int Sichtbar(plat::ControlArray<plat::PictureBox>& feld, int von, int bis) {
    int n = 0;
    for (int i = von; i <= bis; ++i)
      if (feld.exists(i) && feld(i)->Visible()) ++n;
    return n;
  }

  static QStringList Aktionen() {
    QStringList tags;
    const double unten = K().Sonstiges_Container->Height();
    for (int i = 0; i <= 3; ++i) {
      plat::PictureBox* z = K().Sonstiges_Item(i);
      if (z->Visible() && z->Top() < unten - 0.5) tags << z->Tag();
    }
    return tags;
  }

  // The colour in the middle of a box as shown.
  static QRgb Mitte(plat::PictureBox* box) {
    const QImage bild = box->canvas().composited();
    return bild.pixel(bild.width() / 2, bild.height() / 2) | 0xFF000000u;
  }
  static QRgb Hintergrund(plat::PictureBox* box) { return plat::toQColor(box->BackColor()).rgb(); }

  // Takes disc 0 (the previews' disc) out of its drive.
  void Disc0_Entfernen() { QFile::remove(folder + QStringLiteral("/CD1/MM_Medien/CD_0.ID")); }
};

}  // namespace panels
