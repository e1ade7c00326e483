// The shared set-up of the search dialog tests: the main window fixture, rows
// of Lexikon_Druckwort with exactly the plain text a test gives, the IDs of a
// selection, and the modal boxes answered and recorded.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <optional>
#include <ostream>

#include "common/KernbuchFixture.h"
#include "platform/core/Variant.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Forms.h"
#include "shell/frm_Info_Auswahl.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace suche {

inline frm_Kernbuch_Inneres& K() { return Kernbuch_Inneres(); }

class SuchTest : public KernbuchFixture {
 protected:
  // Every modal box is answered with OK; its texts are kept in Meldungen.
  std::optional<plat::ModalHook> boxen;
  QStringList Meldungen;
  // The modal windows shown, with their owners.
  QList<std::pair<plat::Form*, plat::Form*>> Dialoge;
  qint64 letzte_id = 0;

  void SetUp() override {
    KernbuchFixture::SetUp();
    boxen.emplace([this](plat::ModalRequest& r) {
      if (r.kind == plat::ModalRequest::Kind::Form) Dialoge.append(std::make_pair(r.form, r.owner));
      if (r.kind == plat::ModalRequest::Kind::Form && r.form == &frm_Info_Auswahl_()) {
        Meldungen << frm_Info_Auswahl_().Info_Label->Caption();
        frm_Info_Auswahl_().Unload();
      } else if (r.kind == plat::ModalRequest::Kind::MessageBox) {
        Meldungen << r.text;
      }
      return plat::vbOK;
    });
  }
  void TearDown() override {
    boxen.reset();
    KernbuchFixture::TearDown();
  }

  // A headword of the sections given whose plain text is exactly text.
  // Sort1 to Sort3 as given.
  qint64 Eintrag(const QString& druckwort, const QString& text,
                 const QStringList& bereiche = {QStringLiteral("kernbuch")}, const QStringList& sort = {}) {
    const qint64 id = ++letzte_id;
    tools::Row row{{"ID", id},
                   {"Druckwort", druckwort},
                   {"Sorthaupt", druckwort.toLower()},
                   {"Sort1", sort.value(0)},
                   {"Sort2", sort.value(1)},
                   {"Sort3", sort.value(2)}};
    for (const QString& s : bereiche) row.emplace_back(s, true);
    b.addRow(tools::Db::Lexikon, QStringLiteral("Lexikon_Druckwort"), row);
    b.addRow(tools::Db::Lexikon, QStringLiteral("Lexikon_Artikel"), {{"ID", id}, {"Artikel", druckwort}});
    b.addRow(tools::Db::Lexikon, QStringLiteral("Volltextsuche"), {{"ID", id}, {"Artikel_NurText", text}});
    return id;
  }

  // A screenshot of a dialog in the test's folder; with LEXIKON_BILDER set to
  // a folder, a copy goes there to be looked at.
  void Bild_Speichern(plat::Form& Dialog, const QString& name) {
    const QImage bild = Dialog.window()->grab().toImage();
    ASSERT_TRUE(bild.save(temp.filePath(name)));
    const QString ablage = qEnvironmentVariable("LEXIKON_BILDER");
    if (!ablage.isEmpty()) bild.save(ablage + u'/' + name);
  }

  // The IDs of a recordset's rows in its order; its position is kept.
  static QList<qint64> IDs(plat::Recordset& rs) {
    QList<qint64> ids;
    if (rs.Bof() && rs.Eof()) return ids;
    const int vorher = rs.AbsolutePosition();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ids << plat::asLong(rs.Field(QStringLiteral("ID")));
    if (vorher >= 0) rs.setAbsolutePosition(vorher);
    return ids;
  }
};

}  // namespace suche
