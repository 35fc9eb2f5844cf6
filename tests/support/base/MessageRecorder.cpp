/*
 * Answers message boxes through a responder that captures this object, which is why the destructor
 * swaps in an empty one before the members go.
 */
#include "tests/support/base/MessageRecorder.h"

namespace tqtest {

MessageRecorder::MessageRecorder() {
  Listen();
}

void MessageRecorder::Listen() {
  platform::SetMessageResponder([this](const platform::MsgBoxRequest& r) {
    shown_.push_back(r);
    if (answers_.empty()) return r.defaultButton;
    int a = answers_.front();
    answers_.pop_front();
    return a;
  });
}

MessageRecorder::~MessageRecorder() {
  platform::SetMessageResponder({});
}

}  // namespace tqtest
