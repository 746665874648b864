#pragma once
// Copying what a control of the markings window shows: Ctrl+C while the
// control has the focus, and a context menu with "&Copy". The text comes
// from a function asked at the time of copying, so it is always the text
// shown then. The control takes the focus by Tab and by click, so a
// keyboard user can reach and copy it.

#include <QString>

#include <functional>

class QWidget;

namespace mivera {

void MakeCopyable(QWidget* control, std::function<QString()> text);

} // namespace mivera
