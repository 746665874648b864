// Start-up harness of the program: the same start as app/main.cpp, then it
// quits once the main window has been exposed and painted once.

#include "first_paint.h"
#include "harmless_warning.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    mivera::bench::QuietHarmlessWarning();
    QApplication application(argc, argv);
    mivera::Form1 window;
    return mivera::bench::ShowUntilFirstPaint(window);
}
