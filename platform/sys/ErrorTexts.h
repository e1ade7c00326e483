// German texts for the error codes of the libraries below the programs
// (libzip, Qt Network), whose own texts are English: every message a user
// reads is German.
#pragma once

#include <QString>

namespace plat {

// The reason of a libzip error code (ZIP_ER_...).
QString zipErrorText(int code);
// The reason of a failed network request (a QNetworkReply::NetworkError).
QString networkErrorText(int error);

}  // namespace plat
