// Runs the window tests in one QApplication, on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.

#include <QApplication>
#include <gtest/gtest.h>

namespace {

QtMessageHandler previousHandler = nullptr;

void FilterHarmlessWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    // The offscreen platform cannot do these and says so; nothing is wrong.
    for (const char* unsupported :
         {"does not support propagateSizeHints()", "does not support raise()",
          "does not support grabbing the keyboard"})
        if (message.contains(QLatin1String(unsupported)))
            return;
    previousHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(FilterHarmlessWarnings);
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS(); // CTest's discovery at build time needs no window system
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
