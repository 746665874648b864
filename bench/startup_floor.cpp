// The toolkit's floor for the start-up harness: a bare QApplication with one
// empty window of the main window's client size, measured the same way.

#include "first_paint.h"
#include "harmless_warning.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    mivera::bench::QuietHarmlessWarning();
    QApplication application(argc, argv);
    QWidget window;
    window.resize(480, 448);
    return mivera::bench::ShowUntilFirstPaint(window);
}
