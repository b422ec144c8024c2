#pragma once
// A list or grid (a scroll area) whose frame stays whole at every scale of the screen. The area's
// own frame is one pixel wide and its scroll bar and contents begin at that pixel: at x1.5 they
// round into it and cover its right and bottom edges. Instead, a panel around the area draws the
// frame, with one pixel of the area's ground between the frame and the area, where nothing of the
// area reaches.
class QAbstractScrollArea;
class QFrame;

namespace vm::ui {

// The area, already placed, is put inside such a panel standing where it stood (named after it,
// with "_cornice"); the panel is returned.
QFrame* incornicia(QAbstractScrollArea* area);

} // namespace vm::ui
