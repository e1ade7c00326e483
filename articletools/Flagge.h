// A content flag of the save dialog or the print preview (Referat_speichern,
// Referat_drucken, Kalenderblatt_drucken), set for one showing and cleared
// when it ends, also when the showing fails.
#pragma once

class Flagge {
 public:
  explicit Flagge(bool& f) : f_(f) { f_ = true; }
  ~Flagge() { f_ = false; }
  Flagge(const Flagge&) = delete;
  Flagge& operator=(const Flagge&) = delete;

 private:
  bool& f_;
};
