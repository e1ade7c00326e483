// An HTTP download as the Internet Transfer control carries it: Execute sends
// the request, the state is reported through StateChanged with the control's
// numbers (0 to 12), and once the response is complete (state 12) GetChunk
// hands out the body piece by piece, an empty piece at its end. The body is
// spooled to a temporary file as it arrives, so no response is held in memory.
// Any answer but HTTP 200, a network failure, a body over the cap and a
// server that sends nothing for the idle timeout (30 s) are state 11 (an
// error); ResponseInfo then says what went wrong.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryFile>
#include <QTimer>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace plat {

class HttpTransfer : public QObject {
  Q_OBJECT

 public:
  enum State {
    None = 0,
    ResolvingHost = 1,
    HostResolved = 2,
    Connecting = 3,
    Connected = 4,
    Requesting = 5,
    RequestSent = 6,
    ReceivingResponse = 7,
    ResponseReceived = 8,
    ClosingConnection = 9,
    ConnectionClosed = 10,
    Failed = 11,
    ResponseCompleted = 12,
  };

  explicit HttpTransfer(QObject* parent = nullptr);
  ~HttpTransfer() override;

  // The state events; they arrive through the event loop, never inside Execute.
  std::function<void(int state)> StateChanged;

  // Starts a request ("GET"); a running one is cancelled first. A method
  // other than GET or an address that is no http or https URL fails (state 11).
  void Execute(const QString& url, const QString& method = QStringLiteral("GET"));
  // Stops the request; no further state events come.
  void Cancel();
  // The next piece of at most `size` bytes of the completed body; empty at its end.
  QByteArray GetChunk(int size);
  bool StillExecuting() const;
  // The HTTP status of the last response (0 before one came) and, after state
  // 11, a German description of the failure.
  int ResponseCode() const { return status_; }
  const QString& ResponseInfo() const { return info_; }

  // The largest body accepted; a longer one fails the transfer.
  void setMaxBodySize(qint64 bytes) { maxBody_ = bytes; }
  // How long the transfer waits without any data before it gives up.
  static constexpr int kIdleTimeoutMs = 30000;
  void setIdleTimeout(int ms) { idle_.setInterval(ms); }

 private:
  void report(int state);
  void onReadyRead();
  void onFinished();
  void fail(const QString& info);
  void onIdle();
  // Stops the request without further events and drops the body.
  void dropReply();

  std::unique_ptr<QNetworkAccessManager> manager_;
  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QTemporaryFile> body_;
  QTimer idle_;  // runs while a request waits for data; restarted by each piece
  qint64 maxBody_ = qint64(512) << 20;
  int status_ = 0;
  QString info_;
  bool receiving_ = false;
  int run_ = 0;  // a new request or a cancel drops the events queued before it
};

}  // namespace plat
