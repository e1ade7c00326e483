/*
 * Runs one GET at a time on the event loop and spools its body to a temporary file. Execute starts
 * the request and connects the reply's signals; onReadyRead appends each piece, and onFinished
 * takes the rest, judges the outcome and rewinds the file for GetChunk. Failures go through fail,
 * which drops reply and body before it reports. A set reply_ means that a request is still
 * running.
 */
#include "platform/sys/HttpTransfer.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "platform/sys/ErrorTexts.h"

namespace plat {

HttpTransfer::HttpTransfer(QObject* parent)
    : QObject(parent), manager_(std::make_unique<QNetworkAccessManager>()) {
  idle_.setSingleShot(true);
  idle_.setInterval(kIdleTimeoutMs);
  connect(&idle_, &QTimer::timeout, this, &HttpTransfer::onIdle);
}

HttpTransfer::~HttpTransfer() { Cancel(); }

void HttpTransfer::report(int state) {
  if (StateChanged) StateChanged(state);
}

void HttpTransfer::Execute(const QString& url, const QString& method) {
  Cancel();
  status_ = 0;
  info_.clear();
  receiving_ = false;
  body_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("download-XXXXXX")));
  const QUrl address(url, QUrl::StrictMode);
  const bool web = address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https");
  if (method.compare(QLatin1String("GET"), Qt::CaseInsensitive) != 0 || !web || address.host().isEmpty() ||
      !body_->open()) {
    const QString text = QStringLiteral("Die Adresse „%1“ lässt sich nicht abrufen.").arg(url);
    // Posted rather than called, so that Execute returns before the failure is reported. The
    // copied run number no longer matches once Cancel or another Execute has raised run_, and the
    // stale failure is then dropped.
    QTimer::singleShot(0, this, [this, text, run = run_] {
      if (run == run_) fail(text);
    });
    return;
  }
  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  reply_ = manager_->get(request);
  QNetworkReply* r = reply_;
  QTimer::singleShot(0, r, [this, run = run_] {
    if (run == run_ && reply_) report(ResolvingHost);
  });
  connect(r, &QNetworkReply::socketStartedConnecting, this, [this] { report(Connecting); });
  connect(r, &QNetworkReply::requestSent, this, [this] {
    report(Requesting);
    report(RequestSent);
  });
  connect(r, &QNetworkReply::readyRead, this, &HttpTransfer::onReadyRead);
  connect(r, &QNetworkReply::finished, this, &HttpTransfer::onFinished);
  // Started with the request, so the timeout also covers the wait for the connection and the first
  // byte.
  idle_.start();
}

void HttpTransfer::onIdle() {
  if (!reply_) return;
  // Rounded up to whole seconds: 30000 ms gives 30, 1500 ms gives 2.
  fail(QStringLiteral("Der Server hat seit %1 s keine Daten gesendet; der Download wurde abgebrochen.")
           .arg((idle_.interval() + 999) / 1000));
}

void HttpTransfer::onReadyRead() {
  if (!reply_ || !body_) return;
  if (!receiving_) {
    receiving_ = true;
    report(ReceivingResponse);
  }
  idle_.start();
  const QByteArray data = reply_->readAll();
  // Checked before writing, so the spooled file never grows past the cap; a body of exactly
  // maxBody_ bytes passes.
  if (body_->size() + data.size() > maxBody_) {
    fail(QStringLiteral("Die Antwort ist größer als erlaubt."));
    return;
  }
  if (body_->write(data) != data.size()) {
    fail(QStringLiteral("Die heruntergeladenen Daten können nicht zwischengespeichert werden."));
    return;
  }
  report(ResponseReceived);
}

void HttpTransfer::onFinished() {
  if (!reply_) return;
  // Takes what the reply still holds. This can fail the transfer and clear reply_, hence the
  // second test.
  onReadyRead();
  if (!reply_) return;
  idle_.stop();
  status_ = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QNetworkReply::NetworkError error = reply_->error();
  const QString errorText = networkErrorText(error);
  reply_->deleteLater();
  // Cleared before any outcome is reported, because GetChunk returns nothing while reply_ is set.
  reply_ = nullptr;
  // The status stays 0 when no HTTP answer came, and only then does the network error supply the
  // text.
  if (status_ != 200) {
    fail(status_ ? QStringLiteral("Der Server antwortet mit dem Status %1.").arg(status_)
                 : QStringLiteral("Die Verbindung ist fehlgeschlagen (%1).").arg(errorText));
    return;
  }
  if (error != QNetworkReply::NoError) {
    fail(QStringLiteral("Die Übertragung ist abgebrochen (%1).").arg(errorText));
    return;
  }
  report(ClosingConnection);
  report(ConnectionClosed);
  // Writing left the position at the end; without the rewind the first GetChunk would come back
  // empty.
  body_->seek(0);
  report(ResponseCompleted);
}

void HttpTransfer::dropReply() {
  idle_.stop();
  if (reply_) {
    // Disconnected first, since abort() emits finished and would otherwise lead into onFinished.
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
    reply_ = nullptr;
  }
  body_.reset();
}

void HttpTransfer::fail(const QString& info) {
  dropReply();
  info_ = info;
  report(Failed);
}

void HttpTransfer::Cancel() {
  ++run_;
  dropReply();
}

QByteArray HttpTransfer::GetChunk(int size) {
  if (!body_ || reply_) return {};
  return body_->read(size);
}

bool HttpTransfer::StillExecuting() const { return reply_ != nullptr; }

}  // namespace plat
