// What the media and link items of the extra column and of the media page do:
// a picture, a media row or its kind symbol hands its entry to Medium_Oeffnen
// through the request carrier Media_Item(5); a click into a floating window's
// content brings the window to the front; a link row opens its page, the
// web-search row a web search for the article's heading; resting the pointer
// on a link row shows the hover box Internet_Info beside it.
#include <QUrl>

#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/mod_Funktionen2.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/MouseCapture.h"
#include "platform/sys/Installation.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

// The entry index an item keeps in its Tag, within the lists' bounds.
int Index_aus(const plat::Control* item) {
  const double k = plat::Val(item->Tag());
  if (k < 0 || k >= Listen_Plaetze) throw plat::Error(QStringLiteral("Kein Eintrag zu diesem Feld."), 9);
  return int(k);
}

// Web pages from the database open only as web or mail addresses.
bool Webadresse(const QString& url) {
  const QString schema = QUrl(url).scheme().toLower();
  return schema == QLatin1String("http") || schema == QLatin1String("https") ||
         schema == QLatin1String("mailto");
}

QString Art3(const QString& anforderung) { return plat::Left(anforderung, 3); }

}  // namespace

QString frm_Kernbuch_Inneres::Anforderungsart(int Medien_Art) {
  switch (Medien_Art) {
    case 1:
      return QStringLiteral("SND ");
    case 2:
      return QStringLiteral("MP3 ");
    case 3:
      return QStringLiteral("AVI ");
    case 4:
      return QStringLiteral("TXT ");
    case 5:
      return QStringLiteral("3DO ");
    case 6:
      return QStringLiteral("DIA ");
    default:
      return QStringLiteral("NOT ");
  }
}

void frm_Kernbuch_Inneres::Medium_Anfordern(int k, const QString& art) {
  CD_Suche_abgebrochen = false;
  const Medien_Eintrag& e = Medien_Liste[size_t(k)];
  plat::PictureBox* traeger = Media_Item(5);
  traeger->setTag(art + e.CD + e.Dateiname);
  traeger->setToolTipText(e.Unterschrift);
  Medium_Oeffnen(5, Medienhost());
}

void frm_Kernbuch_Inneres::pic_Vorschaubild_Click(int Index) {
  Medium_Anfordern(Index_aus(pic_Vorschaubild(Index)), QStringLiteral("PIC "));
}

void frm_Kernbuch_Inneres::Bilder_Kaestchen_Click(int Index) {
  Medium_Anfordern(Index_aus(Bilder_Kaestchen(Index)), QStringLiteral("PIC "));
}

void frm_Kernbuch_Inneres::MC_pic_Vorschaubild_Click(int Index) {
  Medium_Anfordern(Index_aus(MC_pic_Vorschaubild(Index)), QStringLiteral("PIC "));
}

void frm_Kernbuch_Inneres::Media_Item_Click(int Index) {
  const int k = Index_aus(Media_Item(Index));
  Medium_Anfordern(k, Anforderungsart(Medien_Liste[size_t(k)].Medien_Art));
}

void frm_Kernbuch_Inneres::MC_Media_Item_Click(int Index) {
  const int k = Index_aus(MC_Media_Item(Index));
  Medium_Anfordern(k, Anforderungsart(Medien_Liste[size_t(k)].Medien_Art));
}

void frm_Kernbuch_Inneres::Bild_Click(int Index) {
  Media_Titel(Index)->ZOrder(0);
  Bild(Index)->ZOrder(0);
  const QString art = Art3(Bild(Index)->Tag());
  if (art == QLatin1String("SND") || art == QLatin1String("MP3") || art == QLatin1String("AVI")) {
    btn_Media_Play(Index)->ZOrder(0);
    btn_Media_Pause(Index)->ZOrder(0);
    btn_Media_Stop(Index)->ZOrder(0);
  } else if (art == QLatin1String("TXT") || art == QLatin1String("NOT")) {
    plat::props(Media_RTF(Index)).ZOrder(0);
  }
}

QString frm_Kernbuch_Inneres::Websuche_URL() {
  RS_Auswahl->FindFirst(QStringLiteral("ID = ?"), {ID_Wert(Seite->Tag())});
  // An article outside the selection is searched for by its heading as shown.
  const QString q = RS_Auswahl->NoMatch() ? Headline->Caption() : Artikel_Ueberschrift();
  // Blanks become "+"; everything else that is not plain is percent-encoded (UTF-8).
  const QString suche = QString::fromLatin1(QUrl::toPercentEncoding(q, " ")).replace(QLatin1Char(' '), '+');
  return plat::setting(QStringLiteral("Websuche_Adresse")) + QStringLiteral("/search?q=") + suche +
         QStringLiteral("&hl=de");
}

void frm_Kernbuch_Inneres::Link_Info_Schliessen() {
  plat::ReleaseCapture();
  Internet_Info->hide();
  Internet_Info->setTag(QStringLiteral("-1"));
}

void frm_Kernbuch_Inneres::Link_Zeile_Click(plat::PictureBox* zeile, int Index) {
  if (Index == 0) {
    Internetseite_Oeffnen(QStringLiteral("Internet-Suche"), Websuche_URL());
    Link_Info_Schliessen();
    return;
  }
  const Link_Eintrag& link = Links_Liste[size_t(Index_aus(zeile))];
  const QString url = plat::Trim(link.URL);
  Link_Info_Schliessen();
  if (!Webadresse(url)) {
    plat::MsgBox(
        QStringLiteral("Die Adresse „%1“ ist keine Internetadresse und wird nicht geöffnet.").arg(url),
        plat::vbInformation, QStringLiteral("Hinweis"));
    return;
  }
  Internetseite_Oeffnen(link.Ueberschrift, url);
}

void frm_Kernbuch_Inneres::Internet_Item_Click(int Index) { Link_Zeile_Click(Internet_Item(Index), Index); }

void frm_Kernbuch_Inneres::MC_Internet_Item_Click(int Index) {
  Link_Zeile_Click(MC_Internet_Item(Index), Index);
}

bool frm_Kernbuch_Inneres::Link_Zeile_Beruehrt(plat::PictureBox* zeile, int Index, double X, double Y) {
  // While the row holds the capture it also receives the moves outside it.
  if (X < 0 || Y < 0 || X > zeile->ScaleWidth() || Y > zeile->ScaleHeight()) {
    Link_Info_Schliessen();
    return false;
  }
  plat::SetCapture(zeile);
  // The box of this row is open already; the web-search row has none.
  return int(plat::Val(Internet_Info->Tag())) != Index && Index >= 1;
}

void frm_Kernbuch_Inneres::Internet_Item_MouseMove(int Index, int, int, double X, double Y) {
  plat::PictureBox* zeile = Internet_Item(Index);
  if (!Link_Zeile_Beruehrt(zeile, Index, X, Y)) return;
  const double top = (Internet_Container->Top() + zeile->Top()) * Twips_pro_Pixel + Zusatz_Container->Top();
  const double left = Zusatz_Container->Left() - 250 * Skalierung * plat::Screen::TwipsPerPixelX();
  Link_Info_Zeigen(zeile, Index, top, left);
}

void frm_Kernbuch_Inneres::MC_Internet_Item_MouseMove(int Index, int, int, double X, double Y) {
  plat::PictureBox* zeile = MC_Internet_Item(Index);
  if (!Link_Zeile_Beruehrt(zeile, Index, X, Y)) return;
  const double top = (MC_Internet_Container->Top() + zeile->Top()) * plat::Screen::TwipsPerPixelY() +
                     Medien_Container->Top();
  Link_Info_Zeigen(zeile, Index, top, 360 * Skalierung * plat::Screen::TwipsPerPixelX());
}

void frm_Kernbuch_Inneres::Link_Info_Zeigen(plat::PictureBox* zeile, int Index, double top, double left) {
  const double s = Skalierung;
  const double tppx = plat::Screen::TwipsPerPixelX();
  const double tppy = plat::Screen::TwipsPerPixelY();
  Internet_Info->hide();
  Internet_Info->setTag(QString::number(Index));

  // The headword rows' box styles the same controls otherwise: every style is set here.
  const double breite = 250 * s * tppx;
  Internet_Info->setBorderStyle(1);
  Internet_Info->setBackColor(plat::rgb(255, 255, 255));
  for (plat::Label* l : {Link_Titel.get(), Link_Info.get(), URL_Info.get()}) {
    l->setFontName(QStringLiteral("Arial"));
    l->setUseMnemonic(false);
    l->setBackStyle(1);
    l->setLeft(5 * s * tppx);
    l->setWidth(235 * s * tppx);
  }
  Link_Titel->setBackColor(plat::rgb(255, 255, 255));
  Link_Titel->setFontSize(8 * s);
  Link_Titel->setFontBold(true);
  Link_Titel->setWordWrap(true);
  Link_Titel->setAutoSize(true);
  Link_Titel->setTop(60);
  Link_Info->setBackColor(plat::sysColor::Window);
  Link_Info->setFontSize(7 * s);
  Link_Info->setFontBold(false);
  Link_Info->setWordWrap(true);
  Link_Info->setAutoSize(true);
  URL_Info->setBackColor(plat::sysColor::Window);
  URL_Info->setFontSize(7 * s);
  URL_Info->setFontBold(false);
  URL_Info->setWordWrap(false);
  URL_Info->setAutoSize(false);
  URL_Info->setHeight(255);

  const Link_Eintrag& link = Links_Liste[size_t(Index_aus(zeile))];
  Link_Titel->setCaption(link.Ueberschrift);
  Link_Info->setCaption(link.Info);
  URL_Info->setForeColor(Lexikon_Farbe3);
  URL_Info->setCaption(link.URL);

  const double abstand = 3 * s * tppy;
  const double unter_Titel = Link_Titel->Top() + Link_Titel->Height() + abstand;
  if (link.Info == link.Ueberschrift) {
    // A description that repeats the title is kept out of view.
    Link_Info->setTop(-20 * tppy);
    URL_Info->setTop(unter_Titel);
  } else {
    Link_Info->setTop(unter_Titel);
    URL_Info->setTop(Link_Info->Top() + Link_Info->Height() + abstand);
  }
  const double hoehe = URL_Info->Top() + URL_Info->Height() + 6 * s * tppy;
  if (top + hoehe > Height()) top = Height() - hoehe;
  Internet_Info->Move(left, top, breite, hoehe);
  Internet_Info->ZOrder(0);
  Internet_Info->show();
}
