// VB's Frame: a container with an etched border and a caption on it. The
// controls inside are measured in twips from the frame's top-left corner.
#pragma once

#include "platform/forms/Control.h"

namespace plat {

class Frame : public Control {
  Q_OBJECT

 public:
  explicit Frame(QWidget* container = nullptr);

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  // 0 none, 1 fixed single (the etched border).
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);

  ScaleMode childScaleMode() const override { return ScaleMode::Twips; }
  void copyFrom(const Control& other) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString caption_;
  int borderStyle_ = 1;
};

}  // namespace plat
