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
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
