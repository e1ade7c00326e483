// The list of every bitmap file that the windows load from the installation:
// name, folder, size in pixels of the 800 x 600 design and what it shows.
// Window code and tests check the names they load against this list.
#pragma once

#include <QSize>
#include <QString>
#include <vector>

namespace tools {

// Where a bitmap lies in the installation.
enum class BitmapFolder {
  Resolution,  // in both Support_800x600 and Support_1024x768 (the larger one 1.28 times the size)
  Support,     // once, in Support (start picture, quiz category bands)
  Design,      // no installation file: stands for a picture kept in a window's design
};

// What a bitmap is; the painter chooses its look by this.
enum class BitmapKind {
  Button,      // picture button on a window body
  BarButton,   // picture button on a title, menu or editor bar
  Heading,     // heading picture (extra column headings, start page headings)
  Banner,      // top background band of a page
  Bar,         // title bar and menu bar
  Field,       // frame behind a search field
  Separator,   // thin rule
  Symbol,      // small media-kind symbol or icon shown in a picture box
  FilterIcon,  // icon of the selection box, drawn with a mask (SRCAND) and an icon (SRCPAINT)
  Picture,     // larger picture: background graphic, header, calendar, splash, category band
  Mark,        // quiz marks (dot, cross, tick)
};

// The state a file stands for.
enum class BitmapState {
  Single,    // one picture (also a button that uses one file for both states)
  Normal,    // "_a.bmp" (or "A.bmp" for the main window's menu buttons)
  Pointed,   // "_b.bmp" (or "B.bmp"): the pointer rests on the button
  Active,    // filter icon "_a": the selection is filtered by this kind (black background)
  Inactive,  // filter icon "_b": not filtered (black background)
  Mask,      // filter icon "_m": black shape on white
};

// The symbol drawn on a bitmap, besides or instead of its caption.
enum class Glyph {
  None,
  Up,
  Down,
  Left,
  Right,
  Close,
  Minimise,
  Home,
  History,
  Update,
  Play,
  Pause,
  Stop,
  Copy,
  Print,
  Save,
  Bold,
  Italic,
  Underline,
  Plain,
  Bigger,
  Smaller,
  Swatch,
  Picture,
  Sound,
  Video,
  Object3D,
  Text,
  Internet,
  Current,
  SlideShow,
  Memo,
  Box,
  Dot,
  Cross,
  Tick,
  HideColumn,
  ShowColumn,
  Menu,  // a small down triangle after the caption: the button opens a menu
};

struct BitmapEntry {
  QString name;  // file name exactly as the windows name it
  BitmapFolder folder;
  int width;   // pixels at 800 x 600
  int height;  // pixels at 800 x 600
  BitmapKind kind;
  BitmapState state;
  Glyph glyph;
  QString caption;  // German text drawn on it, may be empty
  QString section;  // section key whose colours it takes ("Kernbuch", ...), empty for the neutral colours
  unsigned tint;    // 0xRRGGBB for colour swatches, 0 otherwise
};

// Every bitmap the windows name, grouped by window.
const std::vector<BitmapEntry>& bitmapList();

// The entry for a file name, compared without regard to letter case (the path mapper resolves
// case, so "auswahl_3d_m.bmp" of the media filter finds "auswahl_3D_m.bmp"); nullptr when unknown.
const BitmapEntry* findBitmap(const QString& name);

// Size of the file: the design size, or 1.28 times it (rounded) for Support_1024x768.
QSize bitmapSize(const BitmapEntry& entry, bool large);

// For a two-state button file, the name of the other state's file ("ja_a.bmp" <-> "ja_b.bmp",
// "menu_2A.bmp" <-> "menu_2B.bmp"); empty for every other file.
QString partnerName(const BitmapEntry& entry);

}  // namespace tools
