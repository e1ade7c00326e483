// The media and internet links of the article that the main window shows,
// as its extra column, media page and item clicks read them.
#pragma once

#include <QString>
#include <array>

// One medium of the article (a row of table Medien).
struct Medien_Eintrag {
  // 0 picture, 1 wave sound, 2 MP3 sound, 3 video, 4 extra text, 5 3D object,
  // 6 slide show, any other value a note.
  qint16 Medien_Art = 0;
  QString Dateiname;
  QString CD;  // the Medien_Ort token
  QString Beschreibung;
  QString Unterschrift;
};

// One internet link of the article (a row of table Links).
struct Link_Eintrag {
  QString URL;
  QString Ueberschrift;
  QString Info;
};

// The lists hold at most this many entries (indices 0 to 100).
inline constexpr int Listen_Plaetze = 101;
using Medien_Liste_t = std::array<Medien_Eintrag, Listen_Plaetze>;
using Links_Liste_t = std::array<Link_Eintrag, Listen_Plaetze>;
