// The modal loops that run one inside another (a dialog's, a menu's
// tracking): each personality keeps them as a stack whose innermost loop is
// the one waiting for input, the one the script and the dialog robot look at.
#pragma once

#include "script_runner.h"

namespace ui {

template <class Window>
struct ModalLoop {
    Window* dialog = nullptr;  // a dialog's loop, or null for a menu loop
    bool menu = false;
    bool ended = false;
    int result = 0;
    DialogWait wait;  // when its dialog began to wait, whether it was captured
    ModalLoop* outer = nullptr;
};

template <class Loop>
class ModalStack {
  public:
    Loop* current() const { return top_; }
    void push(Loop* m) {
        m->outer = top_;
        top_ = m;
    }
    // Only the innermost loop leaves; a stale one changes nothing.
    void pop(Loop* m) {
        if (top_ == m) top_ = m->outer;
    }
    void clear() { top_ = nullptr; }

  private:
    Loop* top_ = nullptr;
};

}  // namespace ui
