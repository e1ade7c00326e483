// Splitting of multimedia command strings into words. A word in double quotes
// may hold blanks, and a doubled quote inside it stands for one quote, so a file
// name embedded with mciQuote is always one word and can never change the command.
#pragma once

#include <QString>
#include <QStringList>

namespace plat {

// The path as one quoted word for a command string: "C:\a b\x.wav"; quotes inside are doubled.
QString mciQuote(const QString& path);

// The words of a command; blanks and tabs separate them. Returns 0, or the MCI error
// number for an unclosed quote or characters glued to a closing quote.
int mciTokenize(const QString& command, QStringList& words);

}  // namespace plat
