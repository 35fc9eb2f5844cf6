#pragma once
// Records every message box shown while it lives and answers from a script.

#include <deque>
#include <vector>

#include "platform/base/MessageBox.h"

namespace tqtest {

class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  // Answers given in order; once they run out, each box gets its default button.
  void Answer(int answer) { answers_.push_back(answer); }

  const std::vector<platform::MsgBoxRequest>& shown() const { return shown_; }
  std::size_t count() const { return shown_.size(); }
  const platform::MsgBoxRequest& last() const { return shown_.back(); }
  void clear() { shown_.clear(); }
  // Takes the boxes again after something else answered them (a real box for a grab).
  void Listen();

 private:
  std::vector<platform::MsgBoxRequest> shown_;
  std::deque<int> answers_;
};

}  // namespace tqtest
