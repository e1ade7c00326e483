// Error numbers of the multimedia command interface, with the numbers that the
// Windows multimedia system uses, and their German texts for message boxes.
#pragma once

#include <QString>

namespace plat {
namespace mcierr {
constexpr int None = 0;
constexpr int UnrecognizedKeyword = 259;
constexpr int UnrecognizedCommand = 261;
constexpr int InvalidDeviceName = 263;
constexpr int DeviceOpen = 265;
constexpr int MissingCommandString = 267;
constexpr int MissingStringArgument = 269;
constexpr int BadInteger = 270;
constexpr int MissingParameter = 273;
constexpr int UnsupportedFunction = 274;
constexpr int FileNotFound = 275;
constexpr int Internal = 277;
constexpr int CannotUseAll = 279;
constexpr int ExtensionNotFound = 281;
constexpr int OutOfRange = 282;
constexpr int FlagsNotCompatible = 284;
constexpr int DuplicateAlias = 289;
constexpr int BadConstant = 290;
constexpr int MissingDeviceName = 292;
constexpr int NoClosingQuote = 294;
constexpr int DuplicateFlags = 295;
constexpr int InvalidFile = 296;
constexpr int ExtraCharacters = 305;
constexpr int DeviceNotInstalled = 306;
constexpr int NoWindow = 346;
constexpr int CreateWindow = 347;
}  // namespace mcierr

// The German text of an error number of mciSendString; 0 gives the success text.
QString mciGetErrorString(int code);

}  // namespace plat
